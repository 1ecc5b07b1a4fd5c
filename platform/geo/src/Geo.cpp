#include <Geo.h>

#include <cmath>

#include "GeoMath.h"
#include "PolygonCore.h"

using lqGeo::core::Region;
using lqGeo::core::Ring;

namespace {
constexpr int kHole = 12332, kWithHoles = 12333, kSimple = 10001;

// Reads loops 1..nLoop into regions (holes attach to the outline before them).
std::vector<Region> ReadRegions(int nLoop, const int* cnt, const int* kind, const double* x, const double* y,
                                std::vector<int>* firstLoopOfRegion = nullptr) {
    std::vector<Region> out;
    int pos = 1;
    for (int k = 1; k <= nLoop; ++k) {
        Ring r;
        for (int i = 0; i < cnt[k]; ++i, ++pos) r.emplace_back(x[pos], y[pos]);
        if (kind[k] == kHole && !out.empty()) {
            out.back().holes.push_back(std::move(r));
        } else {
            out.push_back({std::move(r), {}});
            if (firstLoopOfRegion) firstLoopOfRegion->push_back(k);
        }
    }
    return out;
}

int WriteRegions(const std::vector<Region>& rs, int* nOut, int* outCnt, int* outKind, double* ox, double* oy,
                 int capLoops, int capPts) {
    int loops = 0, pts = 0;
    for (const auto& r : rs) {
        loops += 1 + static_cast<int>(r.holes.size());
        pts += static_cast<int>(r.outer.size());
        for (const auto& h : r.holes) pts += static_cast<int>(h.size());
    }
    if (loops > capLoops || pts > capPts) {
        if (nOut) *nOut = 0;
        return -1;
    }
    int k = 1, pos = 1;
    auto put = [&](const Ring& ring, int kd) {
        outCnt[k] = static_cast<int>(ring.size());
        outKind[k] = kd;
        ++k;
        for (const auto& p : ring) {
            ox[pos] = p.x;
            oy[pos] = p.y;
            ++pos;
        }
    };
    for (const auto& r : rs) {
        put(r.outer, r.holes.empty() ? kSimple : kWithHoles);
        for (const auto& h : r.holes) put(h, kHole);
    }
    if (nOut) *nOut = loops;
    return loops;
}

void Clean(std::vector<Region>& rs, double tol) {
    for (auto& r : rs) {
        int n = static_cast<int>(r.outer.size());
        lqGeo::lqMath::PolygonCleanPt(r.outer.data(), n, 1, tol);
        r.outer.resize(static_cast<size_t>(n));
        for (auto& h : r.holes) {
            int m = static_cast<int>(h.size());
            lqGeo::lqMath::PolygonCleanPt(h.data(), m, 1, tol);
            h.resize(static_cast<size_t>(m));
        }
    }
}
}  // namespace

int geonewmianjiamianzcx(double tol, int op, int nLoop, const int* cnt, const int* kind, const double* x,
                         const double* y, int* nOut, int* outCnt, int* outKind, double* ox, double* oy, int capLoops,
                         int capPts) {
    if (nOut) *nOut = 0;
    if (op != 2 || nLoop < 1) return op != 2 ? -1 : 0;
    std::vector<Region> regions = ReadRegions(nLoop, cnt, kind, x, y);
    Clean(regions, tol);
    std::vector<Region> acc{regions.front()};
    for (size_t i = 1; i < regions.size() && !acc.empty(); ++i) {
        std::vector<Region> next;
        if (!lqGeo::core::RegionsOp(acc, {regions[i]}, lqGeo::lqOpIntersection, next)) return -1;
        acc.swap(next);
    }
    if (regions.size() == 1 && !lqGeo::core::RegionsOp(std::vector<Region>(acc), {}, lqGeo::lqOpUnion, acc)) return -1;
    return WriteRegions(acc, nOut, outCnt, outKind, ox, oy, capLoops, capPts);
}

