// Which node points move and which curves follow them: a node whose grids all move moves
// itself; a node that also carries grids that stay keeps its place and the moving grids get a
// new node point, so that the network splits there. After the transform a moved point that
// lands on another within the snap distance is merged into it and everything that used it is
// re-pointed.
#include <algorithm>
#include <cmath>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/ModelInput.h>

#include "../GridSpatialIndex.h"
#include "grid/GridEntityOps.h"
#include "grid/GridHelpers.h"
#include "grid/edit/AlgorithmGridEdit.h"

using lqGeo::lqPoint3D;

namespace {

lqPoint3D NodePosition(const CZAVNode* n) {
  double x, y, e;
  n->GetXYEon(x, y, e);
  return lqPoint3D(x, y, e);
}

std::vector<CZAVGrid*> GridsAt(const CZAVNode* n) {
  std::vector<CZAVEntity*> list;
  n->GetConnectedEntities(-2, list, 0);
  std::vector<CZAVGrid*> out;
  for (CZAVEntity* e : list)
    if (CZAVGrid* g = CZAVGrid::Cast(e); g && !g->isErased()) out.push_back(g);
  return out;
}

}  // namespace

// ------------------------------------------------------------------ collecting

void CAlgorithmGrid_Edit::CollectNodesForMove(const std::set<CZAVNode*>& nodes) {
  std::map<int, CNodePt*> byIndex;
  for (CZAVNode* n : nodes) {
    const int idx = GetBlockIdIndex(n);
    bool allIn = true;
    for (CZAVGrid* g : GridsAt(n))
      if (!selGrids_.count(g)) allIn = false;
    CNodePt* p = allIn ? FindNodeByIndex(idx) : new CNodePt(NodePosition(n), n);
    AddEditNodePoint(p);
    if (p) byIndex[idx] = p;
  }
  AttachCurvesOfSelectedGrids();
  if (op_ == kMove)
    CollectBracesAtNodes(byIndex);
  else
    CollectBraces();
}

void CAlgorithmGrid_Edit::CollectNodesAndCurvesForCopy(const std::set<CZAVNode*>& nodes) {
  for (CZAVNode* n : nodes) AddEditNodePoint(new CNodePt(NodePosition(n), n));
  CopyCurvesOfSelectedGrids();
}

void CAlgorithmGrid_Edit::CopyCurvesOfSelectedGrids() {
  for (CZAVGrid* g : selGrids_) {
    CGridCurve* c = FindCurveByIndex(GetBlockIdIndex(g));
    if (!c) {
      DebugHook(L"有重网格");
      continue;
    }
    auto* copy = new CGridCurve(*c);
    copy->ClearSplitPoints();
    copy->SetGrid(nullptr);
    copy->SetSourceGrid(c->GetGrid());
    copy->SetChanged(1);
    copy->SetReversed(0);
    copy->SetOverlap(0);
    AttachCurveEnds(copy, g, 1);
  }
}

void CAlgorithmGrid_Edit::AttachCurvesOfSelectedGrids() {
  for (CZAVGrid* g : selGrids_)
    if (CGridCurve* c = FindCurveByIndex(GetBlockIdIndex(g))) AttachCurveEnds(c, g, 1);
}

void CAlgorithmGrid_Edit::CollectNodesForStretch(const std::set<CZAVNode*>& nodes) {
  for (CZAVNode* n : nodes) {
    bool fresh = false;
    for (CZAVGrid* g : GridsAt(n)) {
      if (g->IsArc()) {
        fresh = true;
        break;
      }
      if (!stretchListFlag_ && (!nodes.count(g->GetNode1()) || !nodes.count(g->GetNode2()))) {
        fresh = true;
        break;
      }
    }
    CNodePt* p = fresh ? new CNodePt(NodePosition(n), n) : FindNodeByIndex(GetBlockIdIndex(n));
    AddEditNodePoint(p);
  }
  for (CZAVGrid* g : selGrids_)
    if (CGridCurve* c = FindCurveByIndex(GetBlockIdIndex(g)))
      AttachCurveEnds(c, g, !stretchListFlag_ || g->IsArc() ? 1 : 0);
}

