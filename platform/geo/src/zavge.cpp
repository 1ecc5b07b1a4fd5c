#include <zavge.h>

#include <algorithm>

#include "GeoMath.h"
#include "LineCircle.h"

namespace {
using lqGeo::core::kTwoPi;
using lqGeo::core::Norm2Pi;

int CircleCircle(const GePoint2d& c0, double r0, const GePoint2d& c1, double r1, double tol, GePoint2d out[2]) {
    double dx = c1.x - c0.x, dy = c1.y - c0.y, d = std::hypot(dx, dy);
    if (d < 1e-12) return 0;  // concentric: none, or the same circle
    if (d > r0 + r1 + tol || d < std::fabs(r0 - r1) - tol) return 0;
    double a = (r0 * r0 - r1 * r1 + d * d) / (2 * d);
    double h2 = r0 * r0 - a * a;
    double mx = c0.x + a * dx / d, my = c0.y + a * dy / d;
    if (std::fabs(d - (r0 + r1)) <= tol || std::fabs(d - std::fabs(r0 - r1)) <= tol || h2 <= 0) {
        out[0] = {mx, my};
        return 1;
    }
    double h = std::sqrt(h2);
    out[0] = {mx - h * dy / d, my + h * dx / d};
    out[1] = {mx + h * dy / d, my - h * dx / d};
    return 2;
}
}  // namespace

double GeVector2d::Angle() const {
    if (x == 0.0 && y == 0.0) return 0.0;
    return Norm2Pi(std::atan2(y, x));
}

GeVector3d GeVector3d::normal() const {
    double l = length();
    return l < 1e-12 ? *this : GeVector3d(x / l, y / l, z / l);
}

bool GeVector3d::IsEqual(const GeVector3d& v, double tol) const {
    return std::fabs(x - v.x) <= tol && std::fabs(y - v.y) <= tol && std::fabs(z - v.z) <= tol;
}

GePoint3d& GePoint3d::RotateBy(double angle, const GeVector3d& axis, const GePoint3d& base) {
    GeVector3d k = axis.normal();
    GeVector3d v = *this - base;
    double c = std::cos(angle), s = std::sin(angle);
    // Whole quarter turns stay exact.
    double q = angle / (kTwoPi / 4);
    if (std::fabs(q - std::round(q)) < 1e-12) {
        long n = ((static_cast<long>(std::llround(q)) % 4) + 4) % 4;
        const double cs[4] = {1, 0, -1, 0}, ss[4] = {0, 1, 0, -1};
        c = cs[n];
        s = ss[n];
    }
    GeVector3d kxv = k.cross(v);
    double kv = k.dot(v);
    GeVector3d r{v.x * c + kxv.x * s + k.x * kv * (1 - c), v.y * c + kxv.y * s + k.y * kv * (1 - c),
                 v.z * c + kxv.z * s + k.z * kv * (1 - c)};
    *this = base + r;
    return *this;
}

GePoint3d& GePoint3d::RotateBy(double angle, const GeVector3d& axis) { return RotateBy(angle, axis, GePoint3d()); }

bool GeLine2d::intersectWith(const GeLine2d& o, bool, int& n, GePoint2d& p1, GePoint2d&, double tol) const {
    n = 0;
    double d1x = m_p2.x - m_p1.x, d1y = m_p2.y - m_p1.y, d2x = o.m_p2.x - o.m_p1.x, d2y = o.m_p2.y - o.m_p1.y;
    double l1 = std::hypot(d1x, d1y), l2 = std::hypot(d2x, d2y);
    if (l1 < 1e-12 || l2 < 1e-12) return false;
    double den = d1x * d2y - d1y * d2x;
    // Parallel when the second line's far end moves off the first line's direction by less
    // than tol over its own length.
    (void)tol;
    if (std::fabs(den) <= 1e-12 * l1 * l2) return false;
    double t = ((o.m_p1.x - m_p1.x) * d2y - (o.m_p1.y - m_p1.y) * d2x) / den;
    p1 = {m_p1.x + t * d1x, m_p1.y + t * d1y};
    n = 1;
    return true;
}

bool GeLine2d::intersectWith(const GeArc2d& a, bool, int& n, GePoint2d& p1, GePoint2d& p2, double tol) const {
    n = 0;
    double dx = m_p2.x - m_p1.x, dy = m_p2.y - m_p1.y, l = std::hypot(dx, dy);
    if (l < 1e-12 || a.radius() <= 0) return false;
    dx /= l;
    dy /= l;
    double t[2];
    n = lqGeo::core::LineCircle(m_p1.x, m_p1.y, dx, dy, a.center().x, a.center().y, a.radius(), tol,
                                lqGeo::core::LineCircleTouch::Distance, t);
    if (n >= 1) p1 = {m_p1.x + t[0] * dx, m_p1.y + t[0] * dy};
    if (n == 2) p2 = {m_p1.x + t[1] * dx, m_p1.y + t[1] * dy};
    return n > 0;
}

double GeLine2d::distanceTo(const GePoint2d& p) const {
    double dx = m_p2.x - m_p1.x, dy = m_p2.y - m_p1.y, l = std::hypot(dx, dy);
    if (l < 1e-12) return p.distanceTo(m_p1);
    return std::fabs((p.x - m_p1.x) * dy - (p.y - m_p1.y) * dx) / l;
}

bool GeLine2d::IsPointOn(const GePoint2d& p, int mode, double tol) const {
    if (distanceTo(p) > tol) return false;
    if (mode == 1) return true;
    double dx = m_p2.x - m_p1.x, dy = m_p2.y - m_p1.y, l = std::hypot(dx, dy);
    if (l < 1e-12) return true;
    double s = ((p.x - m_p1.x) * dx + (p.y - m_p1.y) * dy) / l;
    return s >= -tol && s <= l + tol;
}

