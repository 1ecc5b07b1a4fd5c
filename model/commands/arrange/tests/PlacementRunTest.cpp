// The placement run around the picks: the end of a run and the definition manager's bar, the
// brace selection hooks, cantilever slabs and their side, slab definitions, storeys crossed by
// a span, the switches reset between sessions.
#include <gtest/gtest.h>

#include <map>

#include <QControlBar.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVInsert.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <column/ZAVColumn.h>
#include <controls/ControlNeighbours.h>
#include <core/EntityFactory.h>
#include <core/LoadCreators.h>
#include <core/ModelInput.h>
#include <load/ZAVLoad.h>
#include <core/SlabGeneration.h>
#include <plugin/ProjectServices.h>
#include <display/DisplayConfig.h>
#include <plao/ZAVPlao.h>
#include <slab/ZAVSlab.h>
#include <testkit/transcript.h>
#include <zavshost.h>

#include "StoreyFixture.h"
#include "arrange/ArrangeCommand.h"
#include "arrange/ArrangeParameters.h"
#include "arrange/BraceCommand.h"
#include "arrange/PlacementHelpers.h"
#include "arrange/PlacementRun.h"
#include "arrange/Prototype.h"

namespace {

class PlacementRun : public StoreyFixture {
 protected:
  // A row of bays along x (6000 wide, 5000 deep) with beams on every grid line and its rooms.
  void Bays(int n) {
    std::vector<CZAVNode*> front, back;
    for (int i = 0; i <= n; ++i) {
      front.push_back(AddNode(floor, 0, 6000.0 * i, 0, 0, 0, 1));
      back.push_back(AddNode(floor, 0, 6000.0 * i, 5000, 0, 0, 1));
    }
    std::vector<CZAVGrid*> grids;
    for (int i = 0; i < n; ++i) {
      grids.push_back(AddGrid(floor, 0, front[i], front[i + 1], nullptr, nullptr, 1));
      grids.push_back(AddGrid(floor, 0, back[i], back[i + 1], nullptr, nullptr, 1));
    }
    for (int i = 0; i <= n; ++i) grids.push_back(AddGrid(floor, 0, front[i], back[i], nullptr, nullptr, 1));
    Prototype(12, L"b=250 h=500");
    for (CZAVGrid* g : grids) PlacePrototypeAt(g, nullptr);
    FormFloorSlabs(0, floor, 0);
    frontGrid = grids[0];
    innerGrid = n > 1 ? grids[2 * n + 1] : nullptr;
  }
  // A node a at the origin and a 6000 long grid line from it, a column placed at a and a beam
  // on the line with the given parameters.
  void ColumnAndBeam(const wchar_t* columnWords, const wchar_t* beamWords) {
    CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
    CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
    CZAVGrid* g = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
    Prototype(11, columnWords);
    PlacePrototypeAt(a, nullptr);
    Prototype(12, beamWords);
    PlacePrototypeAt(g, nullptr);
  }
  CZAVGrid* frontGrid = nullptr;
  CZAVGrid* innerGrid = nullptr;
};

// The definition manager's bar after a run, by the name of the command that comes next.
TEST_F(PlacementRun, BarStaysOpenOnlyForAnotherPlacementCommand) {
  EnsureDefinitionManagerWindow();
  QControlBar* bar = QGetControlBar(zavctl::GetDefinitionManagerWnd());
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(QIsVisible(bar));
  static CString next;
  static bool shown = false;
  ASSERT_TRUE(vDrawCmdAdministrator::AddCommand(
      L"placement_run_test_end",
      [] {
        CreatePrototypeEntity(11, 1);  // shows the bar
        if (!next.IsEmpty()) m4vInterfaceMgr::RunCmdAbortCurSCOperator(next);
        EndArrangeSession();
        shown = QIsVisible(QGetControlBar(zavctl::GetDefinitionManagerWnd()));
      },
      nullptr, nullptr, nullptr, -1));
  const struct {
    const wchar_t* next;
    bool open;
  } cases[] = {{L"zav_arrange_beam", true}, {L"ZAV_ARRANGE_WALL", true}, {L"zav_delete", false},
               {L"zav_arrange_", false}, {L"", false}};
  for (const auto& c : cases) {
    next = c.next;
    m4vInterfaceMgr::RunCmdFromName(L"placement_run_test_end");
    EXPECT_EQ(shown, c.open) << c.next;
    EXPECT_EQ(g_prototypeEntity, nullptr) << c.next;
  }
  vDrawCmdAdministrator::RemoveCommand(L"placement_run_test_end");
}

TEST_F(PlacementRun, SessionResetLeavesNoPrototypeSwitchOrManagerWindow) {
  EnsureDefinitionManagerWindow();
  CreatePrototypeEntity(12, 1);
  ShowArrParaDialog(12, 0);
  g_braceFirstEnd = 0;
  g_braceByGrid = g_cantileverSlabKind = g_fillerWallDefMode = g_pointPlacementEnded = 1;
  g_axisAngleRef = 7;
  ResetPlacementState();
  EXPECT_EQ(g_prototypeEntity, nullptr);
  EXPECT_EQ(zavctl::GetDefinitionManagerWnd(), nullptr);
  EXPECT_EQ(GetArrParaDialogKind(), 0);
  EXPECT_EQ(g_braceFirstEnd, 1);
  EXPECT_EQ(g_braceByGrid + g_cantileverSlabKind + g_fillerWallDefMode + g_pointPlacementEnded + g_axisAngleRef, 0);
}

TEST_F(PlacementRun, ModeGoesToTheOpenDialogAndBatchModeFollowsTheEndedPointPlacement) {
  CZAVCmdArrange cmd(11, {11, -1});
  ShowArrParaDialog(11, 0);
  cmd.OnModeShown(2);
  EXPECT_EQ(GetArrParaShownMode(), 2);
  EXPECT_EQ(cmd.IsBatchMode(), 0);
  g_pointPlacementEnded = 1;
  EXPECT_EQ(cmd.IsBatchMode(), 1);
}

TEST_F(PlacementRun, BraceHooksKeepOneNodeEndPerNaturalStoreyAndTheSetForOtherStoreys) {
  CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
  CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
  CZAVGrid* g = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
  auto ref = [](m4vDbBlock* block, int zrc) {
    auto* ins = new CZAVInsert(block, m4vMatrix3d());
    ins->SetZrcID(zrc);
    return ins;
  };
  std::vector<CZAVInsert*> refs = {ref(a, 1), ref(g, 1), ref(b, 1), ref(b, 2), ref(a, 2)};
  refs.push_back(ref(b, 3));
  refs.back()->Erase(true);
  CZAVCmdArrangeBrace brace;
  CZAVSelectCmd::ObjectList picks(refs.begin(), refs.end());
  brace.OnPickedWithCallback(picks);
  EXPECT_EQ(picks, (CZAVSelectCmd::ObjectList{refs[0], refs[1], refs[3]}));

  CZAVSelectCmd::EntityList set = {a, b}, out;
  EXPECT_EQ(brace.KeepStoreySet(set), 2);
  EXPECT_EQ(brace.GetStoreyExtraMembers(out), 2);
  EXPECT_EQ(out, set);
  for (CZAVInsert* r : refs) delete r;
}

TEST_F(PlacementRun, BraceRunRefusesWithoutTheBraceEntity) {
  EXPECT_EQ(CreatePrototypeEntity(13, 0), nullptr);
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder({{L"log", L"placement prototype of kind 13: not available"}}));
}

