#include "core/PlanPolygon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Scratch storage of the simplification; only grows.
struct Scratch {
  std::vector<int> flags;
  std::vector<double> x, y, v;
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

double dist2(const double* x, const double* y, int a, int b) {
  const double dx = x[a] - x[b], dy = y[a] - y[b];
  return dx * dx + dy * dy;
}

}  // namespace

int IsPointNearLine(double x1, double y1, double x2, double y2, double px, double py, double tol) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0.0) return 0;
  const double d = std::fabs(dy * (px - x1) - dx * (py - y1)) / len;
  return tol > d ? 1 : 0;
}

void SimplifyPolygonWithValues(int* pn, double* x, double* y, double* v, double tol) {
  if (!pn || *pn <= 2) return;
  const int n0 = *pn;
  int n = n0;

  // Settle the start point: a point 0 that lies on the side from the last point to the next
  // distinct point is redundant; the last point takes its place.
  const double x0 = x[0], y0 = y[0], v0 = v[0];
  int last = n - 1;
  bool settled = false;
  while (last > 0) {
    int k = n0 - 2;
    for (int t = 1; t <= n0 - 2; ++t) {
      if (dist2(x, y, t, 0) > tol) { k = t; break; }
    }
    if (IsPointNearLine(x[0], y[0], x[k], y[k], x[last], y[last], tol)) {
      x[0] = x[last];
      y[0] = y[last];
      v[0] = v[last];
      --last;
      continue;
    }
    n = last + 1;
    settled = true;
    break;
  }
  if (!settled) {
    // Every point on one line: nothing sensible to simplify; give the ring back unchanged.
    x[0] = x0;
    y[0] = y0;
    v[0] = v0;
    return;
  }

  Scratch& s = scratch();
  if (static_cast<int>(s.flags.size()) < n) s.flags.resize(2 * static_cast<size_t>(n));
  if (static_cast<int>(s.x.size()) < n + 1) {
    s.x.resize(2 * static_cast<size_t>(n) + 2);
    s.y.resize(2 * static_cast<size_t>(n) + 2);
    s.v.resize(2 * static_cast<size_t>(n) + 2);
  }
  std::copy(x, x + n, s.x.begin());
  std::copy(y, y + n, s.y.begin());
  std::copy(v, v + n, s.v.begin());
  s.x[n] = x[0];
  s.y[n] = y[0];
  s.v[n] = v[0];
  std::fill(s.flags.begin(), s.flags.begin() + n, 0);

  const double* sx = s.x.data();
  const double* sy = s.y.data();
  int i = 0;
  for (;;) {
    int m = i + 1;
    while (m < n && dist2(sx, sy, m, i) < tol) {
      s.flags[m] = 1;
      ++m;
    }
    int j = m;
    for (int q = m + 1; q <= n; ++q) {
      if (IsPointNearLine(sx[i], sy[i], sx[m], sy[m], sx[q], sy[q], tol)) {
        s.flags[j] = 1;
        j = q;
      } else {
        i = j;
        break;
      }
    }
    if (i == n - 1 || j == n) break;
  }

  int out = 0;
  for (int t = 0; t < n; ++t) {
    if (s.flags[t]) continue;
    x[out] = s.x[t];
    y[out] = s.y[t];
    v[out] = s.v[t];
    ++out;
  }
  *pn = out;
}

void SimplifyPolygon(int* n, double* x, double* y, double tol) {
  if (!n || *n <= 2) return;
  std::vector<double> values(static_cast<size_t>(*n), 0.0);
  SimplifyPolygonWithValues(n, x, y, values.data(), tol);
}

void SegmentLengthAndAngle(int /*n*/, const double* x, const double* y, int i, int j, double& length,
                           double& angle) {
  const double dx = x[j] - x[i], dy = y[j] - y[i];
  length = std::sqrt(dx * dx + dy * dy);
  angle = std::atan2(dy, dx);
}

double PolygonAreaOfArrays(int n, const double* x, const double* y) {
  if (n <= 0) return 0.0;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const int k = (i + 1) % n;
    sum += ((y[i] + y[k]) / 2.0) * (x[i] - x[k]);
  }
  return std::fabs(sum);
}

double PolygonAreaOfIntArrays(int n, const int* x, const int* y) {
  if (n <= 0) return 0.0;
  std::vector<double> dx(x, x + n), dy(y, y + n);
  return PolygonAreaOfArrays(n, dx.data(), dy.data());
}

int IsRectangleRing(const double* x, const double* y) {
  double a, b, c, d, e, f, ang;
  SegmentLengthAndAngle(4, x, y, 0, 1, a, ang);
  SegmentLengthAndAngle(4, x, y, 1, 2, b, ang);
  SegmentLengthAndAngle(4, x, y, 2, 3, c, ang);
  SegmentLengthAndAngle(4, x, y, 3, 0, d, ang);
  SegmentLengthAndAngle(4, x, y, 0, 2, e, ang);
  SegmentLengthAndAngle(4, x, y, 1, 3, f, ang);
  if (PolygonAreaOfArrays(4, x, y) < 10000.0) return 0;
  const auto agree = [](double p, double q) { return std::fabs(p - q) <= 0.05 * std::max(p, q); };
  return agree(a, c) && agree(b, d) && agree(e, f) ? 1 : 0;
}
