// The m4vGeo geometry kernel (namespace QGEO): points, vectors, unbounded lines, segments,
// arcs, boxes, polygons and the polygon Boolean. Lengths mm, angles radians counter-clockwise
// from +x. Polygon Booleans share the one core behind lqMath::PolygonOp.
#pragma once

#include <m4vGeo.h>

#include <cmath>
#include <vector>

namespace QGEO {

// The library's global precisions.
struct geoCalParam {
    static double m_dblCalpercision;            // length tolerance, 0.001 mm
    static double m_dblCalpercision_Direction;  // tolerance on unit-vector components, 1e-6
};

class geoMatrix3d;

class geoVector3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;
    geoVector3d() = default;
    geoVector3d(double ax, double ay, double az = 0.0) : x(ax), y(ay), z(az) {}
    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    double DotProduct(const geoVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    geoVector3d CrossProduct(const geoVector3d& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    // Unit vector; a vector shorter than 1e-12 stays as it is.
    geoVector3d Normal() const;
    geoVector3d& Normalize() { return *this = Normal(); }
    bool IsZeroVector(double tol = geoCalParam::m_dblCalpercision_Direction) const { return Length() <= tol; }
    // Unsigned angle 0..pi; 0 when either vector is zero.
    double AngleTo(const geoVector3d& v) const;
    bool IsParallelTo(const geoVector3d& v, double tol = geoCalParam::m_dblCalpercision_Direction) const;
    geoVector3d& TransformBy(const geoMatrix3d& m);
    geoVector3d operator+(const geoVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    geoVector3d operator-(const geoVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    geoVector3d operator-() const { return {-x, -y, -z}; }
    geoVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    double operator*(const geoVector3d& v) const { return DotProduct(v); }
    // Equal within the direction precision per component (the library's vector equality).
    bool operator==(const geoVector3d& v) const;
    bool operator!=(const geoVector3d& v) const { return !(*this == v); }
};

class geoPoint3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;
    geoPoint3d() = default;
    geoPoint3d(double ax, double ay, double az = 0.0) : x(ax), y(ay), z(az) {}
    double DistanceTo(const geoPoint3d& p) const {
        return std::sqrt((p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) + (p.z - z) * (p.z - z));
    }
    double DistanceSquareTo(const geoPoint3d& p) const {
        return (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) + (p.z - z) * (p.z - z);
    }
    bool IsEqualTo(const geoPoint3d& p, double tol = geoCalParam::m_dblCalpercision) const {
        return DistanceTo(p) <= tol;
    }
    geoPoint3d& TransformBy(const geoMatrix3d& m);
    geoPoint3d operator+(const geoVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    geoPoint3d operator-(const geoVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    geoVector3d operator-(const geoPoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    bool operator==(const geoPoint3d& p) const { return x == p.x && y == p.y && z == p.z; }
    bool operator!=(const geoPoint3d& p) const { return !(*this == p); }
};

class geoPoint2d {
public:
    double x = 0.0, y = 0.0;
    geoPoint2d() = default;
    geoPoint2d(double ax, double ay) : x(ax), y(ay) {}
    double DistanceTo(const geoPoint2d& p) const { return std::hypot(p.x - x, p.y - y); }
};

// 4x4 transform, same row-vector convention as m4vMatrix3d.
class geoMatrix3d : public m4vMatrix3d {
public:
    // Replaces the contents by the rotation about the line through base along axis.
    geoMatrix3d& OfRotation(double angle, const geoVector3d& axis, const geoPoint3d& base = geoPoint3d());
};

// Unbounded line through two points.
class geoLine {
public:
    geoPoint3d m_pt1, m_pt2;
    geoLine() = default;
    geoLine(const geoPoint3d& a, const geoPoint3d& b) : m_pt1(a), m_pt2(b) {}
    // Foot of the perpendicular from p; the first point when the two points coincide.
    geoPoint3d GetPerpPt(const geoPoint3d& p) const;
};

class geoBoundbox {
public:
    geoPoint3d m_min, m_max;
    bool m_empty = true;
    void Add(const geoPoint3d& p);
    bool IsEmpty() const { return m_empty; }
    // True when the two boxes, each grown by tol on every side, do not meet; an empty box is
    // unrelated to everything.
    bool isUncorrelated(const geoBoundbox& other, double tol) const;
};

class geoSegLine;
class geoArc;

// A plan or space curve: a straight segment or an arc.
class geoCurve {
public:
    virtual ~geoCurve() = default;
    virtual bool IsSegLine() const { return false; }
    virtual bool IsArc() const { return false; }
    virtual geoBoundbox GetBoundbox() const = 0;
    virtual double Length() const = 0;
};

class geoSegLine : public geoCurve {
public:
    geoPoint3d m_ptStart, m_ptEnd;
    geoSegLine() = default;
    geoSegLine(const geoPoint3d& s, const geoPoint3d& e) : m_ptStart(s), m_ptEnd(e) {}
    bool IsSegLine() const override { return true; }
    geoBoundbox GetBoundbox() const override;
    double Length() const override { return m_ptStart.DistanceTo(m_ptEnd); }
    // Point at parameter t (0 the start, 1 the end, linear between and beyond).
    geoPoint3d GetPoint(double t) const;
    // True when p lies on the segment (ends included) within tol.
    bool isOn(const geoPoint3d& p, double tol = geoCalParam::m_dblCalpercision) const;
    // Segments in space: true when they meet within tol at one point (ends included), out
    // receiving it. Parallel segments (also collinear overlapping ones) answer false.
    bool IntersectWith(const geoSegLine& other, geoPoint3d& out,
                       double tol = geoCalParam::m_dblCalpercision) const;
    // When the two segments lie on one line within tol and touch or overlap, true with the
    // two ends of their union (in this segment's direction); otherwise false.
    bool checkandlinkComLine(const geoSegLine& other, geoPoint3d& outStart, geoPoint3d& outEnd,
                             double tol = geoCalParam::m_dblCalpercision) const;
};

// Arc in a plane: centre, radius, unit normal, the start direction (unit, from the centre to
// the start point) and the sweep; runs counter-clockwise about the normal. In plan the
// normal is +z and startAngle/endAngle are the end directions in 0..2pi (the end may be
// below the start when the arc passes angle 0).
class geoArc : public geoCurve {
public:
    geoPoint3d center;
    double radius = 0.0;
    geoVector3d normal{0, 0, 1};
    geoVector3d refVec{1, 0, 0};
    double sweep = 0.0;
    bool IsArc() const override { return true; }
    geoBoundbox GetBoundbox() const override;  // exact in plan, sampled for tilted arcs
    double Length() const override { return radius * sweep; }
    // Arc from start through mid to end; false (arc unchanged) when they lie on one line.
    bool set3PointArc(const geoPoint3d& start, const geoPoint3d& mid, const geoPoint3d& end);
    // Plan arc about centre, counter-clockwise from start to end (the end's radius is ignored);
    // coinciding end directions give a full circle.
    bool set2PointCenterArc(const geoPoint3d& start, const geoPoint3d& end, const geoPoint3d& centre);
    geoPoint3d StartPoint() const;
    geoPoint3d EndPoint() const;
    geoPoint3d PointAtAngle(double a) const;  // a measured from the start direction
    double startAngle() const;
    double endAngle() const;
};

class geoPolygon {
public:
    std::vector<geoPoint3d> m_pts;
    void AppendPoints(const geoPoint3d* pts, int n);
    int getVertexCount() const { return static_cast<int>(m_pts.size()); }
    geoPoint3d getVertexAt(int i) const { return m_pts[static_cast<size_t>(i)]; }
    // Unit Newell normal (sees the vertices counter-clockwise); zero for fewer than 3 points.
    geoVector3d GetNormal() const;
    // Squared distance from p to the nearest point of the closed outline; the nearest point
    // and the index of its edge (from vertex i to i+1) are written when asked for.
    double DistanceSquareTo(const geoPoint3d& p, geoPoint3d* nearest = nullptr, int* edge = nullptr) const;
};

struct geoIntersectionofSegLineAlgorithm {
    // Plan Boolean of a and b (z 0). Mode 3: the parts the two have in common. Results are
    // appended to result, each outer ring counter-clockwise. Other modes, and input that is
    // not a valid area after repair (see lqMath::PolygonOp), are refused (false).
    static bool boolean(std::vector<geoPolygon>& result, const geoPolygon& a, const geoPolygon& b, int mode);
};

}  // namespace QGEO