TEST_F(PlacementRun, CantileverSideAwayFromTheRoomOrByThePickedPoint) {
  Bays(2);
  const m4vPoint3d below(3000, -500, 0), above(3000, 500, 0);
  int front = 0, frontPicked = 0, inner = 9, innerPicked = 9;
  GetCantileverSide(GetBlockIdIndex(frontGrid), front, nullptr);
  GetCantileverSide(GetBlockIdIndex(frontGrid), frontPicked, &above);  // the room decides
  GetCantileverSide(GetBlockIdIndex(innerGrid), inner, nullptr);
  GetCantileverSide(GetBlockIdIndex(innerGrid), innerPicked, &above);
  EXPECT_NE(front, 0);
  EXPECT_EQ(frontPicked, front);
  EXPECT_EQ(inner, 0);  // rooms on both sides
  EXPECT_EQ(innerPicked, 0);
  // The room lies above the front line: the slab goes below it, the side of a point below.
  int pointSide = 0;
  GetPointSideOfWallLine(GetBlockIdIndex(frontGrid), pointSide, &below, 1);
  EXPECT_EQ(front, pointSide);

  CZAVNode* c = AddNode(floor, 0, 0, -8000, 0, 0, 1);
  CZAVNode* d = AddNode(floor, 0, 6000, -8000, 0, 0, 1);
  CZAVGrid* free = AddGrid(floor, 0, c, d, nullptr, nullptr, 1);
  int none = 9, byPoint = 0;
  GetCantileverSide(GetBlockIdIndex(free), none, nullptr);
  const m4vPoint3d underFree(3000, -9000, 0);
  GetCantileverSide(GetBlockIdIndex(free), byPoint, &underFree);
  EXPECT_EQ(none, 0);
  EXPECT_EQ(byPoint, -1);
}

