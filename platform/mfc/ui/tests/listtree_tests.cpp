// List view, tree view and tab control: what a click, a key or a program call tells the parent,
// and in which order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <afxcmn.h>
#include <afxlistctrl.h>

#include "mfc/ui/control_views.h"
#include "mfc/ui/templates.h"
#include "uitest/ui_session.h"

using zavplat::testing::UiSession;
using zavplat::ui::DialogDriver;
using zavplat::ui::ListView;
using zavplat::ui::TabView;
using zavplat::ui::TreeView;

namespace {

enum : int { IDD_CTRLS = 9101, IDC_LIST = 1001, IDC_TREE = 1002, IDC_TAB = 1003, IDC_SORTED = 1004 };

void RegisterTemplate() {
  static bool done = false;
  if (done) return;
  done = true;
  zavplat::ui::DialogTemplate t;
  t.id = IDD_CTRLS;
  t.caption = L"控件";
  t.style = WS_VISIBLE;
  t.cx = 400;
  t.cy = 300;
  t.items = {
      {IDC_LIST, L"SysListView32", L"", 0, 0, 200, 100, LVS_REPORT | LVS_SINGLESEL | LVS_EDITLABELS | WS_TABSTOP},
      {IDC_TREE, L"SysTreeView32", L"", 200, 0, 200, 100, TVS_CHECKBOXES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_EDITLABELS},
      {IDC_TAB, L"SysTabControl32", L"", 0, 110, 200, 40, 0},
      {IDC_SORTED, L"SysListView32", L"", 200, 110, 200, 100, LVS_REPORT},
  };
  zavplat::ui::RegisterDialogTemplate(nullptr, t);
}

// Sorts by the numbers in column 0; a text without a leading number counts as 0.
class NumericList : public CMFCListCtrl {
 public:
  int compares = 0;

