// The plan test by which the copy algorithms pick the grid pieces lying along a source curve.
// An arc is tested against its own circle, not its chord: a piece of a deep arc lies far off
// the chord and would lose its members.
#include <cmath>

#include "grid/GridCurve.h"

namespace {

constexpr double kPlanTolerance = 50.0;
constexpr double kTwoPi = 6.283185307179586;

bool OnSegment(const lqGeo::lqPoint2D& a, const lqGeo::lqPoint2D& b, const lqGeo::lqPoint2D& p) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  if (len2 <= 0.0) return p.DistanceTo(a) <= kPlanTolerance;
  const double len = std::sqrt(len2);
  const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len;
  const double across = std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / len;
  return across <= kPlanTolerance && along >= -kPlanTolerance && along <= len + kPlanTolerance;
}

bool OnArc(const lqGeo::lqPoint2D& centre, double radius, double startAngle, double endAngle,
           const lqGeo::lqPoint2D& p) {
  if (std::fabs(p.DistanceTo(centre) - radius) > kPlanTolerance) return false;
  const double widen = kPlanTolerance / radius;
  double sweep = std::fmod(endAngle - startAngle, kTwoPi);
  if (sweep <= 0) sweep += kTwoPi;
  double at = std::fmod(std::atan2(p.y - centre.y, p.x - centre.x) - (startAngle - widen), kTwoPi);
  if (at < 0) at += kTwoPi;
  return at <= sweep + 2 * widen;
}

}  // namespace

bool CGridCurve::ContainsInPlan(const CGridCurve& other) const {
  if (!start_ || !end_ || !other.start_ || !other.end_) return false;
  const lqGeo::lqPoint2D p = other.start_->GetPoint2D(), q = other.end_->GetPoint2D();
  if (IsArc() && centre_) {
    const lqGeo::lqPoint2D c = centre_->GetPoint2D();
    const double sa = c.RadianTo(start_->GetPoint2D(), 0.0), ea = c.RadianTo(end_->GetPoint2D(), 0.0);
    return OnArc(c, radius_, sa, ea, p) && OnArc(c, radius_, sa, ea, q);
  }
  const lqGeo::lqPoint2D a = start_->GetPoint2D(), b = end_->GetPoint2D();
  return OnSegment(a, b, p) && OnSegment(a, b, q);
}
