// Member line loads in the 3-D load display: the load diagram in the load's own direction
// (parts 3 and 4) and the flat diagram beside the member (parts 1 and 2), stacked by case.
#include <algorithm>
#include <cmath>

#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <m4vEntities.h>

#include "LoadDrawSupport.h"

using namespace loaddraw;

namespace {

const m4vDbColor kWhite = m4vDbColor::fromRGB(255, 255, 255);
const m4vDbColor kRed = m4vDbColor::fromRGB(255, 0, 0);
const m4vVector3d kUp(0, 0, 1);

m4vPoint3d Mid(const m4vPoint3d& a, const m4vPoint3d& b) {
  return m4vPoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}
m4vPoint3d At(const m4vPoint3d& p, double z) { return m4vPoint3d(p.x, p.y, z); }
double PlanDistance(const m4vPoint3d& a, const m4vPoint3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

void CZAVLoad::DrawMemberLoad3d(double x1, double y1, double z1, double R, double x2, double y2, double z2,
                                m4vVector3d D) {
  const CZAVLoadDef* def = GetLoadDef();
  if (!def) return;
  double p[CZAVLoadDef::kValueCount];
  def->GetParams(p);
  const int shape = static_cast<int>(std::lround(p[0]));
  const double q1 = p[1], q2 = p[2];
  const double la = g_LoadArrowLength, sp = g_LoadArrowSpacing;
  const int key = MemberLoadCaseKey(GetLoadCase());
  const m4vUniqueID part1 = LoadLayer(key, 1), part2 = LoadLayer(key, 2), part3 = LoadLayer(key, 3),
                    part4 = LoadLayer(key, 4);
  const bool arc = R >= 10;
  double a1 = x2, a2 = y2;
  if (arc && a1 > a2) a2 += 360.0;
  m4vPoint3d S3(x1, y1, z1), E3(x2, y2, z2);
  if (arc) {
    S3 = m4vPoint3d(x1 + R * std::cos(a1 * kDegToRad), y1 + R * std::sin(a1 * kDegToRad), z1);
    E3 = m4vPoint3d(x1 + R * std::cos(a2 * kDegToRad), y1 + R * std::sin(a2 * kDegToRad), z2);
  }
  m4vVector3d side = D.CrossProduct(kUp);
  const m4vVector3d planD(D.x, D.y, 0);
  const double slope = planD.Length() > kCoincident ? (z2 - z1) / planD.Length() : 0.0;
  const int k1 = GetStackOrder(0, true), k2 = GetStackOrder(0, false), kt = GetStackOrder(1, true);

  auto text = [&](const m4vPoint3d& at, const m4vVector3d& normal, const m4vVector3d& dir, short code,
                  const m4vUniqueID& layer, bool flat) {
    if (vDrawDbEntity* t = DrawValueText3d(at, 0, 0, normal, dir, code, layer)) {
      t->SetColor(kRed);
      if (auto* tx = dynamic_cast<vDrawDbText*>(t); tx && flat) tx->penWidth = 158;
    }
  };
  auto divide = [&](const m4vPoint3d& s, const m4vPoint3d& e) {
    if (!arc) return DivideSegment3d(s, e, sp);
    std::vector<m4vPoint3d> pts = DivideArcXY(s.x, s.y, R, a1, a2);
    for (auto& q : pts) q.z = s.z;
    return pts;
  };
  // An arrow from the tail T onto the tip P.
  auto arrow = [&](const m4vPoint3d& tip, const m4vPoint3d& tail, const m4vVector3d& axis, const m4vVector3d& dir,
                   const m4vUniqueID& layer) {
    DrawLine3d(tip, tail, layer);
    DrawArrowHead3d(tip, axis, dir, layer, kWhite);
  };
  auto trapezoidLengths = [&](double& l1, double& l2) {
    const double r = std::max(std::fabs(q1), std::fabs(q2));
    g_LoadArrowRefValue = r;
    ArrowLength3d(q1, r, l1, la);
    ArrowLength3d(q2, r, l2, la);
  };
  // The loaded stretch of a trapezoid along an arc from the start point s (plan).
  auto arcStretch = [&](const m4vPoint3d& s, m4vPoint3d& A, m4vPoint3d& B) {
    const double lar = R * (a2 - a1) * kDegToRad;
    const double f1 = lar > 0 ? p[3] * 1000.0 / lar : 0.0, f2 = lar > 0 ? (p[3] + p[4]) * 1000.0 / lar : 0.0;
    A = PointOnArcXY(s.x, s.y, R, a1, a2, f1, 0);
    B = std::fabs(p[4]) > 1e-6 ? PointOnArcXY(s.x, s.y, R, a1, a2, f2, 0) : A;
    A.z = B.z = s.z;
    return std::fabs(p[4]) > 1e-6;
  };
  // The trapezoid's ends from `from` (straight: along dir). An arc with a loaded length turns
  // D and Side along its chord; answers 0 straight, 1 such an arc, 2 an arc with both ends at
  // one point.
  auto loadedStretch = [&](const m4vPoint3d& from, const m4vVector3d& dir, m4vPoint3d& A, m4vPoint3d& B) {
    if (!arc) {
      A = OffsetPoint3d(from, dir, p[3] * 1000.0);
      B = OffsetPoint3d(from, dir, (p[3] + p[4]) * 1000.0);
      return 0;
    }
    if (!arcStretch(from, A, B)) return 2;
    D = m4vVector3d(B.x - A.x, B.y - A.y, 0);
    side = D.CrossProduct(kUp);
    return 1;
  };

  // --- load diagram (parts 3 and 4) ---
  m4vPoint3d raisedS = S3, raisedE = E3;  // the ends of the torque diagram
  if (shape == 61) {
    const m4vVector3d V = q1 < 0 ? -kUp : kUp;
    raisedS = OffsetPoint3d(S3, V, (kt - 1) * la);
    raisedE = OffsetPoint3d(E3, V, (kt - 1) * la);
    const double zm = (raisedS.z + raisedE.z) / 2;
    std::vector<m4vPoint3d> pts = divide(raisedS, raisedE);
    if (arc)
      for (auto& q : pts) q.z = zm;
    for (const auto& q : pts) DrawMomentArc3d(q, q1 < 0 ? -D : D, part3, kWhite, 18, 270.0, 150.0);
    if (!arc) text(At(Mid(raisedS, raisedE), zm + 150), side, D, 30, part4, false);
    else text(At(PointOnArcXY(raisedS.x, raisedS.y, R, a1, a2, 0.5, 0), zm + 150), side, D, 30, part3, false);
  } else if (shape == 21) {
    m4vVector3d H = side;
    short code = 30;
    if (q1 > 0) {
      H = -side;
      code = 6;
    }
    const m4vVector3d O = -H;
    const std::vector<m4vPoint3d> pts =
        DivideSegment3d(OffsetPoint3d(S3, O, (kt - 1) * la), OffsetPoint3d(E3, O, (kt - 1) * la), sp);
    for (const auto& q : pts) {
      const m4vPoint3d t = OffsetPoint3d(q, O, la);
      arrow(q, t, kUp, q - t, part3);
    }
    const m4vPoint3d t0 = OffsetPoint3d(pts.front(), O, la), tn = OffsetPoint3d(pts.back(), O, la);
    DrawLine3d(t0, tn, part3);
    text(Mid(t0, tn), kUp, D, code, part4, false);
  } else if (shape == 11) {
    if (R > 10) D = -D;
    const m4vVector3d V = q1 < 0 ? -kUp : kUp;
    const m4vPoint3d s1 = OffsetPoint3d(S3, V, (k1 - 1) * la);
    double l1, l2;
    trapezoidLengths(l1, l2);
    m4vPoint3d A, B;
    if (loadedStretch(s1, D, A, B) == 2) D = -D;
    const double tA = q1 > 0 ? A.z + l1 : A.z - l1, tB = q2 > 0 ? B.z + l2 : B.z - l2;
    DrawLine3d(At(A, tA), At(B, tB), part3);
    const m4vVector3d W = (q1 > 0 || q2 > 0) ? -kUp : kUp;
    for (const auto& q : DivideSegment3d(At(A, s1.z), At(B, s1.z), sp)) {
      const double zb = q.z + PlanDistance(s1, q) * slope;
      const double top = InterpolateHeight(At(A, tA), At(B, tB), PlanDistance(A, q));
      DrawLine3d(At(q, zb), At(q, top), part3);
      DrawArrowHead3d(At(q, zb), side, W, part3, kWhite);
    }
    text(At(Mid(A, B), tA), side, D, q1 < 0 ? 6 : 30, part4, false);
  } else {
    m4vVector3d V = kUp;
    short code = 30;
    if (shape == 81) V = D.CrossProduct(kUp).CrossProduct(D);
    if (q1 < 0) {
      V = -V;
      code = 6;
    }
    const m4vPoint3d s1 = OffsetPoint3d(S3, V, (k1 - 1) * la), e1 = OffsetPoint3d(E3, V, (k1 - 1) * la);
    raisedS = s1;
    raisedE = e1;
    const std::vector<m4vPoint3d> pts = divide(s1, e1);
    for (const auto& q : pts) {
      const m4vPoint3d t = OffsetPoint3d(q, V, la);
      arrow(q, t, side, arc ? m4vVector3d(-V) : q - t, part3);
    }
    const double vz = V.Length() > 0 ? V.z / V.Length() : 0.0;
    if (!arc) {
      const m4vPoint3d t0 = OffsetPoint3d(pts.front(), V, la), tn = OffsetPoint3d(pts.back(), V, la);
      DrawLine3d(t0, tn, part3);
      text(Mid(t0, tn), side, D, code, part3, false);
    } else {
      DrawArcPolyline3d(s1.x, s1.y, s1.z + la * vz, R, a1, a2, part3);
      text(At(PointOnArcXY(s1.x, s1.y, R, a1, a2, 0.5, 0), s1.z + la * vz), side, D, code, part3, false);
    }
  }

  // --- flat diagram beside the member (parts 1 and 2) ---
  double s2 = q1 < 0 ? 1.0 : -1.0;
  m4vVector3d sideH(side.x, side.y, 0);
  const short flatCode = q1 > 0 ? 30 : 6;
  if (shape == 61) {
    const std::vector<m4vPoint3d> base = arc ? divide(At(S3, z1), At(E3, z1)) : DivideSegment3d(S3, E3, sp);
    const double t = arc ? (q1 < 0 ? -1.0 : 1.0) : s2;
    std::vector<m4vPoint3d> centres;
    for (const auto& q : base) {
      centres.push_back(OffsetPoint3d(q, sideH * t, (kt - 1) * la));
      DrawMomentArcZ(centres.back(), static_cast<int>(s2), sideH, part1, kWhite, 18, 180.0, 150.0);
    }
    if (!arc) {
      const double off = (kt - 1) * la + 150;
      text(Mid(OffsetPoint3d(base.front(), sideH * s2, off), OffsetPoint3d(base.back(), sideH * s2, off)), kUp, D,
           flatCode, part2, true);
    } else {
      const m4vPoint3d q = OffsetPoint3d(centres.front(), sideH * s2, la / 2);
      text(At(PointOnArcXY(q.x, q.y, R, a1, a2, 0.5, 0), (raisedS.z + raisedE.z) / 2 + 150), kUp, D, 30, part1,
           true);
    }
    return;
  }
  if (shape == 11) {
    double l1, l2;
    trapezoidLengths(l1, l2);
    m4vPoint3d A, B;
    if (loadedStretch(At(S3, z1), planD, A, B) == 1) {
      sideH = side;
      s2 = -s2;
      D = -D;
    }
    A.z = B.z = z1;
    const double off = (k2 - 1) * la;
    const m4vVector3d out = sideH * s2;
    const m4vPoint3d A1 = OffsetPoint3d(A, out, off), B1 = OffsetPoint3d(B, out, off);
    const m4vPoint3d A2 = OffsetPoint3d(A, out, off + l1), B2 = OffsetPoint3d(B, out, off + l2);
    DrawLine3d(A2, B2, part1);
    const m4vVector3d top(B2.x - A2.x, B2.y - A2.y, 0), along(B.x - A.x, B.y - A.y, 0);
    double sp2 = sp;
    if (top.Length() > kCoincident && along.Length() > kCoincident) {
      const double c = top.Normal().DotProduct(along.Normal());
      if (std::fabs(c) > kCoincident) sp2 = sp / c;
    }
    const std::vector<m4vPoint3d> baseRow = DivideSegment3d(At(A1, z1), At(B1, z1), sp);
    const std::vector<m4vPoint3d> topRow = DivideSegment3d(At(A2, z1), At(B2, z1), sp2);
    for (size_t i = 0; i < topRow.size() && i < baseRow.size(); ++i)
      arrow(baseRow[i], topRow[i], kUp, -out, part1);
    text(At(Mid(A2, B2), B2.z), kUp, D, flatCode, part2, true);
    return;
  }
  const std::vector<m4vPoint3d> base = DivideSegment3d(S3, E3, sp);
  if (shape == 21) {
    const m4vVector3d t = sideH * -s2;
    m4vPoint3d firstTail, lastTail;
    for (size_t i = 1; i < base.size(); ++i) {
      const m4vPoint3d a = OffsetPoint3d(base[i], t, (k2 - 1) * la), b = OffsetPoint3d(base[i - 1], t, k2 * la);
      const m4vVector3d lean(a.x - b.x, a.y - b.y, 0);
      if (i == 1) {
        const m4vPoint3d a0 = OffsetPoint3d(base[0], t, (k2 - 1) * la);
        firstTail = a0 + m4vVector3d(b.x - a.x, b.y - a.y, 0);
        arrow(a0, firstTail, kUp, lean, part1);
      }
      arrow(a, b, kUp, lean, part1);
      lastTail = b;
    }
    DrawLine3d(firstTail, lastTail, part1);
    text(Mid(firstTail, lastTail), kUp, D, q1 > 0 ? 6 : 30, part2, true);
    return;
  }
  if (!arc) {
    const m4vVector3d out = sideH * s2;
    for (const auto& q : base) arrow(OffsetPoint3d(q, out, (k2 - 1) * la), OffsetPoint3d(q, out, k2 * la), kUp, -out,
                                     part1);
    const m4vPoint3d b0 = OffsetPoint3d(base.front(), out, k2 * la), bn = OffsetPoint3d(base.back(), out, k2 * la);
    DrawLine3d(b0, bn, part1);
    text(Mid(b0, bn), kUp, D, flatCode, part2, true);
    return;
  }
  const double t = q1 < 0 ? -1.0 : 1.0;
  const m4vPoint3d c0(x1, y1, z1);
  m4vPoint3d firstB;
  bool first = true;
  for (const auto& q : divide(At(S3, z1), At(E3, z1))) {
    const m4vVector3d r = m4vVector3d(q.x - c0.x, q.y - c0.y, 0) * t;
    const m4vPoint3d a = At(OffsetPoint3d(q, r, (k2 - 1) * la), z1), b = At(OffsetPoint3d(q, r, k2 * la), z1);
    arrow(a, b, kUp, -r, part1);
    if (first) firstB = b;
    first = false;
  }
  const double rt = R + t * k2 * la;
  DrawArcPolyline3d(firstB.x, firstB.y, z1, rt, a1, a2, part1);
  text(At(PointOnArcXY(firstB.x, firstB.y, rt, a1, a2, 0.5, 0), (raisedS.z + raisedE.z) / 2 + 150), kUp, D,
       flatCode, part1, true);
}
