// Out-of-plane trapezoid across a wall (shape 75) in the 3-D load display: a fence of arrows
// standing on the loaded band and pointing at the wall, with labels of the two edge values
// (parts 3 and 4), and a flat row of double-headed arrows at the wall's base with one label
// (parts 1 and 2). Straight and arc walls are drawn apart. In a water-pool project the two
// loads of a soil-pressure pair on one wall share the scale of the one listed first.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <base/EntityProperties.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <m4vEntities.h>

#include "LoadDrawSupport.h"

using namespace loaddraw;

namespace {

enum { kPartFlat = 1, kPartFlatText = 2, kPartSymbol = 3, kPartSymbolText = 4 };
constexpr int kPoolProjectKind = 5;
// Arrow heads on the band's edges only where the arrow is longer than this.
constexpr double kMinHeadedArrow = 5.0;
// The second head of a flat arrow stands this far behind the first.
constexpr double kSecondHead = 100.0;
const m4vVector3d kUp(0, 0, 1);

m4vPoint3d At(const m4vPoint3d& p, double z) { return m4vPoint3d(p.x, p.y, z); }
m4vPoint3d Mid(const m4vPoint3d& a, const m4vPoint3d& b) {
  return m4vPoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

double FirstValue(const CZAVLoad* load) {
  const CZAVLoadDef* def = load->GetLoadDef();
  if (!def) return 0;
  double v[CZAVLoadDef::kValueCount];
  def->GetParams(v);
  return v[1];
}

}  // namespace

bool IsParaFepkLoad(const CZAVEntity* e) {
  if (!e) return false;
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  GetProperty(e, L"IsParaFepk", type, i, r, inherit);
  return type == 3 && (i == 1 || i == -1);
}

const CZAVLoad* CZAVLoad::FindParaFepkPartner() const {
  const double q = FirstValue(this);
  const CZAVEntity* element = GetLoadedEntity();
  if (!element) return nullptr;
  ZavIndexList list;
  if (const ZavIndexList* own = element->GetLoadList()) list = *own;
  if (element->GetKind() == 12 || element->GetKind() == 1)
    if (const CZAVGrid* grid = CZAVGrid::Cast(GetEntityByIndexInOwnerDb(element, element->GetGridIndex()))) {
      list.clear();
      grid->CollectMemberLoadIds(list);
    }
  for (int idx : list) {
    const CZAVLoad* other = GetLoadByIndex(this, idx);
    if (!other || !IsLiveBlock(other) || !IsParaFepkLoad(other) || other->GetLoadCase() != GetLoadCase()) continue;
    const double q2 = FirstValue(other);
    if ((q > 0 && q2 < 0) || (q < 0 && q2 > 0)) continue;
    return other == this ? nullptr : other;
  }
  return nullptr;
}

void CZAVLoad::DrawWallOutOfPlaneTrapezoid3D(double x1, double y1, double z1, double R, double x2, double y2,
                                              double z2) {
  const bool arc = R >= 10;
  const double a1 = x2, a2 = y2, cx = x1, cy = y1;
  if (arc) {
    x1 = cx + R * std::cos(DegToRad(a1));
    y1 = cy + R * std::sin(DegToRad(a1));
    x2 = cx + R * std::cos(DegToRad(a2));
    y2 = cy + R * std::sin(DegToRad(a2));
  }
  const CZAVLoadDef* def = GetLoadDef();
  if (!def || def->GetKind() != 71) return;
  double v[CZAVLoadDef::kValueCount];
  def->GetParams(v);
  const double q = v[1], q1 = v[2], X = v[3], X1 = v[4], L = g_LoadArrowLength, S = g_LoadArrowSpacing;
  g_LoadArrowRefValue = std::max(std::fabs(q), std::fabs(q1));
  double Lq, Lq1;
  ArrowLength3d(q, g_LoadArrowRefValue, Lq, L);
  ArrowLength3d(q1, g_LoadArrowRefValue, Lq1, L);
  int k = GetStackOrder(1, true);
  const int kOwn = k;
  const CModelProject* project = g_pModelProject;
  if (project && project->GetProjectKind() == kPoolProjectKind && IsParaFepkLoad(this))
    if (const CZAVLoad* partner = FindParaFepkPartner()) {
      k = partner->GetStackOrder(1, true);
      double pv[CZAVLoadDef::kValueCount] = {};
      if (const CZAVLoadDef* pd = partner->GetLoadDef()) pd->GetParams(pv);
      const double m = std::max(std::fabs(pv[1]), std::fabs(pv[2]));
      if (m > 0) {
        Lq = std::fabs(q) * L / m;
        Lq1 = std::fabs(q1) * L / m;
      }
    }
  m4vVector3d w(x2 - x1, y2 - y1, 0);
  if (!w.IsZeroLength()) w = w.Normal();
  const m4vVector3d n = w.CrossProduct(kUp);
  const double zA = z1 + X * 1000.0, zB = z2 + (X + X1) * 1000.0;
  const double slope = std::fabs(X1) > 1e-9 ? (Lq1 - Lq) / (X1 * 1000.0) : 0.0;
  const int key = MemberLoadCaseKey(GetLoadCase());
  const m4vUniqueID symbol = LoadLayer(key, kPartSymbol), symbolText = LoadLayer(key, kPartSymbolText);
  const m4vUniqueID flat = LoadLayer(key, kPartFlat), flatText = LoadLayer(key, kPartFlatText);

  if (!arc) {
    const double s = q < 0 ? -1.0 : 1.0;
    const m4vVector3d out = n * s, in = n * -s;
    const m4vPoint3d P1(x1, y1, 0), P2(x2, y2, 0);
    const m4vPoint3d B1 = P1 + out * (L * (k - 1)), B2 = P2 + out * (L * (k - 1));
    const m4vPoint3d T1 = At(B1 + out * Lq1, zB), T2 = At(B2 + out * Lq1, zB);
    const m4vPoint3d U1 = At(B1 + out * Lq, zA), U2 = At(B2 + out * Lq, zA);
    DrawLine3d(T1, T2, symbol);
    DrawLine3d(T1, U1, symbol);
    DrawLine3d(U2, T2, symbol);
    DrawLine3d(U2, U1, symbol);
    for (const auto& [z, len] : {std::pair{zA, Lq}, std::pair{zB, Lq1}})
      for (const m4vPoint3d& p : DivideSegment3d(At(B1, z), At(B2, z), S)) {
        DrawLine3d(p, p + out * len, symbol);
        if (std::fabs(len) > kMinHeadedArrow) DrawArrowHead3d(p, kUp, in, symbol, kLoadWhite);
      }
    for (const m4vPoint3d& B : {B1, B2})
      for (const m4vPoint3d& p : DivideSegment3d(At(B, zA), At(B, zB), S)) {
        DrawLine3d(p, p + out * (Distance3d(At(B, zA), p) * slope + Lq), symbol);
        DrawArrowHead3d(p, kUp, in, symbol, kLoadWhite);
      }
    const short edgeAlign = q > 0 ? 6 : 30;
    MakeRedLabel(DrawLoadLabel(Mid(T1, T2), 0, 2, kUp, w, edgeAlign, symbolText));
    MakeRedLabel(DrawLoadLabel(Mid(U1, U2), 0, 1, kUp, w, edgeAlign, symbolText));

    // A load scaled by its partner keeps its own place in the flat row.
    const m4vPoint3d F1 = At(P1 + out * (L * (kOwn - 1)), zA), F2 = At(P2 + out * (L * (kOwn - 1)), zA);
    DrawArrowHead3d(F1, kUp, in, flat, kLoadWhite);
    DrawArrowHead3d(F2, kUp, in, flat, kLoadWhite);
    for (const m4vPoint3d& p : DivideSegment3d(F1, F2, S)) {
      DrawLine3d(p, p + out * L, flat);
      DrawArrowHead3d(p, kUp, in, flat, kLoadWhite);
      DrawArrowHead3d(p + out * kSecondHead, kUp, in, flat, kLoadWhite);
    }
    DrawLine3d(F1 + out * L, F2 + out * L, flat);
    MakeRedLabel(DrawLoadLabel(Mid(F1, F2) + out * L, 0, 0, kUp, w, q < 0 ? 30 : 6, flatText), kLoadLabelPen);
    return;
  }

  // Arc wall: with q >= 0 the symbols stand inside the arc.
  const double s = q < 0 ? 1.0 : -1.0;
  const m4vPoint3d C(cx, cy, 0);
  const std::vector<m4vPoint3d> pts = DivideArcXY(x1, y1, R, a1, a2);
  std::vector<m4vPoint3d> lowerEnds, upperEnds;
  for (const m4vPoint3d& p : pts) {
    m4vVector3d u = p - C;
    u = u.IsZeroLength() ? u : u.Normal();
    for (const auto& [z, len, ends] : {std::tuple{zA, Lq, &lowerEnds}, std::tuple{zB, Lq1, &upperEnds}}) {
      const m4vPoint3d inner = At(p + u * (s * L * (k - 1)), z), outer = At(p + u * (s * (L * (k - 1) + len)), z);
      DrawLine3d(inner, outer, symbol);
      DrawArrowHead3d(inner, kUp, u * -s, symbol, kLoadWhite);
      ends->push_back(outer);
    }
  }
  const double RA = R + (L * (k - 1) + Lq) * s, RB = R + (L * (k - 1) + Lq1) * s;
  DrawArcPolyline3d(lowerEnds.front().x, lowerEnds.front().y, zA, RA, a1, a2, symbol);
  DrawArcPolyline3d(upperEnds.front().x, upperEnds.front().y, zB, RB, a1, a2, symbol);
  DrawLine3d(lowerEnds.front(), upperEnds.front(), symbol);
  DrawLine3d(lowerEnds.back(), upperEnds.back(), symbol);
  const short align = q < 0 ? 6 : 30;
  MakeRedLabel(DrawLoadLabel(
      At(PointOnArcXY(lowerEnds.front().x, lowerEnds.front().y, RA, a1, a2, 0.5, 0), zA), 0, 1, kUp, w, align,
      symbolText));
  MakeRedLabel(DrawLoadLabel(
      At(PointOnArcXY(upperEnds.front().x, upperEnds.front().y, RB, a1, a2, 0.5, 0), zB), 0, 2, kUp, w, align,
      symbolText));

  const int k0 = GetStackOrder(0, false);
  m4vPoint3d firstOuter;
  for (size_t i = 0; i < pts.size(); ++i) {
    m4vVector3d u = pts[i] - C;
    u = u.IsZeroLength() ? u : u.Normal();
    const m4vPoint3d inner = At(pts[i] + u * (s * L * (k0 - 1)), z1), outer = At(pts[i] + u * (s * L * k0), z1);
    if (i == 0) firstOuter = outer;
    DrawLine3d(inner, outer, flat);
    DrawArrowHead3d(inner, kUp, u * -s, flat, kLoadWhite);
    DrawArrowHead3d(inner + u * (s * kSecondHead), kUp, u * -s, flat, kLoadWhite);
  }
  const double RF = R + L * k0 * s;
  DrawArcPolyline3d(firstOuter.x, firstOuter.y, z1, RF, a1, a2, flat);
  MakeRedLabel(DrawLoadLabel(At(PointOnArcXY(firstOuter.x, firstOuter.y, RF, a1, a2, 0.5, 0), zA), 0, 0, kUp, -w,
                               q < 0 ? 30 : 6, flatText),
               kLoadLabelPen);
}
