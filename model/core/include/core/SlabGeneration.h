// Slab generation: the slabs of a standard storey are the closed areas of its network of grid
// lines that carry beams or walls. Each area keeps the slab that lies at its centre (or, while
// grids are stretched, the one with the same grid loop); an area without one gets a new slab
// that takes the values of the old slab whose outline held its centre; every other slab goes.
#pragma once
#include <utility>
#include <vector>

#include "core/CloseAreas.h"

class CZAVBzcInfo;
class CZAVEntity;
class CZAVSlab;

// Network of one storey: points numbered from 1 (explicitly mapped from the nodes' CAD indices,
// so edges never depend on the order of the node group), edges by point numbers, and the
// member that made each edge.
struct FloorGridNetwork {
  std::vector<std::pair<float, float>> points;
  std::vector<std::pair<int, int>> edges;
  std::vector<CZAVEntity*> members;
  std::vector<int> nodeIndex;  // CAD index of point k+1
};

// update: refresh the retained slabs; floor null: the current standard storey; editMode: the
// grid edit in progress (5 and 10 match slabs by their grid loop).
void FormFloorSlabs(int update, CZAVBzcInfo* floor, int editMode);
// Mid-slabs are not built yet: logs "not available" and changes nothing.
void FormFloorMidSlabs(int unused, CZAVBzcInfo* floor, int editMode);
void FormAllFloorSlabs(int progress);
// Exported: the slabs of the current standard storey, retained slabs not refreshed.
extern "C" void zavFormSlab();

int CollectFloorGridNetwork(CZAVBzcInfo* floor, FloorGridNetwork& net);
// 1 when the slab's grid loop is the area's (same cyclic order and direction).
int SlabMatchesArea(const CZAVSlab* slab, const std::vector<int>& areaGrids);
// Simplifies x/y in place; sets shape 1 for a rectangular room and then rotates the grid list
// to start at the side leaving the corner whose outgoing side runs downwards in plan.
void DetectRectangularRoom(int n, double* x, double* y, const std::vector<int>& ring,
                           const FloorGridNetwork& net, const drwGeo::CloseArea& area, int& shape,
                           std::vector<int>& grids);
// Area centroid of a plan polygon (the vertex mean for a degenerate one).
void PolygonCentroid(int n, const double* x, const double* y, double& cx, double& cy);

CZAVSlab* AddSlabOnGrids(int floorId, int slabId, int n, const int* gridIds, int thick, int drop, int shape, int add,
                         int hollowId);
// Profiled-deck definitions are not built yet: logs "not available" and changes nothing.
void zavAddSlabSteelData(int slabId, int deckId, int a, double b, double c, double d);
int IsBzcAssembled(const CZAVBzcInfo* floor);
