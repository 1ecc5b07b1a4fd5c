// steel_strength: bar kind -> fy, fyk, Es (GB 50010 Tables 4.2.2-1, 4.2.3-1, 4.2.5).
#include "membc/CallArgs.h"
#include "membc/Materials.h"

namespace membc::bind {

void steel_strength(CallArgs& call) {
  namespace a = arg::steel_strength;
  Bar bar;
  call.Apply(BarFor(call.I(a::kind), bar));
  if (call.Refused()) return;
  call.Set(a::fy, bar.fy);
  call.Set(a::fyk, bar.fyk);
  call.Set(a::es, bar.es);
}

}  // namespace membc::bind
