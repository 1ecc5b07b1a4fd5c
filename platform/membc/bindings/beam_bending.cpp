// beam_bending: one beam section under Mx (GB 50010 6.2, 8.5, 11.3; Appendix G).
#include "beam_binding.h"

namespace membc::bind {

void beam_bending(CallArgs& call) {
  namespace a = arg::beam_bending;
  gb50010::BeamBendingInput in;
  call.Apply(ReadCommon(call, a::grade, a::seismic_class, a::comb_code, a::options, in.concrete, in.seismic));
  if (call.Refused()) return;
  in.b = call.F(a::b);
  in.h = call.F(a::h);
  in.bf_top = call.F(a::bf_top);
  in.hf_top = call.F(a::hf_top);
  in.bf_bot = call.F(a::bf_bot);
  in.hf_bot = call.F(a::hf_bot);
  in.at = call.F(a::at);
  in.ab = call.F(a::ab);
  in.span = call.F(a::span);
  in.fy = call.F(a::fy);
  in.fy_comp = call.F(a::fy_comp);
  in.diag_fy = call.F(a::diag_fy);
  in.diag_area = call.F(a::diag_area);
  in.diag_lever = call.F(a::diag_lever);
  in.diag_angle = call.F(a::diag_angle);
  in.plate_f = call.F(a::plate_f);
  in.plate_t = call.F(a::plate_t);
  in.plate_h = call.F(a::plate_h);
  in.extra_comp = call.F(a::extra_comp);
  in.member_kind = call.I(a::member_kind);
  in.mx = call.F(a::mx);
  gb50010::BeamBendingResult r;
  call.Apply(gb50010::BeamBending(in, r, call.Rep()));
  if (call.Refused()) return;
  call.SetInt(a::status, r.status);
  WriteBeamOutputs(call, a::gamma_re, r);
}

}  // namespace membc::bind
