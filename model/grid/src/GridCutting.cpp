// Cutting curves at the node points on them and at their crossings with other curves.
#include <cmath>

#include <ZAVGrid.h>
#include <ZAVNode.h>

#include "grid/AlgorithmGrid.h"
#include "grid/GridHelpers.h"

using lqGeo::lqMath;
using lqGeo::lqPoint2D;
using lqGeo::lqPoint3D;

namespace {
lqPoint3D Flat(const lqPoint3D& p, int is3D) { return is3D ? p : lqPoint3D(p.x, p.y, 0.0); }

bool SameCircle(const CGridCurve* a, const CGridCurve* b, double tol) {
  return std::fabs(a->GetRadius() - b->GetRadius()) < tol &&
         a->GetCentre()->GetPoint2D().QEqual(b->GetCentre()->GetPoint2D(), tol);
}
}  // namespace

void CAlgorithmGrid::SplitAtNode(CGridCurve* c, CNodePt* p, double tol) {
  if (c->IsEndPoint(p)) return;
  if (is3D_ ? !c->ContainsPoint3D(p, tol) : !c->ContainsPoint2D(p, tol)) return;
  const double snap = GridTolerances.first;
  int code = 0;
  if (c->IsArc()) {
    if (!c->GetCentre()) return;
    double sa, ea, r;
    c->GetArcParams(sa, ea, r);
    code = lqMath::PtOnArc(p->GetPoint2D(), c->GetCentre()->GetPoint2D(), r, sa, ea, snap);
  } else {
    if (!c->GetStart() || !c->GetEnd()) return;
    code = lqMath::PtOnLine(Flat(p->Pos(), is3D_), Flat(c->GetStart()->Pos(), is3D_), Flat(c->GetEnd()->Pos(), is3D_),
                            snap);
  }
  if (code != 3) return;
  c->AddSplitPoint(p, snap);
  if (!p->GetNode()) {
    lqPoint3D q(p->Pos().x, p->Pos().y, p->GetElevation());
    if (InterpolateElevation(c, q)) p->SetElevation(q.z);
  }
}

int CAlgorithmGrid::InterpolateElevation(CGridCurve* c, lqPoint3D& q) {
  if (is3D_) return 0;
  const CZAVGrid* g = CZAVGrid::Cast(c->GetGrid());
  if (!g) return 0;
  const CZAVNode *n1 = g->GetNode1(), *n2 = g->GetNode2();
  if (!n1 || !n2) return 0;
  const int a = GetNodeEon(n1), b = GetNodeEon(n2);
  if (a != b) {
    double x1, y1, x2, y2;
    n1->GetXY(x1, y1);
    n2->GetXY(x2, y2);
    const double L = std::hypot(x2 - x1, y2 - y1);
    if (L <= 0) return 0;
    q.z = a + (b - a) * std::hypot(q.x - x1, q.y - y1) / L;
    return 1;
  }
  if (RoundToInt(q.z) == a) return 0;
  q.z = a;
  return 1;
}

