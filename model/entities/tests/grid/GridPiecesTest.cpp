// A grid line cut into pieces by the grid engine: openings go to the piece that holds their
// start, beam haunches stay only at the ends of the whole line, and sloping members are
// re-interpolated on every piece.
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeamYDef.h>
#include <core/WallOpeningCreators.h>
#include <grid/GridPieces.h>
#include <opening/ZAVWindow.h>
#include <opening/ZAVWindowDef.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>

#include "GridMembers.h"
#include "beam/BeamTestSupport.h"

namespace {

class GridPieces : public beamtest::BeamProject {
 protected:
  // Cuts the line a-b in place at the given x positions (with their elevation offsets):
  // the source becomes piece 0, the other pieces are new grid lines.
  GridPieceCopy CutInPlace(CZAVGrid* g, const std::vector<std::pair<double, int>>& cuts) {
    GridPieceCopy r;
    r.source = g;
    CZAVNode* a = g->GetNode1();
    CZAVNode* b = g->GetNode2();
    std::vector<CZAVNode*> nodes{a};
    for (auto [x, eon] : cuts) nodes.push_back(Node(x, 0, eon));
    nodes.push_back(b);
    b->RemoveConnectedID(GetBlockIdIndex(g));
    g->ChangeNode(GetBlockIdIndex(nodes[1]), 1, 0);
    r.pieces.push_back(g);
    for (std::size_t i = 1; i + 1 < nodes.size(); ++i) r.pieces.push_back(Grid(nodes[i], nodes[i + 1]));
    r.newFlags.assign(r.pieces.size(), 0);
    for (CZAVNode* n : nodes) {
      double x, y, z;
      n->GetXYEon(x, y, z);
      r.points.push_back({n, {x, y, 0}});
    }
    r.start = r.points.front().at;
    r.end = r.points.back().at;
    return r;
  }
  static CZAVBeam* OnlyBeam(const CZAVGrid* g) {
    std::vector<CZAVEntity*> found;
    g->GetMembersOfKind(12, found);
    return found.size() == 1 ? CZAVBeam::Cast(found[0]) : nullptr;
  }
  static std::vector<CZAVWindow*> Openings(const CZAVGrid* g) { return zavtest::LiveMembersOf<CZAVWindow>(g, 21); }
  static std::vector<int> HaunchPositions(const CZAVBeam* b) {
    std::vector<int> out;
    for (int pos = 0; pos < 4; ++pos)
      if (b->GetHaunchId(pos) >= 0) out.push_back(pos);
    return out;
  }
  int HaunchedBeam(CZAVBeam* b) {
    const int h = GetBlockIdIndex(Register(new CZAVBeamYDef(NormaliseNewId(0), 0, {600, 200, 0})));
    for (int pos = 0; pos < 4; ++pos) b->SetHaunchIdAt(h, pos);
    return h;
  }
};

struct OpeningCase {
  int ec;           // positioning distance on the 6 m line
  int piece;        // piece that holds it after the cut at 3 m
  int expectedEc;
};

TEST_F(GridPieces, OpeningGoesToThePieceHoldingItsStart) {
  const OpeningCase cases[] = {
      {4500, 1, 1500},  // moved, measured from the new piece's start
      {0, 0, 2500},     // centred: starts at 2500 on the first piece
      {3000, 1, 1},     // starts right at the cut: 1, since 0 would centre it
      {-500, 1, 1500},  // far edge 500 from the end: starts at 4500
  };
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE(c.ec);
    int id = 0;
    const int door = GetBlockIdIndex(FindOrAddWindowDef(1, 1000, 2100, id, 1));
    CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
    ASSERT_NE(AddWindow(floor, 0, door, g, c.ec, 0, 0, 1), nullptr);
    GridPieceCopy r = CutInPlace(g, {{3000, 0}});
    CopyGj(g, r);
    const auto holder = Openings(r.pieces[c.piece]);
    const auto other = Openings(r.pieces[1 - c.piece]);
    ASSERT_EQ(holder.size(), 1u);
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(holder[0]->GetEC(), c.expectedEc);
  }
}

TEST_F(GridPieces, EveryOpeningIsCarriedNotOnlyTheFirst) {
  int id = 0;
  const int door = GetBlockIdIndex(FindOrAddWindowDef(1, 1000, 2100, id, 1));
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  AddWindow(floor, 0, door, g, 500, 0, 0, 1);
  AddWindow(floor, 0, door, g, 4500, 0, 0, 1);
  GridPieceCopy r = CutInPlace(g, {{3000, 0}});
  CopyGj(g, r);
  ASSERT_EQ(Openings(g).size(), 1u);
  EXPECT_EQ(Openings(g)[0]->GetEC(), 500);
  ASSERT_EQ(Openings(r.pieces[1]).size(), 1u);
  EXPECT_EQ(Openings(r.pieces[1])[0]->GetEC(), 1500);
}

