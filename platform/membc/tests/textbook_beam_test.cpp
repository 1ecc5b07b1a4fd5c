// Textbook cases of the beam flexure routines, each computed by hand (within 0.5 %).
// C30: fc = 14.3, ft = 1.43; HRB400: fy = 360, Es = 2.0e5; alpha1 = 1.0, beta1 = 0.8,
// eps_cu = 0.0033, xi_b = 0.8 / (1 + 360 / (2e5 * 0.0033)) = 0.5176 (6.2.7-1).
#include <gtest/gtest.h>

#include "test_support.h"

namespace membc {
namespace {

using test::ExpectNear;
using test::Frame;
namespace bb = arg::beam_bending;
namespace bt = arg::beam_bending_tension;

struct Beam {
  float b = 250, h = 500, bf_top = 0, hf_top = 0, bf_bot = 0, hf_bot = 0, at = 40, ab = 40, span = 6000;
  float grade = 30, fy = 360;
  float diag_area = 0, diag_lever = 0, diag_angle = 0, extra_comp = 0;
  int seismic_class = 5, comb = 0, kind = 0;
  float mx = 0;
};

Frame CallBending(const Beam& c) {
  Frame f("beam_bending");
  f.F(bb::b, c.b).F(bb::h, c.h).F(bb::bf_top, c.bf_top).F(bb::hf_top, c.hf_top).F(bb::bf_bot, c.bf_bot);
  f.F(bb::hf_bot, c.hf_bot).F(bb::at, c.at).F(bb::ab, c.ab).F(bb::span, c.span).F(bb::grade, c.grade);
  f.F(bb::fy, c.fy).F(bb::fy_comp, c.fy).F(bb::diag_fy, c.fy).F(bb::diag_area, c.diag_area);
  f.F(bb::diag_lever, c.diag_lever).F(bb::diag_angle, c.diag_angle).F(bb::extra_comp, c.extra_comp);
  f.I(bb::seismic_class, c.seismic_class).I(bb::comb_code, c.comb).I(bb::member_kind, c.kind).F(bb::mx, c.mx);
  f.Call();
  EXPECT_FALSE(LastCallUnavailable());
  return f;
}

TEST(MembCTextbookBeam, SinglyReinforcedRectangle) {
  // 250x500, a = 40, h0 = 460, M = 150 kN*m (6.2.10):
  // alpha_s = 150e6 / (14.3*250*460^2) = 0.19829; xi = 1 - sqrt(1 - 2*0.19829) = 0.22320;
  // x = 102.67 mm; As = 14.3*250*102.67/360 = 1019.6 mm2; rho = 1019.6/125000 = 0.008157.
  Beam c;
  c.mx = 150;
  Frame f = CallBending(c);
  ExpectNear(f.OutF(bb::alpha_s), 0.19829, "alpha_s");
  ExpectNear(f.OutF(bb::x), 102.67, "x");
  ExpectNear(f.OutF(bb::as), 1019.6, "As");
  ExpectNear(f.OutF(bb::as_calc), 1019.6, "As calc");
  ExpectNear(f.OutF(bb::rho), 0.008157, "rho");
  ExpectNear(f.OutF(bb::xi_b), 0.5176, "xi_b");
  ExpectNear(f.OutF(bb::h0), 460, "h0");
  ExpectNear(f.OutF(bb::as_comp), 0, "As'");
  // 8.5.1: max(0.20 %, 45*1.43/360 = 0.179 %) * 250*500 = 250 mm2
  ExpectNear(f.OutF(bb::as_min), 250, "As,min");
  ExpectNear(f.OutF(bb::rho_min), 0.002, "rho_min");
  ExpectNear(f.OutF(bb::rho_max), 0.025, "rho_max");
  EXPECT_EQ(f.OutI(bb::status), 0);
}

TEST(MembCTextbookBeam, MinimumSteelGoverns) {
  // M = 20 kN*m: alpha_s = 20e6/(14.3*250*460^2) = 0.02644, xi = 0.02680, As = 14.3*250*12.33/360 = 122.4
  // below As,min = 250 (8.5.1); the caller folds max(As, As,min).
  Beam c;
  c.mx = 20;
  Frame f = CallBending(c);
  ExpectNear(f.OutF(bb::as), 122.4, "As");
  ExpectNear(f.OutF(bb::as_min), 250, "As,min");
}

TEST(MembCTextbookBeam, DoublyReinforcedAtXiB) {
  // M = 400 kN*m: alpha_s = 0.5288 > xi_b*(1 - xi_b/2): x = 0.5176*460 = 238.12 mm;
  // Mu1 = 14.3*250*238.12*(460 - 119.06) = 290.2e6; As' = (400e6 - Mu1)/(360*(460-40)) = 726.0;
  // As = (14.3*250*238.12 + 360*726.0)/360 = 3090.6 (6.2.10-1/2).
  Beam c;
  c.mx = 400;
  Frame f = CallBending(c);
  ExpectNear(f.OutF(bb::x), 238.12, "x");
  ExpectNear(f.OutF(bb::xi), 0.5176, "xi");
  ExpectNear(f.OutF(bb::as_comp_calc), 726.0, "As' calc");
  ExpectNear(f.OutF(bb::as_comp), 726.0, "As'");
  ExpectNear(f.OutF(bb::as), 3090.6, "As");
}

TEST(MembCTextbookBeam, CompressionZoneBelowTwiceCover) {
  // 6.2.14: As' = 1000 present, a' = 60, M = 200: x by 6.2.10 with As' = 35.4 mm < 2a' = 120;
  // As = 200e6/(360*(460-60)) = 1388.9, less than the section without As' (1432.3).
  Beam c;
  c.at = 60;
  c.extra_comp = 1000;
  c.mx = 200;
  Frame f = CallBending(c);
  ExpectNear(f.OutF(bb::as), 1388.9, "As");
}

TEST(MembCTextbookBeam, SeismicFrameEndBottomToTopRule) {
  // Grade two frame end, hogging 300 kN*m, 300x600, h0 = 560, gammaRE = 0.75 (11.1.6):
  // M = 225e6; alpha_s = 0.16724; xi = 0.18421 < 0.35 (11.3.1); As = 1229.3;
  // 11.3.6-2: bottom >= 0.3*1229.3 = 368.8; Table 11.3.6-1 support grade two:
  // max(0.30 %, 65*1.43/360 = 0.258 %) * 300*600 = 540.
  Beam c;
  c.b = 300, c.h = 600, c.seismic_class = 2, c.comb = 1, c.kind = 1, c.mx = -300;
  Frame f = CallBending(c);
  ExpectNear(f.OutF(bb::gamma_re), 0.75, "gammaRE");
  ExpectNear(f.OutF(bb::as), 1229.3, "As");
  ExpectNear(f.OutF(bb::as_comp_min), 368.8, "As' min");
  ExpectNear(f.OutF(bb::as_comp), 368.8, "As'");
  ExpectNear(f.OutF(bb::as_comp_calc), 0, "As' by moment");
  ExpectNear(f.OutF(bb::end_xh0), 0.18421, "x/h0");
  ExpectNear(f.OutF(bb::end_xh0_limit), 0.35, "x/h0 limit");
  ExpectNear(f.OutF(bb::as_min), 540, "As,min");
}

TEST(MembCTextbookBeam, SeismicFrameEndDepthLimit) {
  // Grade one, hogging 600 kN*m: M = 450e6, xi = 0.4256 > 0.25 (11.3.1): x = 140;
  // Mu1 = 14.3*300*140*(560-70) = 294.3e6; As' = (450e6 - Mu1)/(360*520) = 831.8;
  // As = (14.3*300*140 + 360*831.8)/360 = 2500.1; 11.3.6-2: As' >= 0.5*2500.1 = 1250.0.
  Beam c;
  c.b = 300, c.h = 600, c.seismic_class = 1, c.comb = 1, c.kind = 1, c.mx = -600;
  Frame f = CallBending(c);
  ExpectNear(f.OutF(bb::end_xh0), 0.25, "x/h0");
  ExpectNear(f.OutF(bb::end_xh0_limit), 0.25, "limit");
  ExpectNear(f.OutF(bb::as_comp_calc), 831.8, "As' by moment");
  ExpectNear(f.OutF(bb::as), 2500.1, "As");
  ExpectNear(f.OutF(bb::as_comp), 1250.0, "As' with 11.3.6-2");
}

TEST(MembCTextbookBeam, TSectionAxisInFlangeAndInWeb) {
  // In the flange: bf' = 1000, hf' = 100, b = 250, h = 600, h0 = 560, M = 300:
  // 14.3*1000*100*(560-50) = 729.3e6 >= 300e6 (6.2.11-1): rectangle 1000 wide,
  // alpha_s = 0.06690, x = 38.81, As = 14.3*1000*38.81/360 = 1541.5.
  Beam c;
  c.h = 600, c.bf_top = 1000, c.hf_top = 100, c.mx = 300;
  Frame f = CallBending(c);
  ExpectNear(f.OutF(bb::x), 38.81, "x in flange");
  ExpectNear(f.OutF(bb::as), 1541.5, "As in flange");
  // In the web: bf' = 500, hf' = 80, M = 450: 14.3*500*80*520 = 297.4e6 < 450e6 (6.2.11-2);
  // overhangs 14.3*250*80 = 286000 N at 520 mm = 148.72e6; web alpha_s = 0.26873, xi = 0.31990;
  // As = (14.3*250*0.3199*560 + 286000)/360 = 2573.4.
  c.bf_top = 500, c.hf_top = 80, c.mx = 450;
  Frame w = CallBending(c);
  ExpectNear(w.OutF(bb::alpha_s), 0.26873, "alpha_s web");
  ExpectNear(w.OutF(bb::as), 2573.4, "As in web");
}

TEST(MembCTextbookBeam, HoggingTWithFlangeInTension) {
  // Top flange 1000x100 in tension under -300 kN*m: the bottom (web) is the compression zone,
  // alpha_s = 300e6/(14.3*250*560^2) = 0.26759, As = 1769.7; the minimum counts the tension
  // flange (8.5.1): 0.002*(250*600 + 750*100) = 450, ratio 450/150000 = 0.003.
  Beam c;
  c.h = 600, c.bf_top = 1000, c.hf_top = 100, c.mx = -300;
  Frame f = CallBending(c);
  ExpectNear(f.OutF(bb::as), 1769.7, "As");
  ExpectNear(f.OutF(bb::as_min), 450, "As,min");
  ExpectNear(f.OutF(bb::rho_min), 0.003, "rho_min");
}

TEST(MembCTextbookBeam, CouplingBeamSymmetricWithAndWithoutDiagonalBars) {
  // Kind 6, 200x600, a = 40, M = -150: As = As' = 150e6/(360*(560-40)) = 801.3 (6.2.14).
  // Diagonal bars 400 mm2 at 30 degrees, lever 300 from the top: horizontal force
  // 360*400*cos30 = 124708 N at (600-40) - 300 = 260 mm: 32.42e6; As = (150e6 - 32.42e6)/(360*520) = 628.1.
  Beam c;
  c.b = 200, c.h = 600, c.kind = 6, c.mx = -150, c.span = 1200;
  Frame f = CallBending(c);
  ExpectNear(f.OutF(bb::as), 801.3, "As");
  ExpectNear(f.OutF(bb::as_comp), 801.3, "As'");
  c.diag_area = 400, c.diag_angle = 30, c.diag_lever = 300;
  Frame d = CallBending(c);
  ExpectNear(d.OutF(bb::as), 628.1, "As with diagonals");
}

TEST(MembCTextbookBeam, DeepBeamAppendixG) {
  // 250x1500, l0 = 3000 (l0/h = 2: as = 0.1h, h0 = 1350), M = 1000 (G.0.2):
  // alpha_d = 0.80 + 0.04*2 = 0.88; x = 0.2*h0 = 270 governs (As*fy/(alpha1*fc*b) = 261.6);
  // z = 0.88*(1350 - 135) = 1069.2; As = 1000e6/(360*1069.2) = 2598.0.
  Beam c;
  c.h = 1500, c.span = 3000, c.kind = 3, c.mx = 1000;
  Frame f = CallBending(c);
  ExpectNear(f.OutF(bb::h0), 1350, "h0");
  ExpectNear(f.OutF(bb::x), 270, "x");
  ExpectNear(f.OutF(bb::as), 2598.0, "As");
}

TEST(MembCTextbookBeam, TransferBeamAndVerticalSeismicMinimum) {
  // Transfer beam (kind 2), JGJ 3-2010 10.2.7-1: non-seismic 0.30 % of 250*500 = 375;
  // grade one under a seismic combination 0.50 % = 625 (above Table 11.3.6-1's span value
  // max(0.30 %, 65*1.43/360 = 0.258 %)).
  Beam c;
  c.kind = 2, c.mx = 20;
  ExpectNear(CallBending(c).OutF(bb::as_min), 375, "non-seismic transfer");
  c.seismic_class = 1, c.comb = 1;
  ExpectNear(CallBending(c).OutF(bb::as_min), 625, "grade one transfer");
  // Vertical seismic only (code 4): gammaRE 1.0, detailing of the grade: frame end grade two,
  // hogging 300: alpha_s = 300e6/(14.3*250*460^2) = 0.39658 -> xi = 0.5457 > 0.35: x = 161;
  // Mu1 = 14.3*250*161*(460 - 80.5) = 218.4e6; As' = (300e6 - 218.4e6)/(360*420) = 539.5;
  // As = (14.3*250*161 + 360*539.5)/360 = 2138.3; 11.3.6-2: As' >= 0.3*2138.3 = 641.5.
  Beam v;
  v.seismic_class = 2, v.comb = 4, v.kind = 1, v.mx = -300;
  Frame f = CallBending(v);
  ExpectNear(f.OutF(bb::gamma_re), 1.0, "gammaRE");
  ExpectNear(f.OutF(bb::as_comp_calc), 539.5, "As' by moment");
  ExpectNear(f.OutF(bb::as), 2138.3, "As");
  ExpectNear(f.OutF(bb::as_comp), 641.5, "As' with 11.3.6-2");
}

Frame CallTension(float mx, float n_comp) {
  Frame f("beam_bending_tension");
  f.F(bt::b, 300).F(bt::h, 500).F(bt::at, 40).F(bt::ab, 40).F(bt::span, 6000).F(bt::grade, 30);
  f.F(bt::fy, 360).F(bt::fy_comp, 360).I(bt::seismic_class, 5).I(bt::comb_code, 0);
  f.F(bt::mx, mx).F(bt::n_comp, n_comp);
  f.Call();
  EXPECT_FALSE(LastCallUnavailable());
  return f;
}

TEST(MembCTextbookBeam, SmallEccentricTension) {
  // 300x500, a = a' = 40, M = 20, N = 500 (tension): e0 = 40 <= 250 - 40 (6.2.23):
  // e = 250 - 40 - 40 = 170, e' = 250 - 40 + 40 = 250;
  // As = 500e3*250/(360*(460-40)) = 826.7; As' = 500e3*170/(360*420) = 562.2.
  Frame f = CallTension(20, -500);
  ExpectNear(f.OutF(bt::as), 826.7, "As");
  ExpectNear(f.OutF(bt::as_comp), 562.2, "As'");
  ExpectNear(f.OutF(bt::as_min), 300, "As,min = 0.002*300*500");
}

TEST(MembCTextbookBeam, LargeEccentricTension) {
  // M = 150, N = 100: e0 = 1500 > 210; e = 1500 - 250 + 40 = 1290 (6.2.23-4):
  // alpha_s = 100e3*1290/(14.3*300*460^2) = 0.14211, xi = 0.15396, x = 70.82;
  // As = (100e3 + 14.3*300*70.82)/360 = 1121.7 (6.2.23-3).
  Frame f = CallTension(-150, -100);
  ExpectNear(f.OutF(bt::x), 70.82, "x");
  ExpectNear(f.OutF(bt::as), 1121.7, "As");
  ExpectNear(f.OutF(bt::as_comp), 0, "As'");
}

}  // namespace
}  // namespace membc
