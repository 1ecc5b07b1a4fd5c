// Textbook values of the strength services: both ends and inside each table, an interpolated
// grade, each plate-thickness band (GB 50010 Tables 4.1.3-4.1.5, 4.2.2-1, 4.2.3-1;
// GB 50017-2017 Tables 4.4.1, 4.4.2; GB 50018 Table 4.2.1).
#include <gtest/gtest.h>

#include "test_support.h"

namespace membc {
namespace {

using test::Frame;

TEST(MembCTextbookStrength, Concrete) {
  namespace a = arg::concrete_strength;
  struct Case {
    float grade, fc, ft, fck, ftk, ec;
  } cases[] = {
      {15, 7.2f, 0.91f, 10.0f, 1.27f, 2.20e4f},
      {30, 14.3f, 1.43f, 20.1f, 2.01f, 3.00e4f},
      {80, 35.9f, 2.22f, 50.2f, 3.11f, 3.80e4f},
      // C32: 2/5 of the way from C30 to C35: fc = 14.3 + 0.4*2.4 = 15.26, ft = 1.43 + 0.4*0.14
      // = 1.486, fck = 20.1 + 0.4*3.3 = 21.42, ftk = 2.01 + 0.4*0.19 = 2.086, Ec = 3.06e4.
      {32, 15.26f, 1.486f, 21.42f, 2.086f, 3.06e4f},
  };
  for (const Case& c : cases) {
    Frame f("concrete_strength");
    f.F(a::grade, c.grade).Call();
    EXPECT_NEAR(f.OutF(a::fc), c.fc, 1e-3) << c.grade;
    EXPECT_NEAR(f.OutF(a::ft), c.ft, 1e-4) << c.grade;
    EXPECT_NEAR(f.OutF(a::fck), c.fck, 1e-3) << c.grade;
    EXPECT_NEAR(f.OutF(a::ftk), c.ftk, 1e-4) << c.grade;
    EXPECT_NEAR(f.OutF(a::ec), c.ec, 1.0) << c.grade;
  }
}

TEST(MembCTextbookStrength, Bars) {
  namespace a = arg::steel_strength;
  struct Case {
    int kind;
    float fy, fyk, es;
  } cases[] = {{1, 210, 235, 2.1e5f}, {12, 270, 300, 2.1e5f}, {2, 300, 335, 2.0e5f},
               {3, 360, 400, 2.0e5f}, {13, 435, 500, 2.0e5f}};
  for (const Case& c : cases) {
    Frame f("steel_strength");
    f.I(a::kind, c.kind).Call();
    EXPECT_EQ(f.OutF(a::fy), c.fy) << c.kind;
    EXPECT_EQ(f.OutF(a::fyk), c.fyk) << c.kind;
    EXPECT_EQ(f.OutF(a::es), c.es) << c.kind;
  }
}

TEST(MembCTextbookStrength, PlatesByThicknessBand) {
  namespace a = arg::steel_plate_strength;
  struct Case {
    int grade;
    float t;
    float f, fv, fy, fce, fu;
  } cases[] = {
      {80201, 16, 215, 125, 235, 320, 370}, {80201, 16.5f, 205, 120, 225, 320, 370}, {1, 100, 200, 115, 215, 320, 370},
      {80202, 10, 305, 175, 345, 400, 470}, {80202, 40, 295, 170, 335, 400, 470},    {80202, 63, 290, 165, 325, 400, 470},
      {80202, 70, 280, 160, 315, 400, 470}, {80202, 90, 270, 155, 305, 400, 470},    {80203, 50, 310, 180, 350, 415, 490},
      {80204, 80, 305, 175, 360, 440, 520}, {80205, 30, 390, 225, 440, 470, 550},    {80211, 30, 325, 190, 345, 415, 490},
      {80211, 60, 300, 175, 335, 415, 490},
  };
  for (const Case& c : cases) {
    Frame f("steel_plate_strength");
    f.I(a::grade, c.grade).F(a::thick, c.t).Call();
    ASSERT_FALSE(LastCallUnavailable()) << c.grade << " " << c.t;
    EXPECT_EQ(f.OutF(a::f), c.f) << c.grade << " " << c.t;
    EXPECT_EQ(f.OutF(a::fv), c.fv) << c.grade << " " << c.t;
    EXPECT_EQ(f.OutF(a::fy), c.fy) << c.grade << " " << c.t;
    EXPECT_EQ(f.OutF(a::fce), c.fce) << c.grade << " " << c.t;
    EXPECT_EQ(f.OutF(a::fu), c.fu) << c.grade << " " << c.t;
    EXPECT_EQ(f.OutF(a::f_thin), c.f) << "not thin-walled: copies";
  }
  // Thin-walled Q235, GB 50018 Table 4.2.1: f = 205, fv = 120, fce = 310.
  Frame t("steel_plate_strength");
  t.I(a::grade, 80201).F(a::thick, 3).F(a::thin, 1).Call();
  EXPECT_EQ(t.OutF(a::f_thin), 205.0f);
  EXPECT_EQ(t.OutF(a::fv_thin), 120.0f);
  EXPECT_EQ(t.OutF(a::fce_thin), 310.0f);
  EXPECT_EQ(t.OutF(a::f), 215.0f);
}

}  // namespace
}  // namespace membc
