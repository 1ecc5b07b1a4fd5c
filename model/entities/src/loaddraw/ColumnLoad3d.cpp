// Column loads in the 3-D load display: the vertical point load (shape 5) with its eccentric
// load point and pointer, and the side load on the lower part of the column (shape 7) with
// arrows standing on the face opposite to the load's direction.
#include <cmath>
#include <cstdlib>

#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <m4vEntities.h>

#include "LoadDrawSupport.h"

using namespace loaddraw;

namespace {

enum { kPartPointer = 1, kPartPointerText = 2, kPartArrow = 3, kPartArrowText = 4 };
const m4vDbColor& kRed = kLoadRed;
const m4vDbColor& kWhite = kLoadWhite;
const m4vVector3d kUp(0, 0, 1);
constexpr int kPenWidth = kLoadLabelPen;

void Red(vDrawDbEntity* e, int pen = 0) { MakeRedLabel(e, pen); }

m4vPoint3d At(const m4vPoint3d& p, double z) { return m4vPoint3d(p.x, p.y, z); }

}  // namespace

bool CZAVLoad::TurnsColumnDirection(int loadCase) {
  if (loadCase >= 9 && loadCase <= 12) return false;
  if (loadCase >= 13 && loadCase <= 16) return true;
  return std::abs(loadCase) >= 3 && loadCase <= 10000;
}

void CZAVLoad::DrawColumnPointLoad3d(double x, double y, double z, double theta) {
  const CZAVLoadDef* def = GetLoadDef();
  if (!def) return;
  double p[CZAVLoadDef::kValueCount];
  def->GetParams(p);
  const double P = p[1], h = p[2], e = p[3], S = g_LoadArrowLength;
  const int loadCase = GetLoadCase(), key = MemberLoadCaseKey(loadCase);
  g_LoadArrowRefValue = P;
  double L;
  ArrowLength3d(P, P, L, 2 * S);
  const double phi = (theta + (TurnsColumnDirection(loadCase) ? 90.0 : 0.0)) * kDegToRad;
  const m4vVector3d d(std::cos(phi), std::sin(phi), 0);
  const m4vPoint3d axis(x, y, z + 1000.0 * h);
  const m4vPoint3d Q(x + 1000.0 * e * d.x, y + 1000.0 * e * d.y, axis.z);
  double fontHeight, widthFactor;
  LoadFont(fontHeight, widthFactor);
  const double lift = fontHeight * (GetStackOrder(3, true) - 1);

  const m4vUniqueID arrows = LoadLayer(key, kPartArrow), arrowText = LoadLayer(key, kPartArrowText);
  const m4vPoint3d E = Q + m4vVector3d(0, 0, L);
  DrawLine3d(Q, E, arrows);
  DrawArrowPyramid3d(Q, m4vVector3d(0, 0, L > 0 ? -1 : 1), arrows, kWhite);
  const short a = P > 0 ? 30 : 6;
  Red(DrawValueText3d(m4vPoint3d(E.x, E.y, E.z + lift), 0, 1, m4vVector3d(1, 0, 0), m4vVector3d(0, 1, 0), a,
                      arrowText));
  if (std::fabs(Q.x - x) > 1e-6 || std::fabs(Q.y - y) > 1e-6) DrawLine3d(Q, axis, arrowText);

  const m4vUniqueID pointer = LoadLayer(key, kPartPointer);
  DrawArrowHead3d(Q + d * S, kUp, d, pointer, kWhite);
  DrawLine3d(Q, Q + d * S, pointer);
  DrawCircleXY(Q, 50, kRed, pointer);
  const m4vVector3d r(d.y, -d.x, 0);  // d turned by -90 degrees about z
  Red(DrawValueText3d(Q + d * (S + lift), 0, 1, kUp, r, a, LoadLayer(key, kPartPointerText)), kPenWidth);
}

void CZAVLoad::DrawColumnSideLoad3d(const double xs[4], const double ys[4], double z, double theta) {
  const CZAVLoadDef* def = GetLoadDef();
  if (!def) return;
  double p[CZAVLoadDef::kValueCount];
  def->GetParams(p);
  const double q = p[1], h = p[2], S = g_LoadArrowLength;
  if (q == 0) return;
  const int loadCase = GetLoadCase(), key = MemberLoadCaseKey(loadCase);
  const bool turned = TurnsColumnDirection(loadCase);
  // The face the arrows stand on: the one opposite to the load's direction.
  int ia, ib;
  if (q > 0) {
    ia = turned ? 0 : 3;
    ib = turned ? 1 : 0;
  } else {
    ia = turned ? 2 : 1;
    ib = turned ? 3 : 2;
  }
  const m4vPoint3d A(xs[ia], ys[ia], z), B(xs[ib], ys[ib], z);
  const double t = (theta + (turned ? 90.0 : 0.0)) * kDegToRad;
  const m4vVector3d d(-std::cos(t), -std::sin(t), 0), l = d.CrossProduct(kUp);
  const int n = GetStackOrder(0, true);
  const double s = q < 0 ? -1.0 : 1.0;
  const m4vVector3d o = d * (S * s), back = d * -s;
  const m4vPoint3d M = m4vPoint3d((A.x + B.x) / 2, (A.y + B.y) / 2, z) + o * (n - 1), T = M + o;
  const double zTop = z + std::fabs(1000.0 * h);

  const m4vUniqueID arrows = LoadLayer(key, kPartArrow);
  DrawLine3d(At(T, z), At(T, zTop), arrows);
  for (const m4vPoint3d& P : DivideSegment3d(At(M, z), At(M, zTop), g_LoadArrowSpacing)) {
    DrawLine3d(P, P + o, arrows);
    DrawArrowHead3d(P, l, back, arrows, kWhite);
  }
  Red(DrawValueText3d(At(T, (z + zTop) / 2), 0, 1, -l, kUp, q > 0 ? 30 : 6, LoadLayer(key, kPartArrowText)));

  const m4vUniqueID pointer = LoadLayer(key, kPartPointer);
  DrawArrowHead3d(A + o * (n - 1), kUp, back, pointer, kWhite);
  DrawArrowHead3d(B + o * (n - 1), kUp, back, pointer, kWhite);
  DrawLine3d(A + o * (n - 1), A + o * n, pointer);
  DrawLine3d(B + o * (n - 1), B + o * n, pointer);
  DrawLine3d(A + o * n, B + o * n, pointer);
  DrawCircleXY(A + o * n, 50, kRed, pointer);
  DrawCircleXY(B + o * n, 50, kRed, pointer);
  Red(DrawValueText3d(At(T, z), 0, 1, kUp, -l, q > 0 ? 6 : 30, LoadLayer(key, kPartPointerText)), kPenWidth);
}
