// The grid-edit algorithm on a storey: which nodes move or split, how grids are re-linked or
// written, what the members on them do, the copy snapshot, and the shape edits.
#include <cmath>
#include <memory>

#include <ZAVInsert.h>
#include <column/ZAVColumn.h>
#include <common/PlanCurve.h>
#include <core/ColumnCreators.h>
#include <core/LoadCreators.h>
#include <definitions/ZAVLoadDef.h>
#include <core/SlabGeneration.h>
#include <core/WallOpeningCreators.h>
#include <opening/ZAVWindow.h>
#include <opening/ZAVWindowDef.h>
#include <load/ZAVLoad.h>
#include <slab/ZAVSlab.h>
#include <zavND/elements.h>
#include <zavND/project.h>

#include <defservices/DefinitionReuse.h>
#include <definitions/ZAVColumnDef.h>

#include "GridFixture.h"
#include "grid/edit/AlgorithmGridEdit.h"
#include "grid/edit/AlgorithmGridEditCopy.h"
#include "grid/edit/DataModelLookups.h"

namespace {

constexpr double kPi = 3.14159265358979;

class GridEdit : public GridFixture {
 protected:
  // Picks as the commands hand them: references of the entities.
  std::vector<vDrawDbEntity*> Pick(const std::vector<m4vDbBlock*>& blocks) {
    std::vector<vDrawDbEntity*> out;
    for (m4vDbBlock* b : blocks) {
      refs_.push_back(std::make_unique<CZAVInsert>(b, m4vMatrix3d()));
      out.push_back(refs_.back().get());
    }
    return out;
  }
  static m4vMatrix3d Shift(double dx, double dy) {
    m4vMatrix3d m;
    m.SetToTranslation(m4vVector3d(dx, dy, 0));
    return m;
  }
  // One edit on a fresh algorithm, as the editing commands run it.
  void Run(const std::vector<m4vDbBlock*>& picked, int op, m4vMatrix3d m, int inPlace = 1, double angle = 0,
           const vDrawDbCurve* picked_curve = nullptr, std::vector<vDrawDbCurve*> trim = {}) {
    CAlgorithmGrid_Edit edit(floor, 1);
    edit.InitNodes(0);
    edit.Edit(Pick(picked), inPlace, 1, op, &m, {}, {}, angle, {}, picked_curve, trim);
  }
  CZAVColumn* Column(CZAVNode* n) { return AddColumn(floor, 0, -1, n, 0, 0, 0, 0.0, 1); }
  // A beam with a section (the pieces of a copy are given beams of the source's section).
  CZAVBeam* SectionBeam(CZAVGrid* g) {
    int id = 0;
    const int def = GetBlockIdIndex(FindOrAddBeamDef(1, 250, 500, 0, 0, 0, 0, 0, 6, 0, id, 1, L""));
    return AddBeam(floor, 0, def, g, 0, 0, 0, 0.0, 1);
  }
  static void XY(const CZAVNode* n, double& x, double& y) { n->GetXY(x, y); }
  int BeamsOn(const CZAVGrid* g) {
    std::vector<CZAVEntity*> out;
    g->GetMembersOfKind(12, out);
    return static_cast<int>(out.size());
  }

