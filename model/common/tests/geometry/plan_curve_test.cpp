#include <common/ArcThreePoints.h>
#include <common/PlanCurve.h>

#include <gtest/gtest.h>

#include <cmath>

using QGEO::geoPoint3d;

namespace {
constexpr double kPi = 3.14159265358979323846;

void ExpectPoint(const geoPoint3d& p, double x, double y, double z, double tol = 1e-6) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

// Arc segment about the origin from angle a to b (degrees, counter-clockwise).
ThreePointSegment ArcSeg(double r, double a, double b) {
    auto at = [r](double deg) { return geoPoint3d(r * std::cos(deg * kPi / 180), r * std::sin(deg * kPi / 180), 0); };
    ThreePointSegment s;
    double e = b < a ? b + 360 : b;
    s.start = at(a);
    s.end = at(b);
    s.middle = at((a + e) / 2);
    s.isArc = true;
    return s;
}
}  // namespace

TEST(PlanCurve, LineRoundTripsThroughASegment) {
    PlanCurve line{100, 200, 0, 3100, -50};
    ThreePointSegment seg = CurveToSegment(line);
    EXPECT_FALSE(seg.isArc);
    EXPECT_EQ(seg.value, 0.0);
    ExpectPoint(seg.start, 100, 200, 0, 0);
    ExpectPoint(seg.end, 3100, -50, 0, 0);
    ExpectPoint(seg.middle, 1600, 75, 0, 0);
    PlanCurve back = SegmentToCurve(seg);
    EXPECT_EQ(back.x1, 100);
    EXPECT_EQ(back.y1, 200);
    EXPECT_EQ(back.radius, 0);
    EXPECT_EQ(back.x2, 3100);
    EXPECT_EQ(back.y2, -50);

    geoPoint3d s(0, 0, 42), e(0, 0, 42);
    line.GetEndPoints(s, e);
    EXPECT_EQ(s.z, 0.0);
    EXPECT_EQ(e.z, 0.0);
}

TEST(PlanCurve, ArcAcrossZeroGivesMidPointAtZeroWithoutChangingTheRecord) {
    const PlanCurve arc{1000, 2000, 500, 350, 10};
    PlanCurve copy = arc;
    geoPoint3d mid(0, 0, 77);
    copy.GetMidPoint(mid);
    ExpectPoint(mid, 1500, 2000, 77, 1e-4);  // z left as the caller's
    // The getter leaves its record alone: reading twice gives the same answer.
    EXPECT_EQ(copy.y2, 10.0);
    geoPoint3d again;
    copy.GetMidPoint(again);
    EXPECT_EQ(again.x, mid.x);
    EXPECT_EQ(again.y, mid.y);

    geoPoint3d s, e;
    copy.GetEndPoints(s, e);
    ExpectPoint(s, 1000 + 500 * std::cos(350 * kPi / 180), 2000 + 500 * std::sin(350 * kPi / 180), 0, 1e-4);
    ExpectPoint(e, 1000 + 500 * std::cos(10 * kPi / 180), 2000 + 500 * std::sin(10 * kPi / 180), 0, 1e-4);

    ThreePointSegment seg = CurveToSegment(copy);
    EXPECT_TRUE(seg.isArc);
    ExpectPoint(seg.middle, 1500, 2000, 0, 1e-4);
    EXPECT_EQ(copy.y2, 10.0);
}

TEST(PlanCurve, RadiusBelowTenIsAStraightLine) {
    PlanCurve c{0, 0, 9.99, 300, 400};
    EXPECT_FALSE(c.IsArc());
    geoPoint3d s, e, m;
    c.GetEndPoints(s, e);
    c.GetMidPoint(m);
    ExpectPoint(s, 0, 0, 0, 0);
    ExpectPoint(e, 300, 400, 0, 0);
    ExpectPoint(m, 150, 200, 0, 0);
    ThreePointSegment seg = CurveToSegment(c);
    EXPECT_FALSE(seg.isArc);
    EXPECT_NEAR(CurveLengthFromStart(geoPoint3d(150, 200, 0), c), 250, 1e-9);
    EXPECT_NEAR(CurveLengthToEnd(geoPoint3d(150, 200, 0), c), 250, 1e-9);
    EXPECT_TRUE((PlanCurve{0, 0, 10, 0, 90}).IsArc());
}

