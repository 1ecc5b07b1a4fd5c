// The engine on a storey: reading with node merging, adding curves, cutting and writing.
#include <cmath>
#include <set>

#include <core/EntityFactory.h>
#include <plugin/ZAVCadApp.h>
#include <testkit/scripted_input.h>
#include <testkit/transcript.h>
#include <testkit/utf8.h>

#include "GridFixture.h"
#include "grid/GridEntityOps.h"
#include "grid/GridHelpers.h"

using lqGeo::lqPoint3D;

using GridEngine = GridFixture;

TEST_F(GridEngine, NodesWithinTheMergeDistanceAreMergedWhenAsked) {
  for (int merge : {1, 0}) {
    if (!merge) {  // a fresh storey for the second pass
      TearDown();
      SetUp();
    }
    Node(0, 0);
    Node(30, 0);
    CAlgorithmGrid alg(floor, 0, 50.0);
    alg.InitNodes(merge);
    EXPECT_EQ(alg.GetNodePoints().size(), merge ? 1u : 2u);
    EXPECT_EQ(Live<CZAVNode>(-1).size(), merge ? 1u : 2u);
  }
}

TEST_F(GridEngine, AddingLines) {
  CAlgorithmGrid alg(floor, 0, 50.0);
  alg.InitNodes(1);
  lqPoint3D a(0, 0, 0), b(40, 0, 0), c(1000, 0, 0);
  EXPECT_EQ(alg.AddLine(&a, &b), 0);  // both ends snap to one node point
  CGridCurve* first = nullptr;
  CGridCurve* again = nullptr;
  EXPECT_EQ(alg.AddLine(&a, &c, &first), 1);
  EXPECT_EQ(alg.AddLine(&a, &c, &again), 0);
  EXPECT_EQ(again, first);
  EXPECT_EQ(first->GetReversed(), 0);
  EXPECT_EQ(alg.AddLine(&c, &a, &again), 0);
  EXPECT_EQ(first->GetReversed(), 1);
  EXPECT_EQ(alg.GetCurves().size(), 1u);
}

// A curve with a point beyond the coordinate range (or not a number) is refused whole: an error
// entry names the point, no node point or curve enters the network. The limit itself is inside.
TEST_F(GridEngine, CurvesBeyondTheCoordinateRangeAreRefused) {
  const double nan = std::nan("");
  struct Case { lqPoint3D p, q; const wchar_t* refusal; };
  const Case cases[] = {
      {{1e12, 0, 0}, {0, 0, 0}, L"point (1000000000000, 0): coordinates must be finite and within ±1e9 mm"},
      {{0, 0, 0}, {nan, 5000, 0}, L"point (nan, 5000): coordinates must be finite and within ±1e9 mm"},
      {{0, -INFINITY, 0}, {0, 0, 0}, L"point (0, -inf): coordinates must be finite and within ±1e9 mm"},
      {{0, 0, 2e9}, {10, 0, 0}, L"point (0, 0, 2000000000): coordinates must be finite and within ±1e9 mm"},
  };
  CAlgorithmGrid alg(floor, 0, 50.0);
  alg.InitNodes(1);
  for (const Case& c : cases) {
    lqPoint3D p = c.p, q = c.q, centre(0, 0, 0);
    EXPECT_EQ(alg.AddLine(&p, &q), 0);
    EXPECT_EQ(alg.AddArcPts(&p, &q, &centre), 0);
    EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder({{L"error", c.refusal}, {L"error", c.refusal}}))
        << zavplat::Utf8FromWide(zavplat::Transcript::Instance().Dump());
    zavplat::Transcript::Instance().Clear();
  }
  m4vPoint3d centre(0, 0, 0);
  EXPECT_EQ(alg.AddArc(&centre, 2e9, 0, 1), 0);
  EXPECT_EQ(zavplat::Transcript::Instance().Count(L"error"), 1u);
  EXPECT_TRUE(alg.GetNodePoints().empty());
  EXPECT_TRUE(alg.GetCurves().empty());
  lqPoint3D low(-1e9, 0, 0), high(1e9, 0, 0);
  EXPECT_EQ(alg.AddLine(&low, &high), 1);
  zavplat::ScriptedInput::Instance().Clear();  // the refusals' state
}

