#include "membc/gb50010/section_solver.h"

#include <algorithm>
#include <cmath>

namespace membc::gb50010 {
namespace {

double FlangeOverhang(double bf, double b) { return std::max(0.0, bf - b); }

}  // namespace

void WebBarForces(double area, double fyw, double xi, double beta1, double omega, double hsw,
                  double& Nsw, double& Msw) {
  Nsw = Msw = 0;
  if (area <= 0 || fyw <= 0 || omega <= 0) return;
  double full = fyw * area;
  if (xi > beta1) {
    Nsw = full;
    Msw = 0.5 * full * hsw;
    return;
  }
  Nsw = std::clamp(1.0 + (xi - beta1) / (0.5 * beta1 * omega), -1.0, 1.0) * full;
  double r = (xi - beta1) / (beta1 * omega);
  Msw = std::max(0.0, 0.5 - r * r) * full * hsw;
}

bool ISection::Rectangular() const {
  return (FlangeOverhang(bfT, b) <= 0 || hfT <= 0) && (FlangeOverhang(bfB, b) <= 0 || hfB <= 0);
}

double ISection::Area() const {
  return b * h + FlangeOverhang(bfT, b) * hfT + FlangeOverhang(bfB, b) * hfB;
}

void ISection::Block(double x, double& area, double& moment) const {
  x = std::clamp(x, 0.0, h);
  area = b * x;
  moment = b * x * x / 2;
  double m = std::min(x, hfT);
  double oT = FlangeOverhang(bfT, b);
  area += oT * m;
  moment += oT * m * m / 2;
  double top = h - hfB;
  double oB = FlangeOverhang(bfB, b);
  if (x > top && oB > 0) {
    area += oB * (x - top);
    moment += oB * (x * x - top * top) / 2;
  }
}

double ISection::IOutOfPlane() const {
  double oT = FlangeOverhang(bfT, b) > 0 ? hfT : 0;
  double oB = FlangeOverhang(bfB, b) > 0 ? hfB : 0;
  double web = h - oT - oB;
  return (web * b * b * b + oT * bfT * bfT * bfT + oB * bfB * bfB * bfB) / 12.0;
}

double ISection::IInPlane() const {
  double A, S;
  Block(h, A, S);
  double yc = S / A;
  // Web over the full depth plus the two overhangs.
  double I = b * h * h * h / 12 + b * h * (h / 2 - yc) * (h / 2 - yc);
  double oT = FlangeOverhang(bfT, b), oB = FlangeOverhang(bfB, b);
  I += oT * hfT * hfT * hfT / 12 + oT * hfT * std::pow(hfT / 2 - yc, 2);
  I += oB * hfB * hfB * hfB / 12 + oB * hfB * std::pow(h - hfB / 2 - yc, 2);
  return I;
}

SymmetricResult DesignSymmetric(const ISection& s, const Concrete& c, double fy, double a,
                                double N, double Nei, const WebBars& web) {
  SymmetricResult r;
  const double h0 = s.h - a;
  const double z = h0 - a;  // lever arm between the two bar groups
  const double xib = XiB(c, fy);
  const double Ne = Nei + N * (s.h / 2 - a);  // about the tension bars
  const double hsw = h0 - a;
  const double omega = hsw / h0;
  auto concrete = [&](double x, double& force, double& momentAboutTension) {
    double A, S;
    s.Block(x, A, S);
    force = c.alpha1 * c.fc * A;
    momentAboutTension = c.alpha1 * c.fc * (A * h0 - S);
  };
  auto webAt = [&](double x, double& Nsw, double& Msw) {
    WebBarForces(web.area, web.fyw, x / h0, c.beta1, omega, hsw, Nsw, Msw);
  };
  // Large eccentricity: σs = fy, the bar forces cancel, N = C + Nsw.
  auto forceGap = [&](double x) {
    double C, Mc, Nsw, Msw;
    concrete(x, C, Mc);
    webAt(x, Nsw, Msw);
    return C + Nsw - N;
  };
  const double xb = xib * h0;
  if (forceGap(xb) >= 0) {
    double x = forceGap(0) >= 0 ? 0.0 : BisectRoot(forceGap, 0.0, xb);
    r.xi = x / h0;
    r.large = true;
    if (x < 2 * a) {
      // 6.2.14 / 6.2.17 note: moments about the compression bars, e' = e_i − h/2 + a'.
      r.as = (Nei - N * (s.h / 2 - a)) / (fy * z);
    } else {
      double C, Mc, Nsw, Msw;
      concrete(x, C, Mc);
      webAt(x, Nsw, Msw);
      r.as = (Ne - Mc - Msw) / (fy * z);
    }
    r.as = std::max(0.0, r.as);
    return r;
  }
  r.large = false;
  if (s.Rectangular() && web.area <= 0) {
    // 6.2.17-8: approximate ξ of symmetric small-eccentricity design.
    double a1fcbh0 = c.alpha1 * c.fc * s.b * h0;
    double xi = (N - xib * a1fcbh0) /
                    ((Ne - 0.43 * a1fcbh0 * h0) / ((c.beta1 - xib) * z) + a1fcbh0) +
                xib;
    r.xi = xi;
    r.as = std::max(0.0, (Ne - a1fcbh0 * h0 * xi * (1 - 0.5 * xi)) / (fy * z));
    return r;
  }
  // Other sections: σs = fy(ξ − β1)/(ξb − β1) ≥ −fy'; A's from the force equation, then the
  // moment equation decides x.
  auto sigmaS = [&](double x) {
    return std::max(-fy, fy * (x / h0 - c.beta1) / (xib - c.beta1));
  };
  auto asFromForce = [&](double x) {
    double C, Mc, Nsw, Msw;
    concrete(x, C, Mc);
    webAt(x, Nsw, Msw);
    return (N - C - Nsw) / (fy - sigmaS(x));
  };
  auto momentGap = [&](double x) {
    double C, Mc, Nsw, Msw;
    concrete(x, C, Mc);
    webAt(x, Nsw, Msw);
    return Mc + Msw + fy * asFromForce(x) * z - Ne;
  };
  double lo = xb * (1 + 1e-9) + 1e-9, hi = s.h;
  double x = momentGap(hi) >= 0 ? hi : BisectRoot(momentGap, lo, hi);
  if (x >= hi) {
    double C, Mc, Nsw, Msw;
    concrete(hi, C, Mc);
    webAt(hi, Nsw, Msw);
    r.as = std::max(asFromForce(hi), (Ne - Mc - Msw) / (fy * z));
  } else {
    r.as = asFromForce(x);
  }
  r.xi = x / h0;
  r.as = std::max(0.0, r.as);
  return r;
}

double DesignSymmetricTension(double h, double a, double fy, double T, double M) {
  double ePrime = M / T + h / 2 - a;  // 6.2.23: e' = e0 + h/2 − a'
  return std::max(0.0, T * ePrime / (fy * (h - 2 * a)));
}

double DesignSymmetricTensionWall(double h, double a, double fy, double T, double M, const WebBars& web) {
  const double z = h - 2 * a, e0 = M / T;
  auto capacity = [&](double As) {
    double N0u = 2 * fy * As + web.fyw * web.area;
    double Mwu = fy * As * z + 0.5 * web.fyw * web.area * z;
    if (N0u <= 0) return 0.0;
    return Mwu > 0 ? 1 / (1 / N0u + e0 / Mwu) : (e0 > 0 ? 0.0 : N0u);
  };
  if (capacity(0) >= T) return 0;
  double lo = 0, hi = T / fy;  // grown until it carries T
  while (capacity(hi) < T) hi *= 2;
  for (int i = 0; i < 80; ++i) {  // the capacity grows with As
    double mid = 0.5 * (lo + hi);
    (capacity(mid) < T ? lo : hi) = mid;
  }
  return hi;
}

}  // namespace membc::gb50010
