// What the engine's pieces carry when it cuts a grid line: one member routine for beams, walls,
// openings, cantilever slabs and the loads, which are shared by length.
#include <core/LoadCreators.h>
#include <core/PlaoCreators.h>
#include <core/WallOpeningCreators.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <opening/ZAVWindow.h>
#include <plao/ZAVPlao.h>
#include <plao/ZAVPlaoDef.h>
#include <opening/ZAVWindowDef.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>

#include "GridFixture.h"
#include "GridMembers.h"
#include "grid/GridHelpers.h"

namespace {

class GridEngineCarry : public GridFixture {
 protected:
  // A 12 m line with a beam, a wall, a window at 8000, a cantilever slab 1000 wide at 1000 and
  // a load on the beam with the given definition values.
  CZAVGrid* LoadedLine(const double loadValues[CZAVLoadDef::kValueCount]) {
    CZAVGrid* g = Grid(Node(0, 0), Node(12000, 0));
    CZAVBeam* beam = Beam(g, 0, 0, 0);
    int id = 0;
    WallWindowAndSlab(g, 8000, id);
    int created = 0;
    CZAVLoadDef* ld = FindOrAddLoadDef(12, id, loadValues, 0, created, CString(), 0.005);
    AddLoad(floor, 0, 1, GetBlockIdIndex(ld), GetBlockIdIndex(beam), 1);
    return g;
  }
  // On g a wall, a window 1200 wide at windowAt and a cantilever slab 1000 wide at 1000; id is
  // the definition number the look-ups hand on.
  void WallWindowAndSlab(CZAVGrid* g, int windowAt, int& id) {
    AddWall(floor, 0, GetBlockIdIndex(FindOrAddWallDef(1, 200, 0, 6, id, 1)), g, 0, 0, 0, 0, 1);
    AddWindow(floor, 0, GetBlockIdIndex(FindOrAddWindowDef(1, 1200, 1500, id, 1)), g, windowAt, 900, 0, 1);
    auto* def = new CZAVPlaoDef(1, 1000, 1200, 120, 6, NormaliseNewId(0), 0, {});
    AddToDatabase(def);
    project->IndexBlock(def);
    AddPlao(floor, 0, GetBlockIdIndex(def), GetBlockIdIndex(g), 1000, 0, 1, 1);
  }
  template <class T>
  static std::vector<T*> On(const CZAVGrid* g, int kind) {
    return zavtest::LiveMembersOf<T>(g, kind);
  }
  // Definition values of the loads on the only beam of a grid line.
  static std::vector<std::vector<double>> BeamLoads(const CZAVGrid* g) {
    std::vector<std::vector<double>> out;
    const auto beams = On<CZAVBeam>(g, 12);
    if (beams.size() != 1) return out;
    for (int idx : *beams[0]->GetLoadList()) {
      const CZAVLoad* l = GetLoadByIndex(beams[0], idx);
      if (!l || !l->GetLoadDef()) continue;
      double v[CZAVLoadDef::kValueCount];
      l->GetLoadDef()->GetParams(v);
      out.push_back({v[0], v[1], v[2]});
    }
    return out;
  }
  CZAVGrid* PieceFrom(double x) {
    for (CZAVGrid* g : Live<CZAVGrid>(-2)) {
      double x1, y1, x2, y2;
      if (g->GetNodeXY(x1, y1, x2, y2) && y1 == 0 && y2 == 0 && x1 == x) return g;
    }
    return nullptr;
  }
};

TEST_F(GridEngineCarry, CutLineSharesItsMembersAndLoadsBetweenThePieces) {
  const double uniform[CZAVLoadDef::kValueCount] = {1, 10, 0, 0, 0, 0, 0};
  LoadedLine(uniform);
  RunLines({{6000, -3000, 6000, 3000}});
  CZAVGrid* first = PieceFrom(0);
  CZAVGrid* second = PieceFrom(6000);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  for (CZAVGrid* piece : {first, second}) {
    EXPECT_EQ(On<CZAVBeam>(piece, 12).size(), 1u);
    EXPECT_EQ(On<CZAVWall>(piece, 1).size(), 1u);
    // A uniform load over the whole length repeats on both pieces, once each.
    EXPECT_EQ(BeamLoads(piece), (std::vector<std::vector<double>>{{1, 10, 0}}));
  }
  // The window starting at 8000 moves to the second piece, measured from its start; the
  // cantilever slab at 1000 stays on the first.
  EXPECT_TRUE(On<CZAVWindow>(first, 21).empty());
  const auto windows = On<CZAVWindow>(second, 21);
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0]->GetEC(), 2000);
  const auto slabs = On<CZAVPlao>(first, 62);
  ASSERT_EQ(slabs.size(), 1u);
  EXPECT_EQ(slabs[0]->GetEC(), 1000);
  EXPECT_TRUE(On<CZAVPlao>(second, 62).empty());
  EXPECT_EQ(Live<CZAVLoad>(71).size(), 2u);
}

TEST_F(GridEngineCarry, PointLoadGoesOnlyToThePieceItFallsOn) {
  const double point[CZAVLoadDef::kValueCount] = {4, 20, 9, 0, 0, 0, 0};  // 20 at 9 m
  LoadedLine(point);
  RunLines({{6000, -3000, 6000, 3000}});
  EXPECT_TRUE(BeamLoads(PieceFrom(0)).empty());
  EXPECT_EQ(BeamLoads(PieceFrom(6000)), (std::vector<std::vector<double>>{{4, 20, 3}}));
}

