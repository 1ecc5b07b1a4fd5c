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

struct Rect {
  double x0, y0, x1, y1;
  bool Contains(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};

// The concrete outline: the web first, then the flanges that exist.
std::vector<Rect> Pieces(const BiaxialInput& in) {
  std::vector<Rect> pieces{{-in.b / 2, 0, in.b / 2, in.h}};
  const bool lower = in.bfd > 0 && in.hfd > 0;
  if (in.bfu > 0 && in.hfu > 0) {
    double y0 = lower ? in.h - in.hfu : in.dfd;
    pieces.push_back({in.dfu - in.bfu / 2, y0, in.dfu + in.bfu / 2, y0 + in.hfu});
  }
  if (lower) pieces.push_back({in.dfd - in.bfd / 2, 0, in.dfd + in.bfd / 2, in.hfd});
  return pieces;
}

// The section as fibres: concrete cells and bars about the concrete centroid, with the material
// laws of 6.2.1.
struct Section {
  std::vector<Fibre> concrete, bars;
  std::vector<double> cornerX, cornerY;  // outline corners about the centroid
  double area = 0, ix = 0, iy = 0;       // concrete area and radii of gyration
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
    double dmax = -1e300, dmin = 1e300;
    for (size_t k = 0; k < cornerX.size(); ++k) {
      double d = cornerX[k] * ux + cornerY[k] * uy;
      dmax = std::max(dmax, d);
      dmin = std::min(dmin, d);
    }
    const double depth = dmax - dmin;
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