TEST(SegmentToCurve, ArcRadiusIsSinglePrecisionCentreIsNot) {
    const double r = 1234.56789012345;
    const double cx = 0.123456789012345;
    auto at = [&](double deg) { return geoPoint3d(cx + r * std::cos(deg * kPi / 180), r * std::sin(deg * kPi / 180), 0); };
    ThreePointSegment seg;
    seg.start = at(30);
    seg.middle = at(60);
    seg.end = at(90);
    seg.isArc = true;
    seg.value = 8;
    PlanCurve c = SegmentToCurve(seg);
    EXPECT_EQ(c.radius, static_cast<double>(static_cast<float>(c.radius)));
    EXPECT_NEAR(c.radius, r, 1e-3);
    EXPECT_NEAR(c.x1, cx, 1e-9);  // not rounded to float
    EXPECT_NE(c.x1, static_cast<double>(static_cast<float>(cx)));
    EXPECT_NEAR(c.x2, 30, 1e-4);
    EXPECT_NEAR(c.y2, 90, 1e-4);
}

TEST(SegmentToCurve, ArcWithoutACircleBecomesItsChord) {
    ThreePointSegment seg;
    seg.start = geoPoint3d(0, 0, 0);
    seg.middle = geoPoint3d(50, 0, 0);
    seg.end = geoPoint3d(100, 0, 0);
    seg.isArc = true;
    PlanCurve c = SegmentToCurve(seg);
    EXPECT_EQ(c.radius, 0.0);
    EXPECT_EQ(c.x1, 0.0);
    EXPECT_EQ(c.x2, 100.0);
}

TEST(MakeStraightSegment, MiddleTakesTheStartElevation) {
    ThreePointSegment seg;
    MakeStraightSegment(seg, geoPoint3d(0, 0, 5), geoPoint3d(10, 0, 15), 3.5);
    ExpectPoint(seg.middle, 5, 0, 5, 0);
    EXPECT_EQ(seg.value, 3.5);
    EXPECT_FALSE(seg.isArc);
}

TEST(SegmentLengths, AlongArcsAndLines) {
    ThreePointSegment quarter = ArcSeg(1000, 0, 90);
    const double whole = 1000 * kPi / 2;
    EXPECT_NEAR(SegmentLengthFromStart(quarter.start, quarter), 0, 1e-9);
    EXPECT_NEAR(SegmentLengthFromStart(quarter.end, quarter), whole, 1e-6);
    EXPECT_NEAR(SegmentLengthToEnd(quarter.start, quarter), whole, 1e-6);
    EXPECT_NEAR(SegmentLengthToEnd(quarter.end, quarter), 0, 1e-9);
    EXPECT_NEAR(SegmentLengthFromStart(quarter.middle, quarter), whole / 2, 1e-6);

    // Across 0 degrees: from 350 to 10.
    ThreePointSegment across = ArcSeg(1000, 350, 10);
    EXPECT_NEAR(SegmentLengthFromStart(geoPoint3d(1000, 0, 0), across), 1000 * 10 * kPi / 180, 1e-6);
    EXPECT_NEAR(SegmentLengthToEnd(geoPoint3d(1000, 0, 0), across), 1000 * 10 * kPi / 180, 1e-6);

    // Run clockwise (90 -> 0): measured from its own first point.
    ThreePointSegment cw = quarter;
    std::swap(cw.start, cw.end);
    EXPECT_NEAR(SegmentLengthFromStart(cw.start, cw), 0, 1e-9);
    EXPECT_NEAR(SegmentLengthFromStart(geoPoint3d(1000, 0, 0), cw), whole, 1e-6);

    // A line measures the plain 3-D distance, even beyond its end.
    ThreePointSegment line;
    MakeStraightSegment(line, geoPoint3d(0, 0, 0), geoPoint3d(10, 0, 0), 0);
    EXPECT_NEAR(SegmentLengthFromStart(geoPoint3d(13, 4, 0), line), std::sqrt(185.0), 1e-9);
    EXPECT_NEAR(SegmentLengthFromStart(geoPoint3d(20, 0, 0), line), 20, 1e-12);
    EXPECT_NEAR(SegmentLengthToEnd(geoPoint3d(20, 0, 0), line), 10, 1e-12);
}

