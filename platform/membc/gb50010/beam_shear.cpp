// Shear and torsion of beam sections: section limits (6.3.1, 6.4.1, 11.3.3, 11.7.9; JGJ 3-2010
// 10.2.8 for transfer beams), stirrups (6.3.4, 11.3.4, 11.7.9; axial force 6.3.12, 6.3.14), combined shear and torsion with
// beta_t (6.4.8) and pure torsion (6.4.4), the neglect thresholds (6.4.12), minimum stirrups and
// torsion bars (9.2.5, 9.2.9, 9.2.10, 11.3.9; JGJ 3-2010 10.2.7), coupling-beam diagonal bars (11.7.10).
#include <algorithm>
#include <cmath>

#include "membc/ShearInput.h"

namespace membc::gb50010 {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kZeta = 1.2;  // ratio of longitudinal to stirrup torsion strength (6.4.4, 0.6..1.7)

bool IsCoupling(int cls) { return cls == 7 || cls == 17 || cls == 27 || cls == 37; }

// Web height hw (6.3.1): h0 for rectangles, less the flange thickness for T and I sections.
double WebHeight(const ShearInput& in) {
  double hw = in.h0();
  if (in.bf_top > in.b) hw -= in.hf_top;
  if (in.bf_bot > in.b) hw -= in.hf_bot;
  return hw;
}

// Plastic torsion modulus of a solid rectangle, short side s and long side l (6.4.3-1).
double WtRect(double x, double y) {
  const double sh = std::min(x, y), lg = std::max(x, y);
  return sh * sh * (3.0 * lg - sh) / 6.0;
}

// Plastic torsion modulus (6.4.3): T and I sections, web b^2(3h-b)/6 plus flanges hf^2(bf-b)/2
// (the web's share designed with the shear, 6.4.5); box sections (class 8: b the two walls
// together, bf' the outer width), the outer rectangle less the void (6.4.3-4), with
// alpha_h = 2.5 tw/bh <= 1 on the concrete's torsion share (6.4.6).
struct Torsion {
  double wt = 0, wtw = 0, alpha_h = 1.0, core_width = 0;
};
Torsion TorsionModulus(const ShearInput& in) {
  Torsion t;
  if (in.section_class == 8) {
    const double tw = in.b / 2.0, bh = in.bf_top;
    const double hw = in.h - in.hf_top - in.hf_bot;
    t.wt = WtRect(bh, in.h) - WtRect(bh - 2.0 * tw, hw);
    t.wtw = t.wt;
    t.alpha_h = std::min(1.0, 2.5 * tw / bh);
    t.core_width = bh;
    return t;
  }
  t.wtw = WtRect(in.b, in.h);
  t.wt = t.wtw;
  if (in.bf_top > in.b) t.wt += in.hf_top * in.hf_top * (in.bf_top - in.b) / 2.0;
  if (in.bf_bot > in.b) t.wt += in.hf_bot * in.hf_bot * (in.bf_bot - in.b) / 2.0;
  t.core_width = in.b;
  return t;
}

// Section limit coefficient: 6.3.1 (0.25 for hw/b <= 4, 0.20 for hw/b >= 6, linear between);
// seismic beams 11.3.3 and coupling beams 11.7.9 (0.20, or 0.15 when the span-to-depth ratio
// is at most 2.5); transfer beams JGJ 3-2010 10.2.8 (0.20, seismic 0.15).
double LimitCoefficient(const ShearInput& in) {
  if (in.section_class == 6) return in.seismic.Strength() ? 0.15 : 0.20;
  if (in.seismic.Strength()) return (in.length / in.h <= 2.5 || in.section_class == 7) ? 0.15 : 0.20;
  // box sections: hw/tw with tw one wall (6.3.1 note)
  const double r = WebHeight(in) / (in.section_class == 8 ? in.b / 2.0 : in.b);
  if (r <= 4.0) return 0.25;
  if (r >= 6.0) return 0.20;
  return 0.25 - 0.025 * (r - 4.0);
}

// Minimum stirrup ratio rho_sv,min: 9.2.9 (0.24 ft/fyv when V > 0.7 ft b h0), 9.2.10 (0.28 ft/fyv
// with torsion), 11.3.9 (0.30/0.28/0.26 ft/fyv for grades one, two, three and four), transfer
// beams JGJ 3-2010 10.2.7-2 (0.9, seismic 1.3/1.2/1.1 ft/fyv).
double MinStirrupRatio(const ShearInput& in, double v_n, bool torsion) {
  const double k = in.concrete.ft / in.fyv;
  double r = 0.0;
  if (v_n > 0.7 * in.concrete.ft * in.b * in.h0()) r = 0.24 * k;
  if (torsion) r = std::max(r, 0.28 * k);
  if (in.seismic.Detailing()) {
    const int g = in.seismic.Grade();
    r = std::max(r, (g == 1 ? 0.30 : g == 2 ? 0.28 : 0.26) * k);
  }
  if (in.section_class == 6) {
    double t = 0.9;
    if (in.seismic.Detailing()) t = in.seismic.Special() ? 1.3 : in.seismic.seismic_class == 1 ? 1.2 : 1.1;
    r = std::max(r, t * k);
  }
  return r;
}

// Diagonal bars of coupling beams with span-to-depth at most 2.5 (11.7.10): crossed bars (17)
// V <= (0.4 ft b h0 + (2 sin a + 0.6 eta) fyd Asd)/gammaRE with eta at its lower bound 0.6;
// concentrated bars (27) and diagonal braces (37) V <= 2 fyd Asd sin a / gammaRE.
double DiagonalArea(const ShearInput& in, double v_n, double gre, Report* rep) {
  double alpha = in.diag_angle * kPi / 180.0;
  if (!(alpha > 0.0)) alpha = std::atan((in.h - 2.0 * in.a) / in.length);
  const double fyd = in.fy;
  double asd;
  if (in.section_class == 17) {
    asd = (gre * v_n - 0.4 * in.concrete.ft * in.b * in.h0()) / ((2.0 * std::sin(alpha) + 0.6 * 0.6) * fyd);
  } else {
    asd = gre * v_n / (2.0 * fyd * std::sin(alpha));
  }
  asd = std::max(0.0, asd);
  Note(rep, "11.7.10", "Asd", asd, "mm2");
  return asd;
}

// Axial force of a beam that carries one (the caller passes 0 when it is negligible):
// compression adds 0.07 N with N at most 0.3 fc A (6.3.12; 0.056 N seismic, 11.4.7), tension
// takes 0.2 N away (6.3.14, 11.4.8). N in N, compression positive.
double AxialTerm(const ShearInput& in, bool seismic) {
  const double n = in.n * 1e3;
  if (n > 0.0) return (seismic ? 0.056 : 0.07) * std::min(n, 0.3 * in.concrete.fc * in.b * in.h);
  return 0.2 * n;
}

}  // namespace

