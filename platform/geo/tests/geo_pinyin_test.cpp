#include <Geo.h>
#include <lqGeo.h>

#include <gtest/gtest.h>

#include <vector>

namespace {
// 1-based loop arrays built from rings.
struct Loops {
    std::vector<int> cnt{0}, kind{0};
    std::vector<double> x{0}, y{0};
    void Add(std::vector<std::pair<double, double>> pts, int k) {
        cnt.push_back(static_cast<int>(pts.size()));
        kind.push_back(k);
        for (auto& p : pts) { x.push_back(p.first); y.push_back(p.second); }
    }
    int n() const { return static_cast<int>(cnt.size()) - 1; }
};
std::vector<std::pair<double, double>> Sq(double x0, double y0, double s) {
    return {{x0, y0}, {x0 + s, y0}, {x0 + s, y0 + s}, {x0, y0 + s}};
}
double AreaOf(int start, int count, const double* x, const double* y) {
    std::vector<lqGeo::lqPoint2D> p;
    for (int i = 0; i < count; ++i) p.emplace_back(x[start + i], y[start + i]);
    return lqGeo::lqMath::PolygonArea(p.data(), count);
}
struct Out {
    int n = 0;
    std::vector<int> cnt = std::vector<int>(20), kind = std::vector<int>(20);
    std::vector<double> x = std::vector<double>(200), y = std::vector<double>(200);
};
}  // namespace

TEST(GeoLoops, IntersectionOfTwoRegionsAndOfARegionWithAHole) {
    struct C { const char* name; Loops in; int loops; double area; };
    std::vector<C> cases;
    {
        Loops l;
        l.Add(Sq(0, 0, 10), 10001);
        l.Add(Sq(5, 5, 10), 10001);
        cases.push_back({"overlapping squares", l, 1, 25});
    }
    {
        Loops l;
        l.Add(Sq(0, 0, 10), 12333);
        l.Add(Sq(2, 2, 2), 12332);
        l.Add(Sq(1, 1, 8), 10001);
        cases.push_back({"room with an open room inside", l, 2, 64 - 4});
    }
    {
        Loops l;
        l.Add(Sq(0, 0, 10), 10001);
        l.Add(Sq(20, 0, 10), 10001);
        cases.push_back({"apart", l, 0, 0});
    }
    for (auto& c : cases) {
        Out o;
        int r = geonewmianjiamianzcx(0.001, 2, c.in.n(), c.in.cnt.data(), c.in.kind.data(), c.in.x.data(),
                                     c.in.y.data(), &o.n, o.cnt.data(), o.kind.data(), o.x.data(), o.y.data());
        ASSERT_EQ(r, c.loops) << c.name;
        EXPECT_EQ(o.n, c.loops) << c.name;
        double area = 0;
        for (int k = 1, pos = 1; k <= o.n; pos += o.cnt[k], ++k) area += AreaOf(pos, o.cnt[k], o.x.data(), o.y.data());
        EXPECT_NEAR(area, c.area, 1e-6) << c.name;  // holes run clockwise and subtract
        if (c.loops == 2) {
            EXPECT_EQ(o.kind[1], 12333);
            EXPECT_EQ(o.kind[2], 12332);
        }
    }
    Loops l;
    l.Add(Sq(0, 0, 10), 10001);
    Out o;
    EXPECT_EQ(geonewmianjiamianzcx(0.001, 1, 1, l.cnt.data(), l.kind.data(), l.x.data(), l.y.data(), &o.n,
                                   o.cnt.data(), o.kind.data(), o.x.data(), o.y.data()), -1);
}

TEST(GeoLoops, SubtractionKeepsSubjectOrderAndRefusesSmallBuffers) {
    Loops l;
    l.Add(Sq(0, 0, 10), 10001);   // part 1
    l.Add(Sq(20, 0, 10), 10001);  // part 2
    l.Add({{5, -5}, {25, -5}, {25, 20}, {5, 20}}, 10001);  // cutter over the right half of 1, left half of 2
    Out o;
    int r = geonewmianjianmianzcx(1.0, 2, l.n(), l.cnt.data(), l.kind.data(), l.x.data(), l.y.data(), &o.n,
                                  o.cnt.data(), o.kind.data(), o.x.data(), o.y.data());
    ASSERT_EQ(r, 2);
    EXPECT_NEAR(AreaOf(1, o.cnt[1], o.x.data(), o.y.data()), 50, 1e-9);
    EXPECT_LT(o.x[1], 5.0 + 1e-9);  // first piece is what is left of part 1
    EXPECT_GT(o.x[1 + o.cnt[1]], 25.0 - 1e-9);
    EXPECT_EQ(geonewmianjianmianzcx(1.0, 2, l.n(), l.cnt.data(), l.kind.data(), l.x.data(), l.y.data(), &o.n,
                                    o.cnt.data(), o.kind.data(), o.x.data(), o.y.data(), 1, 100), -1);
    EXPECT_EQ(o.n, 0);
}