  std::vector<std::unique_ptr<CZAVInsert>> refs_;
};

// An L of two grids meeting at (6000, 0): moving one of them alone detaches it onto a new node
// (the column goes with it); moving both moves the node itself.
TEST_F(GridEdit, AMovedGridSplitsOffItsNodeUnlessEveryGridThereMoves) {
  struct Case { bool both; double kx; int oldLeft, newLeft; };
  for (const Case c : {Case{false, 6000, 1, 0}, Case{true, 7000, 0, 1}}) {
    TearDown();
    SetUp();
    CZAVNode* a = Node(0, 0);
    CZAVNode* k = Node(6000, 0);
    CZAVNode* b = Node(6000, 6000);
    CZAVGrid* horizontal = Grid(a, k);
    CZAVGrid* vertical = Grid(k, b);
    Beam(vertical, 0, 0, 0);
    CZAVColumn* col = Column(k);
    std::vector<m4vDbBlock*> picked{vertical, k, b};
    if (c.both) picked.push_back(horizontal);
    Run(picked, CAlgorithmGrid_Edit::kMove, Shift(1000, 0));
    // Four nodes either way: the one left behind stays (at (6000, 0) or at (0, 0)).
    EXPECT_EQ(Live<CZAVNode>(-1).size(), 4u) << c.both;
    double kx, ky;
    XY(k, kx, ky);
    EXPECT_EQ(kx, c.kx) << c.both;
    EXPECT_EQ(GridsBetween(7000, 0, 7000, 6000), 1) << c.both;
    EXPECT_EQ(BeamsOn(vertical), 1) << "the beam stays on its grid";
    EXPECT_EQ(GridsBetween(0, 0, 6000, 0), c.oldLeft) << c.both;
    EXPECT_EQ(GridsBetween(1000, 0, 7000, 0), c.newLeft) << c.both;
    double x, y;
    XY(col->GetNode(), x, y);
    EXPECT_DOUBLE_EQ(x, 7000) << "the column follows its moved grid's node";
    EXPECT_EQ(Live<CZAVColumn>(11).size(), 1u);
  }
}

TEST_F(GridEdit, AMovedNodeLandingOnAnotherIsMergedIntoIt) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* m = Node(3000, 0);
  CZAVNode* other = Node(3000, 3003);
  CZAVGrid* g = Grid(a, m);
  Run({g, a, m}, CAlgorithmGrid_Edit::kMove, Shift(0, 3000));
  EXPECT_EQ(Live<CZAVNode>(-1).size(), 2u);
  EXPECT_FALSE(other->isErased());
  EXPECT_EQ(g->GetNode2(), other) << "the moved grid now ends at the node it landed on";
}

// Copies from one algorithm: every repetition starts from what the first copy saw, the grids
// get the beams of their source, and the columns of picked nodes are copied (those of end nodes
// that were not picked are not, on the first copy or any later one).
TEST_F(GridEdit, ARepeatedCopyPlacesEachCopyFromTheFirstPositions) {
  struct Case { bool nodesPicked; std::size_t columns; };
  for (const Case c : {Case{true, 4}, Case{false, 1}}) {
    TearDown();
    SetUp();
    CZAVNode* a = Node(0, 0);
    CZAVNode* b = Node(6000, 0);
    CZAVGrid* g = Grid(a, b);
    SectionBeam(g);
    Column(a);
    CAlgorithmGrid_Edit edit(floor, 1);
    edit.InitNodes(0);
    const auto picked = c.nodesPicked ? Pick({g, a, b}) : Pick({g});
    for (int i = 1; i <= 3; ++i) {
      m4vMatrix3d m = Shift(0, 1000.0 * i);
      edit.Edit(picked, 0, i == 1, CAlgorithmGrid_Edit::kCopy, &m, {}, {}, 0, {}, nullptr, {});
    }
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(GridsBetween(0, 1000.0 * i, 6000, 1000.0 * i), 1) << i;
    EXPECT_EQ(Live<CZAVGrid>(-2).size(), 4u);
    EXPECT_EQ(Live<CZAVBeam>(12).size(), 4u);
    EXPECT_EQ(Live<CZAVColumn>(11).size(), c.columns) << c.nodesPicked;
    EXPECT_EQ(edit.GetSnapshotCurves().size(), 1u);
  }
}

TEST_F(GridEdit, ACopyCutByTwoGridsGivesThreePiecesEachWithTheBeam) {
  CZAVGrid* g = Grid(Node(0, 0), Node(9000, 0));
  SectionBeam(g);
  Grid(Node(3000, 500), Node(3000, 2000));
  Grid(Node(6000, 500), Node(6000, 2000));
  Run({g}, CAlgorithmGrid_Edit::kCopy, Shift(0, 1000), 0);
  for (double x : {0.0, 3000.0, 6000.0}) EXPECT_EQ(GridsBetween(x, 1000, x + 3000, 1000), 1) << x;
  int beams = 0;
  for (CZAVGrid* p : Live<CZAVGrid>(-2)) beams += BeamsOn(p);
  EXPECT_EQ(beams, 4);
}