// A storey may hold several grids that coincide (read as they are); an added curve takes the
// first of them in list order, whichever way each one runs.
TEST_F(GridEngine, AddedCurveTakesTheFirstCoincidingCurveInListOrder) {
  struct Case {
    const char* name;
    bool firstRunsBack;  // the grid read first runs (1000,0) -> (0,0)
    bool arc;
  };
  for (const Case& k : {Case{"first forward", false, false}, Case{"first backward", true, false},
                        Case{"arcs", false, true}}) {
    SCOPED_TRACE(k.name);
    TearDown();
    SetUp();
    CZAVNode* a = Node(0, 0);
    CZAVNode* b = Node(1000, 0);
    CZAVNode* centre = k.arc ? Node(500, 0) : nullptr;
    Grid(Node(0, 3000), Node(1000, 3000));  // elsewhere, read before the two
    CZAVGrid* first = k.firstRunsBack ? Grid(b, a, centre) : Grid(a, b, centre);
    CZAVGrid* second = k.firstRunsBack ? Grid(a, b, centre) : Grid(b, a, centre);
    CAlgorithmGrid alg(floor, 0, 50.0);
    alg.InitNodes(1);
    CGridCurve* want = alg.FindCurveByIndex(GetBlockIdIndex(first));
    ASSERT_NE(want, nullptr);
    ASSERT_NE(alg.FindCurveByIndex(GetBlockIdIndex(second)), nullptr);
    lqPoint3D p(0, 0, 0), q(1000, 0, 0), m(500, 0, 0);
    CGridCurve* got = nullptr;
    const int added = k.arc ? alg.AddArcPts(&p, &q, &m, &got) : alg.AddLine(&p, &q, &got);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(got, want);
    if (!k.arc) {
      EXPECT_EQ(want->GetReversed(), k.firstRunsBack ? 1 : 0);
    }
    EXPECT_EQ(alg.GetCurves().size(), 3u);
  }
}

// The look-up of coinciding curves follows curves whose points moved and curves taken away
// after it was last used, and a curve already in the list is its own match.
TEST_F(GridEngine, CoincidingCurveLookUpFollowsMovesAndRemovals) {
  CAlgorithmGrid alg(floor, 0, 50.0);
  lqPoint3D a(0, 0, 0), b(1000, 0, 0), c(0, 20000, 0), d(1000, 20000, 0);
  CGridCurve* moved = nullptr;
  CGridCurve* other = nullptr;
  ASSERT_EQ(alg.AddLine(&a, &b, &moved), 1);
  ASSERT_EQ(alg.AddLine(&c, &d, &other), 1);
  EXPECT_EQ(alg.FindSameCurve(other), other);
  // The first line's points go to y 20000 without the engine knowing: it now coincides.
  moved->GetStart()->SetPos(c);
  moved->GetEnd()->SetPos(d);
  CGridCurve* got = nullptr;
  EXPECT_EQ(alg.AddLine(&c, &d, &got), 0);
  EXPECT_EQ(got, moved);
  // Gone from the list, the two are no longer found; the line is added anew.
  ASSERT_EQ(alg.RemoveCurve(moved), 1);
  ASSERT_EQ(alg.RemoveCurve(other), 1);
  EXPECT_EQ(alg.AddLine(&c, &d, &got), 1);
  EXPECT_EQ(alg.GetCurves().size(), 1u);
}

TEST_F(GridEngine, ArcsOfRadiusDifferingByAThousandthAreDistinct) {
  CAlgorithmGrid alg(floor, 0, 50.0);
  m4vPoint3d c{0, 0, 0};
  EXPECT_EQ(alg.AddArc(&c, 1000.0, 0, 1.0), 1);
  EXPECT_EQ(alg.AddArc(&c, 1000.0, 0, 1.0), 0);
  EXPECT_EQ(alg.AddArc(&c, 1000.001, 0, 1.0), 1);
}

