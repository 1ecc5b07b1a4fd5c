// column_uniaxial_bending laid out position by position as each caller passes it: the beam
// flexure step (compressed beams), the column flexure step and the wall flexure step. Each call
// gives the hand value of one textbook case, so a slipped position fails.
#include <gtest/gtest.h>

#include "test_support.h"

namespace membc {
namespace {

using test::Frame;

// 400×500, a = 40, C30, HRB400, N = 800 kN, M = 200 kN·m, other end 0 (6.2.17-1/-2):
// x = N/(α1 fc b), As = (N e − α1 fc b x (h0 − x/2))/(fy (h0 − a')), e = 270 + 210.
double HandLargeEccentricity() {
  double x = 800e3 / (14.3 * 400);
  return (800e3 * 480 - 14.3 * 400 * x * (460 - x / 2)) / (360 * 420);
}

void Near(double actual, double hand) { EXPECT_NEAR(actual, hand, hand * 0.005); }

// Compressed beam: out value, out flag, b, h, bf', hf', bf, hf, at, span, second length, grade,
// fy, fyv, 0, seismic class, performance flag, 1, 0, 0, 0, -N, Mx, 0, structure class, 0, R5, R6,
// option flags, out value, 1.0, eleven outputs (reads 42 Amin, 40 A, 37 total ratio), report.
TEST(ColumnUniaxialBinding, CompressedBeamCaller) {
  Frame f("column_uniaxial_bending", -9.0f);
  f.I(1, 0).I(2, 0).F(3, 400).F(4, 500).F(5, 0).F(6, 0).F(7, 0).F(8, 0).F(9, 40);
  f.F(10, 3000).F(11, 3000).F(12, 30).F(13, 360).F(14, 270).F(15, 0).I(16, 5).I(17, 0);
  f.I(18, 1).I(19, 0).I(20, 0).F(21, 0).F(22, 800).F(23, 200).F(24, 0).I(25, 0).I(26, 0);
  f.I(27, 0).I(28, 0).F(31, 1.0f);
  f.Call();
  ASSERT_FALSE(LastCallUnavailable());
  double A = HandLargeEccentricity();
  Near(f.OutF(40), A);
  Near(f.OutF(42), 0.0055 * 200000);  // 8.5.1 total, above 2 × 0.2 %
  Near(f.OutF(37), 2 * A / 200000);
  EXPECT_FLOAT_EQ(f.OutF(31), 1.0f);
  EXPECT_FLOAT_EQ(f.OutF(30), -9.0f);  // not written
}

// Column flexure: 1, 2 ints 0; 3 B; 4 H; 5–8 flanges; 9 as; 10 Lx; 11 Ly; 12 Rc; 13 fy; 14 fyv;
// 15 0; 16 kzdj; 17 K; 18 1; 19 column type; 20, 21 0; 22 N; 23 M1; 24 M2; 25 structure type;
// 26 height sign; 27 seismic measure; 28 high-rise; 29 options; 30 0; 31 1.0; 38 max ratio,
// 39 min ratio, 40 side, 41 mintot, 42 calc.
TEST(ColumnUniaxialBinding, ColumnCaller) {
  Frame f("column_uniaxial_bending", -9.0f);
  f.I(1, 0).I(2, 0).F(3, 400).F(4, 500).F(9, 40).F(10, 3000).F(11, 3000).F(12, 30);
  f.F(13, 360).F(14, 270).F(15, 0).I(16, 2).I(17, 1).I(18, 1).I(19, 1).I(20, 0).F(21, 0);
  f.F(22, 800).F(23, 200).F(24, 0).I(25, 1).I(26, 0).I(27, 2).I(28, 0).F(30, 0).F(31, 1.0f);
  f.Call();
  ASSERT_FALSE(LastCallUnavailable());
  // Seismic: n = 800e3/(14.3·2e5) = 0.28 ≥ 0.15 → γRE 0.8 on N and M (11.1.6).
  EXPECT_FLOAT_EQ(f.OutF(31), 0.8f);
  double x = 640e3 / (14.3 * 400);
  double hand = (640e3 * (160e6 / 640e3 + 20 + 210) - 14.3 * 400 * x * (460 - x / 2)) / (360 * 420);
  Near(f.OutF(40), hand);
  Near(f.OutF(38), 0.05);
  Near(f.OutF(39), 0.0095);  // grade two, corner column, HRB400: 0.9 + 0.05 %
  Near(f.OutF(41), 0.0095 * 200000);
  Near(f.OutF(42), 0.0095 * 200000);
}

// Wall flexure (symmetric): I1, I4, I5, I6, I7, I8, I9, I10, I11, I12, I13, I14, I15, I16, I17,
// I18, I19, I20, I21, I22, I23, I25, I26, I27, I28, I29, I24, I30, I31, 0, 1, 0 ×5,
// R9, R8, R5, R1, R3, R7, report. Wall 200×2000, a = 100, ρw = 0.25 %, N 1500, M 2000.
TEST(ColumnUniaxialBinding, WallCaller) {
  Frame f("column_uniaxial_bending", -9.0f);
  f.I(1, 1).I(2, 0).F(3, 200).F(4, 2000).F(5, 0).F(6, 0).F(7, 0).F(8, 0).F(9, 100);
  f.F(10, 3000).F(11, 3000).F(12, 30).F(13, 360).F(14, 360).F(15, 0.25f).I(16, 5).I(17, 0);
  f.I(18, 1).I(19, 0).I(20, 0).F(21, 0.3f).F(22, 1500).F(23, 2000).F(24, 0).F(25, 0).F(26, 0);
  f.I(27, 0).I(28, 0).F(30, 0).F(31, 1);
  f.Call();
  ASSERT_FALSE(LastCallUnavailable());
  double omega = 1800.0 / 1900, fAsw = 360 * 900.0;
  double xi = (1500e3 - fAsw + fAsw * 0.8 / (0.4 * omega)) / (14.3 * 200 * 1900 + fAsw / (0.4 * omega));
  double x = xi * 1900, r = (xi - 0.8) / (0.8 * omega);
  double Msw = (0.5 - r * r) * fAsw * 1800;
  double Ne = 2000e6 + 1500e3 * (2000.0 / 30 + 900);
  double hand = (Ne - 14.3 * 200 * x * (1900 - x / 2) - Msw) / (360 * 1800);
  Near(f.OutF(40), hand);                     // R1
  Near(f.OutF(37), 2 * hand / 400000);        // R9
  Near(f.OutF(41), 452.389);                  // R3: non-seismic end, 4φ12 (9.4.8)
  Near(f.OutF(39), 452.389 / (200 * 400));    // R5
  EXPECT_FLOAT_EQ(f.OutF(42), 0.0f);          // R7: not a short-leg wall
  Near(f.OutF(38), 0.05);                     // R8
}

}  // namespace
}  // namespace membc

