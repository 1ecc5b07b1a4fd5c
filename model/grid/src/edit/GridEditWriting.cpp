// Writing knows the operation: a node that moves takes what stands on it along; an existing
// grid whose curve only moved is re-linked to its nodes without being cut; the grids made for
// a copied or extended curve receive the members of the grid they were made from; members
// recorded for a copied curve that fell onto an existing grid are copied onto that grid.
#include <cmath>

#include <LayerGJ.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <column/ZAVColumn.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <grid/GridPieces.h>
#include <wall/ZAVWall.h>

#include "grid/GridEntityOps.h"
#include "grid/GridHelpers.h"
#include "grid/edit/AlgorithmGridEdit.h"

using lqGeo::lqPoint3D;

namespace {

constexpr double kRadToDeg = 180.0 / 3.14159265358979;

lqPoint3D NodePoint3D(const CZAVNode* n, bool keepZ) {
  double x, y, e;
  n->GetXYEon(x, y, e);
  return lqPoint3D(x, y, keepZ ? e : 0.0);
}

// Rotate and mirror turn the columns standing on a node that moves in place.
void TurnColumnsAt(CZAVNode* n, int op, double angle) {
  if (op != CAlgorithmGrid_Edit::kRotate && op != CAlgorithmGrid_Edit::kMirror) return;
  std::vector<CZAVEntity*> list;
  n->GetConnectedEntities(11, list, 0);
  for (CZAVEntity* e : list) {
    auto* c = CZAVColumn::Cast(e);
    if (!c) continue;
    EntityWriteScope w(c);
    if (op == CAlgorithmGrid_Edit::kRotate)
      c->Rotate(angle * kRadToDeg);
    else
      c->SetAG(std::fmod(2.0 * angle * kRadToDeg - c->GetAG() + 720.0, 360.0));
  }
}

}  // namespace

CZAVNode* CAlgorithmGrid_Edit::WriteNode(CNodePt* p, CZAVBzcInfo* storey) {
  if (!p->GetNode()) return p->CreateNode(storey);
  CZAVNode* n = p->GetNode();
  if (!p->GetMoved()) return nullptr;
  if (op_ == kOffset) {
    const lqPoint3D at = NodePoint3D(n, is3D_);
    lqPoint3D to = p->Pos();
    if (!is3D_) to.z = 0.0;
    const bool same = is3D_ ? at.QEqual(to, GridTolerances.second) : at.To2D().QEqual(to.To2D(), GridTolerances.second);
    if (same) return nullptr;
  }
  SetNodePositionFromPoint(n, *p);
  if (transformed_.count(p)) TurnColumnsAt(n, op_, angle_);
  return nullptr;
}

void CAlgorithmGrid_Edit::DistributeMembers(m4vDbBlock* grid, CGridSplit* split) {
  split->mode = op_;
  CAlgorithmGrid::DistributeMembers(grid, split);
}

int CAlgorithmGrid_Edit::ModifyGrid(CGridCurve* c, std::vector<m4vDbBlock*>& pieces, m4vDbBlock** duplicate) {
  CZAVGrid* g = CZAVGrid::Cast(c->GetGrid());
  CarryGridMembers(c->GetSourceGrid(), g);
  if (!c->GetSplitPoints().empty()) return SplitGrid(c, pieces, duplicate);
  if (!g) return 0;

  CGridSplit r(g, 1);
  r.reversed = c->GetReversed();
  r.flag = 1;
  r.mode = op_;
  const int i1 = g->GetNode1idNew(), i2 = g->GetNode2idNew(), ic = g->GetCenidNew();
  g->SetGeometryCacheValid(0);
  const bool on3D = IsOn3DFloor(g) != 0;
  if (CZAVNode* n = g_pModelProject ? g_pModelProject->GetByIndex<CZAVNode>(i1) : nullptr) r.startBefore = NodePoint3D(n, on3D);
  if (CZAVNode* n = g_pModelProject ? g_pModelProject->GetByIndex<CZAVNode>(i2) : nullptr) r.endBefore = NodePoint3D(n, on3D);

  *duplicate = nullptr;
  const int c1 = c->GetStartIndex(), c2 = c->GetEndIndex();
  const int cc = c->IsArc() ? c->GetCentreIndex() : -1;
  bool settled = i1 == c1 && i2 == c2 && (!g->IsArc() || ic == cc);
  if (!settled && i2 == c1 && i1 == c2 && (!g->IsArc() || ic == cc)) {
    g->Reverse(0);
    settled = true;
  }
  if (!settled) {
    const bool crossed = i2 == c1 || i1 == c2;
    if (i1 != c1) ChangeGridNode(g, c1, 0, 1);
    if (i2 != c2) {
      ChangeGridNode(g, c2, 1, 1);
      if (crossed && c->GetStart() && c->GetStart()->GetNode()) {
        EntityWriteScope w(c->GetStart()->GetNode());
        c->GetStart()->GetNode()->AddConnectedID(GetBlockIdIndex(g));
      }
    }
    if (g->IsArc() && ic != cc) ChangeGridNode(g, cc, 2, 1);
  }
  if (c->GetOverlap()) {
    CZAVNode* centre = g->IsArc() ? g->GetCenNode() : nullptr;
    if (CZAVGrid* dup = FindGridByNodes(GetBzcLayerGJ(storey_), g->GetNode1(), g->GetNode2(), centre, g)) {
      *duplicate = dup;
      CopyGridMembersToGrid(g, dup, nullptr, 1);
    }
  }
  if (op_ != kMove) {
    if (op_ == kMirror && !is3D_ && !g->IsArc() && g->HasSlopingWall()) {
      lqGeo::lqLine3D line(r.startBefore, r.endBefore);
      const double snap = GridTolerances.first;
      if (line.PtOn(mirrorEnd_, snap) > 0 && line.PtOn(mirrorStart_, snap) > 0) r.spare = 1;
    }
    r.nodePoints = {c->GetStart(), c->GetEnd()};
    r.pieceGrids[0] = g;
    // One piece that is the grid itself has nothing to spread: only a reversed grid turns its
    // members round (a re-lay would turn a centred opening into a measured one); a mirrored
    // arc's members were turned round with it already.
    if (r.reversed && op_ != kMirror) DistributeMembers(g, &r);
  }
  return 0;
}

