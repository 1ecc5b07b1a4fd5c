// Grid line life cycle: update, removal with members and node links, node changes, the
// consistency check with its repair, and the overlap test of the beams on one grid line.
#include <wall/ZAVWall.h>
#include <algorithm>
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <axis/ZAVAxis.h>
#include <beam/ZAVBeam.h>
#include <definitions/DefinitionFrame.h>
#include <grid/GridSupport.h>
#include <slab/ZAVSlab.h>

namespace {

CZAVGrid::RemovalQueue g_gridRemovalQueue = nullptr;
bool (*g_isSlopingWall)(const CZAVEntity*) = nullptr;

}  // namespace

bool IsInStoreyGroup(const CZAVEntity* e, int kind) {
  CZAVBzcInfo* bzc = e ? e->GetStdFloorInfo() : nullptr;
  m4vDbGroup* group = bzc ? bzc->GetGroup(kind) : nullptr;
  if (!group) return false;
  const int own = GetBlockIdIndex(e);
  for (const m4vUniqueID& uid : group->zIds())
    if (uid.GetIdindex() == own) return true;
  return false;
}

void SetSlopingWallTest(bool (*test)(const CZAVEntity*)) { g_isSlopingWall = test; }
// An installed test decides; otherwise the wall class's own sloping flag.
bool IsSlopingWall(const CZAVEntity* wall) {
  if (!wall) return false;
  if (g_isSlopingWall) return g_isSlopingWall(wall);
  const CZAVWall* w = CZAVWall::Cast(wall);
  return w && w->IsSloping() != 0;
}

void CZAVGrid::SetRemovalQueue(RemovalQueue q) { g_gridRemovalQueue = q; }
void CZAVGrid::QueueForRemoval(m4vDbBlock* block) {
  if (block && g_gridRemovalQueue) g_gridRemovalQueue(block);
}

void CZAVGrid::Update(int flags) {
  if (flags & 1)
    for (unsigned idx : std::vector<unsigned>(rec_.ConnectedEnt))
      if (CZAVEntity* m = GetEntityByIndexInOwnerDb(this, static_cast<int>(idx))) m->Update(flags);
  CZAVEntity::Update(0);
}

void CZAVGrid::UpdateConnected(int kind, int acrossNodes) {
  auto updateOne = [kind](CZAVGrid* g) {
    if (kind == 0) {
      g->Update(1);
      return;
    }
    std::vector<CZAVEntity*> members;
    g->GetMembersOfKind(kind, members, 0);
    for (CZAVEntity* m : members) m->Update(0);
  };
  if (!acrossNodes) {
    updateOne(this);
    return;
  }
  const int self = GetBlockIdIndex(this);
  for (CZAVNode* n : {GetNode1(), GetNode2()}) {
    if (!n) continue;
    std::vector<CZAVEntity*> grids;
    n->GetConnectedEntities(-2, grids, 0);
    for (CZAVEntity* e : grids)
      if (GetBlockIdIndex(e) != self) updateOne(static_cast<CZAVGrid*>(e));
  }
}

void CZAVGrid::Remove(std::vector<CZAVEntity*>* removed, int nodeFlag, int excludedNode) {
  if (IsBlockErased(this)) return;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite(true, true);
  const int self = GetBlockIdIndex(this);
  for (unsigned idx : std::vector<unsigned>(rec_.ConnectedEnt)) {
    CZAVEntity* m = GetEntityByIndexInOwnerDb(this, static_cast<int>(idx));
    if (!IsLiveBlock(m)) continue;
    const int k = m->GetKind();
    if (k == 65 || k == 95 || k == 14 || k == 71)
      m->Remove(removed, 1, self);
    else
      m->Remove(removed, 0, -1);
  }
  rec_.ConnectedEnt.clear();
  rec_.ConnectedSlab.clear();
  if (nodeFlag) {
    std::vector<CZAVNode*> nodes{GetNode1(), GetNode2()};
    if (IsArc()) nodes.push_back(GetCenNode());
    for (CZAVNode* n : nodes)
      if (n && GetBlockIdIndex(n) != excludedNode) n->RemoveConnectedID(self);
  }
  if (opened) Close();
  if (removed) removed->push_back(this);
  Destroy();
}

void CZAVGrid::RemoveWithNodeLinks(int, std::vector<CZAVEntity*>* removed) { Remove(removed, 1, -1); }

