// wall_uniaxial_bending: end bars of a wall with unequal ends (GB 50010 6.2.17, 6.2.19,
// 6.2.23, 11.1.6, 11.7.17–11.7.19; JGJ 3-2010 7.2.2).
#include "membc/CallArgs.h"
#include "membc/Codes.h"
#include "membc/gb50010/wall.h"
#include "section_args.h"

namespace membc::bind {

void wall_uniaxial_bending(CallArgs& call) {
  namespace a = arg::wall_uniaxial_bending;
  static_assert(a::fyv == a::b + 11, "section run of twelve arguments");
  gb50010::ColumnUniaxialInput in;
  if (!ReadFormula(call, a::formula, in)) return;
  ReadSectionRun(call, a::b, in);
  in.endColumnTop = call.I(a::end_kind1) == 1;
  in.endColumnBot = call.I(a::end_kind2) == 1;
  in.webRatioPct = call.F(a::ratio_web);
  in.seisGrade = call.I(a::seismic_class);
  in.comb = call.I(a::comb_code);
  in.strengthenedZone = call.I(a::zone) != 0;
  in.N = call.F(a::n_comp);
  in.Mthis = call.F(a::m);
  in.Mother = call.F(a::m_other);
  in.wallAxialRatio = call.F(a::axial_ratio);
  call.Apply(CheckOptions(call.Options(a::options)));
  if (call.Refused()) return;
  gb50010::WallUniaxialOutput out;
  call.Apply(gb50010::WallUniaxial(in, out, call.Rep()));
  if (call.Refused()) return;
  call.Set(a::gamma_re, out.gammaRE);
  call.Set(a::rho_total, out.ratioTotal);
  call.Set(a::rho_max, out.ratioMax);
  call.Set(a::rho_min2, out.rhoMinSecond);
  call.Set(a::as_min2, out.asMinSecond);
  call.Set(a::as2, out.asSecond);
  call.Set(a::rho_min1, out.rhoMinFirst);
  call.Set(a::as_min1, out.asMinFirst);
  call.Set(a::as1, out.asFirst);
  call.Set(a::as_min_total, out.asMinTotal);
}

}  // namespace membc::bind
