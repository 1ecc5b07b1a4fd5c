// The layout arrays of a slab (outline at slab level, room polygon at the beams' faces), their
// reuse, extremes, nearest corner and edge, and the reference frame of a layout.
#include <cmath>

#include <slab/SlabLayout.h>

#include "SlabGeometryFixture.h"

namespace {

class SlabLayoutFrame : public slabtest::SlabGeometry {};

// Storey height 3000, drop -20: slab level 3020.
constexpr double kSlabLevel = 3020.0;

TEST_F(SlabLayoutFrame, LayOutBuildsOutlineAndPolygonAtTheBeamFaces) {
  CZAVSlab* s = Rect();
  EXPECT_TRUE(s->IsLayoutStale(0));
  EXPECT_TRUE(s->IsLayoutStale(7));
  ASSERT_EQ(s->LayOutBoxes(0, 0, 1, 1), 1);
  const SlabLayoutPoints& o = s->GetLayoutOutline();
  const SlabLayoutPoints& p = s->GetLayoutPolygon();
  EXPECT_EQ(o.capacity, 32);
  ASSERT_EQ(o.count, 4);
  EXPECT_DOUBLE_EQ(o.z[0], kSlabLevel);
  ASSERT_EQ(p.count, 4);
  const double want[4][2] = {{150, 150}, {5850, 150}, {5850, 3850}, {150, 3850}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(p.x[i], want[i][0], 1e-9) << i;
    EXPECT_NEAR(p.y[i], want[i][1], 1e-9) << i;
    EXPECT_NEAR(p.z[i], kSlabLevel, 1e-9) << i;
  }
  EXPECT_FALSE(s->IsLayoutStale(0));
  // A second call without refresh keeps the arrays (a cut made in between stays).
  s->GetLayoutPolygonRef().x[0] = 777;
  EXPECT_EQ(s->LayOutBoxes(0, 0, 1, 1), 1);
  EXPECT_EQ(s->GetLayoutPolygon().x[0], 777);
  EXPECT_EQ(s->LayOutBoxes(0, 1, 1, 1), 1);
  EXPECT_NEAR(s->GetLayoutPolygon().x[0], 150, 1e-9);
  s->ClearLayoutArrays();
  EXPECT_TRUE(s->IsLayoutStale(0));
  EXPECT_TRUE(s->IsLayoutStale(1));
  // Level 1 builds the outline only.
  EXPECT_EQ(s->LayOutBoxes(1, 0, 1, 1), 1);
  EXPECT_FALSE(s->IsLayoutStale(1));
  EXPECT_TRUE(s->IsLayoutStale(0));
}

TEST_F(SlabLayoutFrame, PolygonTakesOffsetsAndWalkingDirection) {
  struct Case {
    std::vector<std::pair<double, double>> corners;
    int ea;  // offset of the beam on the first grid line
    double bottom;  // y of the polygon's bottom edge
  };
  const Case cases[] = {
      {{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, 0, 150},
      {{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, 100, 250},   // moved left of (0,0)->(6000,0)
      {{{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}}, 0, 150},     // walked clockwise: still inwards
      {{{6000, 0}, {0, 0}, {0, 4000}, {6000, 4000}}, 100, 50},    // the first grid runs -x: left is down
  };
  double x0 = 0;
  for (const Case& c : cases) {
    std::vector<std::pair<double, double>> corners;
    for (const auto& p : c.corners) corners.emplace_back(p.first + x0, p.second);
    x0 += 10000;
    CZAVSlab* s = Room(corners, {{0, 0, true, c.ea}});
    ASSERT_EQ(s->LayOutBoxes(0, 0, 1, 1), 1) << c.ea;
    const SlabLayoutPoints& p = s->GetLayoutPolygon();
    double ymin = 1e9, ymax = -1e9;
    for (int i = 0; i < p.count; ++i) ymin = std::min(ymin, p.y[i]), ymax = std::max(ymax, p.y[i]);
    EXPECT_NEAR(ymin, c.bottom, 1e-9) << c.ea;
    EXPECT_NEAR(ymax, 3850, 1e-9) << c.ea;
  }
}

TEST_F(SlabLayoutFrame, RoomWithAGridLineWithoutMembersHasNoPolygon) {
  CZAVSlab* bare = Rect({{0, 0}, {0, 0}, {0, 0, false}, {0, 0}});
  EXPECT_EQ(bare->LayOutBoxes(0, 0, 1, 1), 0);
  EXPECT_TRUE(bare->IsLayoutStale(1));  // nothing left behind
}

TEST_F(SlabLayoutFrame, ArcEdgeKeepsItsCentreAndTakesTheBeamFace) {
  // A quarter room of radius 4000 about (20000, 0), beams 300 wide on all three grid lines.
  const std::vector<int> ring = QuarterRing(20000, 0, 4000, true);
  CZAVSlab* s = AddSlab(floor, 0, 3, ring.data(), 120, 0, 4, 1, -1, -1, 1);
  ASSERT_EQ(s->LayOutBoxes(0, 0, 1, 1), 1);
  const SlabLayoutPoints& p = s->GetLayoutPolygon();
  // Three corners and the arc's points every 7 degrees between about 2.2 and 87.8 degrees.
  ASSERT_EQ(p.count, 3 + 12);
  EXPECT_NEAR(p.x[0], 20150, 1e-9);
  EXPECT_NEAR(p.y[0], 150, 1e-9);
  for (int i = 1; i < p.count - 1; ++i) EXPECT_NEAR(std::hypot(p.x[i] - 20000, p.y[i]), 3850, 1e-6) << i;
  EXPECT_NEAR(p.x[p.count - 1], 20150, 1e-9);
  // The same room walked clockwise (the arc backwards): the same face of the beams.
  const int reversed[3] = {ring[2], ring[1], ring[0]};
  CZAVSlab* back = AddSlab(floor, 0, 3, reversed, 120, 0, 4, 1, -1, -1, 1);
  ASSERT_EQ(back->LayOutBoxes(0, 0, 1, 1), 1);
  const SlabLayoutPoints& q = back->GetLayoutPolygon();
  ASSERT_EQ(q.count, 3 + 12);
  int onArc = 0;
  for (int i = 0; i < q.count; ++i) onArc += std::fabs(std::hypot(q.x[i] - 20000, q.y[i]) - 3850) < 1e-6;
  EXPECT_EQ(onArc, 14);
}

TEST_F(SlabLayoutFrame, ExtremesPreferTheLowerOfEqualX) {
  CZAVSlab* s = Rect();
  ASSERT_EQ(s->LayOutBoxes(0, 0, 1, 1), 1);
  SlabLayoutPoints& p = s->GetLayoutPolygonRef();
  // Within 0.01 in x the lower vertex wins, for both extremes.
  p.x[0] = 150.005;   // left of it, (150, 3850) is not lower
  p.x[2] = 5850.004;  // right of (5850, 150), but higher
  m4vPoint3d low, high;
  s->GetPolygonExtremes(low, high);
  EXPECT_DOUBLE_EQ(low.y, 150);
  EXPECT_DOUBLE_EQ(low.x, 150.005);
  EXPECT_DOUBLE_EQ(high.y, 150);
  EXPECT_DOUBLE_EQ(high.x, 5850);
}

TEST_F(SlabLayoutFrame, NearestCornersAndEdges) {
  CZAVSlab* s = Rect();
  ASSERT_EQ(s->LayOutBoxes(0, 0, 1, 1), 1);
  int index = -2;
  // (3000, 150) lies as far from corner 0 as from corner 1; the one nearer the reference point wins.
  s->SetInsidePoint(5000, 2000);
  m4vPoint2d c = NearestOutlineCorner(s, m4vPoint2d(3000, 150), index);
  EXPECT_EQ(index, 1);
  EXPECT_DOUBLE_EQ(c.x, 5850);
  s->SetInsidePoint(1000, 2000);
  NearestOutlineCorner(s, m4vPoint2d(3000, 150), index);
  EXPECT_EQ(index, 0);
  // Plain nearest corner: the earliest of equals.
  EXPECT_DOUBLE_EQ(s->NearestPolygonCorner(m4vPoint2d(3000, 150)).x, 150);
  m4vPoint3d corner;
  ASSERT_TRUE(s->FindNearestCorner(m4vPoint3d(5000, 3000, 0), corner));
  EXPECT_DOUBLE_EQ(corner.x, 5850);
  EXPECT_DOUBLE_EQ(corner.y, 3850);
  EXPECT_DOUBLE_EQ(corner.z, kSlabLevel);
  // (1000, 1000) is as far from the bottom edge as from the left one: the earlier (bottom) wins.
  m4vPoint3d a, b;
  ASSERT_TRUE(s->FindNearestOutlineEdge(m4vPoint3d(1000, 1000, 0), a, b, 0));
  EXPECT_DOUBLE_EQ(a.y, 0);
  EXPECT_DOUBLE_EQ(b.y, 0);
  s->SetLayoutPoints(m4vPoint3d(5900, 2000, 0), 1);
  EXPECT_DOUBLE_EQ(s->GetPtBeg().x, 5850);
  EXPECT_DOUBLE_EQ(s->GetPtEnd().x, 5850);
  EXPECT_DOUBLE_EQ(s->GetPtEnd().y, 3850);
}

TEST_F(SlabLayoutFrame, BatchStartAndAxes) {
  CZAVSlab* s = Rect();
  s->SetInsidePoint(3000, 2000);
  s->SetBatchValues(0, 90);
  s->SetBatchLayoutStart();
  const m4vPoint3d beg = s->GetPtBeg(), end = s->GetPtEnd();
  EXPECT_DOUBLE_EQ(beg.x, 150);
  EXPECT_NEAR(end.x, 150, 1e-9);
  EXPECT_NEAR(end.y, 150 + 10000, 1e-9);
  EXPECT_NEAR(end.z, kSlabLevel, 1e-9);
  // The origin was the lowest-left corner, now kept relative to the reference point.
  EXPECT_DOUBLE_EQ(s->GetBoxOrigin().x, 150 - 3000);
  EXPECT_DOUBLE_EQ(s->GetAbsoluteOrigin().x, 150);
  EXPECT_NEAR(s->GetBoxXAxis().y, 1, 1e-12);   // along the base line, away from the origin
  EXPECT_NEAR(s->GetBoxYAxis().x, 1, 1e-12);   // towards the reference point
  EXPECT_NEAR(s->GetInsideZ(), kSlabLevel, 1e-9);
  // Reverse: the highest-right corner.
  s->SetBatchValues(1, 0);
  s->SetBatchLayoutStart();
  EXPECT_DOUBLE_EQ(s->GetAbsoluteOrigin().x, 5850);
}

TEST_F(SlabLayoutFrame, OriginAtTheEndPointTurnsBothAxes) {
  CZAVSlab* s = Rect();
  s->SetInsidePoint(3000, 2000);
  ASSERT_EQ(s->LayOutBoxes(0, 0, 1, 1), 1);
  s->SetPtBeg(m4vPoint3d(150, 150, kSlabLevel));
  s->SetPtEnd(m4vPoint3d(5850, 150, kSlabLevel));
  s->SetBoxOrigin(m4vPoint3d(5850, 150, kSlabLevel));
  m4vVector3d x, y;
  ASSERT_EQ(s->ComputeBoxAxes(x, y), 1);
  EXPECT_NEAR(x.x, -1, 1e-12);  // from PtEnd towards PtBeg
  EXPECT_NEAR(y.y, -1, 1e-12);  // away from the reference point
  // A base line without length: unusable axes, stored all the same.
  s->SetPtEnd(s->GetPtBeg());
  EXPECT_EQ(s->UpdateBoxAxes(), 0);
}

TEST_F(SlabLayoutFrame, FrameAndLocalExtents) {
  CZAVSlab* s = Rect();
  s->SetInsidePoint(3000, 2000);
  ASSERT_EQ(s->LayOutBoxes(0, 0, 1, 1), 1);
  s->SetBoxOrigin(m4vPoint3d(150 - 3000, 150 - 2000, 0));
  m4vMatrix3d toLocal, toWorld;
  // Axes turned a quarter: local x runs along world y.
  ASSERT_EQ(s->GetLayoutFrame(toLocal, toWorld, m4vVector3d(0, 1, 0), m4vVector3d(-1, 0, 0)), 1);
  m4vPoint3d p(150, 3850, kSlabLevel);
  p.TransformBy(toLocal);
  EXPECT_NEAR(p.x, 3700, 1e-9);
  EXPECT_NEAR(p.y, 0, 1e-9);
  EXPECT_NEAR(p.z, 0, 1e-9);
  p.TransformBy(toWorld);
  EXPECT_NEAR(p.y, 3850, 1e-9);
  std::vector<m4vPoint3d> local;
  double left, right, top, bottom;
  s->GetLocalExtents(toLocal, local, left, right, top, bottom);
  // The outline (grid lines) in local axes: x from -150 to 3850, y from -5850 to 150.
  EXPECT_NEAR(left, 150, 1e-9);
  EXPECT_NEAR(right, 3850, 1e-9);
  EXPECT_NEAR(top, 150, 1e-9);
  EXPECT_NEAR(bottom, 5850, 1e-9);
  ASSERT_EQ(local.size(), 4u);
  EXPECT_NEAR(local[0].x, 0, 1e-9);
  EXPECT_NEAR(local[0].y, 0, 1e-9);
}

TEST_F(SlabLayoutFrame, ClearingTheArraysKeepsTheLaidPieces) {
  CZAVSlab* s = Rect();
  s->GetRecordRef().ArrangedPrecastSlabs.resize(2);
  ASSERT_EQ(s->LayOutBoxes(0, 1, 1, 1), 1);
  s->ClearLayoutArrays();
  EXPECT_EQ(s->GetRecord().ArrangedPrecastSlabs.size(), 2u);
  std::vector<m4vPoint3d> copy;
  EXPECT_EQ(s->CopyLayoutPolygon(copy, 0), 1);
  EXPECT_EQ(copy.size(), 4u);
  EXPECT_EQ(s->GetLayoutPoints(copy, 1, 1, 1, 1), 4);
  EXPECT_NEAR(copy[1].x, 6000, 1e-9);
}

}  // namespace
