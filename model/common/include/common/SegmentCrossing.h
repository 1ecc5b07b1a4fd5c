// Crossing of two plan segments with a tolerance.
#pragma once
#include <vector>

#include <m4vGeo.h>

namespace zavgeom {

// Where segment a (a0-a1) crosses segment b (b0-b1) in plan. Flags per segment: 1 at its
// start, 2 at its end (within tol), 3 strictly inside, 0 off it; both -1 when the segments are
// parallel, b lies within tol of a's line, or the crossing is more than 10 segment lengths off
// both. Answers true when flags were set other than -1.
bool IntersectSegmentLine(const m4vPoint3d& a0, const m4vPoint3d& a1, const m4vPoint3d& b0, const m4vPoint3d& b1,
                          double tol, m4vPoint3d& at, int& flagA, int& flagB);
// Plan point-in-polygon (even-odd rule); a point within tol of an edge counts as inside.
bool PointInPolygon(const std::vector<m4vPoint3d>& polygon, const m4vPoint3d& p, double tol = 1e-6);

}  // namespace zavgeom
