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

TEST(RolledTorsion, AngleFilletAddsTheHeelsShare) {
  // L100x10 with r 12: the thin-walled sum is 63,333 mm⁴; the leg ends lose a little, the
  // filleted heel gains more (El Darwish–Johnston, α = 0.07).
  const double sharp = geLShape(100, 100, 10).Props().J;
  const double rolled = geLShape(100, 100, 10, 12, 4).Props().J;
  EXPECT_NEAR(sharp, 190 * 1000 / 3.0, 1e-6);
  EXPECT_GT(rolled, sharp);
  EXPECT_LT(rolled, 1.1 * sharp);
  // Unequal legs: the order of the legs does not matter.
  EXPECT_NEAR(geLShape(100, 63, 8, 10).Props().J, geLShape(63, 100, 8, 10).Props().J, 1e-9);
}

}  // namespace
