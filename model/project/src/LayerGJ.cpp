#include "LayerGJ.h"

#include <cmath>

#include <KindCodes.h>
#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVInsert.h>
#include <ZAVNode.h>
#include <testkit/transcript.h>
#include <vDbBlockGroup.h>

namespace {

CLayerGJ::ShownTest& ShownTestSlot() {
  static CLayerGJ::ShownTest t;
  return t;
}

// A member id of a group: through the current project, else the group's own database.
CZAVEntity* Resolve(const m4vDbGroup* g, const m4vUniqueID& uid) {
  if (g_pModelProject && g_pModelProject->GetBlockTable()) return g_pModelProject->GetById<CZAVEntity>(uid);
  if (g && g->database()) return CZAVEntity::Cast(g->database()->GetBlocktable()->GetBlock(uid));
  return nullptr;
}

// Trace of member ids that resolve to nothing (kept for diagnostics only).
void DebugHook(const wchar_t*) {}

// The first live node of the group whose squared distance is strictly below dist squared.
template <class SquaredDistance>
CZAVNode* FirstNodeCloser(const m4vDbGroup* g, double dist, SquaredDistance squared) {
  if (!g) return nullptr;
  const double d2 = dist * dist;
  for (const m4vUniqueID& uid : g->zIds()) {
    CZAVNode* n = CZAVNode::Cast(Resolve(g, uid));
    if (IsLiveBlock(n) && squared(n) < d2) return n;
  }
  return nullptr;
}

bool InZrc(const m4vDbInsert* ins, int zrcIndex) {
  if (zrcIndex == -1) return true;
  const CZAVInsert* z = CZAVInsert::Cast(ins);
  return z && z->GetZrcIndex() == zrcIndex;
}

}  // namespace

CLayerGJ::CLayerGJ(int createGroups) {
  if (createGroups) CreateGroups();
}

CLayerGJ::~CLayerGJ() { ReleaseGroups(); }

void CLayerGJ::CreateGroups() {
  m4vDbBlockGroupTable* table = CModelProject::CurrentBlockGroupTable();
  for (auto*& g : groups_) {
    g = new vDbBlockGroup(0);
    if (table) table->Add(g);
  }
}

void CLayerGJ::SaveGroupIds(int ids[kGroupCount]) const {
  for (int i = 0; i < kGroupCount; ++i) ids[i] = groups_[i] ? groups_[i]->Getid().GetIdindex() : -1;
}

void CLayerGJ::RestoreGroups(const int ids[kGroupCount]) {
  m4vDbBlockGroupTable* table = CModelProject::CurrentBlockGroupTable();
  for (int i = 0; i < kGroupCount; ++i) {
    if (i >= 26 && ids[i] == -1) {
      groups_[i] = new vDbBlockGroup(0);
      if (table) table->Add(groups_[i]);
      continue;
    }
    groups_[i] = (table && ids[i] >= 0) ? table->GetGroup(ids[i]) : nullptr;
  }
}

// The framework's block-group table offers no (undoable) removal of a group: the groups
// stay in the working table, emptied by DestroyMembers when the storey goes, and the
// collection only forgets them. Under an external block table they stay there anyway.
void CLayerGJ::ReleaseGroups() { ClearGroupPointers(); }

void CLayerGJ::ClearGroupPointers() {
  for (auto*& g : groups_) g = nullptr;
}

m4vDbGroup* CLayerGJ::GetGroupByKind(int kind) const {
  const int pos = zavKind::StoreyPositionOf(kind);
  return pos < 0 ? nullptr : groups_[pos];
}

m4vDbGroup* CLayerGJ::GetGroupAt(int position) const {
  return position >= 0 && position < kGroupCount ? groups_[position] : nullptr;
}

int CLayerGJ::GetKindOfGroup(const m4vDbGroup* group) const {
  if (!group) return 0;
  for (int i = 0; i < kGroupCount; ++i)
    if (groups_[i] == group) return zavKind::KindAtStoreyPosition(i);
  return 0;
}

CString CLayerGJ::GetGroupLabel(int position) { return CString(zavKind::StoreyLabel(position)); }

CZAVNode* CLayerGJ::FindNodeAt(double x, double y, double dist) const {
  return FirstNodeCloser(groups_[0], dist, [&](const CZAVNode* n) {
    double nx, ny;
    n->GetXY(nx, ny);
    return (nx - x) * (nx - x) + (ny - y) * (ny - y);
  });
}

CZAVNode* CLayerGJ::FindNodeNear(double x, double y, double z, double dist) const {
  // Spatial nodes (no storey) are measured in space, the others in plan.
  return FirstNodeCloser(groups_[0], dist, [&](const CZAVNode* n) {
    double nx, ny, nz;
    n->GetXYEon(nx, ny, nz);
    double s = (nx - x) * (nx - x) + (ny - y) * (ny - y);
    if (n->HasNoFloor()) s += (nz - z) * (nz - z);
    return s;
  });
}

