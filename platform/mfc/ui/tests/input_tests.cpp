// System colours, mouse input through the message loop, capture, the cursor, drop-down lists,
// tool-tip owners and the month calendar.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <afxcmn.h>
#include <afxwin.h>
#include <testkit/transcript.h>

#include "mfc/ui/control_views.h"
#include "mfc/ui/templates.h"
#include "uitest/ui_session.h"

using zavplat::testing::UiSession;
using zavplat::ui::DialogDriver;
using zavplat::ui::Rec;

namespace {

// ---- System colours ----------------------------------------------------------------------------

TEST(SystemColours, EachIndexGivesItsFixedColour) {
  struct Case {
    int index;
    COLORREF color;
  };
  const Case cases[] = {
      {COLOR_MENU, RGB(240, 240, 240)},        {COLOR_WINDOW, RGB(255, 255, 255)},
      {COLOR_WINDOWTEXT, RGB(0, 0, 0)},        {COLOR_HIGHLIGHT, RGB(0, 120, 215)},
      {COLOR_BTNFACE, RGB(240, 240, 240)},     {COLOR_3DFACE, RGB(240, 240, 240)},
      {COLOR_3DSHADOW, RGB(160, 160, 160)},    {COLOR_3DHILIGHT, RGB(255, 255, 255)},
      {COLOR_INACTIVECAPTIONTEXT, RGB(0, 0, 0)}, {21, RGB(105, 105, 105)},  // dark shadow
  };
  for (const Case& c : cases) EXPECT_EQ(GetSysColor(c.index), c.color) << c.index;
}

TEST(SystemColours, AnIndexOutsideTheTableIsLoggedAsNotAvailable) {
  UiSession ui;
  EXPECT_EQ(GetSysColor(1), 0u);
  ASSERT_FALSE(zavplat::Transcript::Instance().Entries().empty());
  EXPECT_EQ(zavplat::Transcript::Instance().Entries().back().category, L"not-available");
  EXPECT_EQ(zavplat::Transcript::Instance().Entries().back().text, L"GetSysColor 1");
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
}

// ---- A dialog that watches the mouse -------------------------------------------------------------

constexpr UINT IDD_WATCH = 6101;
constexpr int IDC_CHECK = 1001;
constexpr int IDC_COMBO = 1002;
constexpr int IDC_EDIT = 1003;

void RegisterWatchTemplate() {
  zavplat::ui::DialogTemplate t;
  t.id = IDD_WATCH;
  t.caption = L"watch";
  t.cx = 200;
  t.cy = 100;
  t.style = WS_VISIBLE;
  t.items = {{IDC_CHECK, L"Button", L"检查", 10, 10, 40, 12, BS_AUTOCHECKBOX},
             {IDC_COMBO, L"ComboBox", L"", 10, 30, 60, 80, CBS_DROPDOWNLIST},
             {IDC_EDIT, L"Edit", L"", 10, 50, 60, 12, 0}};
  zavplat::ui::RegisterDialogTemplate(nullptr, t);
}

struct WatchDlg : CDialog {
  WatchDlg() : CDialog(IDD_WATCH) {}
  std::vector<std::wstring> log;
  bool swallowDown = false;
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_LBUTTONDOWN || msg->message == WM_LBUTTONUP) {
      log.push_back((msg->message == WM_LBUTTONDOWN ? L"down " : L"up ") + std::to_wstring(::GetDlgCtrlID(msg->hwnd)) +
                    L" at " + std::to_wstring(LOWORD(msg->lParam)) + L"," + std::to_wstring(HIWORD(msg->lParam)));
      if (msg->message == WM_LBUTTONDOWN && swallowDown) return TRUE;
    }
    if (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP)
      log.push_back((msg->message == WM_KEYDOWN ? L"keydown " : L"keyup ") + std::to_wstring(msg->wParam));
    return CDialog::PreTranslateMessage(msg);
  }
  BOOL OnCommand(WPARAM w, LPARAM l) override {
    if (LOWORD(w) != IDOK && LOWORD(w) != IDCANCEL)
      log.push_back(L"command " + std::to_wstring(LOWORD(w)) + L" " + std::to_wstring(HIWORD(w)));
    return CDialog::OnCommand(w, l);
  }
};

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterWatchTemplate();
    ASSERT_TRUE(dlg.Create(IDD_WATCH));
    driver = DialogDriver(dlg);
  }
  UiSession ui;
  WatchDlg dlg;
  DialogDriver driver{static_cast<HWND>(nullptr)};
};

