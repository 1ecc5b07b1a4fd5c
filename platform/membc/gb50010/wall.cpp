#include "membc/gb50010/wall.h"

#include <algorithm>
#include <cmath>

#include "membc/Codes.h"
#include "membc/gb50010/flexure_limits.h"
#include "membc/gb50010/minimum_steel.h"
#include "membc/gb50010/section_solver.h"

namespace membc::gb50010 {
namespace {

struct EndBars {
  double compression = 0, tension = 0;  // A's at the compressed end, As at the other
};

// Unequal bars of a compressed section (N > 0, N·e_i about the centroid): 6.2.17/6.2.19.
EndBars DesignCompression(const ISection& s, const Concrete& c, double fy, double a, double N,
                          double Nei, double webArea, double fyw) {
  const double h0 = s.h - a, z = h0 - a, hsw = h0 - a, omega = hsw / h0;
  const double xb = XiB(c, fy) * h0;
  const double Ne = Nei + N * (s.h / 2 - a);
  auto parts = [&](double x, double& C, double& Mc, double& Nsw, double& Msw) {
    double A, S;
    s.Block(x, A, S);
    C = c.alpha1 * c.fc * A;
    Mc = c.alpha1 * c.fc * (A * h0 - S);
    WebBarForces(webArea, fyw, x / h0, c.beta1, omega, hsw, Nsw, Msw);
  };
  EndBars bars;
  // Without compression bars: x from the moment about the tension bars.
  auto momentGap = [&](double x) {
    double C, Mc, Nsw, Msw;
    parts(x, C, Mc, Nsw, Msw);
    return Mc + Msw - Ne;
  };
  double C, Mc, Nsw, Msw;
  if (momentGap(xb) >= 0) {
    double x = momentGap(0) >= 0 ? 0 : BisectRoot(momentGap, 0.0, xb);
    parts(x, C, Mc, Nsw, Msw);
    bars.tension = std::max(0.0, (C + Nsw - N) / fy);
    return bars;
  }
  // ξ at ξb with compression bars (6.2.17-1/-2).
  parts(xb, C, Mc, Nsw, Msw);
  bars.compression = (Ne - Mc - Msw) / (fy * z);
  bars.tension = (C + Nsw + fy * bars.compression - N) / fy;
  if (bars.tension >= 0) return bars;
  // Small eccentricity: the far bars at zero, x and A's from the two equations.
  bars.tension = 0;
  auto smallGap = [&](double x) {
    double C2, Mc2, Nsw2, Msw2;
    parts(x, C2, Mc2, Nsw2, Msw2);
    return Mc2 + Msw2 + (N - C2 - Nsw2) * z - Ne;
  };
  double x = smallGap(s.h) <= 0 ? s.h : BisectRoot(smallGap, xb, s.h);
  parts(x, C, Mc, Nsw, Msw);
  bars.compression = std::max({0.0, (N - C - Nsw) / fy, (Ne - Mc - Msw) / (fy * z)});
  return bars;
}

// Unequal bars in tension (6.2.23), T in N (> 0), M in N·mm (≥ 0).
EndBars DesignTension(const ISection& s, const Concrete& c, double fy, double a, double T,
                      double M) {
  const double h0 = s.h - a, z = h0 - a;
  const double e0 = M / T;
  EndBars bars;
  if (e0 <= s.h / 2 - a) {
    // Small eccentricity: both groups in tension (6.2.23-1, -2).
    bars.tension = T * (s.h / 2 - a + e0) / (fy * z);
    bars.compression = T * (s.h / 2 - a - e0) / (fy * z);
    return bars;
  }
  // Large eccentricity: concrete block and the near bars (6.2.23-3, -4), A's = 0.
  const double e = e0 - s.h / 2 + a;
  const double xb = XiB(c, fy) * h0;
  auto gap = [&](double x) {
    double A, S;
    s.Block(x, A, S);
    return c.alpha1 * c.fc * (A * h0 - S) - T * e;
  };
  if (gap(xb) >= 0) {
    double x = BisectRoot(gap, 0.0, xb);
    double A, S;
    s.Block(x, A, S);
    bars.tension = (T + c.alpha1 * c.fc * A) / fy;
  } else {
    double A, S;
    s.Block(xb, A, S);
    bars.compression = (T * e - c.alpha1 * c.fc * (A * h0 - S)) / (fy * z);
    bars.tension = (T + c.alpha1 * c.fc * A + fy * bars.compression) / fy;
  }
  return bars;
}

}  // namespace

Outcome WallUniaxial(const ColumnUniaxialInput& in, WallUniaxialOutput& out, Report* rep) {
  // The symmetric engine validates the input and gives γRE, the second-order moment and the
  // minima; the end bars are then designed unequal.
  ColumnUniaxialInput sym = in;
  if (in.h <= 0) return Outcome::Refused("h = " + std::to_string(in.h) + " must be positive");
  ColumnUniaxialOutput base;
  MEMBC_TRY(ColumnUniaxial(sym, base, nullptr));
  Concrete c;
  MEMBC_TRY(ConcreteFor(in.grade, c));
  const bool firstCompressed = in.Mthis >= 0;
  // The section as seen from its compressed end.
  ISection s = firstCompressed ? ISection{in.b, in.h, in.bfTop, in.hfTop, in.bfBot, in.hfBot}
                               : ISection{in.b, in.h, in.bfBot, in.hfBot, in.bfTop, in.hfTop};
  const double A = s.Area();
  const double N = in.N * kN * base.gammaRE;
  const double M = base.designMoment * kNm * base.gammaRE;
  const double h0 = in.h - in.a;
  EndBars bars;
  if (N < 0) {
    bars = DesignTension(s, c, in.fy, in.a, -N, M);
  } else {
    double ea = std::max(20.0, in.h / 30);  // 6.2.5
    double webArea = in.formula == Formula::Column ? 0 : in.webRatioPct / 100 * in.b * (h0 - in.a);
    bars = DesignCompression(s, c, in.fy, in.a, N, M + N * ea, webArea,
                             in.fyw > 0 ? in.fyw : in.fy);
  }
  WallUniaxialOutput o;
  o.gammaRE = base.gammaRE;
  o.asFirst = firstCompressed ? bars.compression : bars.tension;
  o.asSecond = firstCompressed ? bars.tension : bars.compression;
  o.ratioMax = base.ratioMax;
  o.ratioTotal = (o.asFirst + o.asSecond) / A;
  const SeismicCase seis{in.seisGrade, in.comb};
  if (in.formula == Formula::Column) {
    o.asMinFirst = o.asMinSecond = base.asMin;
    o.rhoMinFirst = o.rhoMinSecond = base.ratioMin;
    o.asMinTotal = base.asMinTotal;
  } else {
    WallEndMinimumInput wi{seis.Detailing() ? in.seisGrade : 5, in.strengthenedZone,
                           in.wallAxialRatio, in.b, in.h};
    WallEndMinimum first = WallEndMin(wi, WallEnd{in.bfTop, in.hfTop, in.endColumnTop});
    WallEndMinimum second = WallEndMin(wi, WallEnd{in.bfBot, in.hfBot, in.endColumnBot});
    o.asMinFirst = first.area;
    o.rhoMinFirst = first.ratio;
    o.asMinSecond = second.area;
    o.rhoMinSecond = second.ratio;
    o.asMinTotal = base.asMinTotal;
  }
  Note(rep, "11.1.6", "gammaRE", o.gammaRE, "");
  Note(rep, N < 0 ? "6.2.23" : "6.2.19", "As first end", o.asFirst, "mm2");
  Note(rep, N < 0 ? "6.2.23" : "6.2.19", "As second end", o.asSecond, "mm2");
  Note(rep, "11.7.18/11.7.19", "minimum first end", o.asMinFirst, "mm2");
  Note(rep, "11.7.18/11.7.19", "minimum second end", o.asMinSecond, "mm2");
  out = o;
  return Outcome::Ok();
}

Outcome WallCriticalWebRatio(const ColumnUniaxialInput& in, double endArea, double& ratioPct,
                             bool& sufficient) {
  if (!(endArea >= 0)) return Outcome::Refused("end area must not be negative");
  auto need = [&](double pct, double& as) {
    ColumnUniaxialInput w = in;
    // Distributed bars count only under the wall formulas; the column formula searches as a wall.
    if (w.formula == Formula::Column) w.formula = Formula::Wall;
    w.webRatioPct = pct;
    ColumnUniaxialOutput o;
    Outcome r = ColumnUniaxial(w, o, nullptr);
    as = o.asSide;
    return r;
  };
  constexpr double kMaxPct = 10.0;
  double as = 0;
  MEMBC_TRY(need(0, as));
  sufficient = true;
  if (as <= endArea) {
    ratioPct = 0;
    return Outcome::Ok();
  }
  MEMBC_TRY(need(kMaxPct, as));
  if (as > endArea) {
    ratioPct = kMaxPct;
    sufficient = false;
    return Outcome::Ok();
  }
  double lo = 0, hi = kMaxPct;  // the end-bar need falls as the web ratio grows
  for (int i = 0; i < 40; ++i) {
    double mid = 0.5 * (lo + hi);
    need(mid, as);
    (as > endArea ? lo : hi) = mid;
  }
  ratioPct = hi;
  return Outcome::Ok();
}

}  // namespace membc::gb50010
