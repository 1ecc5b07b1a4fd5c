// Behaviours of the headless window layer that library code relies on.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <afxwin.h>
#include "gdi/recording.h"
#include "mfc/ui/templates.h"
#include "uitest/ui_session.h"

using zavplat::testing::UiSession;
using zavplat::ui::DialogDriver;
using zavplat::ui::Rec;

namespace {

struct Counter : public CWnd {
  std::vector<std::pair<UINT, UINT>> commands;  // (id, code)
  BOOL OnCommand(WPARAM w, LPARAM l) override {
    commands.emplace_back(LOWORD(w), HIWORD(w));
    return CWnd::OnCommand(w, l);
  }
};

HWND Child(CWnd& parent, const wchar_t* cls, int id, DWORD style = 0) {
  return zavplat::ui::CreateWindowRec(cls, L"", WS_CHILD | WS_VISIBLE | style, 0, RECT{0, 0, 50, 20},
                                      parent.m_hWnd, id);
}

}  // namespace

TEST(Controls, ProgrammaticCheckAndSelectionSendNoNotificationButUserClicksDo) {
  UiSession ui;
  Counter parent;
  parent.CreateEx(0, L"Frame", L"", WS_VISIBLE, RECT{0, 0, 200, 200}, nullptr, 0);
  HWND box = Child(parent, L"Button", 10, BS_AUTOCHECKBOX);
  HWND combo = Child(parent, L"ComboBox", 11);
  SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"a"));
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  EXPECT_TRUE(parent.commands.empty());
  zavplat::ui::ClickButton(Rec(box));
  EXPECT_EQ(Rec(box)->check, BST_UNCHECKED);
  ASSERT_EQ(parent.commands.size(), 1u);
  EXPECT_EQ(parent.commands[0], (std::pair<UINT, UINT>{10, BN_CLICKED}));
}

TEST(Controls, AutoRadiosCheckWithinTheirGroupOnly) {
  UiSession ui;
  CWnd parent;
  parent.CreateEx(0, L"Frame", L"", WS_VISIBLE, RECT{0, 0, 200, 200}, nullptr, 0);
  HWND a = Child(parent, L"Button", 1, BS_AUTORADIOBUTTON | WS_GROUP);
  HWND b = Child(parent, L"Button", 2, BS_AUTORADIOBUTTON);
  HWND c = Child(parent, L"Button", 3, BS_AUTORADIOBUTTON | WS_GROUP);  // next group
  Rec(c)->check = BST_CHECKED;
  zavplat::ui::ClickButton(Rec(a));
  zavplat::ui::ClickButton(Rec(b));
  EXPECT_EQ(Rec(a)->check, BST_UNCHECKED);
  EXPECT_EQ(Rec(b)->check, BST_CHECKED);
  EXPECT_EQ(Rec(c)->check, BST_CHECKED);
}

TEST(Controls, FocusChangesTellTheParentThatAnEditWasLeft) {
  UiSession ui;
  Counter parent;
  parent.CreateEx(0, L"Frame", L"", WS_VISIBLE, RECT{0, 0, 200, 200}, nullptr, 0);
  HWND e1 = Child(parent, L"Edit", 21);
  HWND e2 = Child(parent, L"Edit", 22);
  ::SetFocus(e1);
  parent.commands.clear();
  ::SetFocus(e2);
  EXPECT_EQ(parent.commands, (std::vector<std::pair<UINT, UINT>>{{21, EN_KILLFOCUS}, {22, EN_SETFOCUS}}));
}

TEST(Controls, ComboAndListBoxesFindSortAndKeepItemData) {
  UiSession ui;
  CWnd parent;
  parent.CreateEx(0, L"Frame", L"", WS_VISIBLE, RECT{0, 0, 200, 200}, nullptr, 0);
  CComboBox combo;
  combo.Attach(Child(parent, L"ComboBox", 30, CBS_SORT));
  combo.AddString(L"C40");
  combo.AddString(L"C30");
  int i = combo.AddString(L"C35");
  EXPECT_EQ(i, 1);
  combo.SetItemData(i, 35);
  EXPECT_EQ(combo.FindStringExact(-1, L"c35"), 1);  // case does not matter
  EXPECT_EQ(combo.FindString(-1, L"C4"), 2);
  EXPECT_EQ(combo.GetItemData(1), 35u);
  EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
  CString text;
  combo.GetLBText(0, text);
  EXPECT_EQ(text, L"C30");
  combo.Detach();
}

