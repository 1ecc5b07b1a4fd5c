// Which curves a run has to visit. A run cuts curves at node points and at their crossings;
// in a storey whose grid network is already cut (every crossing and every node on a line is a
// node at the ends of its grid lines) only what the run was given can cut or be cut: curves
// that are new, marked changed or re-ended, curves at node points that are new or moved, and
// the curves that share a plan cell with those (the pairs a visit of every curve would meet).
// The rest of the storey takes no part, so a run costs what is near the change. A run given
// nothing (Init) visits every curve: that is the one that cuts a storey written uncut.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <ZAVGrid.h>
#include <ZAVNode.h>

#include "GridSpatialIndex.h"
#include "grid/AlgorithmGrid.h"

namespace {

// A node point that is not where its node entity is: new (no entity yet), moved, or with
// another elevation.
bool NodePointChanged(const CNodePt* p, int is3D) {
  if (!p) return false;
  const CZAVNode* n = p->GetNode();
  if (!n || p->GetMoved()) return true;
  double x, y, e;
  n->GetXYEon(x, y, e);
  const lqGeo::lqPoint3D& q = p->Pos();
  return q.x != x || q.y != y || (is3D && q.z != e) || p->GetElevation() != e;
}

bool CurveChanged(const CGridCurve* c, int is3D) {
  if (c->GetChanged()) return true;
  const CZAVGrid* g = CZAVGrid::Cast(c->GetGrid());
  if (!g || g->isErased()) return true;
  if (c->GetStartIndex() != g->GetNode1idNew() || c->GetEndIndex() != g->GetNode2idNew()) return true;
  if (c->IsArc() && c->GetCentreIndex() != g->GetCenidNew()) return true;
  for (const CNodePt* p : {c->GetStart(), c->GetEnd(), c->GetCentre()})
    if (NodePointChanged(p, is3D)) return true;
  return false;
}

// The plan extent of a curve from its node points now.
struct Extent {
  double x0 = 0, x1 = -1, y0 = 0, y1 = -1;
  bool Empty() const { return x1 < x0; }
  void Add(double x, double y) {
    if (Empty()) {
      x0 = x1 = x, y0 = y1 = y;
      return;
    }
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  void Add(const Extent& o) {
    if (o.Empty()) return;
    Add(o.x0, o.y0);
    Add(o.x1, o.y1);
  }
  bool Meets(const Extent& o, double margin) const {
    return !Empty() && !o.Empty() && o.x0 - margin <= x1 && x0 <= o.x1 + margin && o.y0 - margin <= y1 &&
           y0 <= o.y1 + margin;
  }
};

Extent ExtentOf(const CGridCurve* c) {
  Extent e;
  if (c->IsArc() && c->GetCentre()) {
    double sa, ea, r;
    c->GetArcParams(sa, ea, r);
    const lqGeo::lqPoint3D& q = c->GetCentre()->Pos();
    e.Add(q.x - r, q.y - r);
    e.Add(q.x + r, q.y + r);
  }
  for (const CNodePt* p : {c->GetStart(), c->GetEnd()})
    if (p) e.Add(p->Pos().x, p->Pos().y);
  return e;
}

}  // namespace

std::vector<char> CAlgorithmGrid::CurvesInReach(const std::vector<CGridCurve*>& order) const {
  std::vector<char> reach(order.size(), 0);
  std::unordered_set<std::int64_t> cells;
  std::vector<std::int64_t> scratch;
  Extent seeds;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const CGridCurve* c = order[i];
    if (!c || !CurveChanged(c, is3D_)) continue;
    reach[i] = 1;
    scratch.clear();
    index_->CurveCells(c, scratch);
    cells.insert(scratch.begin(), scratch.end());
    seeds.Add(ExtentOf(c));
  }
  for (const CNodePt* p : nodes_)
    if (p && NodePointChanged(p, is3D_)) {
      cells.insert(index_->KeyAt(p->Pos()));
      seeds.Add(p->Pos().x, p->Pos().y);
    }
  // A run given nothing (Init) reads and cuts the whole storey.
  if (cells.empty()) return std::vector<char>(order.size(), 1);
  // A curve shares a cell with a seed only within a few cells of it: the exact test for those.
  const double margin = 3 * index_->cell;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const CGridCurve* c = order[i];
    if (!c || reach[i] || !ExtentOf(c).Meets(seeds, margin)) continue;
    scratch.clear();
    index_->CurveCells(c, scratch);
    reach[i] = std::any_of(scratch.begin(), scratch.end(), [&](std::int64_t k) { return cells.count(k) != 0; });
  }
  return reach;
}
