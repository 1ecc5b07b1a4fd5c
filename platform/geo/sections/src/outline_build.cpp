// Outlines with rounded corners: each filleted corner becomes an arc tangent to both edges.
#include "DrwGeo/geSectProps.h"

#include <algorithm>
#include <cmath>

namespace zavplat {

geSectLoop BuildFilletedLoop(const std::vector<geFilletCorner>& corners, int segs) {
  geSectLoop out;
  const std::size_t n = corners.size();
  if (segs < 1) segs = 1;
  for (std::size_t i = 0; i < n; ++i) {
    const geFilletCorner& P = corners[i];
    if (P.r <= 0) {
      out.push_back({P.x, P.y});
      continue;
    }
    const geFilletCorner& A = corners[(i + n - 1) % n];
    const geFilletCorner& B = corners[(i + 1) % n];
    double ux = A.x - P.x, uy = A.y - P.y, vx = B.x - P.x, vy = B.y - P.y;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lu == 0 || lv == 0) {
      out.push_back({P.x, P.y});
      continue;
    }
    ux /= lu; uy /= lu; vx /= lv; vy /= lv;
    const double phi = std::acos(std::clamp(ux * vx + uy * vy, -1.0, 1.0));
    const double half = phi / 2;
    if (half <= 1e-12 || std::fabs(half - M_PI / 2) < 1e-12) {  // straight or reversed edge
      out.push_back({P.x, P.y});
      continue;
    }
    const double d = P.r / std::tan(half);
    const double t1x = P.x + ux * d, t1y = P.y + uy * d;
    const double t2x = P.x + vx * d, t2y = P.y + vy * d;
    double wx = ux + vx, wy = uy + vy;
    const double lw = std::hypot(wx, wy);
    wx /= lw; wy /= lw;
    const double cx = P.x + wx * P.r / std::sin(half), cy = P.y + wy * P.r / std::sin(half);
    const double a1 = std::atan2(t1y - cy, t1x - cx);
    double sweep = std::atan2(t2y - cy, t2x - cx) - a1;
    while (sweep > M_PI) sweep -= 2 * M_PI;
    while (sweep <= -M_PI) sweep += 2 * M_PI;
    for (int k = 0; k <= segs; ++k) {
      const double a = a1 + sweep * k / segs;
      out.push_back({cx + P.r * std::cos(a), cy + P.r * std::sin(a)});
    }
  }
  return out;
}

geSectLoop BuildCircleLoop(double cx, double cy, double radius, int segs) {
  geSectLoop out;
  for (int k = 0; k < segs; ++k) {
    const double a = 2 * M_PI * k / segs;
    out.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  return out;
}

}  // namespace zavplat
