#include <Wm3Geo.h>
#include <lqGeo.h>

#include <algorithm>
#include <cmath>

#include "PolygonCore.h"

namespace Wm3 {
namespace {
lqGeo::core::Region ToRegion(const Vec2* p, int n) {
    lqGeo::core::Region r;
    for (int i = 0; i < n; ++i) r.outer.emplace_back(p[i].x, p[i].y);
    if (lqGeo::lqMath::PolygonArea(r.outer.data(), n) < 0) std::reverse(r.outer.begin(), r.outer.end());
    return r;
}
}  // namespace

int IntersectPolygons2(const Vec2* a, int na, const Vec2* b, int nb, std::vector<std::vector<Vec2>>& out) {
    out.clear();
    if (na < 3 || nb < 3) return 0;
    std::vector<lqGeo::core::Region> res;
    if (!lqGeo::core::RegionsOp({ToRegion(a, na)}, {ToRegion(b, nb)}, lqGeo::lqOpIntersection, res)) return -1;
    for (const auto& r : res) {
        std::vector<Vec2> ring;
        for (const auto& p : r.outer) ring.push_back({p.x, p.y});
        out.push_back(std::move(ring));
        for (const auto& h : r.holes) {
            std::vector<Vec2> hole;
            for (const auto& p : h) hole.push_back({p.x, p.y});
            out.push_back(std::move(hole));
        }
    }
    return static_cast<int>(out.size());
}

int UnitePolygons2(const Vec2* a, int na, const Vec2* b, int nb, std::vector<Vec2>& ring) {
    ring.clear();
    if (na < 3 || nb < 3) return -1;
    std::vector<lqGeo::core::Region> res;
    if (!lqGeo::core::RegionsOp({ToRegion(a, na)}, {ToRegion(b, nb)}, lqGeo::lqOpUnion, res)) return -1;
    if (res.size() != 1 || !res[0].holes.empty()) return -1;
    const auto& outer = res[0].outer;
    // Start at the earliest input vertex on the outline (equal within 1e-5 per coordinate).
    size_t start = 0;
    bool found = false;
    for (int k = 0; k < na + nb && !found; ++k) {
        Vec2 v = k < na ? a[k] : b[k - na];
        for (size_t i = 0; i < outer.size(); ++i)
            if (std::fabs(outer[i].x - v.x) <= 1e-5 && std::fabs(outer[i].y - v.y) <= 1e-5) {
                start = i;
                found = true;
                break;
            }
    }
    for (size_t i = 0; i < outer.size(); ++i) {
        const auto& p = outer[(start + i) % outer.size()];
        ring.push_back({p.x, p.y});
    }
    return static_cast<int>(ring.size());
}

}  // namespace Wm3
