// Material strengths of GB 50010-2010 (2015) chapter 4 and GB 50017-2017 chapter 4.
#pragma once
#include "membc/Outcome.h"

namespace membc {

// Concrete of one grade (N/mm2), with the stress-block factors of 6.2.6 and beta_c of 6.3.1.
struct Concrete {
  double grade = 0;   // fcu,k
  double fc = 0, ft = 0, fck = 0, ftk = 0, ec = 0;
  double alpha1 = 1.0, beta1 = 0.8, beta_c = 1.0, eps_cu = 0.0033;
};
// Tables 4.1.3, 4.1.4, 4.1.5; grades between tabulated ones are interpolated linearly.
// Refuses grades outside C15..C80.
Outcome ConcreteFor(double grade, Concrete& out);

// Longitudinal or transverse bar (N/mm2).
struct Bar {
  double fy = 0, fyk = 0, es = 0;
};
// Tables 4.2.2-1, 4.2.3-1, 4.2.5: kinds 12 HPB300, 2 HRB335, 3 HRB400, 13 HRB500, and kind 1
// HPB235 of the 2002 edition. Refuses other kinds.
Outcome BarFor(int kind, Bar& out);
// Bar kind of a bar grade code 81101..81105 (0 for others).
int BarKindOfGrade(int grade_code);

// Structural steel plate (N/mm2), GB 50017-2017 Tables 4.4.1, 4.4.2, by thickness (mm).
struct Plate {
  double f = 0, fv = 0, fce = 0, fy = 0, fu = 0, e = 206000.0;
};
Outcome PlateFor(int grade_or_kind, double thickness, Plate& out);
// Cold-formed thin-walled steel, GB 50018-2002 Table 4.2.1 (f, fv, fce); Q235 and Q345 only.
Outcome ThinWalledFor(int grade_or_kind, Plate& out);

}  // namespace membc
