// Shared by the beam flexure bindings: the checks every GB call makes and the 19 outputs that
// beam_bending (from gamma_re) and beam_bending_tension write in the same order.
#pragma once
#include "membc/BeamInput.h"
#include "membc/CallArgs.h"

namespace membc::bind {

// Concrete from the grade, seismic class, combination code and option flags.
inline Outcome ReadCommon(CallArgs& call, int grade_pos, int seismic_pos, int comb_pos, int options_pos,
                          Concrete& concrete, SeismicCase& seismic) {
  MEMBC_TRY(ConcreteFor(call.F(grade_pos), concrete));
  seismic.seismic_class = call.I(seismic_pos);
  seismic.comb_code = call.I(comb_pos);
  MEMBC_TRY(CheckSeismicClass(seismic.seismic_class));
  MEMBC_TRY(CheckCombCode(seismic.comb_code));
  return CheckOptions(call.Options(options_pos));
}

// Writes the results at the positions of gamma_re .. rho_max, which follow one another.
inline void WriteBeamOutputs(CallArgs& call, int gamma_re_pos, const gb50010::BeamBendingResult& r) {
  const double values[] = {r.gamma_re, r.alpha_s, r.x, r.h0, r.end_xh0, r.end_xh0_limit, r.xi, r.xi_b,
                           r.as_calc, r.as, r.as_comp_calc, r.as_comp, r.rho, r.rho_comp, r.as_min,
                           r.as_comp_min, r.rho_min, r.rho_comp_min, r.rho_max};
  int pos = gamma_re_pos;
  for (double v : values) call.Set(pos++, v);
}

}  // namespace membc::bind
