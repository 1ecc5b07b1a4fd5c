// Input and result of the shear and torsion engines (GB 50010 6.3, 6.4, 9.2, 9.3, 9.4, 11.3,
// 11.4, 11.7). The gj_shear_torsion binding fills ShearInput from its arguments and dispatches
// by section class: beams to ShearTorsionBeam, column codes 2 and 5 to ShearColumn, wall codes
// 3 and 9 to ShearWall. Units: mm, kN, kN*m, N/mm2; areas are all legs within one spacing s.
#pragma once
#include "membc/Codes.h"
#include "membc/Materials.h"
#include "membc/Outcome.h"
#include "membc/Report.h"

namespace membc::gb50010 {

struct ShearInput {
  int section_class = 1;  // beams 1, 6, 7, 8, 17, 27, 37; columns 2, 5; walls 3, 9
  double b = 0, h = 0;    // mm (columns: h = 0 is a circle of diameter b)
  double bf_top = 0, hf_top = 0, bf_bot = 0, hf_bot = 0;  // flanges, mm
  double a = 0;           // bar centroid distance, mm; h0 = h - a
  double lambda = 0;      // columns and walls: shear span ratio (argument 10)
  double length = 0;      // beams: span; columns: shorter unbraced length; walls: basement flag
  Concrete concrete;      // from the grade
  double fyv = 0, fy = 0; // N/mm2
  double s = 0;           // stirrup spacing, mm
  SeismicCase seismic;
  double plate_product = 0;  // plate thickness x height, mm2
  double diag_angle = 0;     // degrees
  double v = 0, v2 = 0;      // kN (direction 1, direction 2)
  double t = 0;              // kN*m
  double n = 0;              // kN, compression positive
  double plate_f = 0;        // N/mm2
  double gamma_re_in = 1.0;  // the caller's preset factor
  double axial_ratio = 0;    // columns and walls: axial compression ratio (argument 25); 0: N/(fc*A)
  double h0() const { return h - a; }
};

struct ShearResult {
  double gamma_re = 1.0;
  double rho_sv = 0;           // Asv/(b*s)
  double limit_stress = 0;     // coefficient*beta_c*fc, direction 1, N/mm2
  double limit_stress2 = 0;    // direction 2
  double asv = 0;              // by calculation, mm2 per s
  double asv_min = 0;          // minimum, mm2 per s
  double ast_calc = 0;         // torsion longitudinal by calculation, mm2
  double ast = 0;              // torsion longitudinal with 9.2.5, mm2
  double ast1 = 0;             // single-leg torsion stirrup per s, mm2
  double diag_area = 0, diag_area2 = 0;  // mm2
  double asv_volume = 0;       // columns: stirrup area per s for 11.4.17, mm2
  double limit_coef = 1.0, limit_coef2 = 1.0;
  double shear_stress = 0, shear_stress2 = 0;  // gammaRE*V/(b*h0), N/mm2
};

Outcome ShearTorsionBeam(const ShearInput& in, ShearResult& out, Report* rep);
Outcome ShearColumn(const ShearInput& in, ShearResult& out, Report* rep);
Outcome ShearWall(const ShearInput& in, ShearResult& out, Report* rep);

}  // namespace membc::gb50010
