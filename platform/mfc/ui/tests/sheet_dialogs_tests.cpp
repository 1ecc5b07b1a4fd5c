// Property sheets and pages, pages on a bare tab, the grid kit, rich edit, the common dialogs and
// the host's control bar.
#include <gtest/gtest.h>

#include <GridCtrl.h>
#include <QControlBar.h>
#include <afxdlgs.h>

#include "mfc/ui/control_views.h"
#include "mfc/ui/templates.h"
#include "uitest/ui_session.h"

using zavplat::testing::UiSession;
using zavplat::ui::DialogDriver;
using zavplat::ui::GridView;
using zavplat::ui::SheetView;

namespace {

enum : int { IDD_PAGE_A = 9301, IDD_PAGE_B = 9302, IDD_PAGE_C = 9303, IDD_FRAME = 9304, IDC_SPAN = 1201,
             IDC_TAB = 1202, IDC_PANE = 1203, IDC_GRID = 1204 };

void RegisterTemplates() {
  static bool done = false;
  if (done) return;
  done = true;
  using zavplat::ui::DialogTemplate;
  for (int id : {IDD_PAGE_A, IDD_PAGE_B, IDD_PAGE_C}) {
    DialogTemplate t;
    t.id = id;
    t.caption = id == IDD_PAGE_A ? L"平面网格" : id == IDD_PAGE_B ? L"门式刚架" : L"设计参数";
    t.cx = 200;
    t.cy = 150;
    t.items = {{IDC_SPAN, L"Edit", L"", 10, 10, 60, 12, WS_TABSTOP}};
    zavplat::ui::RegisterDialogTemplate(nullptr, t);
  }
  DialogTemplate f;
  f.id = IDD_FRAME;
  f.caption = L"控制参数";
  f.style = WS_VISIBLE;
  f.cx = 403;
  f.cy = 439;
  f.items = {{IDC_TAB, L"SysTabControl32", L"", 0, 0, 402, 368, 0},
             {IDC_PANE, L"RichEdit20W", L"", 0, 368, 402, 52, ES_MULTILINE | ES_READONLY}};
  zavplat::ui::RegisterDialogTemplate(nullptr, f);
}

std::vector<std::wstring>& Log() {
  static std::vector<std::wstring> log;
  return log;
}

// A page whose span must lie in 1..100 to be left.
class SpanPage : public CPropertyPage {
 public:
  SpanPage(UINT id, const wchar_t* name) : CPropertyPage(id), name_(name) {}
  int span = 10;
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_SPAN, span);
    DDV_MinMaxInt(dx, span, 1, 100);
  }
  BOOL OnInitDialog() override {
    Log().push_back(name_ + L" init");
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    Log().push_back(name_ + L" active");
    return CPropertyPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    BOOL ok = CPropertyPage::OnKillActive();
    Log().push_back(name_ + (ok ? L" left" : L" kept"));
    return ok;
  }
  BOOL OnApply() override {
    Log().push_back(name_ + L" apply");
    return CPropertyPage::OnApply();
  }
  void OnReset() override { Log().push_back(name_ + L" reset"); }

 private:
  std::wstring name_;
};

class QuickSheet : public CPropertySheet {
 public:
  QuickSheet() : CPropertySheet(L"快速建模") {
    AddPage(&a);
    AddPage(&b);
    AddPage(&c);
  }
  SpanPage a{IDD_PAGE_A, L"A"}, b{IDD_PAGE_B, L"B"}, c{IDD_PAGE_C, L"C"};
};

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTemplates();
    Log().clear();
  }
  UiSession ui;
};

TEST_F(SheetTest, PagesAreCreatedOnFirstShowAndOkAppliesOnlyCreatedPages) {
  QuickSheet sheet;
  ui.OnModal(IDD_PAGE_A, [](DialogDriver& d) {
    SheetView view(d);
    EXPECT_EQ(view.ActiveIndex(), 0);
    EXPECT_FALSE(view.PageCreated(1));
    EXPECT_EQ(d.Text(0), L"快速建模");
    view.ClickTab(1);
    EXPECT_EQ(view.ActiveIndex(), 1);
    view.Page(1).Type(IDC_SPAN, L"20");
    d.Click(IDOK);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"A init", L"A active", L"A left", L"B init", L"B active", L"B left",
                                              L"A apply", L"B apply"}));
  EXPECT_EQ(sheet.b.span, 20);
}

