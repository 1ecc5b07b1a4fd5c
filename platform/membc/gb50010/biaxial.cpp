#include "membc/gb50010/biaxial.h"

#include <algorithm>
#include <cmath>

#include "membc/Codes.h"
#include "membc/gb50010/column.h"
#include "membc/gb50010/flexure_limits.h"
#include "membc/gb50010/minimum_steel.h"

namespace membc::gb50010 {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMesh = 16;             // concrete fibres per side
constexpr double kSteelLimit = 0.01;  // tensile strain limit of the bars (6.2.1 note, E.0.1)

// Root of an increasing or decreasing f on [lo, hi] by the Illinois form of false position;
// false when the ends do not bracket a root.
template <class F>
bool FalsePosition(F f, double lo, double hi, double tol, double& root) {
  double flo = f(lo), fhi = f(hi);
  if ((flo > 0) == (fhi > 0)) {
    if (std::fabs(flo) <= tol) { root = lo; return true; }
    if (std::fabs(fhi) <= tol) { root = hi; return true; }
    return false;
  }
  int side = 0;
  root = lo;
  for (int i = 0; i < 60; ++i) {
    root = (lo * fhi - hi * flo) / (fhi - flo);
    double fr = f(root);
    if (std::fabs(fr) <= tol) return true;
    if ((fr > 0) == (flo > 0)) {
      lo = root;
      flo = fr;
      if (side == -1) fhi /= 2;
      side = -1;
    } else {
      hi = root;
      fhi = fr;
      if (side == 1) flo /= 2;
      side = 1;
    }
  }
  return true;
}

struct Fibre {
  double x, y, area;
};

// The section as fibres: concrete cells and bars, with the material laws of 6.2.1.
struct Section {
  std::vector<Fibre> concrete, bars;
  double halfB = 0, halfH = 0;
  double fc = 0, eps0 = 0.002, epsCu = 0.0033, n = 2, fy = 0, es = 2e5;

  double ConcreteStress(double e) const {  // 6.2.1-1/-2, compression positive
    if (e <= 0) return 0;
    if (e >= eps0) return fc;
    double r = 1 - e / eps0;
    return fc * (1 - (n == 2 ? r * r : std::pow(r, n)));
  }
  double SteelStress(double e) const { return std::clamp(es * e, -fy, fy); }

  // Resultant N (N) and moments (N·mm) for compression towards u = (cos θ, sin θ) with the
  // neutral axis at depth c from the most compressed corner: pivots at εcu, at the steel limit
  // and, for a fully compressed section, at ε0 (E.0.1).
  void Resultant(double theta, double c, double& N, double& Mx, double& My) const {
    const double ux = std::cos(theta), uy = std::sin(theta);
    const double dmax = halfB * std::fabs(ux) + halfH * std::fabs(uy);
    const double depth = 2 * dmax;
    double dSteelMin = dmax;
    for (const Fibre& f : bars) dSteelMin = std::min(dSteelMin, f.x * ux + f.y * uy);
    const double na = dmax - c;  // neutral axis position along u
    double slope;                // strain per mm along u
    if (c > depth) {
      slope = eps0 / (c - (1 - eps0 / epsCu) * depth);
    } else {
      slope = epsCu / c;
      if (slope * (dSteelMin - na) < -kSteelLimit) slope = kSteelLimit / (na - dSteelMin);
    }
    N = Mx = My = 0;
    auto add = [&](const Fibre& f, double stress) {
      double force = stress * f.area;
      N += force;
      Mx += force * f.y;
      My += force * f.x;
    };
    for (const Fibre& f : concrete) add(f, ConcreteStress(slope * (f.x * ux + f.y * uy - na)));
    for (const Fibre& f : bars) add(f, SteelStress(slope * (f.x * ux + f.y * uy - na)));
  }

