#include <lqGeo.h>

#include <algorithm>
#include <cmath>

#include "GeoMath.h"
#include "LineCircle.h"

namespace lqGeo {

namespace {
using core::Cross;
using core::Dot;
using core::kTwoPi;
using core::Len;
using core::Sub;
using core::V3;
constexpr auto NormAngle = core::Norm2Pi;

// Position of p on segment s-e in plan or space, after the perpendicular test.
// t: distance from s along the segment; L: its length.
int CodeAlong(double t, double L, double ds, double de, double tol) {
    if (ds <= tol) return 1;
    if (de <= tol) return 2;
    if (t < 0) return 4;
    if (t > L) return 5;
    return 3;
}


// Shared relation rule for segments in plan (z = 0) and in space.
lqFlagPosition SegmentRelation(const lqPoint3D& s1, const lqPoint3D& e1, const lqPoint3D& s2,
                               const lqPoint3D& e2, double ang, double dis) {
    V3 d1 = Sub(e1, s1), d2 = Sub(e2, s2);
    double L1 = Len(d1), L2 = Len(d2);
    if (L1 <= 0 || L2 <= 0) return lqNone;
    V3 u1 = {d1.x / L1, d1.y / L1, d1.z / L1}, u2 = {d2.x / L2, d2.y / L2, d2.z / L2};
    double sinang = Len(Cross(u1, u2));
    if (sinang > ang) {
        lqPoint3D p;
        int c1 = 0, c2 = 0;
        if (lqLine3D(s1, e1).IntersectLine(lqLine3D(s2, e2), p, c1, c2, dis) == 1 && c1 >= 1 &&
            c1 <= 3 && c2 >= 1 && c2 <= 3)
            return lqCross;
        return lqNone;
    }
    // Parallel within the angle: are the ends of the second on the first's line?
    auto off = [&](const lqPoint3D& p) { return Len(Cross(u1, Sub(p, s1))); };
    if (std::max(off(s2), off(e2)) > dis) return lqParallel;
    double ta = Dot(u1, Sub(s2, s1)), tb = Dot(u1, Sub(e2, s1));
    double a = std::min(ta, tb), b = std::max(ta, tb);
    if (std::fabs(a) <= dis && std::fabs(b - L1) <= dis) return lqCoincide;
    double overlap = std::min(L1, b) - std::max(0.0, a);
    if (overlap < -dis) return lqApart;
    if (overlap <= dis) return lqTouchEnd;
    bool secondInFirst = a >= -dis && b <= L1 + dis;
    bool firstInSecond = a <= dis && b >= L1 - dis;
    return (secondInFirst || firstInSecond) ? lqContain : lqOverlap;
}
}  // namespace

double GetAngle(double radians) { return radians * 180.0 / M_PI; }

const lqVector3D lqVector3D::UNIT_X(1, 0, 0);
const lqVector3D lqVector3D::UNIT_Y(0, 1, 0);
const lqVector3D lqVector3D::UNIT_Z(0, 0, 1);

// ---- vectors and points ----

double lqVector2D::Length() const { return std::hypot(x, y); }

bool lqVector2D::Normalize_B(double tol) {
    double l = Length();
    if (l < tol || l == 0) return false;
    x /= l;
    y /= l;
    return true;
}

double lqVector2D::RadianTo(const lqVector2D& v) const {
    if (Length() == 0 || v.Length() == 0) return 0.0;
    return std::fabs(std::atan2(CrossProduct(v), DotProduct(v)));
}

double lqVector3D::Length() const { return std::sqrt(x * x + y * y + z * z); }

bool lqVector3D::Normalize_B(double tol) {
    double l = Length();
    if (l < tol || l == 0) return false;
    x /= l;
    y /= l;
    z /= l;
    return true;
}

double lqVector3D::RadianTo(const lqVector3D& v) const {
    if (Length() == 0 || v.Length() == 0) return 0.0;
    return std::atan2(CrossProduct(v).Length(), DotProduct(v));
}

double lqPoint2D::DistanceTo(const lqPoint2D& p, int mode) const {
    double d2 = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
    return mode == 0 ? d2 : std::sqrt(d2);
}

bool lqPoint2D::QEqual(const lqPoint2D& p, double tol) const { return DistanceTo(p) <= tol; }

double lqPoint2D::RadianTo(const lqPoint2D& p, double prec) const {
    if (DistanceTo(p) < prec || DistanceTo(p) == 0) return 0.0;
    return NormAngle(std::atan2(p.y - y, p.x - x));
}

lqPoint2D lqPoint2D::Rotate(double angle, double dist) const {
    return {x + dist * std::cos(angle), y + dist * std::sin(angle)};
}

double lqPoint3D::DistanceTo(const lqPoint3D& p, int mode) const {
    double d2 = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) + (p.z - z) * (p.z - z);
    return mode == 0 ? d2 : std::sqrt(d2);
}

