// Region Booleans shared by lqMath, QGEO and Geo (implemented on Boost.Geometry in
// lqPolygonOps.cpp). Not a public header.
#pragma once
#include <lqGeo.h>
#include <vector>

namespace lqGeo::core {
using Ring = std::vector<lqPoint2D>;
struct Region {
    Ring outer;               // counter-clockwise
    std::vector<Ring> holes;  // clockwise
};
// op: polygon_op. b may be empty (then a is normalised: union of its own regions).
void RegionsOp(const std::vector<Region>& a, const std::vector<Region>& b, int op, std::vector<Region>& out);
}  // namespace lqGeo::core