  // Moment capacity (N·mm) under N (N) in the direction of the demand (Mx, My); negative when
  // N is outside what the section can carry.
  double MomentCapacity(double Nd, double MxD, double MyD) const {
    double D = 0;
    for (size_t k = 0; k < cornerX.size(); ++k) D = std::max(D, 2 * std::hypot(cornerX[k], cornerY[k]));
    const double nTol = 1e-5 * fc * area;  // 0.001 % of the squash load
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
    double Mx = 0, My = 0;
    if (MxD == 0 && MyD == 0) return solve(kPi / 2, Mx, My) ? 1e300 : -1;
    // Compression towards θ gives a moment direction ψ ≈ π/2 − θ; bracket ±π/2 about it.
    const double psi = std::atan2(MyD, MxD);
    bool reachable = true;
    auto turn = [&](double th) {
      if (!solve(th, Mx, My)) reachable = false;
      return std::remainder(std::atan2(My, Mx) - psi, 2 * kPi);
    };
    const double guess = kPi / 2 - psi;
    double theta = guess;
    if (!FalsePosition(turn, guess - kPi / 2, guess + kPi / 2, 1e-6, theta)) theta = guess;
    if (!reachable || !solve(theta, Mx, My)) return -1;
    return std::hypot(Mx, My);
  }
};

// Bars between the ends of a face of clear length `clear`: spacing at most `spacing`.
int BarsBetween(double clear, double spacing) {
  return std::max(0, static_cast<int>(std::ceil(clear / spacing - 1e-9)) - 1);
}

// Bar positions (section frame: web centre line x = 0, web foot y = 0) by kind: corners, bars
// along the flange faces (x side) and along the web faces (y side).
struct BarPositions {
  std::vector<std::pair<double, double>> corners, sideX, sideY;
};

BarPositions PositionsOf(const BiaxialInput& in, const std::vector<Rect>& pieces, double spacing,
                         bool& flanged) {
  BarPositions p;
  const double c = in.cover;
  flanged = pieces.size() > 1;
  auto taken = [&](double x, double y) {
    for (auto* list : {&p.corners, &p.sideX, &p.sideY})
      for (auto& q : *list)
        if (std::hypot(q.first - x, q.second - y) < c) return true;
    return false;
  };
  auto add = [&](std::vector<std::pair<double, double>>& list, double x, double y) {
    if (!taken(x, y)) list.push_back({x, y});
  };
  const Rect& web = pieces[0];
  for (double x : {web.x0 + c, web.x1 - c})
    for (double y : {web.y0 + c, web.y1 - c}) add(p.corners, x, y);
  for (size_t k = 1; k < pieces.size(); ++k) {
    const Rect& f = pieces[k];
    for (double x : {f.x0 + c, f.x1 - c})
      for (double y : {f.y0 + c, f.y1 - c})
        if (!web.Contains(x, y)) add(p.corners, x, y);
  }
  if (!flanged) {
    int nx = BarsBetween(in.b - 2 * c, spacing), ny = BarsBetween(in.h - 2 * c, spacing);
    for (int k = 1; k <= nx; ++k)
      for (double y : {web.y0 + c, web.y1 - c}) p.sideX.push_back({web.x0 + c + (in.b - 2 * c) * k / (nx + 1), y});
    for (int k = 1; k <= ny; ++k)
      for (double x : {web.x0 + c, web.x1 - c}) p.sideY.push_back({x, web.y0 + c + (in.h - 2 * c) * k / (ny + 1)});
    return p;
  }
  // Flange faces: the runs outside the web, each end to end at the spacing.
  for (size_t k = 1; k < pieces.size(); ++k) {
    const Rect& f = pieces[k];
    for (double y : {f.y0 + c, f.y1 - c}) {
      for (auto run : {std::pair{f.x0 + c, std::min(f.x1 - c, web.x0 + c)},
                       std::pair{std::max(f.x0 + c, web.x1 - c), f.x1 - c}}) {
        double len = run.second - run.first;
        if (len <= c) continue;
        int n = BarsBetween(len, spacing);
        for (int j = 1; j <= n; ++j) add(p.sideX, run.first + len * j / (n + 1), y);
      }
    }
  }
  // Web faces between the corners, outside the flanges.
  int ny = BarsBetween(in.h - 2 * c, spacing);
  for (int j = 1; j <= ny; ++j) {
    double y = web.y0 + c + (in.h - 2 * c) * j / (ny + 1);
    for (double x : {web.x0 + c, web.x1 - c}) {
      bool inFlange = false;
      for (size_t k = 1; k < pieces.size(); ++k)
        inFlange = inFlange || (y > pieces[k].y0 && y < pieces[k].y1);
      if (!inFlange) add(p.sideY, x, y);
    }
  }
  return p;
}

Section BuildSection(const BiaxialInput& in, const Concrete& c, const std::vector<Rect>& pieces,
                     const BarPositions& pos, const BarLayout& bars) {
  Section s;
  s.fc = c.fc;
  s.epsCu = c.eps_cu;
  s.eps0 = std::max(0.002, 0.002 + 0.5 * (in.grade - 50) * 1e-5);  // 6.2.1-4
  s.n = std::min(2.0, 2 - (in.grade - 50) / 60);                    // 6.2.1-3
  s.fy = in.fy;
  s.es = in.fy <= 270.0 ? 2.1e5 : 2.0e5;  // Table 4.2.5
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  for (const Rect& r : pieces) {
    x0 = std::min(x0, r.x0), x1 = std::max(x1, r.x1), y0 = std::min(y0, r.y0), y1 = std::max(y1, r.y1);
  }
  const double cell = std::max(x1 - x0, y1 - y0) / kMesh;
  double sx = 0, sy = 0;
  for (size_t k = 0; k < pieces.size(); ++k) {
    const Rect& r = pieces[k];
    int nx = std::max(2, static_cast<int>(std::ceil((r.x1 - r.x0) / cell)));
    int ny = std::max(2, static_cast<int>(std::ceil((r.y1 - r.y0) / cell)));
    double dx = (r.x1 - r.x0) / nx, dy = (r.y1 - r.y0) / ny;
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j) {
        double x = r.x0 + (i + 0.5) * dx, y = r.y0 + (j + 0.5) * dy;
        bool earlier = false;
        for (size_t m = 0; m < k; ++m) earlier = earlier || pieces[m].Contains(x, y);
        if (earlier) continue;
        s.concrete.push_back({x, y, dx * dy});
        s.area += dx * dy;
        sx += x * dx * dy;
        sy += y * dx * dy;
      }
  }
  const double xc = sx / s.area, yc = sy / s.area;
  double Ixx = 0, Iyy = 0;
  for (Fibre& f : s.concrete) {
    f.x -= xc;
    f.y -= yc;
    Ixx += f.area * f.y * f.y;
    Iyy += f.area * f.x * f.x;
  }
  s.ix = std::sqrt(Ixx / s.area);
  s.iy = std::sqrt(Iyy / s.area);
  for (const Rect& r : pieces)
    for (double x : {r.x0, r.x1})
      for (double y : {r.y0, r.y1}) {
        s.cornerX.push_back(x - xc);
        s.cornerY.push_back(y - yc);
      }
  auto place = [&](const std::vector<std::pair<double, double>>& list, double each) {
    for (auto& q : list) s.bars.push_back({q.first - xc, q.second - yc, each});
  };
  place(pos.corners, bars.corner);
  if (!pos.sideX.empty()) place(pos.sideX, bars.faces * bars.sideX / pos.sideX.size());
  if (!pos.sideY.empty()) place(pos.sideY, bars.faces * bars.sideY / pos.sideY.size());
  return s;
}

