// Links of a model read from the block table alone (project files of the older format): natural
// storeys and block references found again from the storey ids they carry, and the model ids
// stored in members turned into CAD-index links.
#include <map>
#include <string>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVInsert.h"
#include "ZAVNode.h"
#include "axis/ZAVAxis.h"
#include "column/ZAVColumn.h"
#include "core/ModelInput.h"
#include "defservices/ZAVCapSlabDefs.h"
#include "plugin/ProjectServices.h"
#include "slab/ZAVSlab.h"
#include "wall/ZAVWall.h"

namespace {

// The live block of class T with that model id; null for 0, nothing or another class.
template <class T>
T* Resolve(const CModelProject& p, int id) {
  if (id == 0) return nullptr;
  T* t = T::Cast(p.GetObjectById(id));
  return t && !t->isErased() ? t : nullptr;
}

// The live members of a kind on the storey, in group order.
std::vector<CZAVEntity*> MembersOf(const CModelProject& p, const CZAVBzcInfo* bzc, int kind) {
  std::vector<CZAVEntity*> out;
  if (m4vDbGroup* g = bzc->GetGroup(kind))
    for (const m4vUniqueID& uid : g->zIds())
      if (CZAVEntity* e = p.GetById<CZAVEntity>(uid); e && !e->isErased()) out.push_back(e);
  return out;
}

// Kinds whose entity classes the library does not build: a storey cannot hold them yet, but a
// member of such a kind would be left unlinked, so say so.
void NoteUnbuilt(const CModelProject& p, const CZAVBzcInfo* bzc, int kind, const wchar_t* what) {
  if (!MembersOf(p, bzc, kind).empty()) zavsvc::NotAvailable((std::wstring(L"relinking of ") + what).c_str());
}

// A natural storey made for references that name a standard storey without one: next id,
// height 3000, level 0, no live-load reduction; in the block table and the index, recorded by
// the storey (not in the natural-storey group).
CZAVZrcInfo* NewZrcForReferences(CModelProject& p, CZAVBzcInfo* bzc, const CString& name) {
  CGlobalOtherInfo* info = p.GetInfoBlock();
  const int id = info ? info->NextID() : 0;
  auto* zrc = new CZAVZrcInfo(bzc, id, 3000, 0, 0, name);
  p.AppendBlock(zrc);
  p.IndexObject(zrc->GetID(), zrc);
  EntityWriteScope w(bzc);
  bzc->AddZrcID(GetBlockIdIndex(zrc));
  return zrc;
}

// The grid line or node records the member once.
void AttachToGrid(CZAVGrid* g, int member) {
  EntityWriteScope w(g);
  if (!g->HasMemberID(member)) g->AddMemberID(member);
}
void AttachToNode(CZAVNode* n, int member) {
  EntityWriteScope w(n);
  if (!n->IsConnected(member)) n->AddConnectedID(member);
}

void JoinZrc(CZAVInsert* ref, CZAVZrcInfo* zrc) {
  zrc->AddSubID(GetInsertIdIndex(ref));
  ref->SetZrcIndex(GetBlockIdIndex(zrc));
}

void AttachGridToAxis(const CModelProject& p, CZAVGrid* grid) {
  CZAVAxis* axis = Resolve<CZAVAxis>(p, grid->GetAxisID());
  if (!axis) return;
  EntityWriteScope w(axis);
  axis->AddGridID(GetBlockIdIndex(grid));
}

}  // namespace

void CModelProject::LinkZrcsAndReferences(const std::map<int, CZAVBzcInfo*>& bzcs) {
  if (!blockTable_) return;
  std::map<int, CZAVZrcInfo*> zrcs;
  for (CZAVZrcInfo* z : GetLiveOfKind<CZAVZrcInfo>(-5)) {
    auto b = bzcs.find(z->GetBzcID());
    if (b == bzcs.end() || !b->second) continue;
    CZAVBzcInfo* bzc = b->second;
    {
      EntityWriteScope w(bzc);
      bzc->AddZrcID(GetBlockIdIndex(z));
      bzc->SetAssembled(1);
    }
    const int id = z->EnsureID();
    zrcs[id] = z;
    if (z->GetFurtherNo() != id) zrcs.emplace(z->GetFurtherNo(), z);
    EntityWriteScope w(z);
    z->SetFloorIndex(GetBlockIdIndex(bzc));
  }
  for (const auto& [id, bzc] : bzcs) {
    if (!bzc || bzc->GetDataRef().Build == 0 || !bzc->GetZrcList().empty()) continue;
    EntityWriteScope w(bzc);
    bzc->SetAssembled(0);
  }
  if (!entityTable_) return;
  const std::vector<vDrawDbEntity*> refs = entityTable_->zAll();  // erasures change the table
  for (vDrawDbEntity* ent : refs) {
    auto* ref = CZAVInsert::Cast(ent);
    if (!ref || ref->isErased()) continue;
    if (rebuildMode_ != 0) SetHidden(ref, 1);
    if (!CZAVEntity::Cast(blockTable_->GetBlock(ref->GetBlockId()))) continue;
    const int key = ref->GetZrcID();
    if (auto z = zrcs.find(key); z != zrcs.end()) {
      JoinZrc(ref, z->second);
      continue;
    }
    auto b = bzcs.find(key);
    if (b == bzcs.end() || !b->second) {
      ref->Erase();
      continue;
    }
    CZAVBzcInfo* bzc = b->second;
    if (bzc->IsSpace()) {
      std::vector<CZAVZrcInfo*> own;
      bzc->GetZrcList(own);
      CZAVZrcInfo* zrc = own.empty() ? NewZrcForReferences(*this, bzc, CString()) : own.front();
      JoinZrc(ref, zrc);
      ref->SetZrcID(zrc->GetID());
    } else if (!bzc->IsAssembled()) {
      CZAVZrcInfo* zrc = bzc->GetLowestZrc();
      if (!zrc) {
        zrc = NewZrcForReferences(*this, bzc, CString(L"0"));
        ref->SetZrcID(zrc->GetID());
      }
      JoinZrc(ref, zrc);
    }
  }
}