bool lqPoint3D::QEqual(const lqPoint3D& p, double tol) const { return DistanceTo(p) <= tol; }

double lqPoint3D::RadianTo(const lqPoint3D& p, double prec) const {
    return To2D().RadianTo(p.To2D(), prec);
}

lqPoint3D lqPoint3D::Polar(double angle, double dist, int plane) const {
    if (plane == 1) return {x + dist * std::cos(angle), y, z + dist * std::sin(angle)};
    return {x + dist * std::cos(angle), y + dist * std::sin(angle), z};
}

lqPoint3D& lqPoint3D::TransformBy(const lqMatrix3D& m) {
    m4vPoint3d p = m.Apply(m4vPoint3d(x, y, z));
    x = p.x;
    y = p.y;
    z = p.z;
    return *this;
}

// ---- segments ----

int lqLine2D::PtOn(const lqPoint2D& p, double tol) const {
    return lqMath::PtOnLine(p, m_pt1, m_pt2, tol);
}

lqFlagPosition lqLine2D::Relation(const lqLine2D& o, double ang, double dis) const {
    return SegmentRelation(lqPoint3D(m_pt1), lqPoint3D(m_pt2), lqPoint3D(o.m_pt1), lqPoint3D(o.m_pt2),
                           ang, dis);
}

double lqLine2D::DisTo(const lqPoint2D& p, double tol) const { return DisToEX(p, nullptr, tol); }

double lqLine2D::DisToEX(const lqPoint2D& p, lqPoint2D* foot, double tol) const {
    lqVector2D d = m_pt2 - m_pt1;
    double L2 = d.DotProduct(d);
    if (L2 <= tol * tol) {
        if (foot) *foot = m_pt1;
        return p.DistanceTo(m_pt1);
    }
    double t = (p - m_pt1).DotProduct(d) / L2;
    lqPoint2D f(m_pt1.x + t * d.x, m_pt1.y + t * d.y);
    if (foot) *foot = f;
    double tc = std::clamp(t, 0.0, 1.0);
    return p.DistanceTo(lqPoint2D(m_pt1.x + tc * d.x, m_pt1.y + tc * d.y));
}

int lqLine2D::IntersectLine(const lqLine2D& o, lqPoint2D& out, double tol, double angTol) const {
    int c1, c2;
    lqVector2D d1 = m_pt2 - m_pt1, d2 = o.m_pt2 - o.m_pt1;
    if (d1.Length() <= tol || d2.Length() <= tol) return 0;
    return lqMath::LineLineIns(m_pt1, m_pt2, o.m_pt1, o.m_pt2, out, c1, c2, tol, angTol) == 1 ? 1 : 0;
}

void lqLine2D::OffsetBy(double dist) {
    lqVector2D d = m_pt2 - m_pt1;
    if (!d.Normalize_B(1e-12)) return;
    lqVector2D n(-d.y * dist, d.x * dist);
    m_pt1 = m_pt1 + n;
    m_pt2 = m_pt2 + n;
}

