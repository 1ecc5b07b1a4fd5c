// Textbook cases of the uniaxial column and wall engine, each worked by hand beside its row.
// C30: fc 14.3, α1 1.0, β1 0.8; HRB400: fy 360, Es 2.0e5, εcu 0.0033 → ξb = 0.8/(1 + 360/660).
#include <gtest/gtest.h>

#include <cmath>

#include "membc/gb50010/column.h"
#include "membc/Materials.h"

using namespace membc::gb50010;

namespace {

constexpr double kXib = 0.8 / (1 + 360.0 / 660.0);

ColumnUniaxialInput Rect400x500(double N, double M, double Mother = 0) {
  ColumnUniaxialInput in;
  in.b = 400;
  in.h = 500;
  in.a = 40;
  in.l0 = 3000;
  in.l0Out = 3000;
  in.grade = 30;
  in.fy = 360;
  in.N = N;
  in.Mthis = M;
  in.Mother = Mother;
  return in;
}

// Wall 200×2000, a = 100, C30, HRB400 end and web bars, ρw = 0.25 %.
ColumnUniaxialInput Wall200x2000() {
  ColumnUniaxialInput in;
  in.formula = Formula::Wall;
  in.b = 200;
  in.h = 2000;
  in.a = 100;
  in.l0 = in.l0Out = 3000;
  in.grade = 30;
  in.fy = in.fyw = 360;
  in.webRatioPct = 0.25;
  return in;
}

ColumnUniaxialOutput Design(const ColumnUniaxialInput& in) {
  ColumnUniaxialOutput out;
  membc::Outcome v = ColumnUniaxial(in, out);
  EXPECT_TRUE(v.ok()) << v.refusal;
  return out;
}

void Near(double actual, double hand) { EXPECT_NEAR(actual, hand, std::fabs(hand) * 0.005 + 1e-6); }

}  // namespace

// Symmetric rectangle, large eccentricity (6.2.17-1, -2; 6.2.5):
// N = 800 kN, M = 200 kN·m, other end 0 → 6.2.3 not triggered (l0/i = 20.8 ≤ 34).
// ei = 250 + 20 = 270; e = 270 + 250 − 40 = 480; x = N/(α1 fc b) = 139.86 < ξb·h0 = 238.1.
// As = (N e − α1 fc b x (h0 − x/2)) / (fy (h0 − a')).
TEST(ColumnUniaxial, SymmetricLargeEccentricity) {
  auto out = Design(Rect400x500(800, 200));
  double x = 800e3 / (14.3 * 400);
  double hand = (800e3 * 480 - 14.3 * 400 * x * (460 - x / 2)) / (360 * 420);  // 475.8
  Near(out.asSide, hand);
  Near(out.xi, x / 460);
  EXPECT_DOUBLE_EQ(out.gammaRE, 1.0);
  // 8.5.1: HRB400 total 0.55 %; 42 is the larger of that and 2 × 0.2 %.
  Near(out.ratioMin, 0.0055);
  Near(out.asMin, 0.0055 * 200000);
  Near(out.asMinTotal, 0.0055 * 200000);
  EXPECT_DOUBLE_EQ(out.ratioMax, 0.05);
  Near(out.ratioTotal, 2 * hand / 200000);
}

// Symmetric rectangle, small eccentricity, approximate ξ of 6.2.17-8:
// N = 2500, M = 100: ei = 40 + 20 = 60, e = 270, N e = 675e6.
TEST(ColumnUniaxial, SymmetricSmallEccentricity) {
  auto out = Design(Rect400x500(2500, 100));
  double a1fcbh0 = 14.3 * 400 * 460;
  double Ne = 2500e3 * 270;
  double xi = (2500e3 - kXib * a1fcbh0) /
                  ((Ne - 0.43 * a1fcbh0 * 460) / ((0.8 - kXib) * 420) + a1fcbh0) + kXib;  // 0.8069
  double hand = (Ne - a1fcbh0 * 460 * xi * (1 - 0.5 * xi)) / (360 * 420);  // 611
  Near(out.xi, xi);
  Near(out.asSide, hand);
}

