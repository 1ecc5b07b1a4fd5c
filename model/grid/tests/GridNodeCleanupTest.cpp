// Clean-up of unused grid lines and nodes on small storeys.
#include <column/ZAVColumn.h>
#include <core/ColumnCreators.h>
#include <core/LoadCreators.h>
#include <core/WallOpeningCreators.h>
#include <wall/ZAVWallDef.h>
#include <wall/ZAVWall.h>

#include <testkit/transcript.h>

#include "GridFixture.h"
#include "grid/GridNodeCleanup.h"

namespace {

class GridNodeCleanup : public GridFixture {
 protected:
  void TearDown() override {
    WallNodeCleanMode = 1;
    GridFixture::TearDown();
  }
  CZAVColumn* Column(CZAVNode* n) { return AddColumn(floor, 0, -1, n, 0, 0, 0, 0.0, 1); }
  CZAVWall* Wall(CZAVGrid* g) {
    int id = 0;
    const int def = GetBlockIdIndex(FindOrAddWallDef(1, 200, 0, 6, id, 1));
    return AddWall(floor, 0, def, g, 0, 0, 0, 0, 1);
  }
  void Reset() {
    TearDown();
    SetUp();
    beamDef = nullptr;
  }
  size_t Count(int kind) { return Live<CZAVEntity>(kind).size(); }
  // Columns at (0,0) and (12000,0), a free node at (6000,0) between two grid lines.
  struct Line {
    CZAVNode *a, *m, *b;
    CZAVGrid *left, *right;
  };
  Line ColumnLine() {
    Line l{Node(0, 0), Node(6000, 0), Node(12000, 0), nullptr, nullptr};
    l.left = Grid(l.a, l.m);
    l.right = Grid(l.m, l.b);
    Column(l.a);
    Column(l.b);
    return l;
  }
};

// A bare grid line between two bare nodes goes even with the unused-grid option off; a bare
// line between two columns stays, with the option too.
TEST_F(GridNodeCleanup, DanglingGridLineAndItsBareNodeGo) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  Beam(Grid(a, b), 0, 0, 0);
  Column(a);
  Column(b);
  Grid(b, Node(6000, 4000));           // dangling: far end bare, nothing on it
  Grid(Node(0, 9000), Node(6000, 9000));  // bare line between bare nodes
  CZAVNode* c = Node(0, -5000);
  Column(c);
  CZAVGrid* betweenColumns = Grid(a, c);  // bare, but columns at both ends
  CleanStoreyNodes(0, floor, 0);
  EXPECT_EQ(Count(-2), 2u);
  EXPECT_EQ(Count(-1), 3u);
  EXPECT_EQ(GridsBetween(0, 0, 6000, 0), 1);
  EXPECT_TRUE(IsLiveBlock(betweenColumns));
  // The unused-grid option removes a bare line only when no end has a column.
  CleanStoreyNodes(0, floor, 1);
  EXPECT_TRUE(IsLiveBlock(betweenColumns));
}

TEST_F(GridNodeCleanup, FreeNodeBetweenTwoBeamsIsJoinedIntoOneLineWithOneBeam) {
  Line l = ColumnLine();
  Beam(l.left, 0, 0, 0);
  Beam(l.right, 0, 0, -30);
  CleanStoreyNodes(0, floor, 0);
  EXPECT_EQ(Count(-1), 2u);
  ASSERT_EQ(Count(-2), 1u);
  EXPECT_EQ(GridsBetween(0, 0, 12000, 0), 1);
  const std::vector<CZAVBeam*> beams = Live<CZAVBeam>(12);
  ASSERT_EQ(beams.size(), 1u);
  CZAVGrid* joined = Live<CZAVGrid>(-2)[0];
  EXPECT_TRUE(joined->HasMemberID(GetBlockIdIndex(beams[0])));
  int e1 = 0, e2 = 0;
  beams[0]->GetEndElevations(e1, e2, false);
  EXPECT_EQ(e2, -30) << "the far end takes the second beam's elevation";
  EXPECT_FALSE(IsLiveBlock(l.m));
}

