// The outline with levels: the chain of edge heights, the slab level by position, arc points,
// missing grid lines; the chain search itself; the plan outline, level test and centre.
#include <cmath>

#include <core/WallOpeningCreators.h>
#include <slab/SlabLayout.h>
#include <wall/ZAVWallDef.h>

#include "SlabGeometryFixture.h"

namespace {

using slabtest::EdgeBeam;

class SlabOutline3d : public slabtest::SlabGeometry {};

std::vector<m4vPoint3d> Outline(const CZAVSlab* s, int arc = 1, int simplify = 0) {
  std::vector<m4vPoint3d> pts;
  s->GetOutline3D(pts, arc, simplify);
  return pts;
}

TEST_F(SlabOutline3d, ClosedChainGivesEachEdgeItsLevel) {
  // Bottom at 0, right sloping down to -300, top at -300, left sloping back up to 0.
  CZAVSlab* s = Rect({{0, 0}, {0, -300}, {-300, -300}, {-300, 0}});
  const auto pts = Outline(s);
  ASSERT_EQ(pts.size(), 4u);
  const double want[4][3] = {{0, 0, 0}, {6000, 0, 0}, {6000, 4000, -300}, {0, 4000, -300}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(pts[i].x, want[i][0]) << i;
    EXPECT_DOUBLE_EQ(pts[i].y, want[i][1]) << i;
    EXPECT_DOUBLE_EQ(pts[i].z, want[i][2]) << i;
  }
}

TEST_F(SlabOutline3d, SlabLevelByPositionWhenNoChainCloses) {
  struct Case {
    std::vector<EdgeBeam> beams;
    int position;
    double level;
  };
  const Case cases[] = {
      {{{0, 0}, {0, 0}, {0, 0}, {-300, -300}}, 0, -300},    // 300 apart, beams 600 deep: the lowest
      {{{0, 0}, {0, 0}, {0, 0}, {-300, -300}}, 1, 0},       // top
      {{{0, 0}, {0, 0}, {0, 0}, {-300, -300}}, 2, -300},    // bottom
      {{{0, 0}, {0, 0}, {0, 0}, {-900, -900}}, 0, 0},       // further apart than the deepest beam
      {{{0, 0}, {0, 0}, {0, 0}, {-300, -200}}, 2, 0},       // a sloping beam does not vote
      {{{0, 0}, {0, -300}, {-300, -300}, {-300, 0}}, 1, 0},  // a closed chain, but top asked for
  };
  double x0 = 0;
  for (const Case& c : cases) {
    CZAVSlab* s = Room({{x0, 0}, {x0 + 6000, 0}, {x0 + 6000, 4000}, {x0, 4000}}, c.beams);
    x0 += 10000;
    s->SetPosition(c.position);
    for (const m4vPoint3d& p : Outline(s)) EXPECT_DOUBLE_EQ(p.z, c.level) << c.position << " at " << x0;
  }
}

TEST_F(SlabOutline3d, WallTopsTakePartLikeBeams) {
  int defId = 0;
  const int wallDef = GetBlockIdIndex(FindOrAddWallDef(1, 200, 0, 6, defId, 1));
  struct Case {
    std::vector<EdgeBeam> beams;  // the left edge carries a wall and no beam
    int top1, top2, position;
    std::vector<double> levels;  // per vertex
  };
  const EdgeBeam none{0, 0, false};
  const Case cases[] = {
      {{{0, 0}, {0, -300}, {-300, -300}, none}, -300, 0, 0, {0, 0, -300, -300}},  // the wall closes the chain
      {{{0, 0}, {0, 0}, {0, 0}, none}, -300, -300, 2, {-300, -300, -300, -300}},   // no chain: the wall votes
  };
  double x0 = 0;
  for (const Case& c : cases) {
    CZAVSlab* s = Room({{x0, 0}, {x0 + 6000, 0}, {x0 + 6000, 4000}, {x0, 4000}}, c.beams);
    AddWall(floor, 0, wallDef, grids.back(), 0, 0, c.top1, c.top2, 1);
    x0 += 10000;
    s->SetPosition(c.position);
    const auto pts = Outline(s);
    ASSERT_EQ(pts.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(pts[i].z, c.levels[i]) << c.position << " " << i;
  }
}

TEST_F(SlabOutline3d, ShortGridLinesDoNotVote) {
  // Edge 1 is 400 mm long and level at -300; the chain breaks there and only 0 votes.
  CZAVSlab* s = Room({{0, 0}, {6000, 0}, {6000, 400}, {0, 400}}, {{0, 0}, {-300, -300}, {0, 0}, {0, 0}});
  s->SetPosition(2);
  for (const m4vPoint3d& p : Outline(s)) EXPECT_DOUBLE_EQ(p.z, 0.0);
}

TEST_F(SlabOutline3d, ArcEdgeGivesPointsEvery15Degrees) {
  // A quarter circle of radius 4000 about (0, 0) from (4000, 0) to (0, 4000), closed by two lines.
  const std::vector<int> ring = QuarterRing(0, 0, 4000, false);
  CZAVSlab* s = AddSlab(floor, 0, 3, ring.data(), 120, 0, 4, 1, -1, -1, 1);
  int count = 0;
  s->GetOutline3D(count, nullptr, nullptr, nullptr, 1, 0);
  EXPECT_EQ(count, 1 + 6 + 1);
  const auto pts = Outline(s);
  ASSERT_EQ(pts.size(), 8u);
  for (size_t i = 2; i < 7; ++i) {
    EXPECT_NEAR(std::hypot(pts[i].x, pts[i].y), 4000.0, 1e-6) << i;
    EXPECT_NEAR(std::atan2(pts[i].y, pts[i].x) * 180 / 3.14159265358979, 15.0 * (i - 1), 1e-6) << i;
  }
  EXPECT_EQ(Outline(s, 0).size(), 3u);  // without arc points only the vertices
}

TEST_F(SlabOutline3d, MissingGridLineGivesNoOutline) {
  CZAVSlab* s = Rect();
  s->GetRecordRef().GridIndices[2] = 99999;
  int count = -1;
  std::vector<double> x(8), y(8), z(8);
  EXPECT_EQ(s->GetOutline3D(count, x.data(), y.data(), z.data(), 1, 0), 0);
  EXPECT_EQ(count, 0);
  std::vector<m4vPoint3d> pts;
  EXPECT_FALSE(s->GetOutline3D(pts, 1, 0));
}

TEST(MatchEdgeHeights, ChainsAndClosures) {
  using L = std::vector<std::vector<EdgeHeightCandidate>>;
  struct Case {
    L levels;
    bool closed;
    std::vector<int> chosen;
  };
  const Case cases[] = {
      {{{{0, 0}}, {{0, -300}}, {{-300, -300}}, {{-300, 0}}}, true, {0, 0, -300, -300}},
      {{{{0, 0}}, {{0, 0}}, {{-300, -300}}}, false, {}},
      // The second candidate of a grid line continues the chain.
      {{{{0, 0}}, {{500, 500}, {20, 20}}, {{30, 0}}}, true, {0, 20, 30}},
      // Closing: the first start of the first grid line is out of reach, its second closes.
      {{{{0, 0}, {400, 400}}, {{0, 400}}}, true, {0, 0}},
      {{}, false, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> chosen;
    const bool closed = MatchEdgeHeights(c.levels, 0, 0.0, chosen, false);
    EXPECT_EQ(closed, c.closed);
    if (c.closed) {
      EXPECT_EQ(chosen, c.chosen);
    }
  }
}

TEST_F(SlabOutline3d, PlanOutlineLevelTestAndCentre) {
  CZAVSlab* flat = Rect();
  double x[4], y[4];
  int n = 0;
  EXPECT_EQ(flat->GetOutlineXY(n, x, y, 4), 4);
  EXPECT_EQ(flat->GetOutlineXY(n, x, y, 3), 0);  // beyond the caller's capacity: refused
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(flat->IsOutlineLevel());
  flat->SetInsidePoint(1, 1);
  flat->RecomputeCentre();
  double cx, cy;
  flat->GetInsidePoint(cx, cy);
  EXPECT_NEAR(cx, 3000, 1e-9);
  EXPECT_NEAR(cy, 2000, 1e-9);
  grids.clear();
  CZAVSlab* sloped = Room({{10000, 0}, {16000, 0}, {16000, 4000}, {10000, 4000}},
                          {{0, 0}, {0, -300}, {-300, -300}, {-300, 0}});
  EXPECT_FALSE(sloped->IsOutlineLevel());
}

}  // namespace
