// Polygon Booleans and offsets on Boost.Geometry; Boost stays inside this file.
#include <lqGeo.h>

#include "PolygonCore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/linestring.hpp>

namespace bg = boost::geometry;

namespace lqGeo {
namespace {
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;  // clockwise, closed
using BMulti = bg::model::multi_polygon<BPolygon>;

BPolygon ToBoost(const lqPoint2D* pts, int n) {
    BPolygon poly;
    for (int i = 0; i < n; ++i) poly.outer().emplace_back(pts[i].x, pts[i].y);
    bg::correct(poly);  // orientation and closing point
    return poly;
}

std::vector<lqPoint2D> FromRing(const BPolygon::ring_type& ring, bool ccw) {
    std::vector<lqPoint2D> out;
    for (const auto& p : ring) out.emplace_back(p.x(), p.y());
    if (out.size() > 1 && out.front() == out.back()) out.pop_back();
    double a = lqMath::PolygonArea(out.data(), static_cast<int>(out.size()));
    if ((ccw && a < 0) || (!ccw && a > 0)) std::reverse(out.begin(), out.end());
    return out;
}
}  // namespace

int lqMath::PolygonOp(const std::vector<lqPoint2D>& a, const std::vector<lqPoint2D>& b, int op, double tol,
                      std::vector<std::vector<lqPoint2D>>& result) {
    result.clear();
    std::vector<lqPoint2D> ca = a, cb = b;
    int na = static_cast<int>(ca.size()), nb = static_cast<int>(cb.size());
    PolygonCleanPt(ca.data(), na, 1, tol);
    PolygonCleanPt(cb.data(), nb, 1, tol);
    if (na < 3 || nb < 3) return 0;
    ca.resize(static_cast<size_t>(na));
    cb.resize(static_cast<size_t>(nb));
    std::vector<core::Region> out;
    if (!core::RegionsOp({{ca, {}}}, {{cb, {}}}, op, out)) return -1;
    // Each outer ring counter-clockwise, followed by its holes clockwise.
    for (auto& r : out) {
        if (std::fabs(PolygonArea(r.outer.data(), static_cast<int>(r.outer.size()))) <= tol * tol) continue;
        result.push_back(std::move(r.outer));
        for (auto& h : r.holes) result.push_back(std::move(h));
    }
    return static_cast<int>(result.size());
}

int lqMath::PolygonOp(const lqPoint2D* a, int na, const lqPoint2D* b, int nb, int op, double tol, lqPoint2D* out,
                      int cap, int* counts, int countCap) {
    std::vector<std::vector<lqPoint2D>> res;
    int n = PolygonOp(std::vector<lqPoint2D>(a, a + std::max(na, 0)), std::vector<lqPoint2D>(b, b + std::max(nb, 0)),
                      op, tol, res);
    if (n < 0 || n > countCap) return -1;
    int total = 0;
    for (auto& r : res) total += static_cast<int>(r.size());
    if (total > cap) return -1;
    int pos = 0;
    for (int i = 0; i < n; ++i) {
        counts[i] = static_cast<int>(res[i].size());
        std::copy(res[i].begin(), res[i].end(), out + pos);
        pos += counts[i];
    }
    return n;
}

int lqMath::PolygonPLIns(const lqPoint2D* poly, int n, const lqPoint2D* path, int m, lqPoint2D* out, int& count,
                         int* flags, double tol) {
    count = 0;
    if (n < 3 || m < 2) return 0;
    // Split points along the path.
    std::vector<lqPoint2D> pts;
    bool crossed = false;
    for (int k = 0; k + 1 < m; ++k) {
        const lqPoint2D &s = path[k], &e = path[k + 1];
        std::vector<std::pair<double, lqPoint2D>> cut;
        cut.push_back({0.0, s});
        for (int i = 0; i < n; ++i) {
            lqPoint2D q;
            int c1, c2;
            int r = LineLineIns(s, e, poly[i], poly[(i + 1) % n], q, c1, c2, tol, 1e-9);
            if (r == 1 && c1 >= 1 && c1 <= 3 && c2 >= 1 && c2 <= 3) {
                cut.push_back({q.DistanceTo(s), q});
                crossed = true;
            }
        }
        cut.push_back({s.DistanceTo(e), e});
        std::sort(cut.begin(), cut.end(), [](auto& x, auto& y) { return x.first < y.first; });
        for (auto& c : cut)
            if (pts.empty() || !pts.back().QEqual(c.second, tol)) pts.push_back(c.second);
    }
    for (size_t i = 0; i < pts.size(); ++i) {
        out[i] = pts[i];
        if (i + 1 < pts.size()) {
            int in = PolygonPtIn(lqMath::MidPt(pts[i], pts[i + 1]), poly, n, tol, tol);
            flags[i] = in == 1 ? 1 : (in == 2 ? 2 : 0);
        }
    }
    count = static_cast<int>(pts.size());
    // Region relation when the path closes on itself (a ring).
    std::vector<std::vector<lqPoint2D>> inter;
    bool ring = m >= 3;
    double areaInter = 0;
    if (ring) {
        PolygonOp(std::vector<lqPoint2D>(poly, poly + n), std::vector<lqPoint2D>(path, path + m), lqOpIntersection,
                  tol, inter);
        for (auto& r : inter) areaInter += PolygonArea(r.data(), static_cast<int>(r.size()));
    }
    bool allIn = true;
    for (int k = 0; k < m; ++k)
        if (PolygonPtIn(path[k], poly, n, tol, tol) == 0) allIn = false;
    if (allIn && !crossed) return 2;
    if (allIn) {
        // Touching from inside only.
        bool anyStrict = false;
        for (int k = 0; k + 1 < count; ++k)
            if (flags[k] == 0) anyStrict = true;
        if (!anyStrict) return 2;
    }
    if (ring && areaInter > tol * tol) return 3;
    return crossed ? 1 : 0;
}

bool lqPolyCurve2D::Offset(double dist, lqPolyCurve2D& out) const {
    out.m_pts.clear();
    out.m_closed = m_closed;
    if (m_closed) {
        if (m_pts.size() < 3) return false;
        BPolygon poly = ToBoost(m_pts.data(), static_cast<int>(m_pts.size()));
        BMulti res;
        bg::strategy::buffer::distance_symmetric<double> d(dist);
        bg::strategy::buffer::join_miter join(std::max(2.0, 1.0));
        bg::strategy::buffer::end_flat end;
        bg::strategy::buffer::point_square point;
        bg::strategy::buffer::side_straight side;
        bg::buffer(poly, res, d, side, join, end, point);
        if (res.empty()) return false;
        const BPolygon* best = &res.front();
        for (const auto& p : res)
            if (bg::area(p) > bg::area(*best)) best = &p;
        out.m_pts = FromRing(best->outer(), true);
        // Keep the source's direction.
        double a = lqMath::PolygonArea(m_pts.data(), static_cast<int>(m_pts.size()));
        if (a < 0) std::reverse(out.m_pts.begin(), out.m_pts.end());
        return !out.m_pts.empty();
    }
    // Open polyline: each edge moved to its left, neighbours joined at their crossing.
    size_t n = m_pts.size();
    if (n < 2) return false;
    std::vector<lqLine2D> edges;
    for (size_t i = 0; i + 1 < n; ++i) {
        lqLine2D e(m_pts[i], m_pts[i + 1]);
        e.OffsetBy(dist);
        edges.push_back(e);
    }
    out.m_pts.push_back(edges.front().m_pt1);
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        lqPoint2D q;
        if (edges[i].IntersectLine(edges[i + 1], q, 1e-9, 1e-9))
            out.m_pts.push_back(q);
        else
            out.m_pts.push_back(edges[i].m_pt2);
    }
    out.m_pts.push_back(edges.back().m_pt2);
    return true;
}

