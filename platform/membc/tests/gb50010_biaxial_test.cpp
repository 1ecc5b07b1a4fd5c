// Biaxial design of a rectangular column by the general method (Appendix E), confirmed by the
// reciprocal formula of 6.2.21, and column_biaxial_bending laid out as the column biaxial step
// passes it. C30, HRB400; 400×600, bar centres 40 mm from the faces.
#include <gtest/gtest.h>

#include <cmath>

#include "membc/gb50010/biaxial.h"
#include "test_support.h"

namespace membc {
namespace {

using namespace gb50010;

constexpr double kFc = 14.3, kFy = 360, kXib = 0.8 / (1 + 360.0 / 660.0);

BiaxialInput Column400x600() {
  BiaxialInput in;
  in.b = 400;
  in.h = 600;
  in.cover = 40;
  in.l0x = in.l0y = 3000;
  in.fy = kFy;
  in.grade = 30;
  return in;
}

// Uniaxial capacity Nu (N) of a symmetric rectangle b × h with As = A's at a from the faces at
// eccentricity ei (mm) by 6.2.17 with σs of 6.2.8-3: x solves N·e = α1 fc b x (h0 − x/2) +
// fy' A's (h0 − a') with N from the force equation.
double UniaxialCapacity(double b, double h, double a, double As, double ei) {
  const double h0 = h - a, e = ei + h / 2 - a;
  auto force = [&](double x) {
    double sigma = x <= kXib * h0 ? kFy : std::max(-kFy, kFy * (x / h0 - 0.8) / (kXib - 0.8));
    return kFc * b * x + kFy * As - sigma * As;
  };
  auto gap = [&](double x) { return force(x) * e - (kFc * b * x * (h0 - x / 2) + kFy * As * (h0 - a)); };
  double lo = 1e-6, hi = h;
  for (int i = 0; i < 100; ++i) {
    double mid = 0.5 * (lo + hi);
    (gap(mid) < 0 ? lo : hi) = mid;
  }
  return force(0.5 * (lo + hi));
}

// N = 1500 kN, Mx = 300, My = 150 kN·m (other ends 0, no second-order effect):
// ei,x = 200 + 20, ei,y = 100 + 20. The reciprocal formula 1/Nu = 1/Nux + 1/Nuy − 1/Nu0
// (Nux with the bars of the two b faces, Nuy with those of the two h faces, Nu0 = fc A + fy' As)
// gives with the returned bars a capacity close to N: the general method is the finer one, so
// the formula may fall a little short, never far.
TEST(ColumnBiaxial, ReciprocalFormulaConfirmsTheBars) {
  BiaxialInput in = Column400x600();
  in.combos.push_back({1500, 300, 150, 0, 0, 0});
  BiaxialOutput out;
  ASSERT_TRUE(ColumnBiaxial(in, out).ok());
  const BarLayout& bars = out.bars;
  EXPECT_EQ(bars.countX, 1);  // (400 − 80)/300 → one bar between the corners
  EXPECT_EQ(bars.countY, 1);  // (600 − 80)/300 → one
  double faceX = 2 * bars.corner + bars.sideX;  // one b face (tension/compression for Mx)
  double faceY = 2 * bars.corner + bars.sideY;
  double nux = UniaxialCapacity(400, 600, 40, faceX, 220);
  double nuy = UniaxialCapacity(600, 400, 40, faceY, 120);
  double nu0 = kFc * 240000 + kFy * bars.Total();
  double nu = 1 / (1 / nux + 1 / nuy - 1 / nu0);
  EXPECT_GT(nu, 0.95 * 1500e3);  // 1465 kN with the returned 8 bars of 472 mm²
  EXPECT_LT(nu, 1.05 * 1500e3);
  // The bars are the least that carry: 5 % less fails the general method.
  BarLayout less = bars;
  less.corner *= 0.95;
  less.sideX *= 0.95;
  less.sideY *= 0.95;
  EXPECT_TRUE(BiaxialCarries(in, bars, 1500e3, 300e6 + 1500e3 * 20, 150e6 + 1500e3 * 20));
  EXPECT_FALSE(BiaxialCarries(in, less, 1500e3, 300e6 + 1500e3 * 20, 150e6 + 1500e3 * 20));
  EXPECT_EQ(out.governing, 1);
}

// Light forces: the minimum governs (0.55 % of A over 8 bars, and 0.2 % per side over 3 bars).
TEST(ColumnBiaxial, MinimumGovernsAndTheLaterEndNeverReduces) {
  BiaxialInput in = Column400x600();
  in.combos.push_back({200, 10, 5, 0, 0, 0});
  in.combos.push_back({2500, 250, 100, 0, 0, 0});
  BiaxialOutput out;
  ASSERT_TRUE(ColumnBiaxial(in, out).ok());
  EXPECT_EQ(out.governing, 2);
  BiaxialInput light = Column400x600();
  light.combos.push_back({200, 10, 5, 0, 0, 0});
  BiaxialOutput minOut;
  ASSERT_TRUE(ColumnBiaxial(light, minOut).ok());
  EXPECT_NEAR(minOut.bars.corner, 0.0055 * 240000 / 8, 0.5);
  EXPECT_NEAR(minOut.bars.Total(), 0.0055 * 240000, 1);
  light.keepExisting = true;
  light.existing = out.bars;
  BiaxialOutput kept;
  ASSERT_TRUE(ColumnBiaxial(light, kept).ok());
  EXPECT_DOUBLE_EQ(kept.bars.Total(), out.bars.Total());
}

// column_biaxial_bending (55), as the column biaxial step passes it: 1 code index; 2 count;
// 3 table (−N, Mx, My, code, −other Mx, −other My); 4–12 b, h, bfui, hfui, bfdi, hfdi, dst,
// dfu, dfd; 13 flx; 14 fly; 15 angle; 16 fyi; 17 fyc; 18 fcuk; 19 kzdj; 20 k_at; 21 i_zty;
// 22 kzdg; 23 structure type; 24 site flag; 25 0; 26 seismic measure; 27, 28 para827/828;
// 29 high-rise; 30 para745; 31 para763 off; 32 code flags; 33 asc; 34 asx; 35 asy; 36 no_x;
// 37 no_y; 38 governing measure; 47 ratio min; 48 ratio max; 50 governing combination.
TEST(ColumnBiaxialBinding, ColumnBiaxialStepCaller) {
  float table[12] = {200, 10, 5, 0, 0, 0, 1500, 300, 150, 0, 0, 0};
  test::Frame f("column_biaxial_bending", 0.0f);
  f.I(1, 0).I(2, 2).Ptr(3, table).F(4, 400).F(5, 600).F(6, 0).F(7, 0).F(8, 0).F(9, 0).F(10, 40);
  f.F(11, 0).F(12, 0).F(13, 3000).F(14, 3000).F(15, 0).F(16, 360).F(17, 360).F(18, 30).I(19, 5);
  f.I(20, 1).I(21, 4).I(22, 0).I(23, 0).I(24, 0).I(25, 0).I(26, 0).F(27, 1).F(28, 1).I(29, 0);
  f.F(30, 0).I(31, 0).F(46, 1.0f);
  f.Call();
  ASSERT_FALSE(LastCallUnavailable());
  BiaxialInput in = Column400x600();
  in.combos.push_back({200, 10, 5, 0, 0, 0});
  in.combos.push_back({1500, 300, 150, 0, 0, 0});
  BiaxialOutput hand;
  ASSERT_TRUE(ColumnBiaxial(in, hand).ok());
  EXPECT_FLOAT_EQ(f.OutF(33), static_cast<float>(hand.bars.corner));
  EXPECT_FLOAT_EQ(f.OutF(34), static_cast<float>(hand.bars.sideX));
  EXPECT_FLOAT_EQ(f.OutF(35), static_cast<float>(hand.bars.sideY));
  EXPECT_EQ(f.OutI(36), 1);
  EXPECT_EQ(f.OutI(37), 1);
  EXPECT_FLOAT_EQ(f.OutF(38), static_cast<float>(hand.bars.Total()));
  EXPECT_NEAR(f.OutF(47), 0.0055, 1e-6);
  EXPECT_NEAR(f.OutF(48), 0.05, 1e-6);
  EXPECT_EQ(f.OutI(50), 2);
}

// T section: web 200 × 600 (x by y), flange 600 × 200 on top (its foot 400 above the web's,
// centred), cover 40. Bars: web corners 4 and flange-end corners 4; one bar on each flange face
// run outside the web (4) and none along the web below the flange (spacing 300 fits).
// The sign of Mx matters: compressing the flange leaves only the two web-tip bars in tension and
// needs more steel than compressing the web tip (eight bars then pull near the flange). The
// returned bars carry their row by the general method, 5 % less does not, and the smaller
// arrangement of the reversed moment does not carry the flange-compressing one.
TEST(ColumnBiaxial, TSectionByTheGeneralMethod) {
  BiaxialInput in = Column400x600();
  in.b = 200;
  in.bfu = 600;
  in.hfu = 200;
  in.dfd = 400;
  in.combos.push_back({800, 250, 20, 0, 0, 0});
  BiaxialOutput up;
  ASSERT_TRUE(ColumnBiaxial(in, up).ok());
  EXPECT_EQ(up.bars.cornerCount, 8);
  EXPECT_EQ(up.bars.faces, 1);
  in.combos[0].Mx = -250;
  BiaxialOutput down;
  ASSERT_TRUE(ColumnBiaxial(in, down).ok());
  EXPECT_LT(down.bars.Total(), up.bars.Total());
  const double Mx = 250e6 + 800e3 * 20, My = 20e6 + 800e3 * 20;  // with ea = 20 both ways
  EXPECT_TRUE(BiaxialCarries(in, up.bars, 800e3, Mx, My));
  EXPECT_FALSE(BiaxialCarries(in, down.bars, 800e3, Mx, My));
  BarLayout less = up.bars;
  less.corner *= 0.95;
  less.sideX *= 0.95;
  less.sideY *= 0.95;
  EXPECT_FALSE(BiaxialCarries(in, less, 800e3, Mx, My));
}

// column_biaxial_bending as the edge-member step passes it: code kind index, count, table, b, h,
// bfui, hfui, bfdi, hfdi, dst, dfu, dfd, flx, fly, cita 0, fyi, fyw (the stirrup strength at 17),
// fcuk, kzdj, then 1, 4, 0, 0, the site flag, 0, the member-kind value, two project values,
// the high-rise flag, a third project value, the option-off flag and the 10207 flag (passed as
// the first element of the twelve flags). A rectangular edge member gives the same bars as the
// column step: the bar strength at 17 is not used.
TEST(ColumnBiaxialBinding, EdgeMemberCaller) {
  float table[6] = {1500, 300, 150, 0, 0, 0};
  test::Frame f("column_biaxial_bending", 0.0f);
  f.I(1, 0).I(2, 1).Ptr(3, table).F(4, 400).F(5, 600).F(6, 0).F(7, 0).F(8, 0).F(9, 0).F(10, 40);
  f.F(11, 0).F(12, 0).F(13, 3000).F(14, 3000).F(15, 0).F(16, 360).F(17, 270).F(18, 30).I(19, 5);
  f.I(20, 1).I(21, 4).I(22, 0).I(23, 0).I(24, 0).I(25, 0).I(26, 0).F(27, 1).F(28, 1).I(29, 0);
  f.F(30, 0).I(31, 1);
  f.Call();
  ASSERT_FALSE(LastCallUnavailable());
  BiaxialInput in = Column400x600();
  in.combos.push_back({1500, 300, 150, 0, 0, 0});
  BiaxialOutput hand;
  ASSERT_TRUE(ColumnBiaxial(in, hand).ok());
  EXPECT_FLOAT_EQ(f.OutF(33), static_cast<float>(hand.bars.corner));
  EXPECT_FLOAT_EQ(f.OutF(38), static_cast<float>(hand.bars.Total()));
  EXPECT_EQ(f.OutI(50), 1);
}

}  // namespace
}  // namespace membc
