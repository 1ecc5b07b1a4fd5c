#include <algorithm>

#include "SelectCmdFixture.h"

namespace {

// One storey: grid lines g1 (0,0)-(6000,0) and g2 (6000,0)-(12000,0) on one line, g3
// (0,0)-(0,5000) across; a beam on each, a column at (0,0). Everything shown.
class PickLoop : public SelectCmdTest {
 public:
  void SetUp() override {
    SelectCmdTest::SetUp();
    floor = NewFloor();
    n0 = AddNode(floor, 0, 0, 0, 0, 0, 1);
    n1 = AddNode(floor, 0, 6000, 0, 0, 0, 1);
    n2 = AddNode(floor, 0, 12000, 0, 0, 0, 1);
    n3 = AddNode(floor, 0, 0, 5000, 0, 0, 1);
    g1 = AddGrid(floor, 0, n0, n1, nullptr, nullptr, 1);
    g2 = AddGrid(floor, 0, n1, n2, nullptr, nullptr, 1);
    g3 = AddGrid(floor, 0, n0, n3, nullptr, nullptr, 1);
    for (CZAVGrid* g : {g1, g2, g3}) Show(floor, g, -2);
    b1 = AddLineMember(floor, g1);
    b2 = AddLineMember(floor, g2);
    b3 = AddLineMember(floor, g3);
    column = new TestGridMember(11, -1);
    column->SetIdentity(NormaliseNewId(0), floor);
    AddToDatabase(column);
    n0->AddConnectedID(GetBlockIdIndex(column));
    floor->AddEntity(column);
    Show(floor, column, 11);
  }

  CZAVBzcInfo* floor = nullptr;
  CZAVNode *n0 = nullptr, *n1 = nullptr, *n2 = nullptr, *n3 = nullptr;
  CZAVGrid *g1 = nullptr, *g2 = nullptr, *g3 = nullptr;
  CZAVEntity *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *column = nullptr;
};

using Entities = CZAVSelectCmd::EntityList;

TEST_F(PickLoop, TargetPickIsHandedOverThenEscEnds) {
  RecordingCmd cmd;
  PickRef(b1);
  PressKey(27);
  cmd.Do();
  ASSERT_EQ(cmd.sets.size(), 1u);
  EXPECT_EQ(cmd.sets[0].entities, Entities{b1});
  EXPECT_EQ(cmd.sets[0].shown, 1u);
  EXPECT_EQ(cmd.hooks, (std::vector<std::wstring>{L"begin", L"end"}));
  EXPECT_EQ(cmd.GetLastKey(), 2) << "a cancelled pick counts as the right button";
  EXPECT_TRUE(m4vInterfaceMgr::isEnableChangeSelectMethodbyTab()) << "Tab switch restored";
}

TEST_F(PickLoop, TabCyclesFourModesBackToTargetWithoutProcessing) {
  RecordingCmd cmd;
  for (int i = 0; i < 4; ++i) PressKey(9);
  PressKey(27);
  zavplat::Transcript::Instance().Clear();
  cmd.Do();
  EXPECT_EQ(cmd.modesChanged, (std::vector<int>{1, 2, 3, 0}));
  EXPECT_TRUE(cmd.sets.empty());
  EXPECT_EQ(SelectMode, 0);
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder({{L"prompt", L"用光标选择目标"},
                                                               {L"prompt", L"用光标选择轴线"},
                                                               {L"prompt", L" 用光标围出范围"},
                                                               {L"prompt", L" 用光标围出范围"},
                                                               {L"prompt", L"用光标选择目标"}}));
}

TEST_F(PickLoop, WindowAndPolygonModesPickWhatLiesInside) {
  RecordingCmd cmd;
  PressKey(9);
  PressKey(9);
  PickWindow(-100, -100, 6100, 100);  // g1 and b1 (grid lines draw their plan line)
  PressKey(9);
  PickPolygon({5900, -100, 12100, -100, 12100, 100, 5900, 100});  // g2 and b2
  PressKey(27);
  cmd.Do();
  ASSERT_EQ(cmd.sets.size(), 2u);
  EXPECT_EQ(cmd.sets[0].entities, (Entities{g1, b1}));
  EXPECT_EQ(cmd.sets[0].points, 2u) << "window corners";
  EXPECT_EQ(cmd.sets[1].entities, (Entities{g2, b2}));
  EXPECT_EQ(cmd.sets[1].points, 4u);
}

