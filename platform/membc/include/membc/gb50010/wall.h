// Walls with unsymmetric ends (the engine of wall_uniaxial_bending) and the critical
// distributed ratio (get_wall_uniaxial_critical_ryw). Kernel units: mm, kN, kN·m, N/mm²,
// concrete as its grade, N compression-positive. A positive M compresses the first end (the
// end whose flange comes first) and stretches the second.
#pragma once

#include "membc/Outcome.h"
#include "membc/Report.h"
#include "membc/gb50010/column.h"

namespace membc::gb50010 {

struct WallUniaxialOutput {
  double gammaRE = 1;
  double asFirst = 0, asSecond = 0;         // end areas by calculation (R1, R2)
  double asMinFirst = 0, asMinSecond = 0;   // end-zone minima (R3, R4)
  double rhoMinFirst = 0, rhoMinSecond = 0; // their ratios over the zone (R5, R6)
  double asMinTotal = 0;                    // short-leg walls: JGJ 3-2010 7.2.2 (R7)
  double ratioMax = 0;                      // R8
  double ratioTotal = 0;                    // (R1 + R2)/A (R9)
};

// GB 50010 6.2.17 and 6.2.19 with unequal end bars (compression bars only where ξ would pass
// ξb; small eccentricity with the far end at zero), 6.2.23 in tension (web bars not counted),
// 6.2.3–6.2.5, 11.1.6 (0.85), end-zone minima 11.7.17–11.7.19, JGJ 3-2010 7.2.2.
// Formula::Column designs without web bars and with the column minima of 8.5.1/11.4.12.
Outcome WallUniaxial(const ColumnUniaxialInput& in, WallUniaxialOutput& out, Report* rep = nullptr);

// Smallest distributed vertical ratio (percent) with which symmetric end bars of `endArea`
// (mm², each end) carry the forces; searched up to 10 % (`sufficient` false when even 10 %
// does not). `in.webRatioPct` is ignored; the column formula is searched as the wall formula
// (only 6.2.19 counts distributed bars).
Outcome WallCriticalWebRatio(const ColumnUniaxialInput& in, double endArea, double& ratioPct,
                             bool& sufficient);

}  // namespace membc::gb50010
