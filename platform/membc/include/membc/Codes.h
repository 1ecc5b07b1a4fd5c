// Checks shared by every GB routine: combination code, option flags, seismic class and the
// positive dimensions and strengths a section needs. Each refuses with the input named.
#pragma once
#include "membc/Outcome.h"

namespace membc {

// Combination ("performance") code: 0 non-seismic, 1 horizontal seismic, 4 vertical seismic.
// Civil air defence (2) and the performance codes (3, 5, 21-35, 121-135, 221-235) are not built.
Outcome CheckCombCode(int code);

// Option flags counted from 0: 0 rebar over-strength, 2 setting 10207, 4 setting 10208 and
// 5 general code are not built; the others do not change GB 50010 results.
Outcome CheckOptions(const int* flags);

// Seismic class: 0 special grade, 1..4 grades one to four, 5 non-seismic.
Outcome CheckSeismicClass(int seismic_class);

// value > 0, else "<name> = <value> must be positive".
Outcome CheckPositive(const char* name, double value);
// value >= 0.
Outcome CheckNotNegative(const char* name, double value);
// Bar design strength > 0, else "<name> = ... (the bar-strength parameter is missing)".
Outcome CheckBarStrength(const char* name, double value);

// Seismic rules of chapter 11 that a call asks for.
struct SeismicCase {
  int seismic_class = 5;  // 0 special .. 4, 5 non-seismic
  int comb_code = 0;
  // Detailing of the seismic grade (minimum ratios, frame-end rules): grades 0..4 under codes 1, 4.
  bool Detailing() const { return seismic_class < 5 && (comb_code == 1 || comb_code == 4); }
  // Seismic strength with gammaRE (11.1.6): horizontal seismic combination of a seismic grade.
  bool Strength() const { return seismic_class < 5 && comb_code == 1; }
  // Grade for tables: special grade reads as grade one.
  int Grade() const { return seismic_class == 0 ? 1 : seismic_class; }
  bool Special() const { return seismic_class == 0; }
};

}  // namespace membc