void CAlgorithmGrid_Edit::CollectNodesForStretchNode(const std::set<CZAVNode*>& nodes) {
  for (CZAVNode* n : nodes) {
    bool centre = false;
    for (CZAVGrid* g : GridsAt(n)) {
      if (!g->IsArc()) continue;
      if (g->GetCenNode() == n)
        centre = true;
      else
        selGrids_.insert(g);  // an arc ending at a dragged node is re-formed
    }
    CNodePt* p = FindNodeByIndex(GetBlockIdIndex(n));
    if (p) p->SetData(centre ? reinterpret_cast<void*>(arcCentreMark_) : nullptr);
    AddEditNodePoint(p);
  }
}

CNodePt* CAlgorithmGrid_Edit::FindEditNodePoint(const lqPoint3D& q) const {
  const double tol = GridTolerances.first, cell = std::max(1000.0, 4.0 * tol);
  auto key = [&](double x, double y) {
    return std::pair<long, long>(static_cast<long>(std::floor(x / cell)), static_cast<long>(std::floor(y / cell)));
  };
  if (!editCellsValid_ || editCellsFor_ > editNodes_.size()) {
    editCells_.clear();
    editCellsFor_ = 0;
    editCellsValid_ = true;
  }
  for (; editCellsFor_ < editNodes_.size(); ++editCellsFor_)
    if (CNodePt* p = editNodes_[editCellsFor_]) editCells_[key(p->Pos().x, p->Pos().y)].emplace_back(editCellsFor_, p);
  const auto [cx, cy] = key(q.x, q.y);
  CNodePt* best = nullptr;
  std::size_t bestAt = 0;
  for (long i = cx - 1; i <= cx + 1; ++i)
    for (long j = cy - 1; j <= cy + 1; ++j) {
      auto it = editCells_.find({i, j});
      if (it == editCells_.end()) continue;
      for (auto [at, p] : it->second) {
        if (at >= editNodes_.size() || editNodes_[at] != p) continue;
        const bool same = is3D_ ? p->Pos().QEqual(q, tol) : p->GetPoint2D().QEqual(q.To2D(), tol);
        if (same && (!best || at < bestAt)) best = p, bestAt = at;
      }
    }
  return best;
}

int CAlgorithmGrid_Edit::AttachCurveEnds(CGridCurve* c, CZAVGrid* g, int allowNew) {
  int allFound = 1;
  auto attach = [&](CZAVNode* n, int role) {
    if (!n) return;
    const lqPoint3D pos = NodePosition(n);
    lqPoint3D q = pos;
    if (!is3D_) q.z = 0.0;
    CNodePt* p = FindEditNodePoint(q);
    if (!p && allowNew) {
      p = NewNodePoint(pos, n);
      AddEditNodePoint(p);
      allFound = 0;
    }
    if (!p) return;
    if (role == 0) c->SetCentre(p);
    if (role == 1) c->SetStart(p);
    if (role == 2) c->SetEnd(p);
    RegisterCurveAtNode(p, c);
  };
  if (g->IsArc()) attach(g->GetCenNode(), 0);
  attach(g->GetNode1(), 1);
  attach(g->GetNode2(), 2);
  c->SetChanged(1);
  editCurves_.push_back(c);
  return allFound;
}

CNodePt* CAlgorithmGrid_Edit::NewNodePoint(const lqPoint3D& pos, CZAVNode* node) {
  auto* p = new CNodePt(pos, node);
  if (op_ == kCopy || op_ == kStretch) p->SetEditMark(2);
  return p;
}

int CAlgorithmGrid_Edit::AddEditNodePoint(CNodePt* p) {
  if (p && IsEditNodePoint(p)) return 0;
  editNodes_.push_back(p);
  if (p) editSet_.insert(p);
  return 1;
}

