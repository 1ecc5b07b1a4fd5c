// Textbook cases of gj_shear_torsion for beams and of the stud capacity, computed by hand
// (within 0.5 %). C30: fc = 14.3, ft = 1.43; stirrups HPB300 fyv = 270; bars HRB400 fy = 360.
#include <gtest/gtest.h>

#include "test_support.h"

namespace membc {
namespace {

using test::ExpectNear;
using test::Frame;
namespace gs = arg::gj_shear_torsion;

struct Sec {
  int cls = 1;
  float b = 250, h = 500, a = 40, span = 6000, s = 100, angle = 0;
  int seismic_class = 5, comb = 0;
  float v = 0, t = 0;
};

Frame CallShear(const Sec& c) {
  Frame f("gj_shear_torsion");
  f.I(gs::section_class, c.cls).F(gs::b, c.b).F(gs::h, c.h).F(gs::at, c.a).F(gs::span, c.span);
  f.F(gs::grade, 30).F(gs::fyv, 270).F(gs::fy, 360).F(gs::s, c.s).I(gs::seismic_class, c.seismic_class);
  f.I(gs::comb_code, c.comb).F(gs::diag_angle, c.angle).F(gs::v, c.v).F(gs::t, c.t);
  f.Call();
  EXPECT_FALSE(LastCallUnavailable());
  return f;
}

TEST(MembCTextbookShear, StirrupsByCalculationMinimumAndOverLimit) {
  // 250x500, h0 = 460, s = 100. 6.3.1: hw/b = 1.84 <= 4: 0.25*14.3 = 3.575 N/mm2.
  // 6.3.4-2: V = 250: Asv/s = (250e3 - 0.7*1.43*250*460)/(270*460) = (250000 - 115115)/124200
  // = 1.0860, Asv = 108.6 per 100; 9.2.9: 0.24*1.43/270*250*100 = 31.78; rho = 108.6/25000.
  Sec c;
  c.v = 250;
  Frame f = CallShear(c);
  ExpectNear(f.OutF(gs::limit_stress), 3.575, "limit");
  ExpectNear(f.OutF(gs::shear_stress), 2.1739, "V/(b h0)");
  ExpectNear(f.OutF(gs::asv), 108.60, "Asv");
  ExpectNear(f.OutF(gs::asv_min), 31.78, "Asv,min");
  ExpectNear(f.OutF(gs::rho_sv), 0.004344, "rho_sv");
  ExpectNear(f.OutF(gs::gamma_re), 1.0, "gammaRE");
  // V = 130: Asv = (130000 - 115115)/124200*100 = 11.98 < 31.78: the ratio is the minimum's.
  c.v = 130;
  Frame m = CallShear(c);
  ExpectNear(m.OutF(gs::asv), 11.98, "Asv small");
  ExpectNear(m.OutF(gs::rho_sv), 0.0012711, "rho_sv by minimum");
  // V = 500: 500e3/(250*460) = 4.348 > 3.575: the caller's ratio 4.348/3.575 = 1.216 flags it;
  // stirrups still designed: (500000 - 115115)/124200*100 = 309.9.
  c.v = 500;
  Frame o = CallShear(c);
  ExpectNear(o.OutF(gs::shear_stress) / o.OutF(gs::limit_stress), 1.2162, "over limit");
  ExpectNear(o.OutF(gs::asv), 309.9, "Asv over limit");
}

TEST(MembCTextbookShear, BeamWithAxialForce) {
  // V = 250 with N = 300 kN compression: 6.3.12 adds 0.07*300e3 = 21000 N (N < 0.3*14.3*250*500
  // = 536250 N): Asv = (250000 - 115115 - 21000)/124200*100 = 91.70.
  // With N = 200 kN tension (-N = -200): 6.3.14 takes 0.2*200e3 = 40000 N away:
  // Asv = (250000 - 115115 + 40000)/124200*100 = 140.81.
  namespace gs2 = arg::gj_shear_torsion;
  for (auto [n, want] : {std::pair{300.0f, 91.70}, std::pair{-200.0f, 140.81}}) {
    Frame f("gj_shear_torsion");
    f.I(gs2::section_class, 1).F(gs2::b, 250).F(gs2::h, 500).F(gs2::at, 40).F(gs2::span, 6000).F(gs2::grade, 30);
    f.F(gs2::fyv, 270).F(gs2::fy, 360).F(gs2::s, 100).I(gs2::seismic_class, 5).F(gs2::v, 250).F(gs2::n_comp, n);
    f.Call();
    ExpectNear(f.OutF(gs2::asv), want, "Asv with N");
  }
}

TEST(MembCTextbookShear, SeismicBeam) {
  // Grade two, seismic combination, l/h = 12: gammaRE = 0.85 (11.1.6), limit 0.20*14.3 = 2.86
  // (11.3.3); 11.3.4: Asv/s = (0.85*250e3 - 0.6*115115)/124200 = 1.15484 -> 115.5;
  // 11.3.9 grade two: 0.28*1.43/270*25000 = 37.07.
  Sec c;
  c.v = 250, c.seismic_class = 2, c.comb = 1;
  Frame f = CallShear(c);
  ExpectNear(f.OutF(gs::gamma_re), 0.85, "gammaRE");
  ExpectNear(f.OutF(gs::limit_stress), 2.86, "limit");
  ExpectNear(f.OutF(gs::shear_stress), 1.8478, "gammaRE V/(b h0)");
  ExpectNear(f.OutF(gs::asv), 115.48, "Asv");
  ExpectNear(f.OutF(gs::asv_min), 37.07, "Asv,min");
}

TEST(MembCTextbookShear, CouplingBeamShortSpanWithAndWithoutDiagonalBars) {
  // 200x600, h0 = 560, l = 1200 (l/h = 2 <= 2.5), grade two, V = 400:
  // 11.7.9: limit 0.15*14.3 = 2.145; Asv/s = (0.85*400e3 - 0.38*1.43*200*560)/(0.9*270*560)
  // = (340000 - 60860.8)/136080 = 2.0513 -> 205.1 per 100.
  Sec c;
  c.cls = 7, c.b = 200, c.h = 600, c.span = 1200, c.seismic_class = 2, c.comb = 1, c.v = 400;
  Frame f = CallShear(c);
  ExpectNear(f.OutF(gs::limit_stress), 2.145, "limit");
  ExpectNear(f.OutF(gs::asv), 205.13, "Asv");
  ExpectNear(f.OutF(gs::diag_area), 0, "no diagonal bars");
  // Concentrated diagonal bars at 30 degrees (11.7.10): Asd = 0.85*400e3/(2*360*0.5) = 944.4;
  // section limit 0.25*14.3 = 3.575.
  c.cls = 27, c.angle = 30;
  Frame d = CallShear(c);
  ExpectNear(d.OutF(gs::diag_area), 944.4, "Asd concentrated");
  ExpectNear(d.OutF(gs::limit_stress), 3.575, "limit with diagonals");
  // Crossed bars, eta = 0.6: Asd = (340000 - 0.4*1.43*200*560)/((2*0.5 + 0.36)*360) = 563.6.
  c.cls = 17;
  Frame x = CallShear(c);
  ExpectNear(x.OutF(gs::diag_area), 563.6, "Asd crossed");
}

TEST(MembCTextbookShear, ShearWithTorsionAndPureTorsion) {
  // 250x500, V = 100, T = 10: Wt = 250^2*(3*500 - 250)/6 = 13.021e6 (6.4.3);
  // 0.175 ft Wt = 3.258e6 < T (torsion counts), 0.35 ft b h0 = 57557 < V (shear counts) (6.4.12).
  // beta_t = 1.5/(1 + 0.5*100e3*13.021e6/(10e6*250*460)) = 0.95778 (6.4.8-5);
  // shear Asv/s = (100e3 - (1.5 - 0.95778)*115115)/124200 = 0.30259 (6.4.8-2);
  // core 27.5 mm in: bcor = 195, hcor = 445, Acor = 86775, ucor = 1280; zeta = 1.2;
  // Ast1/s = (10e6 - 0.95778*0.35*1.43*13.021e6)/(1.2*sqrt(1.2)*270*86775) = 0.12203 (6.4.8-3);
  // Asv = (0.30259 + 2*0.12203)*100 = 54.66; Astl = 1.2*270*0.12203*1280/360 = 140.6;
  // 9.2.5: 0.6*sqrt(10e6/(100e3*250))*1.43/360*250*500 = 188.4 governs Ast.
  // Section: V/(b h0) + T/(0.8 Wt) = 0.8696 + 0.96 = 1.8296 (6.4.1).
  Sec c;
  c.v = 100, c.t = 10;
  Frame f = CallShear(c);
  ExpectNear(f.OutF(gs::asv), 54.66, "Asv");
  ExpectNear(f.OutF(gs::ast1), 12.203, "Ast1");
  ExpectNear(f.OutF(gs::ast_calc), 140.57, "Astl calc");
  ExpectNear(f.OutF(gs::ast), 188.42, "Astl with 9.2.5");
  ExpectNear(f.OutF(gs::shear_stress), 1.8296, "stress");
  // 9.2.10 with torsion: 0.28*1.43/270*25000 = 37.07
  ExpectNear(f.OutF(gs::asv_min), 37.07, "Asv,min with torsion");
  // Shear below 0.35 ft b h0 (V = 50) is neglected: pure torsion (6.4.4),
  // Ast1/s = (10e6 - 0.35*1.43*13.021e6)/(1.2*sqrt(1.2)*270*86775) = 0.11309; Asv = 2*Ast1 = 22.62;
  // 9.2.5 with T/(V b) = 2: 0.6*sqrt(2)*1.43/360*125000 = 421.3.
  c.v = 50;
  Frame p = CallShear(c);
  ExpectNear(p.OutF(gs::ast1), 11.309, "Ast1 pure torsion");
  ExpectNear(p.OutF(gs::asv), 2 * p.OutF(gs::ast1), "Asv = 2 Ast1");
  ExpectNear(p.OutF(gs::ast), 421.3, "Astl pure torsion");
}

TEST(MembCTextbookShear, BoxSectionTorsion) {
  // Box 400 wide, 600 deep, walls 100 (b = 200), plates 100: hw = 400;
  // Wt = 400^2*(3*600 - 400)/6 - 200^2*(3*400 - 200)/6 = 30.667e6 (6.4.3-4);
  // alpha_h = 2.5*100/400 = 0.625 (6.4.6). T = 30, V = 0: pure torsion;
  // core 345 x 545: Ast1/s = (30e6 - 0.35*0.625*1.43*30.667e6)/(1.2*sqrt(1.2)*270*188025) = 0.30579;
  // Astl = 1.2*270*0.30579*1780/360 = 489.9 (above 9.2.5: 0.6*sqrt(2)*1.43/360*200*600 = 404.5);
  // hw/tw = 4: limit 0.25*14.3; stress T/(0.8 Wt) = 1.2228 (6.4.1).
  Frame f("gj_shear_torsion");
  namespace g = arg::gj_shear_torsion;
  f.I(g::section_class, 8).F(g::b, 200).F(g::h, 600).F(g::bf_top, 400).F(g::hf_top, 100).F(g::bf_bot, 400);
  f.F(g::hf_bot, 100).F(g::at, 40).F(g::span, 6000).F(g::grade, 30).F(g::fyv, 270).F(g::fy, 360).F(g::s, 100);
  f.I(g::seismic_class, 5).F(g::t, 30);
  f.Call();
  ASSERT_FALSE(LastCallUnavailable());
  ExpectNear(f.OutF(g::ast1), 30.579, "Ast1");
  ExpectNear(f.OutF(g::asv), 61.159, "Asv = 2 Ast1");
  ExpectNear(f.OutF(g::ast), 489.88, "Astl");
  ExpectNear(f.OutF(g::limit_stress), 3.575, "limit");
  ExpectNear(f.OutF(g::shear_stress), 1.2228, "stress");
}

TEST(MembCTextbookShear, TorsionBelowItsThreshold) {
  // T = 3 < 0.175 ft Wt = 3.258 kN*m: torsion neglected (6.4.12); V = 100 < 0.7 ft b h0 = 115.1:
  // no stirrups by calculation and no minimum ratio from 9.2.9 (V not above 0.7 ft b h0).
  Sec c;
  c.v = 100, c.t = 3;
  Frame f = CallShear(c);
  ExpectNear(f.OutF(gs::asv), 0, "Asv");
  ExpectNear(f.OutF(gs::ast), 0, "Astl");
  ExpectNear(f.OutF(gs::asv_min), 0, "Asv,min");
}

TEST(MembCTextbookStud, SolidSlabAndProfiledDeck) {
  namespace sn = arg::get_comb_beam_nvc;
  // d = 19: As = 283.53 mm2. C25 (Ec = 2.8e4, fc = 11.9): 0.43*283.53*sqrt(2.8e4*11.9) = 70.37 kN
  // < 0.7*283.53*400 = 79.39 kN (14.3.1). C30: 0.43*283.53*sqrt(3.0e4*14.3) = 79.85 > 79.39: fu governs.
  // Deck he = 75, bw = 150, hd = 120: (bw/he)((hd-he)/he) = 1.2; parallel 0.6*1.2 = 0.72 -> 50.67;
  // perpendicular n0 = 2: 0.85/sqrt(2)*1.2 = 0.7212 -> 50.76; n0 = 1: 1.02 -> 1.0 -> 70.37 (14.3.2).
  struct Case {
    float grade;
    int deck, parallel;
    float n0;
    double want;
  } cases[] = {{25, 0, 0, 1, 70.37}, {30, 0, 0, 1, 79.39}, {25, 1, 1, 1, 50.67}, {25, 1, 0, 2, 50.76},
               {25, 1, 0, 1, 70.37}};
  for (const Case& c : cases) {
    Frame f("get_comb_beam_nvc");
    f.F(sn::grade, c.grade).F(sn::stud_d, 19).I(sn::deck_parallel, c.parallel).F(sn::studs_per_row, c.n0);
    f.F(sn::stud_height, 120).I(sn::has_deck, c.deck).F(sn::rib_height, 75).F(sn::rib_width, 150);
    f.Call();
    EXPECT_FALSE(LastCallUnavailable());
    ExpectNear(f.OutF(sn::nvc), c.want, "Nvc");
  }
}

}  // namespace
}  // namespace membc
