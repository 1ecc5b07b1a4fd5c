#include "grid/AlgorithmGrid.h"

#include <algorithm>
#include <cmath>

#include <LayerGJ.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>

#include "GridSpatialIndex.h"
#include "grid/GridEntityOps.h"
#include "grid/GridHelpers.h"
#include <common/InputRanges.h>
#include <core/ModelInput.h>

using lqGeo::lqPoint3D;

namespace {
constexpr double kDegToRad = 3.14159265358979 / 180.0;

double CellFor() { return std::max(2000.0, 4.0 * std::max(GridTolerances.first, GridTolerances.second)); }

// A curve with a point beyond the coordinate range is refused whole: nothing enters the network.
bool Refused(std::initializer_list<lqPoint3D> points) {
  for (const lqPoint3D& p : points)
    if (!zavrange::IsPointInRange(p.x, p.y, p.z)) {
      zavrange::RefuseInput(zavrange::PointRefusal(p.x, p.y, p.z));
      return true;
    }
  return false;
}
}  // namespace

namespace {
// Everything in the buckets along a curve, once each, in sequence order.
template <class T>
void Gather(const GridBuckets& idx, const CGridCurve* c,
            const std::unordered_map<std::int64_t, std::vector<T*>>& buckets,
            const std::unordered_map<const T*, std::size_t>& seq, std::vector<T*>& out) {
  std::vector<std::int64_t> scratch;
  for (auto k : idx.CellsOf(c, scratch)) {
    auto it = buckets.find(k);
    if (it != buckets.end()) out.insert(out.end(), it->second.begin(), it->second.end());
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  std::sort(out.begin(), out.end(), [&](const T* a, const T* b) { return seq.at(a) < seq.at(b); });
}

template <class T>
void EraseValue(std::map<int, T*>& m, const T* v) {
  for (auto it = m.begin(); it != m.end();) it = it->second == v ? m.erase(it) : std::next(it);
}
}  // namespace

CAlgorithmGrid::CAlgorithmGrid() = default;

CAlgorithmGrid::CAlgorithmGrid(CZAVBzcInfo* storey, int clearResults, double mergeDistance)
    : clearResults_(clearResults), storey_(storey) {
  GridTolerances.second = mergeDistance;
  is3D_ = storey && storey->Is3DFloor() ? 1 : 0;
}

CAlgorithmGrid::~CAlgorithmGrid() { FreeRecords(); }

void CAlgorithmGrid::FreeRecords() {
  for (CGridCurve*& c : curves_) {
    delete c;
    c = nullptr;
  }
  for (CNodePt*& p : nodes_) {
    delete p;
    p = nullptr;
  }
  curves_.clear();
  nodes_.clear();
  nodeMap_.clear();
  curveMap_.clear();
  index_.reset();
  curveIndex_.reset();
}

void CAlgorithmGrid::SetStorey(CZAVBzcInfo* storey) {
  storey_ = storey;
  is3D_ = storey && storey->Is3DFloor() ? 1 : 0;
}

void CAlgorithmGrid::AppendNode(CNodePt* p) {
  nodes_.push_back(p);
  if (index_) index_->AddNode(p);
}

void CAlgorithmGrid::BuildIndex() {
  index_ = std::make_unique<SpatialIndex>(CellFor());
  for (CNodePt* p : nodes_)
    if (p) index_->AddNode(p);
}

void CAlgorithmGrid::ClearResults() {
  newGrids_.clear();
  newNodes_.clear();
  movedNodes_.clear();
  touchedGrids_.clear();
}

// ------------------------------------------------------------------ reading

void CAlgorithmGrid::Init() {
  is3D_ = storey_ && storey_->Is3DFloor() ? 1 : 0;
  InitNodes(1);
  Execute();
}

void CAlgorithmGrid::InitNodes(int merge) {
  ClearResults();
  ReadNodes(storey_, merge);
  MergePendingNodes();
  InitGrids(storey_);
}

void CAlgorithmGrid::ReadNodes(CZAVBzcInfo* storey, int merge) {
  CLayerGJ* layer = GetBzcLayerGJ(storey);
  m4vDbGroup* group = layer ? storey->GetGroup(-1) : nullptr;
  if (!group || !g_pModelProject) return;
  if (!index_) BuildIndex();
  for (const m4vUniqueID& uid : group->zIds()) {
    CZAVNode* node = g_pModelProject->GetById<CZAVNode>(uid);
    if (!node || node->isErased()) continue;
    if (merge) {
      double x, y, e;
      node->GetXYEon(x, y, e);
      lqPoint3D q(x, y, is3D_ ? e : 0.0);
      if (CNodePt* hit = FindNodePoint(q, nodes_, GridTolerances.second)) {
        pendingMerges_.emplace_back(node, hit->GetNode());
        continue;
      }
    }
    auto* p = new CNodePt(node);
    p->Set3D(is3D_);
    nodeMap_[GetBlockIdIndex(node)] = p;
    AppendNode(p);
  }
}

void CAlgorithmGrid::MergePendingNodes() {
  for (auto& [dup, kept] : pendingMerges_) {
    std::vector<CZAVEntity*> scratch;
    MergeNodeInto(dup, kept, &scratch);
  }
  pendingMerges_.clear();
}

void CAlgorithmGrid::InitGrids(CZAVBzcInfo* storey) {
  m4vDbGroup* group = storey ? storey->GetGroup(-2) : nullptr;
  if (!group || !g_pModelProject) return;
  curveIndex_.reset();
  for (const m4vUniqueID& uid : group->zIds()) {
    CZAVGrid* g = g_pModelProject->GetById<CZAVGrid>(uid);
    if (!g || g->isErased()) continue;
    if (CGridCurve* c = MakeCurveFromGrid(g)) {
      curves_.push_back(c);
      curveMap_[GetBlockIdIndex(g)] = c;
    }
  }
}

CGridCurve* CAlgorithmGrid::MakeCurveFromGrid(CZAVGrid* grid) {
  int s = -1, e = -1;
  GetGridNodeIndices(grid, &s, &e);
  CNodePt* ps = FindNodeByIndex(s);
  CNodePt* pe = FindNodeByIndex(e);
  if (!ps || !pe) {
    invalidGrids_.push_back(grid);
    return nullptr;
  }
  auto* c = new CGridCurve(nullptr, nullptr);
  c->SetStart(ps);
  c->SetEnd(pe);
  c->SetGrid(grid);
  c->Set3D(IsOn3DFloor(grid));
  if (grid->IsArc()) {
    CNodePt* pc = FindNodeByIndex(grid->GetCenidNew());
    if (!pc) {
      invalidGrids_.push_back(grid);
      delete c;
      return nullptr;
    }
    c->SetCentre(pc);
    double cx, cy, r, a1, a2;
    if (GridArcDegrees(grid, cx, cy, r, a1, a2)) c->SetArcParams(a1 * kDegToRad, a2 * kDegToRad, r);
  }
  c->ComputeBox();
  return c;
}

CNodePt* CAlgorithmGrid::FindNodePoint(const lqPoint3D& q, const NodeList& list, double tol) const {
  auto matches = [&](const CNodePt* p) {
    const lqPoint3D& pp = p->Pos();
    if (pp.x - q.x > tol || pp.y - q.y > tol) return false;
    if (is3D_) return pp.z - q.z <= tol && pp.QEqual(q, tol);
    return pp.To2D().QEqual(q.To2D(), tol);
  };
  if (&list == &nodes_ && index_) return index_->FirstNodeNear(q, tol, matches);
  for (CNodePt* p : list)
    if (p && matches(p)) return p;
  return nullptr;
}

CNodePt* CAlgorithmGrid::FindNodeByIndex(int index) const {
  auto it = nodeMap_.find(index);
  return it == nodeMap_.end() ? nullptr : it->second;
}

CGridCurve* CAlgorithmGrid::FindCurveByIndex(int index) const {
  auto it = curveMap_.find(index);
  return it == curveMap_.end() ? nullptr : it->second;
}

CNodePt* CAlgorithmGrid::FindOrCreateNodePoint(lqPoint3D* q, int* created, double tol) {
  if (!index_) BuildIndex();
  if (CNodePt* hit = FindNodePoint(*q, nodes_, tol)) {
    if (created) *created = 0;
    return hit;
  }
  auto* p = new CNodePt(*q, nullptr);
  if (!is3D_) {
    lqPoint3D pos = p->Pos();
    pos.z = 0.0;
    p->SetPos(pos);
  }
  p->Set3D(is3D_);
  p->SetElevation(q->z);
  AppendNode(p);
  if (created) *created = 1;
  return p;
}

CNodePt* CAlgorithmGrid::AddNodePoint(CNodePt* p) {
  if (!index_) BuildIndex();
  if (CNodePt* hit = FindNodePoint(p->Pos(), nodes_, GridTolerances.first)) return hit;
  AppendNode(p);
  return nullptr;
}

// ------------------------------------------------------------------ adding

// The new curve joins the list, or gives way to a coinciding one (1 added, 0 not).
int CAlgorithmGrid::OfferCurve(CGridCurve* c, CGridCurve** out) {
  if (CGridCurve* same = AddCurve(c)) {
    delete c;
    if (out) *out = same;
    return 0;
  }
  if (out) *out = c;
  return 1;
}

int CAlgorithmGrid::AddLine(lqPoint3D* p1, lqPoint3D* p2, CGridCurve** out) {
  if (Refused({*p1, *p2})) return 0;
  int c1 = 0, c2 = 0;
  CNodePt* a = FindOrCreateNodePoint(p1, &c1, GridTolerances.second);
  CNodePt* b = FindOrCreateNodePoint(p2, &c2, GridTolerances.second);
  if (a == b) return 0;
  auto* c = new CGridCurve(a, b, is3D_);
  c->SetChanged(1);
  return OfferCurve(c, out);
}

int CAlgorithmGrid::AddLineQ(m4vPoint3d* p1, m4vPoint3d* p2, CGridCurve** out) {
  lqPoint3D a(p1->x, p1->y, p1->z), b(p2->x, p2->y, p2->z);
  return AddLine(&a, &b, out);
}

int CAlgorithmGrid::AddArc(m4vPoint3d* centre, double radius, double startAngle, double endAngle, CGridCurve** out) {
  lqPoint3D cq(centre->x, centre->y, is3D_ ? centre->z : 0.0);
  if (Refused({cq, cq.Polar(startAngle, radius), cq.Polar(endAngle, radius)})) return 0;
  const double snap = GridTolerances.first;
  CNodePt* pc = FindOrCreateNodePoint(&cq, nullptr, snap);
  auto* c = new CGridCurve(pc, radius, startAngle, endAngle);
  c->ComputeBox();
  c->SetChanged(1);
  lqPoint3D s = cq.Polar(startAngle, radius), e = cq.Polar(endAngle, radius);
  c->SetStart(FindOrCreateNodePoint(&s, nullptr, snap));
  c->SetEnd(FindOrCreateNodePoint(&e, nullptr, snap));
  return OfferCurve(c, out);
}

int CAlgorithmGrid::AddArcPts(lqPoint3D* start, lqPoint3D* end, lqPoint3D* centre, CGridCurve** out) {
  if (Refused({*start, *end, *centre})) return 0;
  const double snap = GridTolerances.first;
  CNodePt* ps = FindOrCreateNodePoint(start, nullptr, snap);
  CNodePt* pe = FindOrCreateNodePoint(end, nullptr, snap);
  CNodePt* pc = FindOrCreateNodePoint(centre, nullptr, snap);
  auto* c = new CGridCurve(ps, pe, is3D_, pc);
  c->SetChanged(1);
  return OfferCurve(c, out);
}

CGridCurve* CAlgorithmGrid::AddCurve(CGridCurve* c) {
  CGridCurve* same = FindSameCurve(c);
  if (!same) {
    c->ComputeBox();
    curves_.push_back(c);
    if (curveIndex_) curveIndex_->Add(c);
  }
  return same;
}

CAlgorithmGrid::CurveIndex& CAlgorithmGrid::SyncCurveIndex() {
  // Rebuilt too when the distances grew past its cells (a look-up then spans few cells).
  if (curveIndex_ && curveIndex_->epoch == GridGeometryEpoch() && curveIndex_->cell >= CellFor()) return *curveIndex_;
  curveIndex_ = std::make_unique<CurveIndex>(CellFor(), GridGeometryEpoch());
  for (CGridCurve* e : curves_)
    if (e) curveIndex_->Add(e);
  return *curveIndex_;
}

// The first curve of the list that coincides with c. A coinciding straight curve has an end
// within the snap distance of c's start along and across the line (so within twice it), a
// coinciding arc its centre within the snap distance of c's: only the curves with a point
// near there are compared, in list order.
CGridCurve* CAlgorithmGrid::FindSameCurve(CGridCurve* c) {
  const double snap = GridTolerances.first, prec = lqGeo::lqUtil::GetPrecision();
  auto flat = [&](const CNodePt* p) {
    lqPoint3D q = p ? p->Pos() : lqPoint3D();
    if (!is3D_) q.z = 0.0;
    return q;
  };
  auto same = [&](CGridCurve* e) {
    if (e->IsArc() != c->IsArc()) return false;
    if (c->IsArc()) {
      if (e->GetRadius() != c->GetRadius()) return false;
      if (!e->GetCentre() || !c->GetCentre() || !flat(e->GetCentre()).QEqual(flat(c->GetCentre()), snap)) return false;
      return e->MidPoint().QEqual(c->MidPoint(), prec);
    }
    if (!e->GetStart() || !e->GetEnd() || !c->GetStart() || !c->GetEnd()) return false;
    lqGeo::lqLine3D le(flat(e->GetStart()), flat(e->GetEnd())), lc(flat(c->GetStart()), flat(c->GetEnd()));
    if (lc.Relation(le, 0.01, snap) != lqGeo::lqCoincide) return false;
    if (flat(c->GetStart()).QEqual(flat(e->GetEnd()), prec)) e->SetReversed(1);
    return true;
  };
  CurveIndex& idx = SyncCurveIndex();
  std::vector<CGridCurve*> near;
  if (const CNodePt* at = c->IsArc() ? c->GetCentre() : c->GetStart())
    idx.Near(at->Pos(), 2.0 * snap + 1.0, near);
  if (idx.Holds(c) && std::find(near.begin(), near.end(), c) == near.end()) {
    near.push_back(c);
    std::sort(near.begin(), near.end(), [&](const CGridCurve* a, const CGridCurve* b) { return idx.seq.at(a) < idx.seq.at(b); });
  }
  for (CGridCurve* e : near) {
    if (e == c) {
      DebugHook(L"不可能发生");
      return c;
    }
    if (same(e)) return e;
  }
  return nullptr;
}

// ------------------------------------------------------------------ running

int CAlgorithmGrid::HasCurves() { return curves_.empty() ? 0 : 1; }

void CAlgorithmGrid::Execute() { RunSteps(nullptr); }

void CAlgorithmGrid::ExecuteCurve(CGridCurve* c) { RunSteps(c); }

void CAlgorithmGrid::RunSteps(CGridCurve* only) {
  if (!HasCurves()) return;
  if (clearResults_) ClearResults();
  BuildIndex();
  curveIndex_.reset();  // the run cuts, re-points and removes curves
  const double snap = GridTolerances.first;

  // Curves in list order, each with a sequence number so that pairs are met once, earlier first.
  // A whole run visits the curves within reach of what changed (GridRunRegion.cpp).
  std::vector<CGridCurve*> order(curves_.begin(), curves_.end());
  if (!only) {
    const std::vector<char> reach = CurvesInReach(order);
    for (std::size_t i = 0; i < order.size(); ++i)
      if (!reach[i]) order[i] = nullptr;
  }
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i]) index_->AddCurve(order[i], i);

  // Cut at node points (list order); node points made later in this run take no part.
  std::vector<CNodePt*> near;
  auto cutAtNodes = [&](CGridCurve* c) {
    near.clear();
    CandidateNodes(c, snap, near);
    for (CNodePt* p : near) SplitAtNode(c, p, snap);
  };
  if (only) {
    cutAtNodes(only);
  } else {
    for (CGridCurve* c : order)
      if (c) cutAtNodes(c);
  }

  // Crossings: each pair once.
  std::vector<CGridCurve*> others;
  if (only) {
    others.clear();
    CandidateCurves(only, snap, others);
    for (CGridCurve* e : others)
      if (e != only) IntersectCurves(e, only, is3D_, snap);
  } else {
    for (CGridCurve* c1 : order) {
      if (!c1) continue;
      others.clear();
      CandidateCurves(c1, snap, others);
      const std::size_t s1 = index_->curveSeq.at(c1);
      for (CGridCurve* c2 : others)
        if (index_->curveSeq.at(c2) > s1) IntersectCurves(c1, c2, is3D_, snap);
    }
  }

  WriteNodes(nullptr);

  for (auto it = curves_.begin(); it != curves_.end();) {
    CGridCurve* c = *it;
    if (!c) {
      ++it;
      continue;
    }
    if (only && !c->GetChanged()) {
      ++it;
      continue;
    }
    c->SortSplitPoints();
    if (c->GetChanged()) {
      const int code = WriteCurve(c, storey_, newGrids_, touchedGrids_);
      if (code == 8 && !noTrack_) {
        OnRemoveCurve(c);
        EraseValue(curveMap_, c);
        delete c;
        it = curves_.erase(it);
        continue;
      }
    }
    c->ClearSplitPoints();
    ++it;
  }
  curveIndex_.reset();
}


