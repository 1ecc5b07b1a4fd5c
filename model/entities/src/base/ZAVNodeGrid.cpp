#include <algorithm>

#include <core/ModelInput.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVInsert.h>
#include <ZAVNode.h>

#include "base/FilterGuard.h"

ZAV_ENTITY_DEFINE(CZAVNode, CZAVEntity)
ZAV_ENTITY_DEFINE(CZAVNode3D, CZAVNode)
ZAV_ENTITY_DEFINE(CZAVGrid, CZAVEntity)
ZAV_ENTITY_DEFINE_NAMED(CZAVInsert, m4vDbInsert, L"CZAVInsert")

// --- node ---

CZAVNode::CZAVNode() = default;

CZAVNode::CZAVNode(const m4vDbBlock* floorBlock, int newId, double x, double y, int eon)
    : CZAVEntity(floorBlock), x_(x), y_(y), eon_(eon) {
  SetID(newId);
}

CZAVNode::CZAVNode(int floor, int newId, double x, double y, int eon)
    : CZAVEntity(floor, newId), x_(x), y_(y), eon_(eon) {}

CZAVNode::CZAVNode(const CZAVNode& other) : CZAVEntity() { copyFrom(&other); }

CZAVNode3D::CZAVNode3D(const CZAVNode3D& other) : CZAVNode() { copyFrom(&other); }

void CZAVNode::AddConnectedID(int index) {
  if (IsConnected(index)) return;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite(true, true);
  connected_.push_back(index);
  if (opened) Close();
}

bool CZAVNode::RemoveConnectedID(int index) {
  if (IsBlockErased(this)) return false;
  auto it = std::find(connected_.begin(), connected_.end(), index);
  if (it == connected_.end()) return false;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite(false, true);
  connected_.erase(it);
  if (opened) Close();
  return true;
}

bool CZAVNode::IsConnected(int index) const {
  return std::find(connected_.begin(), connected_.end(), index) != connected_.end();
}

void CZAVNode::GetConnectedEntities(int kind, std::vector<CZAVEntity*>& out, int skipArcCentre) const {
  const bool onGrid = kind == 1 || kind == 12 || kind == 104 || kind == 169;
  const int test = onGrid ? -2 : kind;
  const int self = GetBlockIdIndex(this);
  for (int idx : connected_) {
    CZAVEntity* e = GetEntityByIndexInOwnerDb(this, idx);
    if (!e) continue;
    const int k = e->GetKind();
    if (test != 0 && k != test) continue;
    if (k == -2) {
      auto* g = CZAVGrid::Cast(e);
      if (!g) continue;
      if (skipArcCentre && g->IsArc() && g->GetCenidNew() == self) continue;
      if (kind == 0 || kind == -2) {
        out.push_back(g);
      } else {
        for (unsigned m : g->GetMemberIDs()) {
          CZAVEntity* me = GetEntityByIndexInOwnerDb(g, static_cast<int>(m));
          if (me && me->GetKind() == kind) out.push_back(me);
        }
      }
      continue;
    }
    out.push_back(e);
  }
}

void CZAVNode::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << x_ << y_ << static_cast<std::int32_t>(eon_);
    if (f.GetSPVersion() > 100) {
      zavent::WriteIndexList(f, connected_);
      zavent::WriteIndexList(f, loads_);
    }
    return;
  }
  double x = x_, y = y_;
  std::int32_t eon = eon_;
  f >> x >> y >> eon;
  if (f.IsBad()) return;
  x_ = x;
  y_ = y;
  eon_ = eon;
  if (f.GetSPVersion() <= 100) return;
  ZavIndexList conn, loads;
  if (!zavent::ReadIndexList(f, conn, kMaxStoredList)) return;
  if (!zavent::ReadIndexList(f, loads, kMaxStoredList)) return;
  connected_.swap(conn);
  loads_.swap(loads);
}

// --- grid line ---

CZAVGrid::CZAVGrid() = default;

CZAVGrid::CZAVGrid(int newId, int axisId, const m4vDbBlock* floorBlock, const CZAVNode* n1, const CZAVNode* n2,
                   const CZAVNode* centre)
    : CZAVEntity(floorBlock), axisId_(axisId) {
  SetID(newId);
  node1Id_ = n1 ? n1->GetID() : -1;
  node2Id_ = n2 ? n2->GetID() : -1;
  node1_ = n1 ? static_cast<unsigned>(GetBlockIdIndex(n1)) : kNone;
  node2_ = n2 ? static_cast<unsigned>(GetBlockIdIndex(n2)) : kNone;
  cen_ = centre ? static_cast<unsigned>(GetBlockIdIndex(centre)) : kNone;
}

CZAVGrid::CZAVGrid(const CZAVGrid& other) : CZAVEntity() { copyFrom(&other); }

