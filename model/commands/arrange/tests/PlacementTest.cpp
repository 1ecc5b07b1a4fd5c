// Placement of prototype copies: the parameters stand-in, columns at nodes, beams and walls on
// grid lines with the update rules, openings into walls.
#include <gtest/gtest.h>

#include <GlobalOtherInfo.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <column/ZAVColumn.h>
#include <core/BeamCreators.h>
#include <core/ColumnCreators.h>
#include <core/EntityFactory.h>
#include <opening/ZAVWindow.h>
#include <core/WallOpeningCreators.h>
#include <definitions/ZAVLoadDef.h>
#include <opening/ZAVWindowDef.h>
#include <plao/ZAVPlao.h>
#include <wall/ZAVWall.h>

#include <testkit/utf8.h>

#include "StoreyFixture.h"
#include "arrange/ArrangeParameters.h"
#include "arrange/PlacementHelpers.h"
#include "arrange/Prototype.h"

namespace {

class Placement : public StoreyFixture {
 protected:
  void SetUp() override {
    StoreyFixture::SetUp();
    a = AddNode(floor, 0, 0, 0, 0, 0, 1);
    b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
    grid = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
  }
  CZAVNode* a = nullptr;
  CZAVNode* b = nullptr;
  CZAVGrid* grid = nullptr;
};

TEST_F(Placement, ParametersAreCheckedWordByWord) {
  ASSERT_NE(CreatePrototypeEntity(12, 0), nullptr);
  CString error;
  EXPECT_FALSE(ApplyArrangeParameters(g_prototypeEntity, L"b=300 depth=600", error));
  EXPECT_FALSE(ApplyArrangeParameters(g_prototypeEntity, L"b=3x0", error));
  EXPECT_FALSE(ApplyArrangeParameters(g_prototypeEntity, L"t=200", error));  // a wall word
  EXPECT_EQ(g_prototypeEntity->GetDefinitionIndex(), -1);
  EXPECT_TRUE(ApplyArrangeParameters(g_prototypeEntity, L"b=300 h=600 ea=150 ez1=-50 ez2=-50", error));
  EXPECT_NE(g_prototypeEntity->GetDefinitionIndex(), -1);
  EXPECT_EQ(CZAVBeam::Cast(g_prototypeEntity)->GetOffset(), 150);
  EXPECT_EQ(CreatePrototypeEntity(67, 0), nullptr);  // no prototype of this kind
}

// Each word's value is checked against its range as it will be stored, and a refusal changes
// nothing: no definition is added, the prototype keeps its values.
TEST_F(Placement, EveryWordIsCheckedAgainstItsRangeBeforeAnythingChanges) {
  struct Case { int kind; const wchar_t* words; const wchar_t* refusal; };
  const Case cases[] = {
      {11, L"b=500 h=500 ag=400", L"ag=400: out of range (ag: an angle, from -360 to 360 degrees)"},
      {11, L"b=500 h=500 ex=100001", L"ex=100001: out of range (ex: an offset, from -100000 to 100000 mm)"},
      {11, L"b=500 h=500 ey=1e-400x", L"ey=1e-400x: not a number"},
      {12, L"b=300 h=600 ez1=-1e6", L"ez1=-1e6: out of range"},
      {12, L"b=300 h=600 b==3", L"b==3: not a number"},
      {1, L"t=200 ea1=-100001", L"ea1=-100001: out of range"},
      {21, L"w=1000 h=1500 dr=2", L"dr=2: out of range (dr: a side: 1 left, -1 right, 0 none, a whole number from -1 to 1)"},
      {21, L"w=1000 h=1500 dr=0.5", L"dr=0.5: not a whole number"},
      {21, L"w=1000 h=1500 ec=2e9", L"ec=2e9: out of range"},
      {21, L"w=1000", L"incomplete parameters: an opening needs w and h (h missing)"},
      {62, L"w=2000 t=120", L"incomplete parameters: a cantilever slab needs l (l missing)"},
      {62, L"w=-1 l=1200", L"w=-1: out of range (w: a size, 0 for the line's or the room's, from 0 to 100000 mm)"},
      {62, L"l=0.49", L"l=0.49: out of range"},
  };
  m4vDbBlockTable* blocks = m4vInterfaceMgr::GetWorkingDataBase()->GetBlocktable();
  for (const Case& c : cases) {
    ASSERT_NE(CreatePrototypeEntity(c.kind, 0), nullptr);
    const int before = blocks->GetCount();
    CString error;
    EXPECT_FALSE(ApplyArrangeParameters(g_prototypeEntity, c.words, error)) << c.kind;
    EXPECT_EQ(error.Find(c.refusal), 0) << zavplat::Utf8FromWide(error.str());
    EXPECT_EQ(blocks->GetCount(), before);
    EXPECT_EQ(g_prototypeEntity->GetDefinitionIndex(), -1);
  }
  // Sizes of 0 where 0 takes the line's or the room's; a column keeps its angle real.
  ASSERT_NE(CreatePrototypeEntity(62, 0), nullptr);
  CString error;
  EXPECT_TRUE(ApplyArrangeParameters(g_prototypeEntity, L"w=0 l=1200 t=0", error)) << zavplat::Utf8FromWide(error.str());
  ASSERT_NE(CreatePrototypeEntity(11, 0), nullptr);
  EXPECT_TRUE(ApplyArrangeParameters(g_prototypeEntity, L"b=500 h=500 ag=-45.5 ex=-100000", error));
  EXPECT_EQ(CZAVColumn::Cast(g_prototypeEntity)->GetAG(), -45.5);
  EXPECT_EQ(CZAVColumn::Cast(g_prototypeEntity)->GetEX(), -100000);
}

TEST_F(Placement, NothingWithoutADefinition) {
  ASSERT_NE(CreatePrototypeEntity(12, 0), nullptr);
  EXPECT_EQ(PlacePrototypeAt(grid, nullptr), 0);
  EXPECT_TRUE(Live<CZAVBeam>(12).empty());
}

TEST_F(Placement, ColumnAtANodeIsUpdatedInPlaceTheSecondTime) {
  Prototype(11, L"b=400 h=400 ez=-100");
  EXPECT_EQ(PlacePrototypeAt(a, nullptr), 1);
  ASSERT_EQ(Live<CZAVColumn>(11).size(), 1u);
  CZAVColumn* c = Live<CZAVColumn>(11)[0];
  Prototype(11, L"b=500 h=500 ez=-3000");
  EXPECT_EQ(PlacePrototypeAt(c, nullptr), 1);  // picked through the column
  ASSERT_EQ(Live<CZAVColumn>(11).size(), 1u);
  EXPECT_EQ(Live<CZAVColumn>(11)[0], c);
  EXPECT_EQ(c->GetEZ(), -3000);
  EXPECT_EQ(c->GetDefinitionIndex(), g_prototypeEntity->GetDefinitionIndex());
}

// Beam bands: the level prototype updates every beam whose band overlaps at both ends.
TEST_F(Placement, BeamUpdatesOverlappingBandsAndAddsBesideOthers) {
  struct Case {
    int ez, h;
    bool updated;
  } cases[] = {{-200, 500, true}, {-700, 500, false}, {-600, 500, true} /* touching */};
  for (const Case& k : cases) {
    Prototype(12, (L"b=300 h=" + std::to_wstring(k.h) + L" ez1=" + std::to_wstring(k.ez) + L" ez2=" +
                   std::to_wstring(k.ez)).c_str());
    ASSERT_EQ(PlacePrototypeAt(grid, nullptr), 1);
    Prototype(12, L"b=300 h=600 ez1=0 ez2=0");
    ASSERT_EQ(PlacePrototypeAt(grid, nullptr), 1);
    EXPECT_EQ(Live<CZAVBeam>(12).size(), k.updated ? 1u : 2u) << k.ez;
    for (CZAVBeam* bm : Live<CZAVBeam>(12)) bm->Remove(nullptr, 1, -1);
    grid->ClearMemberIDs();
  }
}

TEST_F(Placement, SlopingBeamMatchesOnlyEqualEnds) {
  Prototype(12, L"b=300 h=600 ez1=0 ez2=400");
  PlacePrototypeAt(grid, nullptr);
  Prototype(12, L"b=300 h=600 ez1=0 ez2=500");
  PlacePrototypeAt(grid, nullptr);
  EXPECT_EQ(Live<CZAVBeam>(12).size(), 2u);
  PlacePrototypeAt(grid, nullptr);
  EXPECT_EQ(Live<CZAVBeam>(12).size(), 2u);
}

TEST_F(Placement, SinglePickPutsTheOffsetOnThePickedSide) {
  Prototype(12, L"b=300 h=600 ea=150");
  const m4vPoint3d below{3000, -500, 0};
  PlacePrototypeAt(grid, &below);
  ASSERT_EQ(Live<CZAVBeam>(12).size(), 1u);
  EXPECT_EQ(Live<CZAVBeam>(12)[0]->GetOffset(), -150);
}

TEST_F(Placement, WallElevationCheckAndMatchBySlope) {
  Prototype(1, L"t=200 ez=0 ez1=-3100 ez2=-3100");
  EXPECT_EQ(PlacePrototypeAt(grid, nullptr), 0);  // bottom above the top
  Prototype(1, L"t=200 ez=0 ez1=-3000 ez2=-3000");
  EXPECT_EQ(PlacePrototypeAt(grid, nullptr), 1);  // equal passes
  Prototype(1, L"t=250");
  PlacePrototypeAt(grid, nullptr);
  ASSERT_EQ(Live<CZAVWall>(1).size(), 1u);
  EXPECT_EQ(Live<CZAVWall>(1)[0]->GetDefinitionIndex(), g_prototypeEntity->GetDefinitionIndex());
}

TEST_F(Placement, OpeningsGoOnlyIntoGridLinesWithAWall) {
  Prototype(21, L"w=1000 h=1500 ez=900");
  EXPECT_EQ(PlacePrototypeAt(grid, nullptr), 0);
  Prototype(1, L"t=200");
  PlacePrototypeAt(grid, nullptr);
  Prototype(21, L"w=1000 h=1500 ez=900");
  EXPECT_EQ(PlacePrototypeAt(Live<CZAVWall>(1)[0], nullptr), 1);
  EXPECT_EQ(Live<CZAVWindow>(21).size(), 1u);
}

TEST_F(Placement, UnplacedColumnIsReplacedPlacedOneKeepsItsIdentity) {
  Prototype(11, L"b=400 h=400");
  CZAVColumn* loose = AddColumn(floor, 0, g_prototypeEntity->GetDefinitionIndex(), a, 0, 0, 0, 0.0, 1);
  ASSERT_EQ(loose->GetCiteCount(), 0);  // in no natural storey
  PlacePrototypeAt(a, nullptr);
  ASSERT_EQ(Live<CZAVColumn>(11).size(), 1u);
  CZAVColumn* placed = Live<CZAVColumn>(11)[0];
  EXPECT_NE(placed, loose);
  PlacePrototypeAt(a, nullptr);
  EXPECT_EQ(Live<CZAVColumn>(11)[0], placed);
}

TEST_F(Placement, ColumnAngleFollowsAReferenceGrid) {
  // Straight reference grid at 30 degrees.
  CZAVNode* p = AddNode(floor, 0, 1000, 1000, 0, 0, 1);
  CZAVNode* q = AddNode(floor, 0, 1000 + 866.0254037844, 1500, 0, 0, 1);
  CZAVGrid* slanted = AddGrid(floor, 0, p, q, nullptr, nullptr, 1);
  Prototype(11, L"b=400 h=400 ag=12");
  g_axisAngleRef = slanted->GetID();
  PlacePrototypeAt(a, nullptr);
  g_axisAngleRef = 0;
  ASSERT_EQ(Live<CZAVColumn>(11).size(), 1u);
  EXPECT_NEAR(Live<CZAVColumn>(11)[0]->GetAG(), 30.0, 1e-6);

  // Arc of radius 10000 about (0, 20000): a node at 90 degrees from the centre.
  CZAVNode* c = AddNode(floor, 0, 0, 20000, 0, 0, 1);
  CZAVNode* s = AddNode(floor, 0, 10000, 20000, 0, 0, 1);
  CZAVNode* e = AddNode(floor, 0, -10000, 20000, 0, 0, 1);
  CZAVGrid* arc = AddGrid(floor, 0, s, e, c, nullptr, 1);
  struct Case {
    m4vPoint3d pick;
    double ag;
  } cases[] = {{{0, 29000, 0}, 180.0}, {{0, 31000, 0}, 0.0}};
  for (const Case& k : cases) {
    double ag = -1;
    ASSERT_TRUE(ColumnAngleOnGrid(arc, 0, 30000, &k.pick, 0, 0, ag));
    EXPECT_NEAR(ag, k.ag, 1e-6);
  }
  double ag = 7;
  EXPECT_FALSE(ColumnAngleOnGrid(arc, 0, 30000, nullptr, 0, 0, ag));  // no point: refused
  EXPECT_EQ(PlaceColumnAtNode(b, nullptr, arc), 0);
}

}  // namespace

