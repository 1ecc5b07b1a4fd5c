// The edits that change the shape of single grids: a geometry the command computed (extend,
// offset) or a kept part (trim) applied to the first selected grid, the arcs that a dragged
// node re-forms with their sagitta kept, and arcs turned round by a mirror.
#include <cmath>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <core/ModelInput.h>
#include <plao/ZAVPlao.h>

#include "grid/GridEntityOps.h"
#include "grid/edit/AlgorithmGridEdit.h"

using lqGeo::lqPoint2D;
using lqGeo::lqPoint3D;

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegToRad = 3.14159265358979 / 180.0;

m4vPoint3d Polar(double cx, double cy, double r, double a) { return {cx + r * std::cos(a), cy + r * std::sin(a), 0.0}; }

// Plane centre of the circle through three plan points; false when they lie on one line.
bool CircleCentre(const m4vPoint3d& a, const m4vPoint3d& b, const m4vPoint3d& c, double& x, double& y) {
  const double d = 2.0 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  if (std::abs(d) < 1e-9) return false;
  const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  x = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
  y = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
  return true;
}

// Centre of the circle through three points in space; false when they lie on one line.
bool CircleCentre3D(const m4vPoint3d& a, const m4vPoint3d& b, const m4vPoint3d& c, m4vPoint3d& out) {
  const m4vVector3d u{b.x - a.x, b.y - a.y, b.z - a.z}, v{c.x - a.x, c.y - a.y, c.z - a.z};
  const m4vVector3d w = u.CrossProduct(v);
  const double ww = w.DotProduct(w);
  if (ww < 1e-12) return false;
  const m4vVector3d t1 = w.CrossProduct(u), t2 = v.CrossProduct(w);
  const double uu = u.DotProduct(u), vv = v.DotProduct(v);
  out = {a.x + (t1.x * vv + t2.x * uu) / (2 * ww), a.y + (t1.y * vv + t2.y * uu) / (2 * ww),
         a.z + (t1.z * vv + t2.z * uu) / (2 * ww)};
  return true;
}

}  // namespace

int GetPickedCurveGeometry(const vDrawDbCurve* c, double& sx, double& sy, double& sz, double& ex, double& ey,
                           double& ez, double& radius, double& cx, double& cy, double& sa, double& ea) {
  sx = sy = sz = ex = ey = ez = radius = cx = cy = sa = ea = 0.0;
  if (!c) return 0;
  const CString name = c->getClassName();
  // Our framework hands extended and offset lines as lines; polylines give their first piece.
  if (name.CompareNoCase(L"m4vDbPolyline") == 0 || name.CompareNoCase(L"m4vDb2dPolyLine") == 0 ||
      name.CompareNoCase(L"m4vDbLine") == 0) {
    if (c->GetVertexCount() < 2) return 0;
    const m4vPoint3d a = c->GetVertexAt(0), b = c->GetVertexAt(1);
    sx = a.x, sy = a.y, sz = a.z, ex = b.x, ey = b.y, ez = b.z;
    return 1;
  }
  if (name.CompareNoCase(L"m4vDbArc") == 0) {
    const auto* arc = vDrawDbArc::cast(const_cast<vDrawDbCurve*>(c));
    if (!arc) return 0;
    cx = arc->GetCenter().x, cy = arc->GetCenter().y, radius = arc->GetRadius();
    sa = arc->GetStartAngle(), ea = arc->GetEndAngle();
    if (arc->GetClock() == 1) std::swap(sa, ea);
    const m4vPoint3d a = Polar(cx, cy, radius, sa), b = Polar(cx, cy, radius, ea);
    sx = a.x, sy = a.y, ex = b.x, ey = b.y;
    return 1;
  }
  return 0;
}

void CAlgorithmGrid_Edit::ApplyPickedCurve(const vDrawDbCurve* picked, int inPlace) {
  if (selGrids_.empty()) return;
  double sx, sy, sz, ex, ey, ez, r, cx, cy, sa, ea;
  if (!GetPickedCurveGeometry(picked, sx, sy, sz, ex, ey, ez, r, cx, cy, sa, ea)) return;
  CZAVGrid* g = *selGrids_.begin();
  CGridCurve* c = FindCurveByIndex(GetBlockIdIndex(g));
  if (!c || !c->GetStart() || !c->GetEnd()) return;
  CNodePt* s = c->GetStart();
  CNodePt* e = c->GetEnd();
  lqPoint3D p1 = s->Pos(), p2 = e->Pos();
  p1.x = sx, p1.y = sy, p2.x = ex, p2.y = ey;
  if (is3D_) p1.z = sz, p2.z = ez;
  lqPoint3D pc;
  const bool arc = c->IsArc() && c->GetCentre();
  if (arc) {
    pc = c->GetCentre()->Pos();
    pc.x = cx, pc.y = cy;
  }
  if (inPlace) {
    for (auto [p, to] : {std::pair{s, p1}, std::pair{e, p2}}) {
      MoveNodePointTo(p, to);
      p->SetMoved(1);
    }
    if (arc) {
      c->GetCentre()->SetPos(pc);
      c->GetCentre()->SetMoved(1);
      c->SetArcParams(sa, ea, r);
    }
    c->SetChanged(1);
    return;
  }
  auto* d = new CGridCurve(*c);
  d->ClearSplitPoints();
  d->SetGrid(nullptr);
  d->SetSourceGrid(g);
  d->SetChanged(1);
  d->SetReversed(0);
  d->SetOverlap(0);
  const double snap = GridTolerances.first;
  d->SetStart(FindOrCreateNodePoint(&p1, nullptr, snap));
  d->SetEnd(FindOrCreateNodePoint(&p2, nullptr, snap));
  if (arc) {
    d->SetCentre(FindOrCreateNodePoint(&pc, nullptr, snap));
    d->SetArcParams(sa, ea, r);
  }
  if (AddCurve(d)) delete d;
}

