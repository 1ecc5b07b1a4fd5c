// Biaxial design of rectangular columns by the general method of GB 50010 Appendix E (plane
// sections, the concrete curve of 6.2.1, bars elastic-plastic with a tensile strain limit of
// 0.01), bars at the four corners and along the sides (spacing of 9.3.1 and 11.4.15).
// Kernel units: mm, kN, kN·m, N/mm², concrete as its grade, N compression-positive.
#pragma once
#include <vector>

#include "membc/Outcome.h"
#include "membc/Report.h"

namespace membc::gb50010 {

// One design combination: N, moments about x (depth h) and y (depth b) at this end and at the
// other end (same sign: single curvature), and its combination code (0, 1, 4).
struct BiaxialForces {
  double N = 0, Mx = 0, My = 0, MxOther = 0, MyOther = 0;
  int comb = 0;
};

// Bars: one corner bar, and per side the bars between the corners.
struct BarLayout {
  double corner = 0;           // area of one corner bar, mm²
  double sideX = 0, sideY = 0; // area of the bars of one b side (x) / one h side (y), corners excluded
  int countX = 0, countY = 0;  // their counts
  double Total() const { return 4 * corner + 2 * sideX + 2 * sideY; }
};

struct BiaxialInput {
  double b = 0, h = 0;   // x and y extents
  double cover = 0;      // face to bar centre ("dst")
  double l0x = 0, l0y = 0;  // effective lengths for bending about x and about y
  double fy = 0, grade = 0;
  int seisGrade = 5, columnType = 4, structType = 0;
  bool siteIVTall = false;
  bool keepExisting = false;  // start from `existing` and never reduce it
  BarLayout existing;
  std::vector<BiaxialForces> combos;
};

struct BiaxialOutput {
  BarLayout bars;
  double ratioMin = 0, ratioMax = 0;
  int governing = 0;  // 1-based; 0 without combinations
};

Outcome ColumnBiaxial(const BiaxialInput& in, BiaxialOutput& out, Report* rep = nullptr);

// Capacity check of the general method: true when the section with `bars` carries N (N) with
// the moments Mx, My (N·mm). Exposed for the tests.
struct BiaxialSection;
bool BiaxialCarries(const BiaxialInput& in, const BarLayout& bars, double N, double Mx, double My);

}  // namespace membc::gb50010
