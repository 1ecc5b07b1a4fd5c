// Uniaxial design of columns, compressed beams and walls with symmetric end bars
// (the engine of column_uniaxial_bending). Inputs in the kernel's units: mm, kN, kN·m, N/mm²,
// concrete as its grade, N compression-positive.
#pragma once

#include "membc/Materials.h"
#include "membc/Outcome.h"
#include "membc/Report.h"

namespace membc::gb50010 {

enum class Formula { Column = 0, Wall = 1, ShortLegWall = 2 };

struct ColumnUniaxialInput {
  Formula formula = Formula::Column;
  double b = 0, h = 0;            // width and depth in the bending plane; h = 0: circle of diameter b
  double bfTop = 0, hfTop = 0;    // first-end (compression for positive M) flange
  double bfBot = 0, hfBot = 0;    // second-end flange
  bool endColumnTop = false, endColumnBot = false;  // walls: the end's flange is an end column
  double a = 0;                   // face to bar centroid
  double l0 = 0;                  // effective length in the bending plane
  double l0Out = 0;               // effective length out of the plane
  double grade = 0;
  double fy = 0, fyw = 0;         // end bars, distributed web bars
  double webRatioPct = 0;         // distributed vertical ratio, percent (walls)
  int seisGrade = 5;              // kzdj
  int comb = 0;                   // combination code
  int columnType = 4;
  bool strengthenedZone = false;
  double wallAxialRatio = 0;      // μN of the wall (end-zone rules)
  double N = 0;                   // kN
  double Mthis = 0, Mother = 0;   // kN·m, this end and the other end
  int structType = 0;             // bit 0: frame structure
  bool siteIVTall = false;
};

struct ColumnUniaxialOutput {
  double gammaRE = 1;     // 11.1.6
  double ratioTotal = 0;  // 2·side / A
  double ratioMax = 0;
  double ratioMin = 0;    // column: total; walls: end zone
  double asSide = 0;      // one side (one end) by calculation
  double asMin = 0;       // minimum area of 39 (column: whole section; wall: one end zone)
  double asMinTotal = 0;  // column: max(41, 2·0.2 %·A, 6.2.15 axial need); short-leg: JGJ 3 7.2.2
  double designMoment = 0;  // kN·m after 6.2.3/6.2.4 (without ea, before γRE)
  double xi = 0;
};

Outcome ColumnUniaxial(const ColumnUniaxialInput& in, ColumnUniaxialOutput& out,
                       Report* rep = nullptr);

// 6.2.3 and 6.2.4: design moment (N·mm) of an end with end moments Mthis, Mother (N·mm, same
// sign: single curvature) under Ns (N, compression positive): the end's own moment, or
// Cm·ηns·M2 (at least M2) when 6.2.3 asks for the second-order effect. A in mm², i, h, h0, l0 mm.
double SecondOrderMoment(const Concrete& c, double Ns, double Mthis, double Mother, double A,
                         double i, double h, double h0, double l0);

// Stability factor φ of 6.2.15 (Table 6.2.15) from l0/b (rectangles), l0/d (circles) or
// l0/i; values between rows interpolated.
enum class SlendernessBasis { Width, Diameter, Gyration };
double AxialStabilityFactor(double ratio, SlendernessBasis basis);

}  // namespace membc::gb50010
