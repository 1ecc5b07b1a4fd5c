// Member line loads in the plan load display: end arrows with the line through their tails
// and the value there (the load diagram), and the position line beside the member with the
// value again, several loads of one member moved apart by their list position.
#include <algorithm>
#include <cmath>

#include <definitions/ZAVLoadDef.h>
#include <display/DisplayConfig.h>
#include <load/ZAVLoad.h>

#include "LoadDrawSupport.h"

using namespace loaddraw;

namespace {
// Layer parts of a member load.
enum { kPartPosition = 1, kPartPositionText = 2, kPartDiagram = 3, kPartDiagramText = 4 };

struct Tail {
  double x = 0, y = 0, z = 0;
};
}  // namespace

int CZAVLoad::MemberLoadCaseKey(int loadCase) {
  return std::abs(loadCase) >= kCustomCaseBase ? loadCase : loadCase % 2;
}

void CZAVLoad::DrawMemberLoadPlan(double x1, double y1, double z1, double R, double x2, double y2, double z2, int f) {
  const CZAVLoadDef* def = GetLoadDef();
  if (!def || def->GetKind() != 71) return;
  double p[CZAVLoadDef::kValueCount];
  def->GetParams(p);
  const int shape = static_cast<int>(std::lround(p[0]));
  const double q1 = p[1], q2 = p[2];
  const int n = GetListPosition();
  const int key = MemberLoadCaseKey(GetLoadCase());
  const m4vUniqueID diagram = LoadLayer(key, kPartDiagram), diagramText = LoadLayer(key, kPartDiagramText);
  const bool arc = R >= 10;
  double a1 = x2, a2 = y2;
  const double cx = x1, cy = y1;
  double sx = x1, sy = y1, ex = x2, ey = y2;
  if (arc) {
    sx = cx + R * std::cos(a1 * kDegToRad);
    sy = cy + R * std::sin(a1 * kDegToRad);
    ex = cx + R * std::cos(a2 * kDegToRad);
    ey = cy + R * std::sin(a2 * kDegToRad);
  }

  // One end arrow: drawn, then its tail computed once more (the switch stays on).
  auto arrow = [&](int heads, int mode, double x, double y, double z, double len, double u, double v) {
    Tail t;
    SetComputeOnly(0);
    DrawLoadArrow(heads, mode, x, y, z, len, t.x, t.y, t.z, u, v, diagram);
    SetComputeOnly(1);
    DrawLoadArrow(heads, mode, x, y, z, len, t.x, t.y, t.z, u, v, diagram);
    return t;
  };
  // A vertical arrow opens its heads toward its tail.
  auto vertical = [](double len) { return len < 0 ? -1.0 : 1.0; };

  Tail first, second;
  Tail outline[4];
  if (shape == 11) {
    double l1, l2;
    TrapezoidArrowLengths(q1, q2, l1, l2);
    first = l1 != 0 ? arrow(1, 1, sx, sy, z1, l1, 0, vertical(l1)) : Tail{sx, sy, z1};
    DrawValueText(first.x, first.y, first.z, 0, 1, diagramText);
    second = l2 != 0 ? arrow(1, 1, ex, ey, z2, l2, 0, vertical(l2)) : Tail{ex, ey, z2};
    DrawValueText(second.x, second.y, second.z, 0, 2, diagramText);
    AppendLine3d(first.x, first.y, first.z, second.x, second.y, second.z, diagram);
  } else {
    double u = 0, v = 1;
    if (f != 1) {
      const double len = PointDistance(sx, sy, ex, ey);
      u = len > kCoincident ? (ex - sx) / len : 1.0;
      v = len > kCoincident ? (ey - sy) / len : 0.0;
    }
    double L;
    g_LoadArrowRefValue = q1;
    ArrowLengthPlan(q1, q1, L);
    const int mode = f == 1 ? 1 : 0;
    if (f == 1) v = vertical(L);
    if (shape == 61) {
      first = arrow(2, mode, sx, sy, z1, L, u, v);
      second = arrow(2, mode, ex, ey, z2, L, u, v);
    } else if (shape == 75) {
      double l1, l2;
      TrapezoidArrowLengths(q1, q2, l1, l2);
      if (R > 0) {
        l1 = -l1;
        l2 = -l2;
      }
      const double h1 = p[3] * 1000.0, h2 = (p[3] + p[4]) * 1000.0;
      outline[0] = arrow(1, mode, sx, sy, z1 + h1, l1, u, f == 1 ? vertical(l1) : v);
      outline[1] = arrow(1, mode, ex, ey, z2 + h1, l1, u, f == 1 ? vertical(l1) : v);
      outline[2] = arrow(1, mode, sx, sy, z1 + h2, l2, u, f == 1 ? vertical(l2) : v);
      outline[3] = arrow(1, mode, ex, ey, z2 + h2, l2, u, f == 1 ? vertical(l2) : v);
      DrawLoadArrow(1, mode, sx, sy, z1 + h2, l1, first.x, first.y, first.z, u, f == 1 ? vertical(l1) : v, diagram);
      DrawLoadArrow(1, mode, ex, ey, z2 + h2, l1, second.x, second.y, second.z, u, f == 1 ? vertical(l1) : v,
                    diagram);
      z1 += h2;
      z2 += h2;
    } else {
      first = arrow(1, mode, sx, sy, z1, L, u, v);
      second = arrow(1, mode, ex, ey, z2, L, u, v);
    }
    if (!arc) {
      DrawValueText((first.x + second.x) / 2, (first.y + second.y) / 2, (first.z + second.z) / 2, 0, 0, diagramText);
      if (shape == 75) {
        const int edges[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
        for (const auto& e : edges)
          AppendLine3d(outline[e[0]].x, outline[e[0]].y, outline[e[0]].z, outline[e[1]].x, outline[e[1]].y,
                     outline[e[1]].z, diagram);
      } else {
        AppendLine3d(first.x, first.y, first.z, second.x, second.y, second.z, diagram);
      }
    }
  }
  if (arc && shape != 11) {
    if (a1 > a2) a2 += 360.0;
    const double am = (a1 + a2) / 2 * kDegToRad;
    DrawValueText(cx + R * std::cos(am), cy + R * std::sin(am), (first.z + second.z) / 2, 0, 0, diagramText);
    AppendArc3d(cx, cy, first.z, R, a1, a2, diagram);
  } else if (arc && a1 > a2) {
    a2 += 360.0;
  }

  // The position group.
  const m4vUniqueID position = LoadLayer(key, kPartPosition), positionText = LoadLayer(key, kPartPositionText);
  const double zm = (z1 + z2) / 2;
  const double len = PointDistance(sx, sy, ex, ey);
  // The moving-load path carries its position line on itself.
  const double d = shape == 78 ? 0.0 : zavdisp::GetLoadTextDist();
  double p1x, p1y, p2x, p2y, g;
  if (shape == 61) {
    const int side = q1 > 0 ? 1 : 0;
    for (double t : {0.0, len / 3, 2 * len / 3}) DrawTorqueArc(sx, sy, ex, ey, t, side, position);
    PointAlongSegment(sx, sy, ex, ey, 0, d, p1x, p1y, g);
    PointAlongSegment(sx, sy, ex, ey, len, d, p2x, p2y, g);
    const m4vPoint2d m = PolarPoint2d(m4vPoint2d((p1x + p2x) / 2, (p1y + p2y) / 2), DegToRad(g + 90.0), (n - 1) * 350.0);
    DrawValueText(m.x, m.y, zm, g, 0, positionText);
    return;
  }
  PointAlongSegment(sx, sy, ex, ey, 0, d, p1x, p1y, g);
  PointAlongSegment(sx, sy, ex, ey, len, d, p2x, p2y, g);
  const double s = static_cast<double>((n - 1) * 350);
  const double dir = (g + 90.0) * kDegToRad;
  if (!arc) {
    // The midpoint moved by 1.2 s along the normal, then by s once more.
    const m4vPoint2d m = PolarPoint2d(m4vPoint2d((p1x + p2x) / 2, (p1y + p2y) / 2), dir, 2.2 * s);
    DrawValueText(m.x, m.y, zm, g, 0, positionText);
    AppendLine3d(p1x, p1y, z1, p2x, p2y, z2, position);
    return;
  }
  const double am = (a1 + a2) / 2 * kDegToRad;
  const double rt = R + 100.0 - 1.2 * s;
  DrawValueText(cx + rt * std::cos(am) + s * std::cos(dir), cy + rt * std::sin(am) + s * std::sin(dir), zm, g, 0,
                positionText);
  AppendArc3d(cx, cy, z1, R + 150.0, a1, a2, position);
}