TEST_F(PlacementRun, CantileverSlabOverlappingOnTheSameSideIsUpdated) {
  Bays(1);
  Prototype(62, L"w=2000 l=1200 t=120 ec=500");
  ASSERT_EQ(PlacePrototypeAt(frontGrid, nullptr), 1);
  ASSERT_EQ(Live<CZAVPlao>(62).size(), 1u);
  CZAVPlao* first = Live<CZAVPlao>(62)[0];
  EXPECT_NE(first->GetDR(), 0);

  SetPrototypeParam(20, 1500, 0, nullptr);  // 1500..3500 overlaps 500..2500
  SetPrototypeParam(9, -50, 0, nullptr);
  ASSERT_EQ(PlacePrototypeAt(frontGrid, nullptr), 1);
  ASSERT_EQ(Live<CZAVPlao>(62).size(), 1u);
  EXPECT_EQ(first->GetEC(), 1500);
  EXPECT_EQ(first->GetEZ(), -50);

  SetPrototypeParam(20, 3500, 0, nullptr);  // 3500..5500 only touches 1500..3500
  ASSERT_EQ(PlacePrototypeAt(frontGrid, nullptr), 1);
  EXPECT_EQ(Live<CZAVPlao>(62).size(), 2u);

  g_cantileverSlabKind = 1;  // a balcony slab (a definition of its own sub-kind) at the same level
  Prototype(62, L"w=2000 l=1200 t=120 ec=500 ez=-50");
  ASSERT_EQ(PlacePrototypeAt(frontGrid, nullptr), 1);
  EXPECT_EQ(Live<CZAVPlao>(62).size(), 2u);
  EXPECT_EQ(first->GetPlaoKind(), 1);
}

TEST_F(PlacementRun, SlabDefinitionsByKind) {
  Bays(1);
  std::vector<CZAVSlab*> rooms;
  for (CZAVEntity* e : Live<CZAVEntity>(65))
    if (auto* s = CZAVSlab::Cast(e)) rooms.push_back(s);
  ASSERT_EQ(rooms.size(), 1u);
  CZAVSlab* room = rooms[0];
  const int deck = 17, none = -1, other = 5;
  ApplySlabDefinition(room, 94, &deck);
  EXPECT_EQ(room->GetDeckDefIndex(), 17);
  ApplySlabDefinition(room, 12, &other);  // not a slab definition kind
  ApplySlabDefinition(frontGrid, 94, &other);  // not a slab
  EXPECT_EQ(room->GetDeckDefIndex(), 17);
  ApplySlabDefinition(room, 66, &none);
  EXPECT_EQ(room->GetHollowDefIndex(), -1);
}