 protected:
  int OnCompareItems(LPARAM a, LPARAM b, int column) override {
    ++compares;
    LVFINDINFO find{LVFI_PARAM, nullptr, a, {0, 0}, 0};
    int ra = FindItem(&find);
    find.lParam = b;
    int rb = FindItem(&find);
    double va = _wtof(GetItemText(ra, column)), vb = _wtof(GetItemText(rb, column));
    return va < vb ? -1 : va > vb ? 1 : 0;
  }
};

class ControlsDlg : public CDialog {
 public:
  ControlsDlg() : CDialog(IDD_CTRLS) {}
  CListCtrl list;
  CTreeCtrl tree;
  CTabCtrl tab;
  NumericList sorted;
  std::vector<std::wstring> log;
  LRESULT clickAnswer = 0;
  bool refuseSelChanging = false;
  bool refuseTabChange = false;
  BOOL acceptLabel = TRUE;
  std::wstring labelEditText;

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_LIST, list);
    DDX_Control(dx, IDC_TREE, tree);
    DDX_Control(dx, IDC_TAB, tab);
    DDX_Control(dx, IDC_SORTED, sorted);
  }

  void OnListClick(NMHDR* nm, LRESULT*) {
    auto* a = reinterpret_cast<NMITEMACTIVATE*>(nm);
    log.push_back(L"click " + std::to_wstring(a->iItem) + L"," + std::to_wstring(a->iSubItem));
  }
  void OnListDblClk(NMHDR* nm, LRESULT*) {
    log.push_back(L"dblclk " + std::to_wstring(reinterpret_cast<NMITEMACTIVATE*>(nm)->iItem));
  }
  void OnItemChanged(NMHDR* nm, LRESULT*) {
    auto* v = reinterpret_cast<NMLISTVIEW*>(nm);
    bool was = v->uOldState & LVIS_SELECTED, now = v->uNewState & LVIS_SELECTED;
    if (was != now) log.push_back(std::wstring(now ? L"select " : L"deselect ") + std::to_wstring(v->iItem));
  }
  void OnListEndLabel(NMHDR* nm, LRESULT* r) {
    auto* d = reinterpret_cast<NMLVDISPINFOW*>(nm);
    log.push_back(d->item.pszText ? L"label " + std::wstring(d->item.pszText) : L"label cancelled");
    *r = acceptLabel;
  }
  void OnTreeClick(NMHDR*, LRESULT* r) {
    HTREEITEM sel = tree.GetSelectedItem();
    log.push_back(L"click, selected " + (sel ? std::wstring(tree.GetItemText(sel).GetString()) : L"none"));
    *r = clickAnswer;
  }
  void OnSelChanging(NMHDR* nm, LRESULT* r) {
    auto* t = reinterpret_cast<NMTREEVIEW*>(nm);
    log.push_back(L"changing to " + std::wstring(tree.GetItemText(t->itemNew.hItem).GetString()) + L" action " +
                  std::to_wstring(t->action));
    *r = refuseSelChanging;
  }
  void OnSelChanged(NMHDR* nm, LRESULT*) {
    auto* t = reinterpret_cast<NMTREEVIEW*>(nm);
    std::wstring old = t->itemOld.hItem ? std::wstring(tree.GetItemText(t->itemOld.hItem).GetString()) : L"none";
    log.push_back(L"changed " + old + L" -> " + std::wstring(tree.GetItemText(t->itemNew.hItem).GetString()));
  }
  void OnBeginDrag(NMHDR* nm, LRESULT*) {
    log.push_back(L"drag " + std::wstring(tree.GetItemText(reinterpret_cast<NMTREEVIEW*>(nm)->itemNew.hItem).GetString()));
  }
  void OnTreeEndLabel(NMHDR* nm, LRESULT* r) {
    auto* d = reinterpret_cast<NMTVDISPINFO*>(nm);
    CString t;
    if (CEdit* e = tree.GetEditControl()) e->GetWindowText(t);
    labelEditText = t.GetString();
    log.push_back(d->item.pszText ? L"tree label " + std::wstring(d->item.pszText) : L"tree label cancelled");
    *r = acceptLabel;
  }
  void OnTabChanging(NMHDR*, LRESULT* r) {
    log.push_back(L"tab leaving " + std::to_wstring(tab.GetCurSel()));
    *r = refuseTabChange;
  }
  void OnTabChange(NMHDR*, LRESULT*) { log.push_back(L"tab now " + std::to_wstring(tab.GetCurSel())); }
  // Row 1 is marked: red text; its column 1 gets a green background.
  void OnCustomDraw(NMHDR* nm, LRESULT* r) {
    auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(nm);
    if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) {
      *r = CDRF_NOTIFYITEMDRAW;
    } else if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
      cd->clrText = cd->nmcd.dwItemSpec == 1 ? RGB(255, 0, 0) : CLR_DEFAULT;
      *r = CDRF_NOTIFYSUBITEMDRAW;
    } else if (cd->nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
      if (cd->nmcd.dwItemSpec == 1 && cd->iSubItem == 1) cd->clrTextBk = RGB(0, 255, 0);
      *r = 0;
    }
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ControlsDlg, CDialog)
  ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
  ON_NOTIFY(NM_DBLCLK, IDC_LIST, OnListDblClk)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, OnItemChanged)
  ON_NOTIFY(LVN_ENDLABELEDIT, IDC_LIST, OnListEndLabel)
  ON_NOTIFY(NM_CLICK, IDC_TREE, OnTreeClick)
  ON_NOTIFY(TVN_SELCHANGING, IDC_TREE, OnSelChanging)
  ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnSelChanged)
  ON_NOTIFY(TVN_BEGINDRAG, IDC_TREE, OnBeginDrag)
  ON_NOTIFY(TVN_ENDLABELEDIT, IDC_TREE, OnTreeEndLabel)
  ON_NOTIFY(TCN_SELCHANGING, IDC_TAB, OnTabChanging)
  ON_NOTIFY(TCN_SELCHANGE, IDC_TAB, OnTabChange)
  ON_NOTIFY(NM_CUSTOMDRAW, IDC_LIST, OnCustomDraw)