void lqLine2D::GetWLinePt(double d, int atEnd, lqPoint2D& left, lqPoint2D& right) const {
    lqVector2D u = m_pt2 - m_pt1;
    u.Normalize_B(1e-12);
    const lqPoint2D& at = atEnd ? m_pt2 : m_pt1;
    left = at + lqVector2D(-u.y * d, u.x * d);
    right = at + lqVector2D(u.y * d, -u.x * d);
}

int lqLine3D::PtOn(const lqPoint3D& p, double tol) const {
    return lqMath::PtOnLine(p, m_pt1, m_pt2, tol);
}

lqFlagPosition lqLine3D::Relation(const lqLine3D& o, double ang, double dis) const {
    return SegmentRelation(m_pt1, m_pt2, o.m_pt1, o.m_pt2, ang, dis);
}

double lqLine3D::DisTo(const lqPoint3D& p) const {
    V3 d = Sub(m_pt2, m_pt1);
    double L2 = Dot(d, d);
    if (L2 == 0) return p.DistanceTo(m_pt1);
    double t = std::clamp(Dot(Sub(p, m_pt1), d) / L2, 0.0, 1.0);
    return p.DistanceTo({m_pt1.x + t * d.x, m_pt1.y + t * d.y, m_pt1.z + t * d.z});
}

int lqLine3D::IntersectLine(const lqLine3D& o, lqPoint3D& out, int& code1, int& code2, double tol) const {
    code1 = code2 = 0;
    V3 d1 = Sub(m_pt2, m_pt1), d2 = Sub(o.m_pt2, o.m_pt1), r = Sub(m_pt1, o.m_pt1);
    double a = Dot(d1, d1), b = Dot(d1, d2), c = Dot(d2, d2), d = Dot(d1, r), e = Dot(d2, r);
    double den = a * c - b * b;
    if (a == 0 || c == 0 || den <= 1e-12 * a * c) return 0;  // parallel or degenerate
    double s = (b * e - c * d) / den, t = (a * e - b * d) / den;
    lqPoint3D p1(m_pt1.x + s * d1.x, m_pt1.y + s * d1.y, m_pt1.z + s * d1.z);
    lqPoint3D p2(o.m_pt1.x + t * d2.x, o.m_pt1.y + t * d2.y, o.m_pt1.z + t * d2.z);
    if (p1.DistanceTo(p2) > tol) return 0;
    out = lqMath::MidPt(p1, p2);
    code1 = lqMath::PtOnLine(out, m_pt1, m_pt2, tol);
    code2 = lqMath::PtOnLine(out, o.m_pt1, o.m_pt2, tol);
    return 1;
}

// ---- arcs and circles ----

double lqArc::Sweep() const {
    double s = NormAngle(m_end - m_start);
    return s <= 1e-12 ? kTwoPi : s;
}

lqPoint2D lqArc::GetPt(int which) const {
    return m_center.Rotate(which ? m_end : m_start, m_radius);
}

int lqArc::PtOn(const lqPoint2D& p, double tol) const {
    return lqMath::PtOnArc(p, m_center, m_radius, m_start, m_end, tol);
}

lqFlagPosition lqArc::Relation(const lqArc& o, double, double dis) const {
    if (m_center.DistanceTo(o.m_center) <= dis && std::fabs(m_radius - o.m_radius) <= dis) return lqOverlap;
    return lqNone;
}

int lqArc::GetAcme(double step, int flag, lqPoint2D* buf, int cap, double) const {
    int n = lqMath::ArcVertex(m_center, m_radius, m_start, m_end, flag, step, nullptr);
    if (!buf) return n;
    if (n > cap) return 0;
    return lqMath::ArcVertex(m_center, m_radius, m_start, m_end, flag, step, buf);
}

