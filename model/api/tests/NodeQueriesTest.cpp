// Node queries of the exported interface on the two-storey model, with extra grid lines at
// its first node (0, 0): the angle order, the members through the grid lines, and the length
// and direction of grid lines.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <vector>

#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/NodeGridExports.h"
#include "api/zavModelApi.h"
#include "base/EntityProperties.h"

namespace {

class NodeQueries : public zavtest::TwoStoreyProject {
 protected:
  void SetUp() override {
    TwoStoreyProject::SetUp();
    SetCurrentBzcIdStored(storeys[0].bzc->GetID());
  }
  // A grid line from the storey's first node to a new node at (x, y).
  CZAVGrid* GridFromOrigin(double x, double y) {
    CZAVBzcInfo* bzc = storeys[0].bzc;
    return AddGrid(bzc, 0, storeys[0].nodes[0], AddNode(bzc, 0, x, y, 0, 0, 1), nullptr, nullptr, 1);
  }
  std::vector<int> Grids(int node) {
    int n = -1;
    zavJGrd(node, &n, nullptr);
    std::vector<int> numbers(static_cast<std::size_t>(std::max(n, 0)), 0);
    zavJGrd(node, &n, numbers.data());
    return numbers;
  }
};

TEST_F(NodeQueries, GridLinesComeInDirectionOrderWithAHairBelowEastFirst) {
  const zavtest::StoreyParts& s = storeys[0];
  // East (the wall's grid) and north (a beam's grid, walked backwards) are the model's own.
  CZAVGrid* west = GridFromOrigin(-3000, 0);
  CZAVGrid* hairBelow = GridFromOrigin(10000, -50);    // -0.005 rad: stays before east
  CZAVGrid* furtherBelow = GridFromOrigin(10000, -200);  // -0.02 rad: wraps to the end
  const std::vector<int> expected{hairBelow->GetNo(), s.grids[0]->GetNo(), s.grids[3]->GetNo(), west->GetNo(),
                                  furtherBelow->GetNo()};
  EXPECT_EQ(Grids(1), expected);
  EXPECT_EQ(zavJDWG(1), 5);
  EXPECT_EQ(zavJDWG(0), 0);
  EXPECT_TRUE(Grids(99).empty());
}

TEST_F(NodeQueries, MembersAreFoundThroughTheGridLinesOfTheNode) {
  const zavtest::StoreyParts& s = storeys[0];
  // Three grid lines at the node, two carrying one wall each (east, and the new west one).
  CZAVGrid* west = GridFromOrigin(-3000, 0);
  CZAVWall* westWall = AddWall(s.bzc, 0, GetBlockIdIndex(wallDef), west, 0, 0, 0, 0, 1);
  int count = -1, walls[4] = {};
  zavJWal(1, &count, nullptr);
  ASSERT_EQ(count, 2);
  zavJWal(1, &count, walls);
  EXPECT_EQ((std::vector<int>(walls, walls + 2)), (std::vector<int>{s.walls[0]->GetNo(), westWall->GetNo()}));
  int beams[2] = {};
  zavJBem(1, &count, beams);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(beams[0], s.beams[1]->GetNo());
  int column = -1;
  zavJCol(1, &column);
  EXPECT_EQ(column, s.columns[0]->GetNo());

  // A removed wall is no longer found.
  westWall->Remove();
  zavJWal(1, &count, nullptr);
  EXPECT_EQ(count, 1);

  // Outside the node group: count 0, no column; the brace query leaves the count alone.
  count = 7;
  zavJWal(0, &count, walls);
  EXPECT_EQ(count, 0);
  count = 7;
  zavJBem(99, &count, beams);
  EXPECT_EQ(count, 0);
  column = 7;
  zavJCol(0, &column);
  EXPECT_EQ(column, 0);
  count = 7;
  zavJC3d(0, &count, nullptr);
  EXPECT_EQ(count, 7);
  zavJC3d(1, &count, nullptr);
  EXPECT_EQ(count, 0);
}

TEST(GridLengthAndDirection, StraightAndArcRows) {
  const double keep = -9;
  struct Row {
    double g[5];
    double length, sine, cosine;
  } rows[] = {
      {{0, 0, 0, 3000, 4000}, 5000, 0.8, 0.6},
      {{0, 0, 0, 4, -3000}, std::sqrt(16.0 + 9e6), 1, 0},   // within 5 mm of vertical: upward
      {{10, 10, 0, 10, 10}, 0, 0, 1},                       // zero length
      {{0, 0, 0, -4000, 0}, 4000, 0, -1},
      {{0, 0, 1000, 350, 10}, 20 * 1000 * 0.0174533, keep, keep},  // arc across 0 degrees
      {{0, 0, 1000, 0, 90}, 90 * 1000 * 0.0174533, keep, keep},
  };
  for (const Row& r : rows) {
    double length = keep, sine = keep, cosine = keep;
    zavGetd12(r.g[0], r.g[1], r.g[2], r.g[3], r.g[4], &length, &sine, &cosine);
    EXPECT_NEAR(length, r.length, 1e-9) << r.g[3] << "," << r.g[4];
    EXPECT_NEAR(sine, r.sine, 1e-12) << r.g[3] << "," << r.g[4];
    EXPECT_NEAR(cosine, r.cosine, 1e-12) << r.g[3] << "," << r.g[4];
  }
}

}  // namespace

