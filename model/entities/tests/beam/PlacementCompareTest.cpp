#include <gtest/gtest.h>

#include "beam/BeamTestSupport.h"
#include "beam/PlacementCompare.h"

namespace {

TEST(PlacementCompare, BeamBands) {
  struct Case {
    int sA, eA, hA, sB, eB, hB;
    int overlap;
  };
  const Case cases[] = {
      {0, 0, 500, -500, -500, 0, 1},    // level A: bands touch at -500
      {0, 0, 500, -501, -501, 0, 0},    // just below
      {0, 0, 500, -501, -501, 900, 0}, // only A's depth bounds B's top from below
      {0, 0, 500, 100, 100, 99, 0},     // B's band starts above A's top
      {0, 0, 500, 100, 100, 100, 1},    // and touches it
      {0, 300, 400, 390, 690, 0, 1},    // sloping A: 390 < 400 at both ends
      {0, 300, 400, 400, 700, 0, 0},    // 400 is not below 400
      {0, 300, 0, 0, 300, 0, 1},        // equal ends always overlap
      {0, 300, 400, 0, 900, 1000, 0},   // only A's height counts while A slopes
  };
  for (const Case& c : cases)
    EXPECT_EQ(BeamBandsOverlap(c.sA, c.eA, c.hA, c.sB, c.eB, c.hB), c.overlap)
        << c.sA << "," << c.eA << "," << c.hA << " vs " << c.sB << "," << c.eB << "," << c.hB;
}

TEST(PlacementCompare, BeamsWithGivenDepths) {
  CZAVBeam a, b;
  b.SetEndElevations(-500, -500);
  EXPECT_EQ(BeamLevelsOverlapWithin(&a, &b, 500, 0), 1);
  EXPECT_EQ(BeamLevelsOverlapWithin(&a, &b, 499, 0), 0);
  EXPECT_EQ(BeamLevelsOverlap(&a, nullptr), 0);
  // No definition: both heights 0, so only equal levels touch.
  EXPECT_EQ(BeamLevelsOverlap(&a, &b), 0);
  b.SetEndElevations(0, 0);
  EXPECT_EQ(BeamLevelsOverlap(&a, &b), 1);
}

TEST(PlacementCompare, Walls) {
  struct Case {
    WallSlope a, b;
    int match;
  };
  const Case cases[] = {
      {{false, 0}, {false, 70}, 1}, {{true, 0}, {true, 0}, 1},   {{true, 50}, {true, -50}, 0},
      {{true, 50}, {true, 20}, 1},  {{true, 0}, {true, 50}, 0},  {{true, 0}, {false, 0}, 0},
      {{false, 0}, {true, 0}, 0},   {{true, -5}, {true, -9}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(WallSlopesMatch(c.a, c.b), c.match) << c.a.bottomOffset << " " << c.b.bottomOffset;
}

TEST(PlacementCompare, Columns) {
  ColumnPlacement a{3, 10, 20, 30.0};
  ColumnPlacement b = a;
  b.angle = 31.0;
  EXPECT_EQ(ColumnsSamePlacement(a, b), 1);
  b.angle = 31.01;
  EXPECT_EQ(ColumnsSamePlacement(a, b), 0);
  b = a;
  b.ey = 21;
  EXPECT_EQ(ColumnsSamePlacement(a, b), 0);
  b = a;
  b.defIndex = 4;
  EXPECT_EQ(ColumnsSamePlacement(a, b), 0);
}

TEST(PlacementCompare, Braces) {
  BracePlacement a{1, 2, 100, 0, 10, 10, 5, 20, 20, 6};
  BracePlacement b = a;
  b.ex1 += 5;
  b.ey2 -= 5;
  b.offsetX += 5;
  b.offsetY = 9999;  // not compared
  EXPECT_EQ(BracesSamePlacement(a, b, 1), 1);
  b.ex2 += 6;
  EXPECT_EQ(BracesSamePlacement(a, b, 1), 0);
  b = a;
  b.ez2 = 7;
  EXPECT_EQ(BracesSamePlacement(a, b, 0), 0);
  b = a;
  b.node2 = 9;
  EXPECT_EQ(BracesSamePlacement(a, b, 1), 0);
  EXPECT_EQ(BracesSamePlacement(a, b, 0), 1);
}

class Counting : public CZAVEntity {
 public:
  int GetKind() const override { return 71; }
  void Update(int flags) override {
    ++updates;
    lastFlags = flags;
  }
  int updates = 0;
  int lastFlags = -1;
};

using Refresh = beamtest::BeamProject;

TEST_F(Refresh, ListedEntitiesUpdateAndMissingOnesAreSkipped) {
  auto* a = Register(new Counting());
  auto* b = Register(new Counting());
  UpdateListedEntities({GetBlockIdIndex(a), 424242, GetBlockIdIndex(b), GetBlockIdIndex(a)});
  EXPECT_EQ(a->updates, 2);
  EXPECT_EQ(b->updates, 1);
  EXPECT_EQ(a->lastFlags, 0);

  // A beam's update with flag 2 takes its loads along.
  CZAVBeam* beam = Place(Grid(Node(0, 0), Node(6000, 0)));
  beam->AddLoadID(GetBlockIdIndex(b));
  beam->Update(2);
  EXPECT_EQ(b->updates, 2);
  beam->Update(0);
  EXPECT_EQ(b->updates, 2);
  beam->UpdateLoads();
  EXPECT_EQ(b->updates, 3);
}

TEST_F(Refresh, UniformStoreyHeights) {
  EXPECT_EQ(AllStdFloorsUniformHeight(), 1);
  // The natural storey every standard storey starts with sets the height to match.
  ASSERT_FALSE(floor->GetZrcList().empty());
  auto* first = project->GetByIndex<CZAVZrcInfo>(static_cast<int>(floor->GetZrcList()[0]));
  ASSERT_NE(first, nullptr);
  int h = 0, level = 0;
  first->GetHeightLevel(h, level);
  ASSERT_NE(AddZrcInfo(floor, 0, h, level + h, 0, L"2", 1), nullptr);
  EXPECT_EQ(AllStdFloorsUniformHeight(), 1);
  ASSERT_NE(AddZrcInfo(floor, 0, h + 600, level + 2 * h, 0, L"3", 1), nullptr);
  EXPECT_EQ(AllStdFloorsUniformHeight(), 0);
}

}  // namespace
