// In-place cell editing of the list control: editor kind per column, what the cell keeps, and the
// message the parent hears when the editor loses the focus.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <W_Cls_ListCtrl.h>
#include <afxwin.h>

#include "mfc/ui/dialog_driver.h"
#include "mfc/ui/templates.h"
#include "uitest/ui_session.h"

using zavplat::testing::UiSession;
using zavplat::ui::DialogDriver;
using Kind = W_Cls_ListCtrl_::EditorKind;

namespace {

enum : int { IDD_CELLS = 9131, IDC_CELLS = 1116, IDC_OTHER = 1117 };

class CellsDlg : public CDialog {
 public:
  CellsDlg() : CDialog(IDD_CELLS) {
    static bool registered = false;
    if (registered) return;
    registered = true;
    zavplat::ui::DialogTemplate t;
    t.id = IDD_CELLS;
    t.caption = L"楼层组装";
    t.cx = 300;
    t.cy = 200;
    t.style = WS_VISIBLE;
    t.items = {{IDC_CELLS, L"SysListView32", L"", 0, 0, 280, 150, LVS_REPORT | WS_TABSTOP},
               {IDC_OTHER, L"Edit", L"", 0, 160, 80, 12, WS_TABSTOP}};
    zavplat::ui::RegisterDialogTemplate(nullptr, t);
  }
  W_Cls_ListCtrl_ list;
  std::vector<std::wstring> log;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CELLS, list);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    for (int c = 0; c < 5; ++c) list.InsertColumn(c, L"列", LVCFMT_LEFT, 50);
    list.SetColumnEditor(1, Kind::Text, 250);
    list.SetColumnEditor(2, Kind::DropDown);
    list.SetColumnEditor(3, Kind::Digits, 12);
    list.SetColumnEditor(4, Kind::Numeric, 12);
    list.SetItemSource([](CStringArray& items) {
      items.RemoveAll();
      items.Add(L"1");
      items.Add(L"2");
      return 2;
    });
    for (int r = 0; r < 2; ++r) {
      list.InsertItem(r, std::to_wstring(r + 1).c_str());
      list.SetItemText(r, 1, L"第1层");
      list.SetItemText(r, 2, L"1");
      list.SetItemText(r, 3, L"3300");
      list.SetItemText(r, 4, L"0.000");
    }
    return TRUE;
  }
  LRESULT OnEdited(WPARAM row, LPARAM column) {
    log.push_back(L"edit " + std::to_wstring(row) + L"," + std::to_wstring(column) + L" " +
                  std::wstring(list.GetItemText(static_cast<int>(row), static_cast<int>(column)).GetString()));
    return 0;
  }
  LRESULT OnChosen(WPARAM row, LPARAM column) {
    log.push_back(L"choose " + std::to_wstring(row) + L"," + std::to_wstring(column) + L" #" +
                  std::to_wstring(list.GetChosenItem()));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CellsDlg, CDialog)
  ON_MESSAGE(W_Cls_ListCtrl_::kCellEdited, OnEdited)
  ON_MESSAGE(W_Cls_ListCtrl_::kCellComboChosen, OnChosen)
END_MESSAGE_MAP()

class CellListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dlg.Create(IDD_CELLS));
    driver = DialogDriver(dlg);
  }
  UiSession ui;
  CellsDlg dlg;
  DialogDriver driver{static_cast<HWND>(nullptr)};
};

TEST_F(CellListTest, EachEditorKindKeepsWhatItAllowsAndTellsTheParentRowAndColumn) {
  struct Case {
    int row, column;
    std::wstring typed, kept, heard;
  } cases[] = {
      {1, 1, L"屋面层", L"屋面层", L"edit 1,1 屋面层"},
      {0, 1, std::wstring(300, L'x'), std::wstring(250, L'x'), L"edit 0,1 " + std::wstring(250, L'x')},
      {0, 3, L"3a6-00", L"3600", L"edit 0,3 3600"},
      {0, 3, L"12345678901234", L"123456789012", L"edit 0,3 123456789012"},
      {1, 4, L"-3.5.0m", L"-3.50", L"edit 1,4 -3.50"},
      {1, 4, L"1-2", L"12", L"edit 1,4 12"},
      {1, 2, L"2", L"2", L"choose 1,2 #1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    dlg.log.clear();
    EXPECT_TRUE(driver.RunActions(L"cell 1116 " + std::to_wstring(c.row) + L" " + std::to_wstring(c.column) + L" " +
                                  c.typed));
    EXPECT_EQ(std::wstring(dlg.list.GetItemText(c.row, c.column).GetString()), c.kept);
    EXPECT_EQ(dlg.log, std::vector<std::wstring>{c.heard});
    EXPECT_EQ(dlg.list.GetCellEditor(), nullptr);
  }
}

TEST_F(CellListTest, TheEditorCommitsWhenTheFocusMovesToAnotherControl) {
  CWnd* editor = dlg.list.OpenCellEditor(0, 3);
  ASSERT_NE(editor, nullptr);
  editor->SetWindowText(L"4200");
  driver.Type(IDC_OTHER, L"");
  EXPECT_EQ(std::wstring(dlg.list.GetItemText(0, 3).GetString()), L"4200");
  EXPECT_EQ(dlg.log, std::vector<std::wstring>{L"edit 0,3 4200"});
}

TEST_F(CellListTest, CellsThatCannotBeEditedAreRefused) {
  EXPECT_EQ(dlg.list.OpenCellEditor(0, 0), nullptr);
  EXPECT_EQ(dlg.list.OpenCellEditor(5, 1), nullptr);
  bool ok = true;
  EXPECT_NONFATAL_FAILURE(ok = driver.RunActions(L"cell 1116 0 0 9"), "cell 0,0 of control 1116 is not editable");
  EXPECT_FALSE(ok);
  EXPECT_NONFATAL_FAILURE(ok = driver.RunActions(L"cell 1116 0 2 7"), "has no entry \"7\"");
  EXPECT_FALSE(ok);
  EXPECT_NONFATAL_FAILURE(driver.RunActions(L"cell 1117 0 1 9"), "control 1117 has no editable cells");
  EXPECT_EQ(std::wstring(dlg.list.GetItemText(0, 0).GetString()), L"1");
  EXPECT_EQ(std::wstring(dlg.list.GetItemText(0, 2).GetString()), L"1");
  EXPECT_TRUE(dlg.log.empty());
}

TEST_F(CellListTest, SelectPicksOneRowAndRefusesWhatIsNoRowOfAListView) {
  dlg.list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_TRUE(driver.RunActions(L"select 1116 1"));
  EXPECT_EQ(dlg.list.GetNextItem(-1, LVNI_SELECTED), 1);
  EXPECT_EQ(dlg.list.GetNextItem(1, LVNI_SELECTED), -1);
  EXPECT_NONFATAL_FAILURE(driver.RunActions(L"select 1116 2"), "control 1116 has no row 2");
  EXPECT_NONFATAL_FAILURE(driver.RunActions(L"select 1117 0"), "control 1117 is not a list view");
  EXPECT_EQ(dlg.list.GetNextItem(-1, LVNI_SELECTED), 1);
}

}  // namespace
