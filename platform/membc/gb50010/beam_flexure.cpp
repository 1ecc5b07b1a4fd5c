// Beam flexure: rectangular and flanged sections singly or doubly reinforced (6.2.10, 6.2.11,
// 6.2.14), seismic frame ends (11.3.1, 11.3.6-2), coupling beams with symmetric bars and diagonal
// bars (JGJ 3-2010 7.2.21 practice), deep beams (Appendix G.0.2), minimum and maximum ratios
// (8.5.1, Table 11.3.6-1, 11.3.7, JGJ 3-2010 10.2.7).
#include <algorithm>
#include <cmath>

#include "membc/BeamInput.h"

namespace membc::gb50010 {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The faces of a beam under a moment of the given sign.
struct Faces {
  bool top_tension;
  double a;      // tension bar centroid to the tension face, mm
  double a_c;    // compression bar centroid to the compression face, mm
  double bf_c;   // compression flange width (0 none)
  double hf_c;
};

Faces FacesOf(const BeamBendingInput& in) {
  const bool top = in.mx < 0;
  return {top, top ? in.at : in.ab, top ? in.ab : in.at, top ? in.bf_bot : in.bf_top, top ? in.hf_bot : in.hf_top};
}

// 11.3.1: x <= 0.25 h0 (grade one, special grade), 0.35 h0 (grades two and three) at the ends of
// seismic frame beams; 0 when the rule does not apply.
double FrameEndLimit(const BeamBendingInput& in) {
  if (in.member_kind != kFrameEnd || !in.seismic.Detailing()) return 0.0;
  const int g = in.seismic.Grade();
  return g == 1 ? 0.25 : (g <= 3 ? 0.35 : 0.0);
}

// 11.3.6-2: bottom-to-top area ratio at seismic frame ends, 0.5 grade one, 0.3 grades two, three.
double BottomToTopShare(const BeamBendingInput& in) {
  if (in.member_kind != kFrameEnd || !in.seismic.Detailing()) return 0.0;
  const int g = in.seismic.Grade();
  return g == 1 ? 0.5 : (g <= 3 ? 0.3 : 0.0);
}

// Relative depth of a singly reinforced rectangle for alpha_s (6.2.10); infinite when the
// section cannot carry the moment without compression steel.
double XiOf(double alpha_s) {
  const double d = 1.0 - 2.0 * alpha_s;
  return d >= 0.0 ? 1.0 - std::sqrt(d) : INFINITY;
}

// Rectangular or flanged section (6.2.10, 6.2.11, 6.2.14). m in N*mm.
void DesignRectOrT(const BeamBendingInput& in, const Faces& f, double m, double xi_lim, BeamBendingResult& out,
                   Report* rep) {
  const Concrete& c = in.concrete;
  const double a1fc = c.alpha1 * c.fc;
  const double h0 = out.h0;
  double b_eff = in.b, cf = 0.0, mf = 0.0;
  if (f.bf_c > in.b && f.hf_c > 0.0) {
    // 6.2.11-1: the neutral axis lies in the flange when the flange alone carries m.
    const double m_flange = a1fc * f.bf_c * f.hf_c * (h0 - f.hf_c / 2.0);
    Note(rep, "6.2.11-1", "alpha1*fc*bf'*hf'*(h0-hf'/2)", m_flange * 1e-6, "kN*m");
    if (m <= m_flange) {
      b_eff = f.bf_c;
    } else {  // 6.2.11-2/3: overhangs carry a fixed force, the web the rest
      cf = a1fc * (f.bf_c - in.b) * f.hf_c;
      mf = cf * (h0 - f.hf_c / 2.0);
    }
  }
  const double ase = std::max(0.0, in.extra_comp);  // compression steel already present
  const double lever_c = h0 - f.a_c;
  const double ms = in.fy_comp * ase * lever_c;
  const double mr = m - mf - ms;
  out.alpha_s = std::max(0.0, mr) / (a1fc * b_eff * h0 * h0);
  double xi = mr > 0 ? XiOf(out.alpha_s) : 0.0;
  Note(rep, "6.2.10", "alpha_s", out.alpha_s, "");
  if (xi <= xi_lim) {
    out.x = xi * h0;
    out.as = (a1fc * b_eff * out.x + cf + in.fy_comp * ase) / in.fy;
    if (ase > 0.0 && out.x < 2.0 * f.a_c) {
      // 6.2.14: x < 2a' -> moments about the compression steel; the section without the
      // compression steel may need less.
      double as_614 = m / (in.fy * lever_c);
      const double alpha0 = (m - mf) / (a1fc * b_eff * h0 * h0);
      const double xi0 = XiOf(alpha0);
      if (xi0 <= xi_lim) as_614 = std::min(as_614, (a1fc * b_eff * xi0 * h0 + cf) / in.fy);
      out.as = as_614;
      Note(rep, "6.2.14", "As = M/(fy*(h0-a'))", out.as, "mm2");
    }
  } else {
    // Doubly reinforced at the depth limit (6.2.10-1, 6.2.10-2).
    xi = xi_lim;
    out.x = xi * h0;
    const double mu1 = a1fc * b_eff * out.x * (h0 - out.x / 2.0);
    out.as_comp_calc = (m - mf - mu1) / (in.fy_comp * lever_c);
    out.as = (a1fc * b_eff * out.x + cf + in.fy_comp * out.as_comp_calc) / in.fy;
    Note(rep, "6.2.10-1", "As'", out.as_comp_calc, "mm2");
  }
  out.xi = xi;
}

// Coupling beam with symmetric bars: moments about the compression bars, less the horizontal
// component of the diagonal bars (their force fy*Ad*cos(alpha) at the lever the caller gives).
void DesignCoupling(const BeamBendingInput& in, const Faces& f, double m, BeamBendingResult& out, Report* rep) {
  double m_diag = 0.0;
  if (in.diag_area > 0.0 && in.diag_angle > 0.0 && in.diag_angle < 90.0) {
    const double arm = f.top_tension ? (in.h - in.ab) - in.diag_lever : in.diag_lever - in.at;
    m_diag = in.diag_fy * in.diag_area * std::cos(in.diag_angle * kPi / 180.0) * std::max(0.0, arm);
    Note(rep, "JGJ 3-2010 7.2.21", "diagonal bar moment", m_diag * 1e-6, "kN*m");
  }
  const double lever = out.h0 - f.a_c;
  out.as = std::max(0.0, m - m_diag) / (in.fy * lever);
  out.as_comp_calc = out.as * in.fy / in.fy_comp;
  out.x = 0.0;
  out.xi = 0.0;
  out.alpha_s = m / (in.concrete.alpha1 * in.concrete.fc * in.b * out.h0 * out.h0);
  Note(rep, "6.2.14", "As = As' = M/(fy*(h0-a'))", out.as, "mm2");
}

// Deep flexural member, Appendix G.0.2: M <= fy*As*z, z = alpha_d*(h0 - 0.5x),
// alpha_d = 0.80 + 0.04*l0/h, z = 0.6*l0 when l0 < h, x >= 0.2*h0, with x from 6.2.10
// (alpha1*fc*b*x = fy*As). Substituting As gives 0.5x^2 - h0*x + M/(alpha1*fc*b*alpha_d) = 0.
// A moment the concrete cannot balance within xi_b*h0 is designed at xi_b with status 1.
void DesignDeep(const BeamBendingInput& in, const Faces& f, double m, BeamBendingResult& out, Report* rep) {
  const double l0h = in.span / in.h;
  if (l0h <= 2.0) out.h0 = in.h - (f.top_tension ? 0.2 : 0.1) * in.h;  // G.0.2: as = 0.2h / 0.1h
  const double h0 = out.h0;
  const double alpha_d = 0.80 + 0.04 * l0h;
  const double a1fcb = in.concrete.alpha1 * in.concrete.fc * in.b;
  const double x_max = out.xi_b * h0;
  double x, z;
  if (in.span < in.h) {
    z = 0.6 * in.span;
    x = std::max(0.2 * h0, m / (a1fcb * z));
  } else {
    const double disc = h0 * h0 - 2.0 * m / (a1fcb * alpha_d);
    x = disc >= 0.0 ? std::max(0.2 * h0, h0 - std::sqrt(disc)) : INFINITY;
    z = alpha_d * (h0 - 0.5 * std::min(x, x_max));
  }
  if (x > x_max) {
    x = x_max;
    out.status = 1;
  }
  out.x = x;
  out.xi = x / h0;
  out.as = m / (in.fy * z);
  Note(rep, "G.0.2", "z", z, "mm");
  Note(rep, "G.0.2", "As", out.as, "mm2");
}

}  // namespace

