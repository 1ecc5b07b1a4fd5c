// gj_shear_torsion laid out position by position as the column shear step and the wall shear
// step pass it; each call gives the hand value of one textbook case.
#include <gtest/gtest.h>

#include <cmath>

#include "test_support.h"

namespace membc {
namespace {

using test::Frame;

void Near(double actual, double hand) { EXPECT_NEAR(actual, hand, std::fabs(hand) * 0.005 + 1e-6); }

// Column shear: 1 Ck; 2 shape kind; 3 width; 4 height; 5–8 flanges; 9 as; 10 λ; 11 Lmin;
// 12 Rc; 13 fyv; 14 fy; 15 spacing; 16 kernel seismic grade; 17 K; 18, 19 0; 20, 21 the two
// shears; 22 T; 23 N; 24 0; 25 axial ratio; 26, 27 0; 28 seismic measure; 29 0; 30 code flag;
// 31 options; 32 1.0 (read back as the divisor); 38–52 outputs; 53, 54 report.
// Case: 400×500, a 40, C30, fyv 270, s 100, grade two seismic, λ 2, V 400, N 500:
// γRE 0.85, Vc = 1.05/3·1.43·400·460 + 0.056·500e3; Asv = (0.85·400e3 − Vc)·100/(270·460).
TEST(ShearBinding, ColumnShearCaller) {
  Frame f("gj_shear_torsion", -9.0f);
  f.I(1, 2).I(2, 0).F(3, 400).F(4, 500).F(5, 0).F(6, 0).F(7, 0).F(8, 0).F(9, 40).F(10, 2);
  f.F(11, 3000).F(12, 30).F(13, 270).F(14, 360).F(15, 100).I(16, 2).I(17, 1).F(18, 0).F(19, 0);
  f.F(20, 400).F(21, 50).F(22, 0).F(23, 500).F(24, 0).F(25, 0.35f).I(26, 0).F(27, 0).I(28, 2);
  f.F(29, 0).I(30, 0).F(32, 1.0f);
  f.Call();
  ASSERT_FALSE(LastCallUnavailable());
  const double vc = 1.05 / 3 * 1.43 * 400 * 460 + 0.056 * 500e3;
  Near(f.OutF(40), (0.85 * 400e3 - vc) * 100 / (270 * 460));
  Near(f.OutF(32), 0.85);                           // divisor γRE
  Near(f.OutF(38), 0.15 * 14.3);                    // 11.4.6, λ ≤ 2
  Near(f.OutF(49), 0.15);
  Near(f.OutF(51), 0.85 * 400e3 / (400 * 460));     // γRE V/(b h0)
  Near(f.OutF(41), 2 * 3.14159265 * 16);            // two legs φ8
  // 11.4.17 with the member's axial ratio 0.35 (λv 0.085·16.7/270 < 0.6 %) and λ ≤ 2: 1.2 %.
  Near(f.OutF(47), 0.012 * 340 * 440 * 100 / 780);
  Near(f.OutF(37), f.OutF(40) / (400 * 100));
}

// Wall shear: S1, 0, I5, I6, I7, I8, I9, I10, I11, S2, S3, I14, S4, S5, S6, I18, S19, S7, S8, S9,
// 0, 0, S10, S11, S12, 0, S13, S14, S15, S16, S17, S18, 0 ×4, Q3, Q6, 0, Q1, Q2, 0 ×7, Q4, 0, Q5,
// 0, report. Case: wall 200×2000, a 100, C30, fyh 360, s 200, non-seismic, λ 1.0 → 1.5,
// V 800, N 1000: Vc = (0.5·1.43·200·1900 + 0.13·1e6)/(1.5 − 0.5); Ash = (V − Vc)·200/(360·1900).
TEST(ShearBinding, WallShearCaller) {
  Frame f("gj_shear_torsion", -9.0f);
  f.I(1, 3).I(2, 0).F(3, 200).F(4, 2000).F(5, 0).F(6, 0).F(7, 0).F(8, 0).F(9, 100).F(10, 1.0f);
  f.F(11, 0).F(12, 30).F(13, 360).F(14, 360).F(15, 200).I(16, 5).I(17, 0).F(18, 0).F(19, 0);
  f.F(20, 800).F(21, 0).F(22, 0).F(23, 1000).F(24, 0).F(25, 0.3f).I(26, 0).F(27, 0).I(28, 0);
  f.F(29, 0).I(30, 0).F(32, 1.0f);
  f.Call();
  ASSERT_FALSE(LastCallUnavailable());
  const double q1 = (800e3 - (0.5 * 1.43 * 200 * 1900 + 0.13 * 1e6)) * 200 / (360 * 1900);
  Near(f.OutF(40), q1);                        // Q1
  Near(f.OutF(41), 0.002 * 200 * 200);         // Q2, 9.4.4
  Near(f.OutF(37), q1 / (200 * 200));          // Q3
  Near(f.OutF(38), 0.25 * 14.3);               // Q6
  Near(f.OutF(49), 0.25);                      // Q4
  Near(f.OutF(51), 800e3 / (200 * 1900));      // Q5
}

}  // namespace
}  // namespace membc
