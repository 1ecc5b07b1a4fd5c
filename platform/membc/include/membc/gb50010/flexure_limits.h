// Quantities of GB 50010 normal-section design that the flexure engines share.
#pragma once
#include "membc/Materials.h"

namespace membc::gb50010 {

// Bar elastic modulus (N/mm²), Table 4.2.5: 2.1e5 for HPB300 (fy ≤ 270), else 2.0e5.
inline double BarModulusOf(double fy) { return fy <= 270.0 + 1e-6 ? 2.1e5 : 2.0e5; }

// Relative depth limit ξb of the compression zone, 6.2.7-1 (bars with a yield plateau).
inline double XiB(const Concrete& c, double fy) {
  return c.beta1 / (1.0 + fy / (BarModulusOf(fy) * c.eps_cu));
}

// The kernel's forces come in kN and kN·m; the formulas work in N and N·mm.
constexpr double kN = 1.0e3;
constexpr double kNm = 1.0e6;

}  // namespace membc::gb50010
