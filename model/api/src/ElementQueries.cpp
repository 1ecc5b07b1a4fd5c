// Element queries of the current standard storey: elements of a kind at a plan point, the
// cantilever slabs at a node, the end elevations of a member, and the masonry switch.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "api/ElementQueries.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"
#include "core/ModelInput.h"
#include "slab/ZAVSlab.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The live members of the kind group of the current standard storey, in group order.
std::vector<CZAVEntity*> LiveGroup(int kind) {
  std::vector<CZAVEntity*> out;
  const CZAVBzcInfo* bzc = GetCurrentBzcBlock();
  m4vDbGroup* g = bzc ? bzc->GetGroup(kind) : nullptr;
  if (!g || !g_pModelProject) return out;
  for (int i = 0; i < g->GetCount(); ++i) {
    CZAVEntity* e = g_pModelProject->GetById<CZAVEntity>(g->GetAt(i));
    if (e && IsLiveBlock(e)) out.push_back(e);
  }
  return out;
}

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Whether the direction (degrees) lies on the arc from a1 counter-clockwise to a2.
bool OnArc(double angle, double a1, double a2) {
  auto norm = [](double a) { return std::fmod(std::fmod(a, 360.0) + 360.0, 360.0); };
  const double sweep = norm(a2 - a1), at = norm(angle - a1);
  return at <= sweep;
}

CZAVEntity* NodeNear(double x, double y, double t) {
  for (CZAVEntity* e : LiveGroup(-1)) {
    double nx = 0, ny = 0;
    CZAVNode::Cast(e)->GetXY(nx, ny);
    if (std::hypot(nx - x, ny - y) <= t) return e;
  }
  return nullptr;
}

CZAVEntity* GridNear(double x, double y, double t) {
  for (CZAVEntity* e : LiveGroup(-2)) {
    double a = 0, b = 0, r = 0, c = 0, d = 0;
    CZAVGrid::Cast(e)->GetGeometry(a, b, r, c, d);
    if (r < 10) {
      if (SegmentDistance(x, y, a, b, c, d) <= t) return e;
      continue;
    }
    const double dist = std::hypot(x - a, y - b);
    const double angle = std::atan2(y - b, x - a) * 180.0 / M_PI;
    if (std::fabs(dist - r) <= t && OnArc(angle, c, d)) return e;
  }
  return nullptr;
}

}  // namespace

void FindEntitiesAtPoint(int kind, double x, double y, double tolerance, int* count, int* ids) {
  std::vector<CZAVEntity*> found;
  switch (kind) {
    case -1:
    case -2:
      if (CZAVEntity* e = kind == -1 ? NodeNear(x, y, tolerance) : GridNear(x, y, tolerance)) found.push_back(e);
      break;
    case 1:
    case 12:
    case 15:
    case 21:
    case 99:
      if (CZAVEntity* g = GridNear(x, y, tolerance)) CZAVGrid::Cast(g)->GetMembers(kind, found);
      break;
    case 11:
    case 13:
      if (CZAVEntity* n = NodeNear(x, y, tolerance)) CZAVNode::Cast(n)->GetConnectedEntities(kind, found);
      break;
    case 65:
      for (CZAVEntity* e : LiveGroup(65)) {
        double cx = 0, cy = 0;
        CZAVSlab::Cast(e)->GetInsidePoint(cx, cy);
        if (std::hypot(cx - x, cy - y) < 100) {
          found.push_back(e);
          break;
        }
      }
      break;
    default:
      // Secondary beams, holes, embedded parts and stairs are not built; cantilever slabs wait
      // for their outline here; axes have no nearness rule.
      break;
  }
  found.erase(std::remove_if(found.begin(), found.end(), [](CZAVEntity* e) { return !IsLiveBlock(e); }),
              found.end());
  if (count) *count = static_cast<int>(found.size());
  if (ids)
    for (std::size_t i = 0; i < found.size(); ++i) ids[i] = found[i]->GetID();
}

ZAV_EXPORT void zavJPlo(int n, int* count, int* numbers) {
  CZAVEntity* e = GetBzcMemberByNo(-1, n);
  const CZAVNode* node = e && IsLiveBlock(e) ? CZAVNode::Cast(e) : nullptr;
  if (!node) return;
  std::vector<CZAVEntity*> grids, slabs;
  node->GetConnectedEntities(-2, grids, 1);
  for (CZAVEntity* g : grids) {
    std::vector<CZAVEntity*> onGrid;
    if (IsLiveBlock(g)) CZAVGrid::Cast(g)->GetMembers(62, onGrid);
    for (CZAVEntity* s : onGrid)
      if (IsLiveBlock(s)) slabs.push_back(s);
  }
  if (count) *count = static_cast<int>(slabs.size());
  if (numbers)
    for (std::size_t i = 0; i < slabs.size(); ++i) numbers[i] = slabs[i]->GetNo();
}

ZAV_EXPORT void zavJQul(int, int* count, int*) {
  // Ring beams are not listed per node: the count is always 0.
  if (count) *count = 0;
}

ZAV_EXPORT void zavGetGjHh(int kind, int n, int* first, int* second) {
  CZAVEntity* e = GetBzcMemberByNo(kind, n);
  if (!e || !IsLiveBlock(e)) return;
  int a = 0, b = 0;
  e->GetEndElevations(a, b);
  if (first) *first = a;
  if (second) *second = b;
}

ZAV_EXPORT void zavSetGjHh(int kind, int n, int first, int second) {
  CZAVEntity* e = GetBzcMemberByNo(kind, n);
  if (!e || !IsLiveBlock(e)) return;
  EntityWriteScope w(e);  // recorded for undo, as the other setters of the interface
  e->SetEndElevations(first, second);
}

ZAV_EXPORT int zavGetIsQik(int* flag) {
  const int v = GetProjectQikFlag();
  if (flag) *flag = v;
  return v;
}