TEST_F(GridEdit, ACopyOntoAnIdenticalGridCarriesTheMembersOntoIt) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CZAVGrid* there = Grid(Node(0, 2000), Node(6000, 2000));
  Beam(g, 0, 0, 0);
  Run({g}, CAlgorithmGrid_Edit::kCopy, Shift(0, 2000), 0);
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 2u);
  EXPECT_EQ(BeamsOn(there), 1);
}

TEST_F(GridEdit, RotateTurnsTheColumnsOfNodesThatMove) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVGrid* g = Grid(a, b);
  CZAVColumn* col = Column(b);
  m4vMatrix3d m;
  m.SetToRotation(kPi / 2, m4vVector3d(0, 0, 1), m4vPoint3d(0, 0, 0));
  Run({g, a, b}, CAlgorithmGrid_Edit::kRotate, m, 1, kPi / 2);
  EXPECT_EQ(GridsBetween(0, 0, 0, 6000), 1);
  EXPECT_NEAR(col->GetAG(), 90.0, 1e-6);
}

TEST_F(GridEdit, MirrorInPlaceTurnsAnArcRoundWithItsBeams) {
  CZAVNode* c = Node(0, 0);
  CZAVNode* s = Node(1000, 0);
  CZAVNode* e = Node(0, 1000);
  CZAVGrid* arc = Grid(s, e, c);
  CZAVBeam* beam = Beam(arc, 50, 0, -300);
  m4vMatrix3d m;
  m.m[0][0] = -1;  // mirror about the y axis
  CAlgorithmGrid_Edit edit(floor, 1);
  edit.InitNodes(0);
  edit.Edit(Pick({arc, c, s, e}), 1, 1, CAlgorithmGrid_Edit::kMirror, &m, m4vPoint3d(0, 0, 0),
            m4vPoint3d(0, 1000, 0), 0, {}, nullptr, {});
  EXPECT_NEAR(edit.GetAngle(), kPi / 2, 1e-12);
  double x, y;
  XY(arc->GetNode1(), x, y);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 1000, 1e-6);
  XY(arc->GetNode2(), x, y);
  EXPECT_NEAR(x, -1000, 1e-6);
  EXPECT_EQ(beam->GetElevation1(), -300);
  EXPECT_EQ(beam->GetElevation2(), 0);
  EXPECT_EQ(beam->GetOffset(), -50);
}

TEST_F(GridEdit, TrimKeepsThePickedPartOfTheGrid) {
  struct Case { double sx, ex; double keptFrom, keptTo; };
  // The kept part starts at the grid's start or end; a part sharing no end changes nothing.
  for (const Case c : {Case{0, 4000, 0, 4000}, Case{6000, 2000, 2000, 6000}, Case{1000, 2000, 0, 6000}}) {
    TearDown();
    SetUp();
    CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
    m4vDbLine kept(m4vPoint3d(c.sx, 0, 0), m4vPoint3d(c.ex, 0, 0));
    Run({g}, CAlgorithmGrid_Edit::kTrim, m4vMatrix3d(), 1, 0, nullptr, {&kept});
    EXPECT_EQ(GridsBetween(c.keptFrom, 0, c.keptTo, 0), 1) << c.sx << " " << c.ex;
  }
}

TEST_F(GridEdit, OffsetMovesTheNodesOnlyBeyondTheMergeDistanceAndCopiesOtherwise) {
  struct Case { int inPlace; double dy; std::size_t grids; bool moved; };
  for (const Case c : {Case{1, 30, 1, false}, Case{1, 600, 1, true}, Case{0, 600, 2, false}}) {
    TearDown();
    SetUp();
    CZAVNode* a = Node(0, 0);
    CZAVGrid* g = Grid(a, Node(6000, 0));
    SectionBeam(g);
    m4vDbLine offset(m4vPoint3d(0, c.dy, 0), m4vPoint3d(6000, c.dy, 0));
    Run({g}, CAlgorithmGrid_Edit::kOffset, m4vMatrix3d(), c.inPlace, 0, &offset);
    EXPECT_EQ(Live<CZAVGrid>(-2).size(), c.grids) << c.inPlace << " " << c.dy;
    double x, y;
    XY(a, x, y);
    EXPECT_EQ(y != 0, c.moved) << c.inPlace << " " << c.dy;
    EXPECT_EQ(Live<CZAVBeam>(12).size(), c.grids) << "an offset copy carries the beam";
  }
}

