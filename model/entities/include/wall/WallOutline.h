// The plan outline of a wall band (its thickness along its grid line, shifted by its axis
// offset) with the corners at each end node moved onto the side faces of the next walls
// around that node, so that walls meeting at a node join cleanly.
#pragma once

class CZAVGrid;
class CZAVNode;

struct WallOutlineRecord {
  int startNodeId = 0, endNodeId = 0;  // not read here
  double x1 = 0, y1 = 0;               // straight: axis start; arc: centre
  double R = 0;                        // below 1: straight
  double x2 = 0, y2 = 0;               // straight: axis end; arc: start and end angle
  double ox = 0, oy = 0;               // axis offset vector
  double hx = 0, hy = 0;               // half-thickness vector
  double R2 = 0, R1 = 0;               // arc: radius of the + and the - edge
  int flags[3] = {0, 0, 0};            // the caller's own
  int startNodeIndex = -1, endNodeIndex = -1;
};

// Corners: A = start + offset - half, B = start + offset + half (first pairs: xs[0..1], ys[0..1]),
// C = end + offset + half, D = end + offset - half (second pairs: xe[0..1], ye[0..1]).
// With trim set and the wall at least 10 long, the corners at both nodes move onto the faces of
// the neighbouring members of the kind (walls) around each node. Arc walls keep their angles
// (their trimming comes with the arc walls).
void ComputeWallOutline(const WallOutlineRecord& rec, int gridIndex, int kind, double xs[2], double ys[2],
                        double xe[2], double ye[2], int trim);
// Wall form used by the wall drawing: corners P0 (right) and P1 (left) at the start, P2 (left)
// and P3 (right) at the end.
void TrimWallFaceCorners(const WallOutlineRecord& rec, int gridIndex, int kind, double startX[2], double startY[2],
                         double endX[2], double endY[2], int trim);
// Moves one end (1 or 2) of the edge P-Q onto side 1 or 2 of the neighbour wall m at node n.
// A neighbour face parallel to the edge, on an arc, or crossing the edge's line 5 neighbour
// widths or more away leaves the corner.
void TrimEdgeAtJoint(int nodeIndex, int end, double& px, double& py, double radius, double& qx, double& qy, int kind,
                     int memberIndex, int side);
// Around a node, ordered by the direction from the node to each grid line's other end: the
// previous and next grid lines from grid (wrapping) that carry a member of the kind, with their
// first such member; grid itself when there is none.
void FindAdjacentMembers(const CZAVNode* node, int gridIndex, int kind, int& prevGrid, int& prevMember,
                         int& nextGrid, int& nextMember);