void CModelProject::RelinkBzcMembers(CZAVBzcInfo* bzc) {
  if (!bzc || !blockTable_) return;
  const auto linkGrid = [this](CZAVEntity* m) {
    CZAVGrid* g = Resolve<CZAVGrid>(*this, m->GetGridID());
    if (!g) return;
    AttachToGrid(g, GetBlockIdIndex(m));
    EntityWriteScope w(m);
    m->SetGridIndex(GetBlockIdIndex(g));
  };

  // 1. Members on grid lines.
  for (int kind : {1, 21, 12, 15, 104, 62, 95, 99})
    for (CZAVEntity* m : MembersOf(*this, bzc, kind)) {
      linkGrid(m);
      if (CZAVWall* wall = CZAVWall::Cast(m)) {
        EntityWriteScope w(wall);
        wall->SetEZ3(wall->GetEZ());
      }
    }
  NoteUnbuilt(*this, bzc, 14, L"secondary beams");
  for (CZAVEntity* m : MembersOf(*this, bzc, 65)) {
    CZAVSlab* slab = CZAVSlab::Cast(m);
    if (!slab) continue;
    EntityWriteScope w(slab);
    for (int gridId : std::vector<int>(slab->GetRoomGridIDs()))
      if (CZAVGrid* g = Resolve<CZAVGrid>(*this, gridId)) slab->AddOutlineGrid(GetBlockIdIndex(g), this);
  }

  // 2. Members on nodes.
  NoteUnbuilt(*this, bzc, 13, L"braces");
  for (CZAVEntity* m : MembersOf(*this, bzc, 11)) {
    CZAVNode* node = Resolve<CZAVNode>(*this, m->GetNodeID());
    if (!node) continue;
    AttachToNode(node, GetBlockIdIndex(m));
    EntityWriteScope w(m);
    m->SetNodeIndex(GetBlockIdIndex(node));
  }

  // 3. Definitions, hosts and further links.
  for (int kind : {1, 21, 12, 15, 14, 11, 13, 62, 22, 41, 71, 96, 99, 104}) {
    for (CZAVEntity* m : MembersOf(*this, bzc, kind)) {
      CZAVEntity* def = Resolve<CZAVEntity>(*this, m->GetDefinitionID());
      EntityWriteScope w(m);
      if (def && def->GetKind() == kind) m->SetDefinitionIndex(GetBlockIdIndex(def));
      if (CZAVColumn* column = CZAVColumn::Cast(m)) {
        if (CZAVColCapDef* cap = Resolve<CZAVColCapDef>(*this, column->GetCapDefID()))
          column->SetCapDef(GetBlockIdIndex(cap));
        // The column-pier definition is a foundation definition, not built yet.
      }
      if (kind == 71) {
        // The load's host: the load keeps the host's index, the host lists the load.
        CZAVEntity* host = Resolve<CZAVEntity>(*this, m->GetNodeID());
        if (!host) continue;
        m->SetGridIndex(GetBlockIdIndex(host));
        EntityWriteScope hw(host);
        host->AddLoadIndex(GetBlockIdIndex(m), true);
      }
    }
  }
  NoteUnbuilt(*this, bzc, 65, L"room-slab definitions and outlines");
  NoteUnbuilt(*this, bzc, 81, L"crane loads");
  NoteUnbuilt(*this, bzc, 87, L"petrochemical equipment");
  NoteUnbuilt(*this, bzc, 90, L"member strengthening");

  // 4. Grid lines: both end nodes must resolve.
  for (CZAVEntity* m : MembersOf(*this, bzc, -2)) {
    CZAVGrid* g = CZAVGrid::Cast(m);
    CZAVNode* n1 = g ? Resolve<CZAVNode>(*this, g->GetNode1ID()) : nullptr;
    CZAVNode* n2 = g ? Resolve<CZAVNode>(*this, g->GetNode2ID()) : nullptr;
    if (n1 && n2) {
      {
        EntityWriteScope w(g);
        g->SetNodes(GetBlockIdIndex(n1), GetBlockIdIndex(n2));
      }
      for (CZAVNode* n : {n1, n2}) AttachToNode(n, GetBlockIdIndex(g));
    }
    if (g && !bzc->IsSpace()) AttachGridToAxis(*this, g);
  }
}