int CAlgorithmGrid::IntersectCurves(CGridCurve* c1, CGridCurve* c2, int flag3d, double tol) {
  if (c1 == c2) return 0;
  int kind = 0;
  if (flag3d ? !c1->MayMeet3D(*c2, kind, tol) : !c1->MayMeet(*c2, kind, tol)) return 0;
  int created = 0;
  if (kind == 0) {
    if (!c1->GetStart() || !c1->GetEnd() || !c2->GetStart() || !c2->GetEnd()) return 1;
    lqPoint3D x;
    int k1 = 0, k2 = 0;
    const int n = lqMath::LineLineIns(Flat(c1->GetStart()->Pos(), flag3d), Flat(c1->GetEnd()->Pos(), flag3d),
                                      Flat(c2->GetStart()->Pos(), flag3d), Flat(c2->GetEnd()->Pos(), flag3d), x, k1,
                                      k2, tol, 0.001);
    if (n == -1) {
      SplitOverlap(c1, c2);
      return 1;
    }
    if (n == 0) return 1;
    auto onSeg = [](int k) { return k >= 1 && k <= 3; };
    bool gotElevation = false;
    if (k1 == 3 && onSeg(k2)) {
      lqPoint3D q = x;
      CNodePt* p = FindOrCreateNodePoint(&q, &created, tol);
      c1->AddSplitPoint(p, tol);
      if (created) {
        lqPoint3D e(x.x, x.y, p->GetElevation());
        if (InterpolateElevation(c1, e)) {
          p->SetElevation(e.z);
          gotElevation = true;
        }
      }
    }
    if (k2 == 3 && onSeg(k1)) {
      lqPoint3D q = x;
      CNodePt* p = FindOrCreateNodePoint(&q, &created, tol);
      c2->AddSplitPoint(p, tol);
      if (created || !gotElevation) {
        if (!p->GetNode()) {
          lqPoint3D e(x.x, x.y, p->GetElevation());
          if (InterpolateElevation(c2, e)) p->SetElevation(e.z);
        }
      }
    }
    return 1;
  }
  if (kind == 1 || kind == 2) {
    CGridCurve* L = kind == 1 ? c1 : c2;
    CGridCurve* A = kind == 1 ? c2 : c1;
    if (!L->GetStart() || !L->GetEnd() || !A->GetCentre()) return 1;
    double sa, ea, r;
    A->GetArcParams(sa, ea, r);
    lqPoint2D pts[2];
    int codes[2] = {0, 0};
    const lqPoint2D ls = L->GetStart()->GetPoint2D(), le = L->GetEnd()->GetPoint2D();
    const int n = lqMath::LineArcIns(ls, le, A->GetCentre()->GetPoint2D(), r, sa, ea, pts, codes, tol);
    for (int i = 0; i < n && i < 2; ++i) {
      if (codes[i] != 3 || lqMath::PtOnLine(pts[i], ls, le, tol) != 3) continue;
      lqPoint3D q(pts[i].x, pts[i].y, 0.0);
      CNodePt* p = FindOrCreateNodePoint(&q, &created, tol);
      L->AddInteriorSplitPoint(p, tol);
      bool got = false;
      if (created) {
        lqPoint3D e(q.x, q.y, p->GetElevation());
        if (InterpolateElevation(L, e)) {
          p->SetElevation(e.z);
          got = true;
        }
      }
      if (!A->IsEndPoint(p)) {
        A->AddInteriorSplitPoint(p, tol);
        if ((created || !got) && !p->GetNode()) {
          lqPoint3D e(q.x, q.y, p->GetElevation());
          if (InterpolateElevation(A, e)) p->SetElevation(e.z);
        }
      }
    }
    return 1;
  }
  // Two arcs.
  if (!c1->GetCentre() || !c2->GetCentre()) return 1;
  double sa1, ea1, r1, sa2, ea2, r2;
  c1->GetArcParams(sa1, ea1, r1);
  c2->GetArcParams(sa2, ea2, r2);
  const bool same = SameCircle(c1, c2, tol);
  std::vector<lqPoint2D> pts;
  std::vector<std::pair<int, int>> codes;
  if (same) {
    // One circle: the common points are the ends of each arc that lie on the other.
    for (CGridCurve* a : {c1, c2})
      for (CNodePt* e : {a->GetStart(), a->GetEnd()}) {
        if (!e) continue;
        pts.push_back(e->GetPoint2D());
        codes.emplace_back(lqMath::PtOnArc(e->GetPoint2D(), c1->GetCentre()->GetPoint2D(), r1, sa1, ea1, tol),
                           lqMath::PtOnArc(e->GetPoint2D(), c2->GetCentre()->GetPoint2D(), r2, sa2, ea2, tol));
      }
  } else {
    lqPoint2D out[2];
    int k1[2] = {0, 0}, k2[2] = {0, 0};
    const int n = lqMath::ArcArcIns(c1->GetCentre()->GetPoint2D(), r1, sa1, ea1, c2->GetCentre()->GetPoint2D(), r2,
                                    sa2, ea2, out, k1, k2, tol);
    for (int i = 0; i < n && i < 2; ++i) {
      pts.push_back(out[i]);
      codes.emplace_back(k1[i], k2[i]);
    }
  }
  auto onArc = [](int k) { return k >= 1 && k <= 3; };
  bool any = false;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const auto [k1, k2] = codes[i];
    if (!((k1 == 3 && onArc(k2)) || (k2 == 3 && onArc(k1)))) continue;
    any = true;
    lqPoint3D q(pts[i].x, pts[i].y, 0.0);
    CNodePt* p = FindOrCreateNodePoint(&q, &created, tol);
    if (created) {
      lqPoint3D e(q.x, q.y, p->GetElevation());
      if (InterpolateElevation(c1, e) || InterpolateElevation(c2, e)) p->SetElevation(e.z);
    }
    c1->AddInteriorSplitPoint(p, tol);
    c2->AddInteriorSplitPoint(p, tol);
  }
  if (same) {
    (void)any;
    c1->SetOverlap(1);
    c2->SetOverlap(1);
  }
  return 1;
}

void CAlgorithmGrid::SplitOverlap(CGridCurve* c1, CGridCurve* c2) {
  const bool sameEnds = (c1->GetStart() == c2->GetStart() && c1->GetEnd() == c2->GetEnd()) ||
                        (c1->GetStart() == c2->GetEnd() && c1->GetEnd() == c2->GetStart());
  if (sameEnds) {
    for (CGridCurve* c : {c1, c2}) {
      c->SetOverlap(1);
      c->SetChanged(1);
    }
    return;
  }
  const double snap = GridTolerances.first, merge = GridTolerances.second;
  for (auto [a, b] : {std::pair{c1, c2}, std::pair{c2, c1}})
    for (CNodePt* e : {a->GetStart(), a->GetEnd()}) {
      if (!e) continue;
      if (lqMath::PtOnLine(Flat(e->Pos(), is3D_), Flat(b->GetStart()->Pos(), is3D_), Flat(b->GetEnd()->Pos(), is3D_),
                           snap) != 3)
        continue;
      lqPoint3D q = e->Pos();
      CNodePt* p = FindOrCreateNodePoint(&q, nullptr, merge);
      b->AddSplitPoint(p, merge);
    }
  for (CGridCurve* c : {c1, c2}) {
    c->SetOverlap(1);
    c->SetChanged(1);
  }
}
