// Writing cut curves into the storey: existing grids re-ended, reversed or cut with their
// members spread over the pieces; new curves become one grid per piece; coinciding grids are
// not written twice.
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>

#include "grid/AlgorithmGrid.h"
#include "GridSpatialIndex.h"
#include "grid/GridEntityOps.h"
#include "grid/GridHelpers.h"

int CAlgorithmGrid::WriteCurve(CGridCurve* c, CZAVBzcInfo* storey, BlockList& newGrids, BlockList& touched) {
  if (!c->GetChanged()) return 0;
  int code = 0;
  CZAVGrid* g = CZAVGrid::Cast(c->GetGrid());
  if (g && IsLiveBlock(g)) {
    if (c->GetStart() && c->GetEnd() && c->GetStart()->GetNode() == c->GetEnd()->GetNode()) {
      invalidGrids_.push_back(g);
      return 8;
    }
    std::vector<m4vDbBlock*> pieces;
    m4vDbBlock* duplicate = nullptr;
    {
      EntityWriteScope w(g);
      code = ModifyGrid(c, pieces, &duplicate);
    }
    if (duplicate) {
      EraseGridWithMembers(g);
    } else if (code != 0) {
      touched.push_back(g);
    }
    if (!pieces.empty()) {
      BlockList& target = ListForPieces(newGrids, touched);
      for (m4vDbBlock* p : pieces) {
        if (!noTrack_) AddCurveForGrid(p, c->GetSourceGrid());
        target.push_back(p);
      }
    }
  } else {
    code = CreateGrids(c, storey, newGrids) ? 9 : 8;
  }
  c->SetOverlap(0);
  c->SetChanged(0);
  return code;
}

CAlgorithmGrid::BlockList& CAlgorithmGrid::ListForPieces(BlockList& newGrids, BlockList&) { return newGrids; }

int CAlgorithmGrid::ModifyGrid(CGridCurve* c, std::vector<m4vDbBlock*>& pieces, m4vDbBlock** duplicate) {
  return c->GetSplitPoints().empty() ? ModifyGridEnds(c, pieces, duplicate) : SplitGrid(c, pieces, duplicate);
}

int CAlgorithmGrid::ModifyGridEnds(CGridCurve* c, std::vector<m4vDbBlock*>&, m4vDbBlock** duplicate) {
  CZAVGrid* g = CZAVGrid::Cast(c->GetGrid());
  if (!g) return 0;
  const int gs = g->GetNode1idNew(), ge = g->GetNode2idNew(), gc = g->GetCenidNew();
  const int cs = c->GetStartIndex(), ce = c->GetEndIndex(), cc = c->IsArc() ? c->GetCentreIndex() : -1;
  int code = 0;
  bool settled = false;
  if (gs == cs && ge == ce && (!g->IsArc() || gc == cc)) {
    settled = true;
  } else if (gs == ce && ge == cs && (!g->IsArc() || gc == cc)) {
    ReverseGrid(g, 1);
    code = 3;
    settled = true;
  } else {
    if (gs != cs) ChangeGridNode(g, cs, 0, 1);
    if (ge != ce) ChangeGridNode(g, ce, 1, 1);
    if (g->IsArc() && gc != cc) ChangeGridNode(g, cc, 2, 1);
  }
  if (c->GetOverlap()) {
    CZAVNode* centre = g->IsArc() ? g->GetCenNode() : nullptr;
    if (CZAVGrid* dup = FindGridByNodes(GetBzcLayerGJ(storey_), g->GetNode1(), g->GetNode2(), centre, g))
      *duplicate = dup;
  }
  if (!*duplicate && !settled) g->Update(1);
  return code;
}

