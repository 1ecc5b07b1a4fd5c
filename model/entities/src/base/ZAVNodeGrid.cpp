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
    : CZAVEntity(floorBlock) {
  SetID(newId);
  rec_.AxisID = axisId;
  rec_.Node1ID = n1 ? n1->GetID() : -1;
  rec_.Node2ID = n2 ? n2->GetID() : -1;
  rec_.Node1idNew = n1 ? static_cast<unsigned>(GetBlockIdIndex(n1)) : kNone;
  rec_.Node2idNew = n2 ? static_cast<unsigned>(GetBlockIdIndex(n2)) : kNone;
  rec_.CenidNew = centre ? static_cast<unsigned>(GetBlockIdIndex(centre)) : kNone;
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

CZAVNode* CZAVGrid::GetNode1() const { return NodeAt(rec_.Node1idNew); }
CZAVNode* CZAVGrid::GetNode2() const { return NodeAt(rec_.Node2idNew); }
CZAVNode* CZAVGrid::GetCenNode() const { return NodeAt(rec_.CenidNew); }

void CZAVGrid::AddMemberID(int index) {
  if (HasMemberID(index)) {
    DebugHook(L"ID没有维护好");  // a member entered twice: its creator lost track of the list
    return;
  }
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite(false, true);
  rec_.AddMemberIdNew(static_cast<unsigned>(index));
  if (opened) Close();
}

bool CZAVGrid::RemoveMemberID(int index) {
  if (IsBlockErased(this)) return false;
  auto& list = rec_.ConnectedEnt;
  auto it = std::find(list.begin(), list.end(), static_cast<unsigned>(index));
  if (it == list.end()) return false;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite(false, true);
  list.erase(it);
  if (opened) Close();
  return true;
}

bool CZAVGrid::HasMemberID(int index) const {
  const auto& list = rec_.ConnectedEnt;
  return std::find(list.begin(), list.end(), static_cast<unsigned>(index)) != list.end();
}

void CZAVGrid::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(rec_.AxisID) << static_cast<std::int32_t>(rec_.Node1ID)
      << static_cast<std::int32_t>(rec_.Node2ID);
    // The layout of the stream's version (the library writes the current, full one).
    if (f.GetSPVersion() >= 101) {
      f << static_cast<std::uint32_t>(rec_.Node1idNew) << static_cast<std::uint32_t>(rec_.Node2idNew)
        << static_cast<std::uint32_t>(rec_.CenidNew) << static_cast<std::uint32_t>(rec_.AxisidNew);
      zavent::WriteIndexList(f, rec_.ConnectedEnt);
    }
    if (f.GetSPVersion() >= 106) zavent::WriteIndexList(f, rec_.ConnectedSlab);
    if (m4vSerializeFilter::m_dwState == 6) cacheValid_ = 0;
    return;
  }
  std::int32_t a = rec_.AxisID, n1 = rec_.Node1ID, n2 = rec_.Node2ID;
  f >> a >> n1 >> n2;
  if (f.IsBad()) return;
  rec_.AxisID = a;
  rec_.Node1ID = n1;
  rec_.Node2ID = n2;
  const int v = f.GetSPVersion();
  if (v >= 101) {
    std::uint32_t i1, i2, c, ax;
    f >> i1 >> i2 >> c >> ax;
    std::vector<unsigned> mem;
    if (f.IsBad() || !zavent::ReadIndexList(f, mem, kMaxStoredList)) return;
    rec_.Node1idNew = i1;
    rec_.Node2idNew = i2;
    rec_.CenidNew = c;
    rec_.AxisidNew = ax;
    rec_.ConnectedEnt.swap(mem);
  }
  if (v >= 106) {
    std::vector<unsigned> sl;
    if (!zavent::ReadIndexList(f, sl, kMaxStoredList)) return;
    rec_.ConnectedSlab.swap(sl);
  }
  if (m4vSerializeFilter::m_dwState == 6) cacheValid_ = 0;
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
