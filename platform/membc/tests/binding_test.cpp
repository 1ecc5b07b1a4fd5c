// Binding: each caller's argument list, laid out position by position as the caller writes it
// (plain variables, the exported C routine), gives the hand value of one textbook case; the
// named positions the design library uses point at the same places.
#include <gtest/gtest.h>

#include "MembC.h"
#include "membc/Args.h"
#include "membc/Kernel.h"
#include "test_support.h"

namespace membc {
namespace {

using test::ExpectNear;

// Beam flexure as the concrete beam design calls it: 250x500, a = 40, C30, HRB400,
// M = 150 kN*m: As = 1019.6, ratio 0.008157, As,min = 250 (textbook case, 6.2.10).
TEST(MembCBinding, BeamBendingAsTheBeamFlexureCallsIt) {
  float b = 250, h = 500, bft = 0, hft = 0, bfb = 0, hfb = 0, at = 40, ab = 40, L = 6000, grade = 30;
  float fy = 360, fyc = 360, dfy = 0, darea = 0, dlever = 0, dangle = 0, pf = 0, pt = 0, ph = 0, extra = 0;
  int seis = 5, perf = 0, kind = 0, r1 = 1;
  float mx = 150;
  int r2 = 0, r3 = 0, r4 = 0, r5 = 0, opts[12] = {};
  int status = 0;
  float factor = 1.0f, v1 = 0, v2 = 0, v3 = 0, zend = 0, zend_ref = 0, z = 0, z_ref = 0, as1 = 0, as2 = 0;
  float asc1 = 0, asc2 = 0, rho = 0, rhoc = 0, asmin = 0, ascmin = 0, rhomin = 0, rhocmin = 0, rhomax = 0;
  beam_bending(&b, &h, &bft, &hft, &bfb, &hfb, &at, &ab, &L, &grade, &fy, &fyc, &dfy, &darea, &dlever, &dangle, &pf,
               &pt, &ph, &extra, &seis, &perf, &kind, &r1, &mx, &r2, &r3, &r4, &r5, opts, &status, &factor, &v1, &v2,
               &v3, &zend, &zend_ref, &z, &z_ref, &as1, &as2, &asc1, &asc2, &rho, &rhoc, &asmin, &ascmin, &rhomin,
               &rhocmin, &rhomax, nullptr, nullptr);
  ASSERT_FALSE(LastCallUnavailable());
  ExpectNear(as2, 1019.6, "tension area 2");
  ExpectNear(as1, 1019.6, "tension area 1");
  EXPECT_EQ(asc2, 0.0f);
  ExpectNear(rho, 0.008157, "tension ratio");
  ExpectNear(asmin, 250, "As,min");
  ExpectNear(rhomin, 0.002, "minimum ratio");
  ExpectNear(rhomax, 0.025, "maximum ratio");
  ExpectNear(z, 0.22320, "compression-zone value");
  ExpectNear(z_ref, 0.5176, "its reference");
  ExpectNear(zend / zend_ref, 0.22320 / 0.5176, "frame-end pair");
  // The positions the flexure folding reads.
  namespace a = arg::beam_bending;
  EXPECT_EQ(a::mx, 25);
  EXPECT_EQ(a::options, 30);
  EXPECT_EQ(a::as, 41);
  EXPECT_EQ(a::as_comp, 43);
  EXPECT_EQ(a::as_min, 46);
  EXPECT_EQ(a::rho_max, 50);
  EXPECT_EQ(a::kCount, 52);
}

// Bending with tension as the beam flexure calls it: 300x500, a = 40, M = 20, N = 500 tension
// (-N = -500): As = 826.7, As' = 562.2 (6.2.23, small eccentricity).
TEST(MembCBinding, BeamBendingTensionAsTheBeamFlexureCallsIt) {
  float b = 300, h = 500, at = 40, ab = 40, L = 6000, grade = 30, fy = 360, fyc = 360;
  float dfy = 0, darea = 0, dlever = 0, dangle = 0, pf = 0, pt = 0, ph = 0;
  int seis = 5, perf = 0, kind = 0;
  float mx = 20, negN = -500;
  int r3 = 0, r4 = 0, r5 = 0, opts[12] = {};
  float factor = 1.0f, o[18] = {};
  beam_bending_tension(&b, &h, &at, &ab, &L, &grade, &fy, &fyc, &dfy, &darea, &dlever, &dangle, &pf, &pt, &ph, &seis,
                       &perf, &kind, &mx, &negN, &r3, &r4, &r5, opts, &factor, &o[0], &o[1], &o[2], &o[3], &o[4],
                       &o[5], &o[6], &o[7], &o[8], &o[9], &o[10], &o[11], &o[12], &o[13], &o[14], &o[15], &o[16],
                       &o[17], nullptr, nullptr);
  ASSERT_FALSE(LastCallUnavailable());
  // The 19 values from the factor on, in beam_bending's order: tension area 2 is the 10th,
  // compression area 2 the 12th.
  ExpectNear(o[10 - 2], 826.7, "tension area 2");
  ExpectNear(o[12 - 2], 562.2, "compression area 2");
  EXPECT_EQ(arg::beam_bending_tension::as, 34);
  EXPECT_EQ(arg::beam_bending_tension::as_comp, 36);
}

// The coupling beam flexure: kind 6 (symmetric), diagonal values at 13-16, code value 1 at 24,
// parameter 713 at 28, kernel member code at 29. 200x600, M = -150: As = As' = 801.3 (6.2.14).
TEST(MembCBinding, BeamBendingAsTheCouplingBeamCallsIt) {
  float b = 200, h = 600, e1 = 0, e2 = 0, e3 = 0, e4 = 0, at = 40, ab = 40, L = 1200, grade = 30, fy = 360;
  float fy2 = 360, dfy = 0, darea = 0, dpos = 0, dangle = 0, pf = 0, pt = 0, ph = 0, zero = 0;
  int seis = 5, perf = 0, kind = 6, code1 = 1;
  float mx = -150;
  int c2 = 0, c3 = 0, p713 = 1, member_code = 0, sw[12] = {};
  int o31 = 0;
  float f32 = 1.0f, o[18] = {};
  beam_bending(&b, &h, &e1, &e2, &e3, &e4, &at, &ab, &L, &grade, &fy, &fy2, &dfy, &darea, &dpos, &dangle, &pf, &pt,
               &ph, &zero, &seis, &perf, &kind, &code1, &mx, &c2, &c3, &p713, &member_code, sw, &o31, &f32, &o[0],
               &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], &o[9], &o[10], &o[11], &o[12], &o[13], &o[14],
               &o[15], &o[16], &o[17], nullptr, nullptr);
  ASSERT_FALSE(LastCallUnavailable());
  ExpectNear(o[41 - 33], 801.3, "41 As");
  ExpectNear(o[43 - 33], 801.3, "43 As'");
  ExpectNear(o[50 - 33], 0.025, "50 maximum ratio");
}

// Shear as the beam shear design calls it: 250x500, V = 250, s = 100: Asv = 108.6 (6.3.4),
// Asv,min = 31.78 (9.2.9), shear reference 0.25*14.3 = 3.575, value 250e3/(250*460) = 2.174.
TEST(MembCBinding, ShearAsTheBeamShearCallsIt) {
  int cls = 1, s1 = 0;
  float b = 250, h = 500, bft = 0, hft = 0, bfb = 0, hfb = 0, at = 40, s2 = 1, L = 6000, grade = 30;
  float fyv = 270, fy = 360, s = 100;
  int seis = 5, perf = 0;
  float product = 0, angle = 0, V = 250, zero = 0, T = 0, negN = 0, s3 = 0;
  int s4 = 0, r2 = 0;
  float s5 = 0;
  int r5 = 0;
  float pf = 0;
  int code = 0, opts[12] = {};
  float factor = 1.0f;
  float o[20] = {};
  o[16] = o[17] = 1.0f;  // 17th and 18th preset 1.0
  gj_shear_torsion(&cls, &s1, &b, &h, &bft, &hft, &bfb, &hfb, &at, &s2, &L, &grade, &fyv, &fy, &s, &seis, &perf,
                   &product, &angle, &V, &zero, &T, &negN, &s3, &s4, &r2, &s5, &r5, &pf, &code, opts, &factor, &o[0],
                   &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], &o[9], &o[10], &o[11], &o[12], &o[13],
                   &o[14], &o[15], &o[16], &o[17], &o[18], &o[19], nullptr, nullptr);
  ASSERT_FALSE(LastCallUnavailable());
  EXPECT_EQ(factor, 1.0f);
  ExpectNear(o[6 - 1], 3.575, "6th shear reference");
  ExpectNear(o[8 - 1], 108.6, "8th Asv");
  ExpectNear(o[9 - 1], 31.78, "9th Asv,min");
  EXPECT_EQ(o[10 - 1], 0.0f);
  EXPECT_EQ(o[11 - 1], 0.0f);
  ExpectNear(o[19 - 1], 2.1739, "19th shear-compression value");
  EXPECT_GT(o[17 - 1], 0.0f);  // the shear limit the caller keeps beside the ratio
}

