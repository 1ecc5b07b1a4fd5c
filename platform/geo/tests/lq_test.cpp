#include <lqGeo.h>

#include <gtest/gtest.h>

using namespace lqGeo;

struct RelCase {
    const char* name;
    lqPoint3D a1, a2, b1, b2;
    int code;
};

TEST(LqLineRelation, CodesForEachArrangement) {
    const double ang = 0.01, dis = 5;
    const RelCase cases[] = {
        {"crossing", {0, 0}, {100, 0}, {50, -50}, {50, 50}, lqCross},
        {"crossing at an end", {0, 0}, {100, 0}, {100, 0}, {100, 50}, lqCross},
        {"non-parallel apart", {0, 0}, {100, 0}, {200, -50}, {200, 50}, lqNone},
        {"parallel", {0, 0}, {100, 0}, {0, 100}, {100, 100}, lqParallel},
        {"parallel just beyond distance", {0, 0}, {100, 0}, {0, 5.5}, {100, 5.5}, lqParallel},
        {"coincident", {0, 0}, {100, 0}, {0, 0}, {100, 0}, lqCoincide},
        {"coincident reversed within distance", {0, 0}, {100, 0}, {101, 3}, {-2, 3}, lqCoincide},
        {"collinear disjoint", {0, 0}, {100, 0}, {200, 0}, {300, 0}, lqApart},
        {"overlapping", {0, 0}, {100, 0}, {50, 0}, {150, 0}, lqOverlap},
        {"end to end", {0, 0}, {100, 0}, {100, 0}, {200, 0}, lqTouchEnd},
        {"end to end across a small gap", {0, 0}, {100, 0}, {104, 0}, {200, 0}, lqTouchEnd},
        {"second inside first", {0, 0}, {100, 0}, {20, 0}, {80, 0}, lqContain},
        {"first inside second", {20, 0}, {80, 0}, {0, 0}, {100, 0}, lqContain},
        {"sharing a start, one longer", {0, 0}, {100, 0}, {0, 0}, {50, 0}, lqContain},
        {"skew in space", {0, 0, 0}, {100, 0, 0}, {50, -50, 10}, {50, 50, 10}, lqNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lqLine3D(c.a1, c.a2).Relation(lqLine3D(c.b1, c.b2), ang, dis), c.code) << c.name;
        if (c.a1.z == 0 && c.b1.z == 0) {
            EXPECT_EQ(lqLine2D(c.a1.To2D(), c.a2.To2D()).Relation(lqLine2D(c.b1.To2D(), c.b2.To2D()), ang, dis), c.code)
                << c.name << " (plan)";
        }
    }
}

TEST(LqLineRelation, ArcsOnOneCircleWithinFiveMillimetres) {
    lqArc a({0, 0}, 1000, 0, 1);
    EXPECT_EQ(a.Relation(lqArc({3, 4}, 1004, 2, 3), 0.01, 5), lqOverlap);
    EXPECT_EQ(a.Relation(lqArc({6, 0}, 1000, 0, 1), 0.01, 5), lqNone);
    EXPECT_EQ(a.Relation(lqArc({0, 0}, 1006, 0, 1), 0.01, 5), lqNone);
}

TEST(LqPointOn, SegmentCodesAtToleranceEdges) {
    lqLine3D l({0, 0, 0}, {100, 0, 0});
    struct {
        lqPoint3D p;
        int code;
    } cases[] = {
        {{0, 0, 0}, 1},     {{0.6, 0.5, 0}, 1}, {{0.9, 0.5, 0}, 3}, {{100, 0, 0}, 2}, {{50, 0.99, 0}, 3},
        {{50, 1.01, 0}, 0}, {{-10, 0, 0}, 4},  {{110, 0, 0}, 5}, {{50, 0, 2}, 0},
    };
    for (auto& c : cases) EXPECT_EQ(l.PtOn(c.p, 1.0), c.code) << c.p.x << "," << c.p.y << "," << c.p.z;
}

