// The copy algorithm: members of a source grid line carried onto the pieces of a copied curve,
// updated where a matching member stands, openings, slabs and loads per piece by length.
#include <array>

#include <core/LoadCreators.h>
#include <defservices/DefinitionReuse.h>
#include <core/PlaoCreators.h>
#include <core/WallOpeningCreators.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <opening/ZAVWindow.h>
#include <opening/ZAVWindowDef.h>
#include <plao/ZAVPlao.h>
#include <plao/ZAVPlaoDef.h>
#include <testkit/transcript.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>

#include "GridFixture.h"
#include "GridMembers.h"
#include "grid/GridEntityOps.h"
#include "grid/GridHelpers.h"
#include "grid/copy/AlgorithmGridCopy.h"

namespace {

class GridCopy : public GridFixture {
 protected:
  int id = 0;
  // A new project for the next row of a table.
  void Fresh() {
    TearDown();
    SetUp();
  }
  CZAVWall* Wall(CZAVGrid* g, int sloping = 0, int ea1 = 0) {
    return AddWall(floor, 0, GetBlockIdIndex(FindOrAddWallDef(1, 200, 0, 6, id, 1)), g, 0, 0, 0, 0, 1, ea1, 0, 0, 0,
                   sloping);
  }
  CZAVWindow* Window(CZAVGrid* g, int ec) {
    return AddWindow(floor, 0, GetBlockIdIndex(FindOrAddWindowDef(1, 1200, 1500, id, 1)), g, ec, 900, 0, 1);
  }
  CZAVPlao* Slab(CZAVGrid* g, int width, int ec, int dr) {
    auto* def = new CZAVPlaoDef(1, width, 1200, 120, 6, NormaliseNewId(0), 0, {});
    AddToDatabase(def);
    project->IndexBlock(def);
    return AddPlao(floor, 0, GetBlockIdIndex(def), GetBlockIdIndex(g), ec, 0, dr, 1);
  }
  void PointLoad(CZAVEntity* on, double p, double at) {
    const double v[CZAVLoadDef::kValueCount] = {4, p, at, 0, 0, 0, 0};
    int created = 0;
    CZAVLoadDef* ld = FindOrAddLoadDef(on->GetKind(), id, v, 0, created, CString(), 0.005);
    AddLoad(floor, 0, 1, GetBlockIdIndex(ld), GetBlockIdIndex(on), 1);
  }
  // Copies the source grid moved by (dx, dy) with the given kinds; the algorithm's lists of
  // the run are handed back through the out argument when wanted.
  void CopyMoved(CZAVGrid* source, double dx, double dy, std::vector<int> kinds, int* added = nullptr) {
    CAlgorithmGrid_Copy alg(floor);
    alg.SetKinds(std::move(kinds));
    double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, dx, dy, 0, 1};
    int result = 0;
    CGridCurve* c = alg.AddCurveFromGrid(source, m, &result, 1);
    if (added) *added = result;
    alg.CarryMembers(c, result);
  }
  // The live grid starting at (x, y).
  CZAVGrid* GridFrom(double x, double y) {
    for (CZAVGrid* g : Live<CZAVGrid>(-2)) {
      double x1, y1, x2, y2;
      if (g->GetNodeXY(x1, y1, x2, y2) && std::abs(x1 - x) < 1 && std::abs(y1 - y) < 1 && y2 == y1) return g;
    }
    return nullptr;
  }
  template <class T>
  static std::vector<T*> On(const CZAVGrid* g, int kind) {
    return g ? zavtest::LiveMembersOf<T>(g, kind) : std::vector<T*>{};
  }
  static std::vector<std::vector<double>> Loads(const CZAVEntity* e) {
    std::vector<std::vector<double>> out;
    for (int idx : *e->GetLoadList()) {
      const CZAVLoad* l = GetLoadByIndex(e, idx);
      if (!l || !l->GetLoadDef()) continue;
      double v[CZAVLoadDef::kValueCount];
      l->GetLoadDef()->GetParams(v);
      out.push_back({v[0], v[1], v[2]});
    }
    return out;
  }
};

