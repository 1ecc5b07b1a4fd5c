// The selection-mode panel: mirrors and changes the pick loop's mode, forwards Esc, places
// itself beside the work windows and resets the mode and the key hook when it goes.
#include <gtest/gtest.h>

#include <host/host.h>
#include <testkit/transcript.h>

#include "commands/SelectionState.h"
#include "controls/ControlNeighbours.h"
#include "controls/ModelessKeyHook.h"
#include "controls/SelectModeDlg.h"
#include "mfc/ui/dialog_driver.h"
#include "uitest/ui_session.h"

using zavplat::testing::UiSession;
using zavplat::ui::DialogDriver;

namespace {

class SelectModePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSelectionState();
    zavplat::host::SetActiveViewRect(RECT{200, 120, 1400, 900});
  }
  void TearDown() override {
    CloseSelectModePanel();
    zavctl::SetDefinitionManagerWnd(nullptr);
    zavctl::SetWorkTreeBar(nullptr);
    zavctl::SetSectionInfoWnd(nullptr);
    ResetSelectionState();
  }
  CSelectModeDlg* Open() {
    ShowSelectModePanel();
    CSelectModeDlg* panel = GetSelectModeWnd();
    EXPECT_NE(panel, nullptr);
    return panel;
  }
  // Messages the panel handed to the command administrator, in order.
  static std::vector<std::wstring> Sent() {
    std::vector<std::wstring> out;
    for (const auto& e : zavplat::Transcript::Instance().Entries())
      if (e.category == L"ui" && e.text.find(L"select mode panel") == 0) out.push_back(e.text);
    return out;
  }
  static CRect WindowRect(CWnd* wnd) {
    CRect r;
    wnd->GetWindowRect(&r);
    return r;
  }
  static void MakeWindow(CWnd& wnd, const CRect& rect) {
    ASSERT_TRUE(wnd.CreateEx(0, L"Static", L"", WS_POPUP | WS_VISIBLE, rect, nullptr, 0));
  }

  UiSession ui;
};

TEST_F(SelectModePanelTest, ShowsTheCurrentModeAndHooksItsKeys) {
  SetSelectMode(2);
  CSelectModeDlg* panel = Open();
  DialogDriver d(*panel);
  EXPECT_TRUE(d.IsOpen());
  EXPECT_EQ(d.Text(), L"选择模式");
  EXPECT_EQ(panel->m_nMode, 2);
  EXPECT_TRUE(d.Checked(IDC_SELMODE_WINDOW));
  EXPECT_FALSE(d.Checked(IDC_SELMODE_TARGET));
  EXPECT_EQ(d.Text(IDC_SELMODE_POLYGON), L"围区");
  EXPECT_EQ(zavctl::GetModelessHookedWindow(), panel->GetSafeHwnd());
  EXPECT_NE(zavctl::GetModelessKeyHookHandle(), nullptr);
}

