// Full-span trapezoidal member loads (shape 6) in both load displays: the trapezoid standing
// in the member's vertical plane and laid flat beside the member, each with its value.
#include <cmath>

#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <m4vEntities.h>

#include "LoadDrawSupport.h"

using namespace loaddraw;

namespace {
enum { kPartFlat = 1, kPartFlatText = 2, kPartStanding = 3, kPartStandingText = 4 };
const m4vDbColor kWhite = m4vDbColor::fromRGB(255, 255, 255);
const m4vDbColor kRed = m4vDbColor::fromRGB(255, 0, 0);

bool ReadTrapezoid(const CZAVLoad* load, double& q, double& d) {
  const CZAVLoadDef* def = load->GetLoadDef();
  if (!def) return false;
  double p[CZAVLoadDef::kValueCount];
  def->GetParams(p);
  q = p[1];
  d = p[2] * 1000.0;
  return true;
}

double PlanDistance(const m4vPoint3d& a, const m4vPoint3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }
m4vPoint3d Mid(const m4vPoint3d& a, const m4vPoint3d& b) {
  return m4vPoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}
}  // namespace

void CZAVLoad::DrawFullTrapezoidLoadPlan(double x1, double y1, double z1, double R, double x2, double y2,
                                         double z2) {
  double q, d;
  if (!ReadTrapezoid(this, q, d)) return;
  ArcToChord(x1, y1, R, x2, y2);
  const double L = std::hypot(x2 - x1, y2 - y1);
  const int key = MemberLoadCaseKey(GetLoadCase());
  const m4vUniqueID standing = LoadLayer(key, kPartStanding);
  m4vPoint3d PA, PB, TA, TB;
  PointAtDistance3d(x1, y1, z1, x2, y2, z2, d, PA.x, PA.y, PA.z);
  PointAtDistance3d(x1, y1, z1, x2, y2, z2, L - d, PB.x, PB.y, PB.z);
  g_LoadArrowRefValue = q;
  double len;
  ArrowLengthPlan(q, q, len);
  const double head = len > 0 ? 1 : -1;
  SetComputeOnly(0);
  DrawLoadArrow(1, 1, PA.x, PA.y, PA.z, len, TA.x, TA.y, TA.z, 0, head, standing);
  DrawLoadArrow(1, 1, PB.x, PB.y, PB.z, len, TB.x, TB.y, TB.z, 0, head, standing);
  DrawLine3d(TA, TB, standing);
  AppendLine(x1, y1, z1, TA.x, TA.y, TA.z, standing);
  AppendLine(x2, y2, z2, TB.x, TB.y, TB.z, standing);
  SetComputeOnly(1);
  const m4vPoint3d mid = Mid(TA, TB);
  DrawValueText(mid.x, mid.y, mid.z, 0, 0, LoadLayer(key, kPartStandingText));
  double k1x, k1y, k2x, k2y, theta, m1x, m1y, m2x, m2y, g;
  PointAlongSegment(PA.x, PA.y, PB.x, PB.y, 0, 300, k1x, k1y, theta);
  PointAlongSegment(PA.x, PA.y, PB.x, PB.y, PlanDistance(PA, PB), 300, k2x, k2y, theta);
  DrawValueText((k1x + k2x) / 2, (k1y + k2y) / 2 + (GetListPosition() - 1) * 350.0, (z1 + z2) / 2, theta, 0,
                LoadLayer(key, kPartFlatText));
  PointAlongSegment(x1, y1, x2, y2, 0, 50, m1x, m1y, g);
  PointAlongSegment(x1, y1, x2, y2, L, 50, m2x, m2y, g);
  const m4vUniqueID flat = LoadLayer(key, kPartFlat);
  AppendLine(k1x, k1y, z1, k2x, k2y, z1, flat);
  AppendLine(m1x, m1y, z1, k1x, k1y, z1, flat);
  AppendLine(m2x, m2y, z1, k2x, k2y, z1, flat);
}