TEST_F(PickLoop, ConfirmedPickWithNothingStillReachesTheCommandEmpty) {
  RecordingCmd cmd;
  PressKey(9);
  PressKey(9);
  PickWindow(50000, 50000, 60000, 60000);
  PressKey(27);
  cmd.Do();
  ASSERT_EQ(cmd.sets.size(), 1u);
  EXPECT_TRUE(cmd.sets[0].entities.empty());
}

TEST_F(PickLoop, AxisModeCollectsMembersOfCollinearGridsOnce) {
  RecordingCmd cmd;
  SetAcceptWindowPick(1);
  PressKey(9);
  PickRef(g1);
  PickRef(g1);  // still shown: skipped
  PressKey(2);
  cmd.Do();
  ASSERT_EQ(cmd.sets.size(), 1u);
  EXPECT_EQ(cmd.sets[0].entities, (Entities{n0, n1, g1, column, b1, n2, g2, b2}));
  EXPECT_TRUE(std::find(services.calls.begin(), services.calls.end(), L"gridOnly") != services.calls.end());
}

TEST_F(PickLoop, AxisModeCtrlPickTakesTheLineOutButTheSameObjectChangesNothing) {
  {
    RecordingCmd cmd;
    SetAcceptWindowPick(1);
    PressKey(9);
    PickRef(g1);
    PickRef(g1, /*ctrl=*/true);
    PressKey(2);
    cmd.Do();
    ASSERT_EQ(cmd.sets.size(), 1u);
    EXPECT_EQ(cmd.sets[0].entities.size(), 8u);
  }
  {
    RecordingCmd cmd;
    SetAcceptWindowPick(1);
    PressKey(9);
    PickRef(g1);
    PickRef(b2, /*ctrl=*/true);
    PressKey(2);
    cmd.Do();
    EXPECT_TRUE(cmd.sets.empty()) << "nothing left: the right button ends without a call";
  }
}

TEST_F(PickLoop, AxisModeOnAColumnCollectsNothing) {
  std::vector<m4vDbInsert*> ins;
  column->Enum(ins);
  ASSERT_FALSE(ins.empty());
  Entities out{b1};
  CZAVSelectCmd::CollectMembersAlongGridLine(ins[0], out);
  EXPECT_TRUE(out.empty());
  b2->Enum(ins);
  ASSERT_FALSE(ins.empty());
  CZAVSelectCmd::CollectMembersAlongGridLine(ins[0], out);
  EXPECT_EQ(out, (Entities{n1, n2, g2, b2, n0, g1, column, b1})) << "the beam's own grid line first";
}

TEST_F(PickLoop, WindowAcceptanceKeepsTheLastNonEmptyPickUntilRightButton) {
  RecordingCmd cmd;
  SetAcceptWindowPick(1);
  PickWindow(-100, -100, 6100, 100);
  PickWindow(5900, -100, 12100, 100);
  PickWindow(50000, 50000, 60000, 60000);  // empty: keeps the set
  PressKey(2);
  cmd.Do();
  ASSERT_EQ(cmd.sets.size(), 1u);
  EXPECT_EQ(cmd.sets[0].entities, (Entities{g2, b2}));

  RecordingCmd empty;
  SetAcceptWindowPick(1);
  PressKey(2);
  empty.Do();
  EXPECT_TRUE(empty.sets.empty());
}

TEST_F(PickLoop, WindowAcceptanceGoesOnWhenTheCommandAsks) {
  RecordingCmd cmd;
  cmd.endAfterWindow = 0;
  SetAcceptWindowPick(1);
  PickRef(b1);
  PressKey(2);
  PickRef(b3);
  PressKey(2);
  PressKey(27);
  cmd.Do();
  ASSERT_EQ(cmd.sets.size(), 2u);
  EXPECT_EQ(cmd.sets[0].entities, Entities{b1});
  EXPECT_EQ(cmd.sets[1].entities, Entities{b3});
}

