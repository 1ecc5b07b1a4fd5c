// Node topology: grid lines in angular order, neighbouring members around a grid line, arcs
// centred on the node and grid lines that continue each other through it.
#include <set>

#include <ZAVGrid.h>
#include <ZAVNode.h>

#include "beam/BeamTestSupport.h"

namespace {

class NodeTopology : public beamtest::BeamProject {
 protected:
  // Grid lines from the node at the origin to the points, attached in this order.
  std::vector<CZAVGrid*> Star(const std::vector<std::pair<double, double>>& ends) {
    std::vector<CZAVGrid*> grids;
    for (auto [x, y] : ends) grids.push_back(Grid(centre, Node(x, y)));
    return grids;
  }
  static int Index(const m4vDbBlock* b) { return GetBlockIdIndex(b); }

  CZAVNode* centre = nullptr;
  void SetUp() override {
    BeamProject::SetUp();
    centre = Node(0, 0);
  }
};

TEST_F(NodeTopology, GridsByAngleFromEastCounterClockwise) {
  std::vector<CZAVGrid*> unchanged{nullptr};
  centre->GetGridsByAngle(unchanged);
  EXPECT_EQ(unchanged.size(), 1u);  // no grid line: the array is left as it was

  // north, south, east, west, a hair below east (-0.005 rad), east again (equal angle)
  auto g = Star({{0, 5000}, {0, -5000}, {6000, 0}, {-6000, 0}, {6000, -30}, {3000, 0}});
  std::vector<CZAVGrid*> sorted{nullptr, nullptr};
  centre->GetGridsByAngle(sorted);
  EXPECT_EQ(sorted, (std::vector<CZAVGrid*>{g[4], g[2], g[5], g[0], g[3], g[1]}));
}

TEST_F(NodeTopology, GridWhoseFarNodeIsGoneIsLeftOut) {
  auto g = Star({{6000, 0}, {0, 5000}});
  g[0]->GetRecordRef().Node2idNew = 999999;  // names no block
  std::vector<CZAVGrid*> sorted;
  centre->GetGridsByAngle(sorted);
  EXPECT_EQ(sorted, std::vector<CZAVGrid*>{g[1]});
}

TEST_F(NodeTopology, NeighbourMembersAroundAGridLine) {
  // east, north, west, south around the origin; beams placed per case.
  struct Case {
    const char* name;
    std::vector<int> withBeam;  // positions in e/n/w/s
    int prev, next;             // expected grid positions (-1: the queried grid itself)
    bool prevBeam, nextBeam;
  };
  const Case cases[] = {
      {"beams north and south", {1, 3}, 3, 1, true, true},
      {"beam west only: both walks stop there", {2}, 2, 2, true, true},
      {"beam only on the queried grid line", {0}, -1, -1, false, false},
      {"no beam anywhere", {}, -1, -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    auto g = Star({{6000, 0}, {0, 5000}, {-6000, 0}, {0, -5000}});
    std::vector<CZAVBeam*> beams(4, nullptr);
    for (int i : c.withBeam) beams[i] = Place(g[i]);
    int prev = 0, next = 0, prevMember = 0, nextMember = 0;
    centre->FindNeighbourMembers(Index(g[0]), 12, prev, next, prevMember, nextMember);
    const int expectPrev = c.prev < 0 ? Index(g[0]) : Index(g[c.prev]);
    const int expectNext = c.next < 0 ? Index(g[0]) : Index(g[c.next]);
    EXPECT_EQ(prev, expectPrev);
    EXPECT_EQ(next, expectNext);
    EXPECT_EQ(prevMember, c.prevBeam ? Index(beams[c.prev]) : -1);
    EXPECT_EQ(nextMember, c.nextBeam ? Index(beams[c.next]) : -1);
  }
}

TEST_F(NodeTopology, SingleGridLineHasNoNeighbours) {
  auto g = Star({{6000, 0}});
  Place(g[0]);
  int prev = 0, next = 0, prevMember = 0, nextMember = 0;
  centre->FindNeighbourMembers(Index(g[0]), 12, prev, next, prevMember, nextMember);
  EXPECT_EQ(prev, Index(g[0]));
  EXPECT_EQ(next, Index(g[0]));
  EXPECT_EQ(prevMember, -1);
  EXPECT_EQ(nextMember, -1);
}

TEST_F(NodeTopology, CollinearPairsThroughTheNode) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> ends;
    int count;
    bool exactlyOne;
  };
  const Case cases[] = {
      {"corner of two perpendicular lines", {{6000, 0}, {0, 5000}}, 0, false},
      {"line through the node and a branch", {{-6000, 0}, {0, 5000}, {6000, 0}}, 1, true},
      {"two lines crossing", {{-6000, 0}, {0, 5000}, {6000, 0}, {0, -5000}}, 2, false},
      {"bend of 10 degrees", {{-6000, 0}, {6000, 1058}}, 0, false},
      {"end 3 mm off the line", {{-6000, 0}, {6000, 3}}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    auto g = Star(c.ends);
    std::vector<CZAVGrid*> pairs;
    EXPECT_EQ(centre->CountCollinearGrids(pairs), c.count);
    EXPECT_EQ(pairs.size(), 2u * c.count);
    CZAVGrid* first = nullptr;
    CZAVGrid* second = nullptr;
    EXPECT_EQ(centre->FindCollinearGridPair(first, second), c.exactlyOne);
    if (c.exactlyOne) {
      EXPECT_EQ(pairs, (std::vector<CZAVGrid*>{g.front(), g.back()}));
      EXPECT_EQ(first, g.front());
      EXPECT_EQ(second, g.back());
    }
  }
}

TEST_F(NodeTopology, ArcsEndingHereCountByRadius) {
  // Two arcs about the origin meet at (1000, 0); the first one's radius comes from its start.
  struct Case {
    double startRadius;
    int count;
  };
  for (const Case c : {Case{1000.05, 1}, Case{1000.2, 0}}) {
    SCOPED_TRACE(c.startRadius);
    TearDown();
    SetUp();
    CZAVNode* meet = Node(1000, 0);
    Grid(Node(0, -c.startRadius), meet, centre);
    Grid(meet, Node(0, 1000), centre);
    std::vector<CZAVGrid*> pairs;
    EXPECT_EQ(meet->CountCollinearGrids(pairs), c.count);
  }
}

TEST_F(NodeTopology, ArcCentreAndNeighbourNodes) {
  CZAVNode* a = Node(1000, 0);
  CZAVNode* b = Node(0, 1000);
  CZAVGrid* arc = Grid(a, b, centre);
  auto lines = Star({{-3000, 0}});
  CZAVNode* west = lines[0]->GetNode2();

  EXPECT_TRUE(centre->IsArcCentre());
  EXPECT_FALSE(a->IsArcCentre());
  std::vector<CZAVGrid*> centred;
  centre->GetArcsCentredHere(centred);
  EXPECT_EQ(centred, std::vector<CZAVGrid*>{arc});
  std::set<CZAVNode*> ends;
  centre->GetArcCentreEndNodes(ends);
  EXPECT_EQ(ends, (std::set<CZAVNode*>{a, b}));

  std::vector<CZAVGrid*> arcs;
  centre->GetArcGrids(arcs, 1);
  EXPECT_TRUE(arcs.empty());
  a->GetArcGrids(arcs, 1);
  EXPECT_EQ(arcs, std::vector<CZAVGrid*>{arc});

  std::vector<CZAVNode*> skipped, all;
  centre->GetNeighbourNodes(skipped, 1);
  EXPECT_EQ(skipped, std::vector<CZAVNode*>{west});
  centre->GetNeighbourNodes(all, 0);
  EXPECT_EQ(std::multiset<CZAVNode*>(all.begin(), all.end()), (std::multiset<CZAVNode*>{a, b, west}));
  a->GetNeighbourNodes(all = {}, 0);
  EXPECT_EQ(std::multiset<CZAVNode*>(all.begin(), all.end()), (std::multiset<CZAVNode*>{b, centre}));

  // The arc centred here is not one of the centre's grid lines.
  EXPECT_TRUE(centre->HasNoneOfGrids({arc}));
  EXPECT_FALSE(centre->HasNoneOfGrids({arc, lines[0]}));
}

}  // namespace