int CZAVGrid::GetGridIndex() const { return GetBlockIdIndex(this); }

void CZAVGrid::GetAxisAndNodeidNew(int& axisIdx, int& n1, int& n2) const {
  axisIdx = GetAxisidNew();
  n1 = GetNode1idNew();
  n2 = GetNode2idNew();
}

CZAVNode* CZAVGrid::NodeAt(unsigned idx) const {
  if (idx == kNone) return nullptr;
  return CZAVNode::Cast(GetEntityByIndexInOwnerDb(this, static_cast<int>(idx)));
}

CZAVNode* CZAVGrid::GetNode1() const { return NodeAt(node1_); }
CZAVNode* CZAVGrid::GetNode2() const { return NodeAt(node2_); }
CZAVNode* CZAVGrid::GetCenNode() const { return NodeAt(cen_); }

void CZAVGrid::AddMemberID(int index) {
  if (HasMemberID(index)) {
    DebugHook(L"ID没有维护好");  // a member entered twice: its creator lost track of the list
    return;
  }
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  members_.push_back(static_cast<unsigned>(index));
  if (opened) Close();
}

void CZAVGrid::RemoveMemberID(int index) {
  auto it = std::find(members_.begin(), members_.end(), static_cast<unsigned>(index));
  if (it == members_.end()) return;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  members_.erase(it);
  if (opened) Close();
}

bool CZAVGrid::HasMemberID(int index) const {
  return std::find(members_.begin(), members_.end(), static_cast<unsigned>(index)) != members_.end();
}

void CZAVGrid::AddSlabID(int index) {
  if (std::find(slabs_.begin(), slabs_.end(), static_cast<unsigned>(index)) != slabs_.end()) return;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  slabs_.push_back(static_cast<unsigned>(index));
  if (opened) Close();
}

void CZAVGrid::RemoveSlabID(int index) {
  auto it = std::find(slabs_.begin(), slabs_.end(), static_cast<unsigned>(index));
  if (it == slabs_.end()) return;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  slabs_.erase(it);
  if (opened) Close();
}

void CZAVGrid::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(axisId_) << static_cast<std::int32_t>(node1Id_)
      << static_cast<std::int32_t>(node2Id_);
    // The layout of the stream's version (the library writes the current, full one).
    if (f.GetSPVersion() >= 101) {
      f << static_cast<std::uint32_t>(node1_) << static_cast<std::uint32_t>(node2_)
        << static_cast<std::uint32_t>(cen_) << static_cast<std::uint32_t>(axis_);
      zavent::WriteIndexList(f, members_);
    }
    if (f.GetSPVersion() >= 106) zavent::WriteIndexList(f, slabs_);
    return;
  }
  std::int32_t a = axisId_, n1 = node1Id_, n2 = node2Id_;
  f >> a >> n1 >> n2;
  if (f.IsBad()) return;
  axisId_ = a;
  node1Id_ = n1;
  node2Id_ = n2;
  const int v = f.GetSPVersion();
  if (v >= 101) {
    std::uint32_t i1, i2, c, ax;
    f >> i1 >> i2 >> c >> ax;
    std::vector<unsigned> mem;
    if (f.IsBad() || !zavent::ReadIndexList(f, mem, kMaxStoredList)) return;
    node1_ = i1;
    node2_ = i2;
    cen_ = c;
    axis_ = ax;
    members_.swap(mem);
  }
  if (v >= 106) {
    std::vector<unsigned> sl;
    if (!zavent::ReadIndexList(f, sl, kMaxStoredList)) return;
    slabs_.swap(sl);
  }
}

// --- reference ---

void CZAVInsert::Serialize(m4vSerializeFilter& f) {
  m4vDbInsert::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(zrcId_);
    if (f.GetSPVersion() > 100) f << static_cast<std::uint32_t>(zrcIndex_);
    return;
  }
  std::int32_t zid = zrcId_;
  f >> zid;
  if (f.IsBad()) return;
  zrcId_ = zid;
  if (f.GetSPVersion() > 100) {
    std::uint32_t zi = zrcIndex_;
    f >> zi;
    if (!f.IsBad()) zrcIndex_ = zi;
  }
}

CZAVZrcInfo* CZAVInsert::GetZrcInfo() const {
  return g_pModelProject ? g_pModelProject->GetByIndex<CZAVZrcInfo>(GetZrcIndex()) : nullptr;
}

bool GetInsertShownFlag(const m4vDbInsert* ins) { return ins && (ins->GetState() & kDbShown); }

void SetHidden(m4vDbInsert* ins, int flag) {
  if (!ins) return;
  ins->Visible(flag != 1);
  ins->SetState(kDbHiddenOrLocked, flag == 1);
}
