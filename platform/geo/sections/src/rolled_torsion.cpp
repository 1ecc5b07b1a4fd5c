#include "rolled_torsion.h"

#include <algorithm>
#include <cmath>

namespace zavplat::rolled {
namespace {

// T-junction of a web t into a flange T with root radius r: α1·D1⁴.
double TJunction(double t, double T, double r) {
  const double a = -0.042 + 0.2204 * t / T + 0.1355 * r / T - 0.0865 * r * t / (T * T) - 0.0725 * t * t / (T * T);
  const double d = ((T + r) * (T + r) + (r + 0.25 * t) * t) / (2 * r + T);
  return a * std::pow(d, 4);
}

// L-junction of a web t and a flange T with root radius r (channels): α3·D3⁴.
double CJunction(double t, double T, double r) {
  const double a = -0.0908 + 0.2621 * t / T + 0.1231 * r / T - 0.0752 * t * r / (T * T) - 0.0945 * t * t / (T * T);
  const double d = 2 * ((3 * r + t + T) - std::sqrt(2 * (2 * r + t) * (2 * r + T)));
  return a * std::pow(d, 4);
}

// ∫t³ds/3 over an outstand of length o whose thickness runs linearly from root to tip.
double Outstand(double o, double root, double tip) {
  if (std::fabs(root - tip) < 1e-12) return o * root * root * root / 3;
  return o * (std::pow(root, 4) - std::pow(tip, 4)) / (4 * (root - tip)) / 3;
}

}  // namespace

double ITorsion(double h, double bTop, double tTop, double bBottom, double tBottom, double t, double r,
                double slope) {
  auto flange = [&](double b, double T) {
    const double o = (b - t) / 2, tip = T - slope * o / 2;
    return 2 * Outstand(o, T + slope * o / 2, tip) + t * T * T * T / 3 - 2 * 0.105 * std::pow(tip, 4) +
           TJunction(t, T, r);
  };
  return flange(bTop, tTop) + flange(bBottom, tBottom) + (h - tTop - tBottom) * t * t * t / 3;
}

double ChannelTorsion(double h, double b, double t, double T, double r, double slope) {
  const double o = b - t, tip = T - slope * o / 2;
  const double flange = Outstand(o, T + slope * o / 2, tip) + t * T * T * T / 3 -
                        0.105 * (std::pow(tip, 4) + std::pow(T, 4)) + CJunction(t, T, r);
  return 2 * flange + (h - 2 * T) * t * t * t / 3;
}

double AngleTorsion(double b, double h, double t, double r) {
  // The longer leg whole (free at both ends), the other from the heel's inner face (free at
  // its tip), and the heel's share α·D⁴ with α = 0.07 + 0.076·r/t for legs of one thickness.
  const double a = std::max(b, h), c = std::min(b, h) - t;
  const double k1 = a * t * t * t * (1.0 / 3 - 0.21 * (t / a) * (1 - std::pow(t / a, 4) / 12));
  const double k2 = c * t * t * t * (1.0 / 3 - 0.105 * (t / c) * (1 - std::pow(t / c, 4) / 192));
  const double d = 2 * ((3 * r + 2 * t) - std::sqrt(2.0) * (2 * r + t));
  return k1 + k2 + (0.07 + 0.076 * r / t) * std::pow(d, 4);
}

}  // namespace zavplat::rolled