// Cases that keep the middle node between two beams: a column, beams of different sections,
// an elevation step above 5 mm, a custom property, a beam on one side only.
TEST_F(GridNodeCleanup, NodesThatStay) {
  enum Setup { kColumn, kStep, kOneSide, kOtherSection, kProperty };
  const std::pair<Setup, const char*> cases[] = {{kColumn, "column"},
                                                 {kStep, "step of 6 mm"},
                                                 {kOneSide, "one side only"},
                                                 {kOtherSection, "other section"},
                                                 {kProperty, "custom property"}};
  for (const auto& [setup, name] : cases) {
    Reset();
    Line l = ColumnLine();
    Beam(l.left, 0, 0, 0);
    if (setup == kStep) Beam(l.right, 0, -6, -6);
    if (setup == kColumn || setup == kProperty) Beam(l.right, 0, 0, 0);
    if (setup == kColumn) Column(l.m);
    if (setup == kProperty) l.m->GetPropertiesRef().emplace_back(CString(L"mark"), 1);
    if (setup == kOtherSection) {
      int id = 0;
      AddBeam(floor, 0, GetBlockIdIndex(NewBeamDef(1, 400, 800, 0, 0, 0, 0, 0, 6, 0, id)), l.right, 0, 0, 0, 0.0, 1);
    }
    CleanStoreyNodes(0, floor, 0);
    EXPECT_TRUE(IsLiveBlock(l.m)) << name;
    EXPECT_EQ(Count(-2), 2u) << name;
  }
}

// Joins through the middle node of a two-beam line: the far-end elevation lands on the right
// end of the kept beam whichever way the first line runs; loads refuse the join (they would be
// lost), so does a joined wall longer than 50 m.
TEST_F(GridNodeCleanup, JoinsAndRefusals) {
  enum Setup { kSupportProperty, kReversedFirst, kBeamLoad, kNodeLoad, kLongWalls };
  struct Case {
    Setup setup;
    const char* name;
    bool joined;
  };
  const Case cases[] = {{kSupportProperty, "only the support property", true},
                        {kReversedFirst, "first line reversed", true},
                        {kBeamLoad, "load on a beam", false},
                        {kNodeLoad, "load on the node", false},
                        {kLongWalls, "walls 60 m joined", false}};
  for (const Case& c : cases) {
    Reset();
    WallNodeCleanMode = 0;
    const double half = c.setup == kLongWalls ? 30000 : 6000;
    CZAVNode* a = Node(0, 0);
    CZAVNode* m = Node(half, 0);
    CZAVNode* b = Node(2 * half, 0);
    Column(a);
    Column(b);
    CZAVGrid* left = c.setup == kReversedFirst ? Grid(m, a) : Grid(a, m);
    CZAVGrid* right = Grid(m, b);
    if (c.setup == kLongWalls) {
      Wall(left);
      Wall(right);
    } else {
      CZAVBeam* first = Beam(left, 0, 0, 0);
      Beam(right, 0, 0, -30);
      if (c.setup == kBeamLoad) AddLoad(floor, 0, 1, -1, GetBlockIdIndex(first), 1);
    }
    if (c.setup == kNodeLoad) AddLoad(floor, 0, 1, -1, GetBlockIdIndex(m), 1);
    if (c.setup == kSupportProperty) m->GetPropertiesRef().emplace_back(CString(L"support"), 1);
    CleanStoreyNodes(0, floor, 0);
    EXPECT_EQ(!IsLiveBlock(m), c.joined) << c.name;
    EXPECT_EQ(Count(-2), c.joined ? 1u : 2u) << c.name;
    if (c.setup == kReversedFirst) {
      int e1 = 0, e2 = 0;
      ASSERT_EQ(Live<CZAVBeam>(12).size(), 1u);
      Live<CZAVBeam>(12)[0]->GetEndElevations(e1, e2, false);
      EXPECT_EQ(e1, -30) << "the line now runs from b to a";
      EXPECT_EQ(GridsBetween(0, 0, 12000, 0), 1);
    }
  }
}