int lqCircle::LineIns(const lqPoint2D& p1, const lqPoint2D& p2, lqPoint2D out[2], double tol) const {
    lqPoint2D pts[2];
    int codes[2];
    int n = lqMath::LineArcIns(p1, p2, m_center, m_radius, 0, 0, pts, codes, tol);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        int c = lqMath::PtOnLine(pts[i], p1, p2, tol);
        if (c >= 1 && c <= 3) out[k++] = pts[i];
    }
    return k;
}

int lqCircle::GetPoly(int n, double start, int, int cw, lqPoint2D* out) const {
    if (n <= 0) return 0;
    double step = (cw ? -kTwoPi : kTwoPi) / n;
    for (int i = 0; i < n; ++i) out[i] = m_center.Rotate(start + i * step, m_radius);
    return n;
}

lqRect2D::lqRect2D(const lqPoint2D& a, const lqPoint2D& b)
    : m_min(std::min(a.x, b.x), std::min(a.y, b.y)), m_max(std::max(a.x, b.x), std::max(a.y, b.y)) {}

int lqRect2D::PtIn(const lqPoint2D& p, int flag, double tol) const {
    if (flag == 1)
        return p.x >= m_min.x - tol && p.x <= m_max.x + tol && p.y >= m_min.y - tol && p.y <= m_max.y + tol;
    return p.x > m_min.x + tol && p.x < m_max.x - tol && p.y > m_min.y + tol && p.y < m_max.y - tol;
}

// ---- polygons ----

int lqPolygon2D::PtIn(const lqPoint2D& p, double tol) const {
    return lqMath::PolygonPtIn(p, m_pts.data(), GetCount(), tol, tol);
}

double lqPolygon2D::SignedArea() const { return lqMath::PolygonArea(m_pts.data(), GetCount()); }
double lqPolygon2D::Area() const { return std::fabs(SignedArea()); }
lqPoint2D lqPolygon2D::Center() const { return lqMath::PolygonCenter(m_pts.data(), GetCount()); }

void lqPolygon2D::CleanPt(int mode, double tol) {
    int n = GetCount();
    lqMath::PolygonCleanPt(m_pts.data(), n, mode, tol);
    m_pts.resize(n);
}

int lqPolygon2D::IntersectLine(const lqPoint2D& p1, const lqPoint2D& p2, lqPoint2D* out, int cap,
                               int& count, int* codes, double tol) const {
    struct Hit {
        double t;
        lqPoint2D p;
        int code;
    };
    std::vector<Hit> hits;
    int n = GetCount();
    lqVector2D d = p2 - p1;
    double L = d.Length();
    if (L == 0 || n < 2) {
        count = 0;
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        const lqPoint2D &a = m_pts[i], &b = m_pts[(i + 1) % n];
        lqPoint2D q;
        int c1, c2;
        if (lqMath::LineLineIns(p1, p2, a, b, q, c1, c2, tol, 1e-9) != 1) continue;
        if (c2 < 1 || c2 > 3) continue;
        double t = (q - p1).DotProduct(d) / L;
        bool dup = false;
        for (auto& h : hits)
            if (h.p.QEqual(q, tol)) dup = true;
        if (!dup) hits.push_back({t, q, c2 == 3 ? 3 : 1});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.t < y.t; });
    count = 0;
    for (auto& h : hits) {
        if (count >= cap) break;
        out[count] = h.p;
        if (codes) codes[count] = h.code;
        ++count;
    }
    return count > 0 ? 1 : 0;
}

// ---- lqMath ----

int lqMath::PtOnLine(const lqPoint3D& p, const lqPoint3D& s, const lqPoint3D& e, double tol) {
    V3 d = Sub(e, s);
    double L = Len(d);
    double ds = p.DistanceTo(s), de = p.DistanceTo(e);
    if (L == 0) return ds <= tol ? 1 : 0;
    V3 u = {d.x / L, d.y / L, d.z / L};
    if (Len(Cross(u, Sub(p, s))) > tol) return 0;
    return CodeAlong(Dot(u, Sub(p, s)), L, ds, de, tol);
}

