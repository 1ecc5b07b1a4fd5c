// column_uniaxial_bending: symmetric bars of a column, compressed beam or wall section
// (GB 50010 6.2.3–6.2.5, 6.2.15, 6.2.17–6.2.19, 6.2.23, E.0.4, 8.5.1, 11.1.6, 11.4.12,
// 11.7.17–11.7.19; JGJ 3-2010 7.2.2).
#include "membc/CallArgs.h"
#include "membc/Codes.h"
#include "membc/gb50010/column.h"
#include "section_args.h"

namespace membc::bind {

void column_uniaxial_bending(CallArgs& call) {
  namespace a = arg::column_uniaxial_bending;
  gb50010::ColumnUniaxialInput in;
  static_assert(a::fyv == a::b + 11, "section run of twelve arguments");
  if (!ReadFormula(call, a::formula, in)) return;
  ReadSectionRun(call, a::b, in);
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