// 6.2.3/6.2.4: M2 = 200, M1 = 180 in single curvature, l0 = 6000:
// l0/i = 41.6 > 34 − 12·0.9 → Cm = 0.97; ζc = 1; ηns = 1 + (6000/500)²/(1300·(200 + 20)/460)
// = 1.2316; M = Cm·ηns·M2 = 238.9 kN·m. With reversed curvature the end keeps its moment.
TEST(ColumnUniaxial, SecondOrderCmEtaNs) {
  auto in = Rect400x500(1000, 200, 180);
  in.l0 = 6000;
  auto out = Design(in);
  double eta = 1 + 144.0 / (1300 * 220.0 / 460);
  Near(out.designMoment, 0.97 * eta * 200);
  in.Mother = -180;  // double curvature: M1/M2 = −0.9, l0/i = 41.6 ≤ 44.8
  Near(Design(in).designMoment, 200);
  in.Mthis = 180;  // this end is the smaller one of a single-curvature pair
  in.Mother = 200;
  Near(Design(in).designMoment, 0.97 * eta * 200);
}

// 6.2.15 out of the bending plane governs: N = 2800, M = 10, l0/b = 6000/400 = 15 →
// φ = (0.92 + 0.87)/2 = 0.895; total A's = (N/(0.9φ) − fc A)/fy' = 1711 mm² > 0.55 %·A.
TEST(ColumnUniaxial, OutOfPlaneAxialCheckGoverns) {
  auto in = Rect400x500(2800, 10);
  in.l0Out = 6000;
  auto out = Design(in);
  double need = (2800e3 / (0.9 * 0.895) - 14.3 * 200000) / 360;
  Near(out.asMinTotal, need);
  EXPECT_GT(out.asMinTotal, out.asMin);
}

// Circle (E.0.4), d = 600, a = 50: at α = 0.5 the formulas are closed:
// N = 0.5 fc A + 0.25 fy As, M = 2/3 fc A r/π + fy As rs (1 + sin 45°)/π. With As = 4000:
// N = 2381.6 kN, resisting M = 453.0 kN·m = M + N·ea (ea = 20) → M = 405.4 kN·m.
TEST(ColumnUniaxial, CircularColumn) {
  const double pi = 3.14159265358979323846;
  double A = pi * 300 * 300;
  double N = 0.5 * 14.3 * A + 0.25 * 360 * 4000;
  double Mres = 2.0 / 3 * 14.3 * A * 300 / pi + 360 * 4000 * 250 * (1 + std::sin(pi / 4)) / pi;
  ColumnUniaxialInput in;
  in.b = 600;
  in.h = 0;
  in.a = 50;
  in.l0 = in.l0Out = 3000;
  in.grade = 30;
  in.fy = 360;
  in.N = N / 1e3;
  in.Mthis = (Mres - N * 20) / 1e6;
  auto out = Design(in);
  Near(out.asSide, 2000);  // half of the ring's 4000
  Near(out.ratioTotal, 4000 / A);
}

// Symmetric tension (6.2.23): N = −500, M = 100 → e0 = 200, e' = 410,
// As = 500e3·410/(360·420) = 1355.8 mm²; seismic tension γRE = 0.85 (11.1.6).
TEST(ColumnUniaxial, TensionColumn) {
  auto in = Rect400x500(-500, 100);
  Near(Design(in).asSide, 500e3 * 410 / (360 * 420));
  in.comb = 1;
  in.seisGrade = 2;
  auto out = Design(in);
  EXPECT_DOUBLE_EQ(out.gammaRE, 0.85);
  Near(out.asSide, 0.85 * 500e3 * 410 / (360 * 420));
}