TEST(LqPointOn, ArcCodes) {
    // Quarter arc from +x to +y.
    EXPECT_EQ(lqMath::PtOnArc({100, 0}, {0, 0}, 100, 0, M_PI / 2, 0.5), 1);
    EXPECT_EQ(lqMath::PtOnArc({0, 100}, {0, 0}, 100, 0, M_PI / 2, 0.5), 2);
    EXPECT_EQ(lqMath::PtOnArc({70.7107, 70.7107}, {0, 0}, 100, 0, M_PI / 2, 0.5), 3);
    EXPECT_EQ(lqMath::PtOnArc({-100, 0}, {0, 0}, 100, 0, M_PI / 2, 0.5), 4);
    EXPECT_EQ(lqMath::PtOnArc({0, 101}, {0, 0}, 100, 0, M_PI / 2, 0.5), 0);
}

TEST(LqIntersections, LineLineAtEndsInsideAndOverlap) {
    lqPoint3D out;
    int c1, c2;
    EXPECT_EQ(lqMath::LineLineIns({0, 0, 0}, {100, 0, 0}, {50, -50, 0}, {50, 50, 0}, out, c1, c2, 0.01, 0.001), 1);
    EXPECT_NEAR(out.x, 50, 1e-9);
    EXPECT_EQ(c1, 3);
    EXPECT_EQ(c2, 3);
    EXPECT_EQ(lqMath::LineLineIns({0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, 50, 0}, out, c1, c2, 0.01, 0.001), 1);
    EXPECT_EQ(c1, 2);
    EXPECT_EQ(c2, 1);
    EXPECT_EQ(lqMath::LineLineIns({0, 0, 0}, {100, 0, 0}, {200, -50, 0}, {200, 50, 0}, out, c1, c2, 0.01, 0.001), 1);
    EXPECT_EQ(c1, 5);
    EXPECT_EQ(lqMath::LineLineIns({0, 0, 0}, {100, 0, 0}, {50, 0, 0}, {150, 0, 0}, out, c1, c2, 0.01, 0.001), -1);
    EXPECT_NEAR(out.x, 50, 1e-9);
    EXPECT_EQ(lqMath::LineLineIns({0, 0, 0}, {100, 0, 0}, {0, 10, 0}, {100, 10, 0}, out, c1, c2, 0.01, 0.001), 0);
}

TEST(LqIntersections, LineArcTangentAndSecant) {
    lqPoint2D pts[2];
    int codes[2];
    EXPECT_EQ(lqMath::LineArcIns({-200, 100}, {200, 100}, {0, 0}, 100, 0, M_PI, pts, codes, 0.001), 1);
    EXPECT_NEAR(pts[0].x, 0, 1e-9);
    EXPECT_EQ(codes[0], 3);
    ASSERT_EQ(lqMath::LineArcIns({-200, 0}, {200, 0}, {0, 0}, 100, 0, M_PI, pts, codes, 0.001), 2);
    EXPECT_NEAR(pts[0].x, -100, 1e-9);
    EXPECT_EQ(codes[0], 2);  // the arc's end (angle pi)
    EXPECT_EQ(codes[1], 1);  // its start
    EXPECT_EQ(lqMath::LineArcIns({-200, 150}, {200, 150}, {0, 0}, 100, 0, M_PI, pts, codes, 0.001), 0);
}

TEST(LqIntersections, ArcArcTangentAndSameCircle) {
    lqPoint2D pts[2];
    int c1[2], c2[2];
    EXPECT_EQ(lqMath::ArcArcIns({0, 0}, 100, 0, 0, {200, 0}, 100, 0, 0, pts, c1, c2, 0.001), 1);
    EXPECT_NEAR(pts[0].x, 100, 1e-9);
    EXPECT_EQ(lqMath::ArcArcIns({0, 0}, 100, 0, 0, {100, 0}, 100, 0, 0, pts, c1, c2, 0.001), 2);
    EXPECT_EQ(lqMath::ArcArcIns({0, 0}, 100, 0, 1, {0, 0}, 100, 2, 3, pts, c1, c2, 0.001), -1);
}

