// Symmetric reinforcement of an eccentrically compressed I, T or rectangular section with
// optional uniformly distributed web bars (GB 50010 6.2.17, 6.2.18, 6.2.19).
// The compression side is the first flange (top); bars As = A's sit at a and a' from the faces.
// Units: mm, N, N·mm, N/mm².
#pragma once

#include "membc/gb50010/flexure_limits.h"

namespace membc::gb50010 {

struct ISection {
  double b = 0, h = 0;           // web thickness and depth
  double bfT = 0, hfT = 0;       // compression-side flange (width ≥ b to count)
  double bfB = 0, hfB = 0;       // tension-side flange
  bool Rectangular() const;
  double Area() const;
  // Area and first moment about the compression face of the part above depth x.
  void Block(double x, double& area, double& moment) const;
  // Moment of inertia about the centroidal axis parallel to the web (out of plane), mm⁴.
  double IOutOfPlane() const;
  // Moment of inertia about the centroidal axis of bending (in plane), mm⁴.
  double IInPlane() const;
};

// Root of f between lo and hi, which bracket a sign change; 80 halvings reach machine
// precision on mm scales.
template <class F>
double BisectRoot(F f, double lo, double hi) {
  double flo = f(lo);
  for (int i = 0; i < 80; ++i) {
    double mid = 0.5 * (lo + hi);
    double fm = f(mid);
    if ((fm > 0) == (flo > 0)) {
      lo = mid;
      flo = fm;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

// Web-bar resultants Nsw, Msw of 6.2.19-3/-4 at relative depth ξ (ω = hsw/h0), clamped to the
// bars' yield force so that the linear approximation never exceeds what the bars can give.
void WebBarForces(double area, double fyw, double xi, double beta1, double omega, double hsw,
                  double& Nsw, double& Msw);

struct WebBars {
  double area = 0;  // Asw, all distributed bars over hsw (mm²)
  double fyw = 0;   // their design strength
};

// Design of As = A's (mm², each side) for N ≥ 0 (N) and N·e_i (N·mm, about the centroid,
// e_i already including ea and the second-order effect).
// Large eccentricity 6.2.17-1/-2 (x < 2a': 6.2.14, e' = e_i − h/2 + a'); small eccentricity of
// a plain rectangle by the approximate ξ of 6.2.17-8; other small-eccentricity sections by
// the equilibrium of 6.2.17/6.2.19 with σs of 6.2.8-3. Negative results give 0.
struct SymmetricResult {
  double as = 0;     // one side, mm²
  double xi = 0;     // relative compression depth used
  bool large = true; // large eccentricity (ξ ≤ ξb)
};
SymmetricResult DesignSymmetric(const ISection& s, const Concrete& c, double fy, double a,
                                double N, double Nei, const WebBars& web);

// Symmetric tension, 6.2.23-1/-2 (both cases give As = N·e'/(fy(h0 − a')) with
// e' = e0 + h/2 − a'). T in N (positive), M in N·mm (absolute).
double DesignSymmetricTension(double h, double a, double fy, double T, double M);

// Symmetric tension of a wall with distributed web bars, 6.2.25: T ≤ 1/(1/N0u + e0/Mwu) with
// N0u = 2 fy As + fyw Asw and Mwu = fy As (h0 − a') + fyw Asw (h0 − a')/2. T in N, M in N·mm.
double DesignSymmetricTensionWall(double h, double a, double fy, double T, double M, const WebBars& web);

}  // namespace membc::gb50010
