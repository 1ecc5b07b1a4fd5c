// Segments of grid lines read from the model. The model layer supplies the grid geometry and
// the elements' grid ids through GridGeometrySource; without one installed every read refuses.
#pragma once

#include <common/PlanCurve.h>

class CZAVEntity;

class GridGeometrySource {
public:
    virtual ~GridGeometrySource() = default;
    // The five values of the grid line with that model ID (GetGridGeometryById); false when
    // its block is missing, erased or not a grid, or its nodes cannot be found.
    virtual bool GetGridCurveById(int gridId, PlanCurve& curve) const = 0;
    // The id of the grid line the element lies on; 0 when the element is null, not live
    // (IsLiveBlock) or lies on no grid.
    virtual int GetElementGridId(const CZAVEntity* element) const = 0;
};

// Installs the process-wide source (null removes it); the caller keeps ownership.
void SetGridGeometrySource(const GridGeometrySource* source);
const GridGeometrySource* GetGridGeometrySource();

// Segment of the grid line; false (out untouched) when the grid cannot be read.
bool SegmentFromGridId(int gridId, ThreePointSegment& out);
// Segment of the grid line the element lies on; false (out untouched) when the element is not
// live, lies on no grid or its grid cannot be read.
bool SegmentFromElementGrid(const CZAVEntity* element, ThreePointSegment& out);