TEST_F(GridEdit, ARoomWhoseGridsAllMoveKeepsItsSlab) {
  CZAVNode* n[4] = {Node(0, 0), Node(6000, 0), Node(6000, 6000), Node(0, 6000)};
  std::vector<m4vDbBlock*> picked(n, n + 4);
  for (int i = 0; i < 4; ++i) {
    CZAVGrid* g = Grid(n[i], n[(i + 1) % 4]);
    SectionBeam(g);
    picked.push_back(g);
  }
  FormFloorSlabs(0, floor, 0);
  ASSERT_EQ(Live<CZAVSlab>(65).size(), 1u);
  CZAVSlab* slab = Live<CZAVSlab>(65).front();
  slab->OpenforWrite();
  slab->SetThickness(180);
  slab->Close();
  Run(picked, CAlgorithmGrid_Edit::kMove, Shift(10000, 0));
  ASSERT_EQ(Live<CZAVSlab>(65).size(), 1u);
  EXPECT_EQ(Live<CZAVSlab>(65).front(), slab);
  EXPECT_EQ(slab->GetOwnThickness(), 180);
  Run(picked, CAlgorithmGrid_Edit::kCopy, Shift(0, 10000), 0);
  ASSERT_EQ(Live<CZAVSlab>(65).size(), 2u);
  for (CZAVSlab* s : Live<CZAVSlab>(65)) EXPECT_EQ(s->GetOwnThickness(), 180);
}

TEST(GridEditGeometry, ADraggedArcEndKeepsTheSagitta) {
  // Quarter arc of radius 1000 about the origin from 0 to 90 degrees; its end dragged to
  // (0, 2000): the new arc's middle lies 292.9 off the new chord.
  const m4vPoint3d c = DragArcCentre(1000, {0, 0, 0}, 0, kPi / 2, 1, {0, 2000, 0}, nullptr);
  const double r = std::hypot(1000 - c.x, 0 - c.y);
  EXPECT_NEAR(std::hypot(0 - c.x, 2000 - c.y), r, 1e-6);
  const double chord = std::hypot(1000, 2000);
  const double sagitta = r - std::sqrt(r * r - chord * chord / 4);
  EXPECT_NEAR(sagitta, 1000 * (1 - std::cos(kPi / 4)), 0.1);
  const m4vPoint3d same = DragArcCentre(1000, {5, 6, 0}, 0, 1, 2, {0, 0, 0}, nullptr);
  EXPECT_EQ(same.x, 5);
  EXPECT_EQ(same.y, 6);
}

TEST(GridEditGeometry, PickedCurvesAreReadByClass) {
  double sx, sy, sz, ex, ey, ez, r, cx, cy, sa, ea;
  m4vDbLine line(m4vPoint3d(1, 2, 3), m4vPoint3d(4, 5, 6));
  EXPECT_EQ(GetPickedCurveGeometry(&line, sx, sy, sz, ex, ey, ez, r, cx, cy, sa, ea), 1);
  EXPECT_EQ(ex, 4);
  m4vDbCircle circle;
  EXPECT_EQ(GetPickedCurveGeometry(&circle, sx, sy, sz, ex, ey, ez, r, cx, cy, sa, ea), 0);
  EXPECT_EQ(ex, 0) << "outputs cleared";
  EXPECT_EQ(GetPickedCurveGeometry(nullptr, sx, sy, sz, ex, ey, ez, r, cx, cy, sa, ea), 0);
}

