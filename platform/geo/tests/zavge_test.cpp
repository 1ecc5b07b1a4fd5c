#include <zavge.h>

#include <gtest/gtest.h>

#include <cmath>

TEST(ZavgeArc2d, ThreePointArcRunsCounterClockwiseInSinglePrecision) {
    struct C { const char* name; GePoint2d s, m, e; double sa, ea; };
    const C cases[] = {
        {"counter-clockwise upper half", {10, 0}, {0, 10}, {-10, 0}, 0, M_PI},
        {"clockwise run is read end to start", {-10, 0}, {0, 10}, {10, 0}, 0, M_PI},
        {"through angle 0", {0, -10}, {10, 0}, {0, 10}, 1.5 * M_PI, 0.5 * M_PI},
    };
    for (const auto& c : cases) {
        GeArc2d a(c.s, c.m, c.e);
        EXPECT_NEAR(a.radius(), 10, 1e-9) << c.name;
        EXPECT_NEAR(a.startAngle(), c.sa, 1e-6) << c.name;
        EXPECT_NEAR(a.endAngle(), c.ea, 1e-6) << c.name;
        EXPECT_EQ(a.startAngle(), static_cast<double>(static_cast<float>(a.startAngle()))) << c.name;
    }
    EXPECT_EQ(GeArc2d({0, 0}, {1, 0}, {2, 0}).radius(), 0.0);
}

TEST(ZavgeIntersect, LinesCirclesAndTangents) {
    int n = 0;
    GePoint2d p1, p2;
    GeLine2d h({-20, 0}, {20, 0});
    EXPECT_TRUE(h.intersectWith(GeLine2d({5, -1}, {5, 1}), true, n, p1, p2, 1.0));
    EXPECT_EQ(n, 1);
    EXPECT_NEAR(p1.x, 5, 1e-12);
    EXPECT_FALSE(h.intersectWith(GeLine2d({0, 3}, {10, 3}), true, n, p1, p2, 1.0));  // parallel

    GeArc2d up({0, 0}, 10, 0, M_PI);
    struct C { const char* name; GeLine2d l; int n; double x1; };
    const C cases[] = {
        {"secant, ordered from the start", GeLine2d({-20, 0}, {20, 0}), 2, -10},
        {"tangent within tolerance", GeLine2d({-20, 10.5}, {20, 10.5}), 1, 0},
        {"misses", GeLine2d({-20, 12}, {20, 12}), 0, 0},
    };
    for (const auto& c : cases) {
        bool hit = c.l.intersectWith(up, true, n, p1, p2, 1.0);
        EXPECT_EQ(hit, c.n > 0) << c.name;
        EXPECT_EQ(n, c.n) << c.name;
        if (c.n) { EXPECT_NEAR(p1.x, c.x1, 1e-9) << c.name; }
    }
    GeArc2d other({15, 0}, 10, 0, M_PI);
    EXPECT_TRUE(up.intersectWith(other, true, n, p1, p2, 1.0));
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(up.intersectWith(GeArc2d({0, 0}, 10, 1, 2), true, n, p1, p2, 1.0));  // same circle
}

TEST(ZavgeLine, PointOnAndParam) {
    GeLine2d l({0, 0}, {100, 0});
    EXPECT_TRUE(l.IsPointOn({200, 0.005}, 1, 0.01));
    EXPECT_FALSE(l.IsPointOn({200, 0.005}, 0, 0.01));
    EXPECT_FALSE(l.IsPointOn({50, 0.02}, 1, 0.01));
    GeArc2d a({0, 0}, 5, 0, 1);
    EXPECT_NEAR(a.ParamOf({0, -5}), 1.5 * M_PI, 1e-12);
    EXPECT_NEAR(GeVector2d(-1, 0).Angle(), M_PI, 1e-12);
    EXPECT_NEAR(GeVector2d(1, -1).Angle(), 1.75 * M_PI, 1e-12);
}

TEST(ZavgeSpace, PlaneFootArcDistanceAndRotation) {
    GePlane pl;
    ASSERT_TRUE(pl.Set({0, 0, 5}, {1, 0, 5}, {0, 1, 5}));
    GePoint3d f = pl.PerToPlane({3, 4, 9});
    EXPECT_NEAR(f.z, 5, 1e-12);
    EXPECT_FALSE(pl.Set({0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
    GeArc3d arc({10, 0, 0}, {0, 10, 0}, {-10, 0, 0});
    GePoint3d half = arc.GetPointAtDist(arc.length() / 2);
    EXPECT_NEAR(half.y, 10, 1e-9);
    GePoint3d p(1, 0, 0);
    p.RotateBy(M_PI / 2, {0, 0, 1});
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 1.0);
}