TEST(ArcStepCount, WholeFiveDegreeSteps) {
    struct Case { double a, b; int steps; } cases[] = {
        {0, 90, 18}, {350, 10, 4}, {20, 24.9, 0}, {100, 280, 36}, {45, 47, 0}, {0, 359, 71}};
    for (const Case& c : cases) EXPECT_EQ(ArcStepCount(ArcSeg(5000, c.a, c.b)), c.steps) << c.a << ".." << c.b;
    ThreePointSegment line;
    MakeStraightSegment(line, geoPoint3d(0, 0, 0), geoPoint3d(1000, 0, 0), 0);
    EXPECT_EQ(ArcStepCount(line), 0);
}

TEST(ExtractSubArc, PieceByDistanceKeepsTheValue) {
    ThreePointSegment quarter = ArcSeg(1000, 0, 90);
    quarter.value = 12;
    const double whole = 1000 * kPi / 2;
    ThreePointSegment piece;
    ExtractSubArc(quarter, whole / 3, whole / 3, piece);
    EXPECT_TRUE(piece.isArc);
    EXPECT_EQ(piece.value, 12);
    ExpectPoint(piece.start, 1000 * std::cos(kPi / 6), 1000 * std::sin(kPi / 6), 0);
    ExpectPoint(piece.middle, 1000 * std::cos(kPi / 4), 1000 * std::sin(kPi / 4), 0);
    ExpectPoint(piece.end, 1000 * std::cos(kPi / 3), 1000 * std::sin(kPi / 3), 0);

    ThreePointSegment line;
    MakeStraightSegment(line, geoPoint3d(0, 0, 0), geoPoint3d(1000, 0, 100), 4);
    ExtractSubArc(line, 0, line.start.DistanceTo(line.end) / 2, piece);
    EXPECT_FALSE(piece.isArc);
    EXPECT_EQ(piece.value, 4);
    ExpectPoint(piece.end, 500, 0, 50);
}

TEST(MakeSegmentFromCurveValues, ArcAboveRadiusOneLineOtherwise) {
    ThreePointSegment arc = MakeSegmentFromCurveValues(10, 20, 5, 0, 90, 2.5);
    EXPECT_TRUE(arc.isArc);
    EXPECT_FALSE((PlanCurve{10, 20, 5, 0, 90}).IsArc());  // the same values as a record are a line
    ExpectPoint(arc.start, 15, 20, 0);
    ExpectPoint(arc.end, 10, 25, 0);
    ExpectPoint(arc.middle, 10 + 5 * std::cos(kPi / 4), 20 + 5 * std::sin(kPi / 4), 0);
    EXPECT_EQ(arc.value, 2.5);

    ThreePointSegment line = MakeSegmentFromCurveValues(10, 20, 1, 30, 40, 2.5);
    EXPECT_FALSE(line.isArc);
    ExpectPoint(line.start, 10, 20, 0, 0);
    ExpectPoint(line.end, 30, 40, 0, 0);
    ExpectPoint(line.middle, 20, 30, 0, 0);
    EXPECT_EQ(line.value, 2.5);
}