TEST(PlanCurveRecord, MiddleAndEndPoints) {
  PlanCurve straight{0, 0, 9.99, 100, 50};
  QGEO::geoPoint3d m;
  straight.MidPoint(m);
  EXPECT_DOUBLE_EQ(m.x, 50);
  EXPECT_DOUBLE_EQ(m.y, 25);
  PlanCurve wrap{0, 0, 1000, 350, 10};
  wrap.MidPoint(m);
  EXPECT_EQ(wrap.y2, 370);
  EXPECT_NEAR(m.x, 1000, 1e-3);
  EXPECT_NEAR(m.y, 0, 1e-3);
  PlanCurve quarter{0, 0, 1000, 0, 90};
  QGEO::geoPoint3d s, e;
  quarter.EndPoints(s, e);
  EXPECT_NEAR(s.x, 1000, 1e-6);
  EXPECT_NEAR(e.y, 1000, 1e-3);
}

TEST(DataModelLookups, NodesAndGridsByIdOfTheirOwnTypeOnly) {
  zavND::CZavProj project;
  zavND::CZavData_Node node(7, 1, zavND::kNoIdNew, 0);
  project.AddEntity(&node, 0, 1);
  EXPECT_NE(FindDataNode(&project, 7), nullptr);
  EXPECT_EQ(FindDataGrid(&project, 7), nullptr);
  EXPECT_EQ(FindDataNode(&project, -1), nullptr);
  EXPECT_EQ(FindDataNode(nullptr, 7), nullptr);
}

}  // namespace

namespace {

using GridEditStretch = GridEdit;

// Stretch of a line and its end node: without stretched vertices the line moves whole on new
// nodes and the picked node is left where it was (the moved line is cut there); with them the
// picked node itself moves and the line's other end stays, so the line is stretched.
TEST_F(GridEditStretch, AStretchedNodeDetachesOnlyWithoutStretchedVertices) {
  struct Case { bool vertices; std::size_t nodes; double oldX; std::vector<std::pair<double, double>> pieces; };
  const Case cases[] = {{false, 4, 6000, {{1000, 6000}, {6000, 7000}}}, {true, 2, 7000, {{0, 7000}}}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    CZAVNode* a = Node(0, 0);
    CZAVNode* b = Node(6000, 0);
    CZAVGrid* g = Grid(a, b);
    m4vMatrix3d m = Shift(1000, 0);
    CAlgorithmGrid_Edit edit(floor, 1);
    edit.InitNodes(0);
    std::vector<m4vPoint3d> stretched;
    if (c.vertices) stretched.push_back(m4vPoint3d(6000, 0, 0));
    edit.Edit(Pick({g, b}), 1, 1, CAlgorithmGrid_Edit::kStretch, &m, {}, {}, 0, stretched, nullptr, {});
    EXPECT_EQ(Live<CZAVNode>(-1).size(), c.nodes) << c.vertices;
    for (auto [from, to] : c.pieces) EXPECT_EQ(GridsBetween(from, 0, to, 0), 1) << c.vertices << " " << from;
    EXPECT_EQ(Live<CZAVGrid>(-2).size(), c.pieces.size()) << c.vertices;
    double x, y;
    XY(b, x, y);
    EXPECT_EQ(x, c.oldX) << c.vertices;
  }
}

// Stretch of the node an arc ends at: the arc keeps its sagitta; a centre node that serves
// only this arc moves to the new centre, a shared one stays with the other grid.
TEST_F(GridEditStretch, StretchingAnArcEndMovesOrSplitsItsCentreNode) {
  for (bool shared : {false, true}) {
    TearDown();
    SetUp();
    CZAVNode* c = Node(0, 0);
    CZAVNode* s = Node(1000, 0);
    CZAVNode* e = Node(0, 1000);
    CZAVGrid* arc = Grid(s, e, c);
    if (shared) Grid(c, Node(-2000, 0));
    m4vMatrix3d m = Shift(0, 1000);
    CAlgorithmGrid_Edit edit(floor, 1);
    edit.InitNodes(0);
    edit.Edit(Pick({e}), 1, 1, CAlgorithmGrid_Edit::kStretchNode, &m, {}, {}, 0, {}, nullptr, {});
    double x, y;
    XY(e, x, y);
    EXPECT_EQ(y, 2000) << shared;
    XY(arc->GetCenNode(), x, y);
    EXPECT_NE(arc->GetCenNode() == c, shared) << "a shared centre node is left to the other grid";
    const double r = std::hypot(1000 - x, y);
    EXPECT_NEAR(std::hypot(-x, 2000 - y), r, 1e-3) << "both ends on the new circle";
    double cx, cy;
    XY(c, cx, cy);
    EXPECT_EQ(cx == 0 && cy == 0, shared) << shared;
  }
}

}  // namespace

