// Whether an incoming member stands where an existing one already stands (storey copy, merge,
// assembly): one test per member kind. Stateless; the tests only read what they are given.
#pragma once
#include <vector>

class CZAVBeam;

// Level bands [elevation - height, elevation] at both ends. A (the existing beam) decides
// between the level rule (bands touch or overlap at both ends) and the sloping rule (equal
// ends, or both end differences strictly below A's height).
int BeamLevelsOverlap(const CZAVBeam* a, const CZAVBeam* b);
int BeamLevelsOverlapWithin(const CZAVBeam* a, const CZAVBeam* b, int depthA, int depthB);
// The same rule on plain values: start and end elevations and section heights.
int BeamBandsOverlap(int sA, int eA, int hA, int sB, int eB, int hB);

// Placement values of the other member kinds, as their entities report them.
struct WallSlope {
  bool sloping = false;
  int bottomOffset = 0;  // EA1 of a sloping wall
};
struct ColumnPlacement {
  int defIndex = -1;
  int ex = 0;  // along the axis
  int ey = 0;  // across it
  double angle = 0.0;
};
struct BracePlacement {
  int node1 = -1, node2 = -1;  // CAD indices of the end nodes
  int offsetX = 0, offsetY = 0;
  int ex1 = 0, ey1 = 0, ez1 = 0;
  int ex2 = 0, ey2 = 0, ez2 = 0;
};

int WallSlopesMatch(const WallSlope& a, const WallSlope& b);
// Rotation angles may differ by at most 1 degree; the bottom elevation is not compared.
int ColumnsSamePlacement(const ColumnPlacement& a, const ColumnPlacement& b);
// Plan x offset and x/y eccentricities within 5 mm, z eccentricities equal; y offset ignored.
int BracesSamePlacement(const BracePlacement& a, const BracePlacement& b, int sameNodes);

// Each entity of the list (CAD indices in the current project) updates itself; missing
// entries are skipped.
void UpdateListedEntities(std::vector<int> indices);
// 1 when no standard storey is built into natural storeys of different heights.
int AllStdFloorsUniformHeight();
