// What the grid engine does to grid and node entities: re-linking ends, reversing, erasing,
// merging duplicate nodes, finding a grid between two nodes, and carrying the members of a
// cut grid onto its pieces. Kept beside the engine; the entities own the data.
#pragma once
#include <vector>

class CNodePt;
class CLayerGJ;
class CZAVEntity;
class CZAVGrid;
class CZAVNode;

// Arc radius: plan distance from the centre node to the start node (0 for a straight grid).
double GridRadius(const CZAVGrid* g);
// Arc geometry in degrees [0, 360): centre, radius, start and end angle; false when straight or
// a node is missing.
bool GridArcDegrees(const CZAVGrid* g, double& cx, double& cy, double& r, double& a1, double& a2);
// Straight geometry: the two end nodes' plan points and elevation offsets; false when a node
// is missing.
bool GridEndPoints(const CZAVGrid* g, double& x1, double& y1, double& e1, double& x2, double& y2, double& e2);

// Re-links an end (0 start, 1 end) or the centre (2) to the node with that CAD index. Nothing
// when the node does not exist or is the current one. With flag set the attached lists of the
// old and new node follow.
void ChangeGridNode(CZAVGrid* g, int index, int which, int flag);
// Exchanges the two end nodes; with members set the members on it are turned round as well
// (end values exchanged, side offsets negated).
void ReverseGrid(CZAVGrid* g, int members);
// Erases the grid and every member on it; the nodes forget it.
void EraseGridWithMembers(CZAVGrid* g);
// The first grid attached to n1 that ends at n2, an arc about centre when one is given (else
// straight), other than skip and of skip's shape when skip is given.
CZAVGrid* FindGridByNodes(CLayerGJ* layer, CZAVNode* n1, CZAVNode* n2, CZAVNode* centre, CZAVGrid* skip);
// Every grid and member attached to dup is re-linked to kept; grids that would join kept to
// itself are erased with their members and listed in voids; dup is erased.
void MergeNodeInto(CZAVNode* dup, CZAVNode* kept, std::vector<CZAVEntity*>* voids);
// The node takes the node point's plan position (bracketed).
void SetNodePositionFromPoint(CZAVNode* node, const CNodePt& p);
