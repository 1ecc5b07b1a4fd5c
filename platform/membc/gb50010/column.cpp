#include "membc/gb50010/column.h"

#include <algorithm>
#include <cmath>

#include "membc/gb50010/circular.h"
#include "membc/Codes.h"
#include "membc/gb50010/minimum_steel.h"
#include "membc/gb50010/section_solver.h"

namespace membc::gb50010 {
namespace {

constexpr double kPi = 3.14159265358979323846;

bool Finite(std::initializer_list<double> v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

// Distributed web bars of the wall formulas (6.2.19, 6.2.25): ρw·b·hsw; none under the column
// formula.
WebBars WebBarsOf(const ColumnUniaxialInput& in, double h0) {
  WebBars web;
  if (in.formula == Formula::Column) return web;
  web.area = in.webRatioPct / 100 * in.b * (h0 - in.a);
  web.fyw = in.fyw > 0 ? in.fyw : in.fy;
  return web;
}

}  // namespace

// 6.2.3 and 6.2.4: design moment (N·mm) of the end, with the member's second-order effect
// when 6.2.3 asks for it. Ns in N, lengths in mm.
double SecondOrderMoment(const Concrete& c, double Ns, double Mthis, double Mother, double A,
                         double i, double h, double h0, double l0) {
  double a = std::fabs(Mthis), b = std::fabs(Mother);
  double M2 = std::max(a, b), M1 = std::min(a, b);
  if (M2 <= 0 || Ns <= 0) return a;
  double ratio = (Mthis * Mother > 0 ? 1.0 : -1.0) * M1 / M2;  // single curvature positive
  double n = Ns / (c.fc * A);
  if (ratio <= 0.9 && n <= 0.9 && l0 / i <= 34 - 12 * ratio) return a;
  double Cm = std::max(0.7, 0.7 + 0.3 * ratio);                     // 6.2.4-2
  double ea = std::max(20.0, h / 30);                               // 6.2.5
  double zeta = std::min(1.0, 0.5 * c.fc * A / Ns);                 // 6.2.4-4
  double eta = 1 + 1 / (1300 * (M2 / Ns + ea) / h0) * (l0 / h) * (l0 / h) * zeta;  // 6.2.4-3
  return std::max(Cm * eta, 1.0) * M2;  // Cm·ηns below 1.0 taken as 1.0
}

double AxialStabilityFactor(double ratio, SlendernessBasis basis) {
  // Table 6.2.15, rows by l0/b with the matching l0/d and l0/i.
  static constexpr double kB[] = {8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28,
                                  30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50};
  static constexpr double kD[] = {7,  8.5, 10.5, 12, 14, 15.5, 17, 19, 21, 22.5, 24,
                                  26, 28,  29.5, 31, 33, 34.5, 36.5, 38, 40, 41.5, 43};
  static constexpr double kI[] = {28,  35,  42,  48,  55,  62,  69,  76,  83,  90,  97,
                                  104, 111, 118, 125, 132, 139, 146, 153, 160, 167, 174};
  static constexpr double kPhi[] = {1.0,  0.98, 0.95, 0.92, 0.87, 0.81, 0.75, 0.70,
                                    0.65, 0.60, 0.56, 0.52, 0.48, 0.44, 0.40, 0.36,
                                    0.32, 0.29, 0.26, 0.23, 0.21, 0.19};
  const double* row = basis == SlendernessBasis::Width ? kB
                      : basis == SlendernessBasis::Diameter ? kD
                                                            : kI;
  constexpr int n = sizeof(kPhi) / sizeof(kPhi[0]);
  if (ratio <= row[0]) return 1.0;
  for (int k = 0; k + 1 < n; ++k) {
    if (ratio <= row[k + 1]) {
      double t = (ratio - row[k]) / (row[k + 1] - row[k]);
      return kPhi[k] + t * (kPhi[k + 1] - kPhi[k]);
    }
  }
  return kPhi[n - 1];  // beyond the table: its last value
}

Outcome ColumnUniaxial(const ColumnUniaxialInput& in, ColumnUniaxialOutput& out, Report* rep) {
  if (!Finite({in.b, in.h, in.bfTop, in.hfTop, in.bfBot, in.hfBot, in.a, in.l0, in.l0Out,
               in.grade, in.fy, in.fyw, in.webRatioPct, in.N, in.Mthis, in.Mother,
               in.wallAxialRatio}))
    return Outcome::Refused("input is NaN or infinite");
  MEMBC_TRY(CheckPositive("b", in.b));
  MEMBC_TRY(CheckNotNegative("h", in.h));
  MEMBC_TRY(CheckBarStrength("fy", in.fy));
  Concrete c;
  MEMBC_TRY(ConcreteFor(in.grade, c));
  MEMBC_TRY(CheckSeismicClass(in.seisGrade));
  MEMBC_TRY(CheckCombCode(in.comb));
  const SeismicCase seis{in.seisGrade, in.comb};
  const bool circle = in.h == 0;
  const double depth = circle ? in.b : in.h;
  const double h0 = depth - in.a;
  MEMBC_TRY(CheckPositive("h0", h0));
  MEMBC_TRY(CheckNotNegative("a", in.a));
  if (2 * in.a >= depth) return Outcome::Refused("a >= h/2: the bar groups overlap");
  if (in.formula != Formula::Column && circle)
    return Outcome::Refused("wall formula needs a wall section");
  if (in.webRatioPct < 0 || in.l0 < 0 || in.l0Out < 0) return Outcome::Refused("negative input");

  ColumnUniaxialOutput o;
  // The section seen from its compressed face: a positive moment compresses the first flange,
  // a negative one the second (the sign of this end's moment, or the other end's when 0).
  const bool firstCompressed = in.Mthis > 0 || (in.Mthis == 0 && in.Mother >= 0);
  ISection s = firstCompressed ? ISection{in.b, in.h, in.bfTop, in.hfTop, in.bfBot, in.hfBot}
                               : ISection{in.b, in.h, in.bfBot, in.hfBot, in.bfTop, in.hfTop};
  const double r = in.b / 2;
  const double A = circle ? kPi * r * r : s.Area();
  const double Ns = in.N * kN;  // compression positive
  const bool wall = in.formula != Formula::Column;

  // 11.1.6: γRE of eccentric compression by axial ratio, walls 0.85, tension 0.85.
  if (seis.Strength()) {
    if (Ns < 0 || wall) o.gammaRE = 0.85;
    else o.gammaRE = Ns / (c.fc * A) < 0.15 ? 0.75 : 0.8;
  }

  // Second-order effect (6.2.3, 6.2.4) on the load effects, then γRE on both.
  double iInPlane = circle ? in.b / 4 : std::sqrt(s.IInPlane() / A);
  double h0Eff = circle ? r + (r - in.a) : h0;  // circle: h0 = r + rs (6.2.4 note)
  double M = SecondOrderMoment(c, Ns, in.Mthis * kNm, in.Mother * kNm, A, iInPlane, depth,
                               h0Eff, in.l0);
  o.designMoment = M / kNm;
  Note(rep, "11.1.6", "gammaRE", o.gammaRE, "");
  Note(rep, "6.2.3/6.2.4", "M (second order)", o.designMoment, "kN*m");
  const double N = Ns * o.gammaRE;
  M *= o.gammaRE;

  if (circle) {
    double ea = Ns > 0 ? std::max(20.0, depth / 30) : 0.0;  // 6.2.5, not in tension
    double total = DesignCircular(c, in.fy, r, r - in.a, N, M + std::max(0.0, N) * ea);
    o.asSide = total / 2;  // the two halves of the ring
  } else if (Ns < 0) {
    WebBars web = WebBarsOf(in, h0);
    o.asSide = web.area > 0 ? DesignSymmetricTensionWall(depth, in.a, in.fy, -N, M, web)  // 6.2.25
                            : DesignSymmetricTension(depth, in.a, in.fy, -N, M);        // 6.2.23
  } else {
    double ea = std::max(20.0, depth / 30);  // 6.2.5
    WebBars web = WebBarsOf(in, h0);
    SymmetricResult sym = DesignSymmetric(s, c, in.fy, in.a, N, M + N * ea, web);
    o.asSide = sym.as;
    o.xi = sym.xi;
  }

  // Axial check out of the bending plane (6.2.15, 6.2.17 last paragraph): the total bar area
  // N ≤ 0.9φ(fc·A + fy'·A's) needs.
  double axialNeed = 0;
  if (in.formula == Formula::Column && Ns > 0) {
    double phi;
    if (circle) phi = AxialStabilityFactor(std::max(in.l0, in.l0Out) / in.b, SlendernessBasis::Diameter);
    else if (s.Rectangular()) phi = AxialStabilityFactor(in.l0Out / in.b, SlendernessBasis::Width);
    else phi = AxialStabilityFactor(in.l0Out / std::sqrt(s.IOutOfPlane() / A), SlendernessBasis::Gyration);
    axialNeed = std::max(0.0, (N / (0.9 * phi) - c.fc * A) / in.fy);
  }

  o.ratioMax = kMaxTotalRatio;
  if (!wall) {
    ColumnMinimumInput mi{seis.Detailing() ? in.seisGrade : 5, in.columnType, (in.structType & 1) != 0, in.siteIVTall,
                          in.fy, in.grade};
    o.ratioMin = ColumnMinTotalRatio(mi);
    o.asMin = o.ratioMin * A;
    o.asMinTotal = std::max({o.asMin, 2 * kOneSideMinRatio * A, axialNeed});
  } else {
    WallEndMinimumInput wi{seis.Detailing() ? in.seisGrade : 5, in.strengthenedZone, in.wallAxialRatio, in.b, in.h};
    WallEndMinimum first = WallEndMin(wi, WallEnd{in.bfTop, in.hfTop, in.endColumnTop});
    WallEndMinimum second = WallEndMin(wi, WallEnd{in.bfBot, in.hfBot, in.endColumnBot});
    const WallEndMinimum& gov = first.area >= second.area ? first : second;
    o.asMin = gov.area;
    o.ratioMin = gov.ratio;
    o.asMinTotal = in.formula == Formula::ShortLegWall
                       ? ShortLegWallMinRatio(seis.Detailing() ? in.seisGrade : 5, in.strengthenedZone) * A
                       : 0.0;
  }
  o.ratioTotal = 2 * o.asSide / A;
  Note(rep, circle ? "E.0.4" : (Ns < 0 ? "6.2.23" : "6.2.17"), "As one side", o.asSide, "mm2");
  Note(rep, "6.2.15", "total As for the axial check", axialNeed, "mm2");
  Note(rep, wall ? "11.7.18/11.7.19" : "8.5.1/11.4.12", "minimum ratio", o.ratioMin, "");
  Note(rep, wall ? "11.7.18/11.7.19" : "8.5.1/11.4.12", "minimum area", o.asMin, "mm2");
  out = o;
  return Outcome::Ok();
}

}  // namespace membc::gb50010