TEST(GeoStrips, FreeWallEndsStopAtTheirPoints) {
    int nPoly = 0, cnt[] = {0};
    double px[] = {0}, py[] = {0};
    int nSeg = 2, half[] = {0, 100, 100};
    double x1[] = {0, 0, 1000}, y1[] = {0, 0, 0}, x2[] = {0, 1000, 1000}, y2[] = {0, 0, 1000};  // an L
    int nOut = 0, nOut2 = 0, oc[5] = {}, of[5] = {};
    std::vector<double> ox(50), oy(50);
    ASSERT_EQ(geo2013miandaibingzcx(&nPoly, cnt, px, py, &nSeg, x1, y1, x2, y2, half, &nOut, &nOut2, oc, of,
                                    ox.data(), oy.data()), 1);
    EXPECT_EQ(of[1], 10001);
    EXPECT_EQ(oc[1], 6);
    EXPECT_NEAR(AreaOf(1, oc[1], ox.data(), oy.data()), 1100.0 * 200 + 200.0 * 900, 1e-6);
}

TEST(GeoStrips, WallsAndColumnMergeIntoOneOutlineWithHoleFlagged) {
    // Four 200-thick walls around a 6000 square: one outline and one hole (flag 12332).
    int nPoly = 1, cnt[] = {0, 4};
    double px[] = {0, -300, 300, 300, -300}, py[] = {0, -300, -300, 300, 300};
    int nSeg = 4, half[] = {0, 100, 100, 100, 100};
    double x1[] = {0, 0, 6000, 6000, 0}, y1[] = {0, 0, 0, 6000, 6000};
    double x2[] = {0, 6000, 6000, 0, 0}, y2[] = {0, 0, 6000, 6000, 0};
    int nOut = 0, nOut2 = 0, oc[10] = {}, of[10] = {};
    std::vector<double> ox(100), oy(100);
    int r = geo2013miandaibingzcx(&nPoly, cnt, px, py, &nSeg, x1, y1, x2, y2, half, &nOut, &nOut2, oc, of, ox.data(),
                                  oy.data());
    ASSERT_EQ(r, 2);
    EXPECT_EQ(nOut2, 1);
    EXPECT_NE(of[1], 12332);
    EXPECT_EQ(of[2], 12332);
    // Closed corners; the 600 square column sticks out at (0, 0) and fills the hole's corner.
    EXPECT_NEAR(AreaOf(1, oc[1], ox.data(), oy.data()), 6200.0 * 6200.0 + 200000.0, 1e-3);
    EXPECT_NEAR(AreaOf(1 + oc[1], oc[2], ox.data(), oy.data()), -(5800.0 * 5800.0 - 200.0 * 200.0), 1e-3);
}

TEST(GeoPlaneVector, OneBasedRowsOfFour) {
    int cnt[] = {0, 3, 4};
    double x[] = {0, 0, 1, 0, 0, 0, 0, 0}, y[] = {0, 0, 0, 1, 0, 1, 1, 0}, z[] = {0, 5, 5, 5, 0, 0, 1, 1};
    double out[3][4] = {};
    GetPlaneVector(2, cnt, x, y, z, out);
    EXPECT_NEAR(out[1][3], 1, 1e-12);
    EXPECT_NEAR(std::fabs(out[2][1]), 1, 1e-12);
    EXPECT_EQ(out[0][1], 0.0);  // element 0 untouched
}

TEST(LqMerge, ClearRepeatLineAndMergeChains) {
    using namespace lqGeo;
    std::vector<lqLine3D> lines = {{{0, 0}, {10, 0}}, {{10, 0}, {0, 0}}, {{10, 0}, {10, 10}}, {{5, 5}, {5, 5}}};
    EXPECT_EQ(lqMathLine::ClearRepeatLine(lines), 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].m_pt2.y, 10);

    auto seg = [](lqPoint2D a, lqPoint2D b) { lqPolyCurve2D c; c.AddPt(a); c.AddPt(b); return c; };
    std::vector<lqPolyCurve2D> in = {seg({0, 0}, {10, 0}), seg({10, 10}, {10, 0}), seg({20, 20}, {30, 20}),
                                     seg({0, 10}, {10, 10}), seg({0, 0}, {0, 10})};
    std::vector<lqPolyCurve2D> out;
    ASSERT_EQ(lqMergeCurve::MergerPlCurve(in, out, 0), 2);
    EXPECT_TRUE(out[0].IsClosed());
    EXPECT_EQ(out[0].m_pts.size(), 4u);
    EXPECT_FALSE(out[1].IsClosed());
}
