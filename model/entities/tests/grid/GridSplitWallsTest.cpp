// A grid line cut at a node carries its walls and openings: the wall is copied onto the new
// piece with its top re-interpolated at the cut, and each opening stays on the piece that holds
// its start.
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/WallOpeningCreators.h>
#include <opening/ZAVWindow.h>
#include <grid/GridSupport.h>
#include <opening/ZAVWindowDef.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>

#include "GridMembers.h"
#include "beam/BeamTestSupport.h"

namespace {

class GridSplitWalls : public beamtest::BeamProject {
 protected:
  void SetUp() override {
    BeamProject::SetUp();
    int id = 0;
    wallDef = GetBlockIdIndex(FindOrAddWallDef(1, 200, 0, 6, id, 1));
    id = 0;
    doorDef = GetBlockIdIndex(FindOrAddWindowDef(1, 1000, 2100, id, 1));
    g = Grid(Node(0, 0), Node(6000, 0));
  }
  std::vector<CZAVWindow*> Openings(const CZAVGrid* grid) { return zavtest::LiveMembersOf<CZAVWindow>(grid, 21); }
  int wallDef = -1, doorDef = -1;
  CZAVGrid* g = nullptr;
};

TEST_F(GridSplitWalls, WallIsCopiedAndItsTopInterpolatedAtTheCut) {
  CZAVWall* wall = AddWall(floor, 0, wallDef, g, 0, 0, 0, -600, 1);
  ASSERT_NE(wall, nullptr);
  CZAVGrid* n = g->SplitAtNode(Node(3000, 0));
  ASSERT_NE(n, nullptr);
  std::vector<CZAVEntity*> walls;
  n->GetMembersOfKind(1, walls);
  ASSERT_EQ(walls.size(), 1u);
  auto* copy = CZAVWall::Cast(walls[0]);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, wall);
  EXPECT_EQ(copy->GetGridIndex(), GetBlockIdIndex(n));
  EXPECT_EQ(wall->GetEZ1(), 0);
  EXPECT_EQ(wall->GetEZ2(), -300);
  EXPECT_EQ(copy->GetEZ1(), -300);
  EXPECT_EQ(copy->GetEZ2(), -600);
}

TEST_F(GridSplitWalls, OpeningsStayOnThePieceThatHoldsTheirStart) {
  AddWall(floor, 0, wallDef, g, 0, 0, 0, 0, 1);
  CZAVWindow* near = AddWindow(floor, 0, doorDef, g, 500, 0, 0, 1);     // 500..1500
  CZAVWindow* beyond = AddWindow(floor, 0, doorDef, g, 4500, 0, 0, 1);  // 4500..5500
  CZAVWindow* across = AddWindow(floor, 0, doorDef, g, 1800, 0, 0, 1);  // 1800..2800
  CZAVGrid* n = g->SplitAtNode(Node(2000, 0));
  ASSERT_NE(n, nullptr);
  const std::vector<CZAVWindow*> onG = Openings(g);
  const std::vector<CZAVWindow*> onN = Openings(n);
  EXPECT_EQ(onG, (std::vector<CZAVWindow*>{near, across}));
  EXPECT_TRUE(CZAVEntity::IsBlockErased(beyond));
  ASSERT_EQ(onN.size(), 1u);
  EXPECT_EQ(onN[0]->GetEC(), 2500);
  EXPECT_EQ(onN[0]->GetGridIndex(), GetBlockIdIndex(n));
}

TEST_F(GridSplitWalls, KeptOpeningsKeepTheirSpanOnTheShortenedLine) {
  struct Case {
    int ec;
    double cut;
    int start, end;  // the span before and after the cut
    int keptEc;
  };
  const Case cases[] = {
      {0, 4000, 2500, 3500, 2500},     // centred on 6000
      {-500, 5800, 4500, 5500, 4500},  // 500 before the end
      {700, 3000, 700, 1700, 700},     // from the start: unchanged
      {1, 3000, 1, 1001, 1},           // 1 from the start keeps 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ec);
    TearDown();
    SetUp();
    AddWall(floor, 0, wallDef, g, 0, 0, 0, 0, 1);
    CZAVWindow* o = AddWindow(floor, 0, doorDef, g, c.ec, 0, 0, 1);
    int s = 0, e = 0;
    o->GetSpanOnGrid(s, e);
    ASSERT_EQ(s, c.start);
    ASSERT_NE(g->SplitAtNode(Node(c.cut, 0)), nullptr);
    EXPECT_EQ(Openings(g), std::vector<CZAVWindow*>{o});
    EXPECT_EQ(o->GetEC(), c.keptEc);
    o->GetSpanOnGrid(s, e);
    EXPECT_EQ(s, c.start);
    EXPECT_EQ(e, c.end);
  }
}

TEST_F(GridSplitWalls, TheWallClassAnswersTheSlopingTest) {
  CZAVWall* plain = AddWall(floor, 0, wallDef, g, 0, 0, 0, 0, 1);
  CZAVWall* sloping = AddWall(floor, 0, wallDef, g, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
  EXPECT_FALSE(IsSlopingWall(plain));
  EXPECT_TRUE(IsSlopingWall(sloping));
  EXPECT_EQ(g->HasSlopingWall(), 1);
}

}  // namespace
