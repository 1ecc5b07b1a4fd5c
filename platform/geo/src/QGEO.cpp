#include <QGEO.h>
#include <lqGeo.h>

#include <algorithm>

#include "GeoMath.h"

namespace QGEO {

double geoCalParam::m_dblCalpercision = 0.001;
double geoCalParam::m_dblCalpercision_Direction = 1e-6;

namespace {
using lqGeo::core::kTwoPi;
using lqGeo::core::Norm2Pi;
}  // namespace

geoVector3d geoVector3d::Normal() const {
    double l = Length();
    return l < 1e-12 ? *this : geoVector3d(x / l, y / l, z / l);
}

double geoVector3d::AngleTo(const geoVector3d& v) const {
    double l = Length() * v.Length();
    if (l < 1e-24) return 0.0;
    return std::atan2(CrossProduct(v).Length(), DotProduct(v));
}

bool geoVector3d::IsParallelTo(const geoVector3d& v, double tol) const {
    geoVector3d a = Normal(), b = v.Normal();
    if (a.IsZeroVector(1e-12) || b.IsZeroVector(1e-12)) return false;
    return a.CrossProduct(b).Length() <= tol;
}

geoVector3d& geoVector3d::TransformBy(const geoMatrix3d& m) {
    m4vVector3d r = m.Apply(m4vVector3d(x, y, z));
    x = r.x; y = r.y; z = r.z;
    return *this;
}

bool geoVector3d::operator==(const geoVector3d& v) const {
    double t = geoCalParam::m_dblCalpercision_Direction;
    return std::fabs(x - v.x) <= t && std::fabs(y - v.y) <= t && std::fabs(z - v.z) <= t;
}

geoPoint3d& geoPoint3d::TransformBy(const geoMatrix3d& m) {
    m4vPoint3d r = m.Apply(m4vPoint3d(x, y, z));
    x = r.x; y = r.y; z = r.z;
    return *this;
}

geoMatrix3d& geoMatrix3d::OfRotation(double angle, const geoVector3d& axis, const geoPoint3d& base) {
    SetToRotation(angle, m4vVector3d(axis.x, axis.y, axis.z), m4vPoint3d(base.x, base.y, base.z));
    return *this;
}

geoPoint3d geoLine::GetPerpPt(const geoPoint3d& p) const {
    geoVector3d d = m_pt2 - m_pt1;
    double l2 = d.DotProduct(d);
    if (l2 < 1e-24) return m_pt1;
    return m_pt1 + d * ((p - m_pt1).DotProduct(d) / l2);
}

void geoBoundbox::Add(const geoPoint3d& p) {
    if (m_empty) { m_min = m_max = p; m_empty = false; return; }
    m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z)};
    m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z)};
}

bool geoBoundbox::isUncorrelated(const geoBoundbox& o, double tol) const {
    if (m_empty || o.m_empty) return true;
    // Each box grown by tol: they meet when their gap on every axis is at most 2 tol.
    return m_min.x - tol > o.m_max.x + tol || o.m_min.x - tol > m_max.x + tol ||
           m_min.y - tol > o.m_max.y + tol || o.m_min.y - tol > m_max.y + tol ||
           m_min.z - tol > o.m_max.z + tol || o.m_min.z - tol > m_max.z + tol;
}

geoBoundbox geoSegLine::GetBoundbox() const {
    geoBoundbox b;
    b.Add(m_ptStart);
    b.Add(m_ptEnd);
    return b;
}

geoPoint3d geoSegLine::GetPoint(double t) const { return m_ptStart + (m_ptEnd - m_ptStart) * t; }

bool geoSegLine::isOn(const geoPoint3d& p, double tol) const {
    geoVector3d d = m_ptEnd - m_ptStart;
    double l2 = d.DotProduct(d);
    if (l2 < 1e-24) return p.IsEqualTo(m_ptStart, tol);
    double t = std::clamp((p - m_ptStart).DotProduct(d) / l2, 0.0, 1.0);
    return GetPoint(t).DistanceTo(p) <= tol;
}

