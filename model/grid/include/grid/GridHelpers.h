// Small shared helpers of the grid engine, called from all over the model library.
#pragma once
#include <vector>

#include <lqGeo.h>

class CLayerGJ;
class CZAVBzcInfo;
class CZAVEntity;
class CZAVGrid;
class CZAVNode;
class CZAVColumn;
class CZAVInsert;
class vDrawDbObject;

// Real to integer with halves away from zero (2.5 -> 3, -2.5 -> -3).
int RoundToInt(double x);
// Rectangle at the origin: (0, h), (0, 0), (w, 0), (w, h); count 4 and the extent.
void RectOutline(int unused, double width, double height, int* count, double xs[4], double ys[4], double* xmin,
                 double* xmax, double* ymin, double* ymax);
int GetNodeEon(const CZAVNode* node);
CLayerGJ* GetBzcLayerGJ(const CZAVBzcInfo* storey);
void GetGridNodeIndices(const CZAVGrid* grid, int* start, int* end);
void SetPoint3D(lqGeo::lqPoint3D* p, double x, double y, double z);
// 1 when (x1, y1) comes after (x2, y2) in the order x first (within tol), then y.
int IsPointAfter(double x1, double y1, double x2, double y2, double tol);
// GetNodeByIndexInOwnerDb (the node by CAD index in the owner's block table) is the grid
// entity's look-up, in ZAVGrid.h.
// Whether the entity lies on the spatial (3-D) storey.
int IsOn3DFloor(const CZAVEntity* e);

// Accessors of other entities the engine reads.
// The column-cap definition number of a column (0 without one).
int GetColumnCapDefId(const CZAVColumn* column);
// CAD index of the natural storey in which a reference stands.
int GetInsertZrcIndex(const CZAVInsert* insert);
// CAD indices of the entities attached to a node / placed on a grid line.
const std::vector<int>& GetNodeAttachedList(const CZAVNode* node);
const std::vector<unsigned>& GetGridMemberList(const CZAVGrid* grid);