END_MESSAGE_MAP()

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTemplate();
    ASSERT_TRUE(dlg.Create(IDD_CTRLS));
    driver = DialogDriver(dlg);
    dlg.list.InsertColumn(0, L"名称", LVCFMT_LEFT, 80);
    dlg.list.InsertColumn(1, L"数值", LVCFMT_LEFT, 60);
    for (int i = 0; i < 3; ++i) {
      dlg.list.InsertItem(i, (L"行" + std::to_wstring(i)).c_str());
      dlg.list.SetItemText(i, 1, std::to_wstring(i * 10).c_str());
      dlg.list.SetItemData(i, 100 + i);
    }
    dlg.log.clear();
  }
  UiSession ui;
  ControlsDlg dlg;
  DialogDriver driver{static_cast<HWND>(nullptr)};
};

int CALLBACK ByDataDescending(LPARAM a, LPARAM b, LPARAM) { return a < b ? 1 : a > b ? -1 : 0; }
int CALLBACK AllEqual(LPARAM, LPARAM, LPARAM) { return 0; }

TEST_F(ControlsTest, SortItemsOrdersByTheCallbackOverItemData) {
  ASSERT_TRUE(dlg.list.SortItems(&ByDataDescending, 0));
  ListView list(driver, IDC_LIST);
  EXPECT_EQ(list.Column(0), (std::vector<std::wstring>{L"行2", L"行1", L"行0"}));
  EXPECT_EQ(list.Row(0), (std::vector<std::wstring>{L"行2", L"20"}));
  EXPECT_EQ(list.Data(0), 102u);
  // Items the callback calls equal keep their order.
  dlg.list.SortItems(&AllEqual, 0);
  EXPECT_EQ(list.Column(0), (std::vector<std::wstring>{L"行2", L"行1", L"行0"}));
}

TEST_F(ControlsTest, FeaturePackSortUsesOnCompareItemsAndTheHeaderTogglesDirection) {
  dlg.sorted.InsertColumn(0, L"值", LVCFMT_LEFT, 80);
  const wchar_t* texts[] = {L"10", L"9", L"abc", L"2.5"};
  for (int i = 0; i < 4; ++i) {
    dlg.sorted.InsertItem(i, texts[i]);
    dlg.sorted.SetItemData(i, i);
  }
  ListView list(driver, IDC_SORTED);
  dlg.sorted.Sort(0, TRUE);
  // The comparison may look items up while the sort runs: they stay where they were until the end.
  EXPECT_GT(dlg.sorted.compares, 0);
  EXPECT_EQ(list.Column(0), (std::vector<std::wstring>{L"abc", L"2.5", L"9", L"10"}));
  EXPECT_EQ(dlg.sorted.GetHeaderCtrl().GetSortColumn(), 0);
  list.ClickHeader(0);
  EXPECT_FALSE(dlg.sorted.GetHeaderCtrl().IsAscending());
  EXPECT_EQ(list.Column(0), (std::vector<std::wstring>{L"10", L"9", L"2.5", L"abc"}));
}

TEST_F(ControlsTest, ClickingARowMovesTheSelectionThenTellsTheParent) {
  ListView list(driver, IDC_LIST);
  list.Click(1, 1);
  list.Click(2, 0);
  EXPECT_EQ(dlg.log, (std::vector<std::wstring>{L"select 1", L"click 1,1", L"deselect 1", L"select 2", L"click 2,0"}));
  EXPECT_EQ(list.Selected(), std::vector<int>{2});
  dlg.log.clear();
  list.DoubleClick(0);
  EXPECT_EQ(dlg.log.back(), L"dblclk 0");
  // Below the last row: the single-selection list keeps its row; the parent hears item -1.
  dlg.log.clear();
  zavplat::ui::MouseClick(dlg.list.m_hWnd, POINT{10, CListCtrl::kHeaderHeight + 10 * CListCtrl::kRowHeight});
  EXPECT_EQ(dlg.log, std::vector<std::wstring>{L"click -1,0"});
  EXPECT_EQ(list.Selected(), std::vector<int>{0});
}

