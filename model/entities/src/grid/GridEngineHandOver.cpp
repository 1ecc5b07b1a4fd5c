// What the axis-grid engine asks of the grid line and node entities: the members of a cut grid
// line spread over its pieces (one routine, CopyGj, for the engine and the grid editing), the
// erasure of a grid line with what lies on it, and a node taking a node point's position.
#include <cstdio>

#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <definitions/DefinitionFrame.h>
#include <grid/GridCurve.h>
#include <grid/GridPieces.h>

void CZAVGrid::SplitMembers(m4vDbBlock* grid, CGridSplit* split) {
  CZAVGrid* g = CZAVGrid::Cast(grid);
  if (!g || !split || split->pieceGrids.empty() || split->nodePoints.size() != split->pieceGrids.size() + 1) return;
  GridPieceCopy r;
  r.source = g;
  for (m4vDbBlock* b : split->pieceGrids) r.pieces.push_back(CZAVGrid::Cast(b));
  r.newFlags = split->pieceValues;
  r.newFlags.resize(r.pieces.size(), 0);
  for (CNodePt* p : split->nodePoints) {
    const lqGeo::lqPoint3D at = p ? p->GetPoint3D() : lqGeo::lqPoint3D();
    r.points.push_back({p ? p->GetNode() : nullptr, {at.x, at.y, at.z}});
  }
  r.start = {split->startBefore.x, split->startBefore.y, split->startBefore.z};
  r.end = {split->endBefore.x, split->endBefore.y, split->endBefore.z};
  // The cut grid line is piece 0 only when the writer reused it for the first piece (a first
  // piece that coincided with an existing grid line leaves it elsewhere or erased).
  r.sourceIsFirstPiece = split->flag && r.pieces.front() == g ? 1 : 0;
  r.reversed = split->reversed;
  r.mode = split->mode;
  r.wallValue = split->spare;
  CopyGj(g, r);
}

void CZAVGrid::EraseWithMembers(std::vector<CZAVEntity*>* removed, int nodeFlag, int excludedNode) {
  if (isErased()) return;
  Remove(removed, nodeFlag, excludedNode);
}

void CZAVGrid::Erase(int, std::vector<CZAVEntity*>* removed) { EraseWithMembers(removed, 1, -1); }

void CZAVNode::SetFromNodePoint(int, const CNodePt& point) {
  zavdef::WriteBracket bracket(this);
  const lqGeo::lqPoint3D at = point.GetPoint3D();
  x_ = at.x;
  y_ = at.y;
  // A node point made from another node (the grid editing) hands that node's columns over;
  // the column copy to a node is not built yet.
  auto* source = CZAVNode::Cast(const_cast<CNodePt&>(point).GetLinkedEntity());
  if (source && source != this && source->GetColumn())
    std::fprintf(stderr, "node: handing columns over to a moved node not available\n");
}
