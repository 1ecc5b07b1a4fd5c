// Column loads in the 3-D load display drawn as two symbols on their own layers: the
// horizontal point force (shape 8) and the distributed trapezoid up the column (shape 11).
// Each gets a 3-D symbol (parts 3 and 4) at the loaded height and a flat symbol (parts 1
// and 2) at the column base, on the face that the load pushes on.
#include <algorithm>
#include <cmath>

#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <m4vEntities.h>

#include "LoadDrawSupport.h"

using namespace loaddraw;

namespace {

enum { kPartFlat = 1, kPartFlatText = 2, kPartSymbol = 3, kPartSymbolText = 4 };
const m4vVector3d kUp(0, 0, 1);

m4vPoint3d At(const m4vPoint3d& p, double z) { return m4vPoint3d(p.x, p.y, z); }

// The loaded face and the outward direction of one column load.
struct ColumnFace {
  m4vPoint3d e0, e1;  // the face's corners (at z 0)
  m4vVector3d d;      // -(cos r, sin r, 0), r = column angle + quarter turn
  m4vVector3d l;      // d x z: along the face
  double s = 1;       // -1 for a negative value
};

// Face by the sign of v and the quarter turn; strict: a value of 0 has no face. Not strict,
// the rows are tried in order with v >= 0 and v <= 0 (0 takes the -y face turned, else +x).
bool PickColumnFace(const double xs[4], const double ys[4], double angleDeg, bool turned, double v, bool strict,
                    ColumnFace& f) {
  struct Row {
    bool positive;
    bool turned;
    int a, b;
  };
  static const Row kRows[] = {{true, true, 0, 1}, {false, false, 1, 2}, {false, true, 2, 3}, {true, false, 3, 0}};
  for (const Row& r : kRows) {
    if (r.turned != turned) continue;
    const bool sign = r.positive ? (strict ? v > 0 : v >= 0) : (strict ? v < 0 : v <= 0);
    if (!sign) continue;
    f.e0 = m4vPoint3d(xs[r.a], ys[r.a], 0);
    f.e1 = m4vPoint3d(xs[r.b], ys[r.b], 0);
    const double t = DegToRad(angleDeg + (turned ? 90.0 : 0.0));
    f.d = m4vVector3d(-std::cos(t), -std::sin(t), 0);
    f.l = f.d.CrossProduct(kUp);
    f.s = v < 0 ? -1.0 : 1.0;
    return true;
  }
  return false;
}

m4vPoint3d MidPoint(const m4vPoint3d& a, const m4vPoint3d& b) {
  return m4vPoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

}  // namespace

void CZAVLoad::DrawColumnLateralForce3D(const double xs[4], const double ys[4], double zb, double angle) {
  const CZAVLoadDef* def = GetLoadDef();
  if (!def) return;
  double v[CZAVLoadDef::kValueCount];
  def->GetParams(v);
  const double P = v[1], h = v[2], L = g_LoadArrowLength;
  const int key = MemberLoadCaseKey(GetLoadCase());
  ColumnFace f;
  if (!PickColumnFace(xs, ys, angle, TurnsColumnDirection(GetLoadCase()), P, true, f)) return;
  const int k = GetStackOrder(0, true);
  const m4vVector3d out = f.d * (L * f.s), in = f.d * -f.s;
  const m4vPoint3d M = MidPoint(f.e0, f.e1) + out * (k - 1);
  const m4vPoint3d P0 = At(M, zb + std::fabs(h * 1000.0)), P1 = P0 + out;
  const short align = P > 0 ? 30 : 6;

  const m4vUniqueID symbol = LoadLayer(key, kPartSymbol);
  DrawLine3d(P0, P1, symbol);
  DrawArrowPyramid3d(P0, in, symbol, kLoadWhite);
  MakeRedLabel(DrawLoadLabel(P1, 0, 1, kUp, f.l, align, LoadLayer(key, kPartSymbolText)));

  // The flat symbol leans 45 degrees off the force so that it stays clear of the 3-D one.
  m4vVector3d D(f.d.x, f.d.y, 0);
  D.RotateBy(-kPi / 4, kUp);
  const m4vUniqueID flat = LoadLayer(key, kPartFlat);
  const m4vPoint3d P2 = P0 + D * (L * f.s);
  DrawArrowHead3d(P0, kUp, D * -f.s, flat, kLoadWhite);
  DrawLine3d(P0, P2, flat);
  DrawCircleXY(P2, 50, kLoadRed, flat);
  MakeRedLabel(DrawLoadLabel(P2, 0, 1, kUp, D, align, LoadLayer(key, kPartFlatText)), kLoadLabelPen);
}

void CZAVLoad::DrawColumnTrapezoid3D(const double xs[4], const double ys[4], double zb, double angle) {
  const CZAVLoadDef* def = GetLoadDef();
  if (!def) return;
  double v[CZAVLoadDef::kValueCount];
  def->GetParams(v);
  const double q = v[1], q1 = v[2], X = v[3], X1 = v[4], L = g_LoadArrowLength;
  const int key = MemberLoadCaseKey(GetLoadCase());
  ColumnFace f;
  PickColumnFace(xs, ys, angle, TurnsColumnDirection(GetLoadCase()), q, false, f);
  g_LoadArrowRefValue = std::max(std::fabs(q), std::fabs(q1));
  double Lq, Lq1;
  ArrowLength3d(q, g_LoadArrowRefValue, Lq, L);
  ArrowLength3d(q1, g_LoadArrowRefValue, Lq1, L);
  const int k = GetStackOrder(0, true);
  const m4vVector3d dir = f.d * f.s, in = f.d * -f.s;
  const m4vPoint3d M = MidPoint(f.e0, f.e1) + dir * (L * (k - 1));
  const double z1 = zb + X * 1000.0, z2 = zb + (X + X1) * 1000.0;
  const m4vPoint3d A = At(M + dir * Lq, z1), B = At(M + dir * Lq1, z2);

  const m4vUniqueID symbol = LoadLayer(key, kPartSymbol);
  DrawLine3d(A, B, symbol);
  // Arrow lengths change linearly up the band; a band of no height has no slope.
  const double band = std::fabs(X1 * 1000.0);
  const double g = (std::fabs(X) > 1e-6 || std::fabs(X1) > 1e-6) && band > 1e-9 ? std::fabs(Lq1 - Lq) / band : 0.0;
  const double sense = Lq > Lq1 ? -1.0 : 1.0;
  const m4vPoint3d foot = At(M, z1);
  for (const m4vPoint3d& p : DivideSegment3d(foot, At(M, z2), g_LoadArrowSpacing)) {
    const double len = Distance3d(foot, p) * g * sense + Lq;
    DrawLine3d(p, p + dir * len, symbol);
    DrawArrowHead3d(p, f.l, in, symbol, kLoadWhite);
  }
  const m4vPoint3d labelAt = std::fabs(Lq) > std::fabs(Lq1) ? A : B;
  MakeRedLabel(DrawLoadLabel(At(labelAt, (z1 + z2) / 2), 0, 0, -f.l, kUp, q < 0 ? 6 : 30,
                               LoadLayer(key, kPartSymbolText)));

  const m4vUniqueID flat = LoadLayer(key, kPartFlat);
  const m4vPoint3d F0 = At(f.e0 + dir * (L * (k - 1)), zb), F1 = At(f.e1 + dir * (L * (k - 1)), zb);
  const m4vPoint3d G0 = F0 + dir * Lq, G1 = F1 + dir * Lq1;
  DrawArrowHead3d(F0, kUp, in, flat, kLoadWhite);
  DrawArrowHead3d(F1, kUp, in, flat, kLoadWhite);
  DrawLine3d(F0, G0, flat);
  DrawLine3d(F1, G1, flat);
  DrawLine3d(G0, G1, flat);
  DrawCircleXY(G0, 50, kLoadRed, flat);
  DrawCircleXY(G1, 50, kLoadRed, flat);
  MakeRedLabel(DrawLoadLabel(At(MidPoint(f.e0, f.e1) + dir * (L * k), zb), 0, 0, kUp, -f.l, q < 0 ? 30 : 6,
                               LoadLayer(key, kPartFlatText)),
               kLoadLabelPen);
}