  // Moment capacity (N·mm) under N (N) in the direction ψ = atan2(My, Mx) of the first
  // quadrant; negative when N is outside what the section can carry.
  double MomentCapacity(double Nd, double psi) const {
    const double D = 2 * std::hypot(halfB, halfH);
    const double nTol = 1e-5 * fc * 4 * halfB * halfH;  // 0.001 % of the squash load
    // Neutral-axis depth D·e^t giving Nd at angle θ (N grows with the depth).
    auto solve = [&](double theta, double& Mx, double& My) {
      double t;
      auto gap = [&](double tt) {
        double N;
        Resultant(theta, D * std::exp(tt), N, Mx, My);
        return N - Nd;
      };
      if (!FalsePosition(gap, std::log(1e-3), std::log(1e3), nTol, t)) return false;
      gap(t);
      return true;
    };
    // θ = 0 compresses +x (pure My, ψ = π/2); θ = π/2 compresses +y (pure Mx, ψ = 0).
    double Mx = 0, My = 0, theta = 0;
    bool reachable = true;
    auto turn = [&](double th) {
      if (!solve(th, Mx, My)) reachable = false;
      return std::atan2(My, Mx) - psi;
    };
    if (!FalsePosition(turn, 0.0, kPi / 2, 1e-6, theta)) theta = psi > kPi / 4 ? 0 : kPi / 2;
    if (!reachable || !solve(theta, Mx, My)) return -1;
    return std::hypot(Mx, My);
  }
};

Section BuildSection(const BiaxialInput& in, const Concrete& c, const BarLayout& bars) {
  Section s;
  s.halfB = in.b / 2;
  s.halfH = in.h / 2;
  s.fc = c.fc;
  s.epsCu = c.eps_cu;
  s.eps0 = std::max(0.002, 0.002 + 0.5 * (in.grade - 50) * 1e-5);  // 6.2.1-4
  s.n = std::min(2.0, 2 - (in.grade - 50) / 60);                    // 6.2.1-3
  s.fy = in.fy;
  s.es = in.fy <= 270.0 ? 2.1e5 : 2.0e5;  // Table 4.2.5
  const double dx = in.b / kMesh, dy = in.h / kMesh;
  for (int i = 0; i < kMesh; ++i)
    for (int j = 0; j < kMesh; ++j)
      s.concrete.push_back({-s.halfB + (i + 0.5) * dx, -s.halfH + (j + 0.5) * dy, dx * dy});
  const double xb = s.halfB - in.cover, yb = s.halfH - in.cover;
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) s.bars.push_back({sx * xb, sy * yb, bars.corner});
  for (int k = 1; k <= bars.countX; ++k) {  // along the b sides, at y = ±yb
    double x = -xb + 2 * xb * k / (bars.countX + 1);
    for (int sy : {-1, 1}) s.bars.push_back({x, sy * yb, bars.sideX / bars.countX});
  }
  for (int k = 1; k <= bars.countY; ++k) {  // along the h sides, at x = ±xb
    double y = -yb + 2 * yb * k / (bars.countY + 1);
    for (int sx : {-1, 1}) s.bars.push_back({sx * xb, y, bars.sideY / bars.countY});
  }
  return s;
}

struct Demand {
  double N = 0, Mx = 0, My = 0;  // N, N·mm (magnitudes of the moments)
};

// Capacity over demand of one combination (≥ 1 carries); 0 when N is out of reach.
double Margin(const Section& s, const Demand& d) {
  double M = std::hypot(d.Mx, d.My);
  double cap = s.MomentCapacity(d.N, std::atan2(d.My, d.Mx));
  if (cap < 0) return 0;
  return M > 0 ? cap / M : 1e9;
}

// Bars between the corners of one side: spacing at most 300 mm (9.3.1) or 200 mm under the
// seismic detailing of grades special to three (11.4.15).
int SideCount(double length, double cover, double spacing) {
  double clear = length - 2 * cover;
  return std::max(0, static_cast<int>(std::ceil(clear / spacing - 1e-9)) - 1);
}

}  // namespace

bool BiaxialCarries(const BiaxialInput& in, const BarLayout& bars, double N, double Mx, double My) {
  Concrete c;
  if (!ConcreteFor(in.grade, c).ok()) return false;
  return Margin(BuildSection(in, c, bars), {N, std::fabs(Mx), std::fabs(My)}) >= 1;
}

