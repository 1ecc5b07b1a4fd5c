// Plan and space geometry used by the model library: points, vectors, segments, arcs,
// circles, polygons and the relation and intersection tests between them.
//
// Lengths are mm, angles radians (counter-clockwise from +x). Matrices follow the same
// row-vector convention as m4vMatrix3d (see m4vGeo.h); lqMatrix3D is that 4x4 matrix.
//
// Position codes of a point against a segment (PtOn, PtOnLine, the codes of the
// intersections):   0 off the line, 1 at the start, 2 at the end, 3 strictly between,
//                   4 on the extension before the start, 5 on the extension past the end.
// Against an arc:   0 off, 1 start, 2 end, 3 strictly inside the sweep, 4 on the circle
//                   outside the sweep.
#pragma once

#include <m4vGeo.h>

#include <vector>

namespace lqGeo {

// Relation of two segments (lqLine2D/lqLine3D::Relation) or two arcs (lqArc::Relation).
// 3, 5, 8 and 9 are the codes for two segments lying on one common line.
enum lqFlagPosition {
    lqNone = 0,      // not parallel and not meeting (skew in space, or crossing off both segments)
    lqCross = 1,     // not parallel, the segments meet at one point (ends included)
    lqParallel = 2,  // parallel on two different lines
    lqCoincide = 3,  // one line, same end points (in either direction)
    lqApart = 4,     // one line, a gap between the segments
    lqOverlap = 5,   // one line, sharing a stretch, neither inside the other;
                     // also two arcs on one circle (centres and radii within the distance)
    lqTouchEnd = 8,  // one line, meeting end to end at a single point
    lqContain = 9,   // one line, one segment inside the other (not coincident)
};

// The library's default tolerances.
struct lqUtil {
    // Working precision: angular tolerance (sine of the angle) and tight length tolerance, 0.001.
    static double GetPrecision() { return 0.001; }
    // Point-equality distance: two points closer than this are one point, 1.0 mm.
    static double GetPtEqDis() { return 1.0; }
};

// Degrees of an angle in radians.
double GetAngle(double radians);

class lqPoint3D;
using lqMatrix3D = m4vMatrix3d;
using lqMatrix4 = m4vMatrix3d;

class lqVector2D {
public:
    double x = 0.0, y = 0.0;
    lqVector2D() = default;
    lqVector2D(double ax, double ay) : x(ax), y(ay) {}
    double Length() const;
    double DotProduct(const lqVector2D& v) const { return x * v.x + y * v.y; }
    double CrossProduct(const lqVector2D& v) const { return x * v.y - y * v.x; }
    // Makes the vector a unit vector; false (vector unchanged) when shorter than tol.
    bool Normalize_B(double tol = lqUtil::GetPrecision());
    // Unsigned angle between the two vectors, 0..pi.
    double RadianTo(const lqVector2D& v) const;
};

class lqPoint2D {
public:
    double x = 0.0, y = 0.0;
    lqPoint2D() = default;
    lqPoint2D(double ax, double ay) : x(ax), y(ay) {}
    // mode 1: distance; mode 0: squared distance (cheap comparisons against a squared limit).
    double DistanceTo(const lqPoint2D& p, int mode = 1) const;
    // Equal within tol (Euclidean), the one point metric of the library.
    bool QEqual(const lqPoint2D& p, double tol = lqUtil::GetPrecision()) const;
    // Direction angle from this point to p, 0..2pi; 0 when closer than prec.
    double RadianTo(const lqPoint2D& p, double prec = lqUtil::GetPrecision()) const;
    // The point at distance dist from this one in direction angle.
    lqPoint2D Rotate(double angle, double dist) const;
    lqVector2D operator-(const lqPoint2D& p) const { return {x - p.x, y - p.y}; }
    lqPoint2D operator+(const lqVector2D& v) const { return {x + v.x, y + v.y}; }
    bool operator==(const lqPoint2D& p) const { return x == p.x && y == p.y; }
    bool operator!=(const lqPoint2D& p) const { return !(*this == p); }
};

class lqVector3D {
public:
    double x = 0.0, y = 0.0, z = 0.0;
    lqVector3D() = default;
    lqVector3D(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    static const lqVector3D UNIT_X, UNIT_Y, UNIT_Z;
    double Length() const;
    double DotProduct(const lqVector3D& v) const { return x * v.x + y * v.y + z * v.z; }
    lqVector3D CrossProduct(const lqVector3D& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    bool Normalize_B(double tol = lqUtil::GetPrecision());
    double RadianTo(const lqVector3D& v) const;
    lqVector3D operator*(double s) const { return {x * s, y * s, z * s}; }
    lqVector3D operator+(const lqVector3D& v) const { return {x + v.x, y + v.y, z + v.z}; }
    lqVector3D operator-(const lqVector3D& v) const { return {x - v.x, y - v.y, z - v.z}; }
    lqVector3D operator-() const { return {-x, -y, -z}; }
    bool operator==(const lqVector3D& v) const { return x == v.x && y == v.y && z == v.z; }
};

class lqPoint3D {
public:
    double x = 0.0, y = 0.0, z = 0.0;
    lqPoint3D() = default;
    lqPoint3D(double ax, double ay, double az = 0.0) : x(ax), y(ay), z(az) {}
    explicit lqPoint3D(const lqPoint2D& p, double az = 0.0) : x(p.x), y(p.y), z(az) {}
    lqPoint2D To2D() const { return {x, y}; }
    // mode 1: distance in space; mode 0: squared distance.
    double DistanceTo(const lqPoint3D& p, int mode = 1) const;
    bool QEqual(const lqPoint3D& p, double tol = lqUtil::GetPrecision()) const;
    // Plan direction angle from this point to p, 0..2pi.
    double RadianTo(const lqPoint3D& p, double prec = lqUtil::GetPrecision()) const;
    // The point at distance dist in direction angle: plane 0 in plan (z kept);
    // plane 1 in the vertical x-z plane (angle measured from +x towards +z; y kept).
    lqPoint3D Polar(double angle, double dist, int plane = 0) const;
    lqPoint3D& TransformBy(const lqMatrix3D& m);
    lqVector3D operator-(const lqPoint3D& p) const { return {x - p.x, y - p.y, z - p.z}; }
    lqPoint3D operator+(const lqVector3D& v) const { return {x + v.x, y + v.y, z + v.z}; }
    bool operator==(const lqPoint3D& p) const { return x == p.x && y == p.y && z == p.z; }
    bool operator!=(const lqPoint3D& p) const { return !(*this == p); }
};

class lqLine2D {
public:
    lqPoint2D m_pt1, m_pt2;
    lqLine2D() = default;
    lqLine2D(const lqPoint2D& a, const lqPoint2D& b) : m_pt1(a), m_pt2(b) {}
    double Length() const { return m_pt1.DistanceTo(m_pt2); }
    double Radian() const { return m_pt1.RadianTo(m_pt2, 0.0); }
    // Position code of p (see top of file) within distance tol of the line.
    int PtOn(const lqPoint2D& p, double tol = lqUtil::GetPtEqDis()) const;
    // Relation code to another segment: ang is the angular tolerance (sine of the angle
    // between directions), dis the distance within which points count as on a line / equal.
    lqFlagPosition Relation(const lqLine2D& o, double ang = lqUtil::GetPrecision(),
                            double dis = lqUtil::GetPtEqDis()) const;
    // Distance from p to the segment (nearest point of the segment).
    double DisTo(const lqPoint2D& p, double tol = lqUtil::GetPrecision()) const;
    // Distance from p to the segment; foot (when given) receives the perpendicular foot on the
    // unbounded line.
    double DisToEX(const lqPoint2D& p, lqPoint2D* foot = nullptr,
                   double tol = lqUtil::GetPrecision()) const;
    // Meeting point of the two unbounded lines: 1 when they meet, 0 when parallel within
    // angTol (sine of the angle) or either is shorter than tol.
    int IntersectLine(const lqLine2D& o, lqPoint2D& out, double tol = lqUtil::GetPrecision(),
                      double angTol = lqUtil::GetPrecision()) const;
    // Moves the segment sideways by dist, positive to the left of its direction.
    void OffsetBy(double dist);
    // The two points at distance d either side of the start (atEnd 0) or the end (atEnd 1):
    // left first, right second.
    void GetWLinePt(double d, int atEnd, lqPoint2D& left, lqPoint2D& right) const;
};

class lqLine3D {
public:
    lqPoint3D m_pt1, m_pt2;
    lqLine3D() = default;
    lqLine3D(const lqPoint3D& a, const lqPoint3D& b) : m_pt1(a), m_pt2(b) {}
    double Length() const { return m_pt1.DistanceTo(m_pt2); }
    int PtOn(const lqPoint3D& p, double tol = lqUtil::GetPtEqDis()) const;
    lqFlagPosition Relation(const lqLine3D& o, double ang = lqUtil::GetPrecision(),
                            double dis = lqUtil::GetPtEqDis()) const;
    // Crossing of two segments in space: 1 when the lines come within tol of each other
    // (out = the midpoint of their closest points, codes = position of out on each), 0 when
    // parallel or further apart.
    int IntersectLine(const lqLine3D& o, lqPoint3D& out, int& code1, int& code2,
                      double tol = lqUtil::GetPtEqDis()) const;
    double DisTo(const lqPoint3D& p) const;
};

// Plan arc: centre, radius, start and end angle, running counter-clockwise.
class lqArc {
public:
    lqPoint2D m_center;
    double m_radius = 0.0, m_start = 0.0, m_end = 0.0;
    lqArc() = default;
    lqArc(const lqPoint2D& c, double r, double sa, double ea)
        : m_center(c), m_radius(r), m_start(sa), m_end(ea) {}
    double Sweep() const;  // 0 < sweep <= 2pi (equal angles: a full circle)
    double Length() const { return m_radius * Sweep(); }
    lqPoint2D GetPt(int which) const;  // 0 start, 1 end
    // Position code on the arc (see top of file).
    int PtOn(const lqPoint2D& p, double tol = lqUtil::GetPrecision()) const;
    // lqOverlap when both lie on one circle (centres and radii within dis), else lqNone.
    lqFlagPosition Relation(const lqArc& o, double ang = lqUtil::GetPrecision(),
                            double dis = lqUtil::GetPtEqDis()) const;
    // Points along the arc at angular step at most step, both ends included, into buf (up to
    // cap points; nullptr only counts). Answers the count.
    int GetAcme(double step, int flag, lqPoint2D* buf, int cap, double prec = lqUtil::GetPrecision()) const;
};

class lqCircle {
public:
    lqPoint2D m_center;
    double m_radius = 0.0;
    lqCircle() = default;
    lqCircle(const lqPoint2D& c, double r) : m_center(c), m_radius(r) {}
    // Meeting points of the segment p1-p2 with the circle: answers 0 none, 1 one point
    // (tangent or only one on the segment), 2 two points; out[0] nearer to p1.
    int LineIns(const lqPoint2D& p1, const lqPoint2D& p2, lqPoint2D out[2],
                double tol = lqUtil::GetPrecision()) const;
    // n points on the circle from angle start, counter-clockwise (clockwise when cw is
    // non-zero); opt is kept for callers and not read.
    int GetPoly(int n, double start, int opt, int cw, lqPoint2D* out) const;
};

class lqRect2D {
public:
    lqPoint2D m_min, m_max;
    lqRect2D() = default;
    // Any two opposite corners.
    lqRect2D(const lqPoint2D& a, const lqPoint2D& b);
    // Non-zero when p lies in the rectangle grown by tol; flag 1 counts the border as in.
    int PtIn(const lqPoint2D& p, int flag = 1, double tol = lqUtil::GetPrecision()) const;
};

class lqPolygon2D {
public:
    std::vector<lqPoint2D> m_pts;
    lqPolygon2D() = default;
    explicit lqPolygon2D(std::vector<lqPoint2D> pts) : m_pts(std::move(pts)) {}
    lqPolygon2D(const lqPoint2D* pts, int n) : m_pts(pts, pts + (n > 0 ? n : 0)) {}
    int GetCount() const { return static_cast<int>(m_pts.size()); }
    void AddPt(const lqPoint2D& p) { m_pts.push_back(p); }
    // 0 outside, 1 inside, 2 on the outline within tol.
    int PtIn(const lqPoint2D& p, double tol = lqUtil::GetPrecision()) const;
    double Area() const;  // absolute
    double SignedArea() const;  // positive counter-clockwise
    lqPoint2D Center() const;
    void CleanPt(int mode = 5, double tol = lqUtil::GetPrecision());
    // Meeting points of the unbounded line p1-p2 with the outline, sorted along the line,
    // into out (cap points); codes[i] = 1 where the line crosses at a vertex, 3 inside an edge.
    // Answers 1 when any, else 0.
    int IntersectLine(const lqPoint2D& p1, const lqPoint2D& p2, lqPoint2D* out, int cap,
                      int& count, int* codes, double tol = lqUtil::GetPrecision()) const;
};

// Polyline of plan points (straight edges; arcs are divided by their producers).
class lqPolyCurve2D {
public:
    std::vector<lqPoint2D> m_pts;
    bool m_closed = false;
    void AddPt(const lqPoint2D& p) { m_pts.push_back(p); }
    void SetClosed(int closed) { m_closed = closed != 0; }
    bool IsClosed() const { return m_closed; }
    // Offset by dist: a closed curve grows outward for positive dist (shrinks for negative);
    // an open one moves to the left of its direction. Mitred corners. False when no result.
    bool Offset(double dist, lqPolyCurve2D& out) const;
    // Points of the curve into out (nullptr only counts); form, step and tol are the arc
    // division settings, kept for callers. Answers the count.
    int GetPt(lqPoint2D* out, int form = 0, double step = 0.5235, double tol = 0.00872670164) const;
};

// Polygon operations codes (PolygonOp).
enum polygon_op { lqOpDifference = 0, lqOpIntersection = 1, lqOpXor = 2, lqOpUnion = 3 };

class lqMath {
public:
    static int PtOnLine(const lqPoint3D& p, const lqPoint3D& s, const lqPoint3D& e,
                        double tol = lqUtil::GetPtEqDis());
    static int PtOnLine(const lqPoint2D& p, const lqPoint2D& s, const lqPoint2D& e,
                        double tol = lqUtil::GetPtEqDis());
    static int PtOnArc(const lqPoint2D& p, const lqPoint2D& c, double r, double sa, double ea,
                       double tol = lqUtil::GetPtEqDis());
    // Foot of p on the line s-e; answers the position code of the foot.
    static int PtToLineFoot(const lqPoint3D& s, const lqPoint3D& e, const lqPoint3D& p,
                            lqPoint3D& foot, double tol = lqUtil::GetPrecision());
    // Two segments (plan x, y): 1 when the unbounded lines meet (out, codes give where),
    // 0 when parallel (sine of the angle within parTol) and apart, -1 when they lie on one line
    // and overlap (out = the start of the shared stretch). z of out follows the first segment.
    static int LineLineIns(const lqPoint3D& s1, const lqPoint3D& e1, const lqPoint3D& s2,
                           const lqPoint3D& e2, lqPoint3D& out, int& code1, int& code2,
                           double tol = lqUtil::GetPrecision(), double parTol = lqUtil::GetPrecision());
    static int LineLineIns(const lqPoint2D& s1, const lqPoint2D& e1, const lqPoint2D& s2,
                           const lqPoint2D& e2, lqPoint2D& out, int& code1, int& code2,
                           double tol = lqUtil::GetPrecision(), double parTol = lqUtil::GetPrecision());
    // Segment s-e with an arc: number of meeting points of the unbounded line with the
    // circle (0..2, a tangent gives 1), codes on the arc; points sorted from s.
    static int LineArcIns(const lqPoint2D& s, const lqPoint2D& e, const lqPoint2D& c, double r,
                          double sa, double ea, lqPoint2D out[2], int codes[2],
                          double tol = lqUtil::GetPrecision());
    // Two arcs: meeting points of the circles (0..2, tangent 1), codes on each arc;
    // -1 when both lie on one circle.
    static int ArcArcIns(const lqPoint2D& c1, double r1, double sa1, double ea1,
                         const lqPoint2D& c2, double r2, double sa2, double ea2,
                         lqPoint2D out[2], int codes1[2], int codes2[2],
                         double tol = lqUtil::GetPrecision());
    // 0 outside, 1 inside, 2 on the outline (within tol; tol2 is the vertex tolerance).
    static int PolygonPtIn(const lqPoint2D& p, const lqPoint2D* pts, int n,
                           double tol = lqUtil::GetPrecision(), double tol2 = lqUtil::GetPrecision());
    static int PolygonPtIn(const lqPoint2D& p, const std::vector<lqPoint2D>& pts,
                           double tol = lqUtil::GetPrecision(), double tol2 = lqUtil::GetPrecision());
    static double PolygonArea(const lqPoint2D* pts, int n);  // signed, counter-clockwise positive
    static lqPoint2D PolygonCenter(const lqPoint2D* pts, int n);  // area centroid
    // Removes points in place; n is updated. Mode 1: repeated neighbours (and a closing point
    // equal to the first); mode 5: also points on the straight line of their neighbours.
    static void PolygonCleanPt(lqPoint2D* pts, int& n, int mode = 5, double tol = lqUtil::GetPrecision());
    // Drops vertices whose two edges run back along each other (spikes) within tol.
    static void PolygonCleanParallel(lqPoint2D* pts, int& n, double tol);
    // Standard order: counter-clockwise when dir is 1 (clockwise otherwise), starting at the
    // vertex with the smallest x then y when start is 4 (otherwise the start is kept).
    static void PolygonSort(lqPoint2D* pts, int n, int dir = 1, int start = 4);
    static bool PolygonSelfIns(const lqPoint2D* pts, int n, double tol = lqUtil::GetPrecision());
    // Boolean of two polygons (op: polygon_op). Result polygons are written one after
    // the other into out (cap points), their point counts into counts (countCap entries).
    // Answers the number of result polygons, 0 when empty, -1 when the buffers are too small
    // or an input is refused. Inputs may run either way; a ring crossing itself (a bow-tie)
    // counts as its simple loops, each filled; input that stays invalid is refused with a
    // message on stderr naming the operation.
    static int PolygonOp(const lqPoint2D* a, int na, const lqPoint2D* b, int nb, int op,
                         double tol, lqPoint2D* out, int cap, int* counts, int countCap);
    static int PolygonOp(const std::vector<lqPoint2D>& a, const std::vector<lqPoint2D>& b, int op,
                         double tol, std::vector<std::vector<lqPoint2D>>& result);
    // Of nPoly polygons laid one after the other (counts), the one of largest absolute area:
    // answers its index, start receives its first point's position and count its point count;
    // -1 when none.
    static int PolygonMaxArea(const lqPoint2D* pts, const int* counts, int nPoly, int& start, int& count);
    // Splits the polyline path by the polygon: the split points (path ends included) into
    // out, flags per piece (1 inside, 0 outside, 2 along the outline). Answers 0 when the path
    // stays outside without touching, 1 when it crosses the outline, 2 when wholly inside,
    // 3 when the path and the polygon areas overlap (the polygon is wholly inside the
    // path ring, or they cross) -- see README.
    static int PolygonPLIns(const lqPoint2D* poly, int n, const lqPoint2D* path, int m,
                            lqPoint2D* out, int& count, int* flags, double tol = lqUtil::GetPrecision());
    static bool IsRectangle(const lqPoint2D* pts, int n, double tol = 0.01);
    // Reorders the four (or n) points counter-clockwise, starting at the lowest-left one.
    static void AnticlockPt(lqPoint2D* pts, int n);
    static lqPoint2D MidPt(const lqPoint2D& a, const lqPoint2D& b) {
        return {(a.x + b.x) / 2, (a.y + b.y) / 2};
    }
    static lqPoint3D MidPt(const lqPoint3D& a, const lqPoint3D& b) {
        return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
    }
    // Circle through three plan points; false when they lie on one line within prec.
    static bool GetArc(const lqPoint2D& a, const lqPoint2D& b, const lqPoint2D& c,
                       lqPoint2D& centre, double& radius, double prec = lqUtil::GetPrecision());
    // Frame of three points: X along p1->p2, Z normal to the plane, Y = Z x X.
    static bool MakeUCS_Up(const lqPoint3D& p1, const lqPoint3D& p2, const lqPoint3D& p3,
                           lqVector3D& X, lqVector3D& Y, lqVector3D& Z,
                           double prec = lqUtil::GetPrecision());
    // Frame from the direction p1->p2 and an up vector: X along p1->p2, Y = up x X normalised.
    static bool MakeUCS_Up_V(const lqPoint3D& p1, const lqPoint3D& p2, lqVector3D& X,
                             const lqVector3D& up, lqVector3D& Y);
    // p turned by angle about the line through centre along axis.
    static lqPoint3D RotationPt(const lqPoint3D& centre, const lqVector3D& axis, double angle,
                                const lqPoint3D& p);
    // Arc from start to end about centre divided at angular step (ends included), counter-
    // clockwise for a positive radius, clockwise for a negative one; out nullptr only counts.
    // mode, maxLen and flag are kept for callers and not read.
    static int ArcVertexEx(const lqPoint2D& start, const lqPoint2D& end, const lqPoint2D& centre,
                           double radius, lqPoint2D* out, int mode, double maxLen, int flag,
                           double step);
    // Arc by angles (counter-clockwise from sa to ea) divided at angular step, ends included.
    static int ArcVertex(const lqPoint2D& centre, double radius, double sa, double ea, int flag,
                         double step, lqPoint2D* out);
};

class lqMathNormal {
public:
    // Corners of the a x b rectangle about centre turned by angle about normal (the z axis):
    // (-a/2,-b/2), (+a/2,-b/2), (+a/2,+b/2), (-a/2,+b/2), all at the centre's z.
    static void GetRectPt(const lqPoint3D& centre, double a, double b, lqPoint3D corners[4],
                          double angle, const lqVector3D& normal = lqVector3D::UNIT_Z);
};

// Segment list helpers.
class lqMathLine {
public:
    // Removes every segment equal to an earlier one (same ends within tol, either direction)
    // and segments shorter than tol; keeps the order of the rest. Answers the number removed.
    static int ClearRepeatLine(std::vector<lqLine3D>& lines, double tol = lqUtil::GetPrecision());
};

// Joining open curves into longer ones.
class lqMergeCurve {
public:
    // Chains the curves end to end (a curve is reversed where needed) into as few polylines
    // as possible; a chain whose ends meet becomes closed. Ends meet within tol. Chains are
    // grown from the curves in input order. flag is kept for callers and not read.
    static int MergerPlCurve(const std::vector<lqPolyCurve2D>& in, std::vector<lqPolyCurve2D>& out, int flag = 0,
                             double tol = lqUtil::GetPrecision());
};

}  // namespace lqGeo
