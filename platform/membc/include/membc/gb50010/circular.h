// Circular sections with bars evenly round the perimeter, GB 50010 Appendix E.0.4.
// Units: mm, N, N·mm, N/mm².
#pragma once

#include "membc/gb50010/flexure_limits.h"

namespace membc::gb50010 {

// Resisting moment (N·mm) of a circle of radius r with total bar area As at radius rs under
// the axial force N (compression positive): α from E.0.4-1, then E.0.4-2. Returns a
// negative value when N is outside what the section can carry at all.
double CircularMomentCapacity(const Concrete& c, double fy, double r, double rs, double As,
                              double N);

// Smallest total bar area (mm²) with which the circle carries N and M (M ≥ 0, N·mm).
double DesignCircular(const Concrete& c, double fy, double r, double rs, double N, double M);

}  // namespace membc::gb50010
