// Hollow-slab boxes at the room polygon: partial-box rounding, boxes dropped or shortened
// with two or three corners inside, and the tie rule of the three-corner cut.
#include <gtest/gtest.h>

#include <slab/ZAVSlab.h>

namespace {

std::vector<m4vPoint3d> Rect(double x0, double y0, double x1, double y1) {
  return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

// A box of width D (x) and length L (y) at the origin: c0 -> c1 along y, c1 -> c2 along x.
void Box(double D, double L, m4vPoint3d c[4]) {
  c[0] = {0, 0, 0};
  c[1] = {0, L, 0};
  c[2] = {D, L, 0};
  c[3] = {D, 0, 0};
}

TEST(SlabBoxTrimming, PartialBoxRounding) {
  CZAVSlab slab;
  slab.GetRecordRef().BoxOption = 4;
  const struct { double leftover; double out; int result; } cases[] = {
      {540, 500, 1}, {760, 750, 1}, {1010, 1000, 0}, {230, 0, 0}, {180, 0, 0}};
  for (const auto& c : cases) {
    double v = c.leftover;
    EXPECT_EQ(slab.RoundPartialBox(1000, v), c.result) << c.leftover;
    EXPECT_DOUBLE_EQ(v, c.out) << c.leftover;
  }
  slab.GetRecordRef().BoxOption = 0;
  slab.GetRecordRef().BoxList = {300, 600, 900};
  double v = 700;
  EXPECT_EQ(slab.RoundPartialBox(1000, v), 1);
  EXPECT_EQ(v, 600);
  v = 299.5;  // exactly the smallest size: no candidate is smaller
  EXPECT_EQ(slab.RoundPartialBox(1000, v), 0);
  EXPECT_EQ(v, 299.5);
}

TEST(SlabBoxTrimming, TwoCornersInsideShortenOrDrop) {
  CZAVSlab slab;
  slab.GetRecordRef().BoxOption = 4;
  const struct { double edgeY; int result; double newLength; } cases[] = {{540, 2, 500}, {180, 3, 0}};
  for (const auto& c : cases) {
    m4vPoint3d box[4];
    Box(600, 1000, box);
    EXPECT_EQ(slab.ClassifyBox(Rect(-1000, -1000, 2000, c.edgeY), 600, 1000, box), c.result) << c.edgeY;
    if (c.result == 2) {
      EXPECT_NEAR(box[1].y, c.newLength, 1e-9);
      EXPECT_NEAR(box[2].y, c.newLength, 1e-9);
      EXPECT_NEAR(box[0].y, 0, 1e-9);
    }
  }
  m4vPoint3d box[4];
  Box(600, 1000, box);
  EXPECT_EQ(slab.ClassifyBox(Rect(-100, -100, 2000, 2000), 600, 1000, box), 0);
  EXPECT_EQ(slab.ClassifyBox(Rect(5000, 5000, 6000, 6000), 600, 1000, box), 1);
}

TEST(SlabBoxTrimming, DiagonalCornersInsideDropTheBox) {
  CZAVSlab slab;
  m4vPoint3d box[4];
  Box(600, 1000, box);
  const int inside[4] = {1, 0, 1, 0};
  EXPECT_EQ(slab.TrimBoxTwoCorners(Rect(-100, -100, 2000, 2000), 600, 1000, inside, box), 0);
}

TEST(SlabBoxTrimming, ThreeCornersInsideKeepTheLargerArea) {
  CZAVSlab slab;
  slab.GetRecordRef().BoxOption = 4;
  // An L-shaped room: corner c2 (600, 1000) lies in the notch x > 500, y > 800.
  const std::vector<m4vPoint3d> room = {{-100, -100, 0}, {2000, -100, 0}, {2000, 800, 0}, {500, 800, 0},
                                        {500, 2000, 0},  {-100, 2000, 0}};
  m4vPoint3d box[4];
  Box(600, 1000, box);
  EXPECT_EQ(slab.ClassifyBox(room, 600, 1000, box), 2);
  // Cutting the width keeps 500 x 1000, cutting the length 600 x 800: the full length stays
  // and the width is rounded down to 450 (three pieces of 150).
  EXPECT_NEAR(box[1].y, 1000, 1e-9);
  EXPECT_NEAR(box[2].x, 450, 1e-9);
  EXPECT_NEAR(box[3].x, 450, 1e-9);
}

}  // namespace
