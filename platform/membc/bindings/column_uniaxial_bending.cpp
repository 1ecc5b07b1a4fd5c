// column_uniaxial_bending: symmetric bars of a column, compressed beam or wall section
// (GB 50010 6.2.3–6.2.5, 6.2.15, 6.2.17–6.2.19, 6.2.23, E.0.4, 8.5.1, 11.1.6, 11.4.12,
// 11.7.17–11.7.19; JGJ 3-2010 7.2.2).
#include "membc/CallArgs.h"
#include "membc/Codes.h"
#include "membc/gb50010/column.h"

namespace membc::bind {

void column_uniaxial_bending(CallArgs& call) {
  namespace a = arg::column_uniaxial_bending;
  using gb50010::Formula;
  gb50010::ColumnUniaxialInput in;
  int formula = call.I(a::formula);
  if (formula < 0 || formula > 2) {
    call.Refuse("formula = " + std::to_string(formula) + " unknown");
    return;
  }
  in.formula = static_cast<Formula>(formula);
  in.b = call.F(a::b);
  in.h = call.F(a::h);
  in.bfTop = call.F(a::bf_top);
  in.hfTop = call.F(a::hf_top);
  in.bfBot = call.F(a::bf_bot);
  in.hfBot = call.F(a::hf_bot);
  in.a = call.F(a::at);
  in.l0 = call.F(a::l0);
  in.l0Out = call.F(a::l0_out);
  in.grade = call.F(a::grade);
  in.fy = call.F(a::fy);
  in.fyw = call.F(a::fyv);
  in.webRatioPct = call.F(a::ratio_web);
  in.seisGrade = call.I(a::seismic_class);
  in.comb = call.I(a::comb_code);
  in.columnType = call.I(a::col_type);
  in.strengthenedZone = call.I(a::zone) != 0;
  in.wallAxialRatio = call.F(a::axial_ratio);
  in.N = call.F(a::n_comp);
  in.Mthis = call.F(a::m);
  in.Mother = call.F(a::m_other);
  in.structType = call.I(a::struct_class);
  in.siteIVTall = call.I(a::site_iv) == 1;
  call.Apply(CheckOptions(call.Options(a::options)));
  if (call.Refused()) return;
  gb50010::ColumnUniaxialOutput out;
  call.Apply(gb50010::ColumnUniaxial(in, out, call.Rep()));
  if (call.Refused()) return;
  call.Set(a::gamma_re, out.gammaRE);
  call.Set(a::rho_total, out.ratioTotal);
  call.Set(a::rho_max, out.ratioMax);
  call.Set(a::rho_min, out.ratioMin);
  call.Set(a::as_side, out.asSide);
  call.Set(a::as_min_side, out.asMin);
  call.Set(a::as_min_total, out.asMinTotal);
}

}  // namespace membc::bind
