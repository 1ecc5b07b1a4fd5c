// Concentrated member loads and torques (shapes 4, 24, 64) in both load displays: the arrow
// at the load point with its value, and the pointer (or torque symbol) beside the member
// with the value again.
#include <cmath>

#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <m4vEntities.h>

#include "LoadDrawSupport.h"

using namespace loaddraw;

namespace {
enum { kPartPointer = 1, kPartPointerText = 2, kPartArrow = 3, kPartArrowText = 4 };
const m4vDbColor kRed = m4vDbColor::fromRGB(255, 0, 0);
const m4vVector3d kUp(0, 0, 1);

// The member's chord, the load's values and where along the member it stands.
struct PointLoadFrame {
  double p[CZAVLoadDef::kValueCount] = {};
  int shape = 0;
  double pos = 0;
  bool arc = false;
  double cx = 0, cy = 0, R = 0, a1 = 0;
  m4vPoint3d S, E;
  double L = 0;
  m4vVector3d u;
  // The arc point at pos at the radius R + offset.
  m4vPoint3d OnArc(double at, double offset) const {
    const double phi = (a1 + at / R * kRadToDeg) * kDegToRad;
    return m4vPoint3d(cx + (R + offset) * std::cos(phi), cy + (R + offset) * std::sin(phi), 0);
  }
};

// False when the load has no definition or host, or the member has no length.
bool MakeFrame(const CZAVLoad* load, double x1, double y1, double z1, double R, double x2, double y2, double z2,
               PointLoadFrame& f) {
  const CZAVLoadDef* def = load->GetLoadDef();
  if (!def || !load->GetTarget()) return false;
  def->GetParams(f.p);
  f.shape = static_cast<int>(f.p[0]);
  f.pos = f.p[2] * 1000.0;
  f.arc = R >= 10;
  f.cx = x1;
  f.cy = y1;
  f.R = R;
  f.a1 = x2;
  ArcToChord(x1, y1, R, x2, y2);
  f.S = m4vPoint3d(x1, y1, z1);
  f.E = m4vPoint3d(x2, y2, z2);
  f.L = std::hypot(x2 - x1, y2 - y1);
  if (f.L <= kCoincident) return false;
  f.u = m4vVector3d((x2 - x1) / f.L, (y2 - y1) / f.L, 0);
  return true;
}
}  // namespace

void CZAVLoad::DrawConcentratedLoadPlan(double x1, double y1, double z1, double R, double x2, double y2, double z2,
                                        int vertical) {
  if (const CZAVEntity* host = GetTarget(); host && host->GetKind() == 11) {
    DrawColumnSideLoadPlan(x1, y1, z1, x2, y2);
    return;
  }
  PointLoadFrame f;
  if (!MakeFrame(this, x1, y1, z1, R, x2, y2, z2, f)) return;
  const int key = MemberLoadCaseKey(GetLoadCase());
  const int n = GetListPosition();
  const double value = f.p[1];
  m4vPoint3d Q = f.S + f.u * f.pos;
  double z = z1;
  double du = f.u.x, dv = f.u.y;
  if (vertical == 1) {
    if (f.arc) Q = f.OnArc(f.pos, 0);
    const double left = (GetAngleInDegrees(f.S.x, f.S.y, f.E.x, f.E.y) + 90.0) * kDegToRad;
    Q = Q + m4vVector3d(std::cos(left), std::sin(left), 0) * ((n - 1) * 420.0);
    z = z1 + (z2 - z1) * f.pos / f.L;
    du = 0;
    dv = value > 0 ? 1 : -1;
  }
  g_LoadArrowRefValue = value;
  double len;
  ArrowLengthPlan(value, value, len);
  const m4vUniqueID arrows = LoadLayer(key, kPartArrow), arrowText = LoadLayer(key, kPartArrowText);
  const int heads = f.shape == 64 ? 2 : 1;
  double tx, ty, tz;
  SetComputeOnly(0);
  DrawLoadArrow(heads, vertical, Q.x, Q.y, z, len, tx, ty, tz, du, dv, arrows);
  SetComputeOnly(1);
  DrawLoadArrow(heads, vertical, Q.x, Q.y, z, len, tx, ty, tz, du, dv, arrowText);
  DrawValueText(tx, ty, tz, 0, 0, arrowText);

  // Pointer and text beside the member, from S.
  double ax, ay, theta, bx, by, g;
  PointAlongSegment(f.S.x, f.S.y, f.E.x, f.E.y, f.pos, 375, ax, ay, theta);
  if (f.arc) {
    const m4vPoint3d a = f.OnArc(f.pos, -375);
    ax = a.x;
    ay = a.y;
  }
  double pos = f.pos + (vertical == 1 ? 0.0 : 300.0);
  PointAlongSegment(f.S.x, f.S.y, f.E.x, f.E.y, pos, 875, bx, by, g);
  if (f.arc) {
    const m4vPoint3d b = f.OnArc(pos, -875);
    bx = b.x;
    by = b.y;
  }
  const m4vUniqueID pointer = LoadLayer(key, kPartPointer);
  if (f.shape == 64) DrawTorqueArc(f.S.x, f.S.y, f.E.x, f.E.y, f.pos, value > 0 ? 1 : -1, pointer);
  else DrawOpenArrow(ax, ay, z, bx, by, z2, pointer);
  double cx, cy;
  if (!f.arc) {
    PointAlongSegment(f.S.x, f.S.y, f.E.x, f.E.y, pos, 875, cx, cy, g);
    const double dir = (theta + 90.0) * kDegToRad;
    cx += (n - 1) * 350.0 * std::cos(dir);
    cy += (n - 1) * 350.0 * std::sin(dir);
  } else {
    const m4vPoint3d c = f.OnArc(f.pos, (n - 1) * 420.0);
    cx = c.x;
    cy = c.y;
  }
  DrawValueText(cx, cy, z, theta, 0, LoadLayer(key, kPartPointerText));
}

