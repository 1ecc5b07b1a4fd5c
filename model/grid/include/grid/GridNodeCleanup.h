// Clean-up of a standard storey's grid network: grid lines and nodes nothing needs any more
// are removed, and a free node between two collinear straight grid lines is joined out when
// the members on both sides can become single members.
#pragma once
#include <set>
#include <vector>

class CZAVBzcInfo;
class CZAVEntity;
class CZAVGrid;
class CZAVNode;

// Mode 1 keeps a free node between grid lines that carry no beams (walls only); mode 0 joins
// those too. Keeps its last value between runs.
extern int WallNodeCleanMode;

// Every assembled standard storey (the spatial storey too), in group order; the mode goes into
// WallNodeCleanMode first.
void CleanUnusedGridNodes(int showProgress, int mode, int mergeBraces, int removeUnusedGrids);
// One storey, whatever its assembly state, in one edit bracket.
void CleanStoreyNodes(int mergeBraces, CZAVBzcInfo* floor, int removeUnusedGrids);
// Joins out the free nodes between two collinear straight grid lines (equipment nodes stay).
void MergeThroughNodes(CZAVBzcInfo* floor, const std::set<int>& equipmentNodes);
// Live grid lines without members whose live end nodes have no column (none on a 3-D floor).
void CollectUnusedGrids(CZAVBzcInfo* floor, std::vector<CZAVGrid*>& out);
// Follows the line from start along grid: 1 when it reaches a node with a stop kind attached
// or a collinear grid line carrying members; 0 at a dead end, a turn or back at the start.
int TraceGridChain(CZAVNode* start, CZAVGrid* grid, const std::vector<int>& stopKinds, std::vector<CZAVNode*>& nodes,
                   std::vector<CZAVGrid*>& grids);

int AreWallsMergeable(const CZAVEntity* a, const CZAVEntity* b);
int GridsHaveNoOpening(const CZAVGrid* a, const CZAVGrid* b);
int AreBeamsMergeable(const CZAVEntity* a, const CZAVEntity* b, const CZAVGrid* ga, const CZAVGrid* gb);
int AreCantileverSlabsMergeable(const CZAVGrid* a, const CZAVGrid* b);

// The node's removal: two straight collinear grid lines through it become one (the first grid
// line takes the far end of the second and its members' far-end elevations), its other grid
// lines go with their members. False (nothing changed) when the members cannot be joined
// without loss: loads on them, or room slabs bounded by the grid lines.
bool RemoveNodeJoiningGrids(CZAVNode* node);

// The name the storey clean-up is known under by the "cleargrid" command.
inline void CleanUnusedNodesOfStorey(int mergeBraces, CZAVBzcInfo* floor, int removeUnusedGrids) {
  CleanStoreyNodes(mergeBraces, floor, removeUnusedGrids);
}
