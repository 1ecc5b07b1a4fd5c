// Node-point and curve records, and the small helpers of the engine.
#include <gtest/gtest.h>

#include <cmath>

#include "grid/GridCurve.h"
#include "grid/GridHelpers.h"

using lqGeo::lqPoint3D;

TEST(GridHelpers, RoundToIntSendsHalvesAwayFromZero) {
  const std::pair<double, int> cases[] = {{2.5, 3}, {-2.5, -3}, {2.4999, 2}, {0.0, 0}, {-0.4, 0}, {333.33, 333}};
  for (auto [x, r] : cases) EXPECT_EQ(RoundToInt(x), r) << x;
}

TEST(GridHelpers, RectOutlineCornersAndExtent) {
  int n = 0;
  double xs[4], ys[4], x0, x1, y0, y1;
  RectOutline(0, 300, 200, &n, xs, ys, &x0, &x1, &y0, &y1);
  EXPECT_EQ(n, 4);
  const double ex[4] = {0, 0, 300, 300}, ey[4] = {200, 0, 0, 200};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(xs[i], ex[i]);
    EXPECT_EQ(ys[i], ey[i]);
  }
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(x1, 300);
  EXPECT_EQ(y0, 0);
  EXPECT_EQ(y1, 200);
}

TEST(GridCurveRecord, ArcOnlyAboveRadiusFive) {
  CNodePt c(lqPoint3D(0, 0, 0));
  EXPECT_FALSE(CGridCurve(&c, 5.0, 0, 1).IsArc());
  EXPECT_TRUE(CGridCurve(&c, 7.0, 0, 1).IsArc());
}

TEST(GridCurveRecord, StraightCurvesRunInXThenYOrder) {
  struct Case {
    lqPoint3D s, e;
    bool swapped;
  } cases[] = {{{100, 0, 0}, {0, 0, 0}, true}, {{0, 100, 0}, {3, 0, 0}, true}, {{0, 0, 0}, {100, 0, 0}, false}};
  for (const Case& k : cases) {
    CNodePt a(k.s), b(k.e);
    CGridCurve c(&a, &b, 0);
    c.SetChanged(0);
    c.SortSplitPoints();
    EXPECT_EQ(c.GetStart() == &b, k.swapped);
    EXPECT_EQ(c.GetReversed(), k.swapped ? 1 : 0);
    EXPECT_EQ(c.GetChanged(), k.swapped ? 1 : 0);
  }
}

TEST(GridCurveRecord, SplitPointsUniqueAndOrderedFromTheStart) {
  CNodePt a(lqPoint3D(0, 0, 0)), b(lqPoint3D(100, 0, 0));
  CNodePt p60(lqPoint3D(60, 0, 0)), p20(lqPoint3D(20, 0, 0)), p21(lqPoint3D(21, 0, 0));
  CGridCurve c(&a, &b, 0);
  EXPECT_EQ(c.AddSplitPoint(&p60, 5), 1);
  EXPECT_EQ(c.AddSplitPoint(&p20, 5), 1);
  EXPECT_EQ(c.AddSplitPoint(&p21, 5), 0);  // the same point within the tolerance
  EXPECT_EQ(c.AddInteriorSplitPoint(&a, 5), 0);
  c.SortSplitPoints();
  ASSERT_EQ(c.GetSplitPoints().size(), 2u);
  EXPECT_EQ(c.GetSplitPoints().front(), &p20);
}

// Split points between ends of different elevation follow the line whichever end is higher
// (an upward line used to keep wrong elevations).
TEST(GridCurveRecord, SplitElevationsFollowTheSlopeBothWays) {
  for (auto [es, ee, expect] : {std::tuple{900.0, 0.0, 675.0}, std::tuple{0.0, 900.0, 225.0}}) {
    CNodePt a(lqPoint3D(0, 0, 0)), b(lqPoint3D(1000, 0, 0)), q(lqPoint3D(250, 0, 0));
    a.SetElevation(es);
    b.SetElevation(ee);
    CGridCurve c(&a, &b, 0);
    c.AddSplitPoint(&q, 5);
    c.SortSplitPoints();
    EXPECT_DOUBLE_EQ(q.GetElevation(), expect) << es << " -> " << ee;
  }
}

TEST(GridCurveRecord, MidPointOfAFullTurnIsOppositeTheStart) {
  CNodePt c(lqPoint3D(0, 0, 0));
  CGridCurve arc(&c, 100, 0, 0);
  EXPECT_NEAR(arc.MidPoint().x, -100, 1e-9);
  EXPECT_NEAR(arc.MidPoint().y, 0, 1e-9);
}

// A small arc (radius 5 to 10) over half a turn is ordered by angle, not by distance.
TEST(GridCurveRecord, SmallArcSplitPointsByAngle) {
  CNodePt ctr(lqPoint3D(0, 0, 0)), s(lqPoint3D(8, 0, 0)), e(lqPoint3D(0, -8, 0));
  CGridCurve arc(&s, &e, 0, &ctr);  // 0 to 270 degrees
  ASSERT_TRUE(arc.IsArc());
  CNodePt at90(lqPoint3D(0, 8, 0)), at200(lqPoint3D(8 * std::cos(3.49), 8 * std::sin(3.49), 0));
  arc.AddSplitPoint(&at200, 0.1);
  arc.AddSplitPoint(&at90, 0.1);
  arc.SortSplitPoints();
  EXPECT_EQ(arc.GetStart(), &s);  // arcs are never swapped
  EXPECT_EQ(arc.GetSplitPoints().front(), &at90);
}
