#include "common/SegmentCrossing.h"

#include <cmath>
#include <vector>

namespace zavgeom {

namespace {
// 1 start, 2 end, 3 inside, 0 off: t along a segment of length len.
int Where(double t, double len, double tol) {
  const double d = t * len;
  if (std::fabs(d) <= tol) return 1;
  if (std::fabs(d - len) <= tol) return 2;
  if (t > 0 && t < 1) return 3;
  return 0;
}
double DistanceToLine(const m4vPoint3d& p, const m4vPoint3d& a, const m4vPoint3d& b) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  if (len <= 0) return std::hypot(p.x - a.x, p.y - a.y);
  return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len;
}
}  // namespace

bool IntersectSegmentLine(const m4vPoint3d& a0, const m4vPoint3d& a1, const m4vPoint3d& b0, const m4vPoint3d& b1,
                          double tol, m4vPoint3d& at, int& flagA, int& flagB) {
  flagA = flagB = -1;
  const double rx = a1.x - a0.x, ry = a1.y - a0.y, sx = b1.x - b0.x, sy = b1.y - b0.y;
  const double denom = rx * sy - ry * sx;
  const double la = std::hypot(rx, ry), lb = std::hypot(sx, sy);
  if (la <= 0 || lb <= 0 || std::fabs(denom) <= 1e-12 * la * lb) return false;
  if (DistanceToLine(b0, a0, a1) <= tol && DistanceToLine(b1, a0, a1) <= tol) return false;
  const double qx = b0.x - a0.x, qy = b0.y - a0.y;
  const double t = (qx * sy - qy * sx) / denom, u = (qx * ry - qy * rx) / denom;
  if ((t < -10 || t > 11) && (u < -10 || u > 11)) return false;
  at = m4vPoint3d(a0.x + t * rx, a0.y + t * ry, 0);
  flagA = Where(t, la, tol);
  flagB = Where(u, lb, tol);
  return true;
}

bool PointInPolygon(const std::vector<m4vPoint3d>& polygon, const m4vPoint3d& p, double tol) {
  const size_t n = polygon.size();
  if (n < 3) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const m4vPoint3d &a = polygon[i], &b = polygon[j];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len > 0) {
      const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (len * len);
      if (t >= 0 && t <= 1 && DistanceToLine(p, a, b) <= tol) return true;
    }
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace zavgeom
