// The corners of a slab's grid ring (raw and simplified), the reference edge near a point, the
// ring's membership of a set of grid lines, the outline read back from the slab's drawing, and
// the drawing helpers that mark what a slab appends.
#include <algorithm>
#include <cmath>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <api/ModelAccess.h>
#include <base/ChangeRecording.h>
#include <core/PlanPolygon.h>
#include <core/SlabGeneration.h>
#include <m4vEntities.h>
#include <slab/SlabLayout.h>
#include <slab/ZAVSlab.h>

namespace {

// Framework state bit 30: an entity the slab's own layout drawing appended.
constexpr unsigned kLayoutMark = 1u << 30;

vDrawDbEntity* Mark(vDrawDbEntity* e) {
  if (e) e->SetState(kLayoutMark, true);
  return e;
}

}  // namespace

bool CZAVSlab::GetOutlineCorners(std::vector<int>& all, std::vector<int>& simplified, double tol) const {
  all.clear(), simplified.clear();
  const auto& ring = rec_.GridIndices;
  const size_t n = ring.size();
  std::vector<double> x, y, v;
  for (size_t i = 0; i < n; ++i) {
    const CZAVGrid* g = CZAVGrid::Cast(GetEntityByIndexInOwnerDb(this, ring[i]));
    const CZAVGrid* next = CZAVGrid::Cast(GetEntityByIndexInOwnerDb(this, ring[(i + 1) % n]));
    if (!g || !next) return all.clear(), false;
    // The node this grid line does not share with the next one: where it begins in the walk.
    const int end = g->GetNode2idNew();
    const int corner = end == next->GetNode1idNew() || end == next->GetNode2idNew() ? g->GetNode1idNew() : end;
    const CZAVNode* node = GetNodeByIndexInOwnerDb(this, corner);
    if (!node) return all.clear(), false;
    double nx, ny;
    node->GetXY(nx, ny);
    all.push_back(corner);
    x.push_back(nx), y.push_back(ny), v.push_back(static_cast<double>(corner));
  }
  int count = static_cast<int>(x.size());
  SimplifyPolygonWithValues(&count, x.data(), y.data(), v.data(), tol);
  for (int i = 0; i < count; ++i) simplified.push_back(static_cast<int>(v[static_cast<size_t>(i)]));
  return !all.empty();
}

void CZAVSlab::GetRoomCorners(std::vector<CZAVNode*>& all, std::vector<CZAVNode*>& corners, double tol) const {
  all.clear(), corners.clear();
  std::vector<int> allIds, cornerIds;
  GetOutlineCorners(allIds, cornerIds, tol);
  for (int id : allIds) all.push_back(GetNodeByIndexInOwnerDb(this, id));
  for (int id : cornerIds) corners.push_back(GetNodeByIndexInOwnerDb(this, id));
}

int CZAVSlab::GetOutlineCornerIds(int& count, int* ids, double tol, int simplify) const {
  count = 0;
  if (!ids) return count = static_cast<int>(rec_.GridIndices.size());
  std::vector<int> all, simplified;
  if (!GetOutlineCorners(all, simplified, tol)) return 0;
  const std::vector<int>& out = simplify ? simplified : all;
  std::copy(out.begin(), out.end(), ids);
  return count = static_cast<int>(out.size());
}

bool CZAVSlab::AreOutlineGridsInSet(const std::set<const m4vDbBlock*>& grids) const {
  for (int g : rec_.GridIndices)
    if (!grids.count(GetEntityByIndexInOwnerDb(this, g))) return false;
  return true;
}

bool CZAVSlab::AreOutlineGridIndicesInSet(const std::set<int>& indexes) const {
  for (int g : rec_.GridIndices)
    if (!indexes.count(g)) return false;
  return true;
}

int CZAVSlab::FindEdgeAtPoint(double x, double y, int& nearestNode, m4vPoint3d& first, m4vPoint3d& second) const {
  nearestNode = 0;
  first = second = m4vPoint3d();
  std::vector<int> all, corners;
  GetOutlineCorners(all, corners, 5);
  if (all.size() < 2 || corners.size() < 2) return 0;
  double best = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    const CZAVNode* node = CZAVNode::Cast(GetEntityByIndexInOwnerDb(this, all[i]));
    if (!node) continue;
    double nx, ny;
    node->GetXY(nx, ny);
    const double d = std::hypot(nx - x, ny - y);
    if (nearestNode == 0 || d < best) best = d, nearestNode = all[i];
  }
  int height = 0;
  GetGlobalXYOffset(height);
  auto at = [&](size_t k, m4vPoint3d& p) {
    if (const CZAVNode* node = GetNodeByIndexInOwnerDb(this, corners[k])) {
      node->GetXY(p.x, p.y);
      p.z = height + node->GetEon() + 10;
    }
  };
  const bool rectangle = GetRoomShape() == 1 && corners.size() >= 3;
  at(rectangle ? 1 : 0, first);
  at(rectangle ? 2 : 1, second);
  return 1;
}

int CZAVSlab::GetFirstRoomNode() const {
  std::vector<int> all, corners;
  GetOutlineCorners(all, corners, 5);
  return all.empty() ? 0 : all.front();
}

bool CZAVSlab::GetPlaneOutline(std::vector<m4vPoint2d>& polygon) const {
  polygon.clear();
  double rx, ry;
  GetInsidePoint(rx, ry);
  for (int i = 0; i < GetCountofEntities(); ++i) {
    const auto* plane = m4vDbMeshEntity::cast(GetEntities(i));
    if (!plane || plane->getClassName().CompareNoCase(L"m4vDbPlaneMesh") != 0) continue;
    const std::vector<m4vPoint3d> v = plane->GetVertexes();
    if (v.size() <= 2) continue;
    std::vector<double> x, y;
    for (const m4vPoint3d& p : v) x.push_back(p.x), y.push_back(p.y);
    double cx, cy;
    PolygonCentroid(static_cast<int>(x.size()), x.data(), y.data(), cx, cy);
    if (std::hypot(cx - rx, cy - ry) > 25.0) continue;
    for (const m4vPoint3d& p : v) polygon.emplace_back(p.x, p.y);
    return true;
  }
  return false;
}

// The roof division of the room and the temporary annotation registry are not part of this
// library yet: the drawing refuses and says so.
int CZAVSlab::DrawLoadDivision(double /*height*/) {
  zavrec::LogNotAvailable(L"load-transfer division drawing");
  return 0;
}

// The stair entity is not part of this library yet: no stair is found, and the log says why.
CZAVStair* CZAVSlab::GetStairInRoom() const {
  zavrec::LogNotAvailable(L"stair in room");
  return nullptr;
}

vDrawDbEntity* AppendMarkedPolyline(m4vDbBlock* block, int count, const m4vPoint3d* points, bool closed,
                                    const m4vUniqueID& layer) {
  auto* mesh = m4vDbBlockMesh::cast(block);
  if (!mesh || count < 2 || !points) return nullptr;
  std::vector<double> x, y, z;
  for (int i = 0; i < count; ++i) x.push_back(points[i].x), y.push_back(points[i].y), z.push_back(points[i].z);
  return Mark(mesh->AppendPolyLine(count, x.data(), y.data(), z.data(), layer, closed));
}

vDrawDbEntity* AppendMarkedLine(m4vDbBlock* block, double x1, double y1, double z1, double x2, double y2, double z2,
                                const m4vUniqueID& layer) {
  auto* e = CZAVEntity::Cast(block);
  return e ? Mark(e->AppendLine(x1, y1, z1, x2, y2, z2, layer)) : nullptr;
}