int lqMath::PtOnLine(const lqPoint2D& p, const lqPoint2D& s, const lqPoint2D& e, double tol) {
    return PtOnLine(lqPoint3D(p), lqPoint3D(s), lqPoint3D(e), tol);
}

int lqMath::PtOnArc(const lqPoint2D& p, const lqPoint2D& c, double r, double sa, double ea, double tol) {
    if (std::fabs(p.DistanceTo(c) - r) > tol) return 0;
    lqArc arc(c, r, sa, ea);
    if (p.DistanceTo(arc.GetPt(0)) <= tol) return 1;
    if (p.DistanceTo(arc.GetPt(1)) <= tol) return 2;
    double a = NormAngle(std::atan2(p.y - c.y, p.x - c.x) - sa);
    return a < arc.Sweep() ? 3 : 4;
}

int lqMath::PtToLineFoot(const lqPoint3D& s, const lqPoint3D& e, const lqPoint3D& p, lqPoint3D& foot,
                         double tol) {
    V3 d = Sub(e, s);
    double L2 = Dot(d, d);
    if (L2 == 0) {
        foot = s;
        return p.DistanceTo(s) <= tol ? 1 : 0;
    }
    double t = Dot(Sub(p, s), d) / L2;
    foot = {s.x + t * d.x, s.y + t * d.y, s.z + t * d.z};
    return PtOnLine(foot, s, e, tol);
}

int lqMath::LineLineIns(const lqPoint2D& s1, const lqPoint2D& e1, const lqPoint2D& s2, const lqPoint2D& e2,
                        lqPoint2D& out, int& code1, int& code2, double tol, double parTol) {
    code1 = code2 = 0;
    lqVector2D d1 = e1 - s1, d2 = e2 - s2;
    double L1 = d1.Length(), L2 = d2.Length();
    if (L1 == 0 || L2 == 0) return 0;
    double cr = d1.CrossProduct(d2);
    if (std::fabs(cr) / (L1 * L2) <= parTol) {
        // Parallel: overlapping on one line gives -1.
        lqLine2D l1(s1, e1);
        lqPoint2D f;
        l1.DisToEX(s2, &f);
        if (s2.DistanceTo(f) > tol) return 0;
        lqVector2D u(d1.x / L1, d1.y / L1);
        double ta = (s2 - s1).DotProduct(u), tb = (e2 - s1).DotProduct(u);
        double a = std::max(0.0, std::min(ta, tb)), b = std::min(L1, std::max(ta, tb));
        if (b - a < -tol) return 0;
        out = s1.Rotate(std::atan2(u.y, u.x), a);
        code1 = PtOnLine(out, s1, e1, tol);
        code2 = PtOnLine(out, s2, e2, tol);
        return -1;
    }
    double t = (s2 - s1).CrossProduct(d2) / cr;
    out = lqPoint2D(s1.x + t * d1.x, s1.y + t * d1.y);
    code1 = PtOnLine(out, s1, e1, tol);
    code2 = PtOnLine(out, s2, e2, tol);
    return 1;
}

int lqMath::LineLineIns(const lqPoint3D& s1, const lqPoint3D& e1, const lqPoint3D& s2, const lqPoint3D& e2,
                        lqPoint3D& out, int& code1, int& code2, double tol, double parTol) {
    lqPoint2D o;
    int n = LineLineIns(s1.To2D(), e1.To2D(), s2.To2D(), e2.To2D(), o, code1, code2, tol, parTol);
    if (n == 0) return 0;
    double L = std::hypot(e1.x - s1.x, e1.y - s1.y);
    double t = L > 0 ? std::hypot(o.x - s1.x, o.y - s1.y) / L : 0;
    if ((o.x - s1.x) * (e1.x - s1.x) + (o.y - s1.y) * (e1.y - s1.y) < 0) t = -t;
    out = lqPoint3D(o.x, o.y, s1.z + t * (e1.z - s1.z));
    return n;
}