TEST_F(PlacementRun, StoreysCrossedByASpan) {
  std::vector<CZAVZrcInfo*> zrcs = {AddZrcInfo(floor, 0, 3000, 0, 0, L"1F", 1),
                                    AddZrcInfo(floor, 0, 3000, 3000, 0, L"2F", 1),
                                    AddZrcInfo(floor, 0, 3000, 6000, 0, L"3F", 1)};
  const struct {
    int a, b;
    std::vector<int> crossed;
  } cases[] = {{0, 3000, {0}}, {2999, 3001, {0, 1}}, {6000, 0, {0, 1}}, {3000, 3000, {}}, {-500, 9500, {0, 1, 2}}};
  for (const auto& c : cases) {
    std::vector<CZAVZrcInfo*> out, expected;
    for (int i : c.crossed) expected.push_back(zrcs[i]);
    GetZrcsCrossedBySpan(c.a, c.b, out);
    EXPECT_EQ(out, expected) << c.a << ".." << c.b;
  }
}

TEST_F(PlacementRun, FillerWallMapIsEmptiedAndSaysNotAvailable) {
  std::map<int, CZAVEntity*> map = {{3, nullptr}};
  CZAVBzcInfo::MapFillerWallsByGrid(floor, map);
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder({{L"log", L"filler walls by grid line: not available"}}));
}

}  // namespace

namespace {

// Runs ArrangeLikePicked without a pick loop: the prototype is looked at where the loop would
// start.
class TemplateRun : public CZAVCmdArrange {
 public:
  TemplateRun() : CZAVCmdArrange(0, {}) {}
  void RunSelection(vDrawCallBack*, int) override {
    kind = GetPrototypeKind();
    if (auto* c = CZAVColumn::Cast(g_prototypeEntity)) values = {c->GetEX(), c->GetEY(), c->GetEZ(), int(c->GetAG())};
    if (auto* b = CZAVBeam::Cast(g_prototypeEntity))
      values = {b->GetOffset(), int(b->GetRotation()), b->GetElevation1(), b->GetElevation2()};
    if (g_prototypeEntity) defIndex = g_prototypeEntity->GetDefinitionIndex();
  }
  void PickTemplate(const CZAVEntity* e) {
    template_ = 1;
    templateIndex_ = GetBlockIdIndex(e);
  }
  void EndTemplatePass() {
    template_ = 1;
    OnEnd();
  }
  int kind = 0, defIndex = -1;
  std::vector<int> values;
};

TEST_F(PlacementRun, PlacementLikeAPickedMemberStartsFromItsValues) {
  ColumnAndBeam(L"b=400 h=600 ex=100 ey=-200 ez=-300 ag=30", L"b=300 h=700 ea=150 ez1=-50 ez2=-80 ag=15");
  DestroyPrototypeEntity();
  const CZAVEntity* column = Live<CZAVColumn>(11).at(0);
  const CZAVEntity* beam = Live<CZAVBeam>(12).at(0);
  const struct {
    const CZAVEntity* member;
    std::vector<int> values;
  } cases[] = {{column, {100, -200, -300, 30}}, {beam, {150, 15, -50, -80}}};
  for (const auto& c : cases) {
    TemplateRun run;
    run.PickTemplate(c.member);
    run.ArrangeLikePicked(c.member->GetKind(), 0, c.member->GetKind(), 0, nullptr);
    EXPECT_EQ(run.kind, c.member->GetKind());
    EXPECT_EQ(run.defIndex, c.member->GetDefinitionIndex());
    EXPECT_EQ(run.values, c.values) << c.member->GetKind();
  }
  // The end of a template pass keeps the prototype; an ordinary end does not.
  TemplateRun run;
  CreatePrototypeEntity(12, 0);
  run.EndTemplatePass();
  EXPECT_NE(g_prototypeEntity, nullptr);
  run.OnBegin();  // the dialog opens for the placement: the template pass is over
  run.OnEnd();
  EXPECT_EQ(g_prototypeEntity, nullptr);
}

}  // namespace

