#include <cadfw.h>

#include "SelectCmdFixture.h"
#include "core/EntityFactory.h"
#include "plugin/ProjectServices.h"

namespace {

using CommandBase = SelectCmdTest;

TEST_F(CommandBase, RefusesWithoutProjectOrStandardStorey) {
  RecordingCmd cmd;
  EXPECT_EQ(cmd.IsCommandValid(), 0) << "no current storey yet";
  CModelProject* saved = g_pModelProject;
  NewFloor();
  g_pModelProject = nullptr;
  EXPECT_EQ(cmd.IsCommandValid(), 0) << "no project container";
  g_pModelProject = saved;
  EXPECT_EQ(cmd.IsCommandValid(), 1);
}

TEST_F(CommandBase, ResetsWindowModeEvenWhenRefusingForMissingName) {
  NewFloor();
  services.hasName = 0;
  SetSelectModeValue(2);
  RecordingCmd cmd;
  EXPECT_EQ(cmd.IsCommandValid(), 0);
  EXPECT_EQ(SelectMode, 0);
  EXPECT_EQ(services.generalMode, 0);
}

TEST_F(CommandBase, DefaultServicesFollowThePluginProjectFileName) {
  NewFloor();
  zavcmd::SetServices(nullptr);
  const CString saved = zavsvc::GetProjectFileName();
  RecordingCmd cmd;
  zavsvc::SetProjectFileName(CString());
  EXPECT_EQ(cmd.IsCommandValid(), 0);
  zavsvc::SetProjectFileName(CString(L"D:\\p\\a"));
  EXPECT_EQ(cmd.IsCommandValid(), 1);
  zavsvc::SetProjectFileName(saved);
  zavcmd::SetServices(&services);
}

TEST_F(CommandBase, RefusedSelectionCommandTakesNoInputAndCallsNoHook) {
  RecordingCmd cmd;  // no storey: refused
  PressKey(9);
  cmd.RunSelection(nullptr, 0);
  EXPECT_TRUE(cmd.hooks.empty());
  EXPECT_EQ(zavplat::ScriptedInput::Instance().Pending(), 1u);
  zavplat::ScriptedInput::Instance().Clear();
}

TEST_F(CommandBase, FrameworkDoesNotRunAnInvalidCommand) {
  RecordingCmd cmd;
  vDrawRegistCommand reg(CString(L"zav_test_select"), &cmd);
  EXPECT_EQ(m4vInterfaceMgr::RunCmdFromName(CString(L"zav_test_select")), 0);
  EXPECT_TRUE(cmd.hooks.empty());
  NewFloor();
  PressKey(27);
  m4vInterfaceMgr::RunCmdFromName(CString(L"zav_test_select"));
  EXPECT_EQ(cmd.hooks, (std::vector<std::wstring>{L"begin", L"end"}));
}

TEST(SelectionState, SelectModeStoresOutOfRangeAsPolygonButValueSetterAsTarget) {
  struct Case {
    int given, mode, value;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{2, 2, 2}, Case{3, 3, 3}, Case{7, 3, 0}, Case{-1, 3, 0}}) {
    SetSelectMode(c.given);
    EXPECT_EQ(GetSelectMode(), c.mode) << c.given;
    SetSelectModeValue(c.given);
    EXPECT_EQ(GetSelectMode(), c.value) << c.given;
  }
  ResetSelectionState();
}

TEST(SelectionState, TabCycleAndModePrompts) {
  EXPECT_EQ(NextSelectMode(0), 1);
  EXPECT_EQ(NextSelectMode(1), 2);
  EXPECT_EQ(NextSelectMode(2), 3);
  EXPECT_EQ(NextSelectMode(3), 0);
  RecordingCmd cmd;
  EXPECT_EQ(cmd.GetModePrompt(0), CString(L"用光标选择目标"));
  EXPECT_EQ(cmd.GetModePrompt(1), CString(L"用光标选择轴线"));
  EXPECT_EQ(cmd.GetModePrompt(2), CString(L" 用光标围出范围"));
  EXPECT_EQ(cmd.GetModePrompt(3), cmd.GetModePrompt(2));
  EXPECT_TRUE(cmd.GetModePrompt(5).IsEmpty());
}

TEST(SelectionState, ConstructorClearsWindowAcceptance) {
  SetAcceptWindowPick(1);
  RecordingCmd cmd;
  EXPECT_EQ(AcceptWindowPick, 0);
}

TEST_F(CommandBase, PickedObjectsBecomeTheirMembersOthersAreSkipped) {
  CZAVBzcInfo* f = NewFloor();
  CZAVNode* a = AddNode(f, 0, 0, 0, 0, 0, 1);
  CZAVNode* b = AddNode(f, 0, 6000, 0, 0, 0, 1);
  CZAVGrid* g = AddGrid(f, 0, a, b, nullptr, nullptr, 1);
  Show(f, g, -2);
  CZAVEntity* beam = AddLineMember(f, g);
  std::vector<m4vDbInsert*> gi, bi;
  g->Enum(gi);
  beam->Enum(bi);
  ASSERT_FALSE(gi.empty());
  ASSERT_FALSE(bi.empty());
  vDrawDbLine dimension;
  CZAVSelectCmd::EntityList out{beam};
  CZAVSelectCmd::PickedToEntities({bi[0], &dimension, gi[0]}, out);
  EXPECT_EQ(out, (CZAVSelectCmd::EntityList{beam, g}));

  CZAVBzcInfo* other = NewFloor();
  CZAVSelectCmd::KeepPickedOfFloor(GetBlockIdIndex(f), {beam, other, g}, out);
  EXPECT_EQ(out, (CZAVSelectCmd::EntityList{beam, g}));
}

TEST_F(CommandBase, MarkingEditedStoreysNeedsAnEditList) {
  CZAVBzcInfo* f = NewFloor();
  CZAVNode* a = AddNode(f, 0, 0, 0, 0, 0, 1);
  Show(f, a, -1);
  std::vector<m4vDbInsert*> ins;
  a->Enum(ins);
  ASSERT_EQ(ins.size(), 1u);
  m4vInterfaceMgr::SetPickState(0u);
  CZAVSelectCmd::MarkSelectionOnEditedFloors(1);
  EXPECT_EQ(m4vInterfaceMgr::GetPickState(), 0u);
  EXPECT_FALSE(ins[0]->GetState() & kDbOtherStoreyPick);

  services.editList = {f->GetID()};
  CZAVSelectCmd::MarkSelectionOnEditedFloors(1);
  EXPECT_TRUE(m4vInterfaceMgr::GetPickState() & 16u);
  EXPECT_TRUE(ins[0]->GetState() & kDbOtherStoreyPick);
  CZAVSelectCmd::MarkSelectionOnEditedFloors(0);
  EXPECT_FALSE(m4vInterfaceMgr::GetPickState() & 16u);
  EXPECT_FALSE(ins[0]->GetState() & kDbOtherStoreyPick);
}

}  // namespace