Outcome ColumnBiaxial(const BiaxialInput& in, BiaxialOutput& out, Report* rep) {
  MEMBC_TRY(CheckPositive("b", in.b));
  MEMBC_TRY(CheckPositive("h", in.h));
  MEMBC_TRY(CheckPositive("dst", in.cover));
  if (2 * in.cover >= std::min(in.b, in.h)) return Outcome::Refused("dst >= half the section");
  MEMBC_TRY(CheckBarStrength("fyi", in.fy));
  MEMBC_TRY(CheckSeismicClass(in.seisGrade));
  Concrete c;
  MEMBC_TRY(ConcreteFor(in.grade, c));
  bool detailing = false;
  for (const BiaxialForces& f : in.combos) {
    MEMBC_TRY(CheckCombCode(f.comb));
    for (double v : {f.N, f.Mx, f.My, f.MxOther, f.MyOther})
      if (!std::isfinite(v)) return Outcome::Refused("force table holds NaN or infinite values");
    detailing = detailing || SeismicCase{in.seisGrade, f.comb}.Detailing();
  }
  const double A = in.b * in.h;
  const int grade = detailing ? in.seisGrade : 5;
  BiaxialOutput o;
  o.ratioMax = kMaxTotalRatio;
  o.ratioMin = ColumnMinTotalRatio({grade, in.columnType, (in.structType & 1) != 0, in.siteIVTall,
                                    in.fy, in.grade});
  const double spacing = detailing && grade <= 3 ? 200 : 300;
  int nx = SideCount(in.b, in.cover, spacing), ny = SideCount(in.h, in.cover, spacing);
  if (in.keepExisting) {
    nx = std::max(nx, in.existing.countX);
    ny = std::max(ny, in.existing.countY);
  }
  // Every bar the same area a, never below the arrangement kept from the other end.
  auto layoutFor = [&](double a) {
    BarLayout l;
    l.countX = nx;
    l.countY = ny;
    l.corner = a;
    l.sideX = nx * a;
    l.sideY = ny * a;
    if (in.keepExisting) {
      l.corner = std::max(l.corner, in.existing.corner);
      l.sideX = std::max(l.sideX, in.existing.sideX);
      l.sideY = std::max(l.sideY, in.existing.sideY);
    }
    return l;
  };
  // Minimum: total ratio (8.5.1, 11.4.12) and 0.2 % on each side (8.5.1).
  double aMin = std::max({o.ratioMin * A / (4 + 2 * nx + 2 * ny), kOneSideMinRatio * A / (2 + nx),
                          kOneSideMinRatio * A / (2 + ny)});
  // Design forces: γRE (11.1.6), second-order effect (6.2.3, 6.2.4) and ea (6.2.5) per direction.
  std::vector<Demand> demands;
  for (const BiaxialForces& f : in.combos) {
    double Ns = f.N * kN;
    double gamma = 1;
    if (SeismicCase{in.seisGrade, f.comb}.Strength())
      gamma = Ns < 0 ? 0.85 : (Ns / (c.fc * A) < 0.15 ? 0.75 : 0.8);
    double Mx = SecondOrderMoment(c, Ns, f.Mx * kNm, f.MxOther * kNm, A, in.h / std::sqrt(12.0), in.h,
                                  in.h - in.cover, in.l0x);
    double My = SecondOrderMoment(c, Ns, f.My * kNm, f.MyOther * kNm, A, in.b / std::sqrt(12.0), in.b,
                                  in.b - in.cover, in.l0y);
    if (Ns > 0) {
      Mx += Ns * std::max(20.0, in.h / 30);
      My += Ns * std::max(20.0, in.b / 30);
    }
    demands.push_back({gamma * Ns, gamma * Mx, gamma * My});
  }
  auto carriesAll = [&](double a) {
    Section s = BuildSection(in, c, layoutFor(a));
    for (const Demand& d : demands)
      if (Margin(s, d) < 1) return false;
    return true;
  };
  double a = aMin;
  if (!carriesAll(a)) {
    double lo = a, hi = 2 * a;
    while (!carriesAll(hi)) {
      lo = hi;
      hi *= 2;
      if (hi * (4 + 2 * nx + 2 * ny) > 0.2 * A)
        return Outcome::Refused("section cannot carry the forces with 20 % of bars");
    }
    for (int i = 0; i < 20; ++i) {  // 1e-6 of the bracket
      double mid = 0.5 * (lo + hi);
      (carriesAll(mid) ? hi : lo) = mid;
    }
    a = hi;
  }
  o.bars = layoutFor(a);
  Section s = BuildSection(in, c, o.bars);
  double worst = 1e300;
  for (size_t k = 0; k < demands.size(); ++k) {
    double m = Margin(s, demands[k]);
    if (m < worst) {
      worst = m;
      o.governing = static_cast<int>(k) + 1;
    }
  }
  Note(rep, "E.0.1", "corner bar", o.bars.corner, "mm2");
  Note(rep, "E.0.1", "total longitudinal area", o.bars.Total(), "mm2");
  Note(rep, "8.5.1/11.4.12", "minimum total ratio", o.ratioMin, "");
  out = o;
  return Outcome::Ok();
}

}  // namespace membc::gb50010