int geonewmianjianmianzcx(double tol, int nSubject, int nLoop, const int* cnt, const int* kind, const double* x,
                          const double* y, int* nOut, int* outCnt, int* outKind, double* ox, double* oy, int capLoops,
                          int capPts) {
    if (nOut) *nOut = 0;
    if (nLoop < 1 || nSubject < 1) return 0;
    std::vector<Region> regions = ReadRegions(nLoop, cnt, kind, x, y);
    Clean(regions, tol);
    size_t ns = std::min(static_cast<size_t>(nSubject), regions.size());
    std::vector<Region> cutters(regions.begin() + static_cast<long>(ns), regions.end());
    std::vector<Region> all;
    for (size_t i = 0; i < ns; ++i) {
        std::vector<Region> piece;
        if (!lqGeo::core::RegionsOp({regions[i]}, cutters, lqGeo::lqOpDifference, piece)) return -1;
        all.insert(all.end(), piece.begin(), piece.end());
    }
    return WriteRegions(all, nOut, outCnt, outKind, ox, oy, capLoops, capPts);
}

int geo2013miandaibingzcx(const int* nPoly, const int* cnt, const double* px, const double* py, const int* nSeg,
                          const double* x1, const double* y1, const double* x2, const double* y2, const int* halfT,
                          int* nOut, int* nOut2, int* outCnt, int* outFlag, double* ox, double* oy) {
    std::vector<Region> parts;
    int np = nPoly ? *nPoly : 0, pos = 1;
    for (int k = 1; k <= np; ++k) {
        Ring r;
        for (int i = 0; i < cnt[k]; ++i, ++pos) r.emplace_back(px[pos], py[pos]);
        if (r.size() >= 3) parts.push_back({std::move(r), {}});
    }
    int ns = nSeg ? *nSeg : 0;
    // An end shared with another strip is carried on by the half-thickness, so strips
    // meeting at a corner close it; free ends stop at the end point.
    auto shared = [&](int self, double px0, double py0) {
        for (int j = 1; j <= ns; ++j) {
            if (j == self) continue;
            if (std::hypot(x1[j] - px0, y1[j] - py0) <= 1.0 || std::hypot(x2[j] - px0, y2[j] - py0) <= 1.0) return true;
        }
        return false;
    };
    for (int i = 1; i <= ns; ++i) {
        double dx = x2[i] - x1[i], dy = y2[i] - y1[i], l = std::hypot(dx, dy), h = halfT[i];
        if (l < 1e-9 || h <= 0) continue;
        double ux = dx / l, uy = dy / l, nx = -uy * h, ny = ux * h;
        double e0 = shared(i, x1[i], y1[i]) ? h : 0.0, e1 = shared(i, x2[i], y2[i]) ? h : 0.0;
        double sx = x1[i] - ux * e0, sy = y1[i] - uy * e0, ex = x2[i] + ux * e1, ey = y2[i] + uy * e1;
        parts.push_back({{{sx - nx, sy - ny}, {ex - nx, ey - ny}, {ex + nx, ey + ny}, {sx + nx, sy + ny}}, {}});
    }
    std::vector<Region> merged;
    if (!lqGeo::core::RegionsOp(parts, {}, lqGeo::lqOpUnion, merged)) {
        if (nOut) *nOut = 0;
        if (nOut2) *nOut2 = 0;
        return -1;
    }
    int n = WriteRegions(merged, nOut, outCnt, outFlag, ox, oy, 1000, 100000);
    if (nOut2) *nOut2 = n < 0 ? 0 : static_cast<int>(merged.size());
    return n;
}

void GetPlaneVector(int nPlane, const int* cnt, const double* x, const double* y, const double* z, double (*out)[4]) {
    int pos = 1;
    for (int k = 1; k <= nPlane; ++k) {
        const int c = cnt[k];
        const lqGeo::core::V3 s = lqGeo::core::NewellNormal(c, [&](int i) {
            return lqGeo::core::V3{x[pos + i], y[pos + i], z[pos + i]};
        });
        const double l = lqGeo::core::Len(s), n[3] = {s.x, s.y, s.z};
        for (int j = 0; j < 3; ++j) out[k][j + 1] = l > 1e-12 ? n[j] / l : 0.0;
        pos += c;
    }
}