void CAlgorithmGrid_Edit::AttachCurvesAtEditNodes() {
  const std::vector<CNodePt*> points(editNodes_);
  for (CNodePt* p : points)
    if (p && p->GetNode())
      for (CZAVGrid* g : GridsAt(p->GetNode()))
        if (CGridCurve* c = FindCurveByIndex(GetBlockIdIndex(g))) AttachCurveEnds(c, g, 1);
}

int CAlgorithmGrid_Edit::HasAllNodePoints(CZAVGrid* g) const {
  for (CZAVNode* n : {g->IsArc() ? g->GetCenNode() : nullptr, g->GetNode1(), g->GetNode2()}) {
    if (!n) continue;
    lqPoint3D q = NodePosition(n);
    if (!is3D_) q.z = 0.0;
    if (!FindEditNodePoint(q)) return 0;
  }
  return 1;
}

int CAlgorithmGrid_Edit::AllGridEndsInSet(const std::vector<CZAVGrid*>& grids,
                                          const std::set<CZAVNode*>& nodes) const {
  for (CZAVGrid* g : grids) {
    if (!g) {
      DebugHook(L"AllGridEndsInSet: null grid");
      continue;
    }
    if (!nodes.count(g->GetNode1()) || !nodes.count(g->GetNode2())) return 0;
  }
  return 1;
}

void CAlgorithmGrid_Edit::AppendNodePointToBase(CNodePt* p) { AppendNode(p); }

// ------------------------------------------------------------------ re-pointing

void CAlgorithmGrid_Edit::RegisterCurveAtNode(CNodePt* p, CGridCurve* c) {
  if (p) curvesAtNode_[p].push_back(c);
}

void CAlgorithmGrid_Edit::UnregisterCurveAtNode(CNodePt* p, CGridCurve* c) {
  auto it = curvesAtNode_.find(p);
  if (it != curvesAtNode_.end()) it->second.erase(std::remove(it->second.begin(), it->second.end(), c), it->second.end());
}

void CAlgorithmGrid_Edit::PurgeNullCurves(CNodePt* p) { UnregisterCurveAtNode(p, nullptr); }

void CAlgorithmGrid_Edit::ReplaceNodePointInCurves(CNodePt* oldPt, CNodePt* newPt,
                                                   const std::vector<CGridCurve*>* excluded) {
  auto it = curvesAtNode_.find(oldPt);
  if (it != curvesAtNode_.end())
    for (CGridCurve* c : it->second) {
      if (!c) continue;
      if (excluded && std::find(excluded->begin(), excluded->end(), c) != excluded->end()) continue;
      c->ReplaceNodePoint(oldPt, newPt);
    }
  ReplaceNodePointInBraces(oldPt, newPt);
}

void CAlgorithmGrid_Edit::ReplaceNodePointInBraces(CNodePt* oldPt, CNodePt* newPt) {
  for (auto& [b, p1, p2] : braces_) {
    if (p1 == oldPt) p1 = newPt;
    if (p2 == oldPt) p2 = newPt;
  }
}

void CAlgorithmGrid_Edit::MoveCurvesToNodePoint(CNodePt* oldPt, CNodePt* newPt) {
  if (!oldPt->GetNode()) return;
  for (CZAVGrid* g : GridsAt(oldPt->GetNode()))
    if (CGridCurve* c = FindCurveByIndex(GetBlockIdIndex(g))) {
      c->ReplaceNodePoint(oldPt, newPt);
      c->ComputeBox();
    }
  ReplaceNodePointInBraces(oldPt, newPt);
}

// ------------------------------------------------------------------ transforming

CNodePt* CAlgorithmGrid_Edit::AddNodePoint(CNodePt* p) {
  if (!index_) BuildIndex();
  if (index_->nodeSeq.count(p)) return p;
  if (CNodePt* hit = FindNodePoint(p->Pos(), nodes_, GridTolerances.first)) return hit;
  AppendNode(p);
  return nullptr;
}

