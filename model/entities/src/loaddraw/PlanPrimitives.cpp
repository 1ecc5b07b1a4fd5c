// Plan load-drawing primitives: the load arrow with stacked heads, the open arrow, the torque
// arc, the value and number texts, and the point constructions along members.
#include <cmath>
#include <functional>

#include <m4vEntities.h>
#include <m4vInterfaceMgr.h>
#include <load/ZAVLoad.h>

#include "LoadDrawSupport.h"

using namespace loaddraw;

namespace {
// count closed heads of length h and half-angle a in a plane whose 2-D coordinates at() places
// in 3-D: tip (ta, tb), opening along (da, db), each next tip a step further.
void DrawHeads(CZAVLoad* load, int count, double h, double a, double ta, double tb, double da, double db,
               double stepA, double stepB, const std::function<m4vPoint3d(double, double)>& at,
               const m4vUniqueID& layer) {
  for (int i = 0; i < count; ++i) {
    double c1a, c1b, c2a, c2b;
    CZAVLoad::RotateOffsetPoint(h, a, ta, tb, db, da, c1a, c1b);
    CZAVLoad::RotateOffsetPoint(h, -a, ta, tb, db, da, c2a, c2b);
    const m4vPoint3d tip = at(ta, tb), c1 = at(c1a, c1b), c2 = at(c2a, c2b);
    load->DrawLine3d(tip, c1, layer);
    load->DrawLine3d(tip, c2, layer);
    load->DrawLine3d(c1, c2, layer);
    ta += stepA;
    tb += stepB;
  }
}
}  // namespace

void CZAVLoad::RotateOffsetPoint(double length, double angle, double baseX, double baseY, double dirY, double dirX,
                                 double& outX, double& outY) {
  outX = baseX + length * (std::cos(angle) * dirX - std::sin(angle) * dirY);
  outY = baseY + length * (std::sin(angle) * dirX + std::cos(angle) * dirY);
}

void CZAVLoad::DrawLoadArrow(int count, int mode, double x, double y, double z, double value, double& outX,
                             double& outY, double& outZ, double u, double v, const m4vUniqueID& layer) {
  const double h = ArrowHeadLength, a = ArrowHeadAngle, g = ArrowGap;
  const double ca = std::cos(a);
  if (mode == 1) {
    const double s = value > 0 ? 1.0 : -1.0;
    const double tz = z + s * g;
    const double zb = tz + s * count * h * ca;
    outX = x;
    outY = y;
    outZ = zb + value;
    if (ComputeOnly) return;
    AppendLine(x, y, zb, outX, outY, outZ, layer);
    DrawHeads(this, count, h, a, x, tz, u, v, 0, s * h * ca, [y](double p, double q) { return m4vPoint3d(p, y, q); },
              layer);
    return;
  }
  // Plan arrow across the direction (u, v); w is its left normal.
  const double wx = -v, wy = u;
  double tx, ty, dx, dy, ex, ey, hx = wx, hy = wy;
  if (value < 0) {
    tx = x + g * wx;
    ty = y + g * wy;
    dx = h * ca * wx;
    dy = h * ca * wy;
    ex = std::fabs(value) * ca * wx;
    ey = std::fabs(value) * ca * wy;
  } else {
    tx = x - g * wx;
    ty = y - g * wy;
    dx = -h * ca * wx;
    dy = -h * ca * wy;
    ex = -std::fabs(value) * ca * wx;
    ey = -std::fabs(value) * ca * wy;
    if (value > 0) {
      hx = -wx;
      hy = -wy;
    }
  }
  const double bx = tx + count * dx, by = ty + count * dy;
  outX = bx + ex;
  outY = by + ey;
  outZ = z;
  if (ComputeOnly) return;
  AppendLine(bx, by, z, outX, outY, z, layer);
  DrawHeads(this, count, h, a, tx, ty, hx, hy, dx, dy, [z](double p, double q) { return m4vPoint3d(p, q, z); }, layer);
}

