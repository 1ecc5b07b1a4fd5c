// The node of a standard storey at a plan point, made when missing; a made node cuts every grid
// line through it. Also the side of a grid line on which a point lies and the canonical
// order of a point pair.
#pragma once
#include <vector>

class CZAVBzcInfo;
class CZAVGrid;
class CZAVNode;

// The first node of the storey strictly closer than tol to the point (plan; in space for
// nodes of no storey), else a new one placed into the natural storeys; created = 1 then.
CZAVNode* FindOrAddNode(CZAVBzcInfo* storey, double x, double y, int eon, double tol, int& created);
// As FindOrAddNode (created set to 0 first); a new node cuts every grid line of the storey that
// passes within tol (the pieces made by the cuts are not visited again), and each cut grid line
// (the piece keeping node 1) goes into cut, in storey group order.
CZAVNode* FindOrAddNodeSplittingGrids(CZAVBzcInfo* storey, double x, double y, int eon, double tol, int& created,
                                      std::vector<CZAVGrid*>* cut = nullptr);
// +1 or -1: above / left-of-vertical for a straight line, outside for an arc (radius >= 1).
// Geometry as five values: straight x1, y1, 0, x2, y2; arc cx, cy, r, a1, a2 (degrees).
void GetPointSideOfLine(const double geom[5], double px, double py, int& side);
void GetPointSideOfGrid(const CZAVGrid* grid, double px, double py, int& side);
bool PointPairNeedsSwap(double x1, double y1, double x2, double y2, double tol);
int OrderPointPairXY(double& x1, double& y1, double& x2, double& y2, double tol);