namespace {

// Loads on a beam and a column of a shown natural storey; which references each target and
// case reference shows.
TEST_F(PlacementRun, LoadsShownForATargetKindAndCase) {
  CZAVZrcInfo* zrc = AddZrcInfo(floor, 0, 3000, 0, 0, L"1F", 1);
  const std::vector<int> shownBefore = g_ShownZrcIds;
  g_ShownZrcIds = {zrc->GetID()};
  ColumnAndBeam(L"b=400 h=400", L"b=300 h=600");
  const int column = GetBlockIdIndex(Live<CZAVColumn>(11).at(0)), beam = GetBlockIdIndex(Live<CZAVBeam>(12).at(0));
  zavdisp::SetKindLoadShown(11, 1);
  zavdisp::SetKindLoadShown(12, 1);
  // (element, case) of each load, in this order: beam dead, beam live, column wind-x, column live.
  const std::pair<int, int> loads[] = {{beam, 1}, {beam, 2}, {column, 9}, {column, 2}};
  std::vector<CZAVInsert*> refs;
  for (const auto& [element, loadCase] : loads) {
    std::vector<CZAVInsert*> placed;
    InsertBlockIntoZrcs(floor, 71, AddLoad(floor, 0, loadCase, -1, element, 1), &placed);
    for (CZAVInsert* r : placed)  // the reference in the storey made here
      if (r->GetZrcInfo() == zrc) refs.push_back(r);
  }
  ASSERT_EQ(refs.size(), 4u);
  const struct {
    int target, caseRef;
    std::vector<bool> visible;
  } cases[] = {{12, 1, {true, false, false, false}},
               {11, 5, {false, false, true, false}},
               {0, 2, {false, true, false, true}},
               {11, 1, {false, false, true, false}}};  // dead-type cases on columns: odd ones
  for (const auto& c : cases) {
    ShowLoadsForTarget(c.target, c.caseRef);
    std::vector<bool> visible;
    for (CZAVInsert* r : refs) visible.push_back(r->IsVisible());
    EXPECT_EQ(visible, c.visible) << c.target << " " << c.caseRef;
  }
  g_ShownZrcIds = {};  // a storey not displayed hides its loads
  ShowLoadsForTarget(12, 1);
  EXPECT_FALSE(refs[0]->IsVisible());
  g_ShownZrcIds = shownBefore;
  zavdisp::SetKindLoadShown(11, 0);
  zavdisp::SetKindLoadShown(12, 0);
}

}  // namespace

namespace {

// Pick locks by kind code: the model layers of other kinds cannot be picked (snapping stays),
// layers without a kind code are left alone, kind 0 releases every lock.
TEST_F(PlacementRun, PickableLayersFollowTheKindCodesOfTheRun) {
  m4vDbLayerTable* t = db->GetLayertable();
  const m4vUniqueID column = GetOrCreateKindLayer(11, 0, 0), grid = GetOrCreateKindLayer(-2, 0, 0),
                    beam = GetOrCreateKindLayer(12, 0, 0), node = GetOrCreateKindLayer(-1, 0, 0),
                    temp = t->Add(L"temp-grid");
  auto pickable = [&] {
    std::vector<bool> out;
    for (const m4vUniqueID& id : {column, grid, beam, node, temp}) out.push_back(t->GetLayer(id)->isPickable());
    return out;
  };
  CZAVCmdArrange cmd(11, {11, -1});
  cmd.SetPickLayerList({11, -1});
  EXPECT_EQ(pickable(), (std::vector<bool>{true, false, false, true, true}));
  EXPECT_FALSE(t->GetLayer(grid)->isLocked());  // still snappable
  std::vector<int> kept;
  cmd.GetPickLayers(kept);
  EXPECT_EQ(kept, (std::vector<int>{11, -1}));
  cmd.SetPickLayers(-1000);  // drawing: nodes and grid lines
  EXPECT_EQ(pickable(), (std::vector<bool>{false, true, false, true, true}));
  cmd.SetPickLayers(12);
  EXPECT_EQ(pickable(), (std::vector<bool>{false, false, true, false, true}));
  cmd.SetPickLayers(0);
  EXPECT_EQ(pickable(), (std::vector<bool>{true, true, true, true, true}));
  cmd.GetPickLayers(kept);
  EXPECT_TRUE(kept.empty());
}

}  // namespace

