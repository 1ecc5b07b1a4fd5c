// On which side of a grid line's straight line or arc a plan point lies: +1 or -1 (0 from the
// forms that find no grid line). Placement code multiplies offsets by it.
#pragma once
#include <m4vGeo.h>

class CZAVGrid;

// Geometry x1, y1, r, x2, y2: straight (r below 1) start and end; arc centre and radius.
void GetPointSideOfCurve(double x1, double y1, double r, double x2, double y2, double px, double py, int& side);
void GetPointSideOfGridById(int gridId, const m4vPoint3d& p, int& side);
void GetPointSideOfGrid(const CZAVGrid* grid, const m4vPoint3d& p, int& side);