TEST(ArcParameters, ThreeFormsOfTheSameArc) {
    ThreePointSegment quarter = ArcSeg(1000, 0, 90);
    geoPoint3d c(1, 1, 1);
    float rf = 0, saf = 0, eaf = 0;
    ArcThroughThreePoints(quarter.start, quarter.middle, quarter.end, c, rf, saf, eaf);
    ExpectPoint(c, 0, 0, 0, 1e-6);
    EXPECT_NEAR(rf, 1000, 1e-3);
    EXPECT_NEAR(saf, 0, 1e-6);
    EXPECT_NEAR(eaf, kPi / 2, 1e-6);

    double r = 0, sa = 0, ea = 0;
    SegmentArcParameters(quarter, c, r, sa, ea);
    EXPECT_NEAR(r, 1000, 1e-9);
    EXPECT_NEAR(ea, kPi / 2, 1e-6);

    ArcThroughThreePointsDeg(quarter.start, quarter.end, quarter.middle, c, rf, saf, eaf);
    ExpectPoint(c, 0, 0, 0, 1e-3);
    EXPECT_NEAR(rf, 1000, 1e-2);
    EXPECT_NEAR(saf, 0, 1e-3);
    EXPECT_NEAR(eaf, 90, 1e-3);
}

TEST(SketchArc, NearlyCollinearPointsGiveNoArc) {
    geoPoint3d c;
    float r = 1, sa = 1, ea = 1;
    ArcThroughThreePointsDeg(geoPoint3d(0, 0, 0), geoPoint3d(100, 0, 0), geoPoint3d(50, 0.5, 0), c, r, sa, ea);
    EXPECT_EQ(r, 0.0f);
    ExpectPoint(c, 50, 0.5, 0, 0);
    EXPECT_EQ(sa, 0.0f);
    EXPECT_EQ(ea, 360.0f);
    // Start and end on one point: no chord, no arc.
    ArcThroughThreePointsDeg(geoPoint3d(5, 5, 0), geoPoint3d(5, 5, 0), geoPoint3d(50, 50, 0), c, r, sa, ea);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(ea, 360.0f);
}

TEST(SketchArc, AnglesOrderedSoTheRunPassesTheThirdPoint) {
    struct Case { double sx, sy, ex, ey, tx, ty, sa, ea; } cases[] = {
        {100, 0, -100, 0, 0, 100, 0, 180},    // anticlockwise as given
        {-100, 0, 100, 0, 0, 100, 0, 180},    // given clockwise: exchanged
        {-100, 0, 100, 0, 0, -100, 180, 0},  // lower half, anticlockwise from 180
    };
    for (const Case& k : cases) {
        GePoint2d c;
        float r = 0, sa = 0, ea = 0;
        SketchArcThroughPoints(GePoint2d(k.sx, k.sy), GePoint2d(k.ex, k.ey), GePoint2d(k.tx, k.ty), c, r, sa, ea);
        EXPECT_NEAR(r, 100, 1e-4);
        EXPECT_NEAR(c.x, 0, 1e-9);
        EXPECT_NEAR(c.y, 0, 1e-9);
        EXPECT_NEAR(sa, k.sa, 1e-4);
        EXPECT_NEAR(std::fmod(ea, 360.0f), std::fmod(k.ea, 360.0), 1e-4);
    }
}

TEST(MakeSegmentFromCurveValues, AWholeTurnIsAFullCircle) {
    for (double b : {360.0, 0.0, 720.0}) {
        ThreePointSegment circle = MakeSegmentFromCurveValues(10, 20, 5, 0, b, 1);
        ASSERT_TRUE(circle.isArc);
        ExpectPoint(circle.start, 15, 20, 0);
        ExpectPoint(circle.middle, 5, 20, 0);
        ExpectPoint(circle.end, 15, 20, 0);
    }
    // 350 to 10 degrees runs the short way through 0.
    ThreePointSegment arc = MakeSegmentFromCurveValues(0, 0, 100, 350, 10, 1);
    ExpectPoint(arc.middle, 100, 0, 0);
}