TEST_F(GridEngine, PlaneStoreyPointKeepsItsHeightAsElevation) {
  CAlgorithmGrid alg(floor, 0, 50.0);
  lqPoint3D q(10, 20, 300);
  int created = 0;
  CNodePt* p = alg.FindOrCreateNodePoint(&q, &created, 5.0);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(p->Pos().z, 0.0);
  EXPECT_EQ(p->GetElevation(), 300.0);
}

TEST_F(GridEngine, ExecuteTurnsRightToLeftGridsExecuteCurveDoesNot) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  for (int whole : {1, 0}) {
    CZAVGrid* g = Grid(b, a);
    CAlgorithmGrid alg(floor, 0, 50.0);
    alg.InitNodes(0);
    lqPoint3D p(0, 9000, 0), q(6000, 9000, 0);
    CGridCurve* added = nullptr;
    alg.AddLine(&p, &q, &added);
    whole ? alg.Execute() : alg.ExecuteCurve(added);
    EXPECT_EQ(g->GetNode1() == a, whole == 1);
    EXPECT_EQ(alg.GetTouchedGrids().size(), whole ? 1u : 0u);
    EraseGridWithMembers(g);
  }
}

TEST_F(GridEngine, CrossingLinesCutEachOtherAtOneNewNode) {
  RunLines({{0, 5000, 10000, 5000}, {5000, 0, 5000, 10000}});
  EXPECT_EQ(Live<CZAVNode>(-1).size(), 5u);
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 4u);
  EXPECT_EQ(GridsBetween(0, 5000, 5000, 5000), 1);
  EXPECT_EQ(GridsBetween(5000, 5000, 5000, 10000), 1);
}

TEST_F(GridEngine, LinesMeetingWithinTheMergeDistanceShareANode) {
  // The second line starts 30 mm from the first line's end.
  RunLines({{0, 0, 6000, 0}, {6030, 20, 6000, 5000}});
  EXPECT_EQ(Live<CZAVNode>(-1).size(), 3u);
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 2u);
}

TEST_F(GridEngine, TJunctionCutsOnlyTheCrossedLine) {
  RunLines({{0, 0, 10000, 0}, {4000, 0, 4000, 5000}});
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 3u);
  EXPECT_EQ(GridsBetween(4000, 0, 4000, 5000), 1);
  EXPECT_EQ(Live<CZAVNode>(-1).size(), 4u);
}

TEST_F(GridEngine, EndToEndLinesStayWhole) {
  RunLines({{0, 0, 5000, 0}, {5000, 0, 5000, 5000}});
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 2u);
  EXPECT_EQ(Live<CZAVNode>(-1).size(), 3u);
}

TEST_F(GridEngine, CollinearOverlapEndsAsOneChain) {
  RunLines({{0, 0, 1000, 0}});
  RunLines({{600, 0, 2000, 0}});
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 3u);
  EXPECT_EQ(GridsBetween(0, 0, 600, 0), 1);
  EXPECT_EQ(GridsBetween(600, 0, 1000, 0), 1);
  EXPECT_EQ(GridsBetween(1000, 0, 2000, 0), 1);
}

TEST_F(GridEngine, SameLineTwiceIsNotWrittenTwice) {
  RunLines({{0, 0, 1000, 0}});
  RunLines({{1000, 0, 0, 0}});
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 1u);
}

TEST_F(GridEngine, CrossingNodeTakesTheElevationOfTheCutGrid) {
  CZAVNode* a = Node(0, -500, 0);
  CZAVNode* b = Node(0, 2500, 1000);
  Grid(a, b);
  RunLines({{-1000, 500, 1000, 500}});
  CZAVNode* made = nullptr;
  for (CZAVNode* n : Live<CZAVNode>(-1)) {
    double x, y;
    n->GetXY(x, y);
    if (std::abs(x) < 1 && std::abs(y - 500) < 1) made = n;
  }
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetEon(), 333);
}