namespace {

TEST_F(NodeQueries, KindsAskANodeOrAGridLineAndSupportsAndOffsetsAreByNode) {
  zavtest::StoreyParts& s = storeys[0];
  // Kind 12 asks the grid line at the position, kinds 11, 13, -2 the node.
  int number = -1;
  zavGetJJWGJ(12, 2, &number);  // grid 2 (node 1 to 2) carries the first beam
  EXPECT_EQ(number, s.beams[0]->GetNo());
  zavGetJJWGJ(12, 1, &number);  // grid 1 carries walls only
  EXPECT_EQ(number, 0);
  zavGetJJWGJ(11, 2, &number);
  EXPECT_EQ(number, s.columns[1]->GetNo());
  int count = 7, ids[4] = {};
  zavGetJJWGJEx(-2, 0, &count, ids);
  EXPECT_EQ(count, 7);  // position 0: the count stays
  zavGetJJWGJExbyID(-2, s.nodes[0]->GetID(), &count, ids);
  ASSERT_EQ(count, 2);
  EXPECT_EQ((std::vector<int>{ids[0], ids[1]}), (std::vector<int>{s.grids[0]->GetID(), s.grids[3]->GetID()}));
  zavGetJJWGJExbyID(-2, s.beams[0]->GetID(), &count, ids);  // not a node
  EXPECT_EQ(count, 0);

  struct SupportRow {
    int value;  // -1: no property
    int byId, byId1;
  } rows[] = {{-1, 0, 0}, {1, 1, 1}, {2, 1, 1}, {3, 0, 1}};
  for (const SupportRow& r : rows) {
    if (r.value >= 0) SetIntProperty(s.nodes[1], L"SUPPORT", r.value);
    int a = -1, b = -1, c = -1;
    zavJDIsSupportById(s.nodes[1]->GetID(), &a);
    zavJDIsSupportById1(s.nodes[1]->GetID(), &b);
    zavJDIsSupport(2, &c);
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{r.byId, r.byId1, r.byId})) << r.value;
  }

  zavSetEon(2, 500);
  zavSetEonById(s.beams[0]->GetID(), 900);  // not a node: nothing
  zavSetEon(0, 900);
  EXPECT_EQ(s.nodes[1]->GetEon(), 500);
  double info[7] = {};
  zavGetGridInfoById(s.grids[0]->GetID(), info);
  EXPECT_EQ((std::vector<double>(info, info + 7)), (std::vector<double>{0, 0, 0, 0, 6000, 0, 500}));
}

TEST_F(NodeQueries, GridLinesByPositionListsAndMergeDistance) {
  zavtest::StoreyParts& s = storeys[0];
  int axis = -1, n1 = -1, n2 = -1, id = -1;
  double g[5] = {-1, -1, -1, -1, -1};
  zavNetcoo(1, &axis, &n1, &n2, g, &id);
  EXPECT_EQ(axis, s.axis->GetNo());
  EXPECT_EQ((std::vector<int>{n1, n2, id}), (std::vector<int>{s.nodes[0]->GetNo(), s.nodes[1]->GetNo(), s.grids[0]->GetID()}));
  EXPECT_EQ((std::vector<double>(g, g + 5)), (std::vector<double>{0, 0, 0, 6000, 0}));
  zavNetcoo(2, &axis, &n1, &n2, g, &id);
  EXPECT_EQ(axis, 0);  // no axis
  id = -7;
  zavNetcoo(5, &axis, &n1, &n2, g, &id);
  EXPECT_EQ(id, -7);

  std::list<int> nodes{42}, grids;
  zavGetNodeListID(&nodes);
  zavGetGdListID(&grids);
  EXPECT_EQ(nodes, (std::list<int>{s.nodes[0]->GetID(), s.nodes[1]->GetID(), s.nodes[2]->GetID(), s.nodes[3]->GetID()}));
  EXPECT_EQ(grids.size(), 4u);

  struct DeRow {
    double set, stored;
  } rows[] = {{2.5, 3}, {7.9, 7}, {-5, 3}, {1e300, 1e9}};
  for (const DeRow& r : rows) {
    zavSetDE(r.set);
    double de = 0;
    zavGetDE(&de);
    EXPECT_EQ(de, r.stored) << r.set;
  }
}

}  // namespace