TEST_F(ControlsTest, PaintingAsksTheParentForItemAndSubItemColours) {
  const zavplat::gdi::DisplayList* painted = driver.Paint(IDC_LIST);
  ASSERT_NE(painted, nullptr);
  std::map<std::wstring, COLORREF> colours;
  std::vector<COLORREF> fills;
  for (const auto& op : painted->ops) {
    if (op.kind == zavplat::gdi::OpKind::Text) colours[op.text] = op.textColor;
    if (op.kind == zavplat::gdi::OpKind::Fill) fills.push_back(op.brush.color);
  }
  EXPECT_EQ(colours[L"名称"], RGB(0, 0, 0));
  EXPECT_EQ(colours[L"行0"], RGB(0, 0, 0));
  EXPECT_EQ(colours[L"行1"], RGB(255, 0, 0));
  EXPECT_EQ(colours[L"10"], RGB(255, 0, 0));  // sub-items start from the item's colours
  EXPECT_EQ(std::count(fills.begin(), fills.end(), RGB(0, 255, 0)), 1);
}

TEST_F(ControlsTest, ProgramStateChangesNotifyTheParentToo) {
  dlg.list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  dlg.list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);  // no change, no notification
  EXPECT_EQ(dlg.log, std::vector<std::wstring>{L"select 0"});
  POSITION pos = dlg.list.GetFirstSelectedItemPosition();
  EXPECT_EQ(dlg.list.GetNextSelectedItem(pos), 0);
  EXPECT_EQ(pos, nullptr);
}

TEST_F(ControlsTest, CheckBoxesToggleOnTheirPictureAndWithSpace) {
  dlg.list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  ListView list(driver, IDC_LIST);
  EXPECT_FALSE(list.Checked(0));
  list.ClickCheck(0);
  EXPECT_TRUE(list.Checked(0));
  list.Click(0, 1);  // beside the box: selects only
  EXPECT_TRUE(list.Checked(0));
  list.Key(VK_SPACE);
  EXPECT_FALSE(list.Checked(0));
}

TEST_F(ControlsTest, LabelEditKeepsTheTextOnlyWhenTheParentAccepts) {
  ListView list(driver, IDC_LIST);
  list.EditLabel(0, L"新名");
  EXPECT_EQ(list.Cell(0, 0), L"新名");
  dlg.acceptLabel = FALSE;
  list.EditLabel(1, L"不要");
  EXPECT_EQ(list.Cell(1, 0), L"行1");
  list.EditLabel(2, L"取消", true);
  EXPECT_EQ(dlg.log, (std::vector<std::wstring>{L"label 新名", L"label 不要", L"label cancelled"}));
}

class TreeTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    root = dlg.tree.InsertItem(L"工程");
    a = dlg.tree.InsertItem(L"一层", root);
    b = dlg.tree.InsertItem(L"二层", root);
    dlg.tree.Expand(root, TVE_EXPAND);
    dlg.log.clear();
  }
  HTREEITEM root{}, a{}, b{};
};

TEST_F(TreeTest, ClickTellsTheParentBeforeTheSelectionMoves) {
  TreeView tree(driver, IDC_TREE);
  tree.Click(a);
  EXPECT_EQ(dlg.log, (std::vector<std::wstring>{L"click, selected none", L"changing to 一层 action 1", L"changed none -> 一层"}));
  EXPECT_EQ(tree.Selected(), a);
  EXPECT_EQ(dlg.tree.GetItemState(a, TVIS_SELECTED), static_cast<UINT>(TVIS_SELECTED));
}

TEST_F(TreeTest, RefusedSelectionChangeKeepsTheCaret) {
  dlg.tree.SelectItem(a);
  EXPECT_EQ(dlg.log.back(), L"changed none -> 一层");  // the program's move notifies as well
  dlg.refuseSelChanging = true;
  TreeView tree(driver, IDC_TREE);
  tree.Click(b);
  EXPECT_EQ(tree.Selected(), a);
  EXPECT_EQ(dlg.log.back(), L"changing to 二层 action 1");
}

TEST_F(TreeTest, CheckBoxClickToggles_UnlessTheClickIsAnsweredAsHandled) {
  TreeView tree(driver, IDC_TREE);
  EXPECT_EQ(tree.CheckState(a), 1);
  tree.ClickCheck(a);
  EXPECT_EQ(tree.CheckState(a), 2);
  EXPECT_EQ(tree.Selected(), nullptr);  // a click on the box does not select
  dlg.clickAnswer = 1;
  tree.ClickCheck(a);
  EXPECT_EQ(tree.CheckState(a), 2);
  dlg.tree.SelectItem(b);
  tree.Key(VK_SPACE);
  EXPECT_EQ(tree.CheckState(b), 2);
  EXPECT_EQ(tree.Dump(), L"[1] 工程\n  [2] 一层\n  [2] 二层\n");
}

