// Ribbon, combo box, message boxes, progress, process window, monitor section, settings.
#include <gtest/gtest.h>

#include "VPropertyProcess.h"
#include "host/host.h"
#include "testkit/gtest_support.h"
#include "zavshost.h"
#include <QControlBar.h>

using zavplat::testing::TranscriptHas;
namespace answers = zavplat::answers;
namespace host = zavplat::host;

namespace {

class HostUi : public zavplat::testing::ScriptedTest {
 protected:
  HostUi() { host::ResetHost(); }
};

TEST_F(HostUi, MessageBoxTakesTheQueuedButtonAndShowsTheCaption) {
  Queue(answers::MsgBox(7));
  EXPECT_EQ(QAfxMessageBox(L"是否保存当前工程?", 4, 0), 7);
  EXPECT_EQ(host::LastMessageBox().caption, L"提示");
  EXPECT_EQ(host::LastMessageBox().owner, QGetMainhWnd());
  EXPECT_TRUE(TranscriptHas({{L"msgbox", L"是否保存当前工程?"}}));
}

TEST_F(HostUi, UnansweredMessageBoxAnswersAsEscape) {
  zavplat::ScriptedInput::Instance().SetStrict(false);
  struct Case { UINT type; int answer; } cases[] = {{0, 1}, {1, 2}, {3, 2}, {4, 7}};
  for (const auto& c : cases) EXPECT_EQ(QAfxMessageBox(L"q", c.type, 0), c.answer) << c.type;
}

TEST_F(HostUi, ButtonTheBoxDoesNotHaveIsAFailure) {
  zavplat::ScriptedInput::Instance().SetFailureHandler(nullptr);
  Queue(answers::MsgBox(2));  // Cancel on a Yes/No box
  EXPECT_EQ(QAfxMessageBox(L"q", 4, 0), 7);
  EXPECT_EQ(zavplat::ScriptedInput::Instance().Failures().size(), 1u);
}

TEST_F(HostUi, RibbonSwitchWithoutPluginsOnlyChangesTheLabel) {
  QSetCurrentRibbonLabel(L"IDDSN_DSP", 0);
  EXPECT_EQ(QGetCurrentRibbonLabel(), CString(L"IDDSN_DSP"));
}

TEST_F(HostUi, ComboBoxKeepsItemsDataAndSelection) {
  QCuiComboBoxEdit* combo = QCuiComboBoxEdit::LoadElement(L"id_floors");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(QCuiComboBoxEdit::LoadElement(L"ID_Nothing"), nullptr);
  combo->AddString(L"第1标准层 ");
  combo->SetItemData(0, 11);
  combo->AddString(L"添加新标准层");
  EXPECT_EQ(combo->GetItemData(1), 0);
  EXPECT_EQ(combo->SetCurSel(5), -1);
  EXPECT_EQ(combo->GetCurSel(), -1);
  EXPECT_TRUE(host::SelectComboItemByData(L"ID_Floors", 11));
  EXPECT_EQ(combo->GetCurSel(), 0);
  EXPECT_FALSE(host::SelectComboItem(L"ID_Floors", 2));
  combo->ResetContent();
  EXPECT_EQ(combo->GetCount(), 0);
}

TEST_F(HostUi, ElementsRememberShownAndEnabled) {
  QShowElement(L"ID_Export", 0);
  QEnableElement(L"ZAV_A1", 0);
  EXPECT_FALSE(host::IsElementShown(L"id_export"));
  EXPECT_FALSE(host::IsElementEnabled(L"ZAV_A1"));
  EXPECT_TRUE(host::IsElementShown(L"ID_Save"));
  QShowElement(L"ID_Export", 1);
  EXPECT_TRUE(host::IsElementShown(L"ID_Export"));
}

TEST_F(HostUi, ProgressAndProcessWindowAreRecordedInOrder) {
  QProgressBarSetPrompt(L"全局数据检测");
  QProgressBarStart();
  QProgressBarSetRange(0, 38);
  QProgressBarOffsetPos(1);
  QProgressBarEnd();
  HWND w = QStartProcessUI();
  EXPECT_NE(w, nullptr);
  QProcessUI_SetStageInfo(L"生成全楼楼板");
  QProcessUI_AddLogStr(L"line");
  QProcessUI_SetPos(3);
  QEndProcessUI();
  EXPECT_TRUE(TranscriptHas({{L"progress", L"prompt 全局数据检测"}, {L"progress", L"start"},
                             {L"progress", L"range 0 38"}, {L"progress", L"pos 1"}, {L"progress", L"end"},
                             {L"process", L"start"}, {L"process", L"stage 生成全楼楼板"},
                             {L"process", L"log line"}, {L"process", L"pos 3"}, {L"process", L"end"}}));
}

void* g_seenSection = nullptr;
int g_seenData = 0;
int LeavingCallback(void* section) {
  g_seenSection = section;
  g_seenData = *static_cast<int*>(QGetMonitorSectionData(section));
  QLeaveMonitorSection(section);
  return 5;
}
int ForgetfulCallback(void*) { return 0; }

TEST_F(HostUi, MonitorSectionCallsBackBeforeReturningAndTheCallbackLeaves) {
  int data = 42;
  EXPECT_EQ(QEnterMonitorSection(LeavingCallback, &data), 5);
  EXPECT_NE(g_seenSection, nullptr);
  EXPECT_EQ(g_seenData, 42);
  EXPECT_TRUE(TranscriptHas({{L"monitor", L"enter"}, {L"monitor", L"leave"}}));
  QEnterMonitorSection(ForgetfulCallback, nullptr);
  EXPECT_TRUE(TranscriptHas({{L"monitor", L"left open by its callback: closed"}}));
}

TEST_F(HostUi, SettingsAndWindows) {
  host::Config().language = 1;
  host::Config().codeType = 2;
  host::Config().edition = L"pool";
  host::Config().appDataPath = L"/tmp/x";
  EXPECT_EQ(QGetLanguageCode(), 1);
  EXPECT_EQ(QGetBuildingCodeType(), 2);
  CString text;
  EXPECT_EQ(QGetZAVSInfo(text, 2), 1);
  EXPECT_EQ(text, CString(L"pool"));
  EXPECT_EQ(QGetZAVSInfo(text, 9), 0);
  EXPECT_EQ(QGetAppDataPath(), CString(L"/tmp/x/"));
  host::Config().appDataPath.clear();
  CString def = QGetAppDataPath();
  EXPECT_EQ(def[def.GetLength() - 1], L'/');
  CString path, name;
  EXPECT_EQ(QGetCurrentProject(path, name), 0);
  EXPECT_NE(QGetMainhWnd(), QGetActiveViewhWnd());
  EXPECT_EQ(QGetMainhWnd(), QGetMainhWnd());
  host::SetActiveViewRect(RECT{10, 20, 110, 220});
  RECT r{};
  ASSERT_EQ(QGetActiveViewRect(&r), 1);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.right, 110);
}