void CZAVGrid::GetEndElevations(int& first, int& second, bool) const {
  double x, y, z;
  GetNode1XYEon(x, y, z);
  first = static_cast<int>(z);
  GetNode2XYEon(x, y, z);
  second = static_cast<int>(z);
}

void CZAVGrid::ChangeNode(int nodeIndex, int position, int unlink) {
  CZAVNode* node = GetNodeByIndexInOwnerDb(this, nodeIndex);
  if (!node) return;  // a wrong node: nothing changes
  unsigned* slot = position == 0 ? &rec_.Node1idNew : position == 1 ? &rec_.Node2idNew : &rec_.CenidNew;
  if (*slot == static_cast<unsigned>(nodeIndex)) return;
  {
    zavdef::WriteBracket bracket(this);
    cacheValid_ = 0;
    CZAVNode* old = NodeAt(*slot);
    *slot = static_cast<unsigned>(nodeIndex);
    if (position == 0) rec_.Node1ID = node->GetID();
    if (position == 1) rec_.Node2ID = node->GetID();
    const int oldIndex = old ? GetBlockIdIndex(old) : -1;
    if (unlink && old && static_cast<unsigned>(oldIndex) != rec_.Node1idNew &&
        static_cast<unsigned>(oldIndex) != rec_.Node2idNew)
      old->RemoveConnectedID(GetBlockIdIndex(this));
  }
  node->AddConnectedID(GetBlockIdIndex(this));
}

void CZAVGrid::SetEndNodeByIndex(int position, int nodeIndex) {
  int idx = nodeIndex, modelId = -1;
  GetIDOfIndex(nodeIndex, idx, modelId);
  if (position == 0) {
    rec_.Node1idNew = static_cast<unsigned>(nodeIndex);
    rec_.Node1ID = modelId;
  } else if (position == 1) {
    rec_.Node2idNew = static_cast<unsigned>(nodeIndex);
    rec_.Node2ID = modelId;
  }
}

int CZAVGrid::SetNodesOrdered(int& s, int& e, double tolerance) {
  const CZAVNode* a = GetNodeByIndexInOwnerDb(this, s);
  const CZAVNode* b = GetNodeByIndexInOwnerDb(this, e);
  if (!a || !b) return 0;
  zavdef::WriteBracket bracket(this);
  cacheValid_ = 0;
  double x1, y1, z1, x2, y2, z2;
  a->GetXYEon(x1, y1, z1);
  b->GetXYEon(x2, y2, z2);
  const double dx = std::fabs(x1 - x2);
  const bool swap = (dx > tolerance && x1 > x2) || (dx <= tolerance && y1 > y2);
  if (swap) std::swap(s, e);
  SetEndNodeByIndex(0, s);
  SetEndNodeByIndex(1, e);
  cacheValid_ = 0;
  return swap ? -1 : 1;
}

CZAVGrid* CZAVGrid::Reverse(int) {
  zavdef::WriteBracket bracket(this);
  rec_.Reverse();
  cacheValid_ = 0;
  return this;
}

void CZAVGrid::RegisterAtNodes() {
  const int self = GetBlockIdIndex(this);
  for (CZAVNode* n : {GetNode1(), GetNode2(), IsArc() ? GetCenNode() : nullptr})
    if (n) n->AddConnectedID(self);
}

void CZAVGrid::RefreshID(CModelProject* project) {
  CZAVEntity::RefreshID(project);
  CModelProject* p = project ? project : g_pModelProject;
  if (!p) return;
  const CZAVNode* n1 = p->GetByIndex<CZAVNode>(static_cast<int>(rec_.Node1idNew));
  const CZAVNode* n2 = p->GetByIndex<CZAVNode>(static_cast<int>(rec_.Node2idNew));
  rec_.Node1ID = n1 ? n1->GetID() : 0;
  rec_.Node2ID = n2 ? n2->GetID() : 0;
  const CZAVAxis* axis = p->GetByIndex<CZAVAxis>(static_cast<int>(rec_.AxisidNew));
  rec_.AxisID = axis && n1 && n1->GetFloorID() != -1 ? axis->GetID() : 0;
}