TEST_F(MouseTest, AClickReachesTheParentsPreTranslateAsButtonDownAndUpThenActsAsAButtonClick) {
  driver.Click(IDC_CHECK);
  // The check box is 60 x 19 pixels: the click lands at its centre, in its own coordinates.
  EXPECT_EQ(dlg.log, (std::vector<std::wstring>{L"down 1001 at 30,9", L"up 1001 at 30,9",
                                                L"command 1001 0"}));
  EXPECT_TRUE(driver.Checked(IDC_CHECK));
}

TEST_F(MouseTest, AButtonDownTakenByPreTranslateIsNoClick) {
  dlg.swallowDown = true;
  driver.Click(IDC_CHECK);
  EXPECT_EQ(dlg.log, (std::vector<std::wstring>{L"down 1001 at 30,9"}));
  EXPECT_FALSE(driver.Checked(IDC_CHECK));
}

TEST_F(MouseTest, TheCursorFollowsTheClickInScreenCoordinates) {
  driver.Click(IDC_CHECK);
  RECT r{};
  ::GetWindowRect(::GetDlgItem(dlg.m_hWnd, IDC_CHECK), &r);
  POINT p{-1, -1};
  ASSERT_TRUE(GetCursorPos(&p));
  EXPECT_EQ(p.x, r.left + 30);
  EXPECT_EQ(p.y, r.top + 9);
}

TEST_F(MouseTest, CtrlWithAKeyIsSeenGoingDownBeforeAndUpAfter) {
  driver.Key('A', true);
  driver.KeyUp(VK_CONTROL);
  EXPECT_EQ(dlg.log, (std::vector<std::wstring>{L"keydown 17", L"keydown 65", L"keyup 17", L"keyup 17"}));
}

// ---- Capture -------------------------------------------------------------------------------------

struct CaptureWatcher : CWnd {
  std::vector<std::wstring> log;
  LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
    if (m == WM_CAPTURECHANGED) log.push_back(L"lost");
    if (m == WM_LBUTTONUP)
      log.push_back(L"up " + std::to_wstring(static_cast<short>(LOWORD(l))) + L"," +
                    std::to_wstring(static_cast<short>(HIWORD(l))));
    return CWnd::WindowProc(m, w, l);
  }
};

TEST(Capture, TheHolderGetsTheMouseInItsOwnCoordinatesAndHearsWhenItLosesIt) {
  UiSession ui;
  CWnd frame;
  frame.CreateEx(0, L"Frame", L"", WS_VISIBLE, RECT{100, 100, 400, 400}, nullptr, 0);
  CaptureWatcher a, b;
  a.Create(L"Static", L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 50, 50}, &frame, 1);
  b.Create(L"Static", L"", WS_CHILD | WS_VISIBLE, RECT{100, 0, 150, 50}, &frame, 2);
  EXPECT_EQ(a.SetCapture(), nullptr);
  EXPECT_EQ(GetCapture(), a.m_hWnd);
  zavplat::ui::SendInput(b.m_hWnd, WM_LBUTTONUP, 0, MAKELONG(5, 6));  // released over b
  EXPECT_EQ(a.log, (std::vector<std::wstring>{L"up 105,6"}));
  EXPECT_TRUE(b.log.empty());
  EXPECT_EQ(b.SetCapture(), &a);
  EXPECT_EQ(a.log.back(), L"lost");
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(b.log, (std::vector<std::wstring>{L"lost"}));
  EXPECT_EQ(GetCapture(), nullptr);
  b.SetCapture();
  b.DestroyWindow();
  EXPECT_EQ(GetCapture(), nullptr);
}

// ---- Drop-down lists -----------------------------------------------------------------------------

TEST_F(MouseTest, ShowingTheDropDownTellsTheParentOnlyWhenTheStateChanges) {
  CComboBox* combo = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_COMBO));
  combo->ShowDropDown();
  combo->SendMessage(CB_SHOWDROPDOWN, TRUE, 0);
  EXPECT_TRUE(combo->GetDroppedState());
  combo->ShowDropDown(FALSE);
  EXPECT_FALSE(combo->GetDroppedState());
  combo->ShowDropDown(FALSE);
  EXPECT_EQ(dlg.log, (std::vector<std::wstring>{L"command 1002 7", L"command 1002 8"}));
}

TEST(DropDown, ASimpleComboHasNoListToDrop) {
  UiSession ui;
  CWnd parent;
  parent.CreateEx(0, L"Frame", L"", WS_VISIBLE, RECT{0, 0, 200, 200}, nullptr, 0);
  CComboBox combo;
  combo.Attach(zavplat::ui::CreateWindowRec(L"ComboBox", L"", WS_CHILD | WS_VISIBLE | CBS_SIMPLE, 0,
                                            RECT{0, 0, 50, 80}, parent.m_hWnd, 5));
  combo.ShowDropDown();
  EXPECT_FALSE(combo.GetDroppedState());
}