void CAlgorithmGrid_Edit::TrimToPickedCurve(const vDrawDbCurve* picked) {
  if (selGrids_.empty()) return;
  double sx, sy, sz, ex, ey, ez, r, cx, cy, sa, ea;
  GetPickedCurveGeometry(picked, sx, sy, sz, ex, ey, ez, r, cx, cy, sa, ea);
  CGridCurve* c = FindCurveByIndex(GetBlockIdIndex(*selGrids_.begin()));
  if (!c || !c->GetStart() || !c->GetEnd()) return;
  const lqPoint2D s(sx, sy), e(ex, ey), a = c->GetStart()->GetPoint2D(), b = c->GetEnd()->GetPoint2D();
  const double snap = GridTolerances.first;
  lqPoint3D ps(sx, sy, 0.0), pe(ex, ey, 0.0);
  if (s.QEqual(a, snap))
    c->SetEnd(FindOrCreateNodePoint(&pe, nullptr, snap));
  else if (s.QEqual(b, snap))
    c->SetStart(FindOrCreateNodePoint(&pe, nullptr, snap));
  else if (e.QEqual(b, snap))
    c->SetStart(FindOrCreateNodePoint(&ps, nullptr, snap));
  else if (e.QEqual(a, snap))
    c->SetEnd(FindOrCreateNodePoint(&ps, nullptr, snap));
  if (c->IsArc()) c->ComputeArcParams();
  c->SetChanged(1);
}

m4vPoint3d DragArcCentre(double r, const m4vPoint3d& c, double a1, double a2, int moved, const m4vPoint3d& p,
                         int* failed) {
  if (failed) *failed = 0;
  if (a1 > a2) a2 += kTwoPi;
  const m4vPoint3d S{c.x + r * std::cos(a1), c.y + r * std::sin(a1), c.z};
  const m4vPoint3d E{c.x + r * std::cos(a2), c.y + r * std::sin(a2), c.z};
  const double am = 0.5 * (a1 + a2);
  const m4vPoint3d M{c.x + r * std::cos(am), c.y + r * std::sin(am), c.z};
  m4vPoint3d S2 = S, E2 = E;
  if (moved == 0)
    S2 = p;
  else if (moved == 1)
    E2 = p;
  else
    return c;
  const double h = r * (1.0 - std::cos((a2 - a1) / 2.0));
  // The new middle lies off the new chord as the old one lay off the old chord.
  const m4vVector3d u{S.x - E.x, S.y - E.y, 0.0}, v{S2.x - E2.x, S2.y - E2.y, 0.0};
  const m4vPoint3d O{(S.x + E.x) / 2, (S.y + E.y) / 2, 0.0};
  const m4vVector3d w{M.x - O.x, M.y - O.y, 0.0};
  double phi = std::atan2(u.x * w.y - u.y * w.x, u.x * w.x + u.y * w.y);
  const double vl = std::hypot(v.x, v.y);
  if (vl < 1e-9) return c;
  const double vx = (v.x * std::cos(phi) - v.y * std::sin(phi)) / vl * h;
  const double vy = (v.x * std::sin(phi) + v.y * std::cos(phi)) / vl * h;
  const m4vPoint3d W{(S2.x + E2.x) / 2 + vx, (S2.y + E2.y) / 2 + vy, (S2.z + E2.z) / 2};
  m4vPoint3d c3 = c;
  if (!CircleCentre3D(S2, W, E2, c3) && failed) *failed = 1;
  double x = c.x, y = c.y;
  if (!CircleCentre(S2, W, E2, x, y)) return c;
  if (std::abs(c3.x - x) > 2 || std::abs(c3.y - y) > 2) DebugHook(L"测试阶段－－拖动所求圆心与1.8不同!");
  return {x, y, c3.z};
}