namespace {

// The copy command's algorithm: every placement is rebuilt from the data-model copy storey of
// the first one.
class GridEditCopy : public GridEdit {
 protected:
  void SetUp() override {
    GridEdit::SetUp();
    scratch = std::make_unique<zavND::CZavProj>();
  }
  void TearDown() override {
    copy.reset();
    scratch.reset();
    GridEdit::TearDown();
  }
  void Place(const std::vector<vDrawDbEntity*>& picked, double dx, double dy) {
    const int first = copy ? 0 : 1;
    if (!copy) {
      copy = std::make_unique<CAlgorithmGrid_Edit_Copy>(floor, 1);
      copy->InitNodes(0);
      copy->SetProject(scratch.get());
    }
    m4vMatrix3d m = Shift(dx, dy);
    copy->Edit(picked, 0, first, CAlgorithmGrid_Edit::kCopy, &m, {}, {}, 0, {}, nullptr, {});
  }
  CZAVWindow* Window(CZAVGrid* g, int ec) {
    int id = 0;
    const int def = GetBlockIdIndex(FindOrAddWindowDef(1, 1000, 1500, id, 1));
    return AddWindow(floor, 0, def, g, ec, 900, 0, 1);
  }
  std::vector<CZAVWindow*> WindowsOn(CZAVGrid* g) {
    std::vector<CZAVWindow*> out;
    for (CZAVEntity* e : [&] {
           std::vector<CZAVEntity*> v;
           g->GetMembersOfKind(21, v);
           return v;
         }())
      if (auto* w = CZAVWindow::Cast(e)) out.push_back(w);
    return out;
  }
  CZAVGrid* GridAt(double x1, double y1, double x2, double y2) {
    for (CZAVGrid* g : Live<CZAVGrid>(-2)) {
      double ax, ay, bx, by;
      g->GetNode1()->GetXY(ax, ay);
      g->GetNode2()->GetXY(bx, by);
      if (std::abs(ax - x1) < 1 && std::abs(ay - y1) < 1 && std::abs(bx - x2) < 1 && std::abs(by - y2) < 1) return g;
    }
    return nullptr;
  }

  std::unique_ptr<zavND::CZavProj> scratch;
  std::unique_ptr<CAlgorithmGrid_Edit_Copy> copy;
};

TEST_F(GridEditCopy, EveryPlacementCopiesWhatTheFirstOneSaw) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVGrid* g = Grid(a, b);
  CZAVBeam* beam = SectionBeam(g);
  Column(a);
  const auto picked = Pick({g, a, b});
  Place(picked, 0, 1000);
  beam->Remove(nullptr, 1, -1);  // changed after the first copy: later copies still carry it
  Place(picked, 0, 2000);
  Place(picked, 0, 3000);
  for (int i = 1; i <= 3; ++i) {
    CZAVGrid* c = GridAt(0, 1000.0 * i, 6000, 1000.0 * i);
    ASSERT_NE(c, nullptr) << i;
    EXPECT_EQ(BeamsOn(c), 1) << i;
  }
  EXPECT_EQ(Live<CZAVColumn>(11).size(), 4u);
  EXPECT_EQ(copy->GetCopiedGridIndices().size(), 1u);
}