TEST_F(SheetTest, APageThatRefusesToBeLeftStaysActive) {
  QuickSheet sheet;
  ui.OnModal(IDD_PAGE_A, [](DialogDriver& d) {
    SheetView view(d);
    view.Page(0).Type(IDC_SPAN, L"500");
    view.ClickTab(2);
    EXPECT_EQ(view.ActiveIndex(), 0);
    EXPECT_FALSE(view.PageCreated(2));
    d.Click(IDOK);  // refused again: the sheet stays open
    EXPECT_TRUE(d.IsOpen());
    d.Click(IDCANCEL);
  });
  // The range message's wording belongs to the data exchange: any text is taken here.
  ui.ExpectMessageBox(L"").ExpectMessageBox(L"");
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"A init", L"A active", L"A kept", L"A kept", L"A reset"}));
}

TEST_F(SheetTest, ApplyNowIsEnabledByAModifiedPageAndKeepsTheSheetOpen) {
  QuickSheet sheet;
  ui.OnModal(IDD_PAGE_A, [&](DialogDriver& d) {
    EXPECT_FALSE(d.Enabled(ID_APPLY_NOW));
    sheet.a.SetModified();
    EXPECT_TRUE(d.Enabled(ID_APPLY_NOW));
    d.Click(ID_APPLY_NOW);
    EXPECT_TRUE(d.IsOpen());
    EXPECT_FALSE(d.Enabled(ID_APPLY_NOW));
    d.Click(IDCANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(Log(), (std::vector<std::wstring>{L"A init", L"A active", L"A left", L"A apply", L"A reset"}));
}

// Pages created as children of a bare tab control, as a dialog may do without a sheet.
class FrameDlg : public CDialog {
 public:
  FrameDlg() : CDialog(IDD_FRAME) {}
  CTabCtrl tab;
  CRichEditCtrl pane;
  SpanPage general{IDD_PAGE_A, L"通用"};
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_TAB, tab);
    DDX_Control(dx, IDC_PANE, pane);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    tab.InsertItem(0, L"通用");
    general.Create(IDD_PAGE_A, &tab);
    general.ShowWindow(SW_SHOW);
    return TRUE;
  }
};

TEST_F(SheetTest, PageOnABareTabIsAChildOfTheTab) {
  FrameDlg frame;
  ASSERT_TRUE(frame.Create(IDD_FRAME));
  EXPECT_EQ(frame.general.GetParent()->GetParent(), &frame);  // the page's grandparent is the dialog
  EXPECT_TRUE(frame.general.IsWindowVisible());
  DialogDriver page(frame.general);
  page.Type(IDC_SPAN, L"33");
  EXPECT_TRUE(frame.general.UpdateData(TRUE));
  EXPECT_EQ(frame.general.span, 33);
}

TEST_F(SheetTest, RichEditCountsCrLfAsOneCharacterAndKeepsFormatRuns) {
  FrameDlg frame;
  ASSERT_TRUE(frame.Create(IDD_FRAME));
  CRichEditCtrl& pane = frame.pane;
  pane.SetWindowText(L"标题:\r\n说明关键词");
  EXPECT_EQ(pane.GetTextLengthEx(), 9);
  EXPECT_EQ(pane.GetTextLength(), 10);  // the window text reads back with CR LF
  CString window;
  pane.GetWindowText(window);
  EXPECT_EQ(window, L"标题:\r\n说明关键词");
  CHARFORMAT2 bold{};
  bold.dwMask = CFM_BOLD;
  bold.dwEffects = CFE_BOLD;
  pane.SetSel(0, 2);
  pane.SetSelectionCharFormat(bold);
  CHARFORMAT2 keyword{};
  keyword.dwMask = CFM_BOLD | CFM_COLOR;
  keyword.dwEffects = CFE_BOLD;
  keyword.crTextColor = RGB(0, 0, 255);
  pane.SetSel(6, 9);
  pane.SetSelectionCharFormat(keyword);
  DialogDriver d(frame);
  zavplat::ui::RichEditView view(d, IDC_PANE);
  EXPECT_EQ(view.Text(), L"标题:\r说明关键词");
  EXPECT_EQ(view.BoldRanges(), (std::vector<std::pair<long, long>>{{0, 2}, {6, 9}}));
  EXPECT_EQ(pane.GetTextRange(6, 9), L"关键词");
  EXPECT_EQ(view.FormatAt(6).color, RGB(0, 0, 255));
  EXPECT_TRUE(view.FormatAt(5).autoColor);
  // Text put in takes the format where it goes; a focus loss leaves no selection.
  pane.SetSel(6, 6);
  pane.ReplaceSel(L"新");
  EXPECT_EQ(pane.GetTextRange(6, 10), L"新关键词");
  EXPECT_TRUE(view.FormatAt(6).bold);
  pane.SetSel(0, -1);
  pane.SendMessage(WM_KILLFOCUS, 0, 0);
  long start = 0, end = 0;
  pane.GetSel(start, end);
  EXPECT_EQ(start, end);
}

// ---- Grid kit -------------------------------------------------------------------------------

class GridDlg : public CDialog {
 public:
  GridDlg() : CDialog(IDD_FRAME) {}
  CGridCtrl grid;
  std::vector<std::wstring> log;
  LRESULT endAnswer = 0;
  LRESULT beginAnswer = 0;
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    grid.Create(CRect(0, 0, 400, 200), this, IDC_GRID);
    grid.SetColumnCount(3);
    grid.SetRowCount(3);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetItemText(1, 1, L"1500");
    grid.SetItemState(2, 1, grid.GetItemState(2, 1) | GVIS_READONLY);
    grid.SetItemBkColour(2, 1, RGB(220, 220, 220));
    return TRUE;
  }
  BOOL OnNotify(WPARAM w, LPARAM l, LRESULT* r) override {
    auto* nm = reinterpret_cast<NM_GRIDVIEW*>(l);
    if (nm->hdr.idFrom == IDC_GRID && (nm->hdr.code == GVN_BEGINLABELEDIT || nm->hdr.code == GVN_ENDLABELEDIT)) {
      bool begin = nm->hdr.code == GVN_BEGINLABELEDIT;
      log.push_back(std::wstring(begin ? L"begin " : L"end ") + std::to_wstring(nm->iRow) + L"," +
                    std::to_wstring(nm->iColumn) + L" " + std::wstring(grid.GetItemText(nm->iRow, nm->iColumn).GetString()));
      *r = begin ? beginAnswer : endAnswer;
      return TRUE;
    }
    return CDialog::OnNotify(w, l, r);
  }
};

