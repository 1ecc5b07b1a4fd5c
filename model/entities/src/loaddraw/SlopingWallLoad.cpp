// Out-of-plane loads on sloping walls (shapes 79 normal to the face, 80 along it): arrows at
// both ends of the grid line at the two heights of the loaded band, measured up the slope.
#include <cmath>

#include <definitions/ZAVLoadDef.h>
#include <display/DisplayConfig.h>
#include <load/ZAVLoad.h>
#include <wall/ZAVWall.h>

#include "LoadDrawSupport.h"

using namespace loaddraw;

namespace {
enum { kPartLine = 1, kPartSideText = 2, kPartArrow = 3, kPartMidText = 4 };
constexpr double kStack = 350.0 * 1.2;
}  // namespace

int CZAVLoad::GetWallLoadRotation(const CZAVWall* wall, m4vMatrix3d& rotation, int mode) {
  m4vVector3d normal, along, up;
  if (!wall || !wall->GetLocalAxes(normal, along, up)) return 0;
  rotation.Initialize().Rotate(m4vVector3d(1, 0, 0), mode == 0 ? normal : up, m4vVector3d(0, 0, 1));
  return 1;
}

void CZAVLoad::DrawFrameArrow(const m4vMatrix3d& rotation, double x, double y, double z, double length,
                              double& outX, double& outY, double& outZ, const m4vUniqueID& layer) {
  const double s = length < 0 ? -1.0 : 1.0;
  m4vMatrix3d m = rotation;
  m.Translate(m4vVector3d(x, y, z));
  const m4vPoint3d tail = m.Apply(m4vPoint3d(length, 0, 0));
  outX = tail.x;
  outY = tail.y;
  outZ = tail.z;
  if (ComputeOnly) return;
  const double l = ArrowHeadLength, c = l * std::cos(ArrowHeadAngle) * s, w = l * std::sin(ArrowHeadAngle);
  const m4vPoint3d A(ArrowGap * s, 0, 0);
  const m4vPoint3d head[3] = {m.Apply(A), m.Apply(m4vPoint3d(A.x + c, -w, 0)), m.Apply(m4vPoint3d(A.x + c, w, 0))};
  const double hx[3] = {head[0].x, head[1].x, head[2].x}, hy[3] = {head[0].y, head[1].y, head[2].y},
               hz[3] = {head[0].z, head[1].z, head[2].z};
  AppendPolyLine(3, hx, hy, hz, layer, true);
  const m4vPoint3d H = m.Apply(m4vPoint3d(A.x + c, 0, 0));
  AppendLine(H.x, H.y, H.z, tail.x, tail.y, tail.z, layer);
}

void CZAVLoad::DrawSlopingWallLoad(const CZAVWall* wall, double x1, double y1, double z1, double R, double x2,
                                   double y2, double, int mode) {
  const bool arc = R >= 10;
  const double xc = x1, yc = y1, a1 = x2, a2 = y2;
  if (arc) ArcToChord(x1, y1, R, x2, y2);
  const CZAVLoadDef* def = GetLoadDef();
  if (!def || !wall) return;
  double p[CZAVLoadDef::kValueCount];
  def->GetParams(p);
  const int shape = static_cast<int>(p[0]), n = GetListPosition(), key = MemberLoadCaseKey(GetLoadCase());
  const double q = p[1], q1 = p[2], X = p[3], X1 = p[4];
  const double len = std::hypot(x2 - x1, y2 - y1);
  // A grid line without length gives no direction to draw across.
  if (len <= kCoincident) return;
  double u = (x2 - x1) / len, v = (y2 - y1) / len;
  if (mode == 1) {
    u = 0;
    v = 1;
  }
  const double M = std::max(std::fabs(q), std::fabs(q1));
  g_LoadArrowRefValue = M;
  double L1, L2;
  ArrowLengthPlan(q, M, L1);
  ArrowLengthPlan(q1, M, L2);
  if (q < 0) L1 = -L1;
  if (q1 < 0) L2 = -L2;
  if (R > 0) {
    L1 = -L1;
    L2 = -L2;
  }
  const double A = std::sin(std::atan(std::fabs(wall->GetSlopeRatio())));
  const double h1 = z1 + 1000.0 * X * A, h2 = h1 + 1000.0 * X1 * A;

  const m4vUniqueID arrows = LoadLayer(key, kPartArrow);
  m4vMatrix3d rotation;
  if (shape == 80) GetWallLoadRotation(wall, rotation, 1);
  else if (!arc) GetWallLoadRotation(wall, rotation, 0);
  auto arrow = [&](double x, double y, double z, double L) {
    m4vPoint3d t;
    if (shape == 79 && arc) DrawLoadArrow(1, mode, x, y, z, L, t.x, t.y, t.z, u, v, arrows);
    else DrawFrameArrow(rotation, x, y, z, L, t.x, t.y, t.z, arrows);
    return t;
  };
  SetComputeOnly(0);
  const m4vPoint3d T1 = arrow(x1, y1, h1, L1), T2 = arrow(x2, y2, h1, L1);
  const m4vPoint3d T3 = arrow(x1, y1, h2, L2), T4 = arrow(x2, y2, h2, L2);
  SetComputeOnly(1);
  const m4vPoint3d TA = arrow(x1, y1, h2, L1), TB = arrow(x2, y2, h2, L1);

  double phi = 0;
  if (arc) phi = (a1 + (a1 > a2 ? a2 + 360 : a2)) / 2 * kDegToRad;
  const m4vUniqueID midText = LoadLayer(key, kPartMidText);
  if (!arc) DrawValueText((TA.x + TB.x) / 2, (TA.y + TB.y) / 2, (TA.z + TB.z) / 2, 0, 0, midText);
  else DrawValueText(xc + R * std::cos(phi), yc + R * std::sin(phi), (TA.z + TB.z) / 2, 0, 0, midText);

  if (!arc && shape == 79) {
    for (const auto& [a, b] : {std::pair{T1, T2}, std::pair{T3, T4}, std::pair{T1, T3}, std::pair{T2, T4}})
      AppendLine(a.x, a.y, a.z, b.x, b.y, b.z, arrows);
  } else if (arc) {
    AppendArc(xc, yc, TA.z, R, a1, a2, arrows);
  }

  const double d = zavdisp::GetLoadTextDist();
  double p1x, p1y, p2x, p2y, beta;
  PointAlongSegment(x1, y1, x2, y2, 0, d, p1x, p1y, beta);
  PointAlongSegment(x1, y1, x2, y2, len, d, p2x, p2y, beta);
  const m4vUniqueID sideText = LoadLayer(key, kPartSideText), line = LoadLayer(key, kPartLine);
  if (!arc) {
    const double theta = (GetAngleInDegrees(x1, y1, x2, y2) + 90.0) * kDegToRad, shift = kStack * (n - 1);
    DrawValueText((p1x + p2x) / 2 + shift * std::cos(theta), (p1y + p2y) / 2 + shift * std::sin(theta), h2, beta, 0,
                  sideText);
    AppendLine(p1x, p1y, h2, p2x, p2y, h2, line);
  } else {
    const double r = R - 100 - kStack * (n - 1);
    DrawValueText(xc + r * std::cos(phi), yc + r * std::sin(phi), h2, beta, 0, sideText);
    AppendArc(xc, yc, h2, r + 50, a1, a2, line);
  }
}