TEST_F(GridNodeCleanup, WallOnlyNodeKeptInModeOneJoinedInModeZero) {
  for (int mode : {1, 0}) {
    Reset();
    Line l = ColumnLine();
    Wall(l.left);
    Wall(l.right);
    CleanUnusedGridNodes(0, mode, 0, 0);  // the storey is not assembled: untouched
    EXPECT_EQ(Count(-1), 3u) << mode;
    WallNodeCleanMode = mode;
    CleanStoreyNodes(0, floor, 0);
    EXPECT_EQ(IsLiveBlock(l.m), mode == 1) << mode;
    EXPECT_EQ(Count(1), mode == 1 ? 2u : 1u) << mode;
  }
}

// The whole-building run cleans only assembled storeys, with the progress texts; the spatial
// storey (a 3-D floor) loses its dangling lines but is never joined through nodes.
TEST_F(GridNodeCleanup, WholeBuildingRunCleansAssembledStoreysOnly) {
  Line l = ColumnLine();
  Beam(l.left, 0, 0, 0);
  Beam(l.right, 0, 0, 0);
  Grid(l.b, Node(12000, 4000));
  CleanUnusedGridNodes(1, 1, 0, 0);
  EXPECT_EQ(Count(-2), 3u) << "not assembled: untouched";
  floor->OpenforWrite();
  floor->SetAssembled(1);
  floor->Close();
  zavplat::Transcript::Instance().Clear();
  CleanUnusedGridNodes(1, 1, 0, 0);
  EXPECT_EQ(Count(-2), 1u);
  EXPECT_EQ(Live<CZAVBeam>(12).size(), 1u);
  bool logged = false;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    logged = logged || e.text.find(L"正在清理第1层无用节点") != std::wstring::npos;
  EXPECT_TRUE(logged);
}

TEST_F(GridNodeCleanup, SpatialStoreyIsNeverJoinedThroughNodes) {
  CZAVBzcInfo* space = project->GetSpaceBzc();
  if (!space) space = AddBzcInfo(-1, 0, 0, nullptr, 0);
  ASSERT_TRUE(space && space->Is3DFloor());
  CZAVNode* a = AddNode(space, 0, 0, 0, 0, 1, 1);
  CZAVNode* m = AddNode(space, 0, 6000, 0, 0, 1, 1);
  CZAVNode* b = AddNode(space, 0, 12000, 0, 0, 1, 1);
  AddColumn(space, 0, -1, a, 0, 0, 0, 0.0, 1);
  AddColumn(space, 0, -1, b, 0, 0, 0, 0.0, 1);
  int id = 0;
  const int def = GetBlockIdIndex(NewBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, id));
  AddBeam(space, 0, def, AddGrid(space, 0, a, m, nullptr, nullptr, 1), 0, 0, 0, 0.0, 1);
  AddBeam(space, 0, def, AddGrid(space, 0, m, b, nullptr, nullptr, 1), 0, 0, 0, 0.0, 1);
  WallNodeCleanMode = 0;
  CleanStoreyNodes(0, space, 1);
  EXPECT_TRUE(IsLiveBlock(m));
}

TEST_F(GridNodeCleanup, TraceStopsAtColumnsDeadEndsAndTurns) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* m = Node(6000, 0);
  CZAVNode* b = Node(12000, 0);
  CZAVNode* up = Node(12000, 5000);
  CZAVGrid* g1 = Grid(a, m);
  Grid(m, b);
  Grid(b, up);
  std::vector<CZAVNode*> nodes;
  std::vector<CZAVGrid*> grids;
  EXPECT_EQ(TraceGridChain(a, g1, {11, 13}, nodes, grids), 0) << "turn at b";
  EXPECT_EQ(grids.size(), 2u);
  Column(b);
  EXPECT_EQ(TraceGridChain(a, g1, {11, 13}, nodes, grids), 1);
  EXPECT_EQ(nodes.size(), 3u);
}

}  // namespace