TEST_F(PickLoop, AngleGridWaitTakesTheGridLineWithoutProcessing) {
  RecordingCmd cmd;
  AngleGridState = 1;
  PickRef(g3);
  PressKey(2);  // back to waiting for a grid line
  PickRef(g1);
  PressKey(27);  // not waiting any more: the grid line taken stays
  cmd.Do();
  EXPECT_TRUE(cmd.sets.empty());
  EXPECT_EQ(AngleGridState, g1->GetID());
}

TEST_F(PickLoop, EscEndsEvenWhenTheCommandRefusesEveryPick) {
  struct Refusing : RecordingCmd {
    int AcceptPickedSet() override {
      ++asked;
      return 0;
    }
    int asked = 0;
  } cmd;
  PickRef(b1);
  PickRef(b2);
  PressKey(27);
  cmd.Do();
  EXPECT_TRUE(cmd.sets.empty());
  EXPECT_EQ(cmd.asked, 2);
}

TEST_F(PickLoop, AngleGridWaitCancelledClearsTheState) {
  RecordingCmd cmd;
  AngleGridState = 1;
  PressKey(27);
  cmd.Do();
  EXPECT_EQ(AngleGridState, 0);
  EXPECT_TRUE(cmd.sets.empty());
}

TEST_F(PickLoop, NonInteractiveModeRunsOnlyBeginAndEnd) {
  RecordingCmd cmd;
  NonInteractiveMode = 1;
  m4vInterfaceMgr::enableChangeSelectMethodbyTab(false);
  PickRef(b1);
  cmd.Do();
  EXPECT_EQ(cmd.hooks, (std::vector<std::wstring>{L"begin", L"end"}));
  EXPECT_TRUE(cmd.sets.empty());
  EXPECT_FALSE(m4vInterfaceMgr::isEnableChangeSelectMethodbyTab());
  EXPECT_EQ(zavplat::ScriptedInput::Instance().Pending(), 1u);
  zavplat::ScriptedInput::Instance().Clear();
}

TEST_F(PickLoop, PointInputHandsEachPointAndRestoresObjectPicking) {
  struct Case {
    int repeat;
    std::size_t calls;
  };
  for (const Case& c : {Case{1, 2u}, Case{0, 1u}}) {
    struct PointCmd : RecordingCmd {
      void SetRepeat(int r) { m_repeatAfterPoint = r; }
    } cmd;
    cmd.SetRepeat(c.repeat);
    ObjectPickMode = 0;
    GivePoint(100, 200);
    if (c.repeat) GivePoint(300, 400);
    PressKey(27);
    cmd.Do();
    ASSERT_EQ(cmd.sets.size(), c.calls) << c.repeat;
    EXPECT_EQ(cmd.sets[0].points, 1u);
    EXPECT_EQ(ObjectPickMode, 0) << "restored to what it was";
    ObjectPickMode = 1;
    zavplat::ScriptedInput::Instance().Clear();
  }
}

TEST_F(PickLoop, CollinearGridsWithinFiftyMillimetres) {
  CZAVNode* a = AddNode(floor, 0, 0, 40, 0, 0, 1);
  CZAVNode* b = AddNode(floor, 0, 3000, 40, 0, 0, 1);
  CZAVNode* c = AddNode(floor, 0, 0, 60, 0, 0, 1);
  CZAVNode* d = AddNode(floor, 0, 3000, 60, 0, 0, 1);
  CZAVGrid* near = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
  CZAVGrid* far = AddGrid(floor, 0, c, d, nullptr, nullptr, 1);
  CZAVNode* e = AddNode(floor, 0, 20000, 0, 0, 0, 1);
  CZAVNode* centre = AddNode(floor, 0, 20000, 5000, 0, 0, 1);
  CZAVNode* f = AddNode(floor, 0, 25000, 5000, 0, 0, 1);
  CZAVNode* h = AddNode(floor, 0, 15000, 5000, 0, 0, 1);
  CZAVGrid* arc1 = AddGrid(floor, 0, e, f, centre, nullptr, 1);
  CZAVGrid* arc2 = AddGrid(floor, 0, h, e, centre, nullptr, 1);
  std::vector<CZAVGrid*> out;
  services.FindCollinearGrids(g1, out, 1);
  EXPECT_EQ(out, (std::vector<CZAVGrid*>{g1, g2, near}));
  EXPECT_TRUE(std::find(out.begin(), out.end(), far) == out.end()) << "60 mm off the line";
  out.clear();
  services.FindCollinearGrids(arc1, out, 0);
  EXPECT_EQ(out, std::vector<CZAVGrid*>{arc2}) << "same centre and radius";
}

