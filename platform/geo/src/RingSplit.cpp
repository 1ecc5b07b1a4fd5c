// Splitting a self-crossing ring into simple rings (used by the region core on invalid input).
#include "PolygonCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lqGeo::core {
namespace {
constexpr double kSame = 1e-7;  // mm: a crossing and a vertex closer than this are one point
}

std::vector<Ring> SplitAtSelfCrossings(const Ring& ring) {
    const size_t n = ring.size();
    if (n < 3) return {};
    // Crossing points per edge, by distance from the edge's start; both edges get the very
    // same coordinates so the loops can be cut at exact repeats.
    std::vector<std::vector<std::pair<double, lqPoint2D>>> cuts(n);
    for (size_t i = 0; i < n; ++i) {
        const lqPoint2D &s1 = ring[i], &e1 = ring[(i + 1) % n];
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing vertex
            const lqPoint2D &s2 = ring[j], &e2 = ring[(j + 1) % n];
            lqPoint2D q;
            int c1 = 0, c2 = 0;
            if (lqMath::LineLineIns(s1, e1, s2, e2, q, c1, c2, kSame, 1e-12) != 1) continue;
            if (c1 < 1 || c1 > 3 || c2 < 1 || c2 > 3) continue;
            if (c1 == 1) q = s1;
            else if (c1 == 2) q = e1;
            else if (c2 == 1) q = s2;
            else if (c2 == 2) q = e2;
            if (c1 == 3) cuts[i].push_back({q.DistanceTo(s1), q});
            if (c2 == 3) cuts[j].push_back({q.DistanceTo(s2), q});
        }
    }
    Ring walk;
    for (size_t i = 0; i < n; ++i) {
        walk.push_back(ring[i]);
        std::sort(cuts[i].begin(), cuts[i].end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& c : cuts[i]) walk.push_back(c.second);
    }
    // Cut a loop off wherever the walk comes back to a point it has passed.
    std::vector<Ring> parts;
    Ring path;
    auto keep = [&parts](Ring r) {
        if (r.size() >= 3 && std::fabs(lqMath::PolygonArea(r.data(), static_cast<int>(r.size()))) > kSame)
            parts.push_back(std::move(r));
    };
    for (const lqPoint2D& p : walk) {
        auto again = std::find_if(path.begin(), path.end(), [&p](const lqPoint2D& q) { return q.QEqual(p, kSame); });
        if (again == path.end()) {
            path.push_back(p);
            continue;
        }
        keep(Ring(again, path.end()));
        path.erase(again + 1, path.end());
    }
    keep(std::move(path));
    return parts;
}
}  // namespace lqGeo::core