TEST_F(TreeTest, PaintingShowsTicksAndTheSelectedLabel) {
  dlg.tree.SetCheck(b, TRUE);
  dlg.tree.SelectItem(a);
  const zavplat::gdi::DisplayList* painted = driver.Paint(IDC_TREE);
  ASSERT_NE(painted, nullptr);
  std::vector<std::wstring> texts;
  int fills = 0;
  for (const auto& op : painted->ops) {
    if (op.kind == zavplat::gdi::OpKind::Text) texts.push_back(op.text);
    if (op.kind == zavplat::gdi::OpKind::Fill) ++fills;
  }
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"工程", L"一层", L"v", L"二层"}));
  EXPECT_EQ(fills, 1);
}

TEST_F(TreeTest, DragAndLabelEditReachTheParent) {
  TreeView tree(driver, IDC_TREE);
  tree.Drag(b, a);
  EXPECT_EQ(dlg.log.back(), L"drag 二层");
  dlg.acceptLabel = FALSE;
  tree.EditLabel(a, L"首层");
  EXPECT_EQ(dlg.labelEditText, L"首层");  // the edit control is still there to read
  EXPECT_EQ(tree.Text(a), L"一层");
  dlg.acceptLabel = TRUE;
  tree.EditLabel(a, L"首层");
  EXPECT_EQ(tree.Text(a), L"首层");
  EXPECT_EQ(tree.Find(std::vector<std::wstring>{L"工程", L"首层"}), a);
}

TEST_F(TreeTest, CollapsingMovesAHiddenCaretToTheParent) {
  dlg.tree.SelectItem(b);
  dlg.tree.Expand(root, TVE_COLLAPSE);
  EXPECT_EQ(dlg.tree.GetSelectedItem(), root);
  EXPECT_EQ(dlg.tree.GetNextVisibleItem(root), nullptr);
}

TEST_F(ControlsTest, TabClickAsksBeforeChangingAndSetCurSelSendsNothing) {
  dlg.tab.InsertItem(0, L"通用");
  dlg.tab.InsertItem(1, L"梁");
  TabView tabs(driver, IDC_TAB);
  EXPECT_EQ(tabs.Selected(), 0);
  tabs.Click(1);
  EXPECT_EQ(dlg.log, (std::vector<std::wstring>{L"tab leaving 0", L"tab now 1"}));
  dlg.refuseTabChange = true;
  tabs.Click(0);
  EXPECT_EQ(tabs.Selected(), 1);
  dlg.log.clear();
  dlg.tab.SetCurSel(0);
  EXPECT_TRUE(dlg.log.empty());
}

TEST(CheckListBox, ChecksFollowTheirItemsAndAUserTickNotifies) {
  UiSession ui;
  ControlsDlg host;
  RegisterTemplate();
  ASSERT_TRUE(host.Create(IDD_CTRLS));
  CCheckListBox box;
  ASSERT_TRUE(box.Create(L"ListBox", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &host, 12205));
  box.AddString(L"a");
  box.AddString(L"c");
  box.SetCheck(1, 1);
  box.InsertString(1, L"b");
  EXPECT_EQ(box.GetCheck(1), 0);
  EXPECT_EQ(box.GetCheck(2), 1);
  box.DeleteString(0);
  EXPECT_EQ(box.GetCheck(1), 1);
  EXPECT_TRUE(box.ToggleByUser(0));
  EXPECT_EQ(box.GetCheck(0), 1);
  box.Enable(0, FALSE);
  EXPECT_FALSE(box.ToggleByUser(0));
}

TEST(RegisteredMessage, SameNameGivesTheSameNumber) {
  UINT a = RegisterWindowMessageW(L"zav.test.a");
  EXPECT_GE(a, 0xC000u);
  EXPECT_EQ(RegisterWindowMessageW(L"zav.test.a"), a);
  EXPECT_NE(RegisterWindowMessageW(L"zav.test.b"), a);
}

}  // namespace
