#include "LineCircle.h"

#include <algorithm>
#include <cmath>

namespace lqGeo::core {

int LineCircle(double px, double py, double ux, double uy, double cx, double cy, double r, double tol,
               LineCircleTouch rule, double t[2]) {
    const double fx = px - cx, fy = py - cy;
    const double b = fx * ux + fy * uy;  // -b is the parameter of the centre's foot
    if (rule == LineCircleTouch::RoundedDiscriminant) {
        double disc = b * b - (fx * fx + fy * fy - r * r);
        disc = std::round(disc * 1000.0) / 1000.0;
        if (disc < -1e-8) return 0;
        if (disc <= 1e-8) {
            t[0] = -b;
            return 1;
        }
        const double root = std::sqrt(disc);
        t[0] = -b - root;
        t[1] = -b + root;
        return 2;
    }
    // Distance of the centre from the line, measured at the foot (no cancellation).
    const double hx = fx - b * ux, hy = fy - b * uy;
    const double h2 = hx * hx + hy * hy, h = std::sqrt(h2);
    if (h > r + tol) return 0;
    if (std::fabs(h - r) <= tol) {
        t[0] = -b;
        return 1;
    }
    const double w = std::sqrt(std::max(0.0, r * r - h2));
    t[0] = -b - w;
    t[1] = -b + w;
    return 2;
}

}  // namespace lqGeo::core
