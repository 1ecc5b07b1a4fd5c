// concrete_strength: grade -> fc, ft, fck, ftk, Ec (GB 50010 Tables 4.1.3-4.1.5).
#include "membc/CallArgs.h"
#include "membc/Materials.h"

namespace membc::bind {

void concrete_strength(CallArgs& call) {
  namespace a = arg::concrete_strength;
  Concrete c;
  call.Apply(ConcreteFor(call.F(a::grade), c));
  if (call.Refused()) return;
  call.Set(a::fc, c.fc);
  call.Set(a::ft, c.ft);
  call.Set(a::fck, c.fck);
  call.Set(a::ftk, c.ftk);
  call.Set(a::ec, c.ec);
}

}  // namespace membc::bind