TEST_F(GridEngine, ArcCrossingTwoLinesCutsBoth) {
  RunLines({{-10000, 0, 20000, 0}, {-10000, 3000, 20000, 3000}});
  {
    CAlgorithmGrid alg(floor, 0, 50.0);
    alg.InitNodes(1);
    m4vPoint3d c{5000, -2000, 0};
    alg.AddArc(&c, 7000, 0.2, 2.95);  // up through both lines and down again
    alg.Execute();
  }
  // Each line is cut twice (three pieces), the arc at four crossings (five pieces).
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 3u + 3u + 5u);
  int arcs = 0;
  for (CZAVGrid* g : Live<CZAVGrid>(-2)) arcs += g->IsArc() ? 1 : 0;
  EXPECT_EQ(arcs, 5);
}

TEST_F(GridEngine, MembersOfACutGridReappearOnItsPiecesWithTheirOffsets) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(9000, 0);
  CZAVGrid* g = Grid(a, b);
  Beam(g, -150, -50, -50);
  RunLines({{3000, -4000, 3000, 4000}, {6000, -4000, 6000, 4000}});
  const auto beams = Live<CZAVBeam>(12);
  ASSERT_EQ(beams.size(), 3u);
  for (CZAVBeam* bm : beams) {
    EXPECT_EQ(bm->GetOffset(), -150);
    EXPECT_EQ(bm->GetElevation1(), -50);
    EXPECT_EQ(bm->GetElevation2(), -50);
    CZAVGrid* on = bm->GetGrid();
    ASSERT_NE(on, nullptr);
    EXPECT_TRUE(on->HasMemberID(GetBlockIdIndex(bm)));
  }
  EXPECT_EQ(GridsBetween(0, 0, 3000, 0), 1);
  EXPECT_EQ(GridsBetween(3000, 0, 6000, 0), 1);
  EXPECT_EQ(GridsBetween(6000, 0, 9000, 0), 1);
}

TEST_F(GridEngine, SlopingBeamIsReInterpolatedOnThePieces) {
  CZAVNode* a = Node(0, 0, 0);
  CZAVNode* b = Node(9000, 0, -600);
  CZAVGrid* g = Grid(a, b);
  Beam(g, 0, 0, 0);
  RunLines({{3000, -4000, 3000, 4000}, {6000, -4000, 6000, 4000}});
  // The cut nodes take -200 and -400; the beams follow the line between the end nodes.
  for (CZAVBeam* bm : Live<CZAVBeam>(12)) {
    int e1 = 0, e2 = 0;
    double x1, y1, x2, y2;
    bm->GetGrid()->GetNode1()->GetXY(x1, y1);
    bm->GetGrid()->GetNode2()->GetXY(x2, y2);
    e1 = bm->GetElevation1() + bm->GetGrid()->GetNode1()->GetEon();
    e2 = bm->GetElevation2() + bm->GetGrid()->GetNode2()->GetEon();
    EXPECT_EQ(e1, RoundToInt(-600 * x1 / 9000.0)) << x1;
    EXPECT_EQ(e2, RoundToInt(-600 * x2 / 9000.0)) << x2;
  }
}

TEST_F(GridEngine, StoreyGridsAreReadAndCutByInit) {
  // Two crossing grids written without cutting: Init cuts them at their crossing.
  Grid(Node(0, 500), Node(1000, 500));
  Grid(Node(500, 0), Node(500, 1000));
  CAlgorithmGrid alg(floor, 0, 50.0);
  alg.Init();
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 4u);
  EXPECT_EQ(alg.GetNewNodes().size(), 1u);
  EXPECT_EQ(alg.GetTouchedGrids().size(), 2u);
}

TEST_F(GridEngine, GridWithAMissingNodeIsListedInvalid) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(1000, 0);
  CZAVGrid* g = Grid(a, b);
  b->Remove(nullptr, 1, -1);
  CAlgorithmGrid alg(floor, 0, 50.0);
  alg.InitNodes(0);
  ASSERT_EQ(alg.GetInvalidGrids().size(), 1u);
  EXPECT_EQ(alg.GetInvalidGrids().front(), g);
  alg.DeleteInvalidGrids();
  EXPECT_TRUE(g->isErased());
}