TEST_F(SheetTest, GridEditTellsTheOwnerBeforeAndAfterWithTheNewTextInTheCell) {
  GridDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_FRAME));
  DialogDriver d(dlg);
  GridView grid(d, IDC_GRID);
  EXPECT_TRUE(grid.EditCell(1, 1, L"1600"));
  EXPECT_EQ(dlg.log, (std::vector<std::wstring>{L"begin 1,1 1500", L"end 1,1 1600"}));
  EXPECT_EQ(grid.State(1, 1) & GVIS_MODIFIED, static_cast<UINT>(GVIS_MODIFIED));

  dlg.log.clear();
  EXPECT_TRUE(grid.EditCell(1, 1, L"1600"));  // unchanged: no end notification
  EXPECT_EQ(dlg.log, std::vector<std::wstring>{L"begin 1,1 1600"});

  dlg.endAnswer = -1;  // the owner refuses: the old text comes back
  EXPECT_TRUE(grid.EditCell(1, 1, L"abc"));
  EXPECT_EQ(grid.Text(1, 1), L"1600");
}

TEST_F(SheetTest, ReadOnlyFixedOrRefusedCellsOpenNoEditor) {
  GridDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_FRAME));
  DialogDriver d(dlg);
  GridView grid(d, IDC_GRID);
  EXPECT_TRUE(grid.ReadOnly(2, 1));
  EXPECT_EQ(grid.BackColour(2, 1), RGB(220, 220, 220));
  EXPECT_FALSE(grid.EditCell(2, 1, L"1"));
  EXPECT_FALSE(grid.EditCell(0, 1, L"1"));
  dlg.beginAnswer = -1;
  EXPECT_FALSE(grid.EditCell(1, 2, L"1"));
  EXPECT_EQ(dlg.log, std::vector<std::wstring>{L"begin 1,2 "});
  // Changing a cell's class keeps what it showed.
  dlg.grid.SetItemText(1, 2, L"x");
  ASSERT_TRUE(dlg.grid.SetCellType(1, 2, RUNTIME_CLASS(CGridCellCheck)));
  auto* check = dynamic_cast<CGridCellCheck*>(dlg.grid.GetCell(1, 2));
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(grid.Text(1, 2), L"x");
  EXPECT_FALSE(check->SetCheck(TRUE));
  EXPECT_TRUE(check->GetCheck());
}

