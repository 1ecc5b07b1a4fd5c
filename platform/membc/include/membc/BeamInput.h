// Input and result of the beam flexure engines (GB 50010 6.2, 8.5, 11.3; Appendix G; JGJ 3-2010
// 7.2 and 10.2). Units: mm, mm2, kN, kN*m, N/mm2, degrees. Ratios are fractions of b*h.
#pragma once
#include "membc/Codes.h"
#include "membc/Materials.h"
#include "membc/Outcome.h"
#include "membc/Report.h"

namespace membc::gb50010 {

// Member kind codes of the beam routines.
enum BeamKind { kOrdinary = 0, kFrameEnd = 1, kTransfer = 2, kDeep = 3, kCoupling = 6, kPlate = 7, kRib = 8 };

struct BeamBendingInput {
  double b = 0, h = 0;
  double bf_top = 0, hf_top = 0, bf_bot = 0, hf_bot = 0;
  double at = 0, ab = 0;     // bar centroids from the top and the bottom face
  double span = 0;           // mm
  Concrete concrete;
  double fy = 0, fy_comp = 0;
  double diag_fy = 0, diag_area = 0, diag_lever = 0, diag_angle = 0;
  double plate_f = 0, plate_t = 0, plate_h = 0;
  double extra_comp = 0;     // compression steel present, mm2
  SeismicCase seismic;
  int member_kind = kOrdinary;
  double mx = 0;             // kN*m, negative: hogging (top in tension)
  double n = 0;              // kN, compression positive (tension routine: negative)
};

struct BeamBendingResult {
  int status = 0;            // 1: a limit is exceeded
  double gamma_re = 1.0;
  double alpha_s = 0, x = 0, h0 = 0;
  double end_xh0 = 0, end_xh0_limit = 0;
  double xi = 0, xi_b = 0;
  double as_calc = 0, as = 0, as_comp_calc = 0, as_comp = 0;
  double rho = 0, rho_comp = 0;
  double as_min = 0, as_comp_min = 0, rho_min = 0, rho_comp_min = 0;
  double rho_max = 0.025;
};

// Pure bending of a beam section (6.2.10, 6.2.11, 6.2.14; 11.3.1, 11.3.6, 11.3.7; Appendix G).
Outcome BeamBending(const BeamBendingInput& in, BeamBendingResult& out, Report* rep);
// Bending with axial tension (6.2.23; 11.1.6).
Outcome BeamBendingTension(const BeamBendingInput& in, BeamBendingResult& out, Report* rep);

// Common checks of the beam flexure routines.
Outcome CheckBeamInput(const BeamBendingInput& in);

// Minimum tension ratio of a beam face (8.5.1; Table 11.3.6-1; JGJ 3-2010 10.2.7 for transfer
// beams), as a fraction of the area the minimum applies to.
double BeamMinRatio(const BeamBendingInput& in);
// Area the minimum ratio applies to: b*h plus the overhang of a flange on the tension face (8.5.1).
double BeamMinArea(const BeamBendingInput& in, bool top_in_tension);
// Balanced relative depth xi_b (6.2.7-1) of a bar of strength fy.
double XiB(const Concrete& c, double fy);

}  // namespace membc::gb50010
