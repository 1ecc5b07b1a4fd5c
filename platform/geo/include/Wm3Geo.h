// Plane and space distance and intersection primitives in the style of the Wild Magic kit,
// with the fixed tolerances its callers rely on. Angles of arcs are degrees (pi = 4 atan 1).
#pragma once

#include <vector>

namespace Wm3 {

struct Vec2 { double x = 0.0, y = 0.0; };
struct Vec3 { double x = 0.0, y = 0.0, z = 0.0; };

// Distance from p to the segment a-b (projection clamped about the centre to the half-length).
double DistPointSegment3(const Vec3& a, const Vec3& b, const Vec3& p);
double DistPointSegment2(const Vec2& a, const Vec2& b, const Vec2& p);
// Unsigned distance from p to the plane through p0, p1, p2; 0 when they lie on one line.
double DistPointPlane3(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p);
// Closest points of the lines p1 + s d1 and p3 + t d2 (d1, d2 unit): answers their distance;
// parallel lines (|1 - (d1.d2)^2| < 1e-8) give s = -(p1 - p3).d1, t = 0.
double ClosestLineLine3(const Vec3& p1, const Vec3& d1, const Vec3& p3, const Vec3& d2, double& s, double& t);
// Line p + t d with the plane n.x = c: 1 one point (t), 2 the line lies in the plane (t 0),
// 0 none. |n.d| <= 1e-8 counts as parallel.
int IntersectLinePlane3(const Vec3& p, const Vec3& d, const Vec3& n, double c, double& t);

// Arc: centre, radius, counter-clockwise from start to end angle (degrees).
struct Arc2 {
    Vec2 c;
    double r = 0.0;
    Vec2 e0, e1;  // the two ends
    Arc2() = default;
    Arc2(double cx, double cy, double radius, double startDeg, double endDeg);
    // Membership of a point already on the circle: within 0.1 of an end, a full circle
    // (ends within 0.1), or on the right of the chord from e0 to e1.
    bool Contains(const Vec2& p) const;
};

// Line p + t d (d unit or zero) with the circle: the discriminant is rounded to three decimal
// places; answers 0, 1 (touching) or 2 parameters, ascending.
int IntersectLineCircle2(const Vec2& p, const Vec2& d, const Vec2& c, double r, double t[2]);
// Line through a and b with the arc: the circle points the arc holds, ordered from a.
int IntersectLineArc2(const Vec2& a, const Vec2& b, const Arc2& arc, Vec2 out[2]);
// Circles: -1 they coincide, else 0..2 points (the circle order of the kit).
int IntersectCircleCircle2(const Vec2& c0, double r0, const Vec2& c1, double r1, Vec2 out[2]);
// Arcs: -1 an overlapping stretch on one circle (no points), else 0..2 points on both arcs.
int IntersectArcArc2(const Arc2& a, const Arc2& b, Vec2 out[2]);
// Intervals [u0,u1] and [v0,v1] (each ordered): 0 apart, 1 one shared point w[0],
// 2 a shared stretch w[0]..w[1].
int IntersectIntervals(double u0, double u1, double v0, double v1, double w[2]);

// Polygon Booleans of two simple plan polygons (either orientation, first vertex not
// repeated), on the shared polygon core.
// The common part: its rings (each counter-clockwise), count answered; 0 when apart, -1 when
// an input is refused as invalid (see lqMath::PolygonOp).
int IntersectPolygons2(const Vec2* a, int na, const Vec2* b, int nb, std::vector<std::vector<Vec2>>& out);
// The union's outline as one counter-clockwise ring, starting at the earliest input vertex
// (a's first, then b's) that lies on it. Answers the vertex count; -1 (ring empty) when the
// union has more than one boundary loop (apart, or enclosing a hole).
int UnitePolygons2(const Vec2* a, int na, const Vec2* b, int nb, std::vector<Vec2>& ring);

}  // namespace Wm3