struct Demand {
  double N = 0, Mx = 0, My = 0;  // N, N·mm (signed)
};

// Capacity over demand of one combination (≥ 1 carries); 0 when N is out of reach.
double Margin(const Section& s, const Demand& d) {
  double M = std::hypot(d.Mx, d.My);
  double cap = s.MomentCapacity(d.N, d.Mx, d.My);
  if (cap < 0) return 0;
  return M > 0 ? cap / M : 1e9;
}

// The geometry a design works on: outline, bar positions and the layout for a bar area a.
struct Design {
  std::vector<Rect> pieces;
  BarPositions pos;
  bool flanged = false;
  BarLayout LayoutFor(double a, const BiaxialInput& in) const {
    BarLayout l;
    l.cornerCount = static_cast<int>(pos.corners.size());
    l.faces = flanged ? 1 : 2;
    l.countX = static_cast<int>(pos.sideX.size()) / l.faces;
    l.countY = static_cast<int>(pos.sideY.size()) / l.faces;
    l.corner = a;
    l.sideX = l.countX * a;
    l.sideY = l.countY * a;
    if (in.keepExisting) {  // never below the arrangement passed in
      l.corner = std::max(l.corner, in.existing.corner);
      l.sideX = std::max(l.sideX, in.existing.sideX);
      l.sideY = std::max(l.sideY, in.existing.sideY);
    }
    return l;
  }
};

Outcome DesignOf(const BiaxialInput& in, double spacing, Design& d) {
  d.pieces = Pieces(in);
  const Rect& web = d.pieces[0];
  for (size_t k = 1; k < d.pieces.size(); ++k) {
    const Rect& f = d.pieces[k];
    if (f.x1 <= web.x0 || f.x0 >= web.x1 || f.y0 < -1e-6 || f.y1 > in.h + 1e-6)
      return Outcome::Refused("flange does not meet the web");
    if (std::min(f.x1 - f.x0, f.y1 - f.y0) <= 2 * in.cover) return Outcome::Refused("flange thinner than 2 dst");
  }
  d.pos = PositionsOf(in, d.pieces, spacing, d.flanged);
  return Outcome::Ok();
}

}  // namespace