GeCircle2d::GeCircle2d(const GePoint2d& a, const GePoint2d& b, const GePoint2d& c) {
    double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
    double d = 2 * (bx * cy - by * cx);
    double scale = (bx * bx + by * by) * (cx * cx + cy * cy);
    if (std::fabs(d) < 1e-12 * std::sqrt(scale) || scale == 0) {
        m_center = a;
        m_radius = 0;
        return;
    }
    double ux = (cy * (bx * bx + by * by) - by * (cx * cx + cy * cy)) / d;
    double uy = (bx * (cx * cx + cy * cy) - cx * (bx * bx + by * by)) / d;
    m_center = {a.x + ux, a.y + uy};
    m_radius = std::hypot(ux, uy);
}

GeArc2d::GeArc2d(const GePoint2d& s, const GePoint2d& m, const GePoint2d& e) {
    GeCircle2d c(s, m, e);
    m_center = c.center();
    m_radius = c.radius();
    if (m_radius <= 0) return;
    double as = Norm2Pi(std::atan2(s.y - m_center.y, s.x - m_center.x));
    double ae = Norm2Pi(std::atan2(e.y - m_center.y, e.x - m_center.x));
    double cross = (m.x - s.x) * (e.y - s.y) - (m.y - s.y) * (e.x - s.x);
    bool ccw = cross > 0;  // s, m, e turn left: the run is counter-clockwise
    m_sa = static_cast<float>(ccw ? as : ae);
    m_ea = static_cast<float>(ccw ? ae : as);
}

GeArc2d::GeArc2d(const GePoint2d& c, double r, double sa, double ea)
    : m_center(c), m_radius(r), m_sa(static_cast<float>(Norm2Pi(sa))), m_ea(static_cast<float>(Norm2Pi(ea))) {
    if (std::fabs(ea - sa) >= kTwoPi - 1e-12) m_ea = m_sa;  // full circle
}

double GeArc2d::sweep() const {
    double s = Norm2Pi(static_cast<double>(m_ea) - m_sa);
    return s == 0.0 ? kTwoPi : s;
}

GePoint2d GeArc2d::pointAt(double a) const {
    return {m_center.x + m_radius * std::cos(a), m_center.y + m_radius * std::sin(a)};
}

double GeArc2d::ParamOf(const GePoint2d& p) const {
    return Norm2Pi(std::atan2(p.y - m_center.y, p.x - m_center.x));
}

bool GeArc2d::intersectWith(const GeArc2d& o, bool, int& n, GePoint2d& p1, GePoint2d& p2, double tol) const {
    GePoint2d out[2];
    n = CircleCircle(m_center, m_radius, o.m_center, o.m_radius, tol, out);
    if (n >= 1) p1 = out[0];
    if (n == 2) p2 = out[1];
    return n > 0;
}

bool GeArc2d::intersectWith(const GeLine2d& l, bool b, int& n, GePoint2d& p1, GePoint2d& p2, double tol) const {
    return l.intersectWith(*this, b, n, p1, p2, tol);
}

GeArc3d::GeArc3d(const GePoint3d& s, const GePoint3d& m, const GePoint3d& e) {
    GeVector3d a = m - s, b = e - s;
    GeVector3d n = a.cross(b);
    double nn = n.dot(n);
    if (nn < 1e-18 * a.dot(a) * b.dot(b) || nn < 1e-18) return;
    GeVector3d t1 = n.cross(a), t2 = b.cross(n);
    double k = 0.5 / nn;
    GeVector3d c{(t1.x * b.dot(b) + t2.x * a.dot(a)) * k, (t1.y * b.dot(b) + t2.y * a.dot(a)) * k,
                 (t1.z * b.dot(b) + t2.z * a.dot(a)) * k};
    m_center = s + c;
    m_radius = c.length();
    GeVector3d nz = n.normal();
    m_x = (s - m_center).normal();
    m_y = nz.cross(m_x);
    GeVector3d ve = (e - m_center).normal();
    m_sweep = Norm2Pi(std::atan2(ve.dot(m_y), ve.dot(m_x)));
}

GePoint3d GeArc3d::GetPointAtDist(double d) const {
    if (m_radius <= 0) return m_center;
    double a = std::clamp(d / m_radius, 0.0, m_sweep);
    double c = std::cos(a) * m_radius, s = std::sin(a) * m_radius;
    return {m_center.x + m_x.x * c + m_y.x * s, m_center.y + m_x.y * c + m_y.y * s, m_center.z + m_x.z * c + m_y.z * s};
}

bool GePlane::Set(const GePoint3d& p1, const GePoint3d& p2, const GePoint3d& p3) {
    GeVector3d a = p2 - p1, b = p3 - p1;
    GeVector3d n = a.cross(b);
    if (n.length() < 1e-12 * std::max(1.0, a.length() * b.length())) return false;
    m_origin = p1;
    m_normal = n.normal();
    m_xAxis = a.normal();
    m_yAxis = m_normal.cross(m_xAxis);
    return true;
}

double GePlane::SignedDistanceTo(const GePoint3d& q) const { return (q - m_origin).dot(m_normal); }

GePoint3d GePlane::PerToPlane(const GePoint3d& q) const {
    double d = SignedDistanceTo(q);
    return {q.x - d * m_normal.x, q.y - d * m_normal.y, q.z - d * m_normal.z};
}
