// Drawing entities and mesh sub-entities.
#include <algorithm>
#include <cmath>

#include "m4vEntities.h"
#include "../rx_define.h"

VDRAW_RX_DEFINE(vDrawDbCurve, vDrawDbEntity)
VDRAW_RX_DEFINE(vDrawDbPoint, vDrawDbEntity)
VDRAW_RX_DEFINE(vDrawDbLine, vDrawDbCurve)
VDRAW_RX_DEFINE(vDrawDbArc, vDrawDbCurve)
VDRAW_RX_DEFINE(vDrawDbCircle, vDrawDbArc)
VDRAW_RX_DEFINE(vDrawDbPolyline, vDrawDbCurve)
VDRAW_RX_DEFINE(vDrawDb3dPolyline, vDrawDbPolyline)
VDRAW_RX_DEFINE(vDrawDbText, vDrawDbEntity)
VDRAW_RX_DEFINE(vDrawDbEllipse, vDrawDbCurve)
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
VDRAW_RX_DEFINE(m4vDbRotateMesh, m4vDbMeshEntity)
VDRAW_RX_DEFINE(m4vDbRingCylinder, m4vDbMeshEntity)
VDRAW_RX_DEFINE(m4vDbArcMesh, m4vDbMeshEntity)
VDRAW_RX_DEFINE(m4vDbFrustum, m4vDbMeshEntity)

namespace {
void PutPoint(m4vSerializeFilter& f, m4vPoint3d& p) {
  if (f.IsStoring()) f << p.x << p.y << p.z;
  else f >> p.x >> p.y >> p.z;
}
void PutVector(m4vSerializeFilter& f, m4vVector3d& p) {
  if (f.IsStoring()) f << p.x << p.y << p.z;
  else f >> p.x >> p.y >> p.z;
}
// A list: its count, then each item as `each` stores it in at least itemBytes bytes (tags
// included); a count the stream cannot hold marks it damaged before anything is allocated.
template <class T, class Fn>
void PutList(m4vSerializeFilter& f, std::vector<T>& v, std::size_t itemBytes, Fn each) {
  std::int32_t n = static_cast<std::int32_t>(v.size());
  if (f.IsStoring()) f << n;
  else {
    f >> n;
    if (f.IsBad()) return;
    if (n < 0 || static_cast<std::uint64_t>(n) * itemBytes > f.BytesLeft()) {
      f.SetBad();
      return;
    }
    v.assign(static_cast<std::size_t>(n), T{});
  }
  for (auto& x : v) each(x);
}
// Stored sizes of one item: a tagged double, a tagged int32, three tagged doubles.
constexpr std::size_t kDoubleBytes = 9, kIntBytes = 5, kPointBytes = 27;
}  // namespace

void vDrawDbCurve::EnumVertexs(std::vector<m4vPoint3d>& out) const {
  out.clear();
  for (int i = 0; i < GetVertexCount(); ++i) out.push_back(GetVertexAt(i));
}

void vDrawDbPoint::GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const { out.push_back({point}); }

void vDrawDbPoint::Serialize(m4vSerializeFilter& f) {
  vDrawDbEntity::Serialize(f);
  PutPoint(f, point);
}

double vDrawDbArc::GetStartAngle() const { return startDeg * M_PI / 180.0; }
double vDrawDbArc::GetEndAngle() const { return endDeg * M_PI / 180.0; }

m4vPoint3d vDrawDbArc::PointAtDeg(double deg) const {
  m4vVector3d n = normal.Normal(), x = refDir.Normal();
  m4vVector3d y = n.CrossProduct(x).Normal();
  double a = deg * M_PI / 180.0;
  return center + x * (radius * std::cos(a)) + y * (radius * std::sin(a));
}

m4vPoint3d vDrawDbArc::GetVertexAt(int i) const {
  return i == 0 ? PointAtDeg(startDeg) : i == 1 ? PointAtDeg(endDeg) : m4vPoint3d();
}

