// Checks, balanced depth and minimum ratios shared by the beam flexure routines.
#include <algorithm>
#include <cmath>

#include "membc/BeamInput.h"

namespace membc::gb50010 {

Outcome CheckBeamInput(const BeamBendingInput& in) {
  MEMBC_TRY(CheckPositive("b", in.b));
  MEMBC_TRY(CheckNotNegative("h", in.h));
  MEMBC_TRY(CheckPositive("h0", in.h - std::max(in.at, in.ab)));
  MEMBC_TRY(CheckNotNegative("at", in.at));
  MEMBC_TRY(CheckNotNegative("ab", in.ab));
  MEMBC_TRY(CheckBarStrength("fy", in.fy));
  MEMBC_TRY(CheckBarStrength("fy_comp", in.fy_comp));
  switch (in.member_kind) {
    case kOrdinary: case kFrameEnd: case kTransfer: case kDeep: case kCoupling: case kRib: break;
    case kPlate: return Outcome::Refused("member kind 7 (embedded steel plate) not built");
    default: return Outcome::Refused("member kind " + std::to_string(in.member_kind) + " unknown");
  }
  if (in.member_kind == kDeep) MEMBC_TRY(CheckPositive("span", in.span));
  return Outcome::Ok();
}

// 6.2.7-1: xi_b = beta1 / (1 + fy / (Es * eps_cu)); Es 2.1e5 for plain bars (fy <= 270), else 2.0e5.
double XiB(const Concrete& c, double fy) {
  const double es = fy <= 270.0 ? 2.1e5 : 2.0e5;
  return c.beta1 / (1.0 + fy / (es * c.eps_cu));
}

// 8.5.1: max(0.20 %, 45 ft/fy %). Seismic frame beams, Table 11.3.6-1 (support at frame ends,
// span elsewhere). Transfer beams, JGJ 3-2010 10.2.7-1: 0.30 %, seismic 0.60/0.50/0.40 % for the
// special grade and grades one and two.
double BeamMinRatio(const BeamBendingInput& in) {
  const double ft_fy = in.concrete.ft / in.fy;
  double pct = std::max(0.20, 45.0 * ft_fy);
  const SeismicCase& s = in.seismic;
  if (s.Detailing()) {
    const bool end = in.member_kind == kFrameEnd;
    const int g = s.Grade();
    double lo, k;
    if (end) {
      lo = g == 1 ? 0.40 : g == 2 ? 0.30 : 0.25;
      k = g == 1 ? 80.0 : g == 2 ? 65.0 : 55.0;
    } else {
      lo = g == 1 ? 0.30 : g == 2 ? 0.25 : 0.20;
      k = g == 1 ? 65.0 : g == 2 ? 55.0 : 45.0;
    }
    pct = std::max(pct, std::max(lo, k * ft_fy));
  }
  if (in.member_kind == kTransfer) {
    double t = 0.30;
    if (s.Detailing()) t = s.Special() ? 0.60 : s.seismic_class == 1 ? 0.50 : s.seismic_class == 2 ? 0.40 : 0.30;
    pct = std::max(pct, t);
  }
  return pct / 100.0;
}

double BeamMinArea(const BeamBendingInput& in, bool top_in_tension) {
  const double bf = top_in_tension ? in.bf_top : in.bf_bot;
  const double hf = top_in_tension ? in.hf_top : in.hf_bot;
  double area = in.b * in.h;
  if (bf > in.b && hf > 0) area += (bf - in.b) * hf;
  return area;
}

}  // namespace membc::gb50010