int CAlgorithmGrid_Edit::CreateGrids(CGridCurve* c, CZAVBzcInfo* storey, BlockList& newGrids) {
  std::vector<CNodePt*> pts;
  pts.push_back(c->GetStart());
  for (CNodePt* p : c->GetSplitPoints()) pts.push_back(p);
  pts.push_back(c->GetEnd());
  for (std::size_t i = 0; i + 1 < pts.size();) {
    const CZAVNode* a = pts[i] ? pts[i]->GetNode() : nullptr;
    const CZAVNode* b = pts[i + 1] ? pts[i + 1]->GetNode() : nullptr;
    if (a == b) pts.erase(pts.begin() + static_cast<long>(i));
    else ++i;
  }
  if (pts.size() < 2) return 0;
  CGridSplit r(c->GetSourceGrid(), static_cast<int>(pts.size()) - 1);
  r.nodePoints = pts;
  const bool hasSplits = !c->GetSplitPoints().empty();
  CZAVNode* centre = c->IsArc() && c->GetCentre() ? c->GetCentre()->GetNode() : nullptr;
  int made = 0;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i)
    if (CZAVGrid* g = WriteEditPiece(c, storey, r, i, centre, hasSplits)) {
      newGrids.push_back(g);
      made = 1;
    }
  PassPiecesToSourceGrid(&r);
  return made;
}

CZAVGrid* CAlgorithmGrid_Edit::WriteEditPiece(CGridCurve* c, CZAVBzcInfo* storey, CGridSplit& r, std::size_t i,
                                              CZAVNode* centre, bool hasSplits) {
  CNodePt* p1 = r.nodePoints[i];
  CNodePt* p2 = r.nodePoints[i + 1];
  CZAVNode* n1 = p1->GetNode();
  CZAVNode* n2 = p2->GetNode();
  if (CZAVGrid* hit = c->GetOverlap() ? FindGridByNodes(GetBzcLayerGJ(storey), n1, n2, centre, nullptr) : nullptr) {
    r.pieceGrids[i] = hit;
    r.pieceValues[i] = 0;
    return nullptr;
  }
  CZAVGrid* g = AddGrid(storey, 0, n1, n2, centre, nullptr, 1);
  if (!g) return nullptr;
  InsertBlockIntoZrcs(storey, -2, g, nullptr);
  RegisterNewGrid(i == 0, hasSplits, c, g, p1, p2);
  r.pieceGrids[i] = g;
  r.pieceValues[i] = 1;
  return g;
}

void CAlgorithmGrid_Edit::PassPiecesToSourceGrid(CGridSplit* r) {
  CZAVGrid* s = CZAVGrid::Cast(r->grid);
  if (!s || !IsLiveBlock(s)) return;
  const bool on3D = IsOn3DFloor(s) != 0;
  if (CZAVNode* n = s->GetNode1()) r->startBefore = NodePoint3D(n, on3D);
  if (CZAVNode* n = s->GetNode2()) r->endBefore = NodePoint3D(n, on3D);
  r->flag = 0;
  r->mode = op_;
  // The pieces are new grids elsewhere: the source's members are copied onto each of them
  // (with their loads and openings), the source keeps its own.
  GridPieceCopy copy;
  copy.source = s;
  copy.sourceIsFirstPiece = 0;
  copy.reversed = r->reversed;
  copy.mode = op_;
  copy.start = {r->startBefore.x, r->startBefore.y, r->startBefore.z};
  copy.end = {r->endBefore.x, r->endBefore.y, r->endBefore.z};
  for (std::size_t i = 0; i < r->pieceGrids.size(); ++i) {
    copy.pieces.push_back(CZAVGrid::Cast(r->pieceGrids[i]));
    copy.newFlags.push_back(r->pieceValues[i]);
  }
  for (CNodePt* p : r->nodePoints) {
    if (!p) return;
    copy.points.push_back({p->GetNode(), {p->Pos().x, p->Pos().y, p->Pos().z}});
  }
  CopyGj(s, copy);
}

void CAlgorithmGrid_Edit::CarryGridMembers(m4vDbBlock* source, m4vDbBlock* written) {
  auto* s = CZAVGrid::Cast(source);
  auto* g = CZAVGrid::Cast(written);
  if (!s || !g) return;
  auto it = recordedMembers_.find(s);
  if (it == recordedMembers_.end()) return;
  CopyGridMembersToGrid(s, g, &it->second, 1);
}
