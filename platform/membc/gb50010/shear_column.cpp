// Shear of column sections (section codes 2 ordinary, 5 frame-supporting): GB 50010 6.3.1,
// 6.3.12, 6.3.14, 6.3.15, 11.4.6–11.4.8, 11.4.17. Direction 1 is the shear along the height h
// (section b·h0); direction 2 the shear along the width, carried by the flanges of a special
// shape (flange thickness × (flange width − a)) or, for a rectangle, by h·(b − a).
#include <algorithm>
#include <cmath>

#include "membc/ShearInput.h"

namespace membc::gb50010 {
namespace {

constexpr double kPi = 3.14159265358979323846;

// 6.3.1: coefficient of the section limit by hw/b (0.25 up to 4, 0.2 from 6, linear between).
double NonSeismicLimitCoef(double hw, double b) {
  double r = hw / b;
  if (r <= 4) return 0.25;
  if (r >= 6) return 0.2;
  return 0.25 - (r - 4) / 2 * 0.05;
}

// Table 11.4.17: stirrup characteristic value λv of ordinary and compound hoops by the axial
// ratio; the special grade adds 0.02 (JGJ 3-2010 3.10.4).
double LambdaV(int grade, double axialRatio) {
  static constexpr double kN[] = {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.05};
  static constexpr double kG1[] = {0.10, 0.11, 0.13, 0.15, 0.17, 0.20, 0.23, 0.23, 0.23};
  static constexpr double kG2[] = {0.08, 0.09, 0.11, 0.13, 0.15, 0.17, 0.19, 0.22, 0.24};
  static constexpr double kG3[] = {0.06, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.20, 0.22};
  const double* row = grade <= 1 ? kG1 : (grade == 2 ? kG2 : kG3);
  double v = row[8];
  if (axialRatio <= kN[0]) v = row[0];
  for (int i = 0; i + 1 < 9; ++i) {
    if (axialRatio > kN[i] && axialRatio <= kN[i + 1]) {
      v = row[i] + (axialRatio - kN[i]) / (kN[i + 1] - kN[i]) * (row[i + 1] - row[i]);
      break;
    }
  }
  return grade == 0 ? v + 0.02 : v;
}

struct Direction {
  double b = 0, h0 = 0;
};

// Stirrups per s of one direction (6.3.12, 6.3.14, 11.4.7, 11.4.8), mm² per s.
double StirrupsFor(const ShearInput& in, const Direction& d, double lambda, double gammaRE,
                   double V, double N, double A, bool seismic) {
  const Concrete& c = in.concrete;
  double vc;
  if (N >= 0) {
    double n = std::min(N, 0.3 * c.fc * A);  // N above 0.3 fc A taken as 0.3 fc A
    vc = seismic ? 1.05 / (lambda + 1) * c.ft * d.b * d.h0 + 0.056 * n
                 : 1.75 / (lambda + 1) * c.ft * d.b * d.h0 + 0.07 * n;
  } else {
    vc = (seismic ? 1.05 : 1.75) / (lambda + 1) * c.ft * d.b * d.h0 + 0.2 * N;  // N < 0
  }
  double asv = std::max(0.0, gammaRE * V - vc) * in.s / (in.fyv * d.h0);
  if (N < 0 && V > 0) {
    // 6.3.14 / 11.4.8: the stirrup term is at least 0.36 ft b h0.
    asv = std::max(asv, 0.36 * c.ft * d.b * in.s / in.fyv);
  }
  return asv;
}

}  // namespace

Outcome ShearColumn(const ShearInput& in, ShearResult& out, Report* rep) {
  MEMBC_TRY(CheckPositive("b", in.b));
  MEMBC_TRY(CheckNotNegative("h", in.h));
  MEMBC_TRY(CheckPositive("s", in.s));
  MEMBC_TRY(CheckBarStrength("fyv", in.fyv));
  const Concrete& c = in.concrete;
  const bool circle = in.h == 0;
  Direction d1, d2;
  double A;
  if (circle) {
    // 6.3.15: b = 1.76 r, h0 = 1.6 r in both directions.
    double r = in.b / 2;
    d1 = d2 = {1.76 * r, 1.6 * r};
    A = kPi * r * r;
  } else {
    MEMBC_TRY(CheckPositive("h0", in.h0()));
    d1 = {in.b, in.h0()};
    bool topFlange = in.bf_top > in.b && in.hf_top > 0;
    bool botFlange = in.bf_bot > in.b && in.hf_bot > 0;
    if (topFlange || botFlange) {
      bool top = topFlange && (!botFlange || in.bf_top * in.hf_top >= in.bf_bot * in.hf_bot);
      d2 = top ? Direction{in.hf_top, in.bf_top - in.a} : Direction{in.hf_bot, in.bf_bot - in.a};
    } else {
      d2 = {in.h, in.b - in.a};
    }
    if (d2.h0 <= 0) return Outcome::Refused("h0 of direction 2 <= 0");
    A = in.b * in.h + std::max(0.0, in.bf_top - in.b) * in.hf_top +
        std::max(0.0, in.bf_bot - in.b) * in.hf_bot;
  }
  const bool seismic = in.seismic.Strength();
  ShearResult r;
  r.gamma_re = seismic ? 0.85 : 1.0;  // 11.1.6, shear
  const double N = in.n * 1e3;
  const double lambda = std::clamp(in.lambda, 1.0, 3.0);  // 6.3.12: λ < 1 → 1, λ > 3 → 3
  const double V1 = std::fabs(in.v) * 1e3, V2 = std::fabs(in.v2) * 1e3;
  // Section limits (6.3.1; 11.4.6 by the unclamped shear span ratio).
  auto coef = [&](const Direction& d) {
    return seismic ? (in.lambda > 2 ? 0.2 : 0.15) : NonSeismicLimitCoef(d.h0, d.b);
  };
  r.limit_coef = coef(d1);
  r.limit_coef2 = coef(d2);
  r.limit_stress = r.limit_coef * c.beta_c * c.fc;
  r.limit_stress2 = r.limit_coef2 * c.beta_c * c.fc;
  r.shear_stress = r.gamma_re * V1 / (d1.b * d1.h0);
  r.shear_stress2 = r.gamma_re * V2 / (d2.b * d2.h0);
  r.asv = StirrupsFor(in, d1, lambda, r.gamma_re, V1, N, A, seismic);
  if (!circle && (in.bf_top > in.b || in.bf_bot > in.b)) {
    // A special shape is designed in both directions by this one call; its hoop sets take the
    // larger need (the caller gives both directions the area of this call).
    r.asv = std::max(r.asv, StirrupsFor(in, d2, lambda, r.gamma_re, V2, N, A, seismic));
  }
  // Minimum hoop set: two legs of the smallest diameter of 9.3.2 (6 mm) or Table 11.4.12-2
  // (grades special and one 10 mm, two and three 8 mm, four 6 mm; frame-supporting 10 mm).
  double dmin = 6;
  if (in.seismic.Detailing()) {
    int g = in.seismic.seismic_class;
    dmin = (g <= 1 || in.section_class == 5) ? 10 : (g <= 3 ? 8 : 6);
  }
  r.asv_min = 2 * kPi * dmin * dmin / 4;
  r.rho_sv = std::max(r.asv, r.asv_min) / (d1.b * in.s);
  if (in.seismic.Detailing()) {
    // 11.4.17: volumetric ratio ρv ≥ λv·fc/fyv (fc not below C35's), with the grade minima
    // (0.8, 0.6, 0.4 %); frame-supporting columns λv + 0.02 and 1.5 %; λ ≤ 2 at least 1.2 %.
    int g = in.seismic.seismic_class;
    double n = in.axial_ratio > 0 ? in.axial_ratio : std::max(0.0, N) / (c.fc * A);
    double lv = LambdaV(g, n) + (in.section_class == 5 ? 0.02 : 0.0);
    double rhoV = lv * std::max(c.fc, 16.7) / in.fyv;
    double rhoMin = g <= 1 ? 0.008 : (g == 2 ? 0.006 : 0.004);
    if (in.section_class == 5) rhoMin = 0.015;
    if (in.lambda > 0 && in.lambda <= 2) rhoMin = std::max(rhoMin, 0.012);
    rhoV = std::max(rhoV, rhoMin);
    // Hoop core: the cover to the hoops' centre lines on each side is a − 10 mm.
    double cc = 2 * std::max(0.0, in.a - 10);
    if (circle) {
      double dcor = in.b - cc;
      r.asv_volume = rhoV * dcor * in.s / 2;  // two legs of a circular hoop: ρv = 4·Ass1/(dcor·s)
    } else {
      double bc = in.b - cc, hc = in.h - cc;
      r.asv_volume = bc > 0 && hc > 0 ? rhoV * bc * hc * in.s / (bc + hc) : 0;
    }
    Note(rep, "11.4.17", "rho_v", rhoV, "");
  }
  Note(rep, "6.3.12/11.4.7", "lambda", lambda, "");
  Note(rep, seismic ? "11.4.6" : "6.3.1", "limit coefficient", r.limit_coef, "");
  Note(rep, seismic ? "11.4.7" : "6.3.12", "Asv per s", r.asv, "mm2");
  out = r;
  return Outcome::Ok();
}

}  // namespace membc::gb50010