namespace {

TEST_F(Placement, OpeningSpansOnASixMetreLine) {
  struct Case {
    int width, c, start, end;
  } cases[] = {{1000, 300, 300, 1300}, {1000, -300, 4700, 5700}, {1000, 0, 2500, 3500}, {0, 700, 0, 6000}};
  for (const Case& k : cases) {
    int id = 0;
    CZAVWindowDef* def = FindOrAddWindowDef(1, k.width, 1500, id, 1);
    int s = -1, e = -1;
    GetWindowSpanOnGrid(GetBlockIdIndex(grid), def->GetID(), k.c, s, e);
    EXPECT_EQ(s, k.start) << k.width << " " << k.c;
    EXPECT_EQ(e, k.end) << k.width << " " << k.c;
  }
  int s = 5, e = 5;
  GetWindowSpanOnGrid(GetBlockIdIndex(grid), 987654, 0, s, e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 0);
}

TEST_F(Placement, LoadFitsByLengthAndKind) {
  CZAVNode* c = AddNode(floor, 0, 4999, 0, 0, 0, 1);
  CZAVGrid* shorter = AddGrid(floor, 0, a, c, nullptr, nullptr, 1);
  CZAVNode* d = AddNode(floor, 0, 0, 5000, 0, 0, 1);
  CZAVGrid* five = AddGrid(floor, 0, a, d, nullptr, nullptr, 1);
  auto loadDef = [&](double shape, double a2) {
    const double v[7] = {shape, 5.0, a2, 0, 0, 0, 0};
    auto* def = new CZAVLoadDef(12, NormaliseNewId(0), v);
    AddToDatabase(def);
    project->IndexBlock(def);
    return GetBlockIdIndex(def);
  };
  const int six = loadDef(6, 2.5), wallOnly = loadDef(75, 0);
  CZAVBeam* onFive = AddBeam(floor, 0, -1, five, 0, 0, 0, 0.0, 1);
  CZAVBeam* onShort = AddBeam(floor, 0, -1, shorter, 0, 0, 0, 0.0, 1);
  EXPECT_EQ(LoadFitsMember(onFive, six), 1);
  EXPECT_EQ(LoadFitsMember(onShort, six), 0);
  EXPECT_EQ(LoadFitsMember(onFive, wallOnly), 0);
  Prototype(1, L"t=200");
  PlacePrototypeAt(five, nullptr);
  EXPECT_EQ(LoadFitsMember(Live<CZAVWall>(1)[0], wallOnly), 1);
  EXPECT_EQ(LoadFitsMember(onFive, 987654), 0);
}

}  // namespace

