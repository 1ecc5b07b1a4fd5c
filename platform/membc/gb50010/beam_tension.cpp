// Rectangular beam section under bending with axial tension, 6.2.23: small eccentricity (the
// force between the bar groups, both faces in tension) and large eccentricity.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "membc/BeamInput.h"

namespace membc::gb50010 {

Outcome BeamBendingTension(const BeamBendingInput& in, BeamBendingResult& out, Report* rep) {
  MEMBC_TRY(CheckBeamInput(in));
  if (!(in.n < 0.0)) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "axial force -N = %g is not tension", in.n);
    return Outcome::Refused(buf);
  }
  const bool top = in.mx < 0;
  const double a = top ? in.at : in.ab, a_c = top ? in.ab : in.at;
  const Concrete& c = in.concrete;
  const double a1fc = c.alpha1 * c.fc;
  out = BeamBendingResult{};
  out.h0 = in.h - a;
  const double h0 = out.h0;
  out.gamma_re = in.seismic.Strength() ? 0.85 : 1.0;  // 11.1.6: eccentric tension
  const double n = out.gamma_re * (-in.n) * 1e3;    // N
  const double e0 = std::fabs(in.mx) / (-in.n) * 1e3;  // mm, from the unfactored forces
  out.xi_b = XiB(c, in.fy);
  Note(rep, "6.2.23", "e0", e0, "mm");
  const bool small = e0 <= in.h / 2.0 - a;
  if (small) {
    // 6.2.23-1/2: Ne <= fy*As'*(h0-a'), Ne' <= fy*As*(h0'-a)
    const double e = in.h / 2.0 - a - e0;
    const double e_far = in.h / 2.0 - a_c + e0;
    const double h0_far = in.h - a_c;
    out.as = n * e_far / (in.fy * (h0_far - a));
    out.as_comp_calc = n * e / (in.fy_comp * (h0 - a_c));
    Note(rep, "6.2.23-2", "As", out.as, "mm2");
    Note(rep, "6.2.23-1", "As'", out.as_comp_calc, "mm2");
  } else {
    // 6.2.23-3/4 with As' = 0 while xi <= xi_b, else at xi_b with As'.
    const double e = e0 - in.h / 2.0 + a;
    out.alpha_s = n * e / (a1fc * in.b * h0 * h0);
    double xi = 1.0 - std::sqrt(std::max(0.0, 1.0 - 2.0 * out.alpha_s));
    if (1.0 - 2.0 * out.alpha_s < 0.0 || xi > out.xi_b) {
      xi = out.xi_b;
      const double x = xi * h0;
      out.as_comp_calc = (n * e - a1fc * in.b * x * (h0 - x / 2.0)) / (in.fy_comp * (h0 - a_c));
    }
    out.xi = xi;
    out.x = xi * h0;
    out.as = (n + a1fc * in.b * out.x + in.fy_comp * out.as_comp_calc) / in.fy;
    Note(rep, "6.2.23-3", "As", out.as, "mm2");
  }
  out.as_calc = out.as;
  out.as_comp = out.as_comp_calc;
  out.end_xh0 = out.x / h0;
  out.end_xh0_limit = out.xi_b;
  const double bh = in.b * in.h;
  out.as_min = BeamMinRatio(in) * BeamMinArea(in, top);
  // Output 47 is the 11.3.6-2 share, which does not apply with axial tension; the callers raise
  // the other face of an axially loaded beam to the minimum themselves.
  out.as_comp_min = 0.0;
  out.rho = out.as / bh;
  out.rho_comp = out.as_comp / bh;
  out.rho_min = out.as_min / bh;
  out.rho_comp_min = out.as_comp_min / bh;
  out.rho_max = 0.025;
  out.status = out.rho > out.rho_max ? 1 : 0;
  return Outcome::Ok();
}

}  // namespace membc::gb50010