void CAlgorithmGrid::CandidateNodes(const CGridCurve* c, double, std::vector<CNodePt*>& out) const {
  Gather(*index_, c, index_->nodes, index_->nodeSeq, out);
}

void CAlgorithmGrid::CandidateCurves(const CGridCurve* c, double, std::vector<CGridCurve*>& out) const {
  Gather(*index_, c, index_->curves, index_->curveSeq, out);
}

CZAVNode* CAlgorithmGrid::WriteNode(CNodePt* p, CZAVBzcInfo* storey) { return p->Write(storey); }

void CAlgorithmGrid::WriteNodes(NodeList::iterator* from) {
  for (auto it = from ? *from : nodes_.begin(); it != nodes_.end(); ++it) {
    CNodePt* p = *it;
    if (!p) continue;
    if (CZAVNode* made = WriteNode(p, storey_)) {
      newNodes_.push_back(made);
      nodeMap_[GetBlockIdIndex(made)] = p;
    } else if (p->GetMoved() && p->GetNode()) {
      movedNodes_.push_back(p->GetNode());
    }
    p->SetMoved(0);
  }
}

void CAlgorithmGrid::DeleteInvalidGrids() {
  for (m4vDbBlock* b : invalidGrids_)
    if (CZAVGrid* g = CZAVGrid::Cast(b)) EraseGridWithMembers(g);
  invalidGrids_.clear();
}

