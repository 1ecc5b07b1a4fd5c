#include <QGEO.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace QGEO;

TEST(QgeoSegLine, IntersectWithAtEndsAndRefusals) {
    struct C { const char* name; geoSegLine a, b; bool meets; geoPoint3d at; };
    const C cases[] = {
        {"crossing", {{0, 0, 0}, {10, 0, 0}}, {{5, -5, 0}, {5, 5, 0}}, true, {5, 0, 0}},
        {"touching at an end", {{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 5, 0}}, true, {10, 0, 0}},
        {"crossing beyond the end", {{0, 0, 0}, {10, 0, 0}}, {{12, -5, 0}, {12, 5, 0}}, false, {}},
        {"skew in space", {{0, 0, 0}, {10, 0, 0}}, {{5, -5, 1}, {5, 5, 1}}, false, {}},
        {"collinear overlap is parallel", {{0, 0, 0}, {10, 0, 0}}, {{5, 0, 0}, {15, 0, 0}}, false, {}},
    };
    for (const auto& c : cases) {
        geoPoint3d out;
        EXPECT_EQ(c.a.IntersectWith(c.b, out), c.meets) << c.name;
        if (c.meets) { EXPECT_TRUE(out.IsEqualTo(c.at, 1e-9)) << c.name; }
    }
}

TEST(QgeoSegLine, CollinearLinkGivesUnionEnds) {
    struct C { const char* name; geoSegLine b; bool ok; double lo, hi; };
    const geoSegLine a{{0, 0, 0}, {10, 0, 0}};
    const C cases[] = {
        {"overlapping", {{5, 0, 0}, {20, 0, 0}}, true, 0, 20},
        {"reversed and overlapping", {{20, 0, 0}, {5, 0, 0}}, true, 0, 20},
        {"end to end", {{10, 0, 0}, {15, 0, 0}}, true, 0, 15},
        {"contained", {{2, 0, 0}, {3, 0, 0}}, true, 0, 10},
        {"gap", {{11, 0, 0}, {15, 0, 0}}, false, 0, 0},
        {"parallel off the line", {{0, 1, 0}, {10, 1, 0}}, false, 0, 0},
    };
    for (const auto& c : cases) {
        geoPoint3d s, e;
        ASSERT_EQ(a.checkandlinkComLine(c.b, s, e), c.ok) << c.name;
        if (c.ok) {
            EXPECT_NEAR(s.x, c.lo, 1e-9) << c.name;
            EXPECT_NEAR(e.x, c.hi, 1e-9) << c.name;
        }
    }
}

TEST(QgeoBoundbox, UnrelatedOnlyBeyondTwiceTheTolerance) {
    geoBoundbox a;
    a.Add({0, 0, 0});
    a.Add({100, 100, 0});
    struct C { double gap; bool unrelated; };
    for (C c : {C{99.0, false}, C{100.0, false}, C{100.5, true}}) {
        geoBoundbox b;
        b.Add({100 + c.gap, 0, 0});
        b.Add({300, 100, 0});
        EXPECT_EQ(a.isUncorrelated(b, 50), c.unrelated) << c.gap;
    }
    EXPECT_TRUE(a.isUncorrelated(geoBoundbox(), 50));
}

TEST(QgeoArc, ThreePointAndCentreArcs) {
    geoArc a;
    ASSERT_TRUE(a.set3PointArc({10, 0, 0}, {0, 10, 0}, {-10, 0, 0}));
    EXPECT_NEAR(a.radius, 10, 1e-9);
    EXPECT_TRUE(a.center.IsEqualTo({0, 0, 0}, 1e-9));
    EXPECT_NEAR(a.normal.z, 1, 1e-12);
    EXPECT_NEAR(a.startAngle(), 0, 1e-9);
    EXPECT_NEAR(a.endAngle(), M_PI, 1e-9);
    EXPECT_FALSE(a.set3PointArc({0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
    // Through angle 0: counter-clockwise from 270 to 90 degrees.
    geoArc b;
    ASSERT_TRUE(b.set2PointCenterArc({0, -5, 0}, {0, 5, 0}, {0, 0, 0}));
    EXPECT_NEAR(b.sweep, M_PI, 1e-12);
    EXPECT_NEAR(b.startAngle(), 1.5 * M_PI, 1e-9);
    EXPECT_NEAR(b.endAngle(), 0.5 * M_PI, 1e-9);
    EXPECT_NEAR(b.GetBoundbox().m_max.x, 5, 1e-9);
}

TEST(QgeoPolygon, NormalDistanceAndBoolean) {
    geoPoint3d sq[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    geoPolygon p;
    p.AppendPoints(sq, 4);
    EXPECT_NEAR(p.GetNormal().z, 1, 1e-12);
    int edge = -1;
    EXPECT_NEAR(p.DistanceSquareTo({5, -3, 0}, nullptr, &edge), 9, 1e-12);
    EXPECT_EQ(edge, 0);
    geoPoint3d sq2[] = {{5, 5, 0}, {5, 15, 0}, {15, 15, 0}, {15, 5, 0}};  // clockwise
    geoPolygon q;
    q.AppendPoints(sq2, 4);
    std::vector<geoPolygon> res;
    ASSERT_TRUE(geoIntersectionofSegLineAlgorithm::boolean(res, p, q, 3));
    ASSERT_EQ(res.size(), 1u);
    EXPECT_EQ(res[0].getVertexCount(), 4);
    EXPECT_FALSE(geoIntersectionofSegLineAlgorithm::boolean(res, p, q, 1));
}

TEST(QgeoVector, QuarterTurnMatrixAndEquality) {
    geoMatrix3d m;
    m.OfRotation(M_PI / 2, {0, 0, 1});
    geoVector3d v(1, 0, 0);
    v.TransformBy(m);
    EXPECT_TRUE(v == geoVector3d(0, 1, 0));
    EXPECT_FALSE(geoVector3d(1, 0, 0) == geoVector3d(-1, 0, 0));
    geoLine l({0, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(l.GetPerpPt({20, 5, 3}).IsEqualTo({20, 0, 0}, 1e-12));
}