void CZAVLoad::DrawOpenArrow(double x1, double y1, double z1, double x2, double y2, double z2,
                             const m4vUniqueID& layer) {
  const double len = 150.0 * m4vInterfaceMgr::getTextScale();
  AppendLine(x1, y1, z1, x2, y2, z2, layer);
  const double a = GetAngleInDegrees(x1, y1, x2, y2);
  for (double t : {a + 16.0, a - 16.0})
    AppendLine(x1, y1, z1, x1 + len * std::cos(t * kDegToRad), y1 + len * std::sin(t * kDegToRad), z1, layer);
}

void CZAVLoad::PointAtDistance3d(double x1, double y1, double z1, double x2, double y2, double z2, double distance,
                                 double& outX, double& outY, double& outZ) {
  const double len = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
  // Coincident points have no direction: the point stays at P1.
  const double t = len > kCoincident ? distance / len : 0.0;
  outX = x1 + t * (x2 - x1);
  outY = y1 + t * (y2 - y1);
  outZ = z1 + t * (z2 - z1);
}

void CZAVLoad::PointAlongSegment(double x1, double y1, double x2, double y2, double distance, double offset,
                                 double& outX, double& outY, double& outAngle) {
  double len = std::hypot(x2 - x1, y2 - y1);
  if (len <= 0) len = 1;
  outX = x1 + distance * (x2 - x1) / len;
  outY = y1 + distance * (y2 - y1) / len;
  const double phi = std::atan2(y2 - y1, x2 - x1) + kPi / 2;
  outX += offset * std::cos(phi);
  outY += offset * std::sin(phi);
  outAngle = (phi - kPi / 2) * kRadToDeg;
}

void CZAVLoad::DrawTorqueArc(double x1, double y1, double x2, double y2, double distance, int side,
                             const m4vUniqueID& layer) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  // A zero-length member has no direction and no point at a fraction of it.
  if (len <= kCoincident) return;
  const double f = distance / len;
  double cx = x2, cy = y2;
  if (f != 1.0) {
    const double r = f / (1.0 - f);
    cx = (x1 + r * x2) / (1.0 + r);
    cy = (y1 + r * y2) / (1.0 + r);
  }
  const double a = GetAngleInDegrees(x1, y1, x2, y2);
  AppendArc2d(cx, cy, 400.0, a - 40.0, a + 60.0, layer);
  const double headDeg = side > 0 ? a - 40.0 : a + 60.0;
  const double qx = cx + 400.0 * std::cos(headDeg * kDegToRad), qy = cy + 400.0 * std::sin(headDeg * kDegToRad);
  const double t = GetAngleInDegrees(qx, qy, cx, cy);
  const double b1 = side > 0 ? t - 60.0 : t + 60.0, b2 = side > 0 ? t - 105.0 : t + 105.0;
  for (double b : {b1, b2})
    AppendLine2d(qx, qy, qx + 150.0 * std::cos(b * kDegToRad), qy + 150.0 * std::sin(b * kDegToRad), layer);
}

vDrawDbEntity* CZAVLoad::DrawValueText(double x, double y, double z, double rotation, int valueIndex,
                                       const m4vUniqueID& layer) {
  CString text;
  GetValueText(valueIndex, text);
  return AppendLoadText(this, text, m4vPoint3d(x, y, z), rotation, 30, m4vVector3d(0, 0, 1), m4vVector3d(1, 0, 0),
                        layer);
}

vDrawDbEntity* CZAVLoad::DrawNumberText(double x, double y, double z, double rotation, int, double number,
                                        const m4vUniqueID& layer) {
  return AppendLoadText(this, FormatTrimmedNumber(number), m4vPoint3d(x, y, z), rotation, 30, m4vVector3d(0, 0, 1),
                        m4vVector3d(1, 0, 0), layer);
}
