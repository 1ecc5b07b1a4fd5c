#include <gtest/gtest.h>

#include <cmath>

#include "DrwGeo/geShapes.h"

namespace {

// Published torsion constants of rolled sections with root fillets (cm⁴ → mm⁴).
struct RolledCase {
  const char* name;
  double h, b, tw, tf, r, publishedJ;
};

TEST(RolledTorsion, IAndHSectionsMatchPublishedTables) {
  const RolledCase cases[] = {
      {"HN400x200x8x13", 400, 200, 8, 13, 13, 397900},
      {"UC305x305x97", 307.9, 305.3, 9.9, 15.4, 15.2, 912000},
      {"UB457x191x67", 453.4, 189.9, 8.5, 12.7, 10.2, 371000},
  };
  for (const RolledCase& c : cases) {
    const geSectProps p = geHShape(c.h, c.b, c.tw, c.tf, geRolledDetail{c.r, 0, 0}).Props();
    EXPECT_NEAR(p.J, c.publishedJ, 0.01 * c.publishedJ) << c.name;
  }
  // Without a root radius (welded) the plates' thin-walled sum stays.
  const geSectProps welded = geHShape(400, 200, 8, 13).Props();
  EXPECT_NEAR(welded.J, (2 * 200 * std::pow(13, 3) + 387 * std::pow(8, 3)) / 3, 1e-6);
}

TEST(RolledTorsion, ChannelsMatchPublishedTables) {
  const RolledCase cases[] = {
      {"PFC100x50x10", 100, 50, 5, 8.5, 9, 25300},
      {"PFC300x100x46", 300, 100, 9, 16.5, 15, 368000},
  };
  for (const RolledCase& c : cases) {
    const geSectProps p = geCShape(c.h, c.b, c.tw, c.tf, geRolledDetail{c.r, 0, 0}).Props();
    EXPECT_NEAR(p.J, c.publishedJ, 0.01 * c.publishedJ) << c.name;
  }
}

// No table lists J for the GB sloped-flange shapes or for angles; the references are
// finite-difference solutions of Prandtl's stress function on the sections' own outlines
// (grids of 0.5, 0.25 and 0.125 mm, extrapolated).
TEST(RolledTorsion, SlopedFlangesAndAnglesAgainstANumericalSolution) {
  struct Case {
    const char* name;
    double j, reference, tol;
  } cases[] = {
      {"I20a", geHShape(200, 100, 7, 11.4, geRolledDetail{9, 4.5, 1.0 / 6}).Props().J, 154600, 0.05},
      {"[20a", geCShape(200, 73, 7, 11, geRolledDetail{11, 5.5, 0.1}).Props().J, 96700, 0.02},
      {"L100x10", geLShape(100, 100, 10, 12, 10.0 / 3).Props().J, 68500, 0.03},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.j, c.reference, c.tol * c.reference) << c.name;
  // The mean-thickness thin-walled sum was 14 % low for I20a.
  EXPECT_LT((2 * 100 * std::pow(11.4, 3) + 188.6 * std::pow(7, 3)) / 3, 0.8 * 154600);
  // Without a root radius an angle keeps the thin-walled sum; the order of the legs does not matter.
  EXPECT_NEAR(geLShape(100, 100, 10).Props().J, 190 * 1000 / 3.0, 1e-6);
  EXPECT_NEAR(geLShape(100, 63, 8, 10).Props().J, geLShape(63, 100, 8, 10).Props().J, 1e-9);
}

}  // namespace
