#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/PlanPolygon.h"

namespace {

struct Ring {
  std::vector<double> x, y;
  int n() const { return static_cast<int>(x.size()); }
};

TEST(PlanPolygon, ShortPolygonsAreLeftAlone) {
  double x[2] = {0, 1}, y[2] = {0, 0};
  int n = 2;
  SimplifyPolygon(&n, x, y, 5);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(x[1], 1);
}

TEST(PlanPolygon, MidSidePointIsDropped) {
  Ring r{{0, 1000, 2000, 2000, 0}, {0, 1, 0, 1000, 1000}};
  int n = r.n();
  SimplifyPolygon(&n, r.x.data(), r.y.data(), 5);
  ASSERT_EQ(n, 4);
  EXPECT_EQ(r.x[1], 2000);
  EXPECT_EQ(r.y[1], 0);
}

TEST(PlanPolygon, ClosePointsMergeIntoTheFirst) {
  // Points 0 and 1 are 1.4 mm apart: squared distance 2 is below the tolerance 5.
  Ring r{{0, 1, 1000, 1000, 0}, {0, 1, 0, 1000, 1000}};
  std::vector<double> v{10, 11, 12, 13, 14};
  int n = r.n();
  SimplifyPolygonWithValues(&n, r.x.data(), r.y.data(), v.data(), 5);
  ASSERT_EQ(n, 4);
  EXPECT_EQ(r.x[0], 0);
  EXPECT_EQ(r.x[1], 1000);
  EXPECT_EQ(v, (std::vector<double>{10, 12, 13, 14, 14}));
}

TEST(PlanPolygon, StartPointOnASideIsReplacedByTheLastPoint) {
  // Point 0 lies on the side from the last point (0,0) to point 1 (1000,0).
  Ring r{{500, 1000, 1000, 0, 0}, {0, 0, 1000, 1000, 0}};
  std::vector<double> v{1, 2, 3, 4, 5};
  int n = r.n();
  SimplifyPolygonWithValues(&n, r.x.data(), r.y.data(), v.data(), 5);
  ASSERT_EQ(n, 4);
  EXPECT_EQ(r.x[0], 0);
  EXPECT_EQ(r.y[0], 0);
  EXPECT_EQ(v[0], 5);
  EXPECT_EQ(r.x[3], 0);
  EXPECT_EQ(r.y[3], 1000);
}

TEST(PlanPolygon, RingOnOneLineIsLeftUnchanged) {
  Ring r{{0, 100, 200, 300}, {0, 0, 0, 0}};
  int n = r.n();
  SimplifyPolygon(&n, r.x.data(), r.y.data(), 5);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(r.x, (std::vector<double>{0, 100, 200, 300}));
}

TEST(PlanPolygon, PointNearLine) {
  EXPECT_EQ(IsPointNearLine(0, 0, 100, 0, 50, 4.9, 5), 1);
  EXPECT_EQ(IsPointNearLine(0, 0, 100, 0, 50, 5, 5), 0);
  EXPECT_EQ(IsPointNearLine(3, 3, 3, 3, 3, 3, 5), 0);  // zero-length line
}

TEST(PlanPolygon, AreaAndSegment) {
  double x[4] = {0, 100, 100, 0}, y[4] = {0, 0, 50, 50};
  EXPECT_DOUBLE_EQ(PolygonAreaOfArrays(4, x, y), 5000);
  double rx[4] = {0, 0, 100, 100}, ry[4] = {0, 50, 50, 0};  // clockwise
  EXPECT_DOUBLE_EQ(PolygonAreaOfArrays(4, rx, ry), 5000);
  int ix[3] = {0, 10, 0}, iy[3] = {0, 0, 10};
  EXPECT_DOUBLE_EQ(PolygonAreaOfIntArrays(3, ix, iy), 50);
  double len, ang;
  SegmentLengthAndAngle(4, x, y, 1, 3, len, ang);
  EXPECT_NEAR(len, 111.80339887, 1e-6);
  EXPECT_NEAR(ang, std::atan2(50.0, -100.0), 1e-12);
}

TEST(PlanPolygon, RectangleRingTolerance) {
  struct Case { std::vector<double> x, y; int expected; };
  const Case cases[] = {
      {{0, 1000, 1000, 0}, {0, 0, 500, 500}, 1},
      {{0, 1000, 1000, 0}, {0, 0, 500, 525}, 1},      // one side 5 % longer
      {{0, 1000, 1000, 0}, {0, 0, 500, 540}, 0},      // 8 % longer
      {{0, 1000, 1300, 300}, {0, 0, 500, 500}, 0},    // parallelogram: diagonals differ
      {{0, 10, 10, 0}, {0, 0, 900, 900}, 0},          // sliver below 10000 mm²
  };
  for (const auto& c : cases) EXPECT_EQ(IsRectangleRing(c.x.data(), c.y.data()), c.expected);
}

}  // namespace
