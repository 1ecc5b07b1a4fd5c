// Grid line geometric queries: collinear and continuing grid lines, coincidence, points on
// the line, radius and the faces of the members on it.
#include <cmath>
#include <cstdlib>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <lqGeo.h>

namespace {

bool IsCollinearCode(int code) { return code == 3 || code == 5 || code == 8 || code == 9; }

// The grid's straight segment; on the spatial floor with the nodes' elevations as z.
lqGeo::lqLine3D Segment(const CZAVGrid* g, bool withZ) {
  double a, b, r, c, d;
  g->GetGeometry(a, b, r, c, d, 0);
  double z1 = 0, z2 = 0;
  if (withZ) {
    if (const CZAVNode* n = g->GetNode1()) z1 = n->GetEon();
    if (const CZAVNode* n = g->GetNode2()) z2 = n->GetEon();
  }
  return lqGeo::lqLine3D(lqGeo::lqPoint3D(a, b, z1), lqGeo::lqPoint3D(c, d, z2));
}

lqGeo::lqLine2D PlanSegment(const CZAVGrid* g) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  g->GetNodeXY(x1, y1, x2, y2);
  return lqGeo::lqLine2D(lqGeo::lqPoint2D(x1, y1), lqGeo::lqPoint2D(x2, y2));
}

bool OnSpatialFloor(const CZAVGrid* g) { return g->GetFloorID() == -1; }

int StraightRelation(const CZAVGrid* a, const CZAVGrid* b, double ang, double dis) {
  const bool z = OnSpatialFloor(a);
  return Segment(a, z).Relation(Segment(b, z), ang, dis);
}

// Offset and width of a beam or wall on the grid line; false for other kinds.
bool OffsetAndWidth(const CZAVEntity* m, double& e, double& w) {
  if (const CZAVBeam* beam = CZAVBeam::Cast(m)) {
    e = beam->GetOffset();
    w = beam->GetSectionWidth();
    return true;
  }
  return false;
}

}  // namespace

int IsCollinearGrids(const CZAVGrid* a, const CZAVGrid* b) {
  if (!a || !b) return 0;
  if (GetBlockIdIndex(a) == GetBlockIdIndex(b)) return 1;
  if (a->IsArc() != b->IsArc()) return 0;
  if (a->IsArc()) {
    if (a->GetCenNode() != b->GetCenNode() || !a->GetCenNode()) return 0;
    return std::fabs(a->GetRadius() - b->GetRadius()) < 5 ? 1 : 0;
  }
  return IsCollinearCode(StraightRelation(a, b, 0.06, 5)) ? 1 : 0;
}

void CZAVGrid::FindCollinearGrids(std::vector<CZAVGrid*>& out, int includeSelf) const {
  CZAVBzcInfo* floor = GetStdFloorInfo();
  m4vDbGroup* group = floor ? floor->GetGroup(-2) : nullptr;
  if (!group || !database()) return;
  const int self = GetBlockIdIndex(this);
  for (const m4vUniqueID& uid : group->zIds()) {
    CZAVGrid* g = CZAVGrid::Cast(database()->GetBlocktable()->GetBlock(uid));
    if (!g) continue;
    if (GetBlockIdIndex(g) == self) {
      if (includeSelf) out.push_back(g);
      continue;
    }
    if (g->IsArc() != IsArc()) continue;
    if (IsArc()) {
      if (g->GetCenNode() == GetCenNode() && std::fabs(g->GetRadius() - GetRadius()) < 50) out.push_back(g);
    } else if (IsCollinearCode(StraightRelation(this, g, 0.01, 50))) {
      out.push_back(g);
    }
  }
}

int CZAVGrid::FindNeighbourGrid(int nodeChoice, CZAVGrid*& out) const {
  if (IsArc()) return 0;
  const CZAVNode* node = nodeChoice == 0 ? GetNode1() : GetNode2();
  if (!node) return 0;
  const lqGeo::lqLine2D own = PlanSegment(this);
  std::vector<CZAVEntity*> grids;
  node->GetConnectedEntities(-2, grids, 1);
  const int self = GetBlockIdIndex(this);
  for (CZAVEntity* e : grids) {
    auto* g = CZAVGrid::Cast(e);
    if (!g || GetBlockIdIndex(g) == self || g->IsArc()) continue;
    if (own.Relation(PlanSegment(g), 0.1, 5) != 0) {
      out = g;
      return 1;
    }
  }
  return 0;
}