TEST_F(SelectModePanelTest, HookTurnsTheDialogsNavigationKeysIntoNullMessages) {
  CSelectModeDlg* panel = Open();
  panel->GetDlgItem(IDC_SELMODE_TARGET)->SetFocus();
  MSG tab{panel->GetDlgItem(IDC_SELMODE_TARGET)->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
  ModelessDialogKeyHook(0, PM_REMOVE, reinterpret_cast<LPARAM>(&tab));
  EXPECT_EQ(tab.message, static_cast<UINT>(WM_NULL));
  MSG mouse{panel->GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0, 0, {0, 0}};
  ModelessDialogKeyHook(0, PM_REMOVE, reinterpret_cast<LPARAM>(&mouse));
  EXPECT_EQ(mouse.message, static_cast<UINT>(WM_LBUTTONDOWN));
}

TEST_F(SelectModePanelTest, RadioClickChangesThePickModeOnceAndEndsThePick) {
  CSelectModeDlg* panel = Open();
  DialogDriver d(*panel);
  d.Click(IDC_SELMODE_AXIS);
  EXPECT_EQ(GetSelectMode(), 1);
  EXPECT_EQ(panel->m_nMode, 1);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_NE(Sent()[0].find(L"message 517,0"), std::wstring::npos);

  d.Click(IDC_SELMODE_AXIS);  // the mode already shown: nothing is sent
  EXPECT_EQ(Sent().size(), 1u);

  d.Click(IDC_SELMODE_POLYGON);
  EXPECT_EQ(GetSelectMode(), 3);
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(SelectModePanelTest, EscapeCancelsTheCommandAndEnterDoesNothing) {
  CSelectModeDlg* panel = Open();
  DialogDriver d(*panel);
  d.Key(VK_RETURN);
  EXPECT_TRUE(Sent().empty());
  d.Key(VK_ESCAPE);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_NE(Sent()[0].find(L"message 256,27"), std::wstring::npos);
  EXPECT_TRUE(d.IsOpen());
  EXPECT_EQ(GetSelectModeWnd(), panel);
}

TEST_F(SelectModePanelTest, ClosingResetsTheModeToTargetAndUnhooks) {
  Open();
  DialogDriver d(*GetSelectModeWnd());
  d.Click(IDC_SELMODE_WINDOW);
  EXPECT_EQ(GetSelectMode(), 2);
  CloseSelectModePanel();
  EXPECT_EQ(GetSelectMode(), 0);
  EXPECT_EQ(GetSelectModeWnd(), nullptr);
  EXPECT_EQ(zavctl::GetModelessKeyHookHandle(), nullptr);
  EXPECT_EQ(zavctl::GetModelessHookedWindow(), nullptr);
  CloseSelectModePanel();  // nothing current: nothing happens
}

TEST_F(SelectModePanelTest, ShownModeOutsideTheFourClearsAllButtons) {
  CSelectModeDlg* panel = Open();
  DialogDriver d(*panel);
  ShowSelectModeInPanel(3);
  EXPECT_TRUE(d.Checked(IDC_SELMODE_POLYGON));
  ShowSelectModeInPanel(5);
  EXPECT_EQ(panel->m_nMode, 5);
  for (int id : kSelectModeRadioIds) EXPECT_FALSE(d.Checked(id)) << id;
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SelectModePanelTest, ShownModeFallsBackToTheConversionDialogs) {
  CSelectModeDlg line(nullptr);
  ASSERT_TRUE(line.Create(IDD_SELECT_MODE));
  SetConvertLLDialog(&line);
  ShowSelectModeInPanel(1);
  EXPECT_TRUE(DialogDriver(line).Checked(IDC_SELMODE_AXIS));
  line.DestroyWindow();
  ShowSelectModeInPanel(2);  // the destroyed dialog is no longer named
}

TEST_F(SelectModePanelTest, DisabledPanelRefusesClicks) {
  CSelectModeDlg* panel = Open();
  DialogDriver d(*panel);
  EnableSelectModePanel(FALSE);
  for (int id : kSelectModeRadioIds) EXPECT_FALSE(d.Enabled(id)) << id;
  EnableSelectModePanel(TRUE);
  EXPECT_TRUE(d.Enabled(IDC_SELMODE_WINDOW));
}

TEST_F(SelectModePanelTest, PlacedAtTheLeftOfTheViewWhenNoWorkWindowIsShown) {
  CRect r = WindowRect(Open());
  EXPECT_EQ(r.left, 3);
  EXPECT_EQ(r.top, 120);
  EXPECT_GT(r.Width(), 0);
}

TEST_F(SelectModePanelTest, PlacedRightOfTheDefinitionManager) {
  CWnd manager, tree;
  MakeWindow(manager, CRect(10, 50, 260, 700));
  MakeWindow(tree, CRect(1500, 60, 1700, 800));
  zavctl::SetDefinitionManagerWnd(&manager);
  zavctl::SetWorkTreeBar(&tree);
  CRect r = WindowRect(Open());
  EXPECT_EQ(r.left, 263);
  EXPECT_EQ(r.top, 50);
}

TEST_F(SelectModePanelTest, PlacedLeftOfTheWorkTreeAndTheSectionWindow) {
  CWnd manager, tree, info;
  MakeWindow(manager, CRect(10, 50, 260, 700));
  manager.ShowWindow(SW_HIDE);
  MakeWindow(tree, CRect(1500, 60, 1700, 800));
  MakeWindow(info, CRect(1300, 60, 1500, 300));
  zavctl::SetDefinitionManagerWnd(&manager);
  zavctl::SetWorkTreeBar(&tree);
  zavctl::SetSectionInfoWnd(&info);
  CRect r = WindowRect(Open());
  EXPECT_EQ(r.right, 1500 - 200 - 3);
  EXPECT_EQ(r.top, 60);

  CloseSelectModePanel();
  info.ShowWindow(SW_HIDE);
  r = WindowRect(Open());
  EXPECT_EQ(r.right, 1500 - 3);
}

// A derived dialog destroyed while another one holds the hook leaves that hook alone.
TEST_F(SelectModePanelTest, DestroyingAnotherDialogKeepsTheCurrentHook) {
  CSelectModeDlg other(nullptr);
  ASSERT_TRUE(other.Create(IDD_SELECT_MODE));
  CSelectModeDlg* panel = Open();
  EXPECT_EQ(zavctl::GetModelessHookedWindow(), panel->GetSafeHwnd());
  other.DestroyWindow();
  EXPECT_EQ(zavctl::GetModelessHookedWindow(), panel->GetSafeHwnd());
  EXPECT_NE(zavctl::GetModelessKeyHookHandle(), nullptr);
}

}  // namespace
