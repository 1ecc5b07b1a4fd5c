// 3-D load-drawing primitives: lines, chorded arcs, pyramid and triangular heads, moment
// arcs, circles, texts and the point lists that place arrows along members.
#include <cmath>

#include <m4vEntities.h>
#include <m4vInterfaceMgr.h>
#include <load/ZAVLoad.h>

#include "LoadDrawSupport.h"

using namespace loaddraw;

namespace {
constexpr int kMaxPoints = 1000;
const m4vDbColor kWhite = m4vDbColor::fromRGB(255, 255, 255);

// Colour applied unless white (white keeps the layer colour).
void ColourUnlessWhite(vDrawDbEntity* e, const m4vDbColor& c) {
  if (e && !(c == kWhite)) e->SetColor(c);
}
void Colour(vDrawDbEntity* e, const m4vDbColor& c) {
  if (e) e->SetColor(c);
}
m4vVector3d Unit(const m4vVector3d& v) { return v.IsZeroLength() ? v : v.Normal(); }
}  // namespace

vDrawDbEntity* CZAVLoad::DrawLine3d(const m4vPoint3d& a, const m4vPoint3d& b, const m4vUniqueID& layer) {
  return AppendLine(a.x, a.y, a.z, b.x, b.y, b.z, layer);
}

void CZAVLoad::DrawArcPolyline3d(double x, double y, double z, double radius, double startDeg, double endDeg,
                                 const m4vUniqueID& layer) {
  const std::vector<m4vPoint3d> pts = DivideArcXY(x, y, radius, startDeg, endDeg);
  for (size_t i = 1; i < pts.size(); ++i)
    DrawLine3d(m4vPoint3d(pts[i - 1].x, pts[i - 1].y, z), m4vPoint3d(pts[i].x, pts[i].y, z), layer);
}

void CZAVLoad::DrawArrowPyramid3d(const m4vPoint3d& tip, m4vVector3d dir, const m4vUniqueID& layer,
                                  const m4vDbColor& colour) {
  dir = Unit(dir);
  m4vVector3d side = dir.CrossProduct(m4vVector3d(0, 0, 1));
  if (side.IsZeroLength()) side = m4vVector3d(1, 0, 0);
  const m4vVector3d up = dir.CrossProduct(side);
  const m4vPoint3d base = tip + (-dir) * 150.0;
  const double h = 50.0 * m4vInterfaceMgr::getTextScale();
  const m4vPoint3d p1 = base + side * h, p2 = base - side * h, p3 = base + up * h, p4 = base - up * h;
  const m4vPoint3d lines[8][2] = {{p1, p3}, {p2, p4}, {p3, p2}, {p4, p1}, {p1, tip}, {p2, tip}, {p3, tip}, {p4, tip}};
  for (const auto& l : lines) ColourUnlessWhite(DrawLine3d(l[0], l[1], layer), colour);
}

void CZAVLoad::DrawArrowHead3d(const m4vPoint3d& tip, m4vVector3d axis, m4vVector3d dir, const m4vUniqueID& layer,
                               const m4vDbColor& colour) {
  const double len = 100.0 * m4vInterfaceMgr::getTextScale();
  axis = Unit(axis);
  dir = Unit(dir);
  m4vPoint3d b1 = tip + (-dir) * len, b2 = b1;
  b1.RotateBy(15.0 * kDegToRad, axis, tip);
  b2.RotateBy(-15.0 * kDegToRad, axis, tip);
  ColourUnlessWhite(DrawLine3d(b1, tip, layer), colour);
  ColourUnlessWhite(DrawLine3d(b2, tip, layer), colour);
  ColourUnlessWhite(DrawLine3d(b1, b2, layer), colour);
}

void CZAVLoad::DrawMomentArcZ(const m4vPoint3d& centre, int sense, const m4vVector3d& startDir,
                              const m4vUniqueID& layer, const m4vDbColor& colour, int chords, double sweepDeg,
                              double radius) {
  if (chords <= 0) return;
  const m4vVector3d v = Unit(startDir);
  m4vPoint3d prev(centre.x + radius * v.x, centre.y + radius * v.y, centre.z), before = prev;
  const double step = sweepDeg / chords * sense * kDegToRad;
  for (int i = 1; i <= chords; ++i) {
    m4vPoint3d next = prev;
    next.RotateBy(step, m4vVector3d(0, 0, 1), centre);
    Colour(DrawLine3d(prev, next, layer), colour);
    before = prev;
    prev = next;
  }
  DrawArrowHead3d(prev, m4vVector3d(0, 0, 1), prev - before, layer, colour);
}

