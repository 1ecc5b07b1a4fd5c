#include "DrwGeoBase/gePlane.h"

#include <algorithm>

gePoint2d geLine2d::PerpFoot(const gePoint2d& p, double* dist, double* param) const {
  const double dx = end.x - start.x, dy = end.y - start.y, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? ((p.x - start.x) * dx + (p.y - start.y) * dy) / len2 : 0.0;
  const gePoint2d foot(start.x + t * dx, start.y + t * dy);
  if (dist) *dist = foot.DistanceTo(p);
  if (param) *param = t;
  return foot;
}

void gePolygon2d::RemoveRepeatPoints(double tol) {
  std::vector<gePoint2d> out;
  for (const auto& p : pts_)
    if (out.empty() || !out.back().IsEqualTo(p, tol)) out.push_back(p);
  while (out.size() > 1 && out.back().IsEqualTo(out.front(), tol)) out.pop_back();
  pts_.swap(out);
}

bool gePolygon2d::IsConvex() const {
  const std::size_t n = pts_.size();
  if (n < 3) return false;
  int sign = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& a = pts_[i];
    const auto& b = pts_[(i + 1) % n];
    const auto& c = pts_[(i + 2) % n];
    const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (std::fabs(cross) < 1e-12) continue;
    const int s = cross > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

int gePolygon2d::PointIn(const gePoint2d& p, double tol) const {
  const std::size_t n = pts_.size();
  if (n < 3) return 0;
  bool inside = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const auto& a = pts_[j];
    const auto& b = pts_[i];
    double d = 0, t = 0;
    geLine2d(a, b).PerpFoot(p, &d, &t);
    if ((t >= 0 && t <= 1 && d <= tol) || p.IsEqualTo(a, tol)) return 2;
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? 1 : 0;
}

void gePolygon2d::GetGeoPara(double& area, double& sx, double& sy) const {
  area = sx = sy = 0;
  const std::size_t n = pts_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto& a = pts_[i];
    const auto& b = pts_[(i + 1) % n];
    const double cr = a.x * b.y - b.x * a.y;
    area += cr / 2;
    sy += (a.x + b.x) * cr / 6;
    sx += (a.y + b.y) * cr / 6;
  }
}

geArc2d::geArc2d(const gePoint2d& s, const gePoint2d& e, const gePoint2d& c)
    : c_(c), r_(c.DistanceTo(s)), a0_(c.DirectionTo(s)) {
  sweep_ = xAngle::Diff(a0_, c.DirectionTo(e));
  if (sweep_ == 0 && !s.IsEqualTo(e)) sweep_ = xAngle::PI2;
}

std::vector<gePoint2d> geArc2d::GetSamplePoints(int n) const {
  n = std::max(n, 1);
  std::vector<gePoint2d> out;
  for (int i = 0; i <= n; ++i) {
    const double a = a0_ + sweep_ * i / n;
    out.emplace_back(c_.x + r_ * std::cos(a), c_.y + r_ * std::sin(a));
  }
  return out;
}
