// steel_plate_strength: grade code or steel kind and thickness -> the plate strengths of
// GB 50017-2017 Tables 4.4.1/4.4.2 (and GB 50018 Table 4.2.1 when the thin-walled flag is set).
#include "membc/CallArgs.h"
#include "membc/Materials.h"

namespace membc::bind {

void steel_plate_strength(CallArgs& call) {
  namespace a = arg::steel_plate_strength;
  const int grade = call.I(a::grade);
  Plate plate;
  call.Apply(PlateFor(grade, call.F(a::thick), plate));
  Plate thin = plate;
  if (!call.Refused() && call.F(a::thin) != 0.0f) call.Apply(ThinWalledFor(grade, thin));
  if (call.Refused()) return;
  call.Set(a::fv, plate.fv);
  call.Set(a::fce, plate.fce);
  call.Set(a::f, plate.f);
  call.Set(a::fv_thin, thin.fv);
  call.Set(a::fce_thin, thin.fce);
  call.Set(a::f_thin, thin.f);
  call.Set(a::fy, plate.fy);
  call.Set(a::e, plate.e);
  call.Set(a::fu, plate.fu);
}

}  // namespace membc::bind