void CZAVLoad::DrawMomentArc3d(const m4vPoint3d& centre, m4vVector3d axis, const m4vUniqueID& layer,
                               const m4vDbColor& colour, int chords, double sweepDeg, double radius) {
  if (chords <= 0) return;
  axis = Unit(axis);
  m4vVector3d q = axis.CrossProduct(m4vVector3d(0, 0, 1));
  if (q.IsZeroLength()) q = m4vVector3d(1, 0, 0);
  m4vPoint3d prev = centre + q * radius, before = prev;
  const double step = sweepDeg / chords * kDegToRad;
  for (int i = 1; i <= chords; ++i) {
    m4vPoint3d next = prev;
    next.RotateBy(step, axis, centre);
    ColourUnlessWhite(DrawLine3d(prev, next, layer), colour);
    before = prev;
    prev = next;
  }
  DrawArrowHead3d(prev, axis, prev - before, layer, colour);
}

void CZAVLoad::DrawCircleXY(const m4vPoint3d& centre, double radius, const m4vDbColor& colour,
                            const m4vUniqueID& layer) {
  double x[18], y[18], z[18];
  for (int k = 0; k < 18; ++k) {
    x[k] = centre.x + radius * std::cos(20.0 * k * kDegToRad);
    y[k] = centre.y + radius * std::sin(20.0 * k * kDegToRad);
    z[k] = centre.z;
  }
  Colour(AppendPolyLine(18, x, y, z, layer, true), colour);
}

vDrawDbEntity* CZAVLoad::DrawValueText3d(const m4vPoint3d& at, double rotation, int valueIndex,
                                         const m4vVector3d& normal, const m4vVector3d& direction, short alignment,
                                         const m4vUniqueID& layer) {
  CString text;
  GetValueText(valueIndex, text);
  return AppendLoadText(this, text, at, rotation, alignment, normal, direction, layer);
}

vDrawDbEntity* CZAVLoad::DrawNumberText3d(const m4vPoint3d& at, double rotation, double number,
                                          const m4vVector3d& normal, const m4vVector3d& direction, short alignment,
                                          const m4vUniqueID& layer) {
  return AppendLoadText(this, FormatTrimmedNumber(number), at, rotation, alignment, normal, direction, layer);
}

double CZAVLoad::Distance3d(const m4vPoint3d& a, const m4vPoint3d& b) { return a.DistanceTo(b); }

m4vPoint3d CZAVLoad::OffsetPoint3d(const m4vPoint3d& p, const m4vVector3d& dir, double distance) {
  return p + Unit(dir) * distance;
}

std::vector<m4vPoint3d> CZAVLoad::DivideSegment3d(const m4vPoint3d& s, const m4vPoint3d& e, double spacing) {
  std::vector<m4vPoint3d> out{s};
  const double d = s.DistanceTo(e);
  const m4vVector3d u = Unit(e - s);
  if (spacing > 0) {
    for (int k = 1; static_cast<int>(out.size()) < kMaxPoints - 1; ++k) {
      const m4vPoint3d p = s + u * (k * spacing);
      const double at = s.DistanceTo(p);
      if (at > d || d - at < 0.2 * spacing) break;
      out.push_back(p);
    }
  }
  out.push_back(e);
  return out;
}

std::vector<m4vPoint3d> CZAVLoad::DivideArcXY(double x, double y, double radius, double startDeg, double endDeg) {
  if (startDeg > endDeg) endDeg += 360.0;
  const double sweep = endDeg - startDeg;
  const double cx = x - radius * std::cos(startDeg * kDegToRad), cy = y - radius * std::sin(startDeg * kDegToRad);
  auto at = [&](double deg) {
    return m4vPoint3d(cx + radius * std::cos(deg * kDegToRad), cy + radius * std::sin(deg * kDegToRad), 0);
  };
  std::vector<m4vPoint3d> out{m4vPoint3d(x, y, 0)};
  for (int k = 1; static_cast<int>(out.size()) < kMaxPoints - 1; ++k) {
    if (10.0 * k > sweep || sweep - 10.0 * k < 2.0) break;
    out.push_back(at(startDeg + 10.0 * k));
  }
  out.push_back(at(startDeg + sweep));
  return out;
}

m4vPoint3d CZAVLoad::PointOnArcXY(double x, double y, double radius, double startDeg, double endDeg, double fraction,
                                  double radialOffset) {
  if (startDeg > endDeg) endDeg += 360.0;
  const double cx = x - radius * std::cos(startDeg * kDegToRad), cy = y - radius * std::sin(startDeg * kDegToRad);
  const double deg = startDeg + fraction * (endDeg - startDeg);
  const double r = radius + radialOffset;
  return m4vPoint3d(cx + r * std::cos(deg * kDegToRad), cy + r * std::sin(deg * kDegToRad), 0);
}

double CZAVLoad::InterpolateHeight(const m4vPoint3d& a, const m4vPoint3d& b, double planDistance) {
  if (std::fabs(b.z - a.z) < 1e-6) return a.z;
  const double plan = std::hypot(b.x - a.x, b.y - a.y);
  if (plan < 1e-6) return std::max(a.z, b.z);
  return a.z + (b.z - a.z) * planDistance / plan;
}