TEST(LqPolygon, PointInsideOutsideAndOnOutline) {
    const lqPoint2D sq[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    EXPECT_EQ(lqMath::PolygonPtIn({50, 50}, sq, 4, 1, 1), 1);
    EXPECT_EQ(lqMath::PolygonPtIn({150, 50}, sq, 4, 1, 1), 0);
    EXPECT_EQ(lqMath::PolygonPtIn({100.9, 50}, sq, 4, 1, 1), 2);
    EXPECT_EQ(lqMath::PolygonPtIn({101.1, 50}, sq, 4, 1, 1), 0);
}

TEST(LqPolygon, BooleansOfTwoSquares) {
    const std::vector<lqPoint2D> a = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<lqPoint2D> b = {{50, 50}, {150, 50}, {150, 150}, {50, 150}};
    struct {
        int op;
        double area;
        int polys;
    } cases[] = {{lqOpUnion, 17500, 1}, {lqOpIntersection, 2500, 1}, {lqOpDifference, 7500, 1}, {lqOpXor, 15000, 2}};
    for (auto& c : cases) {
        std::vector<std::vector<lqPoint2D>> res;
        EXPECT_EQ(lqMath::PolygonOp(a, b, c.op, 0.001, res), c.polys) << c.op;
        double area = 0;
        for (auto& r : res) area += lqMath::PolygonArea(r.data(), static_cast<int>(r.size()));
        EXPECT_NEAR(area, c.area, 1e-6) << c.op;
    }
    // Array form, with a buffer too small to take the result.
    lqPoint2D out[20];
    int counts[4];
    EXPECT_EQ(lqMath::PolygonOp(a.data(), 4, b.data(), 4, lqOpUnion, 0.001, out, 20, counts, 4), 1);
    EXPECT_EQ(counts[0], 8);
    EXPECT_EQ(lqMath::PolygonOp(a.data(), 4, b.data(), 4, lqOpUnion, 0.001, out, 5, counts, 4), -1);
    int start = -1, count = 0;
    EXPECT_EQ(lqMath::PolygonMaxArea(out, counts, 1, start, count), 0);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(count, 8);
}

TEST(LqPolygon, DifferenceOfInnerSquareLeavesAHole) {
    const std::vector<lqPoint2D> a = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<lqPoint2D> b = {{25, 25}, {75, 25}, {75, 75}, {25, 75}};
    std::vector<std::vector<lqPoint2D>> res;
    ASSERT_EQ(lqMath::PolygonOp(a, b, lqOpDifference, 0.001, res), 2);
    EXPECT_NEAR(lqMath::PolygonArea(res[0].data(), 4), 10000, 1e-6);
    EXPECT_NEAR(lqMath::PolygonArea(res[1].data(), 4), -2500, 1e-6);
}

TEST(LqPolygon, OffsetOfClosedAndOpenCurves) {
    lqPolyCurve2D sq, out;
    for (auto p : {lqPoint2D(0, 0), lqPoint2D(100, 0), lqPoint2D(100, 100), lqPoint2D(0, 100)}) sq.AddPt(p);
    sq.SetClosed(1);
    ASSERT_TRUE(sq.Offset(10, out));
    EXPECT_NEAR(lqMath::PolygonArea(out.m_pts.data(), out.GetPt(nullptr)), 120.0 * 120.0, 1e-6);
    ASSERT_TRUE(sq.Offset(-10, out));
    EXPECT_NEAR(lqMath::PolygonArea(out.m_pts.data(), out.GetPt(nullptr)), 80.0 * 80.0, 1e-6);

    lqPolyCurve2D l;
    l.AddPt({0, 0});
    l.AddPt({100, 0});
    l.AddPt({100, 100});
    ASSERT_TRUE(l.Offset(10, out));
    ASSERT_EQ(out.m_pts.size(), 3u);
    EXPECT_NEAR(out.m_pts[1].x, 90, 1e-9);
    EXPECT_NEAR(out.m_pts[1].y, 10, 1e-9);
}

TEST(LqPolygon, CleanSortAndCentre) {
    lqPoint2D p[] = {{0, 0}, {0, 100}, {0, 100.0005}, {50, 100}, {100, 100}, {100, 0}, {0, 0}};
    int n = 7;
    lqMath::PolygonCleanPt(p, n, 5, 0.001);
    EXPECT_EQ(n, 4);
    lqMath::PolygonSort(p, n, 1, 4);
    EXPECT_GT(lqMath::PolygonArea(p, n), 0);
    EXPECT_EQ(p[0], lqPoint2D(0, 0));
    lqPoint2D c = lqMath::PolygonCenter(p, n);
    EXPECT_NEAR(c.x, 50, 1e-9);
    EXPECT_NEAR(c.y, 50, 1e-9);
}

TEST(LqPolygon, PathSplitAndRegionRelation) {
    const lqPoint2D sq[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const lqPoint2D path[] = {{-50, 50}, {150, 50}};
    lqPoint2D out[10];
    int flags[10], count = 0;
    EXPECT_EQ(lqMath::PolygonPLIns(sq, 4, path, 2, out, count, flags, 0.001), 1);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(flags[0], 0);
    EXPECT_EQ(flags[1], 1);
    EXPECT_EQ(flags[2], 0);
    const lqPoint2D over[] = {{50, 50}, {150, 50}, {150, 150}, {50, 150}};
    EXPECT_EQ(lqMath::PolygonPLIns(sq, 4, over, 4, out, count, flags, 0.001), 3);
    const lqPoint2D far[] = {{500, 500}, {600, 500}, {600, 600}};
    EXPECT_EQ(lqMath::PolygonPLIns(sq, 4, far, 3, out, count, flags, 0.001), 0);
}

TEST(LqPoints, DistanceModesAndPolar) {
    EXPECT_DOUBLE_EQ(lqPoint2D(0, 0).DistanceTo({30, 40}, 1), 50);
    EXPECT_DOUBLE_EQ(lqPoint2D(0, 0).DistanceTo({30, 40}, 0), 2500);
    lqPoint3D p = lqPoint3D(1, 2, 3).Polar(M_PI / 2, 10, 0);
    EXPECT_NEAR(p.x, 1, 1e-12);
    EXPECT_NEAR(p.y, 12, 1e-12);
    EXPECT_EQ(p.z, 3);
    lqPoint3D r[4];
    lqMathNormal::GetRectPt({0, 0, 5}, 4, 2, r, 0);
    EXPECT_EQ(r[0], lqPoint3D(-2, -1, 5));
    EXPECT_EQ(r[2], lqPoint3D(2, 1, 5));
}

TEST(LqArcs, DivisionIncludesBothEnds) {
    lqPoint2D pts[20];
    int n = lqMath::ArcVertexEx({100, 0}, {0, 100}, {0, 0}, 100, pts, 0, 0.0, 1, M_PI / 8);
    ASSERT_EQ(n, 5);
    EXPECT_NEAR(pts[4].y, 100, 1e-9);
    n = lqMath::ArcVertexEx({100, 0}, {0, 100}, {0, 0}, -100, pts, 0, 0.0, 1, M_PI / 8);  // clockwise, 3/4 turn
    EXPECT_EQ(n, 13);
    EXPECT_NEAR(pts[0].x, 100, 1e-9);
    EXPECT_NEAR(pts[n - 1].y, 100, 1e-9);
}