namespace {

TEST_F(Placement, ParameterNumbersSetTheirFields) {
  struct Case {
    int kind, param, value;
    double real;
    int (*read)(const CZAVEntity*);
    int expect;
  } cases[] = {
      {1, 16, 150, 0, [](const CZAVEntity* e) { return CZAVWall::Cast(e)->GetEA(); }, 150},
      {1, 16, 150000, 0, [](const CZAVEntity* e) { return CZAVWall::Cast(e)->GetEA(); }, 0},
      {1, 61, -80, 0, [](const CZAVEntity* e) { return CZAVWall::Cast(e)->GetEA1(); }, -80},
      {11, 8, 120, 0, [](const CZAVEntity* e) { return CZAVColumn::Cast(e)->GetEY(); }, 120},
      {11, 10, 0, 30.5, [](const CZAVEntity* e) { return int(CZAVColumn::Cast(e)->GetAG() * 10); }, 305},
      {12, 16, -150000, 0, [](const CZAVEntity* e) { return CZAVBeam::Cast(e)->GetOffset(); }, 0},
      {12, 19, -300, 0, [](const CZAVEntity* e) { return CZAVBeam::Cast(e)->GetElevation2(); }, -300},
      {12, 10, 45, 99.0, [](const CZAVEntity* e) { return int(CZAVBeam::Cast(e)->GetRotation()); }, 45},
      {21, 20, 600, 0, [](const CZAVEntity* e) { return CZAVWindow::Cast(e)->GetEC(); }, 600},
      {21, 77, 600, 0, [](const CZAVEntity* e) { return CZAVWindow::Cast(e)->GetEC(); }, 0},  // unlisted
      {62, 20, -300, 0, [](const CZAVEntity* e) { return CZAVPlao::Cast(e)->GetEC(); }, -300},
      {62, 9, 150, 0, [](const CZAVEntity* e) { return CZAVPlao::Cast(e)->GetEZ(); }, 150},
  };
  for (const Case& c : cases) {
    CreatePrototypeEntity(c.kind, 0);
    SetPrototypeParam(c.param, c.value, c.real, nullptr);
    EXPECT_EQ(c.read(g_prototypeEntity), c.expect) << c.kind << " " << c.param;
  }
  const int index = 4321;
  CreatePrototypeEntity(1, 0);
  SetPrototypeParam(22, 77, 0, &index);
  EXPECT_EQ(g_prototypeEntity->GetDefinitionIndex(), 4321);
  EXPECT_EQ(g_prototypeEntity->GetDefinitionID(), 77);
  EXPECT_EQ(GetPrototypeKind(), 1);
  DestroyPrototypeEntity();
  SetPrototypeParam(16, 1, 0, nullptr);  // no prototype: nothing
  EXPECT_EQ(GetPrototypeKind(), 0);
}

TEST_F(Placement, NothingWhileTheReferenceGridIsStillToBePicked) {
  Prototype(11, L"b=400 h=400");
  g_axisAngleRef = 1;
  EXPECT_EQ(PlacePrototypeAt(a, nullptr), 0);
  g_axisAngleRef = 0;
  EXPECT_EQ(PlacePrototypeAt(a, nullptr), 1);
}

}  // namespace
