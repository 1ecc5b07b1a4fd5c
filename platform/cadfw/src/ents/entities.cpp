// Drawing entities and mesh sub-entities.
#include <cmath>

#include "m4vEntities.h"
#include "../rx_define.h"

VDRAW_RX_DEFINE(vDrawDbLine, vDrawDbEntity)
VDRAW_RX_DEFINE(vDrawDbArc, vDrawDbEntity)
VDRAW_RX_DEFINE(vDrawDbCircle, vDrawDbArc)
VDRAW_RX_DEFINE(vDrawDbPolyline, vDrawDbEntity)
VDRAW_RX_DEFINE(vDrawDb3dPolyline, vDrawDbPolyline)
VDRAW_RX_DEFINE(vDrawDbText, vDrawDbEntity)
VDRAW_RX_DEFINE(vDrawDbMText, vDrawDbText)
VDRAW_RX_DEFINE(m4vDbLine, vDrawDbLine)
VDRAW_RX_DEFINE(m4vDbRay, vDrawDbLine)
VDRAW_RX_DEFINE(m4vDbArc, vDrawDbArc)
VDRAW_RX_DEFINE(m4vDbCircle, vDrawDbCircle)
VDRAW_RX_DEFINE(m4vDb2dPolyLine, vDrawDbPolyline)
VDRAW_RX_DEFINE(m4vDbRect, vDrawDbPolyline)
VDRAW_RX_DEFINE(m4vDbMeshEntity, vDrawDbEntity)
VDRAW_RX_DEFINE(m4vDbStretch, m4vDbMeshEntity)
VDRAW_RX_DEFINE(m4vDbVerticalStretch, m4vDbMeshEntity)
VDRAW_RX_DEFINE(m4vDbPyramid, m4vDbMeshEntity)
VDRAW_RX_DEFINE(m4vDbCylinder, m4vDbMeshEntity)
VDRAW_RX_DEFINE(m4vDbPlaneMesh, m4vDbMeshEntity)
VDRAW_RX_DEFINE(m4vDbPolyLine3d, m4vDbMeshEntity)
VDRAW_RX_DEFINE(m4vDbPointEnt, m4vDbMeshEntity)

namespace {
void PutPoint(m4vSerializeFilter& f, m4vPoint3d& p) {
  if (f.IsStoring()) f << p.x << p.y << p.z;
  else f >> p.x >> p.y >> p.z;
}
void PutVector(m4vSerializeFilter& f, m4vVector3d& p) {
  if (f.IsStoring()) f << p.x << p.y << p.z;
  else f >> p.x >> p.y >> p.z;
}
template <class T, class Fn>
void PutList(m4vSerializeFilter& f, std::vector<T>& v, Fn each) {
  std::int32_t n = static_cast<std::int32_t>(v.size());
  if (f.IsStoring()) f << n;
  else {
    f >> n;
    if (f.IsBad() || n < 0) return;
    v.assign(static_cast<std::size_t>(n), T{});
  }
  for (auto& x : v) each(x);
}
}  // namespace

void vDrawDbLine::GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const { out.push_back({start, end}); }

void vDrawDbLine::Serialize(m4vSerializeFilter& f) {
  vDrawDbEntity::Serialize(f);
  PutPoint(f, start);
  PutPoint(f, end);
}

std::vector<m4vPoint3d> vDrawDbArc::Tessellate(int segments) const {
  std::vector<m4vPoint3d> pts;
  double a0 = startDeg, a1 = endDeg;
  while (a1 <= a0) a1 += 360.0;
  if (a1 - a0 > 360.0) a1 = a0 + 360.0;
  int n = std::max(2, static_cast<int>(std::ceil((a1 - a0) / 360.0 * std::max(segments, 4))));
  m4vVector3d nz = normal.Normal();
  if (nz.IsZeroLength()) nz = m4vVector3d::UNIT_Z;
  m4vVector3d ux = refDir.Normal();
  if (ux.IsZeroLength()) ux = m4vVector3d::UNIT_X;
  m4vVector3d uy = nz.CrossProduct(ux).Normal();
  for (int i = 0; i <= n; ++i) {
    double a = (a0 + (a1 - a0) * i / n) * M_PI / 180.0;
    pts.push_back(center + ux * (radius * std::cos(a)) + uy * (radius * std::sin(a)));
  }
  return pts;
}

void vDrawDbArc::GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const { out.push_back(Tessellate()); }

void vDrawDbArc::Serialize(m4vSerializeFilter& f) {
  vDrawDbEntity::Serialize(f);
  PutPoint(f, center);
  PutVector(f, normal);
  PutVector(f, refDir);
  if (f.IsStoring()) f << radius << startDeg << endDeg;
  else f >> radius >> startDeg >> endDeg;
}

