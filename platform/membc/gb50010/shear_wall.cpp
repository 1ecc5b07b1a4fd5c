// In-plane shear of wall sections (section codes 3 wall, 9 wall in the bottom strengthened
// zone): GB 50010 6.3.20–6.3.22, 9.4.4, 11.7.3–11.7.5, 11.7.14; JGJ 3-2010 3.10.5 for the
// special grade. The horizontal bars per spacing s are all legs in the wall's thickness.
#include <algorithm>
#include <cmath>

#include "membc/ShearInput.h"

namespace membc::gb50010 {

Outcome ShearWall(const ShearInput& in, ShearResult& out, Report* rep) {
  MEMBC_TRY(CheckPositive("b", in.b));
  MEMBC_TRY(CheckPositive("h", in.h));
  MEMBC_TRY(CheckPositive("h0", in.h0()));
  MEMBC_TRY(CheckPositive("s", in.s));
  MEMBC_TRY(CheckBarStrength("fyh", in.fyv));
  const Concrete& c = in.concrete;
  const double b = in.b, h0 = in.h0();
  const double Aw = b * in.h;
  const double A = Aw + std::max(0.0, in.bf_top - b) * in.hf_top +
                   std::max(0.0, in.bf_bot - b) * in.hf_bot;
  const bool seismic = in.seismic.Strength();
  ShearResult r;
  r.gamma_re = seismic ? 0.85 : 1.0;  // 11.1.6, shear
  const double lambda = std::clamp(in.lambda, 1.5, 2.2);  // 6.3.21: λ < 1.5 → 1.5, > 2.2 → 2.2
  const double V = std::fabs(in.v) * 1e3;
  const double N = in.n * 1e3;
  double concrete;
  if (N >= 0) {
    double n = std::min(N, 0.2 * c.fc * b * in.h);  // N above 0.2 fc b h taken as 0.2 fc b h
    concrete = seismic ? (0.4 * c.ft * b * h0 + 0.1 * n * Aw / A) / (lambda - 0.5)    // 11.7.4
                       : (0.5 * c.ft * b * h0 + 0.13 * n * Aw / A) / (lambda - 0.5);  // 6.3.21
  } else {
    concrete = seismic ? (0.4 * c.ft * b * h0 + 0.1 * N * Aw / A) / (lambda - 0.5)    // 11.7.5
                       : (0.5 * c.ft * b * h0 + 0.13 * N * Aw / A) / (lambda - 0.5);  // 6.3.22
    concrete = std::max(0.0, concrete);  // the bars alone carry the shear at most
  }
  const double barFactor = seismic ? 0.8 : 1.0;
  r.asv = std::max(0.0, r.gamma_re * V - concrete) * in.s / (barFactor * in.fyv * h0);
  // Section limit: 6.3.20 (0.25); 11.7.3 by the unclamped λ (0.2 above 2.5, else 0.15).
  r.limit_coef = seismic ? (in.lambda > 2.5 ? 0.2 : 0.15) : 0.25;
  r.limit_coef2 = r.limit_coef;
  r.limit_stress = r.limit_stress2 = r.limit_coef * c.beta_c * c.fc;
  r.shear_stress = r.gamma_re * V / (b * h0);
  // Minimum horizontal ratio: 9.4.4 0.20 %; 11.7.14 grades one to three 0.25 %, four 0.20 %;
  // special grade 0.40 % in the strengthened zone, 0.35 % elsewhere.
  double rhoMin = 0.002;
  if (in.seismic.Detailing()) {
    int g = in.seismic.seismic_class;
    if (g == 0) rhoMin = in.section_class == 9 ? 0.004 : 0.0035;
    else rhoMin = g <= 3 ? 0.0025 : 0.002;
  }
  r.asv_min = rhoMin * b * in.s;
  r.rho_sv = std::max(r.asv, r.asv_min) / (b * in.s);
  Note(rep, "6.3.21/11.7.4", "lambda", lambda, "");
  Note(rep, seismic ? "11.7.3" : "6.3.20", "limit coefficient", r.limit_coef, "");
  Note(rep, seismic ? "11.7.4" : "6.3.21", "Ash per s", r.asv, "mm2");
  Note(rep, seismic ? "11.7.14" : "9.4.4", "minimum horizontal ratio", rhoMin, "");
  out = r;
  return Outcome::Ok();
}

}  // namespace membc::gb50010