bool BiaxialCarries(const BiaxialInput& in, const BarLayout& bars, double N, double Mx, double My) {
  Concrete c;
  Design d;
  if (!ConcreteFor(in.grade, c).ok() || !DesignOf(in, 300, d).ok()) return false;
  return Margin(BuildSection(in, c, d.pieces, d.pos, bars), {N, Mx, My}) >= 1;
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
  const int grade = detailing ? in.seisGrade : 5;
  const double spacing = detailing && grade <= 3 ? 200 : 300;
  Design d;
  MEMBC_TRY(DesignOf(in, spacing, d));
  const Section gross = BuildSection(in, c, d.pieces, d.pos, d.LayoutFor(0, in));
  const double A = gross.area;
  BiaxialOutput o;
  o.ratioMax = kMaxTotalRatio;
  o.ratioMin = ColumnMinTotalRatio({grade, in.columnType, (in.structType & 1) != 0, in.siteIVTall,
                                    in.fy, in.grade});
  const BarLayout unit = d.LayoutFor(1, in);
  const double bars = unit.cornerCount + unit.faces * (unit.countX + unit.countY);
  // Minimum: total ratio (8.5.1, 11.4.12); rectangles also 0.2 % on each side (8.5.1).
  double aMin = o.ratioMin * A / bars;
  if (!d.flanged)
    aMin = std::max({aMin, kOneSideMinRatio * A / (2 + unit.countX), kOneSideMinRatio * A / (2 + unit.countY)});
  // Design forces: γRE (11.1.6), second-order effect (6.2.3, 6.2.4) and ea (6.2.5) per
  // direction, each moment keeping the sign of its end.
  auto signedMoment = [&](double Ns, double M, double Mother, double i, double depth, double l0) {
    double m = SecondOrderMoment(c, Ns, M * kNm, Mother * kNm, A, i, depth, depth - in.cover, l0);
    if (Ns > 0) m += Ns * std::max(20.0, depth / 30);
    double sign = M != 0 ? (M > 0 ? 1 : -1) : (Mother >= 0 ? 1 : -1);
    return sign * m;
  };
  double xMin = 1e300, xMax = -1e300;
  for (const Rect& r : d.pieces) xMin = std::min(xMin, r.x0), xMax = std::max(xMax, r.x1);
  const double xExtent = xMax - xMin, yExtent = in.h;
  std::vector<Demand> demands;
  for (const BiaxialForces& f : in.combos) {
    double Ns = f.N * kN;
    double gamma = 1;
    if (SeismicCase{in.seisGrade, f.comb}.Strength())
      gamma = Ns < 0 ? 0.85 : (Ns / (c.fc * A) < 0.15 ? 0.75 : 0.8);
    double Mx = signedMoment(Ns, f.Mx, f.MxOther, gross.ix, yExtent, in.l0x);
    double My = signedMoment(Ns, f.My, f.MyOther, gross.iy, xExtent, in.l0y);
    demands.push_back({gamma * Ns, gamma * Mx, gamma * My});
  }
  auto sectionFor = [&](double a) { return BuildSection(in, c, d.pieces, d.pos, d.LayoutFor(a, in)); };
  // Rows the minimum carries are carried by any larger bar; the search rechecks only the others,
  // the row that failed last first.
  std::vector<Demand> open;
  {
    Section s = sectionFor(aMin);
    for (const Demand& dm : demands)
      if (Margin(s, dm) < 1) open.push_back(dm);
  }
  size_t lastFailed = 0;
  auto carriesAll = [&](double a) {
    Section s = sectionFor(a);
    for (size_t k = 0; k < open.size(); ++k) {
      size_t r = (lastFailed + k) % open.size();
      if (Margin(s, open[r]) < 1) {
        lastFailed = r;
        return false;
      }
    }
    return true;
  };
  double a = aMin;
  if (!open.empty()) {
    double lo = a, hi = 2 * a;
    while (!carriesAll(hi)) {
      lo = hi;
      hi *= 2;
      if (hi * bars > 0.2 * A) return Outcome::Refused("section cannot carry the forces with 20 % of bars");
    }
    for (int i = 0; i < 20; ++i) {  // 1e-6 of the bracket
      double mid = 0.5 * (lo + hi);
      (carriesAll(mid) ? hi : lo) = mid;
    }
    a = hi;
  }
  o.bars = d.LayoutFor(a, in);
  Section s = sectionFor(a);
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
