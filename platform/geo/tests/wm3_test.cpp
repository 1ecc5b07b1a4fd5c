#include <Wm3Geo.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace Wm3;

TEST(Wm3LineArc, MembershipAtEndsAndOpposite) {
    struct C { const char* name; Vec2 a, b; Arc2 arc; int n; double x0; };
    const C cases[] = {
        {"through both ends of the upper half", {-20, 0}, {20, 0}, Arc2(0, 0, 10, 0, 180), 2, -10},
        {"through both ends of the lower half", {-20, 0}, {20, 0}, Arc2(0, 0, 10, 180, 360), 2, -10},
        {"crossing the upper half", {-20, 5}, {20, 5}, Arc2(0, 0, 10, 0, 180), 2, -8.660254},
        {"missing the lower half", {-20, 5}, {20, 5}, Arc2(0, 0, 10, 180, 360), 0, 0},
        {"discriminant rounding to zero touches", {-20, 10.00001}, {20, 10.00001}, Arc2(0, 0, 10, 0, 180), 1, 0},
    };
    for (const auto& c : cases) {
        Vec2 out[2];
        EXPECT_EQ(IntersectLineArc2(c.a, c.b, c.arc, out), c.n) << c.name;
        if (c.n) { EXPECT_NEAR(out[0].x, c.x0, 1e-5) << c.name; }
    }
}

TEST(Wm3Circles, CountsAndOrder) {
    struct C { const char* name; Vec2 c1; double r0, r1; int n; };
    const C cases[] = {
        {"same circle", {0, 0}, 5, 5, -1}, {"two points", {6, 0}, 5, 5, 2}, {"outer tangent", {10, 0}, 5, 5, 1},
        {"inner tangent", {2, 0}, 5, 3, 1}, {"apart", {11, 0}, 5, 5, 0}, {"nested", {1, 0}, 5, 2, 0},
    };
    for (const auto& c : cases) {
        Vec2 out[2];
        EXPECT_EQ(IntersectCircleCircle2({0, 0}, c.r0, c.c1, c.r1, out), c.n) << c.name;
    }
    Vec2 out[2];
    IntersectCircleCircle2({0, 0}, 5, {6, 0}, 5, out);
    EXPECT_NEAR(out[0].y, 4, 1e-12);  // M - hN first, N = (D.y, -D.x)
}

TEST(Wm3Arcs, OverlapOnOneCircle) {
    Vec2 out[2];
    EXPECT_EQ(IntersectArcArc2(Arc2(0, 0, 10, 0, 90), Arc2(0, 0, 10, 45, 180), out), -1);
    EXPECT_EQ(IntersectArcArc2(Arc2(0, 0, 10, 0, 90), Arc2(0, 0, 10, 90, 180), out), 1);
    EXPECT_EQ(IntersectArcArc2(Arc2(0, 0, 10, 0, 45), Arc2(0, 0, 10, 90, 180), out), 0);
}

TEST(Wm3Space, DistancesClosestPointsAndLevel) {
    EXPECT_NEAR(DistPointSegment3({0, 0, 0}, {10, 0, 0}, {15, 3, 4}), std::sqrt(50.0), 1e-12);
    EXPECT_NEAR(DistPointSegment3({0, 0, 0}, {10, 0, 0}, {5, 3, 4}), 5, 1e-12);
    EXPECT_NEAR(DistPointPlane3({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, 3, -7}), 7, 1e-12);
    EXPECT_EQ(DistPointPlane3({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 3, -7}), 0.0);
    double s, t;
    EXPECT_NEAR(ClosestLineLine3({0, 0, 0}, {1, 0, 0}, {5, -5, 2}, {0, 1, 0}, s, t), 2, 1e-12);
    EXPECT_NEAR(s, 5, 1e-12);
    EXPECT_NEAR(t, 5, 1e-12);
    EXPECT_NEAR(ClosestLineLine3({0, 0, 0}, {1, 0, 0}, {3, 1, 0}, {1, 0, 0}, s, t), 1, 1e-12);  // parallel
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(IntersectLinePlane3({0, 0, 0}, {0, 0, 2}, {0, 0, 1}, 3, t), 1);
    EXPECT_NEAR(t, 1.5, 1e-12);
    EXPECT_EQ(IntersectLinePlane3({0, 0, 3}, {1, 0, 0}, {0, 0, 1}, 3, t), 2);
    EXPECT_EQ(IntersectLinePlane3({0, 0, 1}, {1, 0, 0}, {0, 0, 1}, 3, t), 0);
}

TEST(Wm3Intervals, SharedStretchPointOrNothing) {
    double w[2];
    EXPECT_EQ(IntersectIntervals(0, 10, 5, 20, w), 2);
    EXPECT_EQ(w[0], 5);
    EXPECT_EQ(w[1], 10);
    EXPECT_EQ(IntersectIntervals(0, 10, 10, 20, w), 1);
    EXPECT_EQ(IntersectIntervals(0, 10, 11, 20, w), 0);
}

TEST(Wm3Polygons, UnionWalksTheEightCornersFromTheFirstVertex) {
    const Vec2 a[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, b[] = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};
    std::vector<Vec2> ring;
    ASSERT_EQ(UnitePolygons2(a, 4, b, 4, ring), 8);
    const Vec2 want[] = {{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(ring[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(ring[i].y, want[i].y, 1e-9) << i;
    }
    const Vec2 far[] = {{20, 0}, {30, 0}, {30, 10}, {20, 10}};
    EXPECT_EQ(UnitePolygons2(a, 4, far, 4, ring), -1);
    EXPECT_TRUE(ring.empty());
}

TEST(Wm3Polygons, IntersectionOfSelfAndOfDisjointSquares) {
    const Vec2 a[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};  // clockwise input
    std::vector<std::vector<Vec2>> out;
    ASSERT_EQ(IntersectPolygons2(a, 4, a, 4, out), 1);
    EXPECT_EQ(out[0].size(), 4u);
    const Vec2 far[] = {{20, 0}, {30, 0}, {30, 10}, {20, 10}};
    EXPECT_EQ(IntersectPolygons2(a, 4, far, 4, out), 0);
}
