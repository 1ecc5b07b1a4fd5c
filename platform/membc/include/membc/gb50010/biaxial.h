// Biaxial design of column and edge-member sections by the general method of GB 50010
// Appendix E (plane sections, the concrete curve of 6.2.1, bars elastic-plastic with a tensile
// strain limit of 0.01): rectangles with bars at the four corners and along the sides, and
// flanged sections (a web b×h with an upper and a lower flange) with bars at the corners of the
// web and at the flange ends and along the faces (spacing of 9.3.1 and 11.4.15).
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

// Bars. Rectangle: one corner bar, and per side the bars between the corners (sideX along a
// b side, sideY along an h side; faces = 2). Flanged section: corner bars at the web's corners
// and the flange ends (cornerCount of them), sideX all bars along the flange faces, sideY all
// bars along the web faces (faces = 1).
struct BarLayout {
  double corner = 0;           // area of one corner bar, mm²
  double sideX = 0, sideY = 0; // side bars without corners, mm²
  int countX = 0, countY = 0;  // their counts
  int cornerCount = 4, faces = 2;
  double Total() const { return cornerCount * corner + faces * (sideX + sideY); }
};

// A positive Mx compresses the upper face (+y, the upper flange), a positive My the +x face.
struct BiaxialInput {
  double b = 0, h = 0;   // web: width (x) and height (y)
  // Upper flange bfu × hfu, its centre dfu right of the web's; lower flange bfd × hfd at the
  // web's foot, centre dfd right of the web's. Without a lower flange the upper one sits dfd
  // above the web's foot (L, T and cross shapes); with one, at the web's top (H shapes, walls).
  double bfu = 0, hfu = 0, bfd = 0, hfd = 0, dfu = 0, dfd = 0;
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
bool BiaxialCarries(const BiaxialInput& in, const BarLayout& bars, double N, double Mx, double My);

}  // namespace membc::gb50010