int lqMath::LineArcIns(const lqPoint2D& s, const lqPoint2D& e, const lqPoint2D& c, double r, double sa,
                       double ea, lqPoint2D out[2], int codes[2], double tol) {
    lqVector2D d = e - s;
    double L = d.Length();
    if (L == 0) return 0;
    lqVector2D u(d.x / L, d.y / L);
    double t[2];
    int n = core::LineCircle(s.x, s.y, u.x, u.y, c.x, c.y, r, tol, core::LineCircleTouch::Distance, t);
    for (int i = 0; i < n; ++i) {
        out[i] = lqPoint2D(s.x + t[i] * u.x, s.y + t[i] * u.y);
        codes[i] = PtOnArc(out[i], c, r, sa, ea, tol);
    }
    return n;
}

int lqMath::ArcArcIns(const lqPoint2D& c1, double r1, double sa1, double ea1, const lqPoint2D& c2, double r2,
                      double sa2, double ea2, lqPoint2D out[2], int codes1[2], int codes2[2], double tol) {
    double d = c1.DistanceTo(c2);
    if (d <= tol && std::fabs(r1 - r2) <= tol) return -1;
    if (d > r1 + r2 + tol || d < std::fabs(r1 - r2) - tol || d == 0) return 0;
    double a = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    double h2 = r1 * r1 - a * a;
    lqVector2D u((c2.x - c1.x) / d, (c2.y - c1.y) / d);
    lqPoint2D m(c1.x + a * u.x, c1.y + a * u.y);
    int n;
    if (h2 <= 0 || std::fabs(d - (r1 + r2)) <= tol || std::fabs(d - std::fabs(r1 - r2)) <= tol) {
        out[0] = m;
        n = 1;
    } else {
        double h = std::sqrt(h2);
        out[0] = lqPoint2D(m.x - h * u.y, m.y + h * u.x);
        out[1] = lqPoint2D(m.x + h * u.y, m.y - h * u.x);
        n = 2;
    }
    for (int i = 0; i < n; ++i) {
        codes1[i] = PtOnArc(out[i], c1, r1, sa1, ea1, tol);
        codes2[i] = PtOnArc(out[i], c2, r2, sa2, ea2, tol);
    }
    return n;
}

