#include <Geo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {
struct Edges {
    std::vector<double> x1{0}, y1{0}, x2{0}, y2{0};
    explicit Edges(const std::vector<std::pair<double, double>>& ring) {
        for (size_t i = 0; i < ring.size(); ++i) {
            auto a = ring[i], b = ring[(i + 1) % ring.size()];
            x1.push_back(a.first); y1.push_back(a.second); x2.push_back(b.first); y2.push_back(b.second);
        }
    }
    int n() const { return static_cast<int>(x1.size()) - 1; }
};
double Area(int n, const double* x, const double* y) {
    double a = 0;
    for (int i = 1; i <= n; ++i) {
        int j = i % n + 1;
        a += x[i] * y[j] - x[j] * y[i];
    }
    return a / 2;
}
}  // namespace

TEST(GeoOutlineRepair, OuterBoundaryOfCrossingEdges) {
    struct C { const char* name; std::vector<std::pair<double, double>> ring; int n; double area; };
    const C cases[] = {
        {"simple clockwise square comes back counter-clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 4, 100},
        {"point on a straight side dropped", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, 4, 100},
        {"bow-tie gives both lobes pinched at the crossing", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 6, 50},
        {"loop folded over an edge keeps the outer boundary", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, -5}, {5, -5}, {5, 5}},
         6, 125},
    };
    for (const auto& c : cases) {
        Edges e(c.ring);
        int n = -1;
        double ox[20] = {}, oy[20] = {};
        geoduobianxingzcx(e.n(), e.x1.data(), e.y1.data(), e.x2.data(), e.y2.data(), &n, ox, oy);
        EXPECT_EQ(n, c.n) << c.name;
        EXPECT_NEAR(Area(n, ox, oy), c.area, 1e-6) << c.name;
        EXPECT_EQ(ox[0], 0.0) << c.name;  // element 0 untouched
    }
    Edges two({{0, 0}, {10, 0}});
    int n = -1;
    double ox[4], oy[4];
    geoduobianxingzcx(two.n(), two.x1.data(), two.y1.data(), two.x2.data(), two.y2.data(), &n, ox, oy);
    EXPECT_EQ(n, 0);
}

TEST(GeoOutlineRepair, RefusesOutlinesLongerThanTheArrays) {
    std::vector<std::pair<double, double>> ring;
    for (int i = 0; i < 1200; ++i) ring.push_back({1000 * std::cos(i * 2 * M_PI / 1200), 1000 * std::sin(i * 2 * M_PI / 1200)});
    Edges e(ring);
    int n = 0;
    std::vector<double> ox(1300), oy(1300);
    EXPECT_THROW(geoduobianxingzcx(e.n(), e.x1.data(), e.y1.data(), e.x2.data(), e.y2.data(), &n, ox.data(), oy.data()),
                 std::length_error);
}

TEST(GeoSkinFilter, DropsEdgeOnAndHiddenTriangles) {
    // 1: roof triangle at z 3000; 2: the same plan triangle at z 0 (hidden from above);
    // 3: a vertical triangle (edge-on from above); 4: a roof triangle elsewhere.
    double x[] = {0, 0, 1000, 0, 0, 1000, 0, 0, 1000, 0, 5000, 6000, 5000};
    double y[] = {0, 0, 0, 1000, 0, 0, 1000, 0, 0, 0, 0, 0, 1000};
    double z[] = {0, 3000, 3000, 3000, 0, 0, 0, 0, 0, 1000, 3000, 3000, 3000};
    struct C { const char* name; int dir; std::vector<int> kept; };
    const C cases[] = {
        {"seen from above", 2, {11, 0, 0, 14}},
        {"seen from below keeps the lower one", 1, {0, 12, 0, 14}},
        {"seen from +Y the vertical triangle shows", 5, {0, 0, 13, 0}},
    };
    for (const auto& c : cases) {
        int owner[] = {0, 11, 12, 13, 14};
        geo20180725danxiang_mengpi_zod(c.dir, 4, owner, x, y, z);
        EXPECT_EQ(std::vector<int>(owner + 1, owner + 5), c.kept) << c.name;
    }
}

TEST(GeoSkinLoad, DirectionCodesSpreadTheLoadToCorners) {
    // A 2 m x 1 m plane rising 1 m over its 2 m run (slope 1:2), as two triangles.
    double x[] = {0, 0, 2000, 2000, 0}, y[] = {0, 0, 0, 1000, 1000}, z[] = {0, 0, 1000, 1000, 0};
    int t1[] = {0, 1, 1}, t2[] = {0, 2, 3}, t3[] = {0, 3, 4};
    const double area = std::sqrt(5.0);  // m^2
    struct C { int dir; double sumX, sumZ; };
    const C cases[] = {
        {1, 2.0 * area * (-1 / std::sqrt(5.0)), 2.0 * area * (2 / std::sqrt(5.0))},
        {2, 0.0, 2.0 * 2.0},
        {3, 0.0, 2.0 * area},
    };
    for (const auto& c : cases) {
        double fx[5], fy[5], fz[5];
        ASSERT_EQ(geomengpihezaizcx(2.0, c.dir, 4, x, y, z, 2, t1, t2, t3, fx, fy, fz), 1) << c.dir;
        double sx = 0, sz = 0;
        for (int i = 1; i <= 4; ++i) { sx += fx[i]; sz += fz[i]; }
        EXPECT_NEAR(sx, c.sumX, 1e-9) << c.dir;
        EXPECT_NEAR(sz, c.sumZ, 1e-9) << c.dir;
        EXPECT_NEAR(fz[1], 2 * fz[2], 1e-9) << c.dir;  // corner 1 belongs to both triangles
    }
    double fx[5], fy[5], fz[5];
    EXPECT_EQ(geomengpihezaizcx(2.0, 7, 4, x, y, z, 2, t1, t2, t3, fx, fy, fz), 0);
    EXPECT_EQ(fz[1], 0.0);
}

TEST(GeoSkinNormal, UnitNormalAndLabelsDownTheSlope) {
    double x[] = {0, 0, 2000, 2000, 0}, y[] = {0, 0, 0, 1000, 1000}, z[] = {0, 0, 1000, 1000, 0};
    int i1[] = {0, 1, 1}, i2[] = {0, 2, 3}, i3[] = {0, 3, 4};
    double nx, ny, nz, lx[4] = {}, ly[4] = {}, lz[4] = {};
    geokongjianmianfaxiangzcx2(400, 3, 4, x, y, z, 2, i1, i2, i3, &nx, &ny, &nz, lx, ly, lz);
    EXPECT_NEAR(nx, -1 / std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(nz, 2 / std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(lz[1] - lz[2], 400 / std::sqrt(5.0), 1e-9);  // 400 mm along the fall line
    EXPECT_NEAR(std::hypot(lx[2] - lx[3], lz[2] - lz[3]), 400, 1e-9);
}
