// The grid-edit algorithm's state: construction, the transform of one edit and the copy
// snapshot from which a repeated copy starts again.
#include <cmath>
#include <string>

#include <ZAVBzcInfo.h>
#include <testkit/transcript.h>

#include "grid/edit/AlgorithmGridEdit.h"

CNodePt2::CNodePt2(CNodePt* p) : CNodePt(*p) { SetData(nullptr); }

CGridCurve2::CGridCurve2(CGridCurve* c) : CGridCurve(*c) {}

lqGeo::lqMatrix3D MatrixToLq(const m4vMatrix3d& m) { return m; }

CAlgorithmGrid_Edit::CAlgorithmGrid_Edit(CZAVBzcInfo* storey, int clearResults)
    : CAlgorithmGrid(storey, clearResults, GridTolerances.second) {}

CAlgorithmGrid_Edit::~CAlgorithmGrid_Edit() {
  for (CNodePt2* p : snapNodes_) delete p;
  for (CGridCurve2* c : snapCurves_) delete c;
}

void CAlgorithmGrid_Edit::ReportUnavailable(int kind, const wchar_t* what) {
  if (!reported_.insert(kind).second) return;
  zavplat::Transcript::Instance().Record(L"log", std::wstring(L"grid edit: ") + what + L": not available");
}

void CAlgorithmGrid_Edit::SetTransform(int op, m4vMatrix3d* frame, const m4vPoint3d& p1, const m4vPoint3d& p2,
                                       double angle) {
  if (frame) {
    // Off the spatial storey an edit moves in plan only.
    if (!storey_ || !storey_->Is3DFloor()) (*frame)(3, 2) = 0.0;
    matrix_ = MatrixToLq(*frame);
    frame_ = *frame;
  }
  op_ = op;
  if (op == kMirror) {
    angle_ = std::atan2(p2.y - p1.y, p2.x - p1.x);
    mirrorStart_ = lqGeo::lqPoint3D(p1.x, p1.y, 0.0);
    mirrorEnd_ = lqGeo::lqPoint3D(p2.x, p2.y, 0.0);
  } else {
    angle_ = angle;
  }
  ClearResults();
  recordedMembers_.clear();
  SetClearResults(0);
}

void CAlgorithmGrid_Edit::TakeCopySnapshot() {
  std::map<CNodePt*, CNodePt2*> made;
  for (CNodePt2* p : snapNodes_) delete p;
  snapNodes_.clear();
  for (CNodePt* p : editNodes_) {
    if (!p) continue;
    auto* s = new CNodePt2(p);
    snapNodes_.push_back(s);
    made[p] = s;
  }
  for (CGridCurve2* c : snapCurves_) delete c;
  snapCurves_.clear();
  auto find = [&](CNodePt* p) -> CNodePt2* {
    auto it = made.find(p);
    return it == made.end() ? nullptr : it->second;
  };
  for (CGridCurve* c : editCurves_) {
    CNodePt2* s = find(c->GetStart());
    CNodePt2* e = find(c->GetEnd());
    if (!s || !e) continue;  // an end outside the edit: not repeated
    auto* r = new CGridCurve2(c);
    r->ClearSplitPoints();
    r->snapStart = s;
    r->snapEnd = e;
    if (c->GetCentre()) r->snapCentre = find(c->GetCentre());
    snapCurves_.push_back(r);
  }
  snapBraces_.clear();
  for (auto& [b, p1, p2] : braces_) {
    CNodePt2* s1 = find(p1);
    CNodePt2* s2 = find(p2);
    if (s1 && s2) snapBraces_.emplace_back(b, s1, s2);
  }
}

void CAlgorithmGrid_Edit::RestoreCopySnapshot() {
  curvesAtNode_.clear();
  ClearEditNodes();
  for (CNodePt2* s : snapNodes_) {
    auto* p = new CNodePt(s->Pos(), s->GetLinkedEntity());
    p->SetElevation(s->GetElevation());
    p->Set3D(s->Get3D());
    p->SetEditMark(s->GetEditMark());
    editNodes_.push_back(p);
    editSet_.insert(p);
    s->restored = p;
  }
  editCurves_.clear();
  for (CGridCurve2* r : snapCurves_) {
    CNodePt* centre = r->snapCentre ? r->snapCentre->restored : nullptr;
    auto* c = new CGridCurve(r->snapStart->restored, r->snapEnd->restored, is3D_, centre);
    c->SetSourceGrid(r->GetSourceGrid());
    editCurves_.push_back(c);
    RegisterCurveAtNode(c->GetStart(), c);
    RegisterCurveAtNode(c->GetEnd(), c);
    if (centre) RegisterCurveAtNode(centre, c);
  }
  braces_.clear();
  for (auto& [b, s1, s2] : snapBraces_) braces_.emplace_back(b, s1->restored, s2->restored);
}

void CAlgorithmGrid_Edit::ClearEditNodes() {
  editNodes_.clear();
  editSet_.clear();
  editCellsValid_ = false;
}
