#include <gtest/gtest.h>

#include <cmath>

#include <functional>

#include "../src/catalogue.h"
#include "sscs/sscs.h"

namespace {

// Areas (cm²) printed in the product standards' tables; the library computes its own from the
// dimensions. Parallel-flange H sections and angles match the tables' formula closely; sections
// with sloped flanges (I, channel) differ a little because the tables use a simplified fillet
// term.
struct AreaCase {
  const char* name;
  double tableAreaCm2;
  double tol;
};

TEST(SscsCatalogue, ComputedAreasMatchTheStandardTables) {
  const AreaCase cases[] = {
      {"HW100x100x6x8", 21.58, 0.001},   {"HW200x200x8x12", 63.53, 0.001},
      {"HW300x300x10x15", 118.5, 0.001}, {"HW400x400x13x21", 218.7, 0.001},
      {"HM294x200x8x12", 71.05, 0.001},  {"HM390x300x10x16", 133.3, 0.001},
      {"HM588x300x12x20", 187.2, 0.001}, {"HN150x75x5x7", 17.84, 0.001},
      {"HN300x150x6.5x9", 46.78, 0.001}, {"HN400x200x8x13", 83.37, 0.001},
      {"HN600x200x11x17", 131.7, 0.001}, {"I10", 14.345, 0.003},
      {"I20a", 35.578, 0.003},            {"I40a", 86.112, 0.003},
      {"I63a", 154.658, 0.003},           {"[5", 6.925, 0.003},
      {"[20a", 28.837, 0.003},            {"[40a", 75.068, 0.003},
      {"L20x3", 1.132, 0.002},           {"L50x3", 2.971, 0.002},
      {"L100x10", 19.261, 0.002},        {"L200x16", 62.013, 0.002},
      {"L63x40x5", 4.993, 0.002},        {"L160x100x10", 25.315, 0.002},
      {"D219x8", M_PI * 211 * 8 / 100, 1e-4},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.name);
    SSCS s = SSCS_Query::GetSSCS(c.name);
    ASSERT_TRUE(s);
    geSectProps p;
    ASSERT_TRUE(s->GetProps(p));
    EXPECT_NEAR(p.A / 100, c.tableAreaCm2, c.tableAreaCm2 * c.tol) << p.A / 100;
  }
}

TEST(SscsCatalogue, HN400x200x8x13AgainstItsTableRow) {
  geSectProps p;
  ASSERT_TRUE(SSCS_Query::GetSSCS("HN400x200x8x13")->GetProps(p));
  EXPECT_NEAR(p.A, 8337, 5);
  EXPECT_NEAR(p.Ix / 1e4, 23500, 23500 * 0.01);   // cm⁴
  EXPECT_NEAR(p.Wx() / 1e3, 1170, 1170 * 0.01);   // cm³
  EXPECT_NEAR(p.Iy / 1e4, 1740, 1740 * 0.01);
  EXPECT_NEAR(p.ix / 10, 16.8, 0.2);               // cm
  EXPECT_GT(p.Zx, p.Wx());                        // shape factor of an I about its strong axis
  EXPECT_LT(p.Zx / p.Wx(), 1.2);
}

TEST(SscsCatalogue, EveryEntryBuildsAValidSectionThatSurvivesItsBlock) {
  const std::vector<SSCS> all = SSCS_Data::All();
  EXPECT_GT(all.size(), 100u);
  for (const SSCS& s : all) {
    SCOPED_TRACE(s->GetName());
    geSectProps p;
    ASSERT_TRUE(s->GetProps(p));
    EXPECT_GT(p.A, 0);
    EXPECT_GT(p.Ix, 0);
    unsigned char b[160];
    ASSERT_TRUE(SSCS_Convert::SSCSToDataBlock160(s, b));
    SSCS back;
    ASSERT_TRUE(SSCS_Convert::DataBlock160ToSSCS(back, b));
    EXPECT_TRUE(back == s);
    // Names are unique keys.
    EXPECT_TRUE(SSCS_Query::GetSSCS(s->GetNameKey()) == s);
  }
}

TEST(SscsCatalogue, SeriesListsHoldTheirOwnClassOnly) {
  for (const SSCS& s : SSCS_Data::H_HotRolledChina())
    EXPECT_TRUE(s->IsDerived(SSCS_H_HotRolledChina::RTTI));
  for (const SSCS& s : SSCS_Data::C_HotRolledNormal())
    EXPECT_TRUE(s->IsDerived(SSCS_C_HotRolledNormal::RTTI));
  const auto angles = SSCS_Data::L_HotRolledEquilateral();
  EXPECT_FALSE(angles.empty());
  for (const SSCS& s : angles) EXPECT_TRUE(s->IsDerived(SSCS_L_HotRolledEquilateral::RTTI));
  // No welded H table is held: the list is empty, not made up.
  EXPECT_TRUE(SSCS_Data::H_HFWL().empty());
}

}  // namespace

namespace {

TEST(SscsCatalogue, EveryRowsComputedAreaMatchesTheAreaTheStandardLists) {
  std::size_t n = 0;
  const zavplat::SscsCatalogueEntry* e = zavplat::SscsCatalogue(n);
  ASSERT_GT(n, 300u);
  for (std::size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(e[i].name);
    SSCS s = SSCS_Query::GetSSCS(e[i].name);
    ASSERT_TRUE(s);
    SSCS_Outline loops;
    ASSERT_TRUE(s->GetOutline(loops));
    // Outer loop less the holes (shoelace; the loops' directions do not matter).
    double area = 0;
    for (std::size_t k = 0; k < loops.size(); ++k) {
      double twice = 0;
      for (std::size_t j = 0; j < loops[k].size(); ++j) {
        const auto &a = loops[k][j], &b = loops[k][(j + 1) % loops[k].size()];
        twice += a.x * b.y - b.x * a.y;
      }
      area += (k == 0 ? 1 : -1) * std::fabs(twice) / 2;
    }
    EXPECT_NEAR(area / 100, e[i].listedAreaCm2, 0.01 * e[i].listedAreaCm2) << area / 100;
  }
}

TEST(SscsCatalogue, LookUpsThatMissAreLoggedByTheNameAskedFor) {
  struct Miss {
    const char* asked;
    std::function<SSCS()> query;
  } misses[] = {
      {"HN401x201x9x14", [] { return SSCS_Query::GetSSCS("HN401x201x9x14"); }},
      {"L21x3", [] { return SSCS_Query::GetSSCS("SSCS_L_HotRolledEquilateral", "L21x3"); }},
      {"I20a", [] { return SSCS_Query::GetSSCS("SSCS_C_HotRolledNormal", "I20a"); }},
      {"L999x9", [] { return SSCS_QueryEx::GetNormal(33, 1, "L999x9", 0); }},
  };
  for (const Miss& m : misses) {
    testing::internal::CaptureStderr();
    const SSCS s = m.query();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(s) << m.asked;
    EXPECT_NE(log.find(std::string("\"") + m.asked + "\""), std::string::npos) << log;
  }
  // A hit, and an empty name (no choice made), log nothing.
  testing::internal::CaptureStderr();
  EXPECT_TRUE(SSCS_Query::GetSSCS("HT95x48x3.2x4.5"));
  EXPECT_FALSE(SSCS_Query::GetSSCS(""));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