Outcome BeamBending(const BeamBendingInput& in, BeamBendingResult& out, Report* rep) {
  MEMBC_TRY(CheckBeamInput(in));
  const Faces f = FacesOf(in);
  out = BeamBendingResult{};
  out.h0 = in.h - f.a;
  out.gamma_re = in.seismic.Strength() ? 0.75 : 1.0;  // 11.1.6: flexure of beams
  const double m = out.gamma_re * std::fabs(in.mx) * 1e6;
  out.xi_b = XiB(in.concrete, in.fy);
  const double end_limit = FrameEndLimit(in);
  const double xi_lim = end_limit > 0.0 ? std::min(end_limit, out.xi_b) : out.xi_b;
  Note(rep, "11.1.6", "gammaRE", out.gamma_re, "");
  Note(rep, "6.2.7", "xi_b", out.xi_b, "");

  if (in.member_kind == kCoupling) DesignCoupling(in, f, m, out, rep);
  else if (in.member_kind == kDeep) DesignDeep(in, f, m, out, rep);
  else DesignRectOrT(in, f, m, xi_lim, out, rep);

  out.as_calc = out.as;
  out.end_xh0 = out.x / out.h0;
  out.end_xh0_limit = end_limit > 0.0 ? end_limit : out.xi_b;
  // 11.3.6-2: at seismic frame ends the bottom bars are at least a share of the top bars.
  const double share = f.top_tension ? BottomToTopShare(in) : 0.0;
  out.as_comp_min = in.member_kind == kCoupling ? 0.0 : share * out.as;
  out.as_comp = std::max(out.as_comp_calc, out.as_comp_min);

  const double bh = in.b * in.h;
  out.as_min = BeamMinRatio(in) * BeamMinArea(in, f.top_tension);
  out.rho = out.as / bh;
  out.rho_comp = out.as_comp / bh;
  out.rho_min = out.as_min / bh;
  out.rho_comp_min = out.as_comp_min / bh;
  out.rho_max = 0.025;  // 11.3.7
  if (out.rho > out.rho_max) out.status = 1;
  Note(rep, "8.5.1", "As,min", out.as_min, "mm2");
  Note(rep, "6.2.10", "As", out.as, "mm2");
  return Outcome::Ok();
}

}  // namespace membc::gb50010
