// get_wall_uniaxial_critical_ryw: the smallest distributed vertical ratio (percent) with which
// the given end area carries the forces (GB 50010 6.2.19); a search that reaches 10 % writes
// 10 % and logs the section as insufficient.
#include <cstdio>

#include "membc/CallArgs.h"
#include "membc/Codes.h"
#include "membc/gb50010/wall.h"
#include "section_args.h"

namespace membc::bind {

void get_wall_uniaxial_critical_ryw(CallArgs& call) {
  namespace a = arg::get_wall_uniaxial_critical_ryw;
  static_assert(a::fyv == a::b + 11, "section run of twelve arguments");
  gb50010::ColumnUniaxialInput in;
  if (!ReadFormula(call, a::formula, in)) return;
  ReadSectionRun(call, a::b, in);
  in.seisGrade = call.I(a::seismic_class);
  in.comb = call.I(a::comb_code);
  in.strengthenedZone = call.I(a::zone) != 0;
  in.wallAxialRatio = call.F(a::axial_ratio);
  in.N = call.F(a::n_comp);
  in.Mthis = call.F(a::m);
  in.Mother = call.F(a::m_other);
  const double area = call.F(a::area);
  call.Apply(CheckOptions(call.Options(a::options)));
  if (call.Refused()) return;
  double ratio = 0;
  bool sufficient = true;
  call.Apply(gb50010::WallCriticalWebRatio(in, area, ratio, sufficient));
  if (call.Refused()) return;
  if (!sufficient) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "section insufficient at a 10 %% distributed ratio (b %.0f, h %.0f, end area %.0f mm2)",
                  in.b, in.h, area);
    detail::LogNotice(call.Name(), text);
  }
  call.Set(a::area, area);
  call.Set(a::ratio_web, ratio);
}

}  // namespace membc::bind