void CZAVLoad::DrawConcentratedLoad3d(double x1, double y1, double z1, double R, double x2, double y2, double z2,
                                      int) {
  PointLoadFrame f;
  if (!MakeFrame(this, x1, y1, z1, R, x2, y2, z2, f)) return;
  const int key = MemberLoadCaseKey(GetLoadCase());
  const int n = GetStackOrder(4, true);
  const double value = f.p[1], g = g_LoadArrowLength;
  const m4vVector3d v(f.E.x - f.S.x, f.E.y - f.S.y, z2 - z1), w = v.CrossProduct(kUp), vPlan(v.x, v.y, 0);
  m4vPoint3d Q = f.arc ? f.OnArc(f.pos, 0) : f.S + f.u * f.pos;
  Q.z = z1 + (z2 - z1) * f.pos / f.L;
  g_LoadArrowRefValue = value;
  double len;
  ArrowLength3d(value, value, len, 2 * g);
  const m4vUniqueID arrows = LoadLayer(key, kPartArrow), arrowText = LoadLayer(key, kPartArrowText);
  const m4vUniqueID pointer = LoadLayer(key, kPartPointer), pointerText = LoadLayer(key, kPartPointerText);
  auto red = [](vDrawDbEntity* e, int pen = 0) {
    if (!e) return;
    e->SetColor(kRed);
    if (auto* t = dynamic_cast<vDrawDbText*>(e); t && pen) t->penWidth = pen;
  };
  auto redLine = [&](const m4vPoint3d& a, const m4vPoint3d& b, const m4vUniqueID& layer) {
    red(DrawLine3d(a, b, layer));
  };
  if (f.shape == 24) {
    const double s = len < 0 ? -1.0 : 1.0;
    const m4vVector3d out = w * s;
    const m4vPoint3d T = OffsetPoint3d(Q, out, g * (n - 1)), tail = OffsetPoint3d(T, out, std::fabs(len));
    redLine(T, tail, arrows);
    DrawArrowPyramid3d(T, -out, arrows, kRed);
    red(DrawValueText3d(tail, 0, 0, kUp, vPlan * s, 6, arrowText));
    const m4vPoint3d A = OffsetPoint3d(Q, out, 2 * g * (n - 1));
    m4vVector3d r = -out;
    r.RotateBy(kPi / 4, kUp);
    r = r.IsZeroLength() ? r : r.Normal();
    const m4vPoint3d P = A + r * (-2 * g);
    red(DrawLine3d(A, P, pointer));
    DrawArrowHead3d(A, kUp, r, pointer, kRed);
    red(DrawValueText3d(P, 0, 0, kUp, v, s > 0 ? 6 : 30, pointerText), 158);
    return;
  }
  const double s = len > 0 ? -1.0 : 1.0;
  const short code = len > 0 ? 30 : 6;
  const m4vPoint3d T = Q + m4vVector3d(0, 0, -s) * ((n - 1) * g), tail = T + m4vVector3d(0, 0, len);
  redLine(T, tail, arrows);
  red(DrawValueText3d(tail, 0, 0, w, vPlan, code, arrowText));
  if (f.shape == 64) {
    DrawArrowPyramid3d(T, m4vVector3d(0, 0, len > 0 ? -1 : 1), arrows, kRed);
    DrawMomentArc3d(T, v * (value < 0 ? -1.0 : 1.0), arrows, kRed, 18, 270.0, 150.0);
    const m4vPoint3d A = OffsetPoint3d(Q, w * s, g * (n - 1));
    DrawMomentArcZ(A, static_cast<int>(s), w, pointer, kRed, 18, 180.0, 150.0);
    red(DrawValueText3d(OffsetPoint3d(Q, w * s, g * (n - 1) + 150), 0, 0, kUp, v, code, pointerText), 158);
    return;
  }
  DrawArrowPyramid3d(T, m4vVector3d(0, 0, s), arrows, kRed);
  const m4vPoint3d A = OffsetPoint3d(Q, w * s, 2 * g * (n - 1)), B = OffsetPoint3d(Q, w * s, 2 * g * n);
  vDrawDbEntity* line = DrawLine3d(A, B, pointer);
  red(line);
  DrawArrowHead3d(A, kUp, w * -s, pointer, kRed);
  red(DrawValueText3d(B, 0, 0, kUp, v, code, pointerText), 158);
}
