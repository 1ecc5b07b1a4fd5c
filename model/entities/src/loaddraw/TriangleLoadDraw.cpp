// Triangular member loads (shape 10) in both load displays: the triangle standing over the
// member with its value at the peak, and a flat copy beside the member with a second value.
#include <cmath>

#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <m4vEntities.h>

#include "LoadDrawSupport.h"

using namespace loaddraw;

namespace {
enum { kPartPosition = 1, kPartPositionText = 2, kPartDiagram = 3, kPartDiagramText = 4 };
const m4vDbColor kWhite = m4vDbColor::fromRGB(255, 255, 255);
const m4vDbColor kRed = m4vDbColor::fromRGB(255, 0, 0);

bool ReadTriangle(const CZAVLoad* load, double& q, double& x, double& x1) {
  const CZAVLoadDef* def = load->GetLoadDef();
  if (!def) return false;
  double p[CZAVLoadDef::kValueCount];
  def->GetParams(p);
  q = p[1];
  x = p[2] * 1000.0;
  x1 = p[3] * 1000.0;
  return true;
}
}  // namespace

void CZAVLoad::DrawTriangleLoadPlan(double x1, double y1, double z1, double R, double x2, double y2, double z2) {
  double q, x, w;
  if (!ReadTriangle(this, q, x, w)) return;
  ArcToChord(x1, y1, R, x2, y2);
  const int key = MemberLoadCaseKey(GetLoadCase());
  const m4vUniqueID diagram = LoadLayer(key, kPartDiagram);
  m4vPoint3d A, B, C;
  PointAtDistance3d(x1, y1, z1, x2, y2, z2, x, A.x, A.y, A.z);
  PointAtDistance3d(x1, y1, z1, x2, y2, z2, x + w, B.x, B.y, B.z);
  PointAtDistance3d(x1, y1, z1, x2, y2, z2, x + 2 * w, C.x, C.y, C.z);
  g_LoadArrowRefValue = q;
  double len;
  ArrowLengthPlan(q, q, len);
  SetComputeOnly(0);
  m4vPoint3d T;
  DrawLoadArrow(1, 1, B.x, B.y, B.z, len, T.x, T.y, T.z, 0, len > 0 ? 1 : -1, diagram);
  DrawLine3d(B, T, diagram);
  DrawLine3d(A, T, diagram);
  DrawLine3d(C, T, diagram);
  SetComputeOnly(1);
  DrawValueText(T.x, T.y, T.z, 0, 0, LoadLayer(key, kPartDiagramText));
  double p1x, p1y, p2x, p2y, qx, qy, g, beta;
  PointAlongSegment(A.x, A.y, C.x, C.y, 0, 50, p1x, p1y, g);
  PointAlongSegment(A.x, A.y, C.x, C.y, std::hypot(C.x - A.x, C.y - A.y), 50, p2x, p2y, g);
  PointAlongSegment(B.x, B.y, C.x, C.y, 0, 300, qx, qy, beta);
  const m4vUniqueID position = LoadLayer(key, kPartPosition);
  AppendLine(p1x, p1y, z1, qx, qy, z1, position);
  AppendLine(p2x, p2y, z2, qx, qy, z1, position);
  const double off = 350.0 * (GetListPosition() - 1), dir = (beta + 90.0) * kDegToRad;
  DrawValueText(qx + off * std::cos(dir), qy + off * std::sin(dir), (z1 + z2) / 2, beta, 0,
                LoadLayer(key, kPartPositionText));
}