CNodePt* CAlgorithmGrid_Edit::FindOtherNodePoint(CNodePt* p, const NodeList& list, double tol) const {
  auto same = [&](const CNodePt* q) {
    if (!q || q == p) return false;
    return is3D_ ? q->Pos().QEqual(p->Pos(), tol) : q->GetPoint2D().QEqual(p->GetPoint2D(), tol);
  };
  if (&list == &nodes_ && index_) return index_->FirstNodeNear(p->Pos(), tol, same);
  for (CNodePt* q : list)
    if (same(q)) return q;
  return nullptr;
}

void CAlgorithmGrid_Edit::MoveNodePointTo(CNodePt* p, const lqPoint3D& to) {
  if (!index_) BuildIndex();
  const bool indexed = index_->nodeSeq.count(p) != 0;
  const std::size_t seq = indexed ? index_->nodeSeq.at(p) : 0;
  if (indexed) index_->RemoveNode(p);
  p->SetPos(to);
  if (indexed) {
    index_->AddNode(p);
    index_->nodeSeq[p] = seq;
  }
}

void CAlgorithmGrid_Edit::TransformNodePoint(CNodePt* p) {
  lqPoint3D to = p->Pos();
  to.TransformBy(matrix_);
  MoveNodePointTo(p, to);
  p->TransformBy(lqGeo::lqMatrix3D());  // elevation and moved flag as a transform sets them
  transformed_.insert(p);
  editCellsValid_ = false;
}

void CAlgorithmGrid_Edit::MergeStep(std::size_t i, int recordMoved) {
  CNodePt* p = editNodes_[i];
  if (!p) return;
  const double snap = GridTolerances.first;
  if (m4vDbBlock* linked = p->GetLinkedEntity()) {
    CNodePt* q = AddNodePoint(p);
    if (q && q != p) {
      q->SetLinkedEntity(linked);
      q->SetMoved(1);
      ReplaceNodePointInCurves(p, q, nullptr);
      editSet_.erase(p);
      transformed_.erase(p);
      delete p;
      editNodes_[i] = q;
      editCellsValid_ = false;
      editSet_.insert(q);
    }
    return;
  }
  CNodePt* q = FindOtherNodePoint(p, nodes_, snap);
  if (q && IsEditNodePoint(q)) q = nullptr;  // two moving points never merge here
  if (q) {
    q->SetMoved(1);
    MoveCurvesToNodePoint(p, q);
    if (q->GetNode() && p->GetNode()) {
      std::vector<CZAVEntity*> voids;
      MergeNodeInto(p->GetNode(), q->GetNode(), &voids);
    }
    editSet_.erase(p);
    transformed_.erase(p);
    CNodePt* gone = p;
    RemoveNodePoint(gone);
    editNodes_[i] = q;
    editCellsValid_ = false;
    editSet_.insert(q);
  } else if (recordMoved && p->GetNode()) {
    movedNodes_.push_back(p->GetNode());
  }
}

void CAlgorithmGrid_Edit::TransformAndMergeNodes(m4vMatrix3d*, int recordMoved) {
  for (std::size_t i = 0; i < editNodes_.size(); ++i) {
    if (!editNodes_[i]) continue;
    TransformNodePoint(editNodes_[i]);
    MergeStep(i, recordMoved);
  }
}

void CAlgorithmGrid_Edit::TransformAllThenMergeNodes(m4vMatrix3d*, int recordMoved) {
  for (CNodePt* p : editNodes_)
    if (p) TransformNodePoint(p);
  for (std::size_t i = 0; i < editNodes_.size(); ++i) MergeStep(i, recordMoved);
}

void CAlgorithmGrid_Edit::AddEditCurves() {
  for (CGridCurve*& c : editCurves_) {
    if (!c->GetSourceGrid()) {
      c->ComputeBox();
      continue;
    }
    if (AddCurve(c)) {
      delete c;
      c = nullptr;
    }
  }
  editCurves_.erase(std::remove(editCurves_.begin(), editCurves_.end(), nullptr), editCurves_.end());
}
