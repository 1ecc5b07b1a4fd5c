// column_biaxial_bending: bars of a rectangular or flanged column or edge-member section under
// every combination of one end by the general method of GB 50010 Appendix E (6.2.21), corner
// and side bars (9.3.1, 11.4.15).
#include <string>

#include "membc/CallArgs.h"
#include "membc/Codes.h"
#include "membc/gb50010/biaxial.h"

namespace membc::bind {

void column_biaxial_bending(CallArgs& call) {
  namespace a = arg::column_biaxial_bending;
  if (int code = call.I(a::code); code != 0) {
    call.Refuse("code index " + std::to_string(code) + " (foreign-code biaxial design) not built");
    return;
  }
  gb50010::BiaxialInput in;
  in.b = call.F(a::b);
  in.h = call.F(a::h);
  in.bfu = call.F(a::bfui);
  in.hfu = call.F(a::hfui);
  in.bfd = call.F(a::bfdi);
  in.hfd = call.F(a::hfdi);
  in.dfu = call.F(a::dfu);
  in.dfd = call.F(a::dfd);
  in.cover = call.F(a::dst);
  in.l0x = call.F(a::flx);
  in.l0y = call.F(a::fly);
  in.fy = call.F(a::fyi);
  in.grade = call.F(a::fcuk);
  in.seisGrade = call.I(a::kzdj);
  in.columnType = call.I(a::i_zty);
  in.structType = call.I(a::struct_type);
  in.siteIVTall = call.I(a::site_iv) == 1;
  in.keepExisting = call.I(a::kzdg) == 1;
  if (in.keepExisting) {
    in.existing.corner = call.F(a::asc);
    in.existing.sideX = call.F(a::asx);
    in.existing.sideY = call.F(a::asy);
    in.existing.countX = call.I(a::no_x);
    in.existing.countY = call.I(a::no_y);
  }
  const int count = call.I(a::count);
  const auto* table = static_cast<const float*>(call.Ptr(a::table));
  if (count < 0 || (count > 0 && !table)) {
    call.Refuse("force table missing");
    return;
  }
  for (int k = 0; k < count; ++k) {
    const float* row = table + 6 * k;
    in.combos.push_back({row[0], row[1], row[2], row[4], row[5], static_cast<int>(row[3] + 0.5f)});
  }
  call.Apply(CheckOptions(call.Options(a::options)));
  if (call.Refused()) return;
  gb50010::BiaxialOutput out;
  call.Apply(gb50010::ColumnBiaxial(in, out, call.Rep()));
  if (call.Refused()) return;
  call.Set(a::asc, out.bars.corner);
  call.Set(a::asx, out.bars.sideX);
  call.Set(a::asy, out.bars.sideY);
  call.SetInt(a::no_x, out.bars.countX);
  call.SetInt(a::no_y, out.bars.countY);
  call.Set(a::total, out.bars.Total());
  call.Set(a::ratio_min, out.ratioMin);
  call.Set(a::ratio_max, out.ratioMax);
  call.SetInt(a::governing, out.governing);
}

}  // namespace membc::bind
