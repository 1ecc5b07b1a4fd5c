#include <Wm3Geo.h>

#include <algorithm>
#include <cmath>

#include "LineCircle.h"

namespace Wm3 {
namespace {
const double kPi = 4.0 * std::atan(1.0);
Vec3 Sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(const Vec3& a, const Vec3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Len(const Vec3& a) { return std::sqrt(Dot(a, a)); }
Vec3 Unit(const Vec3& a) {
    double l = Len(a);
    return l > 1e-8 ? Vec3{a.x / l, a.y / l, a.z / l} : Vec3{};
}
double Perp(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }
bool SamePoint(const Vec2& a, const Vec2& b) { return std::fabs(a.x - b.x) <= 1e-5 && std::fabs(a.y - b.y) <= 1e-5; }
}  // namespace

double DistPointSegment3(const Vec3& a, const Vec3& b, const Vec3& p) {
    Vec3 c{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
    Vec3 d = Unit(Sub(b, a));
    double h = Len(Sub(b, a)) / 2;
    double s = std::clamp(Dot(Sub(p, c), d), -h, h);
    Vec3 q{c.x + s * d.x, c.y + s * d.y, c.z + s * d.z};
    return Len(Sub(p, q));
}

double DistPointSegment2(const Vec2& a, const Vec2& b, const Vec2& p) {
    return DistPointSegment3({a.x, a.y, 0}, {b.x, b.y, 0}, {p.x, p.y, 0});
}

double DistPointPlane3(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p) {
    Vec3 n = Unit(Cross(Sub(p1, p0), Sub(p2, p0)));
    return std::fabs(Dot(n, p) - Dot(n, p0));
}

double ClosestLineLine3(const Vec3& p1, const Vec3& d1, const Vec3& p3, const Vec3& d2, double& s, double& t) {
    Vec3 delta = Sub(p1, p3);
    double a = -Dot(d1, d2), b0 = Dot(delta, d1), b1 = -Dot(delta, d2);
    double det = std::fabs(1 - a * a);
    if (det >= 1e-8) {
        s = (a * b1 - b0) / det;
        t = (a * b0 - b1) / det;
    } else {
        s = -b0;
        t = 0;
    }
    Vec3 q{p1.x + s * d1.x, p1.y + s * d1.y, p1.z + s * d1.z}, r{p3.x + t * d2.x, p3.y + t * d2.y, p3.z + t * d2.z};
    return Len(Sub(q, r));
}

int IntersectLinePlane3(const Vec3& p, const Vec3& d, const Vec3& n, double c, double& t) {
    double nd = Dot(n, d), dist = Dot(n, p) - c;
    if (std::fabs(nd) > 1e-8) {
        t = -dist / nd;
        return 1;
    }
    if (std::fabs(dist) <= 1e-8) {
        t = 0;
        return 2;
    }
    return 0;
}

Arc2::Arc2(double cx, double cy, double radius, double s, double e) : c{cx, cy}, r(radius) {
    double a0 = s * kPi / 180, a1 = e * kPi / 180;
    e0 = {cx + r * std::cos(a0), cy + r * std::sin(a0)};
    e1 = {cx + r * std::cos(a1), cy + r * std::sin(a1)};
}

bool Arc2::Contains(const Vec2& p) const {
    auto near = [](const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.1; };
    if (near(p, e0) || near(p, e1) || near(e0, e1)) return true;
    return Perp({p.x - e0.x, p.y - e0.y}, {e1.x - e0.x, e1.y - e0.y}) >= 0;
}

int IntersectLineCircle2(const Vec2& p, const Vec2& d, const Vec2& c, double r, double t[2]) {
    return lqGeo::core::LineCircle(p.x, p.y, d.x, d.y, c.x, c.y, r, 0.0,
                                   lqGeo::core::LineCircleTouch::RoundedDiscriminant, t);
}

int IntersectLineArc2(const Vec2& a, const Vec2& b, const Arc2& arc, Vec2 out[2]) {
    double l = std::hypot(b.x - a.x, b.y - a.y);
    Vec2 d = l > 1e-8 ? Vec2{(b.x - a.x) / l, (b.y - a.y) / l} : Vec2{};
    double t[2];
    int n = IntersectLineCircle2(a, d, arc.c, arc.r, t), k = 0;
    for (int i = 0; i < n; ++i) {
        Vec2 q{a.x + t[i] * d.x, a.y + t[i] * d.y};
        if (arc.Contains(q)) out[k++] = q;
    }
    return k;
}

int IntersectCircleCircle2(const Vec2& c0, double r0, const Vec2& c1, double r1, Vec2 out[2]) {
    Vec2 D{c1.x - c0.x, c1.y - c0.y};
    double d2 = D.x * D.x + D.y * D.y;
    if (d2 < 1e-8 && std::fabs(r0 - r1) < 1e-8) return -1;
    double rm = (r0 - r1) * (r0 - r1), rp = (r0 + r1) * (r0 + r1);
    if (d2 < rm || d2 > rp) return 0;
    if (d2 == rp) {
        double k = r0 / (r0 + r1);
        out[0] = {c0.x + k * D.x, c0.y + k * D.y};
        return 1;
    }
    if (d2 > rm) {
        double s = ((r0 * r0 - r1 * r1) / d2 + 1) / 2;
        Vec2 M{c0.x + s * D.x, c0.y + s * D.y};
        double h = std::sqrt(std::max(0.0, r0 * r0 / d2 - s * s));
        Vec2 N{D.y, -D.x};
        out[0] = {M.x - h * N.x, M.y - h * N.y};
        out[1] = {M.x + h * N.x, M.y + h * N.y};
        return 2;
    }
    double k = r0 / (r0 - r1);
    out[0] = {c0.x + k * D.x, c0.y + k * D.y};
    return 1;
}

int IntersectArcArc2(const Arc2& a, const Arc2& b, Vec2 out[2]) {
    Vec2 pts[2];
    int n = IntersectCircleCircle2(a.c, a.r, b.c, b.r, pts);
    if (n < 0) {
        bool h0 = b.Contains(a.e0), h1 = b.Contains(a.e1);
        if (h0 && h1) return -1;
        if (h0) {
            if (SamePoint(a.e0, b.e1)) { out[0] = a.e0; return 1; }
            return -1;
        }
        if (h1) {
            if (SamePoint(b.e0, a.e1)) { out[0] = b.e0; return 1; }
            return -1;
        }
        return a.Contains(b.e0) ? -1 : 0;
    }
    int k = 0;
    for (int i = 0; i < n; ++i)
        if (a.Contains(pts[i]) && b.Contains(pts[i])) out[k++] = pts[i];
    return k;
}

int IntersectIntervals(double u0, double u1, double v0, double v1, double w[2]) {
    if (u1 < v0 || u0 > v1) return 0;
    if (u1 > v0) {
        if (u0 < v1) {
            w[0] = std::max(u0, v0);
            w[1] = std::min(u1, v1);
            return 2;
        }
        w[0] = u0;  // u0 == v1
        return 1;
    }
    w[0] = u1;  // u1 == v0
    return 1;
}

}  // namespace Wm3
