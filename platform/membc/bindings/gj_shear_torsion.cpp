// gj_shear_torsion: shear and torsion of a beam, column or wall section (GB 50010 6.3, 6.4,
// 9.2, 11.3, 11.4, 11.7). The section class picks the engine: beam classes 1, 6, 7, 8 (box),
// 17, 27, 37 (47 refused inside); column codes 2 and 5; wall codes 3 and 9. Wall codes 13, 19,
// 23, 29 (special formwork walls, inclined bars) are not built; wall code 8 (steel-reinforced
// flanged walls) never reaches this routine, its callers use gj_shear_jgj138/yb2006, so 8 is the
// box beam here.
#include <cmath>

#include "membc/CallArgs.h"
#include "membc/ShearInput.h"

namespace membc::bind {
namespace {

enum class Family { Beam, Column, Wall, Refused, Unknown };

Family FamilyOf(int section_class) {
  switch (section_class) {
    case 1: case 6: case 7: case 8: case 17: case 27: case 37: case 47: return Family::Beam;
    case 2: case 5: return Family::Column;
    case 3: case 9: return Family::Wall;
    case 13: case 19: case 23: case 29: return Family::Refused;
    default: return Family::Unknown;
  }
}

}  // namespace

void gj_shear_torsion(CallArgs& call) {
  namespace a = arg::gj_shear_torsion;
  gb50010::ShearInput in;
  in.section_class = call.I(a::section_class);
  const Family family = FamilyOf(in.section_class);
  if (family == Family::Refused) {
    call.Refuse("wall code " + std::to_string(in.section_class) + " (special formwork or inclined bars) not built");
    return;
  }
  if (family == Family::Unknown) {
    call.Refuse("section class " + std::to_string(in.section_class) + " unknown");
    return;
  }
  call.Apply(ConcreteFor(call.F(a::grade), in.concrete));
  in.seismic.seismic_class = call.I(a::seismic_class);
  in.seismic.comb_code = call.I(a::comb_code);
  if (!call.Refused()) call.Apply(CheckSeismicClass(in.seismic.seismic_class));
  if (!call.Refused()) call.Apply(CheckCombCode(in.seismic.comb_code));
  if (!call.Refused()) call.Apply(CheckOptions(call.Options(a::options)));
  if (!call.Refused() && call.I(a::code_flag) != 0) call.Refuse("code flag (structure code setting 10207) not built");
  if (call.Refused()) return;
  in.b = call.F(a::b);
  in.h = call.F(a::h);
  in.bf_top = call.F(a::bf_top);
  in.hf_top = call.F(a::hf_top);
  in.bf_bot = call.F(a::bf_bot);
  in.hf_bot = call.F(a::hf_bot);
  in.a = call.F(a::at);
  in.lambda = call.F(a::lambda);
  in.length = call.F(a::span);
  in.fyv = call.F(a::fyv);
  in.fy = call.F(a::fy);
  in.s = call.F(a::s);
  in.plate_product = call.F(a::plate_product);
  in.diag_angle = call.F(a::diag_angle);
  in.v = call.F(a::v);
  in.v2 = call.F(a::v2);
  in.t = call.F(a::t);
  in.n = call.F(a::n_comp);
  // Position 25 (an "any" row, so unnamed): beams pass an int 0, columns and walls a float
  // axial ratio; 0 has the same bits in both.
  constexpr int kAxialRatio = a::s3 + 1;
  static_assert(a::r2 == kAxialRatio + 1, "axial ratio between s3 and r2");
  if (const void* p = call.Ptr(kAxialRatio)) in.axial_ratio = *static_cast<const float*>(p);
  if (!std::isfinite(in.axial_ratio)) in.axial_ratio = 0;
  in.plate_f = call.F(a::plate_f);
  in.gamma_re_in = call.One(a::gamma_re);
  gb50010::ShearResult r;
  Report* rep = call.Rep();
  switch (family) {
    case Family::Beam: call.Apply(gb50010::ShearTorsionBeam(in, r, rep)); break;
    case Family::Column: call.Apply(gb50010::ShearColumn(in, r, rep)); break;
    default: call.Apply(gb50010::ShearWall(in, r, rep)); break;
  }
  if (call.Refused()) return;
  call.Set(a::gamma_re, r.gamma_re);
  call.Set(a::rho_sv, r.rho_sv);
  call.Set(a::limit_stress, r.limit_stress);
  call.Set(a::limit_stress2, r.limit_stress2);
  call.Set(a::asv, r.asv);
  call.Set(a::asv_min, r.asv_min);
  call.Set(a::ast_calc, r.ast_calc);
  call.Set(a::ast, r.ast);
  call.Set(a::ast1, r.ast1);
  call.Set(a::diag_area, r.diag_area);
  call.Set(a::diag_area2, r.diag_area2);
  call.Set(a::asv_volume, r.asv_volume);
  call.Set(a::limit_coef, r.limit_coef);
  call.Set(a::limit_coef2, r.limit_coef2);
  call.Set(a::shear_stress, r.shear_stress);
  call.Set(a::shear_stress2, r.shear_stress2);
}

}  // namespace membc::bind
