// The other grid kit's registered messages and in-place drop-down list; tool-tip text requests.
#include <gtest/gtest.h>

#include <BCGPGridCtrl.h>

#include "mfc/ui/control_views.h"
#include "mfc/ui/templates.h"
#include "uitest/ui_session.h"

using zavplat::testing::UiSession;
using zavplat::ui::BcgGridView;
using zavplat::ui::DialogDriver;

namespace {

enum : int { IDD_PANELS = 9401, IDC_NOTE = 1301 };

// Keeps the chosen entry's index and writes the entry's leading number into the editor.
class ComboItem : public CBCGPGridItem {
 public:
  explicit ComboItem(const _variant_t& v) : CBCGPGridItem(v) {}
  int chosen = -1;
  void OnSelectCombo() override {
    chosen = m_pWndCombo->GetCurSel();
    if (chosen < 0) return;
    CString entry;
    m_pWndCombo->GetLBText(chosen, entry);
    CString number;
    number.Format(L"%d", _wtoi(entry));
    m_pWndInPlace->SetWindowText(number);
    OnUpdateValue();
  }
};

class PanelsDlg : public CDialog {
 public:
  PanelsDlg() : CDialog(IDD_PANELS) {}
  CBCGPGridCtrl grid;
  std::vector<std::wstring> log;
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    grid.InsertColumn(0, L"序号", globalUtils.ScaleByDPI(40));
    grid.InsertColumn(1, L"子板宽度", 100);
    grid.InsertColumn(2, L"板缝宽度", 100);
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 240, 200), this, 1);
    for (int i = 0; i < 2; ++i) {
      CBCGPGridRow* row = grid.CreateRow(grid.GetColumnCount());
      row->GetItem(0)->SetValue(_variant_t(static_cast<long>(i + 1)));
      row->GetItem(0)->AllowEdit(FALSE);
      auto* width = new ComboItem(_variant_t(L"600"));
      width->AddOption(L"1200(1.20米板)");
      width->AddOption(L"__");
      row->ReplaceItem(1, width);
      row->GetItem(2)->SetValue(_variant_t(20L));
      row->SetData(1);
      grid.AddRow(row, FALSE);
    }
    return TRUE;
  }
  LRESULT OnSelChanged(WPARAM, LPARAM) {
    CBCGPGridItemID id = grid.GetCurSelItemID();
    log.push_back(L"sel " + std::to_wstring(id.m_nRow) + L"," + std::to_wstring(id.m_nColumn));
    return 1;
  }
  LRESULT OnItemChanged(WPARAM, LPARAM l) {
    auto* info = reinterpret_cast<BCGPGRID_ITEM_INFO*>(l);
    log.push_back(L"item " + std::to_wstring(info->nRow) + L"," + std::to_wstring(info->nCol) + L" " +
                  std::wstring(info->pItem->FormatItem().GetString()));
    return 1;
  }
  BOOL OnToolTipNeedText(UINT, NMHDR* nm, LRESULT* r) {
    auto* tip = reinterpret_cast<NMTTDISPINFOW*>(nm);
    int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(nm->idFrom));
    log.push_back(L"tip " + std::to_wstring(id));
    std::wcscpy(tip->szText, L"说明");
    *r = 0;
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PanelsDlg, CDialog)
  ON_REGISTERED_MESSAGE(BCGM_GRID_SEL_CHANGED, OnSelChanged)
  ON_REGISTERED_MESSAGE(BCGM_GRID_ITEM_CHANGED, OnItemChanged)
  ON_NOTIFY_EX(TTN_NEEDTEXTW, 0, OnToolTipNeedText)
END_MESSAGE_MAP()

class BcgGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      registered = true;
      zavplat::ui::DialogTemplate t;
      t.id = IDD_PANELS;
      t.caption = L"叠合板排布调整";
      t.cx = 200;
      t.cy = 200;
      t.style = WS_VISIBLE;
      t.items = {{IDC_NOTE, L"Static", L"*注", 0, 180, 100, 10, 0}};
      zavplat::ui::RegisterDialogTemplate(nullptr, t);
    }
    ASSERT_TRUE(dlg.Create(IDD_PANELS));
    driver = DialogDriver(dlg);
  }
  UiSession ui;
  PanelsDlg dlg;
  DialogDriver driver{static_cast<HWND>(nullptr)};
};

TEST_F(BcgGridTest, MovingTheCurrentCellAndEditingTellTheOwner) {
  BcgGridView grid(driver, 1);
  grid.Select(0, 1);
  grid.Select(0, 1);  // no move, no message
  EXPECT_TRUE(grid.EditItem(0, 2, L"30"));
  EXPECT_FALSE(grid.EditItem(1, 0, L"9"));  // not editable
  EXPECT_EQ(dlg.log, (std::vector<std::wstring>{L"sel 0,1", L"sel 0,2", L"item 0,2 30", L"sel 1,0"}));
  EXPECT_EQ(grid.Text(0, 2), L"30");
}

TEST_F(BcgGridTest, ChoosingFromTheDropDownListCommitsThroughTheItem) {
  BcgGridView grid(driver, 1);
  grid.ChooseOption(1, 1, L"1200(1.20米板)");
  auto* item = dynamic_cast<ComboItem*>(dlg.grid.GetRow(1)->GetItem(1));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->chosen, 0);
  EXPECT_EQ(grid.Text(1, 1), L"1200");
  EXPECT_EQ(dlg.log.back(), L"item 1,1 1200");
  grid.ChooseOption(1, 1, L"__");
  EXPECT_EQ(grid.Text(1, 1), L"0");
}

TEST_F(BcgGridTest, HoverAsksTheOwnerForTheToolTextNamingTheControlWindow) {
  EXPECT_EQ(zavplat::ui::Hover(driver, IDC_NOTE), L"说明");
  EXPECT_EQ(dlg.log.back(), L"tip 1301");
}

}  // namespace
