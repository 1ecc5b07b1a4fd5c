// Column loads in the plan load display: the redraw's column branch (the anchor on the
// footprint, the vertical arrow of the point load, the leader to the centre, the circle and the
// value texts) and the side arrows of shapes 7, 8 and 11 standing at the anchor.
#include <cmath>
#include <cstdlib>

#include <ZAVNode.h>
#include <column/ZAVColumn.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>

#include "LoadDrawSupport.h"

using namespace loaddraw;

namespace {

enum { kPartMark = 1, kPartText = 2, kPartArrow = 3, kPartArrowText = 4 };
// The value texts stand this far off the anchor in x and y.
constexpr double kTextOffset = 300.0;
constexpr double kCircleRadius = 120.0;
// The point that fixes the direction of a side load lies this far from the column.
constexpr double kDirectionReach = 1000.0;

// Loads of the x direction (cases 1 and 2 and custom cases) act across the footprint's
// local x; the others across its local y.
bool ActsAlongX(int loadCase) { return std::abs(loadCase) <= 2 || loadCase > CZAVLoad::kCustomCaseBase; }

}  // namespace

void CZAVLoad::DrawColumnLoadPlan(int shape, const double items[], const CZAVColumn& column, const double xs[4],
                                  const double ys[4], double zb) {
  const int loadCase = GetLoadCase(), key = MemberLoadCaseKey(loadCase);
  // Corners A, B, D, C of the footprint (local (-b/2, -h/2), (+b/2, -h/2), (+b/2, +h/2), (-b/2, +h/2)).
  const double cx = (xs[0] + xs[1] + xs[2] + xs[3]) / 4, cy = (ys[0] + ys[1] + ys[2] + ys[3]) / 4;
  double ax, ay, g;
  if (ActsAlongX(loadCase))
    PointAlongSegment((xs[0] + xs[2]) / 2, (ys[0] + ys[2]) / 2, (xs[1] + xs[3]) / 2, (ys[1] + ys[3]) / 2,
                      PointDistance(xs[0], ys[0], xs[2], ys[2]), 0, ax, ay, g);
  else
    PointAlongSegment((xs[2] + xs[3]) / 2, (ys[2] + ys[3]) / 2, (xs[0] + xs[1]) / 2, (ys[0] + ys[1]) / 2,
                      PointDistance(xs[0], ys[0], xs[1], ys[1]), 0, ax, ay, g);
  SetComputeOnly(0);
  double zHand = zb;
  if (shape == 5) {
    const double zTop = zb + items[2] * 1000.0;
    const m4vUniqueID arrows = LoadLayer(key, kPartArrow);
    AppendLine3d(ax, ay, zTop, cx, cy, zTop, arrows);
    g_LoadArrowRefValue = items[1];
    double len;
    ArrowLengthPlan(items[1], items[1], len);
    const double v = len > 0 ? 1.0 : -1.0;
    double t1x, t1y, t1z, t2x, t2y, t2z;
    DrawLoadArrow(1, 1, ax, ay, zTop, len, t1x, t1y, t1z, 0, v, arrows);
    SetComputeOnly(1);
    DrawLoadArrow(1, 1, t1x, t1y, t1z, len, t2x, t2y, t2z, 0, v, arrows);
    // Left as the next drawing expects it: a stored 1 would keep every arrow of this load from drawing.
    SetComputeOnly(0);
    DrawValueText(ax + kTextOffset, ay + kTextOffset, static_cast<int>(zTop), 0, 0, LoadLayer(key, kPartArrowText));
    zHand = t2z;
  } else {
    const double angle = DegToRad(column.GetAG() + (ActsAlongX(loadCase) ? 180.0 : -90.0));
    double nx = 0, ny = 0;
    if (const CZAVNode* node = column.GetNode()) node->GetXY(nx, ny);
    const m4vPoint2d F = PolarPoint2d(m4vPoint2d(nx + column.GetEX(), ny + column.GetEY()), angle, kDirectionReach);
    const double zTop = zb + (shape == 11 ? (items[3] + items[4]) : items[2]) * 1000.0;
    const int zLow = static_cast<int>(zTop - (shape == 11 ? items[4] : items[2]) * 1000.0);
    DrawConcentratedLoadPlan(ax, ay, shape == 8 ? zTop : zLow, 0, F.x, F.y, zTop, 0);
    zHand = zTop;
  }
  const double z = zHand + items[2] * 1000.0;
  DrawValueText(ax + kTextOffset, ay + kTextOffset, z, column.GetAG(), 0, LoadLayer(key, kPartText));
  const m4vUniqueID marks = LoadLayer(key, kPartMark);
  AppendFullCircle(ax, ay, z, kCircleRadius, marks);
  AppendLine2d(ax, ay, cx, cy, marks);
}

void CZAVLoad::DrawColumnSideLoadPlan(double x1, double y1, double z1, double x2, double y2) {
  const CZAVLoadDef* def = GetLoadDef();
  if (!def) return;
  double v[CZAVLoadDef::kValueCount];
  def->GetParams(v);
  const int shape = static_cast<int>(v[0]), key = MemberLoadCaseKey(GetLoadCase());
  const double L = PointDistance(x1, y1, x2, y2);
  // Across the line to the direction point; coincident points keep (1, 0).
  const double du = L > kCoincident ? -(y2 - y1) / L : 1.0, dv = L > kCoincident ? (x2 - x1) / L : 0.0;
  const m4vUniqueID arrows = LoadLayer(key, kPartArrow), text = LoadLayer(key, kPartArrowText);
  double l1 = 0, l2 = 0, z2 = z1;
  if (shape == 11) {
    // Each end keeps the sign of its value: a negative trapezoid is drawn negative.
    TrapezoidArrowLengths(v[1], v[2], l1, l2);
    z2 = z1 + v[4] * 1000.0;
  } else {
    g_LoadArrowRefValue = v[1];
    ArrowLengthPlan(v[1], v[1], l1);
    l2 = l1;
    z2 = z1 + v[2] * 1000.0;
  }
  double t1x, t1y, t1z, t2x, t2y, t2z;
  SetComputeOnly(0);
  DrawLoadArrow(1, 0, x1, y1, z1, l1, t1x, t1y, t1z, du, dv, arrows);
  if (shape == 8) {
    SetComputeOnly(1);
    DrawLoadArrow(1, 0, x1, y1, z1, l1, t1x, t1y, t1z, du, dv, text);
    SetComputeOnly(0);
    DrawValueText(t1x, t1y, t1z, 0, 0, text);
    return;
  }
  DrawLoadArrow(1, 0, x1, y1, z2, l2, t2x, t2y, t2z, du, dv, arrows);
  AppendLine3d(t1x, t1y, t1z, t2x, t2y, t2z, arrows);
  SetComputeOnly(1);
  DrawLoadArrow(1, 0, x1, y1, z1, l1, t1x, t1y, t1z, du, dv, text);
  DrawLoadArrow(1, 0, x1, y1, z2, l2, t2x, t2y, t2z, du, dv, text);
  SetComputeOnly(0);
  DrawValueText((t1x + t2x) / 2, (t1y + t2y) / 2, (t1z + t2z) / 2, 0, 0, text);
}