int CheckOverlappingBeams(const CZAVGrid*, int kind, const std::vector<CZAVEntity*>& beams, int fix) {
  if (kind != 12 || beams.size() < 2) return 1;
  std::vector<CZAVEntity*> recorded;
  for (size_t i = 0; i < beams.size(); ++i) {
    const auto* a = CZAVBeam::Cast(beams[i]);
    if (!a) continue;
    int a1 = 0, a2 = 0;
    a->GetEndElevations(a1, a2, false);
    const int hA = a->GetSectionHeight();
    for (size_t j = i + 1; j < beams.size(); ++j) {
      const auto* b = CZAVBeam::Cast(beams[j]);
      if (!b) continue;
      int b1 = 0, b2 = 0;
      b->GetEndElevations(b1, b2, false);
      const int hB = b->GetSectionHeight();
      bool overlap;
      if (a1 == a2 && b1 == b2)
        overlap = a1 >= b1 - hB && b1 >= a1 - hA && a2 >= b2 - hB && b2 >= a2 - hA;
      else
        overlap = a1 == b1 && a2 == b2;
      if (overlap) recorded.push_back(beams[i]);
    }
  }
  if (recorded.empty()) return 1;
  if (fix)
    for (CZAVEntity* e : recorded) CZAVGrid::QueueForRemoval(e);
  return 0;
}

int CZAVGrid::CheckBeforeChange(int fix) {
  if (IsBlockErased(this)) return 1;
  if (!IsInStoreyGroup(this, -2)) {
    QueueForRemoval(this);
    return 0;
  }
  const int self = GetBlockIdIndex(this);
  int result = 1;
  std::vector<CZAVNode*> nodes{GetNode1(), GetNode2()};
  if (IsArc()) nodes.push_back(GetCenNode());
  for (const CZAVNode* n : nodes)
    if (!IsLiveBlock(n) || !n->IsConnected(self) || n->GetFloorIndex() != GetFloorIndex()) result = 0;
  if (rec_.Node1idNew == rec_.Node2idNew) result = 0;
  if (!result) QueueForRemoval(this);
  if (!result && !fix) return 0;

  double g[5];
  GetGeometry(g[0], g[1], g[2], g[3], g[4], 0);
  for (double v : g)
    if (v < -kCoordinateLimit || v > kCoordinateLimit) result = 0;

  std::vector<unsigned> marked;
  std::vector<CZAVEntity*> beams;
  int plainWalls = 0, fillerWalls = 0;
  for (unsigned idx : rec_.ConnectedEnt) {
    CZAVEntity* m = GetEntityByIndexInOwnerDb(this, static_cast<int>(idx));
    bool bad = !IsLiveBlock(m) || m->GetFloorIndex() != GetFloorIndex();
    if (!bad) {
      const int k = m->GetKind();
      if (k == -1) bad = true;
      if (k == 12) {
        if (CZAVBeam::Cast(m)) beams.push_back(m);
        else bad = true;
      }
      if (k == 1 && !IsSlopingWall(m)) bad = ++plainWalls > 1;
      if (k == 169) bad = ++fillerWalls > 1;
      if ((k == 1 || k == 12 || k == 21 || k == 62 || k == 169) && m->GetGridIndex() != self) bad = true;
      if (k == 65) {
        const CZAVSlab* s = CZAVSlab::Cast(m);
        const auto& ring = s ? s->GetOutlineGridList() : std::vector<int>{};
        bad = !s || std::find(ring.begin(), ring.end(), self) == ring.end();
      }
    }
    if (bad) marked.push_back(idx);
  }
  if (!marked.empty()) {
    result = 0;
    if (fix) {
      zavdef::WriteBracket bracket(this);
      for (unsigned idx : marked) {
        auto it = std::find(rec_.ConnectedEnt.begin(), rec_.ConnectedEnt.end(), idx);
        if (it != rec_.ConnectedEnt.end()) rec_.ConnectedEnt.erase(it);
      }
    }
  }
  const int overlap = CheckOverlappingBeams(this, 12, beams, fix);
  if (result == 1) result = overlap;

  if (result == 1 || fix) {
    std::vector<unsigned> kept;
    bool dropped = false;
    for (unsigned s : rec_.ConnectedSlab) {
      if (IsLiveBlock(GetSlabByIndexOf(this, static_cast<int>(s)))) {
        kept.push_back(s);
      } else {
        result = 0;
        dropped = true;
      }
    }
    if (fix && dropped) {
      zavdef::WriteBracket bracket(this);
      rec_.ConnectedSlab.swap(kept);
    }
  }
  return result;
}

int CZAVGrid::HasSlopingWall() const {
  for (unsigned idx : rec_.ConnectedEnt) {
    const CZAVEntity* m = GetEntityByIndexInOwnerDb(this, static_cast<int>(idx));
    if (m && m->GetKind() == 1 && IsSlopingWall(m)) return 1;
  }
  return 0;
}