// The coupling beam shear: class 7, the record's factor 1.0 at 10, axial flag 0 at 23; grade
// two seismic, 200x600, l = 1200, V = 400: divisor 0.85 at 32, X = 0.15*14.3 = 2.145 at 38,
// Asv = 205.1 at 40, numerator 0.85*400e3/(200*560) = 3.036 at 51 (11.7.9).
TEST(MembCBinding, ShearAsTheCouplingBeamCallsIt) {
  int kind = 7, after = 0;
  float b = 200, h = 600, e[4] = {}, at = 40, factor10 = 1.0f, L = 1200, grade = 30, fyv = 270, fy = 360, s = 100;
  int seis = 2, perf = 1;
  float area = 0, angle = 0, vy = 400, z21 = 0, T = 0, axial = 0, r24 = 0;
  int r25 = 0, r26 = 0;
  float r27 = 0;
  int member_code = 0;
  float pf = 0;
  int p102 = 0, sw[12] = {};
  float D = 1.0f, o[20] = {};
  o[16] = o[17] = 1.0f;
  gj_shear_torsion(&kind, &after, &b, &h, &e[0], &e[1], &e[2], &e[3], &at, &factor10, &L, &grade, &fyv, &fy, &s,
                   &seis, &perf, &area, &angle, &vy, &z21, &T, &axial, &r24, &r25, &r26, &r27, &member_code, &pf,
                   &p102, sw, &D, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], &o[9], &o[10],
                   &o[11], &o[12], &o[13], &o[14], &o[15], &o[16], &o[17], &o[18], &o[19], nullptr, nullptr);
  ASSERT_FALSE(LastCallUnavailable());
  ExpectNear(D, 0.85, "32 divisor");
  ExpectNear(o[38 - 33], 2.145, "38 X");
  ExpectNear(o[40 - 33], 205.13, "40 Asv");
  ExpectNear(o[51 - 33], 3.0357, "51 numerator");
  namespace a = arg::gj_shear_torsion;
  EXPECT_EQ(a::gamma_re, 32);
  EXPECT_EQ(a::limit_stress, 38);
  EXPECT_EQ(a::asv, 40);
  EXPECT_EQ(a::ast, 43);
  EXPECT_EQ(a::ast1, 44);
  EXPECT_EQ(a::limit_coef, 49);
  EXPECT_EQ(a::shear_stress, 51);
}

