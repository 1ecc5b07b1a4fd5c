#include "membc/gb50010/circular.h"

#include <algorithm>
#include <cmath>

namespace membc::gb50010 {
namespace {
constexpr double kPi = 3.14159265358979323846;

double AlphaT(double alpha) { return std::max(0.0, 1.25 - 2 * alpha); }

// E.0.4-1: axial resistance at the compressed-area fraction α.
double AxialAt(const Concrete& c, double fy, double A, double As, double alpha) {
  double concrete =
      alpha <= 0 ? 0 : alpha * c.alpha1 * c.fc * A * (1 - std::sin(2 * kPi * alpha) / (2 * kPi * alpha));
  return concrete + (alpha - AlphaT(alpha)) * fy * As;
}
}  // namespace

double CircularMomentCapacity(const Concrete& c, double fy, double r, double rs, double As,
                              double N) {
  const double A = kPi * r * r;
  double lo = 0, hi = 1;
  if (N < AxialAt(c, fy, A, As, lo) || N > AxialAt(c, fy, A, As, hi)) return -1;
  for (int i = 0; i < 80; ++i) {  // the axial resistance grows with α
    double mid = 0.5 * (lo + hi);
    (AxialAt(c, fy, A, As, mid) < N ? lo : hi) = mid;
  }
  double alpha = 0.5 * (lo + hi);
  double s = std::sin(kPi * alpha);
  // E.0.4-2
  return 2.0 / 3.0 * c.alpha1 * c.fc * A * r * s * s * s / kPi +
         fy * As * rs * (s + std::sin(kPi * AlphaT(alpha))) / kPi;
}

double DesignCircular(const Concrete& c, double fy, double r, double rs, double N, double M) {
  if (CircularMomentCapacity(c, fy, r, rs, 0, N) >= M) return 0;
  double lo = 0, hi = kPi * r * r * 0.01;
  while (CircularMomentCapacity(c, fy, r, rs, hi, N) < M && hi < 1e12) hi *= 2;
  for (int i = 0; i < 80; ++i) {  // capacity grows with the bar area
    double mid = 0.5 * (lo + hi);
    (CircularMomentCapacity(c, fy, r, rs, mid, N) < M ? lo : hi) = mid;
  }
  return hi;
}

}  // namespace membc::gb50010