int CAlgorithmGrid::RemoveNodePoint(CNodePt*& p) {
  auto it = std::find(nodes_.begin(), nodes_.end(), p);
  if (!p || it == nodes_.end()) return 0;
  EraseValue(nodeMap_, p);
  if (index_) index_->RemoveNode(p);
  nodes_.erase(it);
  delete p;
  p = nullptr;
  return 1;
}

int CAlgorithmGrid::RemoveCurve(CGridCurve*& c) {
  auto it = std::find(curves_.begin(), curves_.end(), c);
  if (!c || it == curves_.end()) return 0;
  EraseValue(curveMap_, c);
  curves_.erase(it);
  curveIndex_.reset();
  delete c;
  c = nullptr;
  return 1;
}

int CAlgorithmGrid::CheckCurveNodes() {
  const double snap = GridTolerances.first;
  for (CGridCurve* c : curves_) {
    if (!c) continue;
    for (CNodePt* p : {c->GetStart(), c->GetEnd(), c->IsArc() ? c->GetCentre() : nullptr}) {
      if (!p && p != c->GetCentre()) continue;
      if (!p) continue;
      if (!FindNodePoint(p->Pos(), nodes_, snap)) {
        DebugHook(L"网要的点不在集合内");
        return 0;
      }
    }
  }
  return 1;
}

void CAlgorithmGrid::OnRemoveCurve(CGridCurve*) {}