namespace {
struct Reflecting : public CEdit {
  int reflected = 0;
  void OnReflectedChange() { ++reflected; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Reflecting, CEdit)
  ON_CONTROL_REFLECT(EN_CHANGE, OnReflectedChange)
END_MESSAGE_MAP()

struct Parent : public CWnd {
  int heard = 0;
  void OnChange() { ++heard; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Parent, CWnd)
  ON_EN_CHANGE(40, OnChange)
END_MESSAGE_MAP()
}  // namespace

TEST(MessageMaps, AReflectedNotificationIsHandledByTheControlBeforeItsParent) {
  UiSession ui;
  Parent parent;
  parent.CreateEx(0, L"Frame", L"", WS_VISIBLE, RECT{0, 0, 200, 200}, nullptr, 0);
  Reflecting edit;
  edit.SubclassWindow(Child(parent, L"Edit", 40));
  edit.SetWindowText(L"x");
  EXPECT_EQ(edit.reflected, 1);
  EXPECT_EQ(parent.heard, 0);
}

namespace {
LRESULT SwallowEscape(int code, WPARAM w, LPARAM l);
HHOOK g_hook = nullptr;
int g_seen = 0;
LRESULT SwallowEscape(int code, WPARAM w, LPARAM l) {
  auto* msg = reinterpret_cast<MSG*>(l);
  ++g_seen;
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) msg->message = WM_NULL;
  return CallNextHookEx(g_hook, code, w, l);
}

void RegisterSmallTemplate() {
  zavplat::ui::DialogTemplate t;
  t.id = 6001;
  t.caption = L"小";
  t.style = WS_VISIBLE;
  t.items = {zavplat::ui::DialogItem{IDOK, L"Button", L"确定", 0, 0, 40, 14, BS_DEFPUSHBUTTON},
             zavplat::ui::DialogItem{IDCANCEL, L"Button", L"取消", 50, 0, 40, 14, BS_PUSHBUTTON}};
  zavplat::ui::RegisterDialogTemplate(nullptr, t);
}
}  // namespace

TEST(Hooks, AMessageHookSeesKeysFirstAndCanSwallowThem) {
  UiSession ui;
  RegisterSmallTemplate();
  g_seen = 0;
  g_hook = SetWindowsHookExW(WH_GETMESSAGE, SwallowEscape, nullptr, GetCurrentThreadId());
  CDialog dlg(6001);
  ui.OnModal(6001, [](DialogDriver& d) {
    d.Key(VK_ESCAPE);
    EXPECT_TRUE(d.IsOpen());
    d.Key(VK_RETURN);
    EXPECT_FALSE(d.IsOpen());
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(g_seen, 2);
  EXPECT_TRUE(UnhookWindowsHookEx(g_hook));
  EXPECT_FALSE(UnhookWindowsHookEx(g_hook));
}

TEST(Dialogs, AModelessDialogHidesOnEndDialogAndStaysAlive) {
  UiSession ui;
  RegisterSmallTemplate();
  CDialog dlg;
  ASSERT_TRUE(dlg.Create(6001));
  DialogDriver d(dlg);
  EXPECT_TRUE(d.IsOpen());
  d.Click(IDCANCEL);
  EXPECT_FALSE(d.IsOpen());
  EXPECT_TRUE(IsWindow(dlg.m_hWnd));
  EXPECT_EQ(d.Result(), IDCANCEL);
  dlg.DestroyWindow();
  EXPECT_FALSE(IsWindow(dlg.m_hWnd));
}

TEST(Dialogs, AMissingTemplateFailsTheModalRun) {
  UiSession ui;
  CDialog dlg(9999);
  INT_PTR r = 0;
  EXPECT_NONFATAL_FAILURE(r = dlg.DoModal(), "dialog template 9999 is not registered");
  EXPECT_EQ(r, -1);
}

TEST(MessageBoxes, AnswersComeFromTheQueueAndAnEmptyQueueAnswersLikeEsc) {
  {
    UiSession ui;
    ui.ExpectMessageBox(L"删除所选构件?", IDYES);
    EXPECT_EQ(AfxMessageBox(L"删除所选构件?", MB_YESNO), IDYES);
    EXPECT_EQ(ui.MessageBoxes(), (std::vector<std::wstring>{L"删除所选构件?"}));
  }
  zavplat::ScriptedInput::Instance().SetStrict(false);
  struct Case { UINT type; int answer; } cases[] = {
      {MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNO, IDNO}, {MB_YESNOCANCEL, IDCANCEL}};
  for (const Case& c : cases) EXPECT_EQ(AfxMessageBox(L"?", c.type), c.answer) << c.type;
  zavplat::Transcript::Instance().Clear();
}

TEST(MessageBoxes, AnAnswerMeantForAnotherTextIsAFailure) {
  UiSession ui;
  ui.ExpectMessageBox(L"甲");
  EXPECT_NONFATAL_FAILURE(MessageBoxW(nullptr, L"乙", L"提示", MB_OK), "\"乙\" (提示) shown where \"甲\" was expected");
}

namespace {
struct Painter : public CWnd {
  void OnPaint() {
    CPaintDC dc(this);
    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(0, 0);
    dc.LineTo(10, 5);
    dc.SelectObject(old);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Painter, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()
}  // namespace

TEST(Painting, AWindowsPaintHandlerRecordsIntoItsSurfaceAfresh) {
  UiSession ui;
  Painter w;
  w.CreateEx(0, L"Painter", L"", WS_VISIBLE, RECT{0, 0, 40, 30}, nullptr, 0);
  DialogDriver d(w);
  d.Paint();
  const auto* list = d.Paint();  // a second paint starts a fresh list
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Dump(),
            L"surface 40x30\n  line pen(0,1.00,#ff0000) at (0,0) (10,5) dev (0.00,0.00) (10.00,5.00)\n");
}

TEST(Windows, DestroyingAParentDestroysItsChildrenAndTheirObjectsLetGo) {
  UiSession ui;
  CWnd parent;
  parent.CreateEx(0, L"Frame", L"", WS_VISIBLE, RECT{0, 0, 100, 100}, nullptr, 0);
  CEdit edit;
  edit.Attach(Child(parent, L"Edit", 7));
  HWND child = edit.m_hWnd;
  parent.DestroyWindow();
  EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(edit.m_hWnd, nullptr);
}

TEST(Windows, ChildRectanglesAreInTheParentsClientAreaAndWindowRectsOnScreen) {
  UiSession ui;
  CWnd parent;
  parent.CreateEx(0, L"Frame", L"", WS_VISIBLE, RECT{100, 50, 300, 250}, nullptr, 0);
  HWND child = Child(parent, L"Static", 1);
  MoveWindow(child, 10, 20, 30, 40, TRUE);
  RECT r{};
  GetWindowRect(child, &r);
  EXPECT_EQ(r.left, 110);
  EXPECT_EQ(r.top, 70);
  EXPECT_EQ(r.right, 140);
  GetClientRect(child, &r);
  EXPECT_EQ(r.right, 30);
  EXPECT_EQ(r.bottom, 40);
}

TEST(Dialogs, ATemplateMarkedChildBuildsAChildOfItsParent) {
  UiSession ui;
  zavplat::ui::DialogTemplate t;
  t.id = 6002;
  t.style = WS_CHILD | WS_VISIBLE;
  t.cx = 40;
  t.cy = 20;
  zavplat::ui::RegisterDialogTemplate(nullptr, t);
  CWnd parent;
  parent.CreateEx(0, L"Frame", L"", WS_VISIBLE, RECT{100, 100, 300, 300}, nullptr, 0);
  CDialog page;
  ASSERT_TRUE(page.Create(6002, &parent));
  EXPECT_EQ(GetParent(page.m_hWnd), parent.m_hWnd);
  RECT r{};
  page.GetWindowRect(&r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.right, 160);
}

TEST(Controls, AListBoxCreatedThroughCreateExists) {
  UiSession ui;
  CWnd parent;
  parent.CreateEx(0, L"Frame", L"", WS_VISIBLE, RECT{0, 0, 100, 100}, nullptr, 0);
  CListBox list;
  ASSERT_TRUE(list.Create(L"ListBox", L"", WS_CHILD | WS_VISIBLE, RECT{0, 0, 50, 50}, &parent, 9));
  EXPECT_EQ(list.AddString(L"a"), 0);
}

namespace {
// A modeless window that deletes itself when its window goes, as MFC frames and many tool
// windows do.
struct SelfDeleting : public CWnd {
  static int alive;
  SelfDeleting() { ++alive; }
  ~SelfDeleting() override { --alive; }
  void OnClose() { DestroyWindow(); }
  void PostNcDestroy() override { delete this; }
  DECLARE_MESSAGE_MAP()
};
int SelfDeleting::alive = 0;
BEGIN_MESSAGE_MAP(SelfDeleting, CWnd)
  ON_WM_CLOSE()
END_MESSAGE_MAP()
}  // namespace

TEST(Windows, AWindowThatDestroysAndDeletesItselfInItsOwnHandlerIsNotTouchedAfterwards) {
  UiSession ui;
  auto* w = new SelfDeleting;
  w->CreateEx(0, L"Tool", L"", WS_VISIBLE, RECT{0, 0, 10, 10}, nullptr, 0);
  HWND h = w->m_hWnd;
  SendMessageW(h, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(SelfDeleting::alive, 0);
}

TEST(Windows, TheTemporaryObjectOfAStandardControlHasTheControlsClass) {
  UiSession ui;
  CWnd parent;
  parent.CreateEx(0, L"Frame", L"", WS_VISIBLE, RECT{0, 0, 100, 100}, nullptr, 0);
  struct Case { const wchar_t* cls; bool (*is)(CWnd*); } cases[] = {
      {L"ComboBox", [](CWnd* w) { return dynamic_cast<CComboBox*>(w) != nullptr; }},
      {L"Edit", [](CWnd* w) { return dynamic_cast<CEdit*>(w) != nullptr; }},
      {L"Button", [](CWnd* w) { return dynamic_cast<CButton*>(w) != nullptr; }},
      {L"ListBox", [](CWnd* w) { return dynamic_cast<CListBox*>(w) != nullptr; }},
      {L"Static", [](CWnd* w) { return dynamic_cast<CStatic*>(w) != nullptr; }},
  };
  int id = 100;
  for (const Case& c : cases) {
    Child(parent, c.cls, ++id);
    EXPECT_TRUE(c.is(parent.GetDlgItem(id))) << zavplat::Utf8FromWide(c.cls);
  }
}
