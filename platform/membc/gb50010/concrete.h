// Concrete and bar properties that the GB 50010-2010 (2015) member formulas share.
// Units: N/mm² for strengths and moduli; grades as their number (30 for C30).
#pragma once

namespace membc::gb50010 {

struct Concrete {
  double grade = 0;   // fcu,k, N/mm²
  double fc = 0;      // design compressive strength, Table 4.1.4-1
  double ft = 0;      // design tensile strength, Table 4.1.4-2
  double fck = 0;     // characteristic compressive strength, Table 4.1.3-1
  double ftk = 0;     // characteristic tensile strength, Table 4.1.3-2
  double Ec = 0;      // elastic modulus, Table 4.1.5
  double alpha1 = 1;  // stress-block factor, 6.2.6
  double beta1 = 0.8; // stress-block depth factor, 6.2.6
  double ecu = 0.0033;  // ultimate compressive strain, 6.2.1-5
  double betaC = 1;   // strength influence factor of the shear limits, 6.3.1
};

// Concrete of grade C15 to C80; grades between the tabulated ones are interpolated
// linearly. Returns false outside C15–C80 (and for NaN).
bool ConcreteOf(double grade, Concrete& out);

// Bar elastic modulus (N/mm²), Table 4.2.5: 2.1e5 for HPB300 (fy ≤ 270), else 2.0e5.
double BarModulus(double fy);

// Relative depth limit ξb of the compression zone, 6.2.7-1 (bars with a yield plateau).
double XiB(const Concrete& c, double fy);

// Unit conversions of the kernel's interface (kN, kN·m) to the formulas' N and N·mm.
constexpr double kN = 1.0e3;
constexpr double kNm = 1.0e6;

}  // namespace membc::gb50010