// A 12 m line copied 5000 up across a grid at x 6000: each piece gets the beam and the wall, the
// beam's point load at 9 m only the second piece (at 3 m), the openings and the slab the piece
// that holds their start; the source keeps everything.
TEST_F(GridCopy, CopyCutInTwoPutsEachMemberAndLoadOnThePieceItFallsOn) {
  CZAVGrid* src = Grid(Node(0, 0), Node(12000, 0));
  PointLoad(Beam(src, 0, 0, 0), 20, 9);
  Wall(src);
  for (int ec : {1000, 4500, 8000}) Window(src, ec);
  Slab(src, 1000, 1000, 1);
  Grid(Node(6000, 4000), Node(6000, 6000));
  int added = 0;
  CopyMoved(src, 0, 5000, {1, 12, 21, 62}, &added);
  EXPECT_EQ(added, 1);
  CZAVGrid* first = GridFrom(0, 5000);
  CZAVGrid* second = GridFrom(6000, 5000);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  for (CZAVGrid* piece : {first, second}) {
    EXPECT_EQ(On<CZAVBeam>(piece, 12).size(), 1u);
    EXPECT_EQ(On<CZAVWall>(piece, 1).size(), 1u);
  }
  EXPECT_TRUE(Loads(On<CZAVBeam>(first, 12)[0]).empty());
  EXPECT_EQ(Loads(On<CZAVBeam>(second, 12)[0]), (std::vector<std::vector<double>>{{4, 20, 3}}));
  std::vector<int> firstEC, secondEC;
  for (auto* w : On<CZAVWindow>(first, 21)) firstEC.push_back(w->GetEC());
  for (auto* w : On<CZAVWindow>(second, 21)) secondEC.push_back(w->GetEC());
  EXPECT_EQ(firstEC, (std::vector<int>{1000, 4500}));
  EXPECT_EQ(secondEC, (std::vector<int>{2000}));
  EXPECT_EQ(On<CZAVPlao>(first, 62).size(), 1u);
  EXPECT_TRUE(On<CZAVPlao>(second, 62).empty());
  EXPECT_EQ(On<CZAVWindow>(src, 21).size(), 3u);
  EXPECT_EQ(Loads(On<CZAVBeam>(src, 12)[0]).size(), 1u);
}

// Where an opening of a 6000 line cut at 3000 lands: the piece holding its start, measured
// from that piece's start (a start right at the piece start is 1, since 0 would centre it).
TEST_F(GridCopy, OpeningLandsOnThePieceHoldingItsStart) {
  struct Row {
    int ec;
    bool onSecond;
    int landedEC;
  };
  for (const Row& r : {Row{4500, true, 1500}, Row{3000, true, 1}, Row{1000, false, 1000}}) {
    SCOPED_TRACE(r.ec);
    Fresh();
    CZAVGrid* src = Grid(Node(0, 0), Node(6000, 0));
    Wall(src);
    Window(src, r.ec);
    Grid(Node(3000, 4000), Node(3000, 6000));
    CopyMoved(src, 0, 5000, {1, 21});
    const auto onFirst = On<CZAVWindow>(GridFrom(0, 5000), 21);
    const auto onSecond = On<CZAVWindow>(GridFrom(3000, 5000), 21);
    ASSERT_EQ(onFirst.size() + onSecond.size(), 1u);
    ASSERT_EQ(onSecond.size(), r.onSecond ? 1u : 0u);
    EXPECT_EQ((r.onSecond ? onSecond : onFirst)[0]->GetEC(), r.landedEC);
  }
}

// Members that already stand on a piece are updated, not doubled: a 9 m copy over an existing
// 6 m grid reuses that grid as its first piece.
TEST_F(GridCopy, MatchingMembersAreUpdatedInsteadOfDoubled) {
  CZAVGrid* src = Grid(Node(0, 0), Node(9000, 0));
  Beam(src, 75, -50, -50);
  Wall(src, 1, 100);
  CZAVGrid* target = Grid(Node(0, 5000), Node(6000, 5000));
  // Two beams whose levels overlap the source's; a sloping wall of the other slope sign.
  Beam(target, 0, 0, 0);
  Beam(target, 0, -100, -100);
  Wall(target, 1, -100);
  const std::size_t beamsBefore = Live<CZAVBeam>(12).size();
  CopyMoved(src, 0, 5000, {1, 12});
  // Both overlapping beams took the source's values; the new piece got one beam.
  EXPECT_EQ(Live<CZAVBeam>(12).size(), beamsBefore + 1);
  for (CZAVGrid* g : {GridFrom(0, 5000), GridFrom(6000, 5000)}) {
    ASSERT_NE(g, nullptr);
    for (CZAVBeam* b : On<CZAVBeam>(g, 12)) {
      EXPECT_EQ(b->GetOffset(), 75);
      EXPECT_EQ(b->GetElevation1(), -50);
    }
  }
  EXPECT_EQ(On<CZAVBeam>(target, 12).size(), 2u);
  // The wall of the other slope stays and the source's comes beside it.
  std::vector<int> slopes;
  for (CZAVWall* w : On<CZAVWall>(target, 1)) slopes.push_back(w->GetEA1());
  EXPECT_EQ(slopes, (std::vector<int>{-100, 100}));
}

