// The four line-circle intersections share one routine; each keeps its own reading of a
// near-touching line and of bounds. One table of cases for all four.
#include <gtest/gtest.h>

#include <Wm3Geo.h>
#include <lqGeo.h>
#include <zavge.h>

#include <cmath>

using namespace lqGeo;

namespace {

struct LineCircleCase {
    const char* what;
    double x1, y1, x2, y2;  // the line through two points (the segment for lqCircle::LineIns)
    double cx, cy, r, tol;
    int lqLine;     // lqMath::LineArcIns: the unbounded line, touching within tol
    int lqSegment;  // lqCircle::LineIns: only points on the segment
    int kit;        // Wm3::IntersectLineCircle2: r² − d² rounded to 0.001
    int ge;         // GeLine2d::intersectWith(GeArc2d): the full circle, touching within tol
};

TEST(LineCircle, OneRoutineFourReadings) {
    const LineCircleCase cases[] = {
        {"through the centre", -20, 0, 20, 0, 0, 0, 10, 1e-3, 2, 2, 2, 2},
        {"segment ends inside", -5, 0, 5, 0, 0, 0, 10, 1e-3, 2, 0, 2, 2},
        {"segment reaches one side", 0, 0, 30, 0, 0, 0, 10, 1e-3, 2, 1, 2, 2},
        {"secant off the centre", -20, 6, 20, 6, 0, 0, 10, 1e-3, 2, 2, 2, 2},
        {"exact tangent", -20, 10, 20, 10, 0, 0, 10, 1e-3, 1, 1, 1, 1},
        {"just outside, within tol", -20, 10.0005, 20, 10.0005, 0, 0, 10, 1e-3, 1, 1, 0, 1},
        {"just outside, within the kit's rounding only", -20, 10.00002, 20, 10.00002, 0, 0, 10, 1e-6, 0, 0, 1, 0},
        {"just inside, within tol", -20, 9.9995, 20, 9.9995, 0, 0, 10, 1e-3, 1, 1, 2, 1},
        {"clear miss", -20, 11, 20, 11, 0, 0, 10, 1e-3, 0, 0, 0, 0},
        {"off the origin, slanted", 100, 100, 200, 200, 150, 150, 5, 1e-3, 2, 2, 2, 2},
    };
    for (const LineCircleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const lqPoint2D s(c.x1, c.y1), e(c.x2, c.y2), ctr(c.cx, c.cy);
        lqPoint2D lqPts[2];
        int codes[2];
        const int nLq = lqMath::LineArcIns(s, e, ctr, c.r, 0, 0, lqPts, codes, c.tol);
        EXPECT_EQ(nLq, c.lqLine);
        lqPoint2D segPts[2];
        EXPECT_EQ(lqCircle(ctr, c.r).LineIns(s, e, segPts, c.tol), c.lqSegment);

        const double len = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
        double t[2];
        const int nKit = Wm3::IntersectLineCircle2({c.x1, c.y1}, {(c.x2 - c.x1) / len, (c.y2 - c.y1) / len},
                                                   {c.cx, c.cy}, c.r, t);
        EXPECT_EQ(nKit, c.kit);

        int nGe = 0;
        GePoint2d g1, g2;
        GeLine2d({c.x1, c.y1}, {c.x2, c.y2}).intersectWith(GeArc2d({c.cx, c.cy}, c.r, 0, 6.28), false, nGe, g1, g2,
                                                            c.tol);
        EXPECT_EQ(nGe, c.ge);

        // Where they agree on the count, they agree on the points, in order along the line.
        if (nLq == c.ge && nLq > 0) {
            EXPECT_NEAR(lqPts[0].x, g1.x, 1e-9);
            EXPECT_NEAR(lqPts[0].y, g1.y, 1e-9);
        }
        if (nLq == c.ge && nLq == 2) {
            EXPECT_NEAR(lqPts[1].x, g2.x, 1e-9);
        }
        if (nKit == 2 && nLq == 2) {
            EXPECT_NEAR(c.x1 + t[0] * (c.x2 - c.x1) / len, lqPts[0].x, 1e-6);
            EXPECT_NEAR(c.x1 + t[1] * (c.x2 - c.x1) / len, lqPts[1].x, 1e-6);
        }
        for (int i = 0; i < nLq; ++i) EXPECT_NEAR(lqPts[i].DistanceTo(ctr), c.r, c.tol);
    }
}

}  // namespace
