// Node: the plan topology of the grid lines that meet at it — angular order, neighbouring
// members, arcs centred here, neighbouring nodes and grid lines continuing each other.
#include <algorithm>
#include <cmath>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <lqGeo.h>

namespace {

constexpr double kTwoPi = 6.28318530717958;

// The node's grid lines: attached, in list order, without the arcs centred on the node.
std::vector<CZAVGrid*> GridsOf(const CZAVNode* node) {
  std::vector<CZAVEntity*> found;
  node->GetConnectedEntities(-2, found, 1);
  std::vector<CZAVGrid*> grids;
  grids.reserve(found.size());
  for (CZAVEntity* e : found)
    if (CZAVGrid* g = CZAVGrid::Cast(e)) grids.push_back(g);
  return grids;
}

// Attached grid lines including the arcs centred here; entities of kind -2 that are no grid
// line are passed over.
std::vector<CZAVGrid*> AllAttachedGrids(const CZAVNode* node) {
  std::vector<CZAVEntity*> found;
  node->GetConnectedEntities(-2, found, 0);
  std::vector<CZAVGrid*> grids;
  for (CZAVEntity* e : found)
    if (CZAVGrid* g = CZAVGrid::Cast(e)) grids.push_back(g);
  return grids;
}

bool CentredOn(const CZAVGrid* g, int nodeIndex) { return g->IsArc() && g->GetCenidNew() == nodeIndex; }

// Two segments on one line: coincident, overlapping, end to end or one inside the other.
bool ContinuesCode(int code) { return code == 3 || code == 5 || code == 8 || code == 9; }

bool StraightContinues(const CZAVGrid* a, const CZAVGrid* b) {
  auto plan = [](const CZAVGrid* g) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    g->GetNodeXY(x1, y1, x2, y2);
    return lqGeo::lqLine2D(lqGeo::lqPoint2D(x1, y1), lqGeo::lqPoint2D(x2, y2));
  };
  return ContinuesCode(plan(a).Relation(plan(b), 0.1, 5));
}

}  // namespace

void CZAVNode::GetGridsByAngle(std::vector<CZAVGrid*>& out) const {
  const std::vector<CZAVGrid*> grids = GridsOf(this);
  if (grids.empty()) return;
  out.clear();
  if (grids.size() == 1) {
    out.push_back(grids.front());
    return;
  }
  const int self = GetBlockIdIndex(this);
  struct Entry {
    CZAVGrid* grid;
    double angle;
  };
  std::vector<Entry> entries;
  entries.reserve(grids.size());
  for (CZAVGrid* g : grids) {
    int axis = 0, n1 = 0, n2 = 0;
    g->GetAxisAndNodeidNew(axis, n1, n2);
    int far;
    if (n1 == self) far = n2;
    else if (n2 == self) far = n1;
    else continue;
    const CZAVNode* farNode = GetNodeByIndexInOwnerDb(this, far);
    if (!farNode) continue;  // no position to measure from
    double fx = 0, fy = 0;
    farNode->GetXY(fx, fy);
    double angle = std::atan2(fy - y_, fx - x_);
    if (angle < -0.01) angle += kTwoPi;
    entries.push_back({g, angle});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.angle < b.angle; });
  for (const Entry& e : entries) out.push_back(e.grid);
}

void CZAVNode::FindNeighbourMembers(int g, int kind, int& prev, int& next, int& prevMember,
                                    int& nextMember) const {
  prev = next = g;
  prevMember = nextMember = -1;
  std::vector<CZAVGrid*> sorted;
  GetGridsByAngle(sorted);
  const int n = static_cast<int>(sorted.size());
  if (n <= 1) return;
  int at = -1;
  for (int i = 0; i < n && at < 0; ++i)
    if (GetBlockIdIndex(sorted[i]) == g) at = i;
  if (at < 0) return;
  // One walk round the circle in a direction; false when it came back to g without a member.
  auto walk = [&](int step, int& grid, int& member) {
    for (int i = (at + step + n) % n; i != at; i = (i + step + n) % n) {
      const int index = GetBlockIdIndex(sorted[i]);
      if (index == -1) continue;
      grid = index;
      std::vector<CZAVEntity*> members;
      sorted[i]->GetMembersOfKind(kind, members, 0);
      if (!members.empty()) {
        member = GetBlockIdIndex(members.front());
        return true;
      }
    }
    prev = next = g;
    return false;
  };
  if (!walk(-1, prev, prevMember)) return;
  walk(1, next, nextMember);
}

bool CZAVNode::IsArcCentre() const {
  const int self = GetBlockIdIndex(this);
  for (CZAVGrid* g : AllAttachedGrids(this))
    if (CentredOn(g, self)) return true;
  return false;
}