TEST_F(PickLoop, SlabOutlineGoesToDynamicInputOnlyForSlabs) {
  auto* slab = new TestGridMember(65, -1);
  auto* plao = new TestGridMember(62, -1);
  auto* beam = new TestGridMember(12, -1);
  const m4vPoint3d o;
  const m4vVector3d x(1, 0, 0), y(0, 1, 0);
  for (TestGridMember* m : {slab, plao, beam}) {
    AddToDatabase(m);
    CZAVSelectCmd::SetDynInputFromPlanSlab(o, x, y, m);
  }
  EXPECT_EQ(services.calls, (std::vector<std::wstring>{L"ucs", L"dyn 3", L"ucs", L"dyn 3"}));
}

// Three storeys edited together, a beam on each.
class InterStorey : public SelectCmdTest {
 public:
  void SetUp() override {
    SelectCmdTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      floors[i] = NewFloor();
      CZAVNode* a = AddNode(floors[i], 0, 0, 0, 0, 0, 1);
      CZAVNode* b = AddNode(floors[i], 0, 6000, 0, 0, 0, 1);
      CZAVGrid* g = AddGrid(floors[i], 0, a, b, nullptr, nullptr, 1);
      beams[i] = AddLineMember(floors[i], g);
    }
    project->SetCurrentBzcId(floors[0]->GetID());
    services.editList = {floors[0]->GetID(), floors[1]->GetID(), floors[2]->GetID()};
  }
  void PickAllThree() {
    zavplat::Answer a;
    a.kind = zavplat::AnswerKind::Pick;
    for (CZAVEntity* b : beams) a.ref += L"block:" + std::to_wstring(GetBlockIdIndex(b)) + L" ";
    zavplat::ScriptedInput::Instance().Push(a);
  }

  CZAVBzcInfo* floors[3] = {};
  CZAVEntity* beams[3] = {};
};

TEST_F(InterStorey, OneSetPerEditedStoreyThenTheFirstIsCurrentAgain) {
  RecordingCmd cmd;
  PickAllThree();
  PressKey(27);
  cmd.Do();
  ASSERT_EQ(cmd.sets.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cmd.sets[i].entities, Entities{beams[i]}) << i;
    EXPECT_EQ(cmd.sets[i].currentStoreyId, floors[i]->GetID()) << i;
    EXPECT_EQ(cmd.sets[i].interStoreyPass, i == 0 ? 0 : 1) << i;
  }
  EXPECT_EQ(CModelProject::GetCurrentBzc(), floors[0]);
  EXPECT_EQ(InterStoreyPassRunning, 0);
  EXPECT_EQ(m4vInterfaceMgr::GetPickState() & 16u, 0u) << "pick state restored";
}

TEST_F(InterStorey, SinglePassProcessesTheCurrentStoreyOnly) {
  RecordingCmd cmd;
  cmd.singlePass = 1;
  PickAllThree();
  cmd.Do();
  ASSERT_EQ(cmd.sets.size(), 1u);
  EXPECT_EQ(cmd.sets[0].entities, Entities{beams[0]});
}

TEST_F(InterStorey, WholeSetGoesOnceToTheCommandAndTheFlagIsCleared) {
  RecordingCmd cmd;
  WholeSetForEditedFloors = 1;
  PickAllThree();
  PressKey(27);
  cmd.Do();
  ASSERT_EQ(cmd.sets.size(), 1u);
  ASSERT_EQ(cmd.wholeSets.size(), 1u);
  EXPECT_EQ(cmd.wholeSets[0], (Entities{beams[0], beams[1], beams[2]}));
  EXPECT_EQ(WholeSetForEditedFloors, 0);
}

}  // namespace