void vDrawDbPolyline::GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const {
  auto pl = points;
  if (closed && !pl.empty()) pl.push_back(pl.front());
  out.push_back(std::move(pl));
}

void vDrawDbPolyline::Serialize(m4vSerializeFilter& f) {
  vDrawDbEntity::Serialize(f);
  PutList(f, points, [&](m4vPoint3d& p) { PutPoint(f, p); });
  if (f.IsStoring()) f << closed;
  else f >> closed;
}

void vDrawDbText::GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const { out.push_back({position}); }

void vDrawDbText::Serialize(m4vSerializeFilter& f) {
  vDrawDbEntity::Serialize(f);
  PutPoint(f, position);
  if (f.IsStoring()) f << text << height << angleDeg;
  else f >> text >> height >> angleDeg;
}

std::vector<m4vPoint3d> m4vDbMeshEntity::SectionAt(const m4vPoint3d& at) const {
  std::vector<m4vPoint3d> out;
  if (sectionX.size() < 2 || points.size() < 2) return out;
  m4vVector3d d = points[1] - points[0];
  m4vVector3d ex, ey;
  bool vertical = std::hypot(d.x, d.y) < 1e-9;
  if (vertical) {
    ex = m4vVector3d::UNIT_X;
    ey = m4vVector3d::UNIT_Y;
  } else {
    m4vVector3d h(d.x, d.y, 0);
    ex = m4vVector3d::UNIT_Z.CrossProduct(h).Normal();
    ey = d.CrossProduct(ex).Normal();
  }
  double rx = sectionX[0], ry = sectionY[0];
  for (std::size_t i = 1; i < sectionX.size() && i < sectionY.size(); ++i)
    out.push_back(at + ex * (sectionX[i] - rx) + ey * (sectionY[i] - ry));
  return out;
}

void m4vDbMeshEntity::GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const {
  if (m4vDbStretch::desc() == isA() || m4vDbVerticalStretch::desc() == isA()) {
    if (points.size() < 2) return;
    auto a = SectionAt(points[0]);
    auto b = SectionAt(points[1]);
    if (!a.empty()) { a.push_back(a.front()); out.push_back(a); }
    if (!b.empty()) { b.push_back(b.front()); out.push_back(b); }
    for (std::size_t i = 0; i + 1 < a.size() && i + 1 < b.size(); ++i) out.push_back({a[i], b[i]});
    return;
  }
  if (m4vDbCylinder::desc() == isA()) {
    if (points.size() < 2 || params.empty()) return;
    for (int k = 0; k < 2; ++k) {
      vDrawDbCircle c;
      c.center = points[k];
      c.radius = params[0];
      c.normal = points[1] - points[0];
      m4vVector3d n = c.normal.Normal();
      c.refDir = std::fabs(n.z) > 0.9 ? m4vVector3d::UNIT_X : m4vVector3d::UNIT_Z.CrossProduct(n).Normal();
      out.push_back(c.Tessellate(24));
    }
    out.push_back({points[0], points[1]});
    return;
  }
  if (m4vDbPyramid::desc() == isA()) {
    if (points.size() < 2) return;
    std::vector<m4vPoint3d> base(points.begin(), points.end() - 1);
    m4vPoint3d apex = points.back();
    auto ring = base;
    ring.push_back(base.front());
    out.push_back(ring);
    for (auto& p : base) out.push_back({p, apex});
    return;
  }
  // Faces, polylines and points: their loops.
  if (loopCounts.empty()) {
    auto pl = points;
    if (m4vDbPlaneMesh::desc() == isA() && pl.size() > 2) pl.push_back(pl.front());
    out.push_back(pl);
    return;
  }
  std::size_t at = 0;
  for (int n : loopCounts) {
    if (n <= 0 || at + n > points.size()) break;
    std::vector<m4vPoint3d> pl(points.begin() + at, points.begin() + at + n);
    pl.push_back(pl.front());
    out.push_back(pl);
    at += n;
  }
}

void m4vDbMeshEntity::Serialize(m4vSerializeFilter& f) {
  vDrawDbEntity::Serialize(f);
  PutList(f, sectionX, [&](double& v) { if (f.IsStoring()) f << v; else f >> v; });
  PutList(f, sectionY, [&](double& v) { if (f.IsStoring()) f << v; else f >> v; });
  PutList(f, loopCounts, [&](int& v) {
    std::int32_t x = v;
    if (f.IsStoring()) f << x;
    else { f >> x; v = x; }
  });
  PutList(f, points, [&](m4vPoint3d& p) { PutPoint(f, p); });
  PutList(f, params, [&](double& v) { if (f.IsStoring()) f << v; else f >> v; });
}