TEST_F(GridEngineCarry, SlabAlongTheWholeLineStandsOnEveryPiece) {
  CZAVGrid* g = Grid(Node(0, 0), Node(12000, 0));
  auto* def = new CZAVPlaoDef(1, 0, 1200, 120, 6, NormaliseNewId(0), 0, {});
  AddToDatabase(def);
  project->IndexBlock(def);
  AddPlao(floor, 0, GetBlockIdIndex(def), GetBlockIdIndex(g), 0, 0, -1, 1);
  RunLines({{4000, -3000, 4000, 3000}, {8000, -3000, 8000, 3000}});
  for (double x : {0.0, 4000.0, 8000.0}) {
    SCOPED_TRACE(x);
    CZAVGrid* piece = PieceFrom(x);
    ASSERT_NE(piece, nullptr);
    const auto slabs = On<CZAVPlao>(piece, 62);
    ASSERT_EQ(slabs.size(), 1u);
    EXPECT_EQ(slabs[0]->GetDR(), -1);
  }
}

}  // namespace

namespace {

TEST_F(GridEngineCarry, MovedNodePointMovesItsNodeInPlanOnly) {
  CZAVNode* n = Node(1000, 2000, -300);
  CNodePt p(n);
  m4vMatrix3d shift;
  shift.SetToTranslation(m4vVector3d(500, -250, 700));
  p.TransformBy(shift);
  EXPECT_EQ(p.Write(floor), nullptr);  // an existing node is moved, not made
  double x, y, z;
  n->GetXYEon(x, y, z);
  EXPECT_DOUBLE_EQ(x, 1500);
  EXPECT_DOUBLE_EQ(y, 1750);
  EXPECT_EQ(z, -300);  // the elevation offset stays the node's
}

TEST_F(GridEngineCarry, EraseWithMembersTakesTheMembersAlong) {
  CZAVNode* a = Node(0, 0);
  CZAVGrid* g = Grid(a, Node(3000, 0));
  CZAVBeam* b = Beam(g, 0, 0, 0);
  g->Erase(0, nullptr);
  EXPECT_TRUE(g->isErased());
  EXPECT_TRUE(b->isErased());
  EXPECT_FALSE(a->IsConnected(GetBlockIdIndex(g)));
  g->EraseWithMembers(nullptr, 1, -1);  // a second erase changes nothing
  EXPECT_TRUE(g->isErased());
}

}  // namespace

namespace {

// The plan side of a beam: its offset seen along its grid line's direction.
int SideOf(const CZAVBeam* b) {
  double x1, y1, x2, y2;
  b->GetGrid()->GetNodeXY(x1, y1, x2, y2);
  return (x2 > x1 ? 1 : -1) * (b->GetOffset() > 0 ? 1 : -1);
}

TEST_F(GridEngineCarry, RightToLeftLineKeepsItsMembersOnTheirSideWhenCut) {
  CZAVGrid* g = Grid(Node(9000, 0), Node(0, 0));
  CZAVBeam* beam = Beam(g, -150, -50, -80);
  const int side = SideOf(beam);
  RunLines({{3000, -4000, 3000, 4000}});
  const auto beams = Live<CZAVBeam>(12);
  int onLine = 0;
  for (CZAVBeam* b : beams) {
    double x1, y1, x2, y2;
    b->GetGrid()->GetNodeXY(x1, y1, x2, y2);
    if (y1 != 0 || y2 != 0) continue;
    ++onLine;
    EXPECT_EQ(SideOf(b), side);
    // The top runs from -80 at x 0 to -50 at x 9000 whichever way the pieces run.
    EXPECT_EQ(b->GetElevation1(), RoundToInt(-80 + 30 * x1 / 9000));
    EXPECT_EQ(b->GetElevation2(), RoundToInt(-80 + 30 * x2 / 9000));
  }
  EXPECT_EQ(onLine, 2);
}

}  // namespace

namespace {

TEST_F(GridEngineCarry, RightToLeftLineKeepsOpeningsAndSlabsWhereTheyStand) {
  int id = 0;
  CZAVGrid* g = Grid(Node(9000, 0), Node(0, 0));
  Beam(g, 0, 0, 0);
  // From the line's start at 9000: the window spans 8000 to 6800, the slab 8000 to 7000.
  WallWindowAndSlab(g, 1000, id);
  RunLines({{3000, -4000, 3000, 4000}});
  CZAVGrid* first = PieceFrom(0);
  CZAVGrid* second = PieceFrom(3000);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(On<CZAVWindow>(first, 21).empty());
  EXPECT_TRUE(On<CZAVPlao>(first, 62).empty());
  const auto windows = On<CZAVWindow>(second, 21);
  const auto slabs = On<CZAVPlao>(second, 62);
  ASSERT_EQ(windows.size(), 1u);
  ASSERT_EQ(slabs.size(), 1u);
  EXPECT_EQ(windows[0]->GetEC(), 3800);  // 6800 from the piece's start at 3000
  EXPECT_EQ(slabs[0]->GetEC(), 4000);
  EXPECT_EQ(slabs[0]->GetDR(), -1);  // the same side, seen along the piece
}

}  // namespace