CZAVGrid* CLayerGJ::FindGridBetween(const CZAVNode* a, const CZAVNode* b, const CZAVNode* centre,
                                    const CZAVGrid* pattern) {
  if (!a || !b) return nullptr;
  const int bi = GetBlockIdIndex(b);
  const int ci = centre ? GetBlockIdIndex(centre) : -1;
  std::vector<CZAVEntity*> grids;
  a->GetConnectedEntities(-2, grids, 0);
  for (CZAVEntity* e : grids) {
    CZAVGrid* g = CZAVGrid::Cast(e);
    if (!g) continue;
    if (pattern && (g == pattern || g->IsArc() != pattern->IsArc())) continue;
    if (centre ? (!g->IsArc() || g->GetCenidNew() != ci) : g->IsArc()) continue;
    if (g->GetNode1idNew() == bi || g->GetNode2idNew() == bi) return g;
  }
  return nullptr;
}

// Every group's members are destroyed: a storey that goes takes all of its members along,
// ring beams, wall embedded parts, bents, spatial axes and foundations included.
void CLayerGJ::DestroyMembers() {
  std::vector<CZAVEntity*> all;
  for (const m4vDbGroup* g : groups_) {
    if (!g) continue;
    for (const m4vUniqueID& uid : g->zIds())
      if (CZAVEntity* e = Resolve(g, uid)) all.push_back(e);
  }
  for (CZAVEntity* e : all)
    if (IsLiveBlock(e)) e->Destroy();
}

void CLayerGJ::ForEachMember(const int ids[kGroupCount], const std::function<void(CZAVEntity*)>& f) const {
  if (!g_pModelProject || !g_pModelProject->GetDatabase()) return;
  m4vDbBlockGroupTable* table = g_pModelProject->GetDatabase()->GetBlockGroupTable();
  for (int i = 0; i < kGroupCount; ++i) {
    m4vDbGroup* g = ids[i] >= 0 ? table->GetGroup(ids[i]) : nullptr;
    if (!g) continue;
    for (const m4vUniqueID& uid : g->zIds()) {
      CZAVEntity* e = g_pModelProject->GetById<CZAVEntity>(uid);
      if (!e) {
        DebugHook(nullptr);
        continue;
      }
      f(e);
    }
  }
}

void CLayerGJ::EraseReferencesInZrc(int zrcIndex, const int ids[kGroupCount]) {
  ForEachMember(ids, [&](CZAVEntity* e) { EraseBlockReferences(e, zrcIndex); });
}

void CLayerGJ::TouchMembers(const int ids[kGroupCount]) {
  ForEachMember(ids, [](CZAVEntity* e) {
    if (e->isErased() || e->isWriteEnabled()) return;
    if (e->OpenforWrite()) e->Close();
  });
}

void CLayerGJ::EraseAllReferences(const int ids[kGroupCount]) {
  ForEachMember(ids, [&](CZAVEntity* e) { EraseBlockReferences(e, -1); });
}

void CLayerGJ::CollectReferencesInZrc(int zrcIndex, const int ids[kGroupCount], std::vector<m4vDbInsert*>* out) {
  if (!out) return;
  ForEachMember(ids, [&](CZAVEntity* e) { CollectBlockReferences(e, zrcIndex, *out); });
}

void CLayerGJ::ShowReferencesInZrc(int zrcIndex, const int ids[kGroupCount], int visible) {
  const ShownTest& test = ShownTestSlot();
  ForEachMember(ids, [&](CZAVEntity* e) {
    const bool shown = !test || test(e);
    SetReferencesVisible(e, zrcIndex, shown ? visible : 0);
  });
}

void CLayerGJ::SetMembersVisible(const int[kGroupCount], int) {
  // Blocks of the framework carry no visibility of their own.
  zavplat::Transcript::Instance().Record(L"log", L"block visibility: not available");
}

void CLayerGJ::SetShownTest(ShownTest t) { ShownTestSlot() = std::move(t); }

void CollectBlockReferences(const m4vDbBlock* block, int zrcIndex, std::vector<m4vDbInsert*>& out) {
  if (!block) return;
  std::vector<m4vDbInsert*> refs;
  block->Enum(refs);
  for (m4vDbInsert* r : refs)
    if (r && !r->isErased() && InZrc(r, zrcIndex)) out.push_back(r);
}

int EraseBlockReferences(m4vDbBlock* block, int zrcIndex) {
  std::vector<m4vDbInsert*> refs;
  CollectBlockReferences(block, zrcIndex, refs);
  for (m4vDbInsert* r : refs) r->Erase(true);
  return static_cast<int>(refs.size());
}

int SetReferencesVisible(m4vDbBlock* block, int zrcIndex, int visible) {
  std::vector<m4vDbInsert*> refs;
  CollectBlockReferences(block, zrcIndex, refs);
  for (m4vDbInsert* r : refs) r->Visible(visible != 0);
  return static_cast<int>(refs.size());
}
