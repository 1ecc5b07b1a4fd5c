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