// A copied grid cut into two pieces of 3000: the opening goes to the piece that holds its
// start, measured from that piece's start (a start on the cut gives 1, 0 meaning centred).
TEST_F(GridEditCopy, TheOpeningGoesToThePieceHoldingItsStart) {
  struct Case { int ec; int piece; int pieceEc; };
  for (const Case c : {Case{4500, 1, 1500}, Case{3000, 1, 1}, Case{1000, 0, 1000}}) {
    TearDown();
    SetUp();
    CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
    Window(g, c.ec);
    Grid(Node(3000, 500), Node(3000, 2000));
    Place(Pick({g}), 0, 1000);
    CZAVGrid* pieces[2] = {GridAt(0, 1000, 3000, 1000), GridAt(3000, 1000, 6000, 1000)};
    ASSERT_TRUE(pieces[0] && pieces[1]) << c.ec;
    EXPECT_TRUE(WindowsOn(pieces[1 - c.piece]).empty()) << c.ec;
    const std::vector<CZAVWindow*> on = WindowsOn(pieces[c.piece]);
    ASSERT_EQ(on.size(), 1u) << c.ec;
    EXPECT_EQ(on[0]->GetEC(), c.pieceEc) << c.ec;
  }
}

TEST_F(GridEditCopy, AnExistingGridThatReceivesACopiedBeamGivesUpItsOwn) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CZAVGrid* there = Grid(Node(0, 2000), Node(6000, 2000));
  SectionBeam(g);
  CZAVBeam* own = Beam(there, 0, 0, 0);
  Place(Pick({g}), 0, 2000);
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 2u);
  EXPECT_EQ(BeamsOn(there), 1);
  EXPECT_TRUE(own->isErased());
}

TEST_F(GridEditCopy, WithoutItsProjectTheCopyRefusesVisibly) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CAlgorithmGrid_Edit_Copy alone(floor, 1);
  alone.InitNodes(0);
  m4vMatrix3d m = Shift(0, 1000);
  alone.Edit(Pick({g}), 0, 1, CAlgorithmGrid_Edit::kCopy, &m, {}, {}, 0, {}, nullptr, {});
  EXPECT_EQ(Live<CZAVGrid>(-2).size(), 1u);
  EXPECT_NE(zavplat::Transcript::Instance().Entries().back().text.find(L"not available"), std::wstring::npos);
}

}  // namespace

namespace {

// A moving load without a loaded element follows a move and is copied by a copy with its path
// transformed; a load standing on a member is not taken (it follows its member).
TEST_F(GridEdit, FreeMovingLoadsFollowTheEdit) {
  int id = 0, created = 0;
  const double values[7] = {CZAVLoad::kMovingCase, 10, 0, 0, 0, 0, 0};
  const int def = GetBlockIdIndex(FindOrAddLoadDef(12, id, values, 0, created, L"", 0.01));
  auto movingLoad = [&](int target) {
    CZAVLoad* l = AddLoad(floor, 0, CZAVLoad::kMovingCase, def, target, 1);
    l->OpenforWrite();
    l->SetMovingLoadVertices({{0, 0, 0}, {6000, 0, 0}});
    l->Close();
    return l;
  };
  CZAVLoad* free = movingLoad(-1);
  CZAVGrid* g = Grid(Node(0, 5000), Node(6000, 5000));
  CZAVLoad* onBeam = movingLoad(GetBlockIdIndex(SectionBeam(g)));
  ASSERT_TRUE(free->IsMovingLoad());
  ASSERT_FALSE(onBeam->IsMovingLoad());
  auto firstX = [](const CZAVLoad* l) {
    std::vector<zavND::clsPoint3d> path;
    l->GetMovingLoadVertices(path);
    return path.empty() ? -1.0 : path.front().x;
  };
  Run({free, onBeam}, CAlgorithmGrid_Edit::kMove, Shift(500, 0));
  EXPECT_EQ(firstX(free), 500);
  EXPECT_EQ(firstX(onBeam), 0);
  Run({free}, CAlgorithmGrid_Edit::kCopy, Shift(500, 0), 0);
  std::vector<double> starts;
  for (CZAVLoad* l : Live<CZAVLoad>(71)) starts.push_back(firstX(l));
  std::sort(starts.begin(), starts.end());
  EXPECT_EQ(starts, (std::vector<double>{0, 500, 1000}));
}

}  // namespace