void vDrawDbPolyline::GetObjsFromPolyLine(std::vector<vDrawDbEntity*>& out) const {
  out.clear();
  for (std::size_t i = 0; i + 1 < points.size(); ++i) out.push_back(new m4vDbLine(points[i], points[i + 1]));
  if (closed && points.size() > 2) out.push_back(new m4vDbLine(points.back(), points.front()));
}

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
  PutList(f, points, kPointBytes, [&](m4vPoint3d& p) { PutPoint(f, p); });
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

std::vector<m4vPoint3d> m4vDbMeshEntity::SectionAt(const m4vPoint3d& at) const { return SectionAt(at, false); }

bool m4vDbMeshEntity::IsExtrusion() const {
  return (m4vDbStretch::desc() == isA() || m4vDbVerticalStretch::desc() == isA()) && points.size() >= 2;
}

bool m4vDbMeshEntity::IsVariable() const { return IsExtrusion() && params.size() >= 2 && params[1] == 1.0; }
m4vPoint3d m4vDbMeshEntity::GetTrackStart() const { return points.empty() ? m4vPoint3d() : points[0]; }
m4vPoint3d m4vDbMeshEntity::GetTrackEnd() const { return points.size() < 2 ? GetTrackStart() : points[1]; }

m4vPoint3d m4vDbMeshEntity::GetReferencePoint() const {
  return sectionX.empty() || sectionY.empty() ? m4vPoint3d() : m4vPoint3d(sectionX[0], sectionY[0], 0);
}

std::vector<m4vPoint3d> m4vDbMeshEntity::GetSectionVertexes() const {
  std::vector<m4vPoint3d> out;
  std::size_t n = std::min(sectionX.size(), sectionY.size());
  if (n < 2) return out;
  std::size_t last = IsVariable() ? 1 + (n - 1) / 2 : n;
  for (std::size_t i = 1; i < last; ++i) out.emplace_back(sectionX[i], sectionY[i], 0);
  return out;
}

std::vector<m4vPoint3d> m4vDbMeshEntity::GetVertexes() const {
  if (m4vDbVerticalStretch::desc() == isA()) return SectionAt(GetTrackStart(), false);
  return points;
}

double m4vDbMeshEntity::GetHeight() const {
  if (m4vDbVerticalStretch::desc() != isA() || points.size() < 2) return 0;
  return points[1].z - points[0].z;
}

std::vector<m4vPoint3d> m4vDbMeshEntity::SectionAt(const m4vPoint3d& at, bool endOutline) const {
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
  std::size_t n = std::min(sectionX.size(), sectionY.size()), first = 1, last = n;
  if (IsVariable()) {
    std::size_t k = (n - 1) / 2;
    first = endOutline ? 1 + k : 1;
    last = first + k;
  }
  for (std::size_t i = first; i < last; ++i) out.push_back(at + ex * (sectionX[i] - rx) + ey * (sectionY[i] - ry));
  return out;
}

