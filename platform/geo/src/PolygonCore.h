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
// Orientation and closure of the inputs are corrected; a self-crossing ring is split into its
// simple loops (each filled). An input that stays invalid is refused: a message naming the
// operation goes to stderr, out is empty and the answer is false.
bool RegionsOp(const std::vector<Region>& a, const std::vector<Region>& b, int op, std::vector<Region>& out);
// The simple loops of a ring that crosses or touches itself (each as walked; empty below 3 points).
std::vector<Ring> SplitAtSelfCrossings(const Ring& ring);
}  // namespace lqGeo::core
