// The one line-circle intersection of the geometry libraries (lqMath::LineArcIns, lqCircle,
// Wm3::IntersectLineCircle2/IntersectLineArc2 and zavge's GeLine2d/GeArc2d all call it).
// Not a public header.
#pragma once

namespace lqGeo::core {

// How a line that nearly touches the circle counts; each library keeps its documented rule.
enum class LineCircleTouch {
    Distance,             // one point when the centre's distance from the line is within tol of r
    RoundedDiscriminant,  // r² − d² rounded to 0.001 (halves away from zero); 0 gives one point
};

// Unbounded line p + t·u (u a unit vector) with the circle (c, r): the parameters t of the
// meeting points in ascending order; answers 0, 1 (touching, at the foot of the centre) or 2.
int LineCircle(double px, double py, double ux, double uy, double cx, double cy, double r, double tol,
               LineCircleTouch rule, double t[2]);

}  // namespace lqGeo::core