int lqPolyCurve2D::GetPt(lqPoint2D* out, int, double, double) const {
    if (out) std::copy(m_pts.begin(), m_pts.end(), out);
    return static_cast<int>(m_pts.size());
}

}  // namespace lqGeo


namespace lqGeo::core {
namespace {
const char* OpName(int op) {
    switch (op) {
        case lqOpDifference: return "difference";
        case lqOpIntersection: return "intersection";
        case lqOpXor: return "xor";
        case lqOpUnion: return "union";
        default: return "unknown operation";
    }
}

// Union of the simple loops of the given rings (each loop filled whatever its direction).
BMulti FillLoops(const std::vector<Ring>& rings) {
    BMulti acc;
    for (const Ring& r : rings)
        for (const Ring& part : SplitAtSelfCrossings(r)) {
            BPolygon p = ToBoost(part.data(), static_cast<int>(part.size()));
            bg::remove_spikes(p);
            if (!bg::is_valid(p)) continue;  // a degenerate sliver
            BMulti next;
            bg::union_(acc, p, next);
            acc.swap(next);
        }
    return acc;
}

// One region as valid polygons: corrected as given when that is valid, otherwise its outline's
// simple loops minus its holes' simple loops. False (with the reason) when that stays invalid.
bool ValidRegion(const Region& r, BMulti& out, std::string& why) {
    out.clear();
    BPolygon p = ToBoost(r.outer.data(), static_cast<int>(r.outer.size()));
    for (const auto& h : r.holes) {
        if (h.size() < 3) continue;
        BPolygon::ring_type ring;
        for (const auto& q : h) ring.emplace_back(q.x, q.y);
        p.inners().push_back(ring);
    }
    bg::correct(p);
    bg::validity_failure_type failure;
    if (bg::is_valid(p, failure)) {
        out.push_back(std::move(p));
        return true;
    }
    if (failure == bg::failure_invalid_coordinate) {
        why = "a coordinate is not a finite number";
        return false;
    }
    BMulti filled = FillLoops({r.outer}), holes = FillLoops(r.holes);
    if (holes.empty())
        out.swap(filled);
    else
        bg::difference(filled, holes, out);
    return bg::is_valid(out, why);
}

bool ToMulti(const std::vector<Region>& rs, int op, const char* operand, BMulti& m) {
    m.clear();
    for (size_t i = 0; i < rs.size(); ++i) {
        const Region& r = rs[i];
        if (r.outer.size() < 3) continue;
        BMulti p;
        std::string why;
        if (!ValidRegion(r, p, why)) {
            std::fprintf(stderr, "polygon %s: region %zu of the %s operand is not a valid area (%s); refused\n",
                         OpName(op), i + 1, operand, why.c_str());
            return false;
        }
        // Overlapping inputs are merged so each operand is one valid area.
        BMulti acc;
        if (p.size() == 1)
            bg::union_(m, p.front(), acc);
        else
            bg::union_(m, p, acc);
        m.swap(acc);
    }
    return true;
}
}  // namespace

bool RegionsOp(const std::vector<Region>& a, const std::vector<Region>& b, int op, std::vector<Region>& out) {
    BMulti ma, mb, res;
    const bool valid = ToMulti(a, op, "first", ma) && ToMulti(b, op, "second", mb);
    out.clear();  // after reading a and b: out may be one of them
    if (!valid) return false;
    switch (op) {
        case lqOpDifference: bg::difference(ma, mb, res); break;
        case lqOpIntersection: bg::intersection(ma, mb, res); break;
        case lqOpXor: bg::sym_difference(ma, mb, res); break;
        case lqOpUnion: bg::union_(ma, mb, res); break;
        default: return false;
    }
    for (const auto& p : res) {
        Region r;
        r.outer = FromRing(p.outer(), true);
        if (std::fabs(lqMath::PolygonArea(r.outer.data(), static_cast<int>(r.outer.size()))) <= 1e-9) continue;
        for (const auto& h : p.inners()) r.holes.push_back(FromRing(h, false));
        out.push_back(std::move(r));
    }
    return true;
}
}  // namespace lqGeo::core