void m4vDbMeshEntity::GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const {
  if (m4vDbStretch::desc() == isA() || m4vDbVerticalStretch::desc() == isA()) {
    if (points.size() < 2) return;
    auto a = SectionAt(points[0], false);
    auto b = SectionAt(points[1], true);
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
  // Arcs about a vertical axis: a polyline from a1 to a2 (degrees) at radius r and height z
  // varying linearly from z1 to z2.
  auto arc = [](const m4vPoint3d& c, double r, double a1, double a2, double z1, double z2) {
    std::vector<m4vPoint3d> pl;
    int n = std::max(2, static_cast<int>(std::ceil(std::fabs(a2 - a1) / 10.0)));
    for (int i = 0; i <= n; ++i) {
      double t = static_cast<double>(i) / n, a = (a1 + (a2 - a1) * t) * M_PI / 180.0;
      pl.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a), z1 + (z2 - z1) * t);
    }
    return pl;
  };
  if (m4vDbRotateMesh::desc() == isA()) {
    if (points.empty() || params.size() < 3 || sectionX.size() < 2) return;
    const m4vPoint3d& c = points[0];
    for (std::size_t i = 1; i < sectionX.size() && i < sectionY.size(); ++i) {
      double r = params[0] + sectionX[i] - sectionX[0], z = c.z + sectionY[i] - sectionY[0];
      out.push_back(arc(c, r, params[1], params[2], z, z));
    }
    return;
  }
  if (m4vDbArcMesh::desc() == isA()) {
    if (points.empty() || params.size() < 7) return;
    const m4vPoint3d& c = points[0];
    auto top = arc(c, params[0], params[1], params[2], params[3], params[4]);
    auto bottom = arc(c, params[0], params[1], params[2], params[5], params[6]);
    out.push_back({bottom.front(), top.front()});
    out.push_back({bottom.back(), top.back()});
    out.push_back(std::move(top));
    out.push_back(std::move(bottom));
    return;
  }
  if (m4vDbFrustum::desc() == isA()) {
    if (points.size() < 2 || params.size() < 4) return;
    auto bottom = arc(points[0], params[0], params[2], params[3], points[0].z, points[0].z);
    auto top = arc(points[1], params[1], params[2], params[3], points[1].z, points[1].z);
    out.push_back({bottom.front(), top.front()});
    out.push_back({bottom.back(), top.back()});
    out.push_back(std::move(top));
    out.push_back(std::move(bottom));
    return;
  }
  if (m4vDbRingCylinder::desc() == isA()) {
    if (points.size() < 2 || params.size() < 2) return;
    for (int k = 0; k < 2; ++k) {
      for (int ring = 0; ring < 2; ++ring) {
        if (params[ring] <= 0) continue;
        vDrawDbCircle c;
        c.center = points[k];
        c.radius = params[ring];
        c.normal = points[1] - points[0];
        m4vVector3d n = c.normal.Normal();
        c.refDir = std::fabs(n.z) > 0.9 ? m4vVector3d::UNIT_X : m4vVector3d::UNIT_Z.CrossProduct(n).Normal();
        out.push_back(c.Tessellate(24));
      }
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
  PutList(f, sectionX, kDoubleBytes, [&](double& v) { if (f.IsStoring()) f << v; else f >> v; });
  PutList(f, sectionY, kDoubleBytes, [&](double& v) { if (f.IsStoring()) f << v; else f >> v; });
  PutList(f, loopCounts, kIntBytes, [&](int& v) {
    std::int32_t x = v;
    if (f.IsStoring()) f << x;
    else { f >> x; v = x; }
  });
  PutList(f, points, kPointBytes, [&](m4vPoint3d& p) { PutPoint(f, p); });
  PutList(f, params, kDoubleBytes, [&](double& v) { if (f.IsStoring()) f << v; else f >> v; });
}

void vDrawDbEllipse::GetDiscreteVertex(std::vector<m4vPoint3d>& out, int segments) const {
  out.clear();
  if (segments < 3) segments = 3;
  bool whole = std::fabs(endDeg - startDeg) >= 360 - 1e-9;
  int last = whole ? segments - 1 : segments;
  m4vVector3d minor = m4vVector3d::UNIT_Z.CrossProduct(majorAxis) * ratio;
  for (int i = 0; i <= last; ++i) {
    double a = (startDeg + (endDeg - startDeg) * i / segments) * M_PI / 180.0;
    out.push_back(center + majorAxis * std::cos(a) + minor * std::sin(a));
  }
}

m4vPoint3d vDrawDbEllipse::GetVertexAt(int i) const {
  if (i < 0 || i > 1) return m4vPoint3d();
  double a = (i == 0 ? startDeg : endDeg) * M_PI / 180.0;
  m4vVector3d minor = m4vVector3d::UNIT_Z.CrossProduct(majorAxis) * ratio;
  return center + majorAxis * std::cos(a) + minor * std::sin(a);
}

void vDrawDbEllipse::GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const {
  std::vector<m4vPoint3d> pts;
  GetDiscreteVertex(pts);
  if (std::fabs(endDeg - startDeg) >= 360 - 1e-9 && !pts.empty()) pts.push_back(pts.front());
  out.push_back(pts);
}

void vDrawDbEllipse::Serialize(m4vSerializeFilter& f) {
  vDrawDbEntity::Serialize(f);
  PutPoint(f, center);
  PutVector(f, majorAxis);
  if (f.IsStoring()) f << ratio << startDeg << endDeg;
  else f >> ratio >> startDeg >> endDeg;
}
