// Plan polygons given as parallel coordinate arrays (mm), closed implicitly (point n-1 joins
// point 0): simplification, distance of a point from a line, segment length and direction,
// area, and the rectangle test of four nodes.
//
// The simplifications work in static scratch arrays kept for the life of the library: they
// allocate nothing in the steady state and are not re-entrant (user-interface thread only).
#pragma once

// Drops points closer than sqrt(tol) to their predecessor and points within tol of the line
// between their neighbours; v carries one value per point, moved and dropped with it.
// Nothing happens unless *n > 2. A ring whose points all lie on one line is left unchanged.
void SimplifyPolygonWithValues(int* n, double* x, double* y, double* v, double tol);
void SimplifyPolygon(int* n, double* x, double* y, double tol);

// 1 when the point (px, py) lies closer than tol to the line through (x1, y1) and (x2, y2);
// a line of zero length gives 0.
int IsPointNearLine(double x1, double y1, double x2, double y2, double px, double py, double tol);

// Length from point i to point j and its direction angle (radians, atan2). n is not read.
void SegmentLengthAndAngle(int n, const double* x, const double* y, int i, int j, double& length, double& angle);

// Area of the polygon, never negative.
double PolygonAreaOfArrays(int n, const double* x, const double* y);
double PolygonAreaOfIntArrays(int n, const int* x, const int* y);

// Rectangle test of the ring (x[0], y[0]) .. (x[3], y[3]): opposite sides and diagonals agree
// within 5 % of the longer one, and the area is at least 10000 mm².
int IsRectangleRing(const double* x, const double* y);

// Rectangle test of four nodes taken in the ring order p1, p2, p4, p3 (the third argument is
// the corner that follows the fourth one). By CAD index / by model ID; 0 when a node is missing.
int IsRectangleOfNodes(int p1, int p2, int p3, int p4);
int IsRectangleOfNodesAlt(int p1, int p2, int p3, int p4);
