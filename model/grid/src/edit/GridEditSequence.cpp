// One edit, step by step: record the transform, sort the picked objects, build the node
// points and curves of the operation, run the base algorithm (which cuts and writes them with
// the overrides of GridEditWriting.cpp), then make the nodes' and the free members follow.
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVInsert.h>
#include <ZAVNode.h>
#include <column/ZAVColumn.h>
#include <core/ColumnCreators.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <core/SlabGeneration.h>
#include <load/ZAVLoad.h>
#include <plao/ZAVPlao.h>
#include <wall/ZAVWall.h>

#include "grid/edit/AlgorithmGridEdit.h"

namespace {

constexpr double kRadToDeg = 180.0 / 3.14159265358979;

CZAVEntity* LiveEntityOf(vDrawDbEntity* obj) {
  auto* ref = CZAVInsert::cast(obj);
  if (!ref || ref->isErased()) return nullptr;
  auto* e = dynamic_cast<CZAVEntity*>(ref->GetBlock());
  return e && IsLiveBlock(e) ? e : nullptr;
}

std::vector<CZAVEntity*> Attached(const CZAVNode* n, int kind) {
  std::vector<CZAVEntity*> out;
  n->GetConnectedEntities(kind, out, 0);
  return out;
}

}  // namespace

void CAlgorithmGrid_Edit::SortSelection(const Selection& sel) {
  for (vDrawDbEntity* obj : sel) {
    CZAVEntity* e = LiveEntityOf(obj);
    if (!e) continue;
    switch (e->GetKind()) {
      case 71:
        if (auto* l = CZAVLoad::Cast(e); l && l->IsMovingLoad()) freeLoads_.push_back(GetBlockIdIndex(l));
        break;
      case 103:
        selPiles_.insert(e);
        break;
      case 169:
        freeFillerWalls_.insert(e);
        break;
      case -2:
        selGrids_.insert(CZAVGrid::Cast(e));
        break;
      case -1:
        selNodes_.insert(CZAVNode::Cast(e));
        break;
      default:
        break;
    }
  }
  CollectSlabs();
  CollectSecondaryBeams();
}

void CAlgorithmGrid_Edit::Edit(const Selection& sel, int inPlace, int firstRun, int op, m4vMatrix3d* frame,
                               const m4vPoint3d& p1, const m4vPoint3d& p2, double angle,
                               const std::vector<m4vPoint3d>& stretched, const vDrawDbCurve* picked,
                               const std::vector<vDrawDbCurve*>& trimCurves) {
  inPlace_ = inPlace;
  SetTransform(op, frame, p1, p2, angle);
  if (firstRun) SortSelection(sel);

  const bool mirrorInPlace = op == kMirror && inPlace;
  if (op == kStretchNode) {
    ClearSelectedGrids();
    std::vector<CGridCurve*> reformed;
    CollectNodesForStretchNode(selNodes_);
    CollectBraces();
    ReformArcsForStretchNode(frame, reformed);
    DetachArcCentres(selNodes_);
    TransformAndMergeNodes(frame, 0);
    RecomputeArcs(reformed);
  } else if (op == kOffset) {
    // The commands hand the offset curve as the picked curve; the grid is the selection's.
    ApplyPickedCurve(picked, inPlace);
  } else if (op == kExtend) {
    ApplyPickedCurve(picked, 0);
  } else if (op == kTrim) {
    TrimToPickedCurve(trimCurves.empty() ? nullptr : trimCurves.front());
  } else if (op == kStretch) {
    stretchListFlag_ = stretched.empty() ? 0 : 1;
    CollectNodesForStretch(selNodes_);
    TransformAndMergeNodes(frame, 0);
    AddEditCurves();
  } else if (op == kMove || op == kRotate || mirrorInPlace) {
    if (firstRun)
      CollectNodesForMove(selNodes_);
    else
      DebugHook(L"不能多次编辑");
    TransformAllThenMergeNodes(frame, 0);
    AddEditCurves();
    if (op == kMirror) MirrorArcs(editCurves_);
    if (op == kRotate) RecomputeArcs(editCurves_);
  } else if (op == kCopy || op == kMirror) {
    if (firstRun) {
      CollectNodesAndCurvesForCopy(selNodes_);
      CollectBraces();
      if (op == kCopy) TakeCopySnapshot();
    } else if (op == kCopy) {
      RestoreCopySnapshot();
    } else {
      DebugHook(L"镜像不会出现这种情况");
    }
    TransformAndMergeNodes(frame, 1);
    for (CGridCurve*& c : editCurves_) {
      if (!c->GetSourceGrid()) {
        c->ComputeBox();
        continue;
      }
      if (CGridCurve* existing = AddCurve(c)) {
        existing->SetChanged(1);
        existing->SetSourceGrid(c->GetSourceGrid());
        if (CZAVGrid* s = CZAVGrid::Cast(c->GetSourceGrid())) recordedMembers_[s] = s->GetMemberIDs();
        delete c;
        c = nullptr;
      }
    }
    std::vector<CGridCurve*> kept;
    for (CGridCurve* c : editCurves_)
      if (c) kept.push_back(c);
    if (op == kMirror) MirrorArcs(kept);
    ClearEditNodes();
    editCurves_.clear();
  }

  Execute();
  DeleteInvalidGrids();

  std::map<CZAVSlab*, CZAVSlab*> copied;
  int effective = op;
  if (op == kOffset) effective = inPlace ? kMove : kCopy;
  if (mirrorInPlace) {
    for (CGridCurve* c : editCurves_)
      if (auto* g = CZAVGrid::Cast(c ? c->GetGrid() : nullptr)) {
        std::vector<CZAVEntity*> plaos;
        g->GetMembersOfKind(62, plaos);
        for (CZAVEntity* e : plaos)
          if (auto* p = CZAVPlao::Cast(e); p && std::abs(p->GetDR()) == 1) {
            EntityWriteScope w(p);
            p->SetDR(-p->GetDR());
          }
      }
    effective = kMove;
  }

  if ((effective >= kCopy && effective <= kOffset) || effective == kStretchNode) {
    for (m4vDbBlock* b : GetNewNodes()) {
      CNodePt* p = FindNodeByIndex(GetBlockIdIndex(b));
      if (!p) continue;
      if (auto* from = CZAVNode::Cast(p->GetLinkedEntity()))
        FollowNodeEdit(from, CZAVNode::Cast(b), effective, p->GetEditMark() == 2 ? 1 : 0);
      p->SetLinkedEntity(nullptr);
    }
    if (effective == kStretch || effective == kStretchNode) TransformSlabs();
    if (effective == kCopy || effective == kMirror) {
      UpdateBraces();
      CopySlabs(copied);
      CopyMidSlabs();
      UpdateSecondaryBeams(matrix_, 1);
      UpdateLoads(1);
    }
    if (effective == kMove || effective == kRotate) {
      UpdateBraces();
      TransformSlabs();
      UpdateSecondaryBeams(matrix_, 0);
      UpdateLoads(0);
    }
    if (effective == kStretch || effective == kStretchNode) UpdateSecondaryBeams(matrix_, 0);
  }
  RefreshChangedEntities();

  if (!storey_ || !storey_->Is3DFloor()) {
    FormFloorSlabs(0, storey_, effective);
    FormFloorMidSlabs(0, storey_, effective);
    FixCopiedSlabLoadTransfer(copied);
    UpdateStairs(copied);
    RefreshSlabLayouts();
  }
  UpdatePiles();
  UpdateFillerWalls(picked);
}