void CZAVNode::GetArcsCentredHere(std::vector<CZAVGrid*>& out) const {
  const int self = GetBlockIdIndex(this);
  for (CZAVGrid* g : AllAttachedGrids(this))
    if (IsLiveBlock(g) && CentredOn(g, self)) out.push_back(g);
}

void CZAVNode::GetArcCentreEndNodes(std::set<CZAVNode*>& out) const {
  std::vector<CZAVGrid*> arcs;
  GetArcsCentredHere(arcs);
  for (CZAVGrid* g : arcs) {
    if (CZAVNode* n = g->GetNode1()) out.insert(n);
    if (CZAVNode* n = g->GetNode2()) out.insert(n);
  }
}

void CZAVNode::GetArcGrids(std::vector<CZAVGrid*>& out, int notCentredHere) const {
  const int self = GetBlockIdIndex(this);
  for (CZAVGrid* g : AllAttachedGrids(this))
    if (g->IsArc() && !(notCentredHere && g->GetCenidNew() == self)) out.push_back(g);
}

void CZAVNode::GetNeighbourNodes(std::vector<CZAVNode*>& out, int skipArcCentre) const {
  std::vector<CZAVEntity*> found;
  GetConnectedEntities(-2, found, skipArcCentre);
  for (CZAVEntity* e : found) {
    const CZAVGrid* g = CZAVGrid::Cast(e);
    if (!g) continue;
    for (CZAVNode* n : {g->GetNode1(), g->GetNode2(), g->IsArc() ? g->GetCenNode() : nullptr})
      if (n && n != this) out.push_back(n);
  }
}

bool CZAVNode::HasNoneOfGrids(const std::vector<CZAVGrid*>& grids) const {
  const std::vector<CZAVGrid*> own = GridsOf(this);
  for (const CZAVGrid* g : grids)
    for (const CZAVGrid* o : own)
      if (g && GetBlockIdIndex(g) == GetBlockIdIndex(o)) return false;
  return true;
}

int CZAVNode::CountCollinearGrids(std::vector<CZAVGrid*>& pairs) const {
  const std::vector<CZAVGrid*> grids = GridsOf(this);
  const size_t n = grids.size();
  if (n < 2) return 0;
  int count = 0;
  auto pair = [&](CZAVGrid* a, CZAVGrid* b) {
    ++count;
    pairs.push_back(a);
    pairs.push_back(b);
  };
  if (GetFloorID() == -1) {
    // Spatial storey: straight grid lines only, compared in plan.
    for (size_t i = 0; i < n; ++i)
      for (size_t j = i + 1; j < n; ++j)
        if (!grids[i]->IsArc() && !grids[j]->IsArc() && StraightContinues(grids[i], grids[j])) pair(grids[i], grids[j]);
    return count;
  }
  bool arcSeen = false;
  for (size_t i = 0; i < n; ++i) {
    CZAVGrid* g1 = grids[i];
    if (g1->IsArc()) arcSeen = true;
    for (size_t j = i + 1; j < n; ++j) {
      CZAVGrid* g2 = grids[j];
      if (g1->IsArc() && g2->IsArc()) {
        arcSeen = true;
        if (g1->GetCenidNew() == g2->GetCenidNew() && std::fabs(g1->GetRadius() - g2->GetRadius()) < 0.1)
          pair(g1, g2);
      } else if (!g1->IsArc() && !g2->IsArc()) {
        if (StraightContinues(g1, g2)) pair(g1, g2);
      } else if (arcSeen) {
        // A line meeting an arc: more than one pair cannot steer a removal.
        if (count > 1) count = 0;
        break;
      }
    }
  }
  return count;
}

void CZAVNode::GetCollinearGridPairs(std::vector<CZAVGrid*>& out) const {
  const std::vector<CZAVGrid*> grids = GridsOf(this);
  for (size_t i = 0; i + 1 < grids.size(); ++i) {
    if (std::find(out.begin(), out.end(), grids[i]) != out.end()) continue;
    if (IsCollinearGrids(grids[i], grids[i + 1])) {
      out.push_back(grids[i]);
      out.push_back(grids[i + 1]);
    }
  }
}

bool CZAVNode::FindCollinearGridPair(CZAVGrid*& first, CZAVGrid*& second) const {
  const std::vector<CZAVGrid*> grids = GridsOf(this);
  int pairs = 0;
  for (size_t i = 0; i < grids.size(); ++i)
    for (size_t j = i + 1; j < grids.size(); ++j)
      if (IsCollinearGrids(grids[i], grids[j])) {
        first = grids[i];
        second = grids[j];
        ++pairs;
      }
  if (pairs != 1) return false;
  if (first->IsArc()) {
    double a, b, r, startFirst, d, startSecond;
    first->GetGeometry(a, b, r, startFirst, d);
    second->GetGeometry(a, b, r, startSecond, d);
    if (startSecond < startFirst) std::swap(first, second);
  }
  return true;
}