void CZAVLoad::DrawTriangleLoad3d(double x1, double y1, double z1, double R, double x2, double y2, double z2,
                                  m4vVector3d D) {
  double q, x, w;
  if (!ReadTriangle(this, q, x, w)) return;
  const double a1 = x2;
  double a2 = y2;
  ArcToChord(x1, y1, R, x2, y2);
  const double S = g_LoadArrowLength;
  const int key = MemberLoadCaseKey(GetLoadCase());
  const m4vVector3d up(0, 0, 1);
  m4vVector3d side = D.CrossProduct(up), planD(D.x, D.y, 0), H(side.x, side.y, 0);
  const double slope = planD.Length() > kCoincident ? (z2 - z1) / planD.Length() : 0.0;
  const int n = GetStackOrder(0, true);
  const double s = q > 0 ? 1.0 : -1.0;
  const m4vVector3d V(0, 0, -s);
  const m4vPoint3d sLift = OffsetPoint3d(m4vPoint3d(x1, y1, z1), -V, (n - 1) * S);
  const m4vPoint3d eLift = OffsetPoint3d(m4vPoint3d(x2, y2, z2), -V, (n - 1) * S);
  m4vPoint3d A, B, C;
  if (R < 10) {
    PointAtDistance3d(sLift.x, sLift.y, sLift.z, eLift.x, eLift.y, eLift.z, x, A.x, A.y, A.z);
    PointAtDistance3d(sLift.x, sLift.y, sLift.z, eLift.x, eLift.y, eLift.z, x + w, B.x, B.y, B.z);
    PointAtDistance3d(sLift.x, sLift.y, sLift.z, eLift.x, eLift.y, eLift.z, x + 2 * w, C.x, C.y, C.z);
  } else {
    if (a2 < a1) a2 += 360.0;
    const double lar = R * (a2 - a1) * kDegToRad;
    auto at = [&](double d) {
      m4vPoint3d p = PointOnArcXY(x1, y1, R, a1, a2, lar > 0 ? d / lar : 0.0, 0);
      p.z = eLift.z;
      return p;
    };
    if (std::fabs(w) > 1e-6) {
      A = at(x);
      B = at(x + w);
      C = at(x + 2 * w);
      D = m4vVector3d(C.x - A.x, C.y - A.y, 0);
      planD = D;
      side = D.CrossProduct(up);
      H = -m4vVector3d(side.x, side.y, 0);
    } else {
      A = B = C = at(x);
      planD = -planD;
    }
  }
  m4vPoint3d T;
  SetComputeOnly(1);
  DrawLoadArrow(1, 1, B.x, B.y, B.z, s * S, T.x, T.y, T.z, 0, s, LoadLayer(key, kPartDiagram));
  const m4vUniqueID diagram = LoadLayer(key, kPartDiagram);
  for (const m4vPoint3d& p : {A, C, T}) {
    const m4vPoint3d m((p.x + T.x) / 2, (p.y + T.y) / 2, (p.z + T.z) / 2);
    const m4vPoint3d g(m.x, m.y, A.z + slope * std::hypot(m.x - A.x, m.y - A.y));
    DrawLine3d(m, g, diagram);
    DrawArrowHead3d(g, side, V, diagram, kWhite);
  }
  DrawLine3d(A, T, diagram);
  DrawLine3d(C, T, diagram);
  short align = q > 0 ? 30 : 6;
  if (vDrawDbEntity* t =
          DrawValueText3d(T, 0, 0, side, m4vVector3d(D.x, D.y, 0), align, LoadLayer(key, kPartDiagramText)))
    t->SetColor(kRed);
  // The flat copy at the start height, across the member.
  const m4vVector3d h = H.IsZeroLength() ? H : H.Normal();
  auto across = [&](const m4vPoint3d& p, double d) { return m4vPoint3d(p.x, p.y, z1) + h * d; };
  const m4vPoint3d A0 = across(A, -s * (n - 1) * S), B0 = across(B, -s * (n - 1) * S),
                   C0 = across(C, -s * (n - 1) * S), B1 = across(B, -s * n * S);
  const m4vUniqueID position = LoadLayer(key, kPartPosition);
  auto mid = [](const m4vPoint3d& a, const m4vPoint3d& b) {
    return m4vPoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
  };
  DrawLine3d(A0, B1, position);
  DrawLine3d(C0, B1, position);
  DrawLine3d(B0, B1, position);
  DrawArrowHead3d(B0, up, H * s, position, kWhite);
  for (const auto& [from, to] : {std::pair{mid(A0, B0), mid(A0, B1)}, std::pair{mid(C0, B0), mid(C0, B1)}}) {
    DrawLine3d(from, to, position);
    DrawArrowHead3d(from, up, H * s, position, kWhite);
  }
  if (R > 10) {
    align = 30;
    if (q > 0) planD = -planD;
  }
  if (vDrawDbEntity* t = DrawValueText3d(m4vPoint3d(B1.x, B1.y, z1), 0, 0, up, planD, align,
                                         LoadLayer(key, kPartPositionText))) {
    t->SetColor(kRed);
    if (auto* tx = dynamic_cast<vDrawDbText*>(t)) tx->penWidth = 158;
  }
}
