// Geo routines on polygons with crossing edges and on triangulated skins.
#include <Geo.h>
#include <lqGeo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "GeoMath.h"

namespace {
using lqGeo::core::Cross;
using lqGeo::core::Dot;
using lqGeo::core::Len;
using lqGeo::core::Sub;
using lqGeo::core::V3;

V3 DirOf(int code) {
    switch (code) {
        case 1: return {0, 0, -1};
        case 2: return {0, 0, 1};
        case 3: return {1, 0, 0};
        case 4: return {-1, 0, 0};
        case 5: return {0, 1, 0};
        case 6: return {0, -1, 0};
        default: return {};
    }
}
}  // namespace

void geoduobianxingzcx(int nEdge, const double* x1, const double* y1, const double* x2, const double* y2, int* nOut,
                       double* ox, double* oy) {
    *nOut = 0;
    if (nEdge < 3) return;
    using lqGeo::lqPoint2D;
    const double eps = 1e-6;
    // Vertices, merged within eps (the earliest within eps wins); a grid of eps-sized cells
    // finds the candidates in the cell and its eight neighbours.
    std::vector<lqPoint2D> verts;
    std::map<std::pair<long long, long long>, std::vector<int>> cells;
    auto cellOf = [&](double v) { return static_cast<long long>(std::floor(v / eps)); };
    auto vid = [&](const lqPoint2D& p) {
        const long long cx = cellOf(p.x), cy = cellOf(p.y);
        int found = -1;
        for (long long i = cx - 1; i <= cx + 1; ++i)
            for (long long j = cy - 1; j <= cy + 1; ++j) {
                auto it = cells.find({i, j});
                if (it == cells.end()) continue;
                for (int k : it->second)
                    if ((found < 0 || k < found) && verts[static_cast<size_t>(k)].QEqual(p, eps)) found = k;
            }
        if (found >= 0) return found;
        verts.push_back(p);
        cells[{cx, cy}].push_back(static_cast<int>(verts.size() - 1));
        return static_cast<int>(verts.size() - 1);
    };
    // Each edge split at every crossing with the others (edges whose boxes, grown by eps, do
    // not meet cannot cross and are skipped).
    auto apart = [&](int i, int j) {
        return std::max(x1[i], x2[i]) + eps < std::min(x1[j], x2[j]) ||
               std::max(x1[j], x2[j]) + eps < std::min(x1[i], x2[i]) ||
               std::max(y1[i], y2[i]) + eps < std::min(y1[j], y2[j]) ||
               std::max(y1[j], y2[j]) + eps < std::min(y1[i], y2[i]);
    };
    std::vector<std::pair<int, int>> pieces;
    for (int i = 1; i <= nEdge; ++i) {
        lqPoint2D s(x1[i], y1[i]), e(x2[i], y2[i]);
        if (s.QEqual(e, eps)) continue;
        std::vector<std::pair<double, lqPoint2D>> cuts{{0.0, s}, {s.DistanceTo(e), e}};
        for (int j = 1; j <= nEdge; ++j) {
            if (j == i || apart(i, j)) continue;
            lqPoint2D q;
            int c1, c2;
            lqPoint2D s2(x1[j], y1[j]), e2(x2[j], y2[j]);
            int r = lqGeo::lqMath::LineLineIns(s, e, s2, e2, q, c1, c2, eps, 1e-12);
            if (r == 1 && c1 >= 1 && c1 <= 3 && c2 >= 1 && c2 <= 3) cuts.push_back({s.DistanceTo(q), q});
        }
        std::sort(cuts.begin(), cuts.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (size_t k = 0; k + 1 < cuts.size(); ++k) {
            int a = vid(cuts[k].second), b = vid(cuts[k + 1].second);
            if (a != b) pieces.push_back({std::min(a, b), std::max(a, b)});
        }
    }
    std::sort(pieces.begin(), pieces.end());
    pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
    std::vector<std::vector<int>> adj(verts.size());
    for (auto& p : pieces) {
        adj[static_cast<size_t>(p.first)].push_back(p.second);
        adj[static_cast<size_t>(p.second)].push_back(p.first);
    }
    if (verts.empty()) return;
    int start = 0;
    for (size_t i = 1; i < verts.size(); ++i)
        if (verts[i].x < verts[start].x || (verts[i].x == verts[start].x && verts[i].y < verts[start].y))
            start = static_cast<int>(i);
    // Walk the outer face counter-clockwise: at every vertex take the rightmost turn.
    std::vector<int> ring;
    int cur = start;
    double backAng = M_PI;  // as if arriving from the west
    int first = -1;
    const size_t limit = pieces.size() * 2 + 2;
    for (size_t step = 0; step < limit; ++step) {
        int best = -1;
        double bestA = 10;
        for (int nb : adj[static_cast<size_t>(cur)]) {
            double a = std::atan2(verts[nb].y - verts[cur].y, verts[nb].x - verts[cur].x) - backAng;
            while (a <= 1e-12) a += 2 * M_PI;
            if (a < bestA) { bestA = a; best = nb; }
        }
        if (best < 0) break;
        if (cur == start && first >= 0 && best == first) break;
        if (cur == start && first < 0) first = best;
        ring.push_back(cur);
        backAng = std::atan2(verts[cur].y - verts[best].y, verts[cur].x - verts[best].x);
        cur = best;
    }
    std::vector<lqPoint2D> pts;
    for (int v : ring) pts.push_back(verts[static_cast<size_t>(v)]);
    int n = static_cast<int>(pts.size());
    lqGeo::lqMath::PolygonCleanPt(pts.data(), n, 5, eps);
    if (n > 999) throw std::length_error("repaired outline longer than 999 points");
    for (int i = 0; i < n; ++i) {
        ox[i + 1] = pts[static_cast<size_t>(i)].x;
        oy[i + 1] = pts[static_cast<size_t>(i)].y;
    }
    *nOut = n;
}

void geo20180725danxiang_mengpi_zod(int dir, int nTri, int* owner, const double* x, const double* y,
                                    const double* z) {
    V3 d = DirOf(dir);
    if (Len(d) == 0) return;
    // Plan axes of the view and the depth along the direction (towards the viewer).
    V3 u = std::fabs(d.z) > 0.5 ? V3{1, 0, 0} : V3{0, 0, 1};
    V3 w = Cross(d, u);
    struct Tri {
        std::vector<lqGeo::lqPoint2D> view;
        double depth = 0, area = 0;
        bool keep = true;
    };
    std::vector<Tri> tris(static_cast<size_t>(std::max(nTri, 0)));
    for (int k = 1; k <= nTri; ++k) {
        Tri& t = tris[static_cast<size_t>(k - 1)];
        V3 c[3];
        for (int j = 0; j < 3; ++j) {
            int i = 3 * k - 2 + j;
            c[j] = {x[i], y[i], z[i]};
            t.view.emplace_back(Dot(c[j], u), Dot(c[j], w));
            t.depth += Dot(c[j], d) / 3;
        }
        V3 nrm = Cross(Sub(c[1], c[0]), Sub(c[2], c[0]));
        double l = Len(nrm);
        t.area = std::fabs(lqGeo::lqMath::PolygonArea(t.view.data(), 3));
        if (l <= 1e-12 || std::fabs(Dot(nrm, d)) / l < 1e-3) t.keep = false;  // seen edge-on
    }
    for (size_t a = 0; a < tris.size(); ++a) {
        if (!tris[a].keep) continue;
        for (size_t b = 0; b < tris.size(); ++b) {
            if (a == b || !tris[b].keep || tris[b].depth <= tris[a].depth) continue;
            std::vector<std::vector<lqGeo::lqPoint2D>> common;
            lqGeo::lqMath::PolygonOp(tris[a].view, tris[b].view, lqGeo::lqOpIntersection, 1e-9, common);
            double area = 0;
            for (auto& r : common) area += std::fabs(lqGeo::lqMath::PolygonArea(r.data(), static_cast<int>(r.size())));
            if (area > 1.0) { tris[a].keep = false; break; }  // hidden behind b
        }
    }
    for (int k = 1; k <= nTri; ++k)
        if (!tris[static_cast<size_t>(k - 1)].keep) owner[k] = 0;
}

int geomengpihezaizcx(double q, int dir, int n, const double* x, const double* y, const double* z, int nTri,
                      const int* t1, const int* t2, const int* t3, double* fx, double* fy, double* fz) {
    for (int i = 1; i <= n; ++i) fx[i] = fy[i] = fz[i] = 0.0;
    if (dir < 1 || dir > 3) return 0;
    for (int k = 1; k <= nTri; ++k) {
        int id[3] = {t1[k], t2[k], t3[k]};
        if (std::any_of(id, id + 3, [n](int v) { return v < 1 || v > n; })) continue;
        V3 c[3];
        for (int j = 0; j < 3; ++j) c[j] = {x[id[j]] / 1000, y[id[j]] / 1000, z[id[j]] / 1000};
        V3 nrm = Cross(Sub(c[1], c[0]), Sub(c[2], c[0]));
        double l = Len(nrm);
        if (l <= 1e-15) continue;
        double area = l / 2;
        V3 nv{nrm.x / l, nrm.y / l, nrm.z / l};
        if (nv.z < 0) nv = {-nv.x, -nv.y, -nv.z};
        V3 f;
        if (dir == 1) f = {q * area * nv.x, q * area * nv.y, q * area * nv.z};
        else if (dir == 2) f = {0, 0, q * area * std::fabs(nv.z)};
        else f = {0, 0, q * area};
        for (int j = 0; j < 3; ++j) {
            fx[id[j]] += f.x / 3;
            fy[id[j]] += f.y / 3;
            fz[id[j]] += f.z / 3;
        }
    }
    return 1;
}

void geokongjianmianfaxiangzcx2(int spacing, int nLabel, int n, const double* x, const double* y, const double* z,
                                int nTri, const int* i1, const int* i2, const int* i3, double* nx, double* ny,
                                double* nz, double* lx, double* ly, double* lz) {
    V3 sum, centre, firstEdge;
    double bestArea = -1;
    if (n >= 1) centre = {x[1], y[1], z[1]};
    for (int k = 1; k <= nTri; ++k) {
        int id[3] = {i1[k], i2[k], i3[k]};
        if (std::any_of(id, id + 3, [n](int v) { return v < 1 || v > n; })) continue;
        V3 c[3];
        for (int j = 0; j < 3; ++j) c[j] = {x[id[j]], y[id[j]], z[id[j]]};
        V3 nrm = Cross(Sub(c[1], c[0]), Sub(c[2], c[0]));
        sum = {sum.x + nrm.x, sum.y + nrm.y, sum.z + nrm.z};
        double a = Len(nrm) / 2;
        if (a > bestArea) {
            bestArea = a;
            centre = {(c[0].x + c[1].x + c[2].x) / 3, (c[0].y + c[1].y + c[2].y) / 3, (c[0].z + c[1].z + c[2].z) / 3};
            firstEdge = Sub(c[1], c[0]);
        }
    }
    double l = Len(sum);
    V3 nv = l > 1e-12 ? V3{sum.x / l, sum.y / l, sum.z / l} : V3{};
    *nx = nv.x;
    *ny = nv.y;
    *nz = nv.z;
    // Fall line: -Z projected into the skin's plane; the first edge when the skin is level.
    V3 down{-nv.x * -nv.z, -nv.y * -nv.z, -1 - nv.z * -nv.z};
    if (Len(down) < 1e-6) down = firstEdge;
    double dl = Len(down);
    V3 step = dl > 1e-12 ? V3{down.x / dl * spacing, down.y / dl * spacing, down.z / dl * spacing} : V3{};
    if (l <= 1e-12) step = {};
    for (int k = 1; k <= nLabel; ++k) {
        lx[k] = centre.x + step.x * (k - 1);
        ly[k] = centre.y + step.y * (k - 1);
        lz[k] = centre.z + step.z * (k - 1);
    }
}
