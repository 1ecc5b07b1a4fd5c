// The node at a point, made when missing and cutting every grid line through it; the side
// of a grid line; the canonical order of a point pair.
#include "GridFixture.h"
#include "grid/NodeSplitting.h"

using NodeSplitting = GridFixture;

TEST_F(NodeSplitting, ExistingNodeIsReturnedAndCutsNothing) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  Grid(a, b);
  CZAVNode* m = Node(3000, 0);  // on the grid line, but a node already
  int created = 7;
  EXPECT_EQ(FindOrAddNodeSplittingGrids(floor, 3010, 0, 0, 50, created), m);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 1u);
}

TEST_F(NodeSplitting, NewNodeCutsEveryGridLineWithinToleranceWithItsMembers) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVGrid* first = Grid(a, b);
  CZAVGrid* second = Grid(Node(0, 30), Node(6000, 30));  // also within 50 of the point
  CZAVGrid* far = Grid(Node(0, 100), Node(6000, 100));   // 90 away
  Beam(first, -100, 0, 0);
  int created = 0;
  std::vector<CZAVGrid*> cut;
  CZAVNode* n = FindOrAddNodeSplittingGrids(floor, 2000, 10, 0, 50, created, &cut);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(cut, (std::vector<CZAVGrid*>{first, second}));
  EXPECT_EQ(first->GetNode1(), a);
  EXPECT_EQ(first->GetNode2(), n);
  EXPECT_EQ(GridsBetween(2000, 10, 6000, 0), 1);
  EXPECT_EQ(GridsBetween(2000, 10, 6000, 30), 1);
  EXPECT_EQ(GridsBetween(0, 100, 6000, 100), 1);  // beyond the tolerance: whole
  (void)far;
  EXPECT_EQ(Live<CZAVBeam>(12).size(), 2u);
}

TEST_F(NodeSplitting, NodeAtACrossingCutsBothLines) {
  CZAVGrid* across = Grid(Node(0, 0), Node(6000, 0));
  CZAVGrid* up = Grid(Node(3000, -2000), Node(3000, 2000));
  int created = 0;
  std::vector<CZAVGrid*> cut;
  CZAVNode* n = FindOrAddNodeSplittingGrids(floor, 3000, 0, 0, 50, created, &cut);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(cut, (std::vector<CZAVGrid*>{across, up}));
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 4u);
  for (auto [x, y] : {std::pair{0, 0}, {6000, 0}, {3000, -2000}, {3000, 2000}})
    EXPECT_EQ(GridsBetween(x, y, 3000, 0), 1) << x << "," << y;
}

TEST_F(NodeSplitting, ZeroToleranceNeverFindsANode) {
  Node(0, 0);
  int created = 0;
  FindOrAddNodeSplittingGrids(floor, 0, 0, 0, 0.0, created);
  EXPECT_EQ(created, 1);
}

TEST_F(NodeSplitting, ArcAngularRangeDecidesBeforeDistance) {
  // Arc about (0, 0), radius 1000; angles in degrees.
  auto arcFrom = [&](double a1, double a2) {
    CZAVNode* c = Node(0, 0);
    CZAVNode* s = Node(1000 * std::cos(a1 * M_PI / 180), 1000 * std::sin(a1 * M_PI / 180));
    CZAVNode* e = Node(1000 * std::cos(a2 * M_PI / 180), 1000 * std::sin(a2 * M_PI / 180));
    return Grid(s, e, c);
  };
  struct Case {
    double a1, a2, t;
    bool cut;
  } cases[] = {{350, 10, 0, true}, {350, 10, 180, false}, {10, 350, 0, false}, {10, 80, 80, false} /* at the end node */};
  for (const Case& k : cases) {
    TearDown();
    SetUp();
    arcFrom(k.a1, k.a2);
    int created = 0;
    std::vector<CZAVGrid*> cut;
    FindOrAddNodeSplittingGrids(floor, 1000 * std::cos(k.t * M_PI / 180), 1000 * std::sin(k.t * M_PI / 180), 0, 20,
                                created, &cut);
    EXPECT_EQ(cut.size(), k.cut ? 1u : 0u) << k.a1 << " " << k.a2 << " " << k.t;
  }
}

TEST(PointSide, StraightLinesAndArcs) {
  struct Case {
    double g[5];
    double px, py;
    int side;
  } cases[] = {
      {{0, 0, 0, 1000, 0}, 500, 0, 1},      // on the line counts as above
      {{0, 0, 0, 1000, 0}, 500, -1, -1},
      {{0, 0, 0, 5, 1000}, -10, 500, 1},    // x ends 5 apart: vertical, point to the left
      {{0, 0, 0, 5, 1000}, 10, 500, -1},
      {{0, 0, 1000, 0, 90}, 0, 1000, -1},   // on the arc: inside
      {{0, 0, 1000, 0, 90}, 0, 1001, 1},
      {{0, 0, 0.5, 1000, 0}, 500, 10, 1},   // radius below 1: straight
  };
  for (const Case& c : cases) {
    int side = 0;
    GetPointSideOfLine(c.g, c.px, c.py, side);
    EXPECT_EQ(side, c.side) << c.px << "," << c.py;
  }
}

TEST(PointPair, CanonicalOrder) {
  EXPECT_TRUE(PointPairNeedsSwap(10, 0, 0, 0, 5));
  EXPECT_FALSE(PointPairNeedsSwap(0, 0, 10, 0, 5));
  EXPECT_TRUE(PointPairNeedsSwap(3, 10, 0, 0, 3));  // x within the tolerance: y decides
  double x1 = 3, y1 = 10, x2 = 0, y2 = 0;
  EXPECT_EQ(OrderPointPairXY(x1, y1, x2, y2, 3), 1);
  EXPECT_EQ(y1, 0);
  EXPECT_EQ(OrderPointPairXY(x1, y1, x2, y2, 3), 0);
}
