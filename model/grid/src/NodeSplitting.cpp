#include "grid/NodeSplitting.h"

#include <cmath>
#include <memory>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/EntityFactory.h>

#include "grid/GridCurve.h"
#include "grid/GridEntityOps.h"

namespace {

double PlanDistanceToSegment(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  if (len2 < 1.0) return std::hypot(px - x1, py - y1);
  const double t = ((px - x1) * dx + (py - y1) * dy) / len2;
  if (t < 0) return std::hypot(px - x1, py - y1);
  if (t > 1) return std::hypot(px - x2, py - y2);
  return std::fabs((px - x1) * dy - (py - y1) * dx) / std::sqrt(len2);
}

double SpaceDistanceToSegment(const lqGeo::lqPoint3D& p, const lqGeo::lqPoint3D& a, const lqGeo::lqPoint3D& b) {
  const lqGeo::lqVector3D d = b - a;
  const double len2 = d.DotProduct(d);
  if (len2 < 1.0) return p.DistanceTo(a);
  double t = (p - a).DotProduct(d) / len2;
  t = std::max(0.0, std::min(1.0, t));
  return p.DistanceTo(a + d * t);
}

double DegreesFrom(double cx, double cy, double x, double y) {
  double a = std::atan2(y - cy, x - cx) * 180.0 / 3.14159265358979;
  if (a < 0) a += 360.0;
  if (a >= 360.0) a -= 360.0;
  return a;
}

}  // namespace

CZAVNode* FindOrAddNode(CZAVBzcInfo* storey, double x, double y, int eon, double tol, int& created) {
  if (!storey || !g_pModelProject) return nullptr;
  if (m4vDbGroup* nodes = storey->GetGroup(-1))
    for (const m4vUniqueID& uid : nodes->zIds()) {
      CZAVNode* n = g_pModelProject->GetById<CZAVNode>(uid);
      if (!n || n->isErased()) continue;
      double nx, ny, ne;
      n->GetXYEon(nx, ny, ne);
      double d2 = (nx - x) * (nx - x) + (ny - y) * (ny - y);
      if (n->GetFloorIndex() == -1) d2 += (ne - eon) * (ne - eon);
      if (d2 < tol * tol) return n;
    }
  CZAVNode* n = AddNode(storey, 0, x, y, eon, storey->Is3DFloor(), 1);
  if (!n) return nullptr;
  InsertBlockIntoZrcs(storey, -1, n, nullptr);
  created = 1;
  return n;
}

CZAVNode* FindOrAddNodeSplittingGrids(CZAVBzcInfo* storey, double x, double y, int eon, double tol, int& created,
                                      std::vector<CZAVGrid*>* cut) {
  created = 0;
  CZAVNode* node = FindOrAddNode(storey, x, y, eon, tol, created);
  if (!node || !created) return node;
  m4vDbGroup* grids = storey->GetGroup(-2);
  if (!grids) return node;
  const std::vector<m4vUniqueID> ids = grids->zIds();
  for (const m4vUniqueID& uid : ids) {
    CZAVGrid* g = g_pModelProject->GetById<CZAVGrid>(uid);
    if (!g || g->isErased()) continue;
    double d = 0.0;
    if (g->IsArc()) {
      double cx, cy, r, a1, a2;
      if (!GridArcDegrees(g, cx, cy, r, a1, a2)) continue;
      const double t = DegreesFrom(cx, cy, x, y);
      if (a2 > a1 && (t < a1 || t > a2)) continue;
      if (a1 > a2 && a2 < t && t < a1) continue;
      d = std::fabs(std::hypot(x - cx, y - cy) - r);
    } else {
      double x1, y1, e1, x2, y2, e2;
      if (!GridEndPoints(g, x1, y1, e1, x2, y2, e2)) continue;
      d = storey->Is3DFloor() ? SpaceDistanceToSegment({x, y, double(eon)}, {x1, y1, e1}, {x2, y2, e2})
                              : PlanDistanceToSegment(x, y, x1, y1, x2, y2);
    }
    if (d > tol) continue;
    g->SplitAtNode(node);  // g keeps node 1; the new piece takes copies of its members
    if (cut) cut->push_back(g);
  }
  return node;
}

void GetPointSideOfLine(const double v[5], double px, double py, int& side) {
  if (v[2] < 1.0) {
    const double x1 = v[0], y1 = v[1], x2 = v[3], y2 = v[4];
    if (std::fabs(x1 - x2) > 5.0) {
      const double ly = y1 + (y2 - y1) / (x2 - x1) * (px - x1);
      side = py >= ly ? 1 : -1;
    } else {
      side = x1 > px ? 1 : -1;
    }
    return;
  }
  side = std::hypot(px - v[0], py - v[1]) > v[2] ? 1 : -1;
}

void GetPointSideOfGrid(const CZAVGrid* grid, double px, double py, int& side) {
  double v[5] = {0, 0, 0, 0, 0};
  if (grid && grid->IsArc()) {
    GridArcDegrees(grid, v[0], v[1], v[2], v[3], v[4]);
  } else if (grid) {
    double e1, e2;
    GridEndPoints(grid, v[0], v[1], e1, v[3], v[4], e2);
  }
  GetPointSideOfLine(v, px, py, side);
}

bool PointPairNeedsSwap(double x1, double y1, double x2, double y2, double tol) {
  if (std::fabs(x1 - x2) > tol) return x1 > x2;
  return y1 > y2;
}

int OrderPointPairXY(double& x1, double& y1, double& x2, double& y2, double tol) {
  if (!PointPairNeedsSwap(x1, y1, x2, y2, tol)) return 0;
  std::swap(x1, x2);
  std::swap(y1, y2);
  return 1;
}
