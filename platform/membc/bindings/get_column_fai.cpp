// get_column_fai: stability factors φx, φy of a steel column section (GB 50017-2003 5.1.2, Appendix C).
#include "membc/CallArgs.h"
#include "membc/gb50017/stability.h"

namespace membc::bind {

void get_column_fai(CallArgs& call) {
  namespace a = arg::get_column_fai;
  double phiX = 0, phiY = 0;
  call.Apply(gb50017::ColumnPhi(static_cast<const geSectionShape*>(call.Ptr(a::shape)), call.F(a::l0x),
                                call.F(a::l0y), call.F(a::steel_value), gb50017::Edition::Gb2003, phiX,
                                phiY));
  if (call.Refused()) return;
  call.Set(a::phi_x, phiX);
  call.Set(a::phi_y, phiY);
}

}  // namespace membc::bind