// ---- Common dialogs ------------------------------------------------------------------------

TEST_F(SheetTest, FileDialogGivesThePathItsPartsOrCancel) {
  struct Case {
    BOOL open;
    const wchar_t* answer;
    INT_PTR result;
    const wchar_t* path;
    const wchar_t* name;
    const wchar_t* ext;
    const wchar_t* title;
  };
  const Case cases[] = {
      {TRUE, L"D:\\p\\工程.zav", IDOK, L"D:\\p\\工程.zav", L"工程.zav", L"zav", L"工程"},
      {FALSE, L"D:\\p\\new", IDOK, L"D:\\p\\new.zav", L"new.zav", L"zav", L"new"},  // save adds the default extension
      {TRUE, L"", IDCANCEL, L"", L"", L"", L""},
  };
  for (const Case& c : cases) {
    ui.ExpectFileDialog(c.answer);
    CFileDialog dlg(c.open, L"zav", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"zav File|*.zav;|ALL File|*.*;||");
    EXPECT_EQ(dlg.DoModal(), c.result) << c.answer;
    EXPECT_EQ(dlg.GetPathName(), c.path);
    EXPECT_EQ(dlg.GetFileName(), c.name);
    EXPECT_EQ(dlg.GetFileExt(), c.ext);
    EXPECT_EQ(dlg.GetFileTitle(), c.title);
  }
}

TEST_F(SheetTest, ColourDialogsTakeTheAnsweredColourOrKeepTheStart) {
  zavplat::ScriptedInput::Instance().Push(zavplat::answers::Value(L"255,128,0"));
  CMFCColorDialog mfc(RGB(0, 0, 0));
  EXPECT_EQ(mfc.DoModal(), IDOK);
  EXPECT_EQ(mfc.GetColor(), RGB(255, 128, 0));
  zavplat::ScriptedInput::Instance().Push(zavplat::answers::Value(L""));
  CColorDialog plain(RGB(1, 2, 3));
  EXPECT_EQ(plain.DoModal(), IDCANCEL);
  EXPECT_EQ(plain.GetColor(), RGB(1, 2, 3));
}

TEST_F(SheetTest, FolderBrowserGivesAFileSystemPathOrNothing) {
  ui.ExpectFileDialog(L"D:\\工程\\输出");
  LPITEMIDLIST root = nullptr;
  ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &root), S_OK);
  wchar_t path[MAX_PATH] = L"x";
  EXPECT_FALSE(SHGetPathFromIDListW(root, path));  // the drives have no path
  wchar_t name[MAX_PATH] = {};
  BROWSEINFOW bi{nullptr, root, name, L"指定路径", 0, nullptr, 0, 0};
  LPITEMIDLIST chosen = SHBrowseForFolderW(&bi);
  ASSERT_NE(chosen, nullptr);
  EXPECT_TRUE(SHGetPathFromIDListW(chosen, path));
  EXPECT_STREQ(path, L"D:\\工程\\输出");
  EXPECT_STREQ(name, L"输出");
  CoTaskMemFree(chosen);
  CoTaskMemFree(root);
  ui.ExpectFileDialog(L"");
  EXPECT_EQ(SHBrowseForFolderW(&bi), nullptr);
}

// ---- Control bar ----------------------------------------------------------------------------

TEST_F(SheetTest, ClosingABarRunsItsHandlerWhichMayDeleteIt) {
  auto* bar = new QControlBar;
  ASSERT_TRUE(bar->Create(L"工程对比列表", nullptr));
  bar->SetDockableZonalStamp(6);
  bar->SetZonalStamp(4);
  auto* child = new CDialog(IDD_PAGE_A);
  ASSERT_TRUE(child->Create(IDD_PAGE_A));
  bar->SetChildDialog(child);
  EXPECT_EQ(child->GetParent(), bar);
  EXPECT_TRUE(child->IsWindowVisible());
  int calls = 0;
  bar->SetCloseHandler([&] {
    ++calls;
    delete child;
    delete bar;
    return 1;
  });
  DialogDriver inBar(*child);
  EXPECT_EQ(zavplat::ui::CloseBar(inBar), 1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