void CAlgorithmGrid_Edit::ReformArcsForStretchNode(m4vMatrix3d*, std::vector<CGridCurve*>& reformed) {
  for (CZAVGrid* g : std::vector<CZAVGrid*>(selGrids_.begin(), selGrids_.end())) {
    CZAVNode* cn = g->GetCenNode();
    CZAVNode* sn = g->GetNode1();
    CZAVNode* en = g->GetNode2();
    const bool cIn = selNodes_.count(cn) != 0, sIn = selNodes_.count(sn) != 0, eIn = selNodes_.count(en) != 0;
    if (cIn && sIn && eIn) continue;
    CGridCurve* C = FindCurveByIndex(GetBlockIdIndex(g));
    CNodePt* P0 = cn ? FindNodeByIndex(GetBlockIdIndex(cn)) : nullptr;
    if (!C || !P0) continue;
    C->SetChanged(1);
    std::vector<CZAVEntity*> at;
    cn->GetConnectedEntities(-2, at, 0);
    const std::size_t n = at.size();
    if (n == 0) {
      DebugHook(L"节点网格关联失效");
      continue;
    }
    CNodePt* K = P0;
    bool fresh = false;
    if (n > 1) {
      K = new CNodePt(P0->Pos(), cn);
      K->SetElevation(P0->GetElevation());
      K->Set3D(P0->Get3D());
      {
        EntityWriteScope w(cn);
        cn->RemoveConnectedID(GetBlockIdIndex(g));
      }
      C->SetCentre(K);
      fresh = true;
    }
    if (sIn && eIn) {
      if (n > 1) RegisterCurveAtNode(K, C);
      AddEditNodePoint(K);
      continue;
    }
    int moved = 2;
    m4vPoint3d P;
    auto at3 = [](const CZAVNode* node) {
      double x, y, z;
      node->GetXYEon(x, y, z);
      return m4vPoint3d{x, y, z};
    };
    if (sIn) moved = 0, P = frame_.Apply(at3(sn));
    else if (eIn) moved = 1, P = frame_.Apply(at3(en));
    double cx, cy, r, a1, a2;
    g->GetGeometry(cx, cy, r, a1, a2, 1);
    const m4vPoint3d centre = DragArcCentre(r, {cx, cy, K->Pos().z}, a1 * kDegToRad, a2 * kDegToRad, moved, P, nullptr);
    MoveNodePointTo(K, lqPoint3D(centre.x, centre.y, is3D_ ? centre.z : 0.0));
    K->SetMoved(1);
    reformed.push_back(C);
    CNodePt* Q = AddNodePoint(K);
    if (Q && Q != K) {
      C->SetCentre(Q);
      ReplaceNodePointInCurves(K, Q, nullptr);
      if (fresh) delete K;
    }
  }
}

void CAlgorithmGrid_Edit::DetachArcCentres(const std::set<CZAVNode*>& nodes) {
  for (std::size_t i = 0; i < editNodes_.size(); ++i) {
    CNodePt* P = editNodes_[i];
    if (!P || reinterpret_cast<std::int64_t>(P->GetData()) != arcCentreMark_ || !P->GetNode()) continue;
    CZAVNode* n = P->GetNode();
    std::vector<CZAVEntity*> at;
    n->GetConnectedEntities(-2, at, 0);
    std::vector<CZAVGrid*> K;
    for (CZAVEntity* e : at)
      if (auto* g = CZAVGrid::Cast(e); g && g->IsArc() && g->GetCenNode() == n && !nodes.count(g->GetNode1()) &&
                                       !nodes.count(g->GetNode2()))
        K.push_back(g);
    if (K.empty()) continue;
    auto* P2 = new CNodePt(P->Pos(), n);
    editSet_.erase(P);
    editNodes_[i] = P2;
    editCellsValid_ = false;
    editSet_.insert(P2);
    for (CZAVGrid* g : K) {
      if (CGridCurve* C = FindCurveByIndex(GetBlockIdIndex(g))) {
        C->ReplaceNodePoint(P, P2);
        RegisterCurveAtNode(P2, C);
        C->SetChanged(1);
      }
      ReplaceNodePointInBraces(P, P2);
      EntityWriteScope w(n);
      n->RemoveConnectedID(GetBlockIdIndex(g));
    }
  }
}

void CAlgorithmGrid_Edit::MirrorArcs(const std::vector<CGridCurve*>& curves) {
  for (CGridCurve* c : curves)
    if (c && c->IsArc()) {
      MirrorArcCurve(c);
      c->SetReversed(1);
      c->ComputeArcParams();
    }
}

void CAlgorithmGrid_Edit::MirrorArcCurve(CGridCurve* c) {
  CNodePt* s = c->GetStart();
  c->SetStart(c->GetEnd());
  c->SetEnd(s);
  auto* g = CZAVGrid::Cast(c->GetGrid());
  if (!g) return;
  EntityWriteScope w(g);
  std::vector<CZAVEntity*> plaos;
  g->GetMembersOfKind(62, plaos);
  for (CZAVEntity* e : plaos)
    if (auto* p = CZAVPlao::Cast(e); p && p->GetDefWidth() != 0 && p->GetEC() != 0) {
      EntityWriteScope pw(p);
      p->SetEC(-p->GetEC());
    }
  // The grid's ends exchanged with its beams and walls turned round as for any reversed grid
  // (end elevations and heights exchanged, side offsets negated, loads measured from the other
  // end).
  ReverseGrid(g, 1);
  g->SetGeometryCacheValid(0);
}

void CAlgorithmGrid_Edit::RecomputeArcs(const std::vector<CGridCurve*>& curves) {
  for (CGridCurve* c : curves)
    if (c && c->IsArc()) c->ComputeArcParams();
}
