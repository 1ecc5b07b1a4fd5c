// Mesh appenders of blocks: each records its sub-entity with the data it was given.
#include <cmath>

#include "m4vEntities.h"

namespace {
template <class T>
T* New() { return new T(); }
}  // namespace

vDrawDbEntity* m4vDbBlockMesh::AppendPlane(int count, const double* x, const double* y, const double* z,
                                           const m4vUniqueID& layer) {
  if (count < 1 || !x || !y || !z) return nullptr;
  auto* e = New<m4vDbPlaneMesh>();
  e->points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) e->points.emplace_back(x[i], y[i], z[i]);
  return AppendEntity(e, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendPlaneWithHole(int loops, const int* counts, const double* x, const double* y,
                                                   const double* z, const m4vUniqueID& layer) {
  if (loops < 1 || !counts || !x || !y || !z) return nullptr;
  auto* e = New<m4vDbPlaneMesh>();
  int total = 0;
  for (int l = 0; l < loops; ++l) {
    if (counts[l] < 0) { delete e; return nullptr; }
    e->loopCounts.push_back(counts[l]);
    total += counts[l];
  }
  for (int i = 0; i < total; ++i) e->points.emplace_back(x[i], y[i], z[i]);
  return AppendEntity(e, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendPolyLine(int count, const double* x, const double* y, const double* z,
                                              const m4vUniqueID& layer, bool closed) {
  if (count < 1 || !x || !y || !z) return nullptr;
  auto* e = New<m4vDbPolyLine3d>();
  e->points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) e->points.emplace_back(x[i], y[i], z[i]);
  if (closed && count > 2) e->loopCounts.push_back(count);
  return AppendEntity(e, layer);
}

static vDrawDbEntity* Stretch(m4vDbBlockMesh* b, int count, const double* x, const double* y, const m4vPoint3d& s,
                              const m4vPoint3d& e, double option, const m4vUniqueID& layer) {
  if (count < 2 || !x || !y) return nullptr;
  bool vertical = std::hypot(e.x - s.x, e.y - s.y) < 1e-9;
  m4vDbMeshEntity* m = vertical ? static_cast<m4vDbMeshEntity*>(new m4vDbVerticalStretch())
                                : static_cast<m4vDbMeshEntity*>(new m4vDbStretch());
  m->sectionX.assign(x, x + count);
  m->sectionY.assign(y, y + count);
  m->points = {s, e};
  m->params = {option};
  return b->AppendEntity(m, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendStrecthMesh(int count, const double* x, const double* y, double sx, double sy,
                                                 double sz, double ex, double ey, double ez, float twist,
                                                 const m4vUniqueID& layer) {
  return Stretch(this, count, x, y, {sx, sy, sz}, {ex, ey, ez}, twist, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendStrecthMesh(int count, const double* x, const double* y, double sx, double sy,
                                                 double sz, double ex, double ey, double ez, int flag,
                                                 const m4vUniqueID& layer) {
  return Stretch(this, count, x, y, {sx, sy, sz}, {ex, ey, ez}, flag, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendStrecthMesh(int count, const double* x, const double* y, const m4vPoint3d& s,
                                                 const m4vPoint3d& e, int flag, const m4vUniqueID& layer) {
  return Stretch(this, count, x, y, s, e, flag, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendCylinder(double r0, double r1, double r2, double r3, double r4, double r5,
                                              double radius, double sx, double sy, double sz, double ex, double ey,
                                              double ez, short opt1, short opt2, const m4vUniqueID& layer) {
  if (radius <= 0) return nullptr;
  auto* m = New<m4vDbCylinder>();
  m->points = {{sx, sy, sz}, {ex, ey, ez}};
  m->params = {radius, static_cast<double>(opt1), static_cast<double>(opt2), r0, r1, r2, r3, r4, r5};
  return AppendEntity(m, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendPyramid(int count, const double* x, const double* y, double bz,
                                             const m4vPoint3d& apex, const m4vUniqueID& layer) {
  if (count < 3 || !x || !y) return nullptr;
  auto* m = New<m4vDbPyramid>();
  for (int i = 0; i < count; ++i) m->points.emplace_back(x[i], y[i], bz);
  m->points.push_back(apex);
  return AppendEntity(m, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendArc(const m4vPoint3d& centre, double radius, const m4vVector3d& normal,
                                         const m4vVector3d& ref, double startDeg, double endDeg, int flag,
                                         const m4vUniqueID& layer) {
  (void)flag;
  auto* a = New<vDrawDbArc>();
  a->center = centre;
  a->radius = radius;
  a->normal = normal;
  a->refDir = ref;
  a->startDeg = startDeg;
  a->endDeg = endDeg;
  return AppendEntity(a, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendCircle(const m4vPoint3d& centre, double radius, const m4vVector3d& normal,
                                            const m4vVector3d& ref, const m4vUniqueID& layer) {
  auto* c = New<vDrawDbCircle>();
  c->center = centre;
  c->radius = radius;
  c->normal = normal;
  c->refDir = ref;
  return AppendEntity(c, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendPoint(const m4vPoint3d& p, const m4vUniqueID& layer) {
  auto* m = New<m4vDbPointEnt>();
  m->points = {p};
  return AppendEntity(m, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendText(const CString& text, const m4vPoint3d& pos, double height,
                                          double angleDeg, const m4vUniqueID& layer) {
  auto* t = New<vDrawDbText>();
  t->text = text;
  t->position = pos;
  t->height = height;
  t->angleDeg = angleDeg;
  return AppendEntity(t, layer);
}

// Variable stretch: params = {flag, 1 (variable), closed, option}.
static vDrawDbEntity* VariableStretch(m4vDbBlockMesh* b, int count, const double* x, const double* y,
                                      const m4vPoint3d& s, const m4vPoint3d& e, double flag, double closed,
                                      double option, const m4vUniqueID& layer) {
  if (count < 5 || (count - 1) % 2 != 0 || !x || !y) return nullptr;
  bool vertical = std::hypot(e.x - s.x, e.y - s.y) < 1e-9;
  m4vDbMeshEntity* m = vertical ? static_cast<m4vDbMeshEntity*>(new m4vDbVerticalStretch())
                                : static_cast<m4vDbMeshEntity*>(new m4vDbStretch());
  m->sectionX.assign(x, x + count);
  m->sectionY.assign(y, y + count);
  m->points = {s, e};
  m->params = {flag, 1.0, closed, option};
  return b->AppendEntity(m, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendVariableStrecthMesh(int count, const double* x, const double* y,
                                                         const m4vPoint3d& s, const m4vPoint3d& e, int flag,
                                                         const m4vUniqueID& layer) {
  return VariableStretch(this, count, x, y, s, e, flag, 0, 0, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendVariableStrecthMesh(int count, const double* x, const double* y,
                                                         const m4vPoint3d& s, const m4vPoint3d& e, bool closed,
                                                         short option, const m4vUniqueID& layer) {
  return VariableStretch(this, count, x, y, s, e, 0, closed ? 1 : 0, option, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendVariableStrecthMesh(int count, const double* x, const double* y, double sx,
                                                         double sy, double sz, double ex, double ey, double ez,
                                                         int flag, const m4vUniqueID& layer) {
  return VariableStretch(this, count, x, y, {sx, sy, sz}, {ex, ey, ez}, flag, 0, 0, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendRotateMesh(int count, const double* x, const double* y, double cx, double cy,
                                                double cz, double radius, double startDeg, double endDeg,
                                                int flag1, int flag2, const m4vUniqueID& layer) {
  if (count < 2 || !x || !y) return nullptr;
  while (endDeg < startDeg) endDeg += 360;
  auto* m = New<m4vDbRotateMesh>();
  m->sectionX.assign(x, x + count);
  m->sectionY.assign(y, y + count);
  m->points = {{cx, cy, cz}};
  m->params = {radius, startDeg, endDeg, static_cast<double>(flag1), static_cast<double>(flag2)};
  return AppendEntity(m, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendRingCylinder(double r0, double r1, double r2, double r3, double r4, double r5,
                                                  double outerRadius, double innerRadius, double sx, double sy,
                                                  double sz, double ex, double ey, double ez, short opt1, short opt2,
                                                  const m4vUniqueID& layer) {
  if (outerRadius <= 0 || innerRadius < 0 || innerRadius >= outerRadius) return nullptr;
  auto* m = New<m4vDbRingCylinder>();
  m->points = {{sx, sy, sz}, {ex, ey, ez}};
  m->params = {outerRadius, innerRadius, static_cast<double>(opt1), static_cast<double>(opt2), r0, r1, r2, r3, r4, r5};
  return AppendEntity(m, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendArcMesh(const m4vPoint3d& centre, double radius, double startDeg, double endDeg,
                                             double zTop, double zBottom, short option, const m4vUniqueID& layer) {
  return m4vDbBlockMesh::AppendArcMeshWithHoleEx(centre, radius, startDeg, endDeg, zTop, zTop, zBottom, zBottom, 0,
                                                 nullptr, nullptr, nullptr, nullptr, option, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendArcMeshEx(const m4vPoint3d& centre, double radius, double startDeg,
                                               double endDeg, double zTop1, double zTop2, double zBottom1,
                                               double zBottom2, short option, const m4vUniqueID& layer) {
  return m4vDbBlockMesh::AppendArcMeshWithHoleEx(centre, radius, startDeg, endDeg, zTop1, zTop2, zBottom1, zBottom2,
                                                 0, nullptr, nullptr, nullptr, nullptr, option, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendArcMeshWithHoleEx(const m4vPoint3d& centre, double radius, double startDeg,
                                                       double endDeg, double zTop1, double zTop2, double zBottom1,
                                                       double zBottom2, int holes, const double* heights,
                                                       const double* widths, const double* sills,
                                                       const double* offsets, short option,
                                                       const m4vUniqueID& layer) {
  if (radius <= 0 || holes < 0) return nullptr;
  if (holes > 0 && (!heights || !widths || !sills || !offsets)) return nullptr;
  auto* m = New<m4vDbArcMesh>();
  m->points = {centre};
  m->params = {radius, startDeg, endDeg, zTop1, zTop2, zBottom1, zBottom2, static_cast<double>(option),
               static_cast<double>(holes)};
  for (int i = 0; i < holes; ++i) {
    m->params.push_back(heights[i]);
    m->params.push_back(widths[i]);
    m->params.push_back(sills[i]);
    m->params.push_back(offsets[i]);
  }
  return AppendEntity(m, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendFrustum(double bottomRadius, double topRadius, const m4vPoint3d& bottomCentre,
                                             const m4vPoint3d& topCentre, double startDeg, double endDeg, double rise,
                                             short option, const m4vUniqueID& layer) {
  if (bottomRadius < 0 || topRadius < 0 || (bottomRadius == 0 && topRadius == 0)) return nullptr;
  auto* m = New<m4vDbFrustum>();
  m->points = {bottomCentre, topCentre};
  m->params = {bottomRadius, topRadius, startDeg, endDeg, rise, static_cast<double>(option)};
  return AppendEntity(m, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendPlaneEx(int count, const double* x, const double* y, const double* z,
                                             const m4vUniqueID& layer, int flag) {
  if (count < 1 || !x || !y || !z) return nullptr;
  auto* e = New<m4vDbPlaneMesh>();
  for (int i = 0; i < count; ++i) e->points.emplace_back(x[i], y[i], z[i]);
  e->params = {static_cast<double>(flag)};
  return AppendEntity(e, layer);
}

vDrawDbEntity* m4vDbBlockMesh::AppendPlaneWithHoleEx(const double* x, const double* y, const double* z,
                                                     double distance, double bottomOffset, double height, double width,
                                                     const m4vUniqueID& layer, int flag) {
  if (!x || !y || !z || width <= 0 || height <= 0 || distance < 0) return nullptr;
  m4vPoint3d p0(x[0], y[0], z[0]), p1(x[1], y[1], z[1]), p3(x[3], y[3], z[3]);
  m4vVector3d edge = p1 - p0;
  double len = edge.Length();
  if (len < 1e-9 || distance + width > len + 1e-9) return nullptr;
  m4vVector3d u = edge * (1.0 / len);
  m4vVector3d side = p3 - p0;
  m4vVector3d v = side - u * side.DotProduct(u);
  if (v.Length() < 1e-9) return nullptr;
  v = v.Normal();
  auto* e = New<m4vDbPlaneMesh>();
  for (int i = 0; i < 4; ++i) e->points.emplace_back(x[i], y[i], z[i]);
  m4vPoint3d h0 = p0 + u * distance + v * bottomOffset;
  e->points.push_back(h0);
  e->points.push_back(h0 + u * width);
  e->points.push_back(h0 + u * width + v * height);
  e->points.push_back(h0 + v * height);
  e->loopCounts = {4, 4};
  e->params = {static_cast<double>(flag), distance, bottomOffset, height, width};
  return AppendEntity(e, layer);
}