// A new curve whose first piece already exists: the first grid made stands for the curve, so a
// second run of the same algorithm does not write its span again.
TEST_F(GridEngine, CurveWhoseFirstPieceExistedIsNotWrittenAgain) {
  RunLines({{0, 0, 1000, 0}});
  CAlgorithmGrid alg(floor, 0, 50.0);
  alg.InitNodes(1);
  lqPoint3D a(0, 0, 0), b(2000, 0, 0);
  alg.AddLine(&a, &b);
  alg.Execute();
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 2u);
  lqPoint3D p(1500, -500, 0), q(1500, 500, 0);
  alg.AddLine(&p, &q);
  alg.Execute();
  EXPECT_EQ(GridsBetween(0, 0, 1000, 0), 1);
  EXPECT_EQ(GridsBetween(1000, 0, 1500, 0), 1);
  EXPECT_EQ(GridsBetween(1500, 0, 2000, 0), 1);
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 5u);
}

TEST_F(GridEngine, ConstructorWritesTheProcessWideMergeDistance) {
  CAlgorithmGrid alg(floor, 0, 80.0);
  EXPECT_EQ(GridTolerances.second, 80.0);
  ResetGridTolerances();
  EXPECT_EQ(GridTolerances.first, 5.0);
  EXPECT_EQ(GridTolerances.second, 50.0);
}

TEST_F(GridEngine, SessionEndPutsTheDistancesBack) {
  GridTolerances.first = 3.0;
  GridTolerances.second = 80.0;
  CreatePrototypeEntity(12, 0);
  g_axisAngleRef = 1234;
  CZAVCadApp app;
  app.InitInstance();
  app.ExitInstance();
  EXPECT_EQ(GridTolerances.first, 5.0);
  EXPECT_EQ(GridTolerances.second, 50.0);
  EXPECT_EQ(g_prototypeEntity, nullptr);
  EXPECT_EQ(g_axisAngleRef, 0);
}

TEST_F(GridEngine, PartlyOverlappingArcsOfOneCircleEndAsOneChain) {
  CAlgorithmGrid alg(floor, 0, 50.0);
  alg.InitNodes(1);
  m4vPoint3d c{0, 0, 0};
  alg.AddArc(&c, 5000, 0.0, M_PI / 2);
  alg.AddArc(&c, 5000, M_PI / 4, 3 * M_PI / 4);
  alg.Execute();
  const auto grids = Live<CZAVGrid>(-2);
  ASSERT_EQ(grids.size(), 3u);  // 0-45, 45-90 once, 90-135
  for (CZAVGrid* g : grids) EXPECT_TRUE(g->IsArc());
  EXPECT_EQ(Live<CZAVNode>(-1).size(), 5u);  // centre and four ends
}

// A run given a line cuts what the line reaches and leaves the rest of the storey alone: grid
// lines out of its reach (here collinear neighbours, which a run meeting them marks as
// overlapping and writes again) are not opened, so no change of theirs is reported.
TEST_F(GridEngine, ARunLeavesTheGridLinesOutOfItsReachAlone) {
  struct Changed : m4vDbReactor {
    std::set<vDrawDbObject*> blocks;
    int ModifyBlocks(vDrawDbObject** objs, int n) override {
      blocks.insert(objs, objs + n);
      return 0;
    }
  } changed;
  CZAVGrid* near = Grid(Node(0, 0), Node(1000, 0));
  std::vector<CZAVGrid*> far;
  CZAVNode* prev = Node(20000, 0);
  for (int i = 1; i <= 3; ++i) {
    CZAVNode* next = Node(20000 + 6000.0 * i, 0);
    far.push_back(Grid(prev, next));
    prev = next;
  }
  db->RegisterReactor(&changed);
  CAlgorithmGrid alg(floor, 0, 50.0);
  alg.InitNodes(0);
  lqPoint3D a(500, -500, 0), b(500, 500, 0);
  alg.AddLine(&a, &b);
  alg.Execute();
  db->UnRegisterReactor(&changed);
  ASSERT_EQ(alg.GetTouchedGrids().size(), 1u);
  EXPECT_EQ(alg.GetTouchedGrids().front(), near);
  EXPECT_TRUE(changed.blocks.count(near));
  for (CZAVGrid* g : far) EXPECT_FALSE(changed.blocks.count(g)) << "far line " << g->GetID();
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 7u);  // the near line in two, the new one in two, three far
}