// ---- Tool tips -----------------------------------------------------------------------------------

struct TipPage : CWnd {
  std::vector<int> asked;
  BOOL OnToolTipNeedText(UINT, NMHDR* nm, LRESULT* r) {
    asked.push_back(::GetDlgCtrlID(reinterpret_cast<HWND>(nm->idFrom)));
    *r = 0;
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TipPage, CWnd)
  ON_NOTIFY_EX(TTN_NEEDTEXTW, 0, OnToolTipNeedText)
END_MESSAGE_MAP()

TEST_F(MouseTest, HoveringAControlAsksTheNearestWindowThatSwitchedToolTipsOn) {
  TipPage page;
  page.Create(L"Static", L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 60}, &dlg, 1500);
  zavplat::ui::CreateWindowRec(L"Button", L"", WS_CHILD | WS_VISIBLE, 0, RECT{10, 10, 40, 30}, page.m_hWnd, 1501);
  EXPECT_EQ(zavplat::ui::Hover(driver, 1501), L"");
  EXPECT_TRUE(page.asked.empty());  // without EnableToolTips the page is not asked
  page.EnableToolTips();
  EXPECT_EQ(zavplat::ui::Hover(driver, 1501), L"");
  EXPECT_EQ(page.asked, (std::vector<int>{1501}));
}

// ---- Month calendar ------------------------------------------------------------------------------

struct Calendar : CMonthCalCtrl {
  std::vector<std::wstring> picked;
  void OnSelChange(NMHDR* nm, LRESULT* r) {
    auto* sel = reinterpret_cast<NMSELCHANGE*>(nm);
    SYSTEMTIME cur{};
    GetCurSel(&cur);
    picked.push_back(std::to_wstring(sel->stSelStart.wYear) + L"-" + std::to_wstring(sel->stSelStart.wMonth) + L"-" +
                     std::to_wstring(sel->stSelStart.wDay) + L" " + std::to_wstring(cur.wDay));
    *r = 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Calendar, CMonthCalCtrl)
  ON_NOTIFY_REFLECT(MCN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

class CalendarTest : public MouseTest {
 protected:
  void SetUp() override {
    MouseTest::SetUp();
    zavplat::SetTimeSource([] { return CTime(2024, 2, 28, 12, 0, 0).GetTime(); });
    // Inside another control, as the in-place editors are.
    holder.Create(L"Static", L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 300, 300}, &dlg, 1600);
    ASSERT_TRUE(cal.Create(WS_CHILD | WS_VISIBLE | WS_DLGFRAME, RECT{0, 20, 180, 110}, &holder, 12204));
  }
  void TearDown() override { zavplat::SetTimeSource({}); }
  CWnd holder;
  Calendar cal;
};

TEST_F(CalendarTest, OpensOnTodayAndHasAFixedMinimumSize) {
  SYSTEMTIME t{};
  ASSERT_TRUE(cal.GetCurSel(&t));
  EXPECT_EQ(t.wYear, 2024);
  EXPECT_EQ(t.wMonth, 2);
  EXPECT_EQ(t.wDay, 28);
  EXPECT_EQ(t.wDayOfWeek, 3);  // a Wednesday
  RECT r{};
  ASSERT_TRUE(cal.GetMinReqRect(&r));
  EXPECT_EQ(r.right - r.left, 178);
  EXPECT_EQ(r.bottom - r.top, 156);
}

TEST_F(CalendarTest, PickingADayTellsTheCalendarFirstWithTheDate) {
  zavplat::ui::PickDate(driver, 12204, 2024, 2, 29);
  EXPECT_EQ(cal.picked, (std::vector<std::wstring>{L"2024-2-29 29"}));
}

TEST_F(CalendarTest, ADayThatDoesNotExistCannotBePicked) {
  EXPECT_NONFATAL_FAILURE(zavplat::ui::PickDate(driver, 12204, 2023, 2, 29), "there is no day 2023-2-29");
  SYSTEMTIME bad{2024, 4, 0, 31, 0, 0, 0, 0};
  EXPECT_FALSE(cal.SetCurSel(&bad));
  SYSTEMTIME t{};
  cal.GetCurSel(&t);
  EXPECT_EQ(t.wDay, 28);
  EXPECT_TRUE(cal.picked.empty());
}

}  // namespace
