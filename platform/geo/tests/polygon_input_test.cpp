// Polygon Booleans on input that is not a valid area as given.
#include <gtest/gtest.h>

#include <Geo.h>
#include <Wm3Geo.h>
#include <lqGeo.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace lqGeo;

namespace {

using Ring = std::vector<lqPoint2D>;

double TotalArea(const std::vector<Ring>& rings) {
    double a = 0;
    for (const Ring& r : rings) a += lqMath::PolygonArea(r.data(), static_cast<int>(r.size()));
    return a;
}

// A bow-tie: its edges cross at (50, 50); each of its two triangles has area 2500.
const Ring kBowTie = {{0, 0}, {100, 100}, {100, 0}, {0, 100}};
const Ring kLeftHalf = {{0, 0}, {50, 0}, {50, 100}, {0, 100}};
const Ring kAround = {{-10, -10}, {110, -10}, {110, 110}, {-10, 110}};

TEST(PolygonInput, InvalidRingsAreRepairedNotComputedWrong) {
    struct Case {
        const char* what;
        Ring a, b;
        int op;
        int polys;
        double area;
    } cases[] = {
        {"bow-tie's left triangle", kBowTie, kLeftHalf, lqOpIntersection, 1, 2500},
        {"bow-tie inside a square", kBowTie, kAround, lqOpIntersection, 2, 5000},
        {"square minus a bow-tie (two holes)", kAround, kBowTie, lqOpDifference, 3, 14400 - 5000},
        {"bow-tie united with itself", kBowTie, kBowTie, lqOpUnion, 2, 5000},
        {"clockwise ring", {{0, 100}, {50, 100}, {50, 0}, {0, 0}}, kAround, lqOpIntersection, 1, 5000},
        {"closing point repeated", {{0, 0}, {50, 0}, {50, 100}, {0, 100}, {0, 0}}, kAround, lqOpIntersection, 1, 5000},
        // A ring that passes through one of its own vertices (a figure eight meeting at (50, 50)).
        {"self-touching ring", {{0, 0}, {50, 50}, {100, 0}, {100, 100}, {50, 50}, {0, 100}}, kAround,
         lqOpIntersection, 2, 5000},
    };
    for (const Case& c : cases) {
        std::vector<Ring> res;
        EXPECT_EQ(lqMath::PolygonOp(c.a, c.b, c.op, 0.001, res), c.polys) << c.what;
        EXPECT_NEAR(TotalArea(res), c.area, 1e-6) << c.what;
    }
}

TEST(PolygonInput, PentagramCountsAsItsWholeStar) {
    // A five-pointed star drawn in one stroke: the centre pentagon and the five points.
    Ring star;
    for (int k = 0; k < 5; ++k) {
        const double a = M_PI / 2 + k * 4 * M_PI / 5;
        star.emplace_back(100 * std::cos(a), 100 * std::sin(a));
    }
    Ring outline;  // the same star as a simple ten-vertex outline
    const double inner = 100 * std::cos(2 * M_PI / 5) / std::cos(M_PI / 5);
    for (int k = 0; k < 10; ++k) {
        const double a = M_PI / 2 + k * M_PI / 5, r = k % 2 ? inner : 100;
        outline.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    const Ring big = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
    std::vector<Ring> res;
    ASSERT_EQ(lqMath::PolygonOp(star, big, lqOpIntersection, 0.001, res), 1);
    EXPECT_NEAR(TotalArea(res), lqMath::PolygonArea(outline.data(), 10), 1e-6);
}

TEST(PolygonInput, NonNumberCoordinateIsRefusedNamingTheOperation) {
    Ring bad = kLeftHalf;
    bad[2].x = std::numeric_limits<double>::quiet_NaN();
    std::vector<Ring> res;
    testing::internal::CaptureStderr();
    EXPECT_EQ(lqMath::PolygonOp(bad, kAround, lqOpIntersection, 0.001, res), -1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(res.empty());
    EXPECT_NE(log.find("polygon intersection"), std::string::npos) << log;
    EXPECT_NE(log.find("refused"), std::string::npos) << log;
}

TEST(PolygonInput, KitAndOneBasedRoutinesShareTheRepair) {
    const Wm3::Vec2 tie[] = {{0, 0}, {100, 100}, {100, 0}, {0, 100}};
    const Wm3::Vec2 half[] = {{0, 0}, {50, 0}, {50, 100}, {0, 100}};
    std::vector<std::vector<Wm3::Vec2>> out;
    ASSERT_EQ(Wm3::IntersectPolygons2(tie, 4, half, 4, out), 1);
    EXPECT_EQ(out[0].size(), 3u);

    // 1-based arrays: the bow-tie and the left half as two simple regions.
    int cnt[] = {0, 4, 4}, kind[] = {0, 10001, 10001};
    double x[] = {0, 0, 100, 100, 0, 0, 50, 50, 0}, y[] = {0, 0, 100, 0, 100, 0, 0, 100, 100};
    int nOut = 0, oc[4] = {}, ok[4] = {};
    double ox[20] = {}, oy[20] = {};
    ASSERT_EQ(geonewmianjiamianzcx(0.001, 2, 2, cnt, kind, x, y, &nOut, oc, ok, ox, oy), 1);
    EXPECT_EQ(oc[1], 3);

    // One region whose hole is a bow-tie: the square less both triangles.
    int cnt2[] = {0, 4, 4}, kind2[] = {0, 12333, 12332};
    double x2[] = {0, -10, 110, 110, -10, 0, 100, 100, 0}, y2[] = {0, -10, -10, 110, 110, 0, 100, 0, 100};
    int oc2[6] = {}, ok2[6] = {};
    double ox2[30] = {}, oy2[30] = {};
    const int loops = geonewmianjiamianzcx(0.001, 2, 2, cnt2, kind2, x2, y2, &nOut, oc2, ok2, ox2, oy2);
    ASSERT_EQ(loops, 3);
    double area = 0;
    for (int k = 1, pos = 1; k <= loops; pos += oc2[k], ++k) {
        Ring r;
        for (int i = 0; i < oc2[k]; ++i) r.emplace_back(ox2[pos + i], oy2[pos + i]);
        area += lqMath::PolygonArea(r.data(), oc2[k]);
    }
    EXPECT_NEAR(area, 14400 - 5000, 1e-6);
    EXPECT_EQ(ok2[2], 12332);
}

}  // namespace