// 11.1.6 by axial ratio and Table 11.4.12-1: grade two, corner column, HRB400: 0.9 + 0.05.
TEST(ColumnUniaxial, SeismicGammaAndMinimum) {
  auto in = Rect400x500(300, 100);  // n = 300e3/(14.3·2e5) = 0.105 < 0.15
  in.comb = 1;
  in.seisGrade = 2;
  in.columnType = 1;
  auto out = Design(in);
  EXPECT_DOUBLE_EQ(out.gammaRE, 0.75);
  Near(out.ratioMin, 0.0095);
  in.N = 1000;  // n = 0.35
  in.columnType = 4;
  in.structType = 1;  // frame structure: bracket value 0.8 + 0.05
  out = Design(in);
  EXPECT_DOUBLE_EQ(out.gammaRE, 0.8);
  Near(out.ratioMin, 0.0085);
  in.siteIVTall = true;
  Near(Design(in).ratioMin, 0.0095);
}

// Wall with distributed web bars (6.2.19), b = 200, h = 2000, a = 100, ρw = 0.25 %:
// Asw = 0.0025·200·1800 = 900, ω = 1800/1900, ea = 66.7, N = 1500, M = 2000:
// α1 fc b ξ h0 + fyw Asw (1 + (ξ − β1)/(0.5 β1 ω)) = N → ξ = 0.29576 (large eccentricity);
// Msw = (0.5 − ((ξ − β1)/(β1 ω))²) fyw Asw hsw; As = (N e − α1 fc b x(h0 − x/2) − Msw)/(fy (h0 − a')).
TEST(ColumnUniaxial, WallWithWebBarsLargeEccentricity) {
  ColumnUniaxialInput in = Wall200x2000();
  in.N = 1500;
  in.Mthis = 2000;
  auto out = Design(in);
  double omega = 1800.0 / 1900, fAsw = 360 * 900.0;
  double xi = (1500e3 - fAsw + fAsw * 0.8 / (0.4 * omega)) / (14.3 * 200 * 1900 + fAsw / (0.4 * omega));
  double x = xi * 1900;
  double r = (xi - 0.8) / (0.8 * omega);
  double Msw = (0.5 - r * r) * fAsw * 1800;
  double Ne = 2000e6 + 1500e3 * (2000.0 / 30 + 900);
  double hand = (Ne - 14.3 * 200 * x * (1900 - x / 2) - Msw) / (360 * 1800);  // ≈ 1257
  Near(out.xi, xi);
  Near(out.asSide, hand);
}

// Small eccentricity of the same wall (N = 5000, M = 500): the returned ξ and As satisfy
// both equilibrium equations of 6.2.19 with σs of 6.2.8-3.
TEST(ColumnUniaxial, WallWithWebBarsSmallEccentricity) {
  ColumnUniaxialInput in = Wall200x2000();
  in.N = 5000;
  in.Mthis = 500;
  auto out = Design(in);
  double xi = out.xi, As = out.asSide;  // NOLINT
  ASSERT_GT(xi, kXib);
  double omega = 1800.0 / 1900, fAsw = 360 * 900.0;
  double sigma = 360 * (xi - 0.8) / (kXib - 0.8);
  double Nsw = xi > 0.8 ? fAsw : fAsw * (1 + (xi - 0.8) / (0.4 * omega));
  double r = (xi - 0.8) / (0.8 * omega);
  double Msw = xi > 0.8 ? 0.5 * fAsw * 1800 : (0.5 - r * r) * fAsw * 1800;
  double x = xi * 1900;
  Near(14.3 * 200 * x + 360 * As - sigma * As + Nsw, 5000e3);
  double Ne = 500e6 + 5000e3 * (2000.0 / 30 + 900);
  Near(14.3 * 200 * x * (1900 - x / 2) + 360 * As * 1800 + Msw, Ne);
}