int CAlgorithmGrid::SplitGrid(CGridCurve* c, std::vector<m4vDbBlock*>& pieces, m4vDbBlock** duplicate) {
  CZAVGrid* g = CZAVGrid::Cast(c->GetGrid());
  if (!g) return 0;
  const int k = static_cast<int>(c->GetSplitPoints().size());
  CGridSplit rec(g, k + 1);
  rec.reversed = c->GetReversed();
  rec.flag = 1;
  const int on3D = IsOn3DFloor(g);
  for (auto [idx, out] : {std::pair{g->GetNode1idNew(), &rec.startBefore}, std::pair{g->GetNode2idNew(), &rec.endBefore}})
    if (CZAVNode* n = g_pModelProject ? g_pModelProject->GetByIndex<CZAVNode>(idx) : nullptr) {
      double x, y, e;
      n->GetXYEon(x, y, e);
      *out = lqGeo::lqPoint3D(x, y, on3D ? e : 0.0);
    }
  rec.nodePoints[0] = c->GetStart();
  int i = 1;
  for (CNodePt* p : c->GetSplitPoints()) rec.nodePoints[i++] = p;
  rec.nodePoints[k + 1] = c->GetEnd();

  CZAVNode* centre = c->IsArc() && c->GetCentre() ? c->GetCentre()->GetNode() : nullptr;
  CZAVBzcInfo* storey = storey_ ? storey_ : g->GetStdFloorInfo();
  int code = 0;
  bool reused = false;
  for (int p = 0; p <= k; ++p) {
    CNodePt* a = rec.nodePoints[p];
    CNodePt* b = rec.nodePoints[p + 1];
    CZAVGrid* hit = nullptr;
    if (c->GetOverlap()) hit = FindGridByNodes(GetBzcLayerGJ(storey), a->GetNode(), b->GetNode(), centre, g);
    if (hit) {
      rec.pieceGrids[p] = hit;
      if (p == 0) *duplicate = hit;
      continue;
    }
    if (!reused) {
      reused = true;
      *duplicate = nullptr;
      const bool startChanged = g->GetNode1idNew() != a->GetIndex();
      const bool endChanged = g->GetNode2idNew() != b->GetIndex();
      if (startChanged) {
        ChangeGridNode(g, a->GetIndex(), 0, 1);
        c->SetStart(a);
        code = 1;
      }
      if (endChanged) {
        ChangeGridNode(g, b->GetIndex(), 1, 1);
        c->SetEnd(b);
        code = 2;
      }
      if (c->IsArc() && centre && g->GetCenidNew() != GetBlockIdIndex(centre)) {
        ChangeGridNode(g, GetBlockIdIndex(centre), 2, 1);
        if (code == 0) DebugHook(L"ModifyGrid");
        code = -code;
      }
      if (c->IsArc()) c->ComputeArcParams();
      rec.pieceGrids[p] = g;
      continue;
    }
    CZAVGrid* made = AddGrid(storey, 0, a->GetNode(), b->GetNode(), centre, nullptr, 1);
    InsertBlockIntoZrcs(storey, -2, made, nullptr);
    pieces.push_back(made);
    rec.pieceGrids[p] = made;
  }
  DistributeMembers(g, &rec);
  return code;
}

void CAlgorithmGrid::DistributeMembers(m4vDbBlock* grid, CGridSplit* split) {
  CZAVGrid::SplitMembers(grid, split);
}

int CAlgorithmGrid::CreateGrids(CGridCurve* c, CZAVBzcInfo* storey, BlockList& newGrids) {
  std::vector<CNodePt*> pts;
  pts.push_back(c->GetStart());
  for (CNodePt* p : c->GetSplitPoints()) pts.push_back(p);
  pts.push_back(c->GetEnd());
  const bool hasSplits = !c->GetSplitPoints().empty();
  CZAVNode* centre = c->IsArc() && c->GetCentre() ? c->GetCentre()->GetNode() : nullptr;
  int made = 0;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    CZAVNode* n1 = pts[i] ? pts[i]->GetNode() : nullptr;
    CZAVNode* n2 = pts[i + 1] ? pts[i + 1]->GetNode() : nullptr;
    if (!n1 || !n2 || n1 == n2) continue;
    if (CZAVGrid* found = c->GetOverlap() ? FindGridByNodes(GetBzcLayerGJ(storey), n1, n2, centre, nullptr) : nullptr) {
      OnExistingPiece(found, c);
      continue;
    }
    CZAVGrid* g = AddGrid(storey, 0, n1, n2, centre, nullptr, 1);
    if (!g) continue;
    InsertBlockIntoZrcs(storey, -2, g, nullptr);
    OnNewPiece(g, c);
    newGrids.push_back(g);
    // The first grid made stands for the curve, also when the piece at the curve's start was
    // skipped as a duplicate: a curve without a grid would be written again by a later run.
    RegisterNewGrid(made == 0, hasSplits, c, g, pts[i], pts[i + 1]);
    made = 1;
  }
  return made;
}

void CAlgorithmGrid::RegisterNewGrid(int first, int hasSplits, CGridCurve* c, m4vDbBlock* grid, CNodePt* n1,
                                     CNodePt* n2) {
  if (noTrack_) return;
  if (first) {
    c->SetGrid(grid);
    curveMap_[GetBlockIdIndex(grid)] = c;
    if (hasSplits) {
      c->SetStart(n1);
      c->SetEnd(n2);
      if (c->IsArc()) c->ComputeArcParams();
      c->ComputeBox();
    }
    return;
  }
  AddCurveForGrid(grid, c->GetSourceGrid());
}

void CAlgorithmGrid::AddCurveForGrid(m4vDbBlock* grid, m4vDbBlock* source) {
  const int idx = GetBlockIdIndex(grid);
  if (curveMap_.count(idx)) return;
  CZAVGrid* g = CZAVGrid::Cast(grid);
  if (!g) return;
  CGridCurve* c = MakeCurveFromGrid(g);
  if (!c) return;
  curves_.push_back(c);
  if (curveIndex_) curveIndex_->Add(c);
  curveMap_[idx] = c;
  c->SetSourceGrid(source);
}