namespace membc {
namespace {

// With a report target the column routine hands its steps (clauses 11.1.6, 6.2.3/6.2.4, 6.2.17,
// 6.2.15, 8.5.1/11.4.12) and both pointers to the writer; the outputs equal a plain call's.
TEST(ColumnUniaxialBinding, ReportStepsReachTheWriter) {
  namespace a = arg::column_uniaxial_bending;
  auto make = [] {
    test::Frame f("column_uniaxial_bending", -9.0f);
    f.F(a::b, 400).F(a::h, 500).F(a::at, 40).F(a::l0, 3000).F(a::l0_out, 3000).F(a::grade, 30);
    f.F(a::fy, 360).I(a::seismic_class, 5).F(a::n_comp, 800).F(a::m, 200);
    return f;
  };
  std::vector<ReportStep> got;
  int target = 0, context = 0;
  void* gotTarget = nullptr;
  SetReportWriter([&](const char*, const std::vector<ReportStep>& steps, void* t, void*) {
    got = steps;
    gotTarget = t;
  });
  test::Frame plain = make();
  plain.Call();
  test::Frame noted = make();
  noted.SetReport(&target, &context);
  noted.Call();
  SetReportWriter(nullptr);
  EXPECT_EQ(gotTarget, &target);
  EXPECT_EQ(noted.OutF(a::as_side), plain.OutF(a::as_side));
  bool sawFlexure = false;
  for (const ReportStep& s : got) sawFlexure = sawFlexure || (s.clause == "6.2.17" && s.unit == "mm2");
  EXPECT_TRUE(sawFlexure);
}

}  // namespace
}  // namespace membc