TEST_F(GridPieces, HaunchesStayAtTheEndsOfTheWholeLine) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  HaunchedBeam(Place(g));
  GridPieceCopy r = CutInPlace(g, {{2000, 0}, {4000, 0}});
  CopyGj(g, r);
  const std::vector<int> expected[] = {{0, 2}, {}, {1, 3}};
  for (int i = 0; i < 3; ++i) {
    const CZAVBeam* b = OnlyBeam(r.pieces[i]);
    ASSERT_NE(b, nullptr) << i;
    EXPECT_EQ(HaunchPositions(b), expected[i]) << i;
  }
}

TEST_F(GridPieces, SinglePieceCopyKeepsEveryHaunch) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  HaunchedBeam(Place(g));
  CZAVGrid* other = Grid(Node(0, 5000), Node(6000, 5000));
  GridPieceCopy r;
  r.source = g;
  r.pieces = {other};
  r.newFlags = {1};
  r.points = {{other->GetNode1(), {0, 5000, 0}}, {other->GetNode2(), {6000, 5000, 0}}};
  r.start = r.points[0].at;
  r.end = r.points[1].at;
  r.sourceIsFirstPiece = 0;
  CopyGj(g, r);
  const CZAVBeam* copy = OnlyBeam(other);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(HaunchPositions(copy), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(HaunchPositions(OnlyBeam(g)).size(), 4u);
}

struct SlopeCase {
  int eonB;       // end node offset (start node at 0)
  int z1, z2;     // offsets of the cut nodes at 2000 and 4000
  int e[3][2];    // beam end elevations per piece
};

TEST_F(GridPieces, SlopingLineReinterpolatesEveryPiece) {
  const SlopeCase cases[] = {
      {-600, -50, -500, {{0, -150}, {-150, 100}, {100, 0}}},  // top line 0 .. -600
      {-600, 0, 0, {{0, -200}, {-200, -400}, {-400, 0}}},
      {0, 0, 0, {{0, 0}, {0, 0}, {0, 0}}},  // level line: nothing changes
  };
  for (const SlopeCase& c : cases) {
    SCOPED_TRACE(c.eonB);
    CZAVGrid* g = Grid(Node(0, 0, 0), Node(6000, 0, c.eonB));
    Place(g, 0, 0, 0);
    GridPieceCopy r = CutInPlace(g, {{2000, c.z1}, {4000, c.z2}});
    CopyGj(g, r);
    for (int i = 0; i < 3; ++i) {
      const CZAVBeam* b = OnlyBeam(r.pieces[i]);
      ASSERT_NE(b, nullptr) << i;
      EXPECT_EQ(b->GetElevation1(), c.e[i][0]) << i;
      EXPECT_EQ(b->GetElevation2(), c.e[i][1]) << i;
    }
  }
}

TEST_F(GridPieces, WallTopIsReinterpolatedOnEveryPiece) {
  int id = 0;
  const int wallDef = GetBlockIdIndex(FindOrAddWallDef(1, 200, 0, 6, id, 1));
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  ASSERT_NE(AddWall(floor, 0, wallDef, g, 0, 0, 0, -600, 1), nullptr);
  GridPieceCopy r = CutInPlace(g, {{2000, 0}, {4000, 0}});
  CopyGj(g, r);
  const int tops[3][2] = {{0, -200}, {-200, -400}, {-400, -600}};
  for (int i = 0; i < 3; ++i) {
    std::vector<CZAVEntity*> walls;
    r.pieces[i]->GetMembersOfKind(1, walls);
    ASSERT_EQ(walls.size(), 1u) << i;
    const CZAVWall* w = CZAVWall::Cast(walls[0]);
    EXPECT_EQ(w->GetEZ1(), tops[i][0]) << i;
    EXPECT_EQ(w->GetEZ2(), tops[i][1]) << i;
  }
}

TEST_F(GridPieces, EditCopyTypes) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  Place(g);
  CZAVGrid* other = Grid(Node(0, 5000), Node(6000, 5000));
  g->CopyMembersToGrid(2, other);
  EXPECT_EQ(OnlyBeam(other), nullptr) << "type 2 copies nothing";
  g->CopyMembersToGrid(4, g);
  EXPECT_EQ(g->GetMemberIDs().size(), 1u) << "type 4 onto itself copies nothing";
  g->CopyMembersToGrid(1, other);
  EXPECT_NE(OnlyBeam(other), nullptr);
}

TEST_F(GridPieces, EngineEditCopyOfMembers) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  Place(g, 0, 0, -100);
  CZAVGrid* other = Grid(Node(0, 5000), Node(6000, 5000));
  CopyGridMembersToGrid(g, g, nullptr, 0);
  EXPECT_EQ(g->GetMemberIDs().size(), 1u);
  CopyGridMembersToGrid(g, other, nullptr, 0);
  const CZAVBeam* copy = OnlyBeam(other);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetElevation2(), -100);
}

}  // namespace