int CZAVGrid::IsCoincidentWith(const CZAVGrid* other, double distance) const {
  return CoincidenceTest(other, distance, false);
}

int CZAVGrid::CoincidenceTest(const CZAVGrid* other, double distance, bool keepElevation) const {
  if (!other || IsArc() != other->IsArc()) return 0;
  auto chord = [keepElevation](const CZAVGrid* g) {
    double x1, y1, z1, x2, y2, z2;
    g->GetNode1XYEon(x1, y1, z1);
    g->GetNode2XYEon(x2, y2, z2);
    if (!keepElevation) z1 = z2 = 0;
    return lqGeo::lqLine3D(lqGeo::lqPoint3D(x1, y1, z1), lqGeo::lqPoint3D(x2, y2, z2));
  };
  return chord(this).Relation(chord(other), 0.01, distance) == 3 ? 1 : 0;
}

int CZAVGrid::IsPointOnGrid(double x, double y, double tolerance) const {
  double a, b, r, c, d;
  GetGeometry(a, b, r, c, d, 0);
  if (!IsArc()) {
    const int code = lqGeo::lqMath::PtOnLine(lqGeo::lqPoint2D(x, y), lqGeo::lqPoint2D(a, b),
                                              lqGeo::lqPoint2D(c, d), tolerance);
    return code >= 1 && code <= 3 ? 1 : 0;
  }
  if (std::fabs(std::hypot(x - a, y - b) - r) > tolerance) return 0;
  double alpha = std::atan2(y - b, x - a) * 57.29578;
  if (alpha < 0) alpha += 360.0;
  if (c > d) return alpha >= c || alpha <= d ? 1 : 0;
  return alpha >= c && alpha <= d ? 1 : 0;
}

double CZAVGrid::GetRadius() const {
  if (!IsArc()) return 0.0;
  if (cacheValid_ == 1) return cache_[2];
  double cx = 0, cy = 0, x1 = 0, y1 = 0;
  if (const CZAVNode* n = GetCenNode()) n->GetXY(cx, cy);
  if (const CZAVNode* n = GetNode1()) n->GetXY(x1, y1);
  return std::hypot(x1 - cx, y1 - cy);
}

double CZAVGrid::GetMemberFaceOffset(int side) const {
  std::vector<CZAVEntity*> members;
  GetMembersOfKind(12, members, 0);
  if (members.empty()) GetMembersOfKind(1, members, 0);
  double value = 0.0;
  for (const CZAVEntity* m : members) {
    double e = 0, w = 0;
    if (!OffsetAndWidth(m, e, w)) continue;  // walls answer once their class is here
    value = IsArc() ? e - w / 2 : e + side * w / 2;
  }
  return value;
}

double CZAVGrid::GetMemberFaceOffsetOfKinds(std::vector<int> kinds, int side) const {
  std::vector<CZAVEntity*> members;
  GetMembersOfKind(0, members, 0);
  double value = 0.0;
  for (int kind : kinds)
    for (const CZAVEntity* m : members) {
      if (m->GetKind() != kind) continue;
      double e = 0, w = 0;
      OffsetAndWidth(m, e, w);
      value = IsArc() ? e - w / 2 : e - side * w / 2;
      if (w != 0) return value;
    }
  return value;
}

int CZAVGrid::GetMaxMemberHalfWidth(int side) const {
  const int kinds[3] = {12, 1, 169};
  std::vector<CZAVEntity*> lists[3];
  SortMembersByKinds(3, kinds, lists, 0);
  int best = 0;
  for (const CZAVEntity* m : lists[0]) {
    double e = 0, w = 0;
    OffsetAndWidth(m, e, w);
    best = std::max(best, static_cast<int>(std::fabs(w / 2 + side * e)));
  }
  return side == 0 ? 2 * best : best;
}

void MakeArcFromCentre(const lqGeo::lqPoint2D& centre, const lqGeo::lqPoint2D& start, const lqGeo::lqPoint2D& end,
                       lqGeo::lqArc& out) {
  out = lqGeo::lqArc(centre, std::hypot(start.x - centre.x, start.y - centre.y),
                     std::atan2(start.y - centre.y, start.x - centre.x),
                     std::atan2(end.y - centre.y, end.x - centre.x));
}