TEST_F(GridCopy, CopyBeamUpdatesTheFirstMatchOnlyAndCanDropLevels) {
  CZAVGrid* src = Grid(Node(0, 0), Node(6000, 0));
  CZAVBeam* b = Beam(src, 40, -200, -300);
  CZAVGrid* target = Grid(Node(0, 5000), Node(6000, 5000));
  CZAVBeam* e1 = Beam(target, 0, -200, -300);
  CZAVBeam* e2 = Beam(target, 0, -200, -300);
  CZAVGrid* bare = Grid(Node(0, 9000), Node(6000, 9000));
  CAlgorithmGrid_Copy alg(floor);
  EXPECT_EQ(alg.CopyBeam(target, b, 1), 1);
  EXPECT_EQ(e1->GetOffset(), 40);
  EXPECT_EQ(e2->GetOffset(), 0);
  EXPECT_EQ(alg.CopyBeam(bare, b, 0), 1);
  const auto made = On<CZAVBeam>(bare, 12);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->GetElevation1(), 0);
  EXPECT_EQ(made[0]->GetElevation2(), 0);
  EXPECT_EQ(alg.CopyBeam(bare, nullptr, 1), 0);
}

// Openings go only onto pieces that carry a wall; filler walls are named as not available.
TEST_F(GridCopy, OpeningsNeedAWallAndFillerWallsAreReported) {
  zavplat::Transcript::Instance().Clear();
  CZAVGrid* src = Grid(Node(0, 0), Node(6000, 0));
  Wall(src);
  Window(src, 1000);
  CopyMoved(src, 0, 5000, {21, 169, 169});
  EXPECT_TRUE(On<CZAVWindow>(GridFrom(0, 5000), 21).empty());
  CopyMoved(src, 0, 8000, {1, 21});
  EXPECT_EQ(On<CZAVWindow>(GridFrom(0, 8000), 21).size(), 1u);
  std::size_t named = 0;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    named += e.text == L"copy grid algorithm: filler walls: not available";
  EXPECT_EQ(named, 1u);
}

// A copied curve that coincides with an existing grid is not run: that grid receives the
// members (its own matching beam updated) with their loads.
TEST_F(GridCopy, CoincidingCurveGivesTheMembersToTheGridThatRealisesIt) {
  CZAVGrid* src = Grid(Node(0, 0), Node(9000, 0));
  PointLoad(Beam(src, 30, 0, 0), 10, 1.5);
  CZAVGrid* there = Grid(Node(0, 5000), Node(9000, 5000));
  Beam(there, 0, 0, 0);
  int added = -1;
  CopyMoved(src, 0, 5000, {12}, &added);
  EXPECT_EQ(added, 0);
  const auto beams = On<CZAVBeam>(there, 12);
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_EQ(beams[0]->GetOffset(), 30);
  EXPECT_EQ(Loads(beams[0]), (std::vector<std::vector<double>>{{4, 10, 1.5}}));
}

// A grid realising the copy but running against it takes the point load where it stands in
// plan: 1.5 m from the source's start is 4.5 m from this grid's start.
TEST_F(GridCopy, GridRunningAgainstTheCopyTakesLoadsFromItsOwnStart) {
  CZAVGrid* src = Grid(Node(0, 0), Node(6000, 0));
  PointLoad(Beam(src, 0, 0, 0), 10, 1.5);
  CZAVGrid* there = Grid(Node(6000, 5000), Node(0, 5000));
  CopyMoved(src, 0, 5000, {12});
  const auto beams = On<CZAVBeam>(there, 12);
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_EQ(Loads(beams[0]), (std::vector<std::vector<double>>{{4, 10, 4.5}}));
}

// The grids realising a straight curve: the chain of collinear grids between its end nodes,
// in path order whichever way each grid runs.
TEST_F(GridCopy, FindCurveGridsFollowsTheChain) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(3000, 0);
  CZAVNode* c = Node(6000, 0);
  CZAVNode* d = Node(9000, 0);
  CZAVGrid* g3 = Grid(c, d);
  CZAVGrid* g1 = Grid(a, b);
  CZAVGrid* g2 = Grid(c, b);
  Grid(b, Node(3000, 3000));
  CAlgorithmGrid_Copy alg(floor);
  std::vector<CZAVGrid*> chain;
  EXPECT_EQ(CAlgorithmGrid_Copy::FindCurveGrids(alg.FindCurveByIndex(GetBlockIdIndex(g1)), chain), 1);
  EXPECT_EQ(chain, (std::vector<CZAVGrid*>{g1}));
  CGridCurve whole(alg.FindNodeByIndex(GetBlockIdIndex(a)), alg.FindNodeByIndex(GetBlockIdIndex(d)), 0);
  EXPECT_EQ(CAlgorithmGrid_Copy::FindCurveGrids(&whole, chain), 1);
  EXPECT_EQ(chain, (std::vector<CZAVGrid*>{g1, g2, g3}));
}