// Special-shaped (T) column at small eccentricity, flange 600×150 on the compressed side, web
// 200×500, a = 40: the returned ξ and As = A's satisfy 6.2.18's two equations with σs of 6.2.8-3
// (concrete block: web over x plus the flange overhang over min(x, hf)).
TEST(ColumnUniaxial, FlangedColumnSmallEccentricity) {
  ColumnUniaxialInput in = Rect400x500(2600, 100);
  in.b = 200;
  in.bfTop = 600;
  in.hfTop = 150;
  auto out = Design(in);
  ASSERT_GT(out.xi, kXib);
  double x = out.xi * 460, As = out.asSide;
  double A = 200 * x + 400 * 150, S = 100 * x * x + 400 * 150 * 75.0;
  double sigma = 360 * (out.xi - 0.8) / (kXib - 0.8);
  Near(14.3 * A + 360 * As - sigma * As, 2600e3);
  double Ne = 100e6 + 2600e3 * (20 + 250 - 40);
  Near(14.3 * (A * 460 - S) + 360 * As * 420, Ne);
}

// The sign of M picks the compressed face of an unsymmetric section: the T column of the
// previous case under a large-eccentricity moment needs more steel when the web tip is
// compressed (−M) than when the flange is (+M).
TEST(ColumnUniaxial, FlangedColumnSignPicksTheCompressedFace) {
  ColumnUniaxialInput in = Rect400x500(600, 250);
  in.b = 200;
  in.bfTop = 600;
  in.hfTop = 150;
  double flange = Design(in).asSide;
  in.Mthis = -250;
  double web = Design(in).asSide;
  EXPECT_GT(web, flange);
  // +M: x = N/(α1 fc bf') = 600e3/(14.3·600) = 69.9 < 2a' = 80, so 6.2.14:
  // As = N e'/(fy (h0 − a')), e' = ei − h/2 + a' = 250e6/600e3 + 20 − 250 + 40.
  Near(flange, 600e3 * (250e6 / 600e3 + 20 - 210) / (360 * 420));
}

// Wall in tension with web bars (6.2.25), 200×2000, a = 100, ρw = 0.25 % (Asw = 900, fyw 360),
// N = −1000, M = 500 (e0 = 500): T = 1/(1/N0u + e0/Mwu) with N0u = 2·360·As + 360·900 and
// Mwu = 360·As·1800 + 0.5·360·900·1800; fewer end bars than 6.2.23 without the web bars.
TEST(ColumnUniaxial, WallTensionWithWebBars) {
  ColumnUniaxialInput in = Wall200x2000();
  in.N = -1000;
  in.Mthis = 500;
  double As = Design(in).asSide;
  double N0u = 2 * 360 * As + 360 * 900.0, Mwu = 360 * As * 1800 + 0.5 * 360 * 900 * 1800;
  Near(1 / (1 / N0u + 500 / Mwu), 1000e3);
  in.webRatioPct = 0;
  EXPECT_GT(Design(in).asSide, As);
  Near(Design(in).asSide, 1000e3 * (500 + 900) / (360 * 1800.0));  // 6.2.23
}

TEST(ColumnUniaxial, RefusesBadInput) {
  struct Case {
    const char* what;
    void (*spoil)(ColumnUniaxialInput&);
  };
  const Case cases[] = {
      {"b <= 0", [](ColumnUniaxialInput& i) { i.b = 0; }},
      {"h < 0", [](ColumnUniaxialInput& i) { i.h = -1; }},
      {"h0 <= 0", [](ColumnUniaxialInput& i) { i.a = 260; }},
      {"fy <= 0", [](ColumnUniaxialInput& i) { i.fy = 0; }},
      {"grade", [](ColumnUniaxialInput& i) { i.grade = 85; }},
      {"NaN", [](ColumnUniaxialInput& i) { i.N = std::nan(""); }},
  };
  for (const Case& c : cases) {
    auto in = Rect400x500(800, 200);
    c.spoil(in);
    ColumnUniaxialOutput out;
    out.asSide = -7;
    membc::Outcome v = ColumnUniaxial(in, out);
    EXPECT_FALSE(v.ok()) << c.what;
    EXPECT_EQ(out.asSide, -7) << c.what;
  }
}