bool geoSegLine::IntersectWith(const geoSegLine& o, geoPoint3d& out, double tol) const {
    geoVector3d d1 = m_ptEnd - m_ptStart, d2 = o.m_ptEnd - o.m_ptStart;
    geoVector3d n = d1.CrossProduct(d2);
    double nn = n.DotProduct(n);
    if (nn <= 1e-18 * d1.DotProduct(d1) * d2.DotProduct(d2)) return false;  // parallel
    geoVector3d w = o.m_ptStart - m_ptStart;
    double s = w.CrossProduct(d2).DotProduct(n) / nn;
    double t = w.CrossProduct(d1).DotProduct(n) / nn;
    geoPoint3d p1 = GetPoint(s), p2 = o.GetPoint(t);
    if (p1.DistanceTo(p2) > tol) return false;  // skew
    if (!isOn(p1, tol) || !o.isOn(p2, tol)) return false;
    out = p1;
    return true;
}

bool geoSegLine::checkandlinkComLine(const geoSegLine& o, geoPoint3d& outStart, geoPoint3d& outEnd,
                                     double tol) const {
    geoVector3d d = m_ptEnd - m_ptStart;
    double len = d.Length();
    if (len <= tol) return false;
    geoVector3d u = d * (1.0 / len);
    geoLine carrier(m_ptStart, m_ptEnd);
    if (carrier.GetPerpPt(o.m_ptStart).DistanceTo(o.m_ptStart) > tol ||
        carrier.GetPerpPt(o.m_ptEnd).DistanceTo(o.m_ptEnd) > tol)
        return false;
    double a = (o.m_ptStart - m_ptStart).DotProduct(u), b = (o.m_ptEnd - m_ptStart).DotProduct(u);
    double lo = std::min(a, b), hi = std::max(a, b);
    if (lo > len + tol || hi < -tol) return false;  // a gap between them
    outStart = m_ptStart + u * std::min(0.0, lo);
    outEnd = m_ptStart + u * std::max(len, hi);
    return true;
}

bool geoArc::set3PointArc(const geoPoint3d& s, const geoPoint3d& m, const geoPoint3d& e) {
    geoVector3d a = m - s, b = e - s;
    geoVector3d n = a.CrossProduct(b);
    double nn = n.DotProduct(n);
    if (nn <= 1e-18 * a.DotProduct(a) * b.DotProduct(b) || nn < 1e-18) return false;
    // Circumcentre of the triangle s, m, e.
    geoVector3d c = (n.CrossProduct(a) * b.DotProduct(b) + b.CrossProduct(n) * a.DotProduct(a)) * (0.5 / nn);
    center = s + c;
    radius = c.Length();
    normal = n.Normal();
    refVec = (s - center).Normal();
    geoVector3d ve = (e - center).Normal();
    double ang = std::atan2(refVec.CrossProduct(ve).DotProduct(normal), refVec.DotProduct(ve));
    sweep = Norm2Pi(ang);
    return true;
}

bool geoArc::set2PointCenterArc(const geoPoint3d& s, const geoPoint3d& e, const geoPoint3d& c) {
    geoVector3d vs = s - c, ve = e - c;
    vs.z = ve.z = 0;
    if (vs.Length() < 1e-9 || ve.Length() < 1e-9) return false;
    center = c;
    radius = vs.Length();
    normal = {0, 0, 1};
    refVec = vs.Normal();
    sweep = Norm2Pi(std::atan2(ve.y, ve.x) - std::atan2(vs.y, vs.x));
    if (sweep < 1e-12) sweep = kTwoPi;
    return true;
}

geoPoint3d geoArc::PointAtAngle(double a) const {
    geoVector3d side = normal.CrossProduct(refVec);
    return center + (refVec * std::cos(a) + side * std::sin(a)) * radius;
}
geoPoint3d geoArc::StartPoint() const { return PointAtAngle(0.0); }
geoPoint3d geoArc::EndPoint() const { return PointAtAngle(sweep); }

