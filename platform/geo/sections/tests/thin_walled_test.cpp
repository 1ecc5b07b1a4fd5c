#include <gtest/gtest.h>

#include <cmath>

#include "DrwGeo/geShapes.h"

namespace {

TEST(RegionParts, SeparateOuterLoopsAddUp) {
  // Two 10x10 squares 20 apart (centres at x 5 and 35).
  geSectRegion r;
  r.loops = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{30, 0}, {40, 0}, {40, 10}, {30, 10}}};
  r.outer = {true, true};
  const geSectProps p = zavplat::ComputeRegionProps(r);
  EXPECT_NEAR(p.A, 200, 1e-9);
  EXPECT_NEAR(p.xc, 20, 1e-9);
  EXPECT_NEAR(p.Ix, 2 * 10 * 1000 / 12.0, 1e-6);
  EXPECT_NEAR(p.Iy, 2 * (10000 / 12.0 + 100 * 225), 1e-6);
  EXPECT_NEAR(p.Zy, 2 * 100 * 15, 1e-6);
  // Without the flags the second loop is a hole (the old reading stays the default).
  r.outer.clear();
  EXPECT_NEAR(zavplat::ComputeRegionProps(r).A, 0, 1e-9);
}

TEST(ThinWalledShape, SharpAngleFromItsMidline) {
  geThinWalledShape l(geThinWalledShape::AngleMidline(50, 40, 0, 4), 4);
  ASSERT_TRUE(l.IsValid());
  const geSectRegion o = l.Outline();
  ASSERT_EQ(o.loops.size(), 1u);
  EXPECT_EQ(o.loops[0].size(), 6u);
  const geSectProps p = l.Props();
  EXPECT_NEAR(p.A, 4 * (50 + 40 - 4), 1e-9);
  EXPECT_NEAR(p.xmax, 40, 1e-9);
  EXPECT_NEAR(p.ymax, 50, 1e-9);
  EXPECT_NEAR(p.J, (48 + 38) * 64 / 3.0, 1e-9);
}

TEST(ThinWalledShape, BendsBecomeConcentricArcs) {
  geThinWalledShape c(geThinWalledShape::ChannelMidline(100, 50, 0, 2), 2, 3);
  ASSERT_TRUE(c.IsValid());
  const geSectRegion o = c.Outline();
  // Two bends, each an inner arc (r 3) and an outer arc (r 5) of 9 points, plus 4 plain ends.
  EXPECT_EQ(o.loops[0].size(), 4u + 4u * 9u);
  // The outer face is 2 mm from the inner one everywhere: width stays 50, height 100.
  const geSectProps p = c.Props();
  EXPECT_NEAR(p.xmax - p.xmin, 50, 1e-9);
  EXPECT_NEAR(p.ymax - p.ymin, 100, 1e-9);
  // Midline 98 + 2·49 less (2 − π/2)·4 per bend.
  EXPECT_NEAR(p.A, 2 * (196 - 2 * (2 - M_PI / 2) * 4), 0.2);
}

TEST(ThinWalledShape, InvalidPlatesHaveNoOutline) {
  EXPECT_FALSE(geThinWalledShape({{0, 0}, {10, 0}, {0, 0}}, 1).IsValid());  // folds back
  EXPECT_FALSE(geThinWalledShape({{0, 0}, {10, 0}, {10, 2}}, 1, 5).IsValid());  // bend too big
  EXPECT_FALSE(geThinWalledShape({{0, 0}}, 1).IsValid());
  EXPECT_TRUE(geThinWalledShape({{0, 0}, {10, 0}, {10, 2}}, 1, 5).Outline().loops.empty());
}

}  // namespace