// A cut existing grid's pieces are new grids in the ordinary mode, touched ones in break mode.
TEST_F(GridCopy, ModeDecidesHowTheCutPiecesAreReported) {
  for (int mode : {0, 20}) {
    SCOPED_TRACE(mode);
    Fresh();
    Grid(Node(0, 0), Node(6000, 0));
    CAlgorithmGrid_Copy alg(floor);
    alg.SetMode(mode);
    lqGeo::lqPoint3D p(3000, -2000, 0), q(3000, 2000, 0);
    CGridCurve* c = nullptr;
    alg.AddLine(&p, &q, &c);
    alg.ExecuteCurve(c);
    // New: the two pieces of the added line, plus the cut grid's new piece in mode 0.
    EXPECT_EQ(alg.GetNewGrids().size(), mode == 0 ? 3u : 2u);
    EXPECT_EQ(alg.GetTouchedGrids().size(), mode == 0 ? 1u : 2u);
  }
}

// The plan containment of curves: ends on the other's line (or arc) within 50.
TEST_F(GridCopy, ContainsInPlan) {
  auto line = [](CNodePt* a, CNodePt* b) { return CGridCurve(a, b, 0); };
  CNodePt o(lqGeo::lqPoint3D(0, 0, 0)), e(lqGeo::lqPoint3D(6000, 0, 0)), m(lqGeo::lqPoint3D(3000, 0, 500));
  CNodePt p49(lqGeo::lqPoint3D(0, 49, 0)), q49(lqGeo::lqPoint3D(6000, 49, 0));
  CNodePt p51(lqGeo::lqPoint3D(0, 51, 0)), q51(lqGeo::lqPoint3D(6000, 51, 0));
  const CGridCurve whole = line(&o, &e);
  EXPECT_TRUE(whole.ContainsInPlan(whole));
  EXPECT_TRUE(whole.ContainsInPlan(line(&m, &e)));  // a piece, at another elevation
  EXPECT_TRUE(whole.ContainsInPlan(line(&p49, &q49)));
  EXPECT_FALSE(whole.ContainsInPlan(line(&p51, &q51)));
  // A quarter arc r 6000 about the origin, and a piece of it whose ends lie far off the chord.
  CNodePt s(lqGeo::lqPoint3D(6000, 0, 0)), t(lqGeo::lqPoint3D(0, 6000, 0));
  CNodePt u(lqGeo::lqPoint3D(6000 * 0.8660254, 3000, 0)), v(lqGeo::lqPoint3D(3000, 6000 * 0.8660254, 0));
  CNodePt u60(lqGeo::lqPoint3D(6060 * 0.8660254, 3030, 0)), v60(lqGeo::lqPoint3D(3030, 6060 * 0.8660254, 0));
  const CGridCurve arc(&s, &t, 0, &o);
  EXPECT_TRUE(arc.ContainsInPlan(CGridCurve(&u, &v, 0, &o)));
  EXPECT_FALSE(arc.ContainsInPlan(CGridCurve(&u60, &v60, 0, &o)));
  EXPECT_FALSE(arc.ContainsInPlan(line(&o, &e)));
}

}  // namespace

namespace {

class GridReversal : public GridFixture {};

// A grid turned round with its members: the beam's loads are measured from the new start, so
// each stays where it stands in plan (a straight 6 m line; a quarter arc r 6000, length
// 90 x 6000 x 0.0174533 = 9424.782, so 1.5 m becomes 7.924782 m).
TEST_F(GridReversal, MemberLoadsKeepTheirPlaceWhenTheGridTurnsRound) {
  struct Row {
    bool arc;
    std::array<double, 3> in, out;
    bool sameDefinition;
  };
  const Row rows[] = {
      {false, {4, 10, 1.5}, {4, 10, 4.5}, false},
      {false, {2, 5, 2}, {3, 5, 2}, false},
      {false, {1, 5, 0}, {1, 5, 0}, true},
      {true, {4, 10, 1.5}, {4, 10, 7.924782}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in[0]);
    CZAVGrid* g = r.arc ? Grid(Node(6000, 0), Node(0, 6000), Node(0, 0)) : Grid(Node(0, 0), Node(6000, 0));
    CZAVBeam* b = Beam(g, 0, 0, 0);
    const double v[CZAVLoadDef::kValueCount] = {r.in[0], r.in[1], r.in[2], 0, 0, 0, 0};
    int id = 0, created = 0;
    CZAVLoadDef* def = FindOrAddLoadDef(12, id, v, 0, created, CString(), 0.005);
    CZAVLoad* load = AddLoad(floor, 0, 1, GetBlockIdIndex(def), GetBlockIdIndex(b), 1);
    ReverseGrid(g, 1);
    double w[CZAVLoadDef::kValueCount];
    load->GetLoadDef()->GetParams(w);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(w[i], r.out[i], 1e-6);
    EXPECT_EQ(load->GetDefinitionIndex() == GetBlockIdIndex(def), r.sameDefinition);
  }
}

}  // namespace
