// A sample dialog written the way library dialogs are written (template, members, data exchange,
// message map), driven end to end without a display.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <afxwin.h>
#include "mfc/ui/templates.h"
#include "uitest/ui_session.h"

using zavplat::testing::UiSession;
using zavplat::ui::DialogDriver;

namespace {

enum : int { IDD_STOREY = 5001, IDC_NAME = 1001, IDC_HEIGHT = 1002, IDC_LOAD = 1003, IDC_KIND_A = 1004,
             IDC_KIND_B = 1005, IDC_SAME = 1006, IDC_MORE = 1007, IDC_LIST = 1008, IDD_CHILD = 5002 };

void RegisterTemplates() {
  using zavplat::ui::DialogItem;
  static bool done = false;
  if (done) return;
  done = true;
  zavplat::ui::DialogTemplate t;
  t.id = IDD_STOREY;
  t.caption = L"楼层参数";
  t.cx = 200;
  t.cy = 120;
  t.items = {
      DialogItem{IDC_NAME, L"Edit", L"", 10, 10, 80, 12, WS_TABSTOP},
      DialogItem{IDC_HEIGHT, L"Edit", L"", 10, 26, 80, 12, WS_TABSTOP},
      DialogItem{IDC_LOAD, L"Edit", L"", 10, 42, 80, 12, WS_TABSTOP},
      DialogItem{IDC_KIND_A, L"Button", L"标准层", 10, 58, 60, 10, BS_AUTORADIOBUTTON | WS_GROUP},
      DialogItem{IDC_KIND_B, L"Button", L"结构层", 80, 58, 60, 10, BS_AUTORADIOBUTTON},
      DialogItem{IDC_SAME, L"Button", L"同层高", 10, 72, 60, 10, BS_AUTOCHECKBOX | WS_GROUP, false, true},
      DialogItem{IDC_MORE, L"Button", L"更多...", 80, 72, 40, 12, BS_PUSHBUTTON},
      DialogItem{IDC_LIST, L"ComboBox", L"", 10, 86, 80, 60, CBS_DROPDOWNLIST},
      DialogItem{IDOK, L"Button", L"确定", 100, 100, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      DialogItem{IDCANCEL, L"Button", L"取消", 150, 100, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  zavplat::ui::RegisterDialogTemplate(nullptr, t);
  zavplat::ui::DialogTemplate child;
  child.id = IDD_CHILD;
  child.caption = L"更多";
  child.items = {DialogItem{IDOK, L"Button", L"确定", 0, 0, 40, 14, BS_DEFPUSHBUTTON}};
  zavplat::ui::RegisterDialogTemplate(nullptr, child);
}

class StoreyDlg : public CDialog {
 public:
  StoreyDlg() : CDialog(IDD_STOREY) { RegisterTemplates(); }
  CString name = L"1层";
  int height = 3000;
  double load = 2.0;
  int kind = 0;
  int changes = 0;
  int moreResult = 0;
  bool endTwice = false;
  bool refuseMore = false;  // "更多..." refuses, as a dialog does with a value out of its range
  CComboBox grades;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_NAME, name);
    DDX_Text(dx, IDC_HEIGHT, height);
    DDV_MinMaxInt(dx, height, 100, 20000);
    DDX_Text(dx, IDC_LOAD, load);
    DDX_Radio(dx, IDC_KIND_A, kind);
    DDX_Control(dx, IDC_LIST, grades);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    grades.AddString(L"C30");
    grades.AddString(L"C35");
    grades.SetCurSel(0);
    return TRUE;
  }
  void OnOK() override {
    CDialog::OnOK();
    if (endTwice) EndDialog(IDCANCEL);  // a handler that ends twice: the last code counts
  }
  void OnHeightChanged() { ++changes; }
  void OnKindClickedRange(UINT) { GetDlgItem(IDC_SAME)->EnableWindow(IsDlgButtonChecked(IDC_KIND_B)); }
  void OnMore() {
    if (refuseMore) return zavplat::ScriptedInput::Instance().Refuse(L"层高 0: out of range");
    CDialog child(IDD_CHILD, this);
    moreResult = static_cast<int>(child.DoModal());
    if (AfxMessageBox(L"保存修改吗?", MB_YESNO) == IDYES) ++changes;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StoreyDlg, CDialog)
  ON_EN_CHANGE(IDC_HEIGHT, OnHeightChanged)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_KIND_A, IDC_KIND_B, OnKindClickedRange)
  ON_BN_CLICKED(IDC_MORE, OnMore)
END_MESSAGE_MAP()

}  // namespace

TEST(SampleDialog, InitTypeOkWithARangeErrorThenOk) {
  UiSession ui;
  StoreyDlg dlg;
  ui.OnModal(IDD_STOREY, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(), L"楼层参数");
    EXPECT_EQ(d.Text(IDC_NAME), L"1层");
    EXPECT_EQ(d.Text(IDC_HEIGHT), L"3000");
    EXPECT_EQ(d.Text(IDC_LOAD), L"2");
    EXPECT_TRUE(d.Checked(IDC_KIND_A));
    EXPECT_EQ(d.Items(IDC_LIST), (std::vector<std::wstring>{L"C30", L"C35"}));
    d.Type(IDC_NAME, L"屋面");
    d.Type(IDC_HEIGHT, L"50000");
    d.Click(IDOK);
    EXPECT_TRUE(d.IsOpen());
    EXPECT_TRUE(d.HasFocus(IDC_HEIGHT));
    d.Type(IDC_HEIGHT, L"3600");
    d.Click(IDOK);
    EXPECT_FALSE(d.IsOpen());
  });
  ui.ExpectMessageBox(L"Please enter an integer between 100 and 20000.");
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.name, L"屋面");
  EXPECT_EQ(dlg.height, 3600);
}

