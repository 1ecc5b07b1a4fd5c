// Walls: unequal ends with a flange (6.2.17), edge-member minima (11.7.17–11.7.19), the
// critical distributed ratio, and wall_uniaxial_bending laid out in the wall flexure step's
// argument order. C30: fc 14.3; HRB400: fy 360, ξb = 0.5176.
#include <gtest/gtest.h>

#include <cmath>

#include "membc/gb50010/minimum_steel.h"
#include "membc/gb50010/wall.h"
#include "test_support.h"

namespace membc {
namespace {

using namespace gb50010;

void Near(double actual, double hand) { EXPECT_NEAR(actual, hand, std::fabs(hand) * 0.005 + 1e-6); }

// Wall 200×2000, a = 100, first end flanged 800×200, no web bars, N = 1000, M = ±2000.
ColumnUniaxialInput FlangedWall(double M) {
  ColumnUniaxialInput in;
  in.formula = Formula::Wall;
  in.b = 200;
  in.h = 2000;
  in.bfTop = 800;
  in.hfTop = 200;
  in.a = 100;
  in.l0 = in.l0Out = 3000;
  in.grade = 30;
  in.fy = 360;
  in.N = 1000;
  in.Mthis = M;
  return in;
}

// N e = M + N (ea + h/2 − a) = 2000e6 + 1e6·(66.7 + 900).
// M > 0 compresses the flange: x in the flange, 14.3·(800x·1900 − 400x²) = N e → x = 141.8;
//   second end As = (α1 fc 800 x − N)/fy = 1727; first end 0.
// M < 0 compresses the plain end: 14.3·(200x·1900 − 100x²) = N e → x = 660.9 < ξb h0;
//   first end As = (α1 fc 200 x − N)/fy = 2473.
TEST(WallUniaxial, UnsymmetricFlangedWallPinsWhichEndPositiveMStretches) {
  const double Ne = 2000e6 + 1e6 * (2000.0 / 30 + 900);
  WallUniaxialOutput out;
  ASSERT_TRUE(WallUniaxial(FlangedWall(2000), out).ok());
  double k = Ne / 14.3;
  double x = (1900 * 800 - std::sqrt(std::pow(1900 * 800, 2) - 4 * 400 * k)) / (2 * 400);
  Near(out.asSecond, (14.3 * 800 * x - 1e6) / 360);
  EXPECT_DOUBLE_EQ(out.asFirst, 0.0);
  ASSERT_TRUE(WallUniaxial(FlangedWall(-2000), out).ok());
  x = (1900 * 200 - std::sqrt(std::pow(1900 * 200, 2) - 4 * 100 * k)) / (2 * 100);
  Near(out.asFirst, (14.3 * 200 * x - 1e6) / 360);
  EXPECT_DOUBLE_EQ(out.asSecond, 0.0);
  Near(out.ratioTotal, out.asFirst / (200 * 2000 + 600 * 200));
}

// The symmetric wall of the large-eccentricity case: N 1500, M 2000, ρw = 0.25 %.
ColumnUniaxialInput SymmetricWall() {
  ColumnUniaxialInput in = FlangedWall(2000);
  in.bfTop = in.hfTop = 0;
  in.N = 1500;
  in.fyw = 360;
  in.webRatioPct = 0.25;
  return in;
}

// Tension walls (6.2.23), 200×2000, a = 100, no flanges, h0 − a' = 1800:
// N = −1000, M = 200: e0 = 200 ≤ h/2 − a = 900 (small eccentricity), the stretched second end
// As = T(900 + 200)/(fy·1800), the first T(900 − 200)/(fy·1800).
// N = −500, M = 500: e0 = 1000 > 900 (large), e = 1000 − 1000 + 100 = 100,
// α1 fc (200x·1900 − 100x²) = T e, As = (T + α1 fc 200 x)/fy.
TEST(WallUniaxial, TensionSmallAndLargeEccentricity) {
  ColumnUniaxialInput in = FlangedWall(200);
  in.bfTop = in.hfTop = 0;
  in.N = -1000;
  WallUniaxialOutput out;
  ASSERT_TRUE(WallUniaxial(in, out).ok());
  Near(out.asSecond, 1e6 * 1100 / (360 * 1800));
  Near(out.asFirst, 1e6 * 700 / (360 * 1800));
  in.N = -500;
  in.Mthis = 500;
  ASSERT_TRUE(WallUniaxial(in, out).ok());
  double k = 500e3 * 100 / 14.3;
  double x = (380000 - std::sqrt(380000.0 * 380000 - 4 * 100 * k)) / (2 * 100);
  Near(out.asSecond, (500e3 + 14.3 * 200 * x) / 360);
  EXPECT_DOUBLE_EQ(out.asFirst, 0.0);
}

// Edge members, bw = 200, hw = 2000 (11.7.17–11.7.19, JGJ 3-2010 7.2.14–7.2.16):
TEST(WallUniaxial, EdgeMemberMinima) {
  struct Case {
    const char* what;
    int grade;
    bool zone;
    double mu;
    WallEnd end;
    bool constrained;
    double area;
  };
  const double pi = 3.14159265358979323846;
  const Case cases[] = {
      // grade one, μN 0.4 > 0.2: lc = 0.20·2000, shaded max(200, 200, 400)·200 = 80000;
      // 1.2 % = 960 < 8φ16
      {"constrained, grade one", 1, true, 0.4, {}, true, 8 * pi * 64},
      // grade two, μN 0.2 ≤ 0.3: constructional, strengthened zone 0.8 %·80000 = 640 < 6φ14
      {"constructional by axial ratio", 2, true, 0.2, {}, false, 6 * pi * 49},
      // grade three, other zone: 0.5 %·80000 = 400 < 4φ12
      {"constructional, other zone", 3, false, 0.5, {}, false, 4 * pi * 36},
      // flanged end 800×200, grade one, zone, μN 0.1: 200·(200 + 300) + 200·600 = 220000; 1.0 %
      {"constructional flanged", 1, true, 0.1, {800, 200}, false, 2200},
      // end column 600×600, grade one, zone: 600·600 + 200·300 = 420000; 1.0 %
      {"constructional end column", 1, true, 0.1, {600, 600, true}, false, 4200},
  };
  for (const Case& c : cases) {
    WallEndMinimum m = WallEndMin({c.grade, c.zone, c.mu, 200, 2000}, c.end);
    EXPECT_EQ(m.constrained, c.constrained) << c.what;
    Near(m.area, c.area);
    Near(m.ratio, c.area / m.zoneArea);
  }
  EXPECT_NEAR(ShortLegWallMinRatio(2, true), 0.012, 1e-12);   // JGJ 3-2010 7.2.2-5
  EXPECT_NEAR(ShortLegWallMinRatio(3, false), 0.008, 1e-12);
}

// Critical distributed ratio: the symmetric wall of the large-eccentricity case needs 1257 mm²
// per end at ρw = 0.25 %; with that end area the search returns 0.25 %.
TEST(WallUniaxial, CriticalDistributedRatio) {
  ColumnUniaxialInput in = SymmetricWall();
  ColumnUniaxialOutput sym;
  ASSERT_TRUE(ColumnUniaxial(in, sym).ok());
  double pct = -1;
  bool ok = false;
  ASSERT_TRUE(WallCriticalWebRatio(in, sym.asSide, pct, ok).ok());
  EXPECT_TRUE(ok);
  EXPECT_NEAR(pct, 0.25, 0.25 * 0.005);
  in.Mthis = 40000;  // even 10 % of web bars cannot carry this with 10 mm² ends
  ASSERT_TRUE(WallCriticalWebRatio(in, 10, pct, ok).ok());
  EXPECT_FALSE(ok);
  EXPECT_DOUBLE_EQ(pct, 10.0);
}

// wall_uniaxial_bending (42): I1, I2, I3, I5, I6, I7, I8, I9, I10, I11, I12, I13, I14, I15, I16,
// I17, I18, I19, I20, I22, I25, I26, I27, I23, I24, I31, 0, 1, 0, 0, 0, R9, R8, R6, R4, R2, R5,
// R3, R1, R7, report.
TEST(WallUniaxialBinding, WallFlexureCaller) {
  test::Frame f("wall_uniaxial_bending", -9.0f);
  f.I(1, 1).I(2, 2).I(3, 0).F(4, 200).F(5, 2000).F(6, 800).F(7, 200).F(8, 0).F(9, 0);
  f.F(10, 100).F(11, 3000).F(12, 3000).F(13, 30).F(14, 360).F(15, 360).F(16, 0).I(17, 1);
  f.I(18, 4).I(19, 1).I(20, 1).F(21, 1000).F(22, 2000).F(23, 0).F(24, 0.1f).I(25, 0);
  f.F(27, 0).F(28, 1);
  f.Call();
  ASSERT_FALSE(LastCallUnavailable());
  WallUniaxialOutput hand;
  ColumnUniaxialInput in = FlangedWall(2000);
  in.seisGrade = 1;
  in.comb = 4;  // vertical seismic only: γRE 1.0, detailing of grade one
  in.strengthenedZone = true;
  in.wallAxialRatio = 0.1;
  ASSERT_TRUE(WallUniaxial(in, hand).ok());
  Near(f.OutF(36), hand.asSecond);  // R2: the stretched second end (1727 mm²)
  Near(f.OutF(36), 1727.4);
  EXPECT_FLOAT_EQ(f.OutF(39), 0.0f);  // R1
  Near(f.OutF(38), 2200);             // R3: flanged first end, grade one, zone (1.0 %)
  Near(f.OutF(37), 0.01);             // R5
  Near(f.OutF(35), 6 * 3.14159265 * 64);  // R4: plain end, 6φ16 over 0.010·80000
  Near(f.OutF(34), 6 * 3.14159265 * 64 / 80000);  // R6
  EXPECT_FLOAT_EQ(f.OutF(40), 0.0f);  // R7
  Near(f.OutF(33), 0.05);             // R8
  Near(f.OutF(32), 1727.4 / 520000);  // R9
}

// get_wall_uniaxial_critical_ryw (30): I1, I4, I5, I6, I7, I8, I9, I10, I11, I12, I13, I14, I15,
// I16, I18, I19, I20, I21, I22, I23, I25, I26, I27, I28, I29, I24, I30, I31, I32, I17.
TEST(WallUniaxialBinding, CriticalRatioCaller) {
  ColumnUniaxialInput in = SymmetricWall();
  ColumnUniaxialOutput sym;
  ASSERT_TRUE(ColumnUniaxial(in, sym).ok());
  test::Frame f("get_wall_uniaxial_critical_ryw", -9.0f);
  f.I(1, 1).I(2, 0).F(3, 200).F(4, 2000).F(5, 0).F(6, 0).F(7, 0).F(8, 0).F(9, 100);
  f.F(10, 3000).F(11, 3000).F(12, 30).F(13, 360).F(14, 360).I(15, 5).I(16, 0).I(17, 1).I(18, 0);
  f.I(19, 0).F(20, 0.3f).F(21, 1500).F(22, 2000).F(23, 0).F(24, 0).F(25, 0).I(26, 0).I(27, 0);
  f.F(29, static_cast<float>(sym.asSide)).F(30, 0.5f);
  f.Call();
  ASSERT_FALSE(LastCallUnavailable());
  EXPECT_NEAR(f.OutF(30), 0.25, 0.25 * 0.005);
  EXPECT_FLOAT_EQ(f.OutF(29), static_cast<float>(sym.asSide));
  test::LogCapture log;
  f.F(22, 40000).F(29, 10).Call();
  EXPECT_FLOAT_EQ(f.OutF(30), 10.0f);
  EXPECT_EQ(log.Count("membc: get_wall_uniaxial_critical_ryw: section insufficient"), 1);
}

}  // namespace
}  // namespace membc