Outcome ShearTorsionBeam(const ShearInput& in, ShearResult& out, Report* rep) {
  switch (in.section_class) {
    case 1: case 6: case 7: case 8: case 17: case 27: case 37: break;
    case 47: return Outcome::Refused("section class 47 (embedded steel plate) not built");
    default: return Outcome::Refused("section class " + std::to_string(in.section_class) + " unknown");
  }
  MEMBC_TRY(CheckPositive("b", in.b));
  MEMBC_TRY(CheckPositive("h", in.h));
  MEMBC_TRY(CheckPositive("h0", in.h0()));
  if (in.section_class == 8) {
    MEMBC_TRY(CheckPositive("box void width", in.bf_top - in.b));
    MEMBC_TRY(CheckPositive("box web height", in.h - in.hf_top - in.hf_bot));
  }
  MEMBC_TRY(CheckPositive("s", in.s));
  MEMBC_TRY(CheckBarStrength("fyv", in.fyv));
  MEMBC_TRY(CheckBarStrength("fy", in.fy));
  if (IsCoupling(in.section_class) || in.seismic.Strength()) MEMBC_TRY(CheckPositive("span", in.length));

  const Concrete& c = in.concrete;
  const double b = in.b, h0 = in.h0(), ft = c.ft;
  const double v = std::fabs(in.v) * 1e3;  // N
  const double t = std::fabs(in.t) * 1e6;  // N*mm
  const bool seismic = in.seismic.Strength();
  const double gre = seismic ? 0.85 : 1.0;  // 11.1.6: shear
  out = ShearResult{};
  out.gamma_re = gre;
  const bool coupling = IsCoupling(in.section_class);

  // 6.4.12: torsion below 0.175 ft Wt is neglected; shear below 0.35 ft b h0 likewise.
  const Torsion tor = TorsionModulus(in);
  const double t_web = tor.wt > 0 ? t * tor.wtw / tor.wt : t;  // 6.4.5: the web's share
  const bool torsion = t_web > 0.175 * tor.alpha_h * ft * tor.wtw;
  const bool shear = !(torsion && v <= 0.35 * ft * b * h0);
  Note(rep, "6.4.3", "Wt", tor.wt, "mm3");

  // Section limit (6.3.1, 6.4.1, 11.3.3, 11.7.9); shear stress with the torsion term when present.
  const double coef = LimitCoefficient(in);
  out.limit_coef = coef;
  out.limit_stress = coef * c.beta_c * c.fc;
  out.shear_stress = gre * (v / (b * h0) + (torsion ? t_web / (0.8 * tor.wtw) : 0.0));
  Note(rep, "6.3.1", "limit coef*beta_c*fc", out.limit_stress, "N/mm2");
  Note(rep, "6.3.1", "gammaRE*V/(b*h0)", out.shear_stress, "N/mm2");

  // Stirrups for shear (6.3.4 with alpha_cv = 0.7; 11.3.4: 0.6 times the concrete term;
  // 11.7.9 coupling beams: 0.42 ft b h0, or 0.38 ft b h0 and 0.9 fyv when l/h <= 2.5).
  double asv_s = 0.0;  // all legs per unit length, mm2/mm
  double beta_t = 1.0;
  if (torsion && shear) {
    // 6.4.8-5: beta_t = 1.5 / (1 + 0.5 V Wt / (T b h0)), 0.5..1.0
    beta_t = std::clamp(1.5 / (1.0 + 0.5 * v * tor.alpha_h * tor.wtw / (t_web * b * h0)), 0.5, 1.0);
    Note(rep, "6.4.8-5", "beta_t", beta_t, "");
  }
  if (shear) {
    double vc = 0.7 * ft * b * h0, sv = 1.0;
    if (torsion) vc *= (1.5 - beta_t);
    if (seismic) vc *= 0.6;
    if (coupling && seismic) {
      const bool short_beam = in.length / in.h <= 2.5 || in.section_class == 7;
      vc = (short_beam ? 0.38 : 0.42) * ft * b * h0;
      sv = short_beam ? 0.9 : 1.0;
    } else {
      vc = std::max(0.0, vc + AxialTerm(in, seismic));
    }
    asv_s = std::max(0.0, (gre * v - vc) / (sv * in.fyv * h0));
    Note(rep, seismic ? "11.3.4" : "6.3.4-2", "Asv/s", asv_s, "mm2/mm");
  }

  // Torsion (6.4.4 pure, 6.4.8-3 with shear; boxes 6.4.6, 6.4.9):
  // T <= beta_t 0.35 alpha_h ft Wt + 1.2 sqrt(zeta) fyv Ast1 Acor/s.
  double ast1_s = 0.0;
  if (torsion) {
    const double cc = std::max(0.0, in.a - 12.5);  // stirrup inner face: the bar centroid less a bar radius
    const double bcor = tor.core_width - 2.0 * cc, hcor = in.h - 2.0 * cc;
    MEMBC_TRY(CheckPositive("core width", bcor));
    const double acor = bcor * hcor, ucor = 2.0 * (bcor + hcor);
    ast1_s = std::max(0.0, (gre * t_web - beta_t * 0.35 * tor.alpha_h * ft * tor.wtw) / (1.2 * std::sqrt(kZeta) * in.fyv * acor));
    // 6.4.4-2: Astl = zeta fyv Ast1 ucor / (fy s)
    out.ast_calc = kZeta * in.fyv * ast1_s * ucor / in.fy;
    // 9.2.5: rho_tl,min = 0.6 sqrt(T/(V b)) ft/fy with T/(V b) <= 2 (2 for pure torsion)
    const double tvb = shear && v > 0 ? std::min(2.0, t_web / (v * b)) : 2.0;
    const double ast_min = 0.6 * std::sqrt(tvb) * ft / in.fy * b * in.h;
    out.ast = std::max(out.ast_calc, ast_min);
    Note(rep, "6.4.4", "Ast1/s", ast1_s, "mm2/mm");
    Note(rep, "9.2.5", "Astl", out.ast, "mm2");
  }

  out.asv = (asv_s + 2.0 * ast1_s) * in.s;
  out.ast1 = ast1_s * in.s;
  out.asv_min = MinStirrupRatio(in, v, torsion) * b * in.s;
  out.rho_sv = std::max(out.asv, out.asv_min) / (b * in.s);
  if (in.section_class == 17 || in.section_class == 27 || in.section_class == 37) {
    out.diag_area = DiagonalArea(in, v, gre, rep);
    out.diag_area2 = out.diag_area;
    // 11.7.10-1: V <= 0.25 beta_c fc b h0 / gammaRE for coupling beams with diagonal bars
    out.limit_coef = 0.25;
    out.limit_stress = 0.25 * c.beta_c * c.fc;
  }
  return Outcome::Ok();
}

}  // namespace membc::gb50010