TEST_F(HostUi, ScriptParametersSplitAndNormalise) {
  host::PushScriptParam(L"-reference \"1?0,0?0,0?1?D:\\\\a.dwg?\"");
  CString param, name, value;
  ASSERT_TRUE(GetScriptParam(param));
  ASSERT_TRUE(ParseParm(param, name, value));
  AmendString(value);
  EXPECT_EQ(name, CString(L"-reference"));
  EXPECT_EQ(value, CString(L"1?0,0?0,0?1?D:\\\\a.dwg?"));
  EXPECT_FALSE(GetScriptParam(param));
  EXPECT_FALSE(ParseParm(L"   ", name, value));
}

}  // namespace

TEST_F(HostUi, ControlBarsAreFoundFromTheirWindowsShownAndKeptInsideTheFrame) {
  QControlBar bar;
  ASSERT_TRUE(bar.Create(L"bar", QGetMainCWnd()));
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, L"panel", WS_CHILD | WS_VISIBLE, RECT{0, 0, 10, 10}, &bar, 1));
  EXPECT_EQ(QGetControlBar(&child), &bar);
  EXPECT_EQ(QGetControlBar(QGetMainCWnd()), nullptr);
  EXPECT_TRUE(QIsVisible(&bar));
  QShowControlBar(&bar, FALSE, FALSE);
  EXPECT_FALSE(QIsVisible(&bar));
  EXPECT_FALSE(QIsVisible(nullptr));
  QShowControlBar(&bar, TRUE, FALSE);
  EXPECT_TRUE(QIsVisible(&bar));

  RECT frame{}, r{};
  QGetMainCWnd()->GetWindowRect(&frame);
  bar.MoveWindow(frame.right - 100, frame.top + 20, 300, 200);
  QAdjustFloatWnd(&bar);
  bar.GetWindowRect(&r);
  EXPECT_EQ(r.right, frame.right);
  EXPECT_EQ(r.top, frame.top + 20);
  EXPECT_EQ(r.right - r.left, 300);
  EXPECT_TRUE(TranscriptHas({{L"window", L"adjusted bar"}}));

  QFloatingUnmanagedWnd(&bar);
  EXPECT_TRUE(host::IsFloatingUnmanaged(&bar));
  host::ResetHost();
  EXPECT_FALSE(host::IsFloatingUnmanaged(&bar));
}
