#include <common/PointPrimitives.h>

#include <gtest/gtest.h>
#include <m4vSerialize.h>

#include <cmath>

using QGEO::geoPoint3d;
using QGEO::geoVector3d;

namespace {
constexpr double kPi = 3.14159265358979323846;

void ExpectPoint(const geoPoint3d& p, double x, double y, double z, double tol = 1e-9) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}
}  // namespace

TEST(RotateVectorAboutZ, QuarterAndHalfTurnsGiveExactZeros) {
    struct Case { double angle, x, y; } cases[] = {
        {kPi / 2, 0, 1}, {kPi, -1, 0}, {3 * kPi / 2, 0, -1}, {-kPi / 2, 0, -1}, {2 * kPi, 1, 0}};
    for (const Case& c : cases) {
        geoVector3d v = RotateVectorAboutZ(geoVector3d(1, 0, 0), c.angle);
        EXPECT_EQ(v.x, c.x) << c.angle;  // exact, not 6e-17
        EXPECT_EQ(v.y, c.y) << c.angle;
        EXPECT_EQ(v.z, 0.0);
    }
    geoVector3d v = RotateVectorAboutZ(geoVector3d(1, 0, 2), kPi / 4);
    EXPECT_NEAR(v.x, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(v.y, std::sqrt(0.5), 1e-12);
    EXPECT_EQ(v.z, 2.0);
}

TEST(PlanOffsets, KeepTheElevationOfThePointMoved) {
    geoPoint3d out;
    OffsetPointByAngle(geoPoint3d(0, 0, 5), 0, 3, out);
    ExpectPoint(out, 3, 0, 5);
    OffsetPointByAngle(geoPoint3d(1, 1, -2), kPi / 2, 4, out);
    ExpectPoint(out, 1, 5, -2);

    // The elevations of A and B do not tilt the direction.
    ExpectPoint(OffsetPointAlong(geoPoint3d(0, 0, 7), geoPoint3d(0, 0, 100), geoPoint3d(10, 0, -50), 2), 2, 0, 7);
    OffsetPointAlongOut(geoPoint3d(1, 2, 3), geoPoint3d(0, 0, 0), geoPoint3d(0, -5, 9), 4, out);
    ExpectPoint(out, 1, -2, 3);
}

TEST(PlanOffsets, ZeroLengthDirectionLeavesTheStartPoint) {
    // A directly above B: no plan direction.
    geoPoint3d s(4, 5, 6);
    EXPECT_EQ(OffsetPointAlong(s, geoPoint3d(1, 1, 0), geoPoint3d(1, 1, 30), 10), s);
    geoPoint3d out;
    OffsetPointAlongOut(s, geoPoint3d(2, 2, 2), geoPoint3d(2, 2, 2), 10, out);
    EXPECT_EQ(out, s);
}

TEST(RotatePointAbout, TurnsAboutTheGivenCentre) {
    ExpectPoint(RotatePointAbout(geoPoint3d(1, 0, 0), kPi / 2, geoPoint3d(0, 0, 0)), 0, 1, 0, 0);
    ExpectPoint(RotatePointAbout(geoPoint3d(1, 0, 3), kPi / 2, geoPoint3d(1, 1, 0)), 2, 1, 3, 1e-12);
    ExpectPoint(RotatePointAbout(geoPoint3d(5, 5, 0), kPi, geoPoint3d(2, 2, 9)), -1, -1, 0, 1e-12);
}

TEST(GetPlanAngle, IgnoresElevationAndRunsZeroToTwoPi) {
    EXPECT_NEAR(GetPlanAngle(geoPoint3d(0, 0, 0), geoPoint3d(1, 1, 99)), kPi / 4, 1e-12);
    EXPECT_NEAR(GetPlanAngle(geoPoint3d(0, 0, 0), geoPoint3d(0, -1, 0)), 3 * kPi / 2, 1e-12);
    EXPECT_NEAR(GetPlanAngle(geoPoint3d(2, 0, 0), geoPoint3d(1, 0, 0)), kPi, 1e-12);
}

TEST(IsParallelInPlan, ToleranceIsTheSineOfTheAngle) {
    auto dir = [](double deg) { return geoPoint3d(100 * std::cos(deg * kPi / 180), 100 * std::sin(deg * kPi / 180), 0); };
    geoPoint3d o(0, 0, 0);
    EXPECT_TRUE(IsParallelInPlan(o, geoPoint3d(100, 0, 0), o, dir(5), 0.1));
    EXPECT_FALSE(IsParallelInPlan(o, geoPoint3d(100, 0, 0), o, dir(6), 0.1));
    // Opposite runs are parallel too.
    EXPECT_TRUE(IsParallelInPlan(o, geoPoint3d(100, 0, 0), dir(180), o, 0.1));
}

TEST(IsParallelInPlan, SteepSegmentsAreJudgedByTheirPlanDirection) {
    geoPoint3d o(0, 0, 0);
    // Same plan direction, one climbing steeply: parallel.
    EXPECT_TRUE(IsParallelInPlan(o, geoPoint3d(1, 0, 0), o, geoPoint3d(1, 0, 1000), 0.1));
    // Both climbing steeply but at right angles in plan: not parallel.
    EXPECT_FALSE(IsParallelInPlan(o, geoPoint3d(1, 0, 1000), o, geoPoint3d(0, 1, 1000), 0.1));
}

TEST(ArcThroughThreePoints, CentreRadiusAndStartTangent) {
    // Ends (10,0) and (0,10), passing (10/sqrt2, 10/sqrt2): counter-clockwise about the origin.
    geoPoint3d p1(10, 0, 0), p2(0, 10, 0), p3(10 / std::sqrt(2.0), 10 / std::sqrt(2.0), 0);
    geoPoint3d c(7, 7, 7);
    double r = 0;
    ASSERT_TRUE(ArcCentreAndRadius(p1, p2, p3, c, r));
    ExpectPoint(c, 0, 0, 0, 1e-9);
    EXPECT_NEAR(r, 10, 1e-9);
    geoVector3d t = ArcStartTangent(p1, p2, p3);
    EXPECT_NEAR(t.x, 0, 1e-12);
    EXPECT_NEAR(t.y, -1, 1e-12);  // points away from the arc

    geoPoint3d keep(7, 7, 7);
    EXPECT_FALSE(ArcCentreAndRadius(geoPoint3d(0, 0, 0), geoPoint3d(10, 0, 0), geoPoint3d(5, 0, 0), keep, r));
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(keep, geoPoint3d(7, 7, 7));
    EXPECT_EQ(ArcStartTangent(geoPoint3d(0, 0, 0), geoPoint3d(10, 0, 0), geoPoint3d(5, 0, 0)).Length(), 0.0);
}

TEST(PerpendicularFoot, FootAndDistance) {
    ExpectPoint(PerpendicularFoot(geoPoint3d(3, 4, 0), geoPoint3d(0, 0, 0), geoPoint3d(10, 0, 0)), 3, 0, 0);
    EXPECT_NEAR(DistanceToLine(geoPoint3d(3, 4, 0), geoPoint3d(0, 0, 0), geoPoint3d(10, 0, 0)), 4, 1e-12);
    // Beyond the second point: the unbounded line.
    ExpectPoint(PerpendicularFoot(geoPoint3d(20, -1, 0), geoPoint3d(0, 0, 0), geoPoint3d(10, 0, 0)), 20, 0, 0);
}

TEST(PointLists, BoundsExtentAndMidPoints) {
    geoPoint3d lo, hi;
    PointListBounds({geoPoint3d(1, 2, 3)}, lo, hi);
    EXPECT_EQ(lo, geoPoint3d(1, 2, 3));
    EXPECT_EQ(hi, geoPoint3d(1, 2, 3));
    double dx = 1, dy = 1, dz = 1;
    PointListExtent({geoPoint3d(1, 2, 3)}, dx, dy, dz);
    EXPECT_EQ(dx, 0.0);
    EXPECT_EQ(dy, 0.0);
    EXPECT_EQ(dz, 0.0);

    PointListBounds({geoPoint3d(1, 5, -3), geoPoint3d(-2, 7, 0), geoPoint3d(4, 6, -1)}, lo, hi);
    EXPECT_EQ(lo, geoPoint3d(-2, 5, -3));
    EXPECT_EQ(hi, geoPoint3d(4, 7, 0));

    lo = hi = geoPoint3d(9, 9, 9);
    PointListBounds({}, lo, hi);  // empty: origin as both corners
    EXPECT_EQ(lo, geoPoint3d(0, 0, 0));
    EXPECT_EQ(hi, geoPoint3d(0, 0, 0));

    geoPoint3d m;
    MidPoint(geoPoint3d(0, 0, 0), geoPoint3d(2, 4, 6), m);
    EXPECT_EQ(m, geoPoint3d(1, 2, 3));
    EXPECT_EQ(MidPointM4v(m4vPoint3d(0, 0, 0), m4vPoint3d(2, 4, 6)), m4vPoint3d(1, 2, 3));
}

TEST(SerializePoint3, WritesAndReadsXYZInOrder) {
    m4vSerializeFilter out(true);
    double x = 1.5, y = -2.25, z = 1e9;
    SerializePoint3(x, y, z, out) << std::int32_t(7);  // chains
    out.SetToRead();
    double a = 0, b = 0, c = 0;
    double first = 0;
    out >> first;
    EXPECT_EQ(first, 1.5);  // x comes first
    out.SetToRead();
    std::int32_t tail = 0;
    SerializePoint3(a, b, c, out) >> tail;
    EXPECT_FALSE(out.IsBad());
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, -2.25);
    EXPECT_EQ(c, 1e9);
    EXPECT_EQ(tail, 7);

    // A short stream fails instead of reading zeros.
    m4vSerializeFilter shortStream(true);
    shortStream << 1.0 << 2.0;
    shortStream.SetToRead();
    double u = 5, v = 5, w = 5;
    SerializePoint3(u, v, w, shortStream);
    EXPECT_TRUE(shortStream.IsBad());
    EXPECT_EQ(w, 5.0);
}
