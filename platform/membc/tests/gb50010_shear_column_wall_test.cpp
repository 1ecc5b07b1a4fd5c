// Column and wall shear engines, textbook cases worked by hand beside each row.
// C30: fc 14.3, ft 1.43, βc 1.0.
#include <gtest/gtest.h>

#include <cmath>

#include "membc/ShearInput.h"

namespace membc::gb50010 {
namespace {

void Near(double actual, double hand) { EXPECT_NEAR(actual, hand, std::fabs(hand) * 0.005 + 1e-9); }

ShearInput Column400x500(double lambda, double V, double N) {
  ShearInput in;
  in.section_class = 2;
  in.b = 400;
  in.h = 500;
  in.a = 40;
  in.lambda = lambda;
  EXPECT_TRUE(ConcreteFor(30, in.concrete).ok());
  in.fyv = 270;
  in.fy = 360;
  in.s = 100;
  in.v = V;
  in.n = N;
  return in;
}

ShearResult Shear(const ShearInput& in, Outcome (*engine)(const ShearInput&, ShearResult&, Report*)) {
  ShearResult r;
  Outcome o = engine(in, r, nullptr);
  EXPECT_TRUE(o.ok()) << o.refusal;
  return r;
}

// 6.3.12, b·h0 = 400·460, ft b h0 = 263120, fyv h0 = 124200 (Asv per s = 100 mm):
struct ColumnCase {
  const char* what;
  double lambda, V, N;
  double hand;
};
TEST(ShearColumn, NonSeismicCases) {
  const ColumnCase cases[] = {
      // λ = 0.5 → 1: Vc = 1.75/2·263120 + 0.07·500e3 = 265230; (400e3 − Vc)·100/124200
      {"lambda clamped at 1", 0.5, 400, 500, (400e3 - 265230) * 100 / 124200},
      // λ = 4 → 3, N = 1200 > 0.3 fc A = 858 kN: Vc = 1.75/4·263120 + 0.07·858e3 = 175175
      {"lambda clamped at 3, N above 0.3 fc A", 4, 400, 1200, (400e3 - 175175) * 100 / 124200},
      // 6.3.14 tension: Vc = 1.75/3·263120 − 0.2·300e3 = 93487 (> 0.36 ft b s/fyv = 76.3)
      {"tension", 2, 300, -300, (300e3 - (1.75 / 3 * 263120 - 60e3)) * 100 / 124200},
      // tension where 0.36 ft b h0 governs: V = 100 → 0.36·1.43·400·100/270
      {"tension, 0.36 ft b h0", 2, 100, -300, 0.36 * 1.43 * 400 * 100 / 270},
  };
  for (const ColumnCase& c : cases) {
    ShearResult r = Shear(Column400x500(c.lambda, c.V, c.N), ShearColumn);
    SCOPED_TRACE(c.what);
    Near(r.asv, c.hand);
    EXPECT_DOUBLE_EQ(r.gamma_re, 1.0);
    Near(r.limit_stress, 0.25 * 14.3);  // hw/b = 460/400 ≤ 4
  }
}

// 11.4.7, grade two: γRE 0.85; Vc = 1.05/3·263120 + 0.056·500e3 = 120092;
// Asv = (0.85·400e3 − Vc)·100/124200; 11.4.6 with λ = 2: 0.15 βc fc.
TEST(ShearColumn, Seismic) {
  ShearInput in = Column400x500(2, 400, 500);
  in.seismic = {2, 1};
  ShearResult r = Shear(in, ShearColumn);
  Near(r.gamma_re, 0.85);
  Near(r.asv, (340e3 - 120092) * 100 / 124200);
  Near(r.limit_coef, 0.15);
  Near(r.limit_stress, 0.15 * 14.3);
  Near(r.shear_stress, 0.85 * 400e3 / (400 * 460));
  Near(r.asv_min, 2 * M_PI * 16);  // two legs φ8
  // 11.4.17: n = 500e3/(14.3·2e5) = 0.175 → λv 0.08, ρv = max(0.08·16.7/270, 0.6 %), and
  // λ ≤ 2 asks 1.2 %; core 340 × 440: Asv per s = ρv·bc·hc·s/(bc + hc).
  Near(r.asv_volume, 0.012 * 340 * 440 * 100 / 780);
  in.lambda = 2.5;  // λ > 2 → 0.2; grade two 0.6 % now governs the volumetric ratio
  r = Shear(in, ShearColumn);
  Near(r.limit_coef, 0.2);
  Near(r.asv_volume, 0.006 * 340 * 440 * 100 / 780);
}

// Special shape (T): web 200×600 with a flange 800×200, a = 40, λ = 2, N = 300, non-seismic.
// Direction 1 (b·h0 = 200·560): Vc = 1.75/3·1.43·112000 + 0.07·300e3 = 114427.
// Direction 2 (flange: 200·(800 − 40)): Vc = 1.75/3·1.43·152000 + 21000 = 147793.
TEST(ShearColumn, SpecialShapeBothDirections) {
  ShearInput in = Column400x500(2, 200, 300);
  in.b = 200;
  in.h = 600;
  in.bf_top = 800;
  in.hf_top = 200;
  in.v2 = 100;
  ShearResult r = Shear(in, ShearColumn);
  double dir1 = (200e3 - 114427) * 100 / (270 * 560.0);
  Near(r.asv, dir1);
  in.v2 = 300;
  r = Shear(in, ShearColumn);
  Near(r.asv, (300e3 - 147793) * 100 / (270 * 760.0));
  Near(r.shear_stress2, 300e3 / (200 * 760.0));
  Near(r.limit_coef2, 0.25);
}

// Circle (6.3.15): D = 600 → b = 1.76 r = 528, h0 = 1.6 r = 480; λ = 2, V = 400, N = 500:
// Vc = 1.75/3·1.43·528·480 + 0.07·500e3; Asv = (V − Vc)·100/(270·480).
TEST(ShearColumn, CircularColumn) {
  ShearInput in = Column400x500(2, 400, 500);
  in.b = 600;
  in.h = 0;
  ShearResult r = Shear(in, ShearColumn);
  double vc = 1.75 / 3 * 1.43 * 528 * 480 + 0.07 * 500e3;
  Near(r.asv, (400e3 - vc) * 100 / (270 * 480.0));
  Near(r.shear_stress, 400e3 / (528 * 480.0));
}

ShearInput Wall200x2000(double lambda, double V, double N) {
  ShearInput in;
  in.section_class = 3;
  in.b = 200;
  in.h = 2000;
  in.a = 100;
  in.lambda = lambda;
  EXPECT_TRUE(ConcreteFor(30, in.concrete).ok());
  in.fyv = 360;
  in.fy = 360;
  in.s = 200;
  in.v = V;
  in.n = N;
  return in;
}

// 6.3.21 / 6.3.22 / 11.7.4: 0.5 ft b h0 = 271700, 0.4 ft b h0 = 217360, fyv h0 = 684000
// (Ash per s = 200 mm); 0.2 fc b h = 1144 kN.
TEST(ShearWall, Cases) {
  struct Case {
    const char* what;
    double lambda, V, N;
    int grade, comb;
    double hand;
  };
  const Case cases[] = {
      {"lambda clamped at 1.5", 1.0, 800, 1000, 5, 0, (800e3 - (271700 + 130e3) / 1.0) * 200 / 684000},
      {"lambda clamped at 2.2, N above 0.2 fc b h", 3, 800, 2000, 5, 0,
       (800e3 - (271700 + 0.13 * 1144e3) / 1.7) * 200 / 684000},
      {"tension", 2, 300, -500, 5, 0, (300e3 - (271700 - 65e3) / 1.5) * 200 / 684000},
      {"seismic grade two", 2, 800, 1000, 2, 1, (680e3 - (217360 + 100e3) / 1.5) * 200 / (0.8 * 684000)},
  };
  for (const Case& c : cases) {
    ShearInput in = Wall200x2000(c.lambda, c.V, c.N);
    in.seismic = {c.grade, c.comb};
    SCOPED_TRACE(c.what);
    Near(Shear(in, ShearWall).asv, c.hand);
  }
}

TEST(ShearWall, LimitsAndMinimumRatio) {
  ShearInput in = Wall200x2000(2, 100, 1000);
  ShearResult r = Shear(in, ShearWall);
  EXPECT_DOUBLE_EQ(r.asv, 0.0);
  Near(r.asv_min, 0.002 * 200 * 200);  // 9.4.4
  Near(r.rho_sv, 0.002);
  Near(r.limit_stress, 0.25 * 14.3);
  in.seismic = {2, 1};
  r = Shear(in, ShearWall);
  Near(r.rho_sv, 0.0025);            // 11.7.14
  Near(r.limit_coef, 0.15);          // 11.7.3, λ ≤ 2.5
  Near(r.shear_stress, 0.85 * 100e3 / (200 * 1900));
  in.lambda = 3;
  Near(Shear(in, ShearWall).limit_coef, 0.2);
  in.seismic = {0, 1};
  in.section_class = 9;
  Near(Shear(in, ShearWall).rho_sv, 0.004);  // special grade, strengthened zone
}

}  // namespace
}  // namespace membc::gb50010
