// zavge: plan and space points, vectors, lines, circles, arcs and planes. Angles radians,
// counter-clockwise from +x, in 0..2pi. Plan arcs always run counter-clockwise from
// startAngle() to endAngle(); endAngle() is below startAngle() when the arc passes angle 0.
// Arc angles are kept in single precision. Intersections take unbounded lines and full
// circles; callers decide on-curve themselves.
#pragma once

#include <cmath>

class GeVector2d {
public:
    double x = 0.0, y = 0.0;
    GeVector2d() = default;
    GeVector2d(double ax, double ay) : x(ax), y(ay) {}
    double length() const { return std::hypot(x, y); }
    double Angle() const;  // direction angle 0..2pi; 0 for the zero vector
};

class GePoint2d {
public:
    double x = 0.0, y = 0.0;
    GePoint2d() = default;
    GePoint2d(double ax, double ay) : x(ax), y(ay) {}
    double distanceTo(const GePoint2d& p) const { return std::hypot(p.x - x, p.y - y); }
    bool IsEqual(const GePoint2d& p, double tol = 1e-6) const { return distanceTo(p) <= tol; }
    GeVector2d operator-(const GePoint2d& p) const { return {x - p.x, y - p.y}; }
};

class GeVector3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;
    GeVector3d() = default;
    GeVector3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    double length() const { return std::sqrt(x * x + y * y + z * z); }
    GeVector3d normal() const;
    double dot(const GeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    GeVector3d cross(const GeVector3d& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    // Componentwise equality within tol.
    bool IsEqual(const GeVector3d& v, double tol = 1e-6) const;
};

class GePoint3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;
    GePoint3d() = default;
    GePoint3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    // Turned by angle about the line through base along axis (right-hand rule).
    GePoint3d& RotateBy(double angle, const GeVector3d& axis, const GePoint3d& base);
    GePoint3d& RotateBy(double angle, const GeVector3d& axis);  // about the origin
    double distanceTo(const GePoint3d& p) const { return std::sqrt((p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) + (p.z - z) * (p.z - z)); }
    GeVector3d operator-(const GePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    GePoint3d operator+(const GeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
};

class GeArc2d;

class GeLine2d {
public:
    GePoint2d m_p1, m_p2;
    GeLine2d() = default;
    GeLine2d(const GePoint2d& a, const GePoint2d& b) : m_p1(a), m_p2(b) {}
    // The unbounded line meets the other curve: n points (line/line 1; line/circle 1 or 2,
    // a tangent within tol gives 1), in order along this line. bounded is kept for callers.
    bool intersectWith(const GeLine2d& o, bool bounded, int& n, GePoint2d& p1, GePoint2d& p2, double tol = 1e-6) const;
    bool intersectWith(const GeArc2d& a, bool bounded, int& n, GePoint2d& p1, GePoint2d& p2, double tol = 1e-6) const;
    // True when p lies within tol of the line: mode 1 the unbounded line, mode 0 the segment.
    bool IsPointOn(const GePoint2d& p, int mode = 1, double tol = 1e-6) const;
    double distanceTo(const GePoint2d& p) const;  // to the unbounded line
};

class GeCircle2d {
public:
    GePoint2d m_center;
    double m_radius = 0.0;
    GeCircle2d() = default;
    GeCircle2d(const GePoint2d& c, double r) : m_center(c), m_radius(r) {}
    // Circle through three points; radius 0 and centre at the first point when they lie on
    // one line.
    GeCircle2d(const GePoint2d& a, const GePoint2d& b, const GePoint2d& c);
    GePoint2d center() const { return m_center; }
    double radius() const { return m_radius; }
};

class GeArc2d {
public:
    GeArc2d() = default;
    // Arc from start through mid to end (stored counter-clockwise: a clockwise run is read
    // from end to start). Three points on one line give radius 0.
    GeArc2d(const GePoint2d& start, const GePoint2d& mid, const GePoint2d& end);
    // Arc about centre, counter-clockwise from sa to ea (radians).
    GeArc2d(const GePoint2d& centre, double radius, double sa, double ea);
    GePoint2d center() const { return m_center; }
    double radius() const { return m_radius; }
    double startAngle() const { return m_sa; }
    double endAngle() const { return m_ea; }
    double sweep() const;  // 0..2pi
    double length() const { return m_radius * sweep(); }
    GePoint2d startPoint() const { return pointAt(m_sa); }
    GePoint2d endPoint() const { return pointAt(m_ea); }
    GePoint2d midPoint() const { return pointAt(m_sa + sweep() / 2); }
    GePoint2d pointAt(double angle) const;
    // Angle of p seen from the centre, 0..2pi.
    double ParamOf(const GePoint2d& p) const;
    // The full circle meets the other curve (see GeLine2d::intersectWith); false also for
    // two concentric circles of equal radius.
    bool intersectWith(const GeArc2d& o, bool bounded, int& n, GePoint2d& p1, GePoint2d& p2, double tol = 1e-6) const;
    bool intersectWith(const GeLine2d& l, bool bounded, int& n, GePoint2d& p1, GePoint2d& p2, double tol = 1e-6) const;

private:
    GePoint2d m_center;
    double m_radius = 0.0;
    float m_sa = 0.0f, m_ea = 0.0f;
};

class GeArc3d {
public:
    GeArc3d() = default;
    // Arc in space from start through mid to end; three points on one line give radius 0.
    GeArc3d(const GePoint3d& start, const GePoint3d& mid, const GePoint3d& end);
    double radius() const { return m_radius; }
    GePoint3d center() const { return m_center; }
    double length() const { return m_radius * m_sweep; }
    // Point at arc length d from the start (clamped to the arc).
    GePoint3d GetPointAtDist(double d) const;

private:
    GePoint3d m_center;
    double m_radius = 0.0, m_sweep = 0.0;
    GeVector3d m_x, m_y;  // unit start direction and its in-plane normal
};

// Plane: origin, unit normal and two unit in-plane axes (X from the first towards the
// second point, Y = normal x X).
class GePlane {
public:
    GePoint3d m_origin;
    GeVector3d m_normal{0, 0, 1}, m_xAxis{1, 0, 0}, m_yAxis{0, 1, 0};
    GePlane() = default;
    // False (plane unchanged) when the three points lie on one line.
    bool Set(const GePoint3d& p1, const GePoint3d& p2, const GePoint3d& p3);
    GePoint3d PerToPlane(const GePoint3d& q) const;  // foot of the perpendicular from q
    double SignedDistanceTo(const GePoint3d& q) const;
};