// A real shows as MFC 12's run-time writes "%.*g": three exponent digits.
TEST(SampleDialog, RealsShowInTheRunTimesNumberText) {
  UiSession ui;
  StoreyDlg dlg;
  dlg.load = 2.5e-5;
  ui.OnModal(IDD_STOREY, [&](DialogDriver& d) {
    EXPECT_EQ(d.Text(IDC_LOAD), L"2.5e-005");
    d.Click(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(SampleDialog, ExchangeStopsAtTheFirstFailureAndEarlierMembersKeepTheirNewValues) {
  UiSession ui;
  StoreyDlg dlg;
  ui.OnModal(IDD_STOREY, [&](DialogDriver& d) {
    d.Type(IDC_NAME, L"二层");
    d.Type(IDC_HEIGHT, L"12x");
    d.Type(IDC_LOAD, L"9.5");
    d.Click(IDOK);
    EXPECT_EQ(dlg.name, L"二层");  // exchanged before the failure
    EXPECT_EQ(dlg.load, 2.0);      // after it: untouched
    d.Click(IDCANCEL);
  });
  ui.ExpectMessageBox(L"Please enter an integer.");
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.height, 3000);
}

TEST(SampleDialog, ARealMustBeAFiniteNumberOfItsType) {
  for (const wchar_t* text : {L"nan", L"inf", L"-INF", L"1e400", L"9.5abc", L""}) {
    UiSession ui;
    StoreyDlg dlg;
    ui.OnModal(IDD_STOREY, [&](DialogDriver& d) {
      d.Type(IDC_LOAD, text);
      d.Click(IDOK);
      EXPECT_TRUE(d.IsOpen()) << zavplat::Utf8FromWide(text);
      d.Click(IDCANCEL);
    });
    ui.ExpectMessageBox(L"Please enter a number.");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.load, 2.0);
  }
}

TEST(SampleDialog, SettingAFieldsTextRaisesItsChangeNotificationOnlyWhenItChanges) {
  UiSession ui;
  StoreyDlg dlg;
  ui.OnModal(IDD_STOREY, [&](DialogDriver& d) {
    int afterInit = dlg.changes;  // loading "3000" into the empty field is one change
    EXPECT_EQ(afterInit, 1);
    d.Type(IDC_HEIGHT, L"3300");
    dlg.SetDlgItemText(IDC_HEIGHT, L"3400");
    EXPECT_EQ(dlg.changes, afterInit + 2);
    dlg.UpdateData(FALSE);  // the member still says 3000: the text changes again
    EXPECT_EQ(dlg.changes, afterInit + 3);
    dlg.UpdateData(FALSE);  // same text: no notification
    EXPECT_EQ(dlg.changes, afterInit + 3);
    d.Click(IDCANCEL);
  });
  dlg.DoModal();
}

TEST(SampleDialog, TheLastEndDialogOfAHandlerWins) {
  UiSession ui;
  StoreyDlg dlg;
  dlg.endTwice = true;
  ui.OnModal(IDD_STOREY, [&](DialogDriver& d) { d.Click(IDOK); });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.height, 3000);
}

TEST(SampleDialog, NestedModalsAndBoxesAreAnsweredInOrderFromOneQueue) {
  UiSession ui;
  StoreyDlg dlg;
  ui.OnModal(IDD_STOREY, [&](DialogDriver& d) {
    d.Click(IDC_MORE);
    EXPECT_EQ(dlg.moreResult, IDOK);
    d.Click(IDCANCEL);
  });
  ui.OnModal(IDD_CHILD, [](DialogDriver& d) { d.Click(IDOK); });
  ui.ExpectMessageBox(L"保存修改吗?", IDYES);
  dlg.DoModal();
  EXPECT_EQ(ui.MessageBoxes(), (std::vector<std::wstring>{L"保存修改吗?"}));
}

TEST(SampleDialog, ADisabledControlRefusesTheUserAndEnablingFollowsTheRadio) {
  UiSession ui;
  StoreyDlg dlg;
  ui.OnModal(IDD_STOREY, [&](DialogDriver& d) {
    EXPECT_FALSE(d.Enabled(IDC_SAME));
    EXPECT_NONFATAL_FAILURE(d.Click(IDC_SAME), "control 1006 is disabled");
    d.Click(IDC_KIND_B);
    EXPECT_TRUE(d.Checked(IDC_KIND_B));
    EXPECT_FALSE(d.Checked(IDC_KIND_A));
    EXPECT_TRUE(d.Enabled(IDC_SAME));
    d.Click(IDOK);
  });
  dlg.DoModal();
  EXPECT_EQ(dlg.kind, 1);
}

TEST(SampleDialog, EnterPressesTheDefaultButtonAndEscCancels) {
  UiSession ui;
  StoreyDlg a, b;
  ui.OnModal(IDD_STOREY, [](DialogDriver& d) { d.Key(VK_RETURN); });
  ui.OnModal(IDD_STOREY, [](DialogDriver& d) { d.Key(VK_ESCAPE); });
  EXPECT_EQ(a.DoModal(), IDOK);
  EXPECT_EQ(b.DoModal(), IDCANCEL);
}

TEST(SampleDialog, AnUnansweredModalCancelsAndAFailureIsReportedInStrictMode) {
  UiSession ui;
  StoreyDlg dlg;
  INT_PTR result = 0;
  EXPECT_NONFATAL_FAILURE(result = dlg.DoModal(), "no answer");
  EXPECT_EQ(result, IDCANCEL);
}

TEST(SampleDialog, ScriptedActionsDriveADialogForZavs) {
  UiSession ui;
  StoreyDlg dlg;
  zavplat::ScriptedInput::Instance().Push(zavplat::answers::DialogAction(L"type 1002 4200; choose 1008 C35; ok"));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.height, 4200);
}

// A refused value ends the scripted actions: the dialog is cancelled, nothing after the refusal
// runs, and the answers queued behind are dropped with the refusal's error entry.
TEST(SampleDialog, ARefusedValueCancelsTheDialogAndDropsWhatFollows) {
  UiSession ui;
  StoreyDlg dlg;
  dlg.refuseMore = true;
  auto& in = zavplat::ScriptedInput::Instance();
  in.Push(zavplat::answers::DialogAction(L"type 1002 4200; click 1007; type 1002 3900; ok"));
  in.Push(zavplat::answers::Point(0, 0, 0));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.height, 3000);
  EXPECT_EQ(in.Pending(), 0u);
  EXPECT_TRUE(zavplat::testing::TranscriptHas({{L"error", L"层高 0: out of range"},
                                               {L"input", L"1 unused answer(s) dropped with the refusal"}}));
}
