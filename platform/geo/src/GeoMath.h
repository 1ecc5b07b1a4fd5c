// Small helpers shared by the geometry libraries' sources (angles, 3-D vector algebra).
// Not a public header.
#pragma once
#include <cmath>

namespace lqGeo::core {

constexpr double kTwoPi = 6.283185307179586;

// The angle brought into [0, 2π).
inline double Norm2Pi(double a) {
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    return a;
}

struct V3 {
    double x = 0, y = 0, z = 0;
};
// Difference of any two points or vectors with x, y, z members.
template <class A, class B>
V3 Sub(const A& a, const B& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline double Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Cross(const V3& a, const V3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Len(const V3& a) { return std::sqrt(Dot(a, a)); }

// Newell's normal of the closed polygon whose i-th vertex (x, y, z members) is at(i): twice
// the area vector, not normalised.
template <class At>
V3 NewellNormal(int n, At at) {
    V3 s;
    for (int i = 0; i < n; ++i) {
        const auto &a = at(i), &b = at((i + 1) % n);
        s.x += (a.y - b.y) * (a.z + b.z);
        s.y += (a.z - b.z) * (a.x + b.x);
        s.z += (a.x - b.x) * (a.y + b.y);
    }
    return s;
}

}  // namespace lqGeo::core