int lqMath::PolygonPtIn(const lqPoint2D& p, const lqPoint2D* pts, int n, double tol, double tol2) {
    if (n < 3 || !pts) return 0;
    for (int i = 0; i < n; ++i) {
        if (p.DistanceTo(pts[i]) <= std::max(tol, tol2)) return 2;
        if (lqLine2D(pts[i], pts[(i + 1) % n]).DisTo(p) <= tol) return 2;
    }
    bool in = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const lqPoint2D &a = pts[i], &b = pts[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in ? 1 : 0;
}

int lqMath::PolygonPtIn(const lqPoint2D& p, const std::vector<lqPoint2D>& pts, double tol, double tol2) {
    return PolygonPtIn(p, pts.data(), static_cast<int>(pts.size()), tol, tol2);
}

double lqMath::PolygonArea(const lqPoint2D* pts, int n) {
    double s = 0;
    for (int i = 0; i < n; ++i) {
        const lqPoint2D &a = pts[i], &b = pts[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

lqPoint2D lqMath::PolygonCenter(const lqPoint2D* pts, int n) {
    if (n <= 0) return {};
    double A = PolygonArea(pts, n);
    if (std::fabs(A) < 1e-12) {
        double x = 0, y = 0;
        for (int i = 0; i < n; ++i) x += pts[i].x, y += pts[i].y;
        return {x / n, y / n};
    }
    double cx = 0, cy = 0;
    for (int i = 0; i < n; ++i) {
        const lqPoint2D &a = pts[i], &b = pts[(i + 1) % n];
        double f = a.x * b.y - b.x * a.y;
        cx += (a.x + b.x) * f;
        cy += (a.y + b.y) * f;
    }
    return {cx / (6 * A), cy / (6 * A)};
}

void lqMath::PolygonCleanPt(lqPoint2D* pts, int& n, int mode, double tol) {
    std::vector<lqPoint2D> v;
    for (int i = 0; i < n; ++i)
        if (v.empty() || !v.back().QEqual(pts[i], tol)) v.push_back(pts[i]);
    while (v.size() > 1 && v.back().QEqual(v.front(), tol)) v.pop_back();
    if (mode >= 5) {
        bool changed = true;
        while (changed && v.size() > 3) {
            changed = false;
            for (size_t i = 0; i < v.size() && v.size() > 3; ++i) {
                const lqPoint2D& a = v[(i + v.size() - 1) % v.size()];
                const lqPoint2D& c = v[(i + 1) % v.size()];
                if (PtOnLine(v[i], a, c, tol) == 3) {
                    v.erase(v.begin() + i);
                    changed = true;
                    break;
                }
            }
        }
    }
    for (size_t i = 0; i < v.size(); ++i) pts[i] = v[i];
    n = static_cast<int>(v.size());
}

void lqMath::PolygonCleanParallel(lqPoint2D* pts, int& n, double tol) {
    std::vector<lqPoint2D> v(pts, pts + n);
    bool changed = true;
    while (changed && v.size() > 3) {
        changed = false;
        for (size_t i = 0; i < v.size(); ++i) {
            const lqPoint2D& a = v[(i + v.size() - 1) % v.size()];
            const lqPoint2D& c = v[(i + 1) % v.size()];
            lqVector2D u = v[i] - a, w = c - v[i];
            // A spike: the path turns back along itself.
            if (u.DotProduct(w) < 0 && lqLine2D(a, v[i]).DisTo(c) <= tol) {
                v.erase(v.begin() + i);
                changed = true;
                break;
            }
        }
    }
    for (size_t i = 0; i < v.size(); ++i) pts[i] = v[i];
    n = static_cast<int>(v.size());
}

void lqMath::PolygonSort(lqPoint2D* pts, int n, int dir, int start) {
    if (n < 3) return;
    double a = PolygonArea(pts, n);
    if ((dir == 1 && a < 0) || (dir != 1 && a > 0)) std::reverse(pts, pts + n);
    if (start == 4) {
        int k = 0;
        for (int i = 1; i < n; ++i)
            if (pts[i].x < pts[k].x || (pts[i].x == pts[k].x && pts[i].y < pts[k].y)) k = i;
        std::rotate(pts, pts + k, pts + n);
    }
}

bool lqMath::PolygonSelfIns(const lqPoint2D* pts, int n, double tol) {
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a vertex
            lqPoint2D q;
            int c1, c2;
            int k = LineLineIns(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n], q, c1, c2, tol, 1e-12);
            if (k == -1) return true;
            if (k == 1 && c1 >= 1 && c1 <= 3 && c2 >= 1 && c2 <= 3) return true;
        }
    return false;
}

int lqMath::PolygonMaxArea(const lqPoint2D* pts, const int* counts, int nPoly, int& start, int& count) {
    int best = -1, pos = 0;
    double bestA = -1;
    for (int i = 0; i < nPoly; ++i) {
        double a = std::fabs(PolygonArea(pts + pos, counts[i]));
        if (a > bestA) {
            bestA = a;
            best = i;
            start = pos;
            count = counts[i];
        }
        pos += counts[i];
    }
    return best;
}

bool lqMath::IsRectangle(const lqPoint2D* pts, int n, double tol) {
    if (n != 4) return false;
    for (int i = 0; i < 4; ++i) {
        lqVector2D u = pts[(i + 1) % 4] - pts[i], w = pts[(i + 2) % 4] - pts[(i + 1) % 4];
        if (!u.Normalize_B(1e-9) || !w.Normalize_B(1e-9)) return false;
        if (std::fabs(u.DotProduct(w)) > tol) return false;
    }
    return true;
}

void lqMath::AnticlockPt(lqPoint2D* pts, int n) { PolygonSort(pts, n, 1, 4); }

bool lqMath::GetArc(const lqPoint2D& a, const lqPoint2D& b, const lqPoint2D& c, lqPoint2D& centre,
                    double& radius, double prec) {
    double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    double scale = std::max({a.DistanceTo(b), b.DistanceTo(c), a.DistanceTo(c), 1e-300});
    if (std::fabs(d) <= prec * scale) return false;
    double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    centre.x = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
    centre.y = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
    radius = centre.DistanceTo(a);
    return true;
}

bool lqMath::MakeUCS_Up(const lqPoint3D& p1, const lqPoint3D& p2, const lqPoint3D& p3, lqVector3D& X,
                        lqVector3D& Y, lqVector3D& Z, double prec) {
    X = p2 - p1;
    if (!X.Normalize_B(prec)) return false;
    Z = X.CrossProduct(p3 - p1);
    if (!Z.Normalize_B(prec)) return false;
    Y = Z.CrossProduct(X);
    return true;
}

bool lqMath::MakeUCS_Up_V(const lqPoint3D& p1, const lqPoint3D& p2, lqVector3D& X, const lqVector3D& up,
                          lqVector3D& Y) {
    X = p2 - p1;
    if (!X.Normalize_B(1e-12)) return false;
    Y = up.CrossProduct(X);
    return Y.Normalize_B(1e-12);
}

lqPoint3D lqMath::RotationPt(const lqPoint3D& centre, const lqVector3D& axis, double angle, const lqPoint3D& p) {
    m4vMatrix3d m;
    m.Rotate(angle, m4vVector3d(axis.x, axis.y, axis.z), m4vPoint3d(centre.x, centre.y, centre.z));
    lqPoint3D r = p;
    return r.TransformBy(m);
}

int lqMath::ArcVertex(const lqPoint2D& centre, double radius, double sa, double ea, int, double step,
                      lqPoint2D* out) {
    double sweep = lqArc(centre, radius, sa, ea).Sweep();
    if (step <= 0) step = M_PI / 6;
    int segs = std::max(1, static_cast<int>(std::ceil(sweep / step - 1e-9)));
    if (out)
        for (int i = 0; i <= segs; ++i) out[i] = centre.Rotate(sa + sweep * i / segs, radius);
    return segs + 1;
}

int lqMath::ArcVertexEx(const lqPoint2D& start, const lqPoint2D& end, const lqPoint2D& centre, double radius,
                        lqPoint2D* out, int, double, int, double step) {
    double r = std::fabs(radius);
    double a1 = std::atan2(start.y - centre.y, start.x - centre.x);
    double a2 = std::atan2(end.y - centre.y, end.x - centre.x);
    if (radius >= 0) return ArcVertex(centre, r, a1, a2, 0, step, out);
    // Clockwise: divide the counter-clockwise arc from end to start and reverse it.
    int n = ArcVertex(centre, r, a2, a1, 0, step, out);
    if (out) std::reverse(out, out + n);
    return n;
}

void lqMathNormal::GetRectPt(const lqPoint3D& centre, double a, double b, lqPoint3D corners[4], double angle,
                             const lqVector3D&) {
    const double u[4] = {-a / 2, a / 2, a / 2, -a / 2}, v[4] = {-b / 2, -b / 2, b / 2, b / 2};
    double c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < 4; ++i)
        corners[i] = lqPoint3D(centre.x + u[i] * c - v[i] * s, centre.y + u[i] * s + v[i] * c, centre.z);
}

}  // namespace lqGeo
