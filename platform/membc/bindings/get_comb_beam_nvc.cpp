// get_comb_beam_nvc: shear capacity of one stud (GB 50017-2017 14.3.1, 14.3.2).
#include "membc/CallArgs.h"
#include "membc/Stud.h"

namespace membc::bind {

void get_comb_beam_nvc(CallArgs& call) {
  namespace a = arg::get_comb_beam_nvc;
  gb50017::StudInput in;
  in.grade = call.F(a::grade);
  in.d = call.F(a::stud_d);
  in.parallel = call.I(a::deck_parallel) == 1;
  in.studs_per_row = call.F(a::studs_per_row);
  in.stud_height = call.F(a::stud_height);
  in.has_deck = call.I(a::has_deck) == 1;
  in.rib_height = call.F(a::rib_height);
  in.rib_width = call.F(a::rib_width);
  double nvc = 0.0;
  call.Apply(gb50017::StudCapacity(in, nvc, call.Rep()));
  if (call.Refused()) return;
  call.Set(a::nvc, nvc);
}

}  // namespace membc::bind