void CZAVLoad::DrawFullTrapezoidLoad3d(double x1, double y1, double z1, double R, double x2, double y2, double z2,
                                       m4vVector3d v) {
  double q, d;
  if (!ReadTrapezoid(this, q, d)) return;
  ArcToChord(x1, y1, R, x2, y2);
  const double L = std::hypot(x2 - x1, y2 - y1);
  const int key = MemberLoadCaseKey(GetLoadCase());
  const int n = GetStackOrder(0, true);
  const double s = q > 0 ? 1.0 : -1.0, g = g_LoadArrowLength, a = g_LoadArrowSpacing;
  const m4vVector3d up(0, 0, 1);
  const m4vPoint3d S1 = OffsetPoint3d(m4vPoint3d(x1, y1, z1), up * s, g * (n - 1));
  const m4vPoint3d S2 = OffsetPoint3d(m4vPoint3d(x2, y2, z2), up * s, g * (n - 1));
  m4vPoint3d PA, PB, TA, TB;
  PointAtDistance3d(S1.x, S1.y, S1.z, S2.x, S2.y, S2.z, d, PA.x, PA.y, PA.z);
  PointAtDistance3d(S1.x, S1.y, S1.z, S2.x, S2.y, S2.z, L - d, PB.x, PB.y, PB.z);
  const m4vVector3d A = v.CrossProduct(up), B(v.x, v.y, 0), C(A.x, A.y, 0);
  // A host without plan length has no slope to follow.
  const double slope = B.Length() > kCoincident ? v.z / B.Length() : 0.0;
  const m4vUniqueID standing = LoadLayer(key, kPartStanding);
  g_LoadArrowRefValue = q;
  SetComputeOnly(1);
  DrawLoadArrow(1, 1, PA.x, PA.y, PA.z, g * s, TA.x, TA.y, TA.z, 0, s, standing);
  DrawLoadArrow(1, 1, PB.x, PB.y, PB.z, g * s, TB.x, TB.y, TB.z, 0, s, standing);
  const struct { m4vPoint3d p0, p1; bool zeroEnd; } edges[] = {{TA, TB, false}, {S1, TA, true}, {S2, TB, true}};
  for (const auto& e : edges) {
    if (PlanDistance(e.p0, e.p1) < 1) continue;
    DrawLine3d(e.p0, e.p1, standing);
    const std::vector<m4vPoint3d> samples =
        DivideSegment3d(m4vPoint3d(e.p0.x, e.p0.y, S1.z), m4vPoint3d(e.p1.x, e.p1.y, S1.z), a);
    for (size_t i = 0; i < samples.size(); ++i) {
      const m4vPoint3d& p = samples[i];
      const m4vPoint3d bottom(p.x, p.y, p.z + PlanDistance(S1, p) * slope);
      const m4vPoint3d top(p.x, p.y, InterpolateHeight(e.p0, e.p1, PlanDistance(e.p0, p)));
      DrawLine3d(bottom, top, standing);
      if (!(e.zeroEnd && i == 0)) DrawArrowHead3d(bottom, A, up * -s, standing, kWhite);
    }
  }
  const short code = q > 0 ? 30 : 6;
  if (vDrawDbEntity* t = DrawValueText3d(Mid(TA, TB), 0, 0, A, v, code, LoadLayer(key, kPartStandingText)))
    t->SetColor(kRed);

  // The flat trapezoid at the start elevation on the side -s of C.
  const m4vVector3d out = C * -s;
  auto flatAt = [&](const m4vPoint3d& p, double off) { return OffsetPoint3d(m4vPoint3d(p.x, p.y, z1), out, off); };
  const m4vPoint3d W1 = flatAt(S1, g * (n - 1)), W2 = flatAt(PA, g * n), W3 = flatAt(PB, g * n),
                   W4 = flatAt(S2, g * (n - 1)), W5 = flatAt(PA, g * (n - 1)), W6 = flatAt(PB, g * (n - 1));
  const m4vUniqueID flat = LoadLayer(key, kPartFlat);
  const double mu = std::atan2(v.y, v.x);
  const struct { m4vPoint3d b0, b1, o0, o1; double length; bool skipFirst, skipLast; } rows[] = {
      {W1, W5, W1, W2, PlanDistance(S1, PA), true, false},
      {W5, W6, W2, W3, PlanDistance(PA, PB), false, false},
      {W6, W4, W3, W4, PlanDistance(PB, S2), false, true}};
  for (const auto& r : rows) {
    if (r.length <= 1) continue;
    DrawLine3d(r.o0, r.o1, flat);
    const double beta = std::atan2(r.o1.y - r.o0.y, r.o1.x - r.o0.x);
    const double c = std::fabs(std::cos(beta - mu));
    const std::vector<m4vPoint3d> base = DivideSegment3d(r.b0, r.b1, a);
    const std::vector<m4vPoint3d> outline = DivideSegment3d(r.o0, r.o1, c > kCoincident ? a / c : a);
    for (size_t k = 0; k < outline.size() && k < base.size(); ++k) {
      DrawLine3d(base[k], outline[k], flat);
      const bool skip = (r.skipFirst && k == 0) || (r.skipLast && k + 1 == outline.size());
      if (!skip) DrawArrowHead3d(base[k], up, -out, flat, kWhite);
    }
  }
  if (vDrawDbEntity* t = DrawValueText3d(Mid(W2, W3), 0, 0, up, B, code, LoadLayer(key, kPartFlatText))) {
    t->SetColor(kRed);
    if (auto* tx = dynamic_cast<vDrawDbText*>(t)) tx->penWidth = 158;
  }
}
