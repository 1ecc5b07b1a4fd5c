#include <gtest/gtest.h>

#include "DrwGeoBase/gePlane.h"

TEST(GePlane, PointsLinesAndAngles) {
  EXPECT_NEAR(gePoint2d(0, 0).DirectionTo(gePoint2d(0, -1)), 1.5 * xAngle::PI, 1e-12);
  EXPECT_TRUE(gePoint3d(1, 2, 3).IsEqualTo(gePoint3d(1, 2, 3.0005), 0.001));
  EXPECT_FALSE(gePoint3d(1, 2, 3).IsEqualTo(gePoint3d(1, 2, 3.01), 0.001));
  EXPECT_DOUBLE_EQ(xAngle::Deg2Rad(180), xAngle::PI);
  EXPECT_NEAR(xAngle::Diff(xAngle::Deg2Rad(350), xAngle::Deg2Rad(10)), xAngle::Deg2Rad(20), 1e-12);
  double d = 0, t = 0;
  const gePoint2d foot = geLine2d({0, 0}, {10, 0}).PerpFoot({15, 4}, &d, &t);
  EXPECT_DOUBLE_EQ(foot.x, 15);
  EXPECT_DOUBLE_EQ(d, 4);
  EXPECT_DOUBLE_EQ(t, 1.5);
}

TEST(GePlane, PolygonTestsAndProperties) {
  gePolygon2d sq;
  for (auto p : {gePoint2d(0, 0), gePoint2d(100, 0), gePoint2d(100, 100), gePoint2d(100, 100.0000001),
                 gePoint2d(0, 100), gePoint2d(0, 0)})
    sq.AddPoint(p);
  sq.RemoveRepeatPoints(1e-3);
  EXPECT_EQ(sq.NumPoints(), 4);
  EXPECT_TRUE(sq.IsConvex());
  EXPECT_EQ(sq.PointIn({50, 50}), 1);
  EXPECT_EQ(sq.PointIn({100.0005, 50}, 1e-3), 2);  // on the outline within the tolerance
  EXPECT_EQ(sq.PointIn({100.01, 50}, 1e-3), 0);
  double a = 0, sx = 0, sy = 0;
  sq.GetGeoPara(a, sx, sy);
  EXPECT_DOUBLE_EQ(a, 10000);
  EXPECT_DOUBLE_EQ(sx / a, 50);
  EXPECT_DOUBLE_EQ(sy / a, 50);
  gePolygon2d ell;
  for (auto p : {gePoint2d(0, 0), gePoint2d(2, 0), gePoint2d(2, 1), gePoint2d(1, 1), gePoint2d(1, 2), gePoint2d(0, 2)})
    ell.AddPoint(p);
  EXPECT_FALSE(ell.IsConvex());
  EXPECT_EQ(ell.PointIn({1.5, 1.5}), 0);
}

TEST(GePlane, ArcLengthAndSamples) {
  const geArc2d quarter({10, 0}, {0, 10}, {0, 0});
  EXPECT_NEAR(quarter.Length(), 5 * xAngle::PI, 1e-12);
  const auto pts = quarter.GetSamplePoints(2);
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_NEAR(pts[1].x, 10 / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(pts[2].y, 10, 1e-12);
  const geArc2d threeQuarters({0, 10}, {10, 0}, {0, 0});  // counter-clockwise the long way
  EXPECT_NEAR(threeQuarters.Length(), 15 * xAngle::PI, 1e-12);
}