namespace {

// Skins and loads are switched only in the spatial module (17, the photovoltaic module, counts
// as spatial): the 3 skin keys and the 38 load keys.
TEST_F(PlacementRun, LoadModuleLayersOnlyInTheSpatialModule) {
  const int before = zavsvc::GetCurrentModule(), dead = zavdisp::IsShowLoadDead(),
            live = zavdisp::IsShowLoadLive(), skins = zavdisp::IsKindLoadShown(82);
  auto closedKeys = [] {
    int n = 0;
    for (int d : {0, 1, 2, 3, 4, 5, 6, 7, 8, 78})
      for (int s = 0; s <= 4; ++s) n += IsKindLayerOpen(71, d, s) ? 0 : 1;
    return n + (IsKindLayerOpen(81, 0, 1) ? 0 : 1) + (IsKindLayerOpen(82, 0, 1) ? 0 : 1) +
           (IsKindLayerOpen(82, -1, 0) ? 0 : 1) + (IsKindLayerOpen(85, 0, 1) ? 0 : 1);
  };
  zavsvc::SetCurrentModule(1);
  ShowLoadModuleLayers(3, 0, 1);
  EXPECT_EQ(closedKeys(), 0);
  zavsvc::SetCurrentModule(17);
  ShowLoadModuleLayers(2, 0, 0);
  EXPECT_EQ(closedKeys(), 38);
  EXPECT_EQ(zavdisp::IsShowLoadDead(), 0);
  ShowLoadModuleLayers(1, 0, 0);
  EXPECT_EQ(closedKeys(), 41);
  ShowLoadModuleLayers(3, 1, 0);
  EXPECT_EQ(closedKeys(), 0);
  zavsvc::SetCurrentModule(before);
  zavdisp::SetShowLoadDead(dead);
  zavdisp::SetShowLoadLive(live);
  zavdisp::SetKindLoadShown(82, skins);
}

}  // namespace

namespace {

CZAVSelectCmd* RegisteredCommand(const wchar_t* name) {
  for (const auto& [registered, cmd] : vDrawBaseCmd::m_StrToCmdMap)
    if (registered.CompareNoCase(name) == 0) return dynamic_cast<CZAVSelectCmd*>(cmd);
  return nullptr;
}

// While the column's reference grid line is to be picked the target mode says so, in the
// host's language.
TEST_F(PlacementRun, ColumnAsksForTheReferenceAxisInTheTargetMode) {
  CZAVSelectCmd* column = RegisteredCommand(L"zav_arrange_column");
  ASSERT_NE(column, nullptr);
  g_axisAngleRef = 1;
  const std::size_t prompts = zavplat::Transcript::Instance().Count(L"prompt");
  column->OnModeShown(2);  // window mode: no prompt
  column->OnModeShown(0);
  EXPECT_EQ(zavplat::Transcript::Instance().Count(L"prompt"), prompts + 1);
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder({{L"prompt", L"选择基准轴线!"}}));
}

}  // namespace