// Stud capacity as the beam kernel record fills it: grade, stud value, parallel flag, studs per
// row, further value, deck flag, three deck values, capacity. C25, d = 19, deck parallel,
// he = 75, bw = 150, hd = 120: 70.37*0.72 = 50.67 kN (14.3.1, 14.3.2).
TEST(MembCBinding, StudCapacityAsTheBeamRecordCallsIt) {
  float tower = 25, stud = 19;
  int parallel = 1;
  float per_row = 1, further = 120;
  int deck = 1;
  float d1 = 75, d2 = 150, d3 = 0, cap = 0;
  get_comb_beam_nvc(&tower, &stud, &parallel, &per_row, &further, &deck, &d1, &d2, &d3, &cap);
  ASSERT_FALSE(LastCallUnavailable());
  ExpectNear(cap, 50.67, "capacity");
}

// Strength services as the member library's strength records call them.
TEST(MembCBinding, StrengthServicesAsTheStrengthRecordsCallThem) {
  float grade = 30, o1 = 0, o2 = 0, o3 = 0, o4 = 0, o5 = 0;
  concrete_strength(&grade, &o1, &o2, &o3, &o4, &o5);
  EXPECT_FLOAT_EQ(o1, 14.3f);
  EXPECT_FLOAT_EQ(o2, 1.43f);
  EXPECT_FLOAT_EQ(o3, 20.1f);
  EXPECT_FLOAT_EQ(o4, 2.01f);
  EXPECT_FLOAT_EQ(o5, 3.0e4f);
  int kind = 3;
  float fy = 0, fyk = 0, es = 0;
  steel_strength(&kind, &fy, &fyk, &es);
  EXPECT_FLOAT_EQ(fy, 360.0f);
  EXPECT_FLOAT_EQ(fyk, 400.0f);
  // ghRVXStren_Stl: grade code, m1 thickness, m2, m6..m14.
  int code = 80202;
  float m1 = 20, m2 = 0, m[9] = {};
  steel_plate_strength(&code, &m1, &m2, &m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &m[8]);
  ASSERT_FALSE(LastCallUnavailable());
  EXPECT_FLOAT_EQ(m[8 - 6], 295.0f);    // field 8: f of Q345, 16 < t <= 40
  EXPECT_FLOAT_EQ(m[13 - 6], 206000.0f);  // field 13: E
  EXPECT_FLOAT_EQ(m1, 20.0f);
}

}  // namespace
}  // namespace membc