void CAlgorithmGrid_Edit::RefreshChangedEntities() {
  for (m4vDbBlock* b : GetTouchedGrids())
    if (auto* e = dynamic_cast<CZAVEntity*>(b); e && IsLiveBlock(e)) e->Update(3);
  for (m4vDbBlock* b : GetNewGrids())
    if (auto* e = dynamic_cast<CZAVEntity*>(b); e && IsLiveBlock(e)) e->Update(3);
  for (m4vDbBlock* b : GetNewNodes())
    if (auto* e = dynamic_cast<CZAVEntity*>(b); e && IsLiveBlock(e)) e->Update(3);
  for (m4vDbBlock* b : GetMovedNodes()) {
    auto* n = CZAVNode::Cast(b);
    if (!n || !IsLiveBlock(n)) continue;
    for (CZAVEntity* e : Attached(n, -2)) {
      if (auto* g = CZAVGrid::Cast(e))
        g->SetGeometryCacheValid(0);
      else
        DebugHook(L"RefreshChangedEntities: null grid");
    }
    n->Update(3);
  }
}

// Members carry no edit mark in this library: emptying the selection is what the stretch of
// nodes needs (the arcs at the dragged nodes are collected anew).
void CAlgorithmGrid_Edit::ClearSelectedGrids() { selGrids_.clear(); }

void CAlgorithmGrid_Edit::ClearSelectedNodes() { selNodes_.clear(); }

// The columns and node loads of the node a node point was made from, onto the node written
// for it: copies for copy and mirror copy, moved for move, rotate and stretch (rotate and
// stretch leave the columns of points that a stretch or copy created alone).
void CAlgorithmGrid_Edit::FollowNodeEdit(CZAVNode* from, CZAVNode* to, int op, int newPoint) {
  if (!from || !to || from == to || !IsLiveBlock(from)) return;
  CZAVBzcInfo* storey = storey_ ? storey_ : to->GetStdFloorInfo();
  const std::vector<CZAVEntity*> columns = Attached(from, 11);
  if ((op == kCopy || op == kMirror) && !newPoint) {
    {
      EntityWriteScope w(to);
      to->CopyLoads(from, false, true, true);
      to->CopyCustomProperties(from);
    }
    for (CZAVEntity* e : columns) {
      auto* c = CZAVColumn::Cast(e);
      if (!c) continue;
      auto* d = CZAVColumn::Cast(c->Duplicate());
      if (!d) continue;
      if (ZavIndexList* loads = d->GetLoadList()) loads->clear();
      d->SetNodeIndex(GetBlockIdIndex(to));
      d->SetNodeID(to->GetID());
      if (op == kMirror) d->SetAG(std::fmod(2.0 * angle_ * kRadToDeg - c->GetAG() + 720.0, 360.0));
      RegisterNewColumn(storey, to, 0, d);
      InsertBlockIntoZrcs(storey, 11, d, nullptr);
      EntityWriteScope w(d);
      d->CopyLoads(c, false, true, true);
      d->CopyCustomProperties(c);
    }
    return;
  }
  const bool moves = op == kMove || ((op == kRotate || op == kStretch) && !newPoint);
  if (!moves) return;
  for (CZAVEntity* e : columns) {
    auto* c = CZAVColumn::Cast(e);
    if (!c) continue;
    const int idx = GetBlockIdIndex(c);
    {
      EntityWriteScope w(c);
      c->SetNodeIndex(GetBlockIdIndex(to));
      c->SetNodeID(to->GetID());
      if (std::abs(angle_) > 0.01 && op == kRotate) c->Rotate(angle_ * kRadToDeg);
    }
    {
      EntityWriteScope w(from);
      from->RemoveConnectedID(idx);
    }
    EntityWriteScope w(to);
    to->AddConnectedID(idx);
  }
  EntityWriteScope w(to);
  to->CopyLoads(from, false, true, true);
  to->CopyCustomProperties(from);
}
