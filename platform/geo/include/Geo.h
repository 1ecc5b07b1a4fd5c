// Geo: plane region routines with Fortran-style arrays. Every array is 1-based: element 0 is
// never read or written. Loops are laid one after another: loop k has cnt[k] points and the
// kind kind[k]; its points follow those of loops 1..k-1 in x and y.
//
// Loop kinds: 10001 a simple outline; 12333 an outline followed by its holes; 12332 a hole
// of the nearest outline before it. Results use the same kinds, each outline counter-
// clockwise followed by its holes clockwise.
//
// Results must fit capLoops loops and capPts points; otherwise nothing is written and the
// routine answers -1.
#pragma once

// Intersection of the regions in order (op 2; other op values are refused with -1).
// Answers the number of result loops (also written to *nOut); -1 when an input region is
// refused as invalid (a self-crossing loop is first split into its simple loops).
int geonewmianjiamianzcx(double tol, int op, int nLoop, const int* cnt, const int* kind, const double* x,
                         const double* y, int* nOut, int* outCnt, int* outKind, double* ox, double* oy,
                         int capLoops = 1000, int capPts = 100000);

// Subtraction: each of the first nSubject regions minus all the later regions (the cutters);
// the pieces come subject by subject. Answers the number of result loops; -1 (nothing
// written) when an input region is refused as invalid.
int geonewmianjianmianzcx(double tol, int nSubject, int nLoop, const int* cnt, const int* kind, const double* x,
                          const double* y, int* nOut, int* outCnt, int* outKind, double* ox, double* oy,
                          int capLoops = 1000, int capPts = 100000);

// Union of column outlines and thick wall strips (segment i from (x1,y1) to (x2,y2) widened
// by halfT[i] whole mm on each side; an end shared with another segment within 1 mm is
// carried on by halfT[i] so that corners close, a free end stops at its point). Writes the loops (*nOut), the number of regions
// (*nOut2), each loop's point count and kind, and the points. Limits 1000 loops and 100000
// points; beyond them, or when an input is refused as invalid, nothing is written and the
// answer is -1. Answers the loop count.
int geo2013miandaibingzcx(const int* nPoly, const int* cnt, const double* px, const double* py, const int* nSeg,
                          const double* x1, const double* y1, const double* x2, const double* y2, const int* halfT,
                          int* nOut, int* nOut2, int* outCnt, int* outFlag, double* ox, double* oy);

// Unit Newell normal of each of nPlane faces (face k has cnt[k] points, laid one after
// another) into out[k][1..3]; a degenerate face gives zeros.
void GetPlaneVector(int nPlane, const int* cnt, const double* x, const double* y, const double* z, double (*out)[4]);

// Outer outline of a plan polygon given as nEdge edges (start x1,y1, end x2,y2), whose edges
// may cross: the edges are split at their crossings and the outer boundary is walked
// counter-clockwise from the lowest-left vertex; points on a straight run are dropped. The
// outline goes to ox, oy (1..*nOut). Throws std::length_error when it has more than 999
// points (the callers' arrays end there); *nOut is 0 for fewer than 3 edges.
void geoduobianxingzcx(int nEdge, const double* x1, const double* y1, const double* x2, const double* y2, int* nOut,
                       double* ox, double* oy);

// Skin direction codes: 1 -Z, 2 +Z, 3 +X, 4 -X, 5 +Y, 6 -Y (the side the skin is seen from).
// Triangle k has corners 3k-2, 3k-1, 3k. Sets owner[k] to 0 for every triangle a one-layer
// skin seen from that side must not hold: triangles seen edge-on, and triangles lying behind
// another one whose view overlaps theirs by more than 1 mm^2.
void geo20180725danxiang_mengpi_zod(int dir, int nTri, int* owner, const double* x, const double* y, const double* z);

// Spreads the surface load q (kN/m^2, coordinates mm) over the triangles (vertex numbers
// t1, t2, t3, 1-based) to the n vertices, a third of each triangle's force to each corner,
// into fx, fy, fz (kN, 1..n, cleared first). The force of a triangle of area A (m^2) and
// unit normal nv (right hand from its corner order, turned upward when not vertical):
//   code 1 along the normal:          q A nv;
//   code 2 onto the projected plane:  (0, 0, q A |nv.z|);
//   code 3 self-weight:                (0, 0, q A).
// Other codes write zeros and answer 0; otherwise 1.
int geomengpihezaizcx(double q, int dir, int n, const double* x, const double* y, const double* z, int nTri,
                      const int* t1, const int* t2, const int* t3, double* fx, double* fy, double* fz);

// Unit normal of a triangulated skin (area-weighted sum of the triangle normals, right hand
// from the corner order) into nx, ny, nz, and nLabel label points (1..nLabel) on the skin:
// the first at the centroid of the largest triangle, each further one spacing mm below the
// previous along the skin's fall line (along its first edge when the skin is level).
// A skin without area gives a zero normal and its first vertex for every label.
void geokongjianmianfaxiangzcx2(int spacing, int nLabel, int n, const double* x, const double* y, const double* z,
                                int nTri, const int* i1, const int* i2, const int* i3, double* nx, double* ny,
                                double* nz, double* lx, double* ly, double* lz);