// Plan angles of the counter-clockwise run; an arc turning clockwise in plan is read from its
// end to its start.
static double PlanAngleOf(const geoVector3d& v) { return Norm2Pi(std::atan2(v.y, v.x)); }
double geoArc::startAngle() const {
    return normal.z >= 0 ? PlanAngleOf(refVec) : PlanAngleOf(EndPoint() - center);
}
double geoArc::endAngle() const {
    return normal.z >= 0 ? PlanAngleOf(EndPoint() - center) : PlanAngleOf(refVec);
}

geoBoundbox geoArc::GetBoundbox() const {
    geoBoundbox b;
    b.Add(StartPoint());
    b.Add(EndPoint());
    if (std::fabs(std::fabs(normal.z) - 1.0) < 1e-12) {
        // Plan arc: the extremes are the ends and the quarter directions inside the sweep.
        double s = startAngle(), sw = Norm2Pi(endAngle() - s);
        if (sw == 0.0) sw = kTwoPi;
        for (int q = 0; q < 4; ++q) {
            double a = q * kTwoPi / 4;
            if (Norm2Pi(a - s) <= sw) b.Add(center + geoVector3d(std::cos(a), std::sin(a), 0) * radius);
        }
        return b;
    }
    const int n = 256;
    for (int i = 1; i < n; ++i) b.Add(PointAtAngle(sweep * i / n));
    return b;
}

void geoPolygon::AppendPoints(const geoPoint3d* pts, int n) {
    for (int i = 0; i < n; ++i) m_pts.push_back(pts[i]);
}

geoVector3d geoPolygon::GetNormal() const {
    if (m_pts.size() < 3) return geoVector3d();
    const lqGeo::core::V3 s = lqGeo::core::NewellNormal(
        static_cast<int>(m_pts.size()), [this](int i) -> const geoPoint3d& { return m_pts[static_cast<size_t>(i)]; });
    return geoVector3d(s.x, s.y, s.z).Normal();
}

double geoPolygon::DistanceSquareTo(const geoPoint3d& p, geoPoint3d* nearest, int* edge) const {
    double best = -1;
    size_t c = m_pts.size();
    for (size_t i = 0; i < c; ++i) {
        geoSegLine s(m_pts[i], m_pts[(i + 1) % c]);
        geoVector3d d = s.m_ptEnd - s.m_ptStart;
        double l2 = d.DotProduct(d);
        double t = l2 < 1e-24 ? 0.0 : std::clamp((p - s.m_ptStart).DotProduct(d) / l2, 0.0, 1.0);
        geoPoint3d q = s.GetPoint(t);
        double d2 = q.DistanceSquareTo(p);
        if (best < 0 || d2 < best) {
            best = d2;
            if (nearest) *nearest = q;
            if (edge) *edge = static_cast<int>(i);
        }
    }
    return best < 0 ? 0.0 : best;
}

bool geoIntersectionofSegLineAlgorithm::boolean(std::vector<geoPolygon>& result, const geoPolygon& a,
                                                const geoPolygon& b, int mode) {
    if (mode != 3) return false;
    std::vector<lqGeo::lqPoint2D> pa, pb;
    for (auto& p : a.m_pts) pa.emplace_back(p.x, p.y);
    for (auto& p : b.m_pts) pb.emplace_back(p.x, p.y);
    std::vector<std::vector<lqGeo::lqPoint2D>> rings;
    if (lqGeo::lqMath::PolygonOp(pa, pb, lqGeo::lqOpIntersection, geoCalParam::m_dblCalpercision, rings) < 0)
        return false;
    for (auto& r : rings) {
        geoPolygon g;
        for (auto& p : r) g.m_pts.emplace_back(p.x, p.y, 0.0);
        result.push_back(std::move(g));
    }
    return true;
}

}  // namespace QGEO
