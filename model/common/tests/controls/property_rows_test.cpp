// Bounded property rows and the row classes of the library's property grids, driven through a
// real grid in a headless dialog.
#include <gtest/gtest.h>

#include <testkit/answers.h>
#include <testkit/transcript.h>

#include "controls/ControlNeighbours.h"
#include "controls/MFCGridProp.h"
#include "controls/PropertyGridClq.h"
#include "mfc/ui/control_views.h"
#include "mfc/ui/templates.h"
#include "uitest/ui_session.h"

using zavplat::testing::UiSession;
using zavplat::ui::DialogDriver;
using zavplat::ui::PropGridView;

namespace {

enum : int { IDD_ROWHOST = 9311, IDC_ROWGRID = 1401 };

class RowHost : public CDialog {
 public:
  RowHost() : CDialog(IDD_ROWHOST) {}
  CMFCPropertyGridCtrl_Clq grid;
  std::vector<std::pair<WPARAM, CMFCPropertyGridProperty*>> changes;
  std::vector<std::pair<WPARAM, CMFCPropertyGridProperty*>> nameClicks;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 320, 400), this, IDC_ROWGRID);
    return TRUE;
  }
  LRESULT OnPropertyChanged(WPARAM w, LPARAM l) {
    changes.emplace_back(w, reinterpret_cast<CMFCPropertyGridProperty*>(l));
    return 0;
  }
  LRESULT OnNameClick(WPARAM w, LPARAM l) {
    nameClicks.emplace_back(w, reinterpret_cast<CMFCPropertyGridProperty*>(l));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RowHost, CDialog)
  ON_REGISTERED_MESSAGE(AFX_WM_PROPERTY_CHANGED, OnPropertyChanged)
  ON_MESSAGE(WM_PROPGRID_NAMECLICK, OnNameClick)
END_MESSAGE_MAP()

class RowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zavplat::testing::RegisterHostDialog(IDD_ROWHOST, L"属性", 240, 300);
    ASSERT_TRUE(host.Create(IDD_ROWHOST));
    driver = DialogDriver(host);
  }
  void TearDown() override {
    zavctl::SetSectionTypeChooser(nullptr);
    zavctl::SetSectionTypeNameSource(nullptr);
    zavctl::SetDefinitionFilterEditor(nullptr);
  }
  template <class T>
  T* Add(T* prop) {
    host.grid.AddProperty(prop);
    return prop;
  }
  PropGridView View() { return PropGridView(driver, IDC_ROWGRID); }
  int Row(const wchar_t* name) { return View().Find(name); }
  std::size_t Logged(const std::wstring& text) {
    std::size_t n = 0;
    for (const auto& e : zavplat::Transcript::Instance().Entries())
      if (e.category == L"log" && e.text == text) ++n;
    return n;
  }

  UiSession ui;
  RowHost host;
  DialogDriver driver{static_cast<HWND>(nullptr)};
};

// ---- bounded property ------------------------------------------------------------------------

struct RangeCase {
  const char* what;
  COleVariant value;
  double low, high;
  const wchar_t* text;
  const wchar_t* message;  // null: accepted
};

TEST_F(RowTest, RangeCheckAcceptsBoundsAndRefusesOutsideWithTheRangeInTheMessage) {
  const RangeCase cases[] = {
      {"integer upper bound is inclusive", COleVariant(10L), 0, 5000, L"5000", nullptr},
      {"integer above the bound", COleVariant(10L), 0, 5000, L"5001", L"输入值必须在0与5000之间"},
      {"bounds 0.5 and 1.5 round to 1 and 2", COleVariant(1L), 0.5, 1.5, L"0", L"输入值必须在1与2之间"},
      {"rounded upper bound 2 is taken", COleVariant(1L), 0.5, 1.5, L"2", nullptr},
      {"-2.7 truncates to -2", COleVariant(1L), -2.7, 10, L"-3", L"输入值必须在-2与10之间"},
      {"-2 is inside", COleVariant(1L), -2.7, 10, L"-2", nullptr},
      {"short integers follow the same rule", COleVariant(short(1)), 0, 5, L"6", L"输入值必须在0与5之间"},
      {"real above the bound", COleVariant(0.5), 0.25, 0.75, L"0.8", L"输入值必须在0.25与0.75之间"},
      {"real lower bound is inclusive", COleVariant(0.5), 0.25, 0.75, L"0.25", nullptr},
      {"real text without a number counts as 0", COleVariant(0.5), 0.25, 0.75, L"abc", L"输入值必须在0.25与0.75之间"},
      {"real NaN is refused", COleVariant(0.5), 0.25, 0.75, L"nan", L"输入值必须在0.25与0.75之间"},
      {"texts are not checked", COleVariant(L"x"), 0, 1, L"999", nullptr},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    CMFCPropertyGridProperty_Clq prop(L"p", c.value, c.low, c.high);
    if (c.message) ui.ExpectMessageBox(c.message);
    EXPECT_EQ(prop.CheckRange(prop.GetValue(), c.text), c.message ? FALSE : TRUE);
    EXPECT_EQ(zavplat::ScriptedInput::Instance().Pending(), 0u);
  }
}

TEST_F(RowTest, PropertyWithoutRangeAcceptsAnyNumber) {
  CMFCPropertyGridProperty_Clq plain(L"p", COleVariant(5.0));
  EXPECT_FALSE(plain.HasRange());
  EXPECT_TRUE(plain.CheckRange(plain.GetValue(), L"123456"));
  CMFCPropertyGridProperty_Clq noRange(L"q", COleVariant(5L), 100, 1);
  EXPECT_TRUE(noRange.CheckRange(noRange.GetValue(), L"50"));
  auto* row = Add(new CMFCPropertyGridProperty_Clq(L"长度", COleVariant(5.0)));
  EXPECT_TRUE(View().EditProperty(Row(L"长度"), L"1e9"));
  EXPECT_DOUBLE_EQ(row->GetValue().dblVal, 1e9);
  EXPECT_EQ(host.changes.size(), 1u);
}

// While one range box is up, a second failing check of the same type must still refuse the
// value (and show no second box); a box of the other type still appears.
TEST_F(RowTest, SecondFailingCheckWhileTheBoxIsOpenIsRefusedWithoutASecondBox) {
  CMFCPropertyGridProperty_Clq real(L"r", COleVariant(0.5), 0.25, 0.75);
  CMFCPropertyGridProperty_Clq other(L"o", COleVariant(1.0), 0.0, 2.0);
  CMFCPropertyGridProperty_Clq whole(L"i", COleVariant(1L), 0, 5);
  BOOL nestedReal = TRUE, nestedRealInside = FALSE, nestedInt = TRUE;

  zavplat::Answer box = zavplat::answers::MsgBox(IDOK);
  box.text = L"输入值必须在0.25与0.75之间";
  box.during = [&] {
    nestedReal = other.CheckRange(other.GetValue(), L"9");
    nestedRealInside = other.CheckRange(other.GetValue(), L"1");
    nestedInt = whole.CheckRange(whole.GetValue(), L"7");  // its own box, answered next
  };
  zavplat::ScriptedInput::Instance().Push(box);
  ui.ExpectMessageBox(L"输入值必须在0与5之间");
  EXPECT_FALSE(real.CheckRange(real.GetValue(), L"0.8"));
  EXPECT_FALSE(nestedReal);
  EXPECT_TRUE(nestedRealInside);
  EXPECT_FALSE(nestedInt);
  EXPECT_EQ(ui.MessageBoxes().size(), 2u);

  // The flag is down again once the box closed.
  ui.ExpectMessageBox(L"输入值必须在0.00与2.00之间");
  EXPECT_FALSE(other.CheckRange(other.GetValue(), L"9"));
}

TEST_F(RowTest, IntegerBoxOpenSuppressesOnlyFurtherIntegerBoxes) {
  CMFCPropertyGridProperty_Clq a(L"a", COleVariant(1L), 0, 5);
  CMFCPropertyGridProperty_Clq b(L"b", COleVariant(1L), 0, 9);
  BOOL nested = TRUE;
  zavplat::Answer box = zavplat::answers::MsgBox(IDOK);
  box.text = L"输入值必须在0与5之间";
  box.during = [&] { nested = b.CheckRange(b.GetValue(), L"10"); };
  zavplat::ScriptedInput::Instance().Push(box);
  EXPECT_FALSE(a.CheckRange(a.GetValue(), L"6"));
  EXPECT_FALSE(nested);
  EXPECT_EQ(ui.MessageBoxes().size(), 1u);
}

TEST_F(RowTest, RealsShowTwoDecimalsAndUnchangedTextKeepsTheFullValueOnlyWithBounds) {
  auto* bounded = Add(new CMFCPropertyGridProperty_Clq(L"有界", COleVariant(3.14159), 0.0, 10.0));
  auto* free = Add(new CMFCPropertyGridProperty_Clq(L"无界", COleVariant(3.14159)));
  EXPECT_EQ(bounded->FormatProperty(), L"3.14");
  EXPECT_EQ(View().Rows()[Row(L"有界")].value, L"3.14");

  EXPECT_TRUE(View().EditProperty(Row(L"有界"), L"3.14"));
  EXPECT_DOUBLE_EQ(bounded->GetValue().dblVal, 3.14159);
  EXPECT_TRUE(host.changes.empty());

  EXPECT_TRUE(View().EditProperty(Row(L"无界"), L"3.14"));
  EXPECT_DOUBLE_EQ(free->GetValue().dblVal, 3.14);
}

TEST_F(RowTest, OutOfRangeEditKeepsTheEditorOpenAndInRangeEditNotifies) {
  auto* row = Add(new CMFCPropertyGridProperty_Clq(L"厚度", COleVariant(120L), 0, 1000));
  ui.ExpectMessageBox(L"输入值必须在0与1000之间");
  EXPECT_FALSE(View().EditProperty(Row(L"厚度"), L"1001"));
  EXPECT_TRUE(View().EditorOpen());
  EXPECT_EQ(row->GetValue().lVal, 120);
  EXPECT_TRUE(host.changes.empty());
  EXPECT_TRUE(View().EditProperty(Row(L"厚度"), L"250"));
  EXPECT_EQ(row->GetValue().lVal, 250);
  ASSERT_EQ(host.changes.size(), 1u);
  EXPECT_EQ(host.changes[0].first, static_cast<WPARAM>(IDC_ROWGRID));
}

TEST_F(RowTest, NameClickTellsTheOwnerWhichRowWasClicked) {
  Add(new CMFCPropertyGridProperty_Clq(L"甲", COleVariant(1L)));
  auto* second = Add(new CMFCGridProp(L"乙", COleVariant(2L)));
  View().ClickName(Row(L"乙"));
  ASSERT_EQ(host.nameClicks.size(), 1u);
  EXPECT_EQ(host.nameClicks[0].first, static_cast<WPARAM>(IDC_ROWGRID));
  EXPECT_EQ(host.nameClicks[0].second, second);
  EXPECT_FALSE(View().EditorOpen());
}

// ---- CMFCGridProp ----------------------------------------------------------------------------

TEST_F(RowTest, ListRowNotifiesOnlyWhenAValueIsChosenFromTheList) {
  auto* row = Add(new CMFCGridProp(L"材料", COleVariant(L"6:混凝土"), nullptr, 0, nullptr, nullptr, nullptr, 1));
  row->AddOption(L"6:混凝土");
  row->AddOption(L"5:钢");

  EXPECT_TRUE(View().EditProperty(Row(L"材料"), L"5:钢"));
  EXPECT_STREQ(row->GetValue().bstrVal, L"5:钢");
  EXPECT_TRUE(host.changes.empty());

  View().ChooseOption(Row(L"材料"), L"5:钢");  // the same text, chosen from the list
  ASSERT_EQ(host.changes.size(), 1u);
  EXPECT_EQ(host.changes[0].second, row);
  View().ChooseOption(Row(L"材料"), L"6:混凝土");
  EXPECT_EQ(host.changes.size(), 2u);
  EXPECT_STREQ(row->GetValue().bstrVal, L"6:混凝土");
}

TEST_F(RowTest, OrdinaryRowNotifiesTypedChanges) {
  auto* row = Add(new CMFCGridProp(L"名称", COleVariant(L"B1")));
  EXPECT_TRUE(View().EditProperty(Row(L"名称"), L"B1"));
  EXPECT_TRUE(host.changes.empty());
  EXPECT_TRUE(View().EditProperty(Row(L"名称"), L"B2"));
  EXPECT_EQ(host.changes.size(), 1u);
  EXPECT_STREQ(row->GetValue().bstrVal, L"B2");
}

TEST_F(RowTest, ListRowRefusesAChangedTextOutsideItsBounds) {
  auto* row = Add(new CMFCGridProp(L"高", COleVariant(500L), nullptr, 0, nullptr, nullptr, nullptr, 1, 0, 3000));
  ui.ExpectMessageBox(L"输入值必须在0与3000之间");
  EXPECT_FALSE(View().EditProperty(Row(L"高"), L"3001"));
  EXPECT_EQ(row->GetValue().lVal, 500);
}

TEST_F(RowTest, ListRowWithoutBoundsTakesAnyTypedNumber) {
  auto* row = Add(new CMFCGridProp(L"数", COleVariant(5L), nullptr, 0, nullptr, nullptr, nullptr, 1));
  EXPECT_TRUE(View().EditProperty(Row(L"数"), L"50"));
  EXPECT_EQ(row->GetValue().lVal, 50);
  EXPECT_TRUE(ui.MessageBoxes().empty());
}

TEST_F(RowTest, ValueListRowSplitsItsTextAtTheDelimiter) {
  host.grid.SetListDelimiter(L';');
  auto* list = new CMFCGridProp(L"尺寸", 0, TRUE, 1);
  auto* a = new CMFCGridProp(L"a", COleVariant(L""));
  auto* b = new CMFCGridProp(L"b", COleVariant(L""));
  list->AddSubItem(a);
  list->AddSubItem(b);
  Add(list);
  EXPECT_TRUE(View().EditProperty(Row(L"尺寸"), L"a; b"));
  EXPECT_STREQ(a->GetValue().bstrVal, L"a");
  EXPECT_STREQ(b->GetValue().bstrVal, L"b");
  EXPECT_TRUE(View().EditProperty(Row(L"尺寸"), L" x ;y;z"));  // more items than sub-rows
  EXPECT_STREQ(a->GetValue().bstrVal, L"x");
  EXPECT_STREQ(b->GetValue().bstrVal, L"y");
  EXPECT_TRUE(host.changes.empty());
}

TEST_F(RowTest, RowOwnsItsValueFont) {
  auto* row = Add(new CMFCGridProp(L"字体", COleVariant(1L)));
  auto* font = new CFont;
  font->CreatePointFont(140, L"黑体");
  row->SetValueFont(font);
  EXPECT_EQ(row->GetValueFont(), font);
  row->SetValueFont(font);  // the same font again is kept, not freed
  EXPECT_EQ(row->GetValueFont(), font);
  EXPECT_EQ(row->GetValueTextColor(), RGB(0, 0, 0));
  CMFCGridProp group(L"组", 0, 0, 0);
  EXPECT_TRUE(group.IsGroup());
  EXPECT_FALSE(group.HasRange());
  CMFCGridPropButton button(L"b", COleVariant(L""));
  EXPECT_TRUE(button.IsButtonAlwaysShown());
  EXPECT_TRUE(button.HasButton());
}

// ---- section-type row ------------------------------------------------------------------------

TEST_F(RowTest, SectionTypeRowAppendsABlankWhenType26IsChosenAgain) {
  auto* row = Add(new CMFCGridPropEx(L"截面类型", COleVariant(L"26:标准型钢")));
  row->SetMemberKind(12);
  int askedKind = 0;
  int answer = 26;
  zavctl::SetSectionTypeChooser([&](int kind, int& code) {
    askedKind = kind;
    code = answer;
  });
  zavctl::SetSectionTypeNameSource([](int, int code) {
    return code == 26 ? CString(L"26:标准型钢") : code == 1 ? CString(L"1:矩形") : CString(L"405:组合");
  });

  View().ClickButton(Row(L"截面类型"));
  EXPECT_EQ(askedKind, 12);
  EXPECT_STREQ(row->GetValue().bstrVal, L"26:标准型钢 ");
  ASSERT_EQ(host.changes.size(), 1u);
  EXPECT_EQ(host.changes[0].second, row);

  // Another type gives its plain name.
  answer = 1;
  View().ClickButton(Row(L"截面类型"));
  EXPECT_STREQ(row->GetValue().bstrVal, L"1:矩形");
  EXPECT_EQ(host.changes.size(), 2u);

  // The shown type chosen again (not 26 or 405): no change.
  View().ClickButton(Row(L"截面类型"));
  EXPECT_EQ(host.changes.size(), 2u);

  // Cancel changes nothing.
  answer = 0;
  View().ClickButton(Row(L"截面类型"));
  EXPECT_STREQ(row->GetValue().bstrVal, L"1:矩形");
  EXPECT_EQ(host.changes.size(), 2u);
}

TEST_F(RowTest, SectionTypeRowWithoutChooserLogsAndKeepsItsValue) {
  auto* row = Add(new CMFCGridPropEx(L"截面类型", COleVariant(L"1:矩形")));
  View().ClickButton(Row(L"截面类型"));
  EXPECT_STREQ(row->GetValue().bstrVal, L"1:矩形");
  EXPECT_TRUE(host.changes.empty());
  EXPECT_EQ(Logged(L"section-type chooser: not available"), 1u);

  zavctl::SetSectionTypeChooser([](int, int& code) { code = 2; });
  View().ClickButton(Row(L"截面类型"));
  EXPECT_STREQ(row->GetValue().bstrVal, L"1:矩形");
  EXPECT_EQ(Logged(L"section type names: not available"), 1u);
}

TEST_F(RowTest, SectionTypeRowOpensItsListOnAValueClick) {
  auto* row = Add(new CMFCGridPropEx(L"截面类型", COleVariant(L"1:矩形")));
  row->AddOption(L"1:矩形");
  row->AddOption(L"2:工字形");
  View().ClickValue(Row(L"截面类型"));
  EXPECT_TRUE(row->IsButtonDown());
  ASSERT_NE(row->GetComboWnd(), nullptr);
  EXPECT_EQ(row->GetComboWnd()->GetCurSel(), 0);
}

TEST_F(RowTest, SectionTypeRowChoiceFromItsListNotifiesAndClosesTheEditor) {
  auto* row = Add(new CMFCGridPropEx(L"截面类型", COleVariant(L"1:矩形"), nullptr, 0, nullptr, nullptr, nullptr, 1));
  row->AddOption(L"1:矩形");
  row->AddOption(L"2:工字形");
  View().ClickValue(Row(L"截面类型"));  // the list drops down
  CComboBox* list = row->GetComboWnd();
  ASSERT_NE(list, nullptr);
  list->SetCurSel(1);
  HWND listWnd = list->GetSafeHwnd();
  const WPARAM id = static_cast<WPARAM>(list->GetDlgCtrlID());
  host.grid.SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELENDOK), reinterpret_cast<LPARAM>(listWnd));
  host.grid.SendMessage(WM_COMMAND, MAKELONG(id, CBN_CLOSEUP), reinterpret_cast<LPARAM>(listWnd));
  EXPECT_STREQ(row->GetValue().bstrVal, L"2:工字形");
  ASSERT_EQ(host.changes.size(), 1u);
  EXPECT_EQ(host.changes[0].second, row);
  EXPECT_FALSE(row->IsButtonDown());
  EXPECT_FALSE(row->IsInPlaceEditing());
}

TEST_F(RowTest, FilterEditRowAsksTheFilterWindowToEdit) {
  Add(new CMFCGridPropFilterEdit(L"定义", COleVariant(L"C1")));
  std::vector<int> kinds;
  View().ClickValue(Row(L"定义"));
  EXPECT_EQ(Logged(L"definition filter window: not available"), 1u);
  zavctl::SetDefinitionFilterEditor([&](int kind) { kinds.push_back(kind); });
  host.grid.SetCurSel(nullptr);
  View().ClickValue(Row(L"定义"));
  EXPECT_EQ(kinds, std::vector<int>{0});
}

// ---- check-box row ---------------------------------------------------------------------------

class CheckRowTest : public RowTest {
 protected:
  void SetUp() override {
    RowTest::SetUp();
    box = Add(new CCheckBoxProp(L"显示", FALSE));
    driver.Paint(IDC_ROWGRID);  // lays out the check square
    ASSERT_FALSE(box->GetCheckRect().IsRectEmpty());
  }
  POINT InBox() const {
    CRect r = box->GetRect(), c = box->GetCheckRect();
    return POINT{c.CenterPoint().x - r.left, c.CenterPoint().y - r.top};
  }
  POINT BesideBox() const {
    CRect r = box->GetRect(), c = box->GetCheckRect();
    return POINT{c.right + 20 - r.left, c.CenterPoint().y - r.top};
  }
  CCheckBoxProp* box{};
};

TEST_F(CheckRowTest, ClickInTheBoxFlipsAndNotifiesTheParent) {
  View().Click(Row(L"显示"), InBox());
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(box->GetValue().lVal, 1);
  ASSERT_EQ(host.changes.size(), 1u);
  EXPECT_EQ(host.changes[0].first, 0u);
  EXPECT_EQ(host.changes[0].second, box);
  View().Click(Row(L"显示"), InBox());
  EXPECT_FALSE(box->IsChecked());
  EXPECT_EQ(host.changes.size(), 2u);
}

TEST_F(CheckRowTest, DoubleClickInTheBoxFlipsOnce) {
  View().DoubleClick(Row(L"显示"), InBox());
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(host.changes.size(), 1u);
}

TEST_F(CheckRowTest, DoubleClickBesideTheBoxAndSpaceFlipWithoutNotice) {
  View().DoubleClick(Row(L"显示"), BesideBox());
  EXPECT_TRUE(box->IsChecked());
  View().PushChar(Row(L"显示"), L' ');
  EXPECT_FALSE(box->IsChecked());
  View().PushChar(Row(L"显示"), L'x');
  EXPECT_FALSE(box->IsChecked());
  EXPECT_TRUE(host.changes.empty());
  EXPECT_FALSE(View().EditorOpen());
}

TEST_F(CheckRowTest, DisabledBoxDoesNotFlipOnAClick) {
  box->Enable(FALSE);
  View().Click(Row(L"显示"), InBox());
  EXPECT_FALSE(box->IsChecked());
  EXPECT_TRUE(host.changes.empty());
}

TEST(CheckBoxRowState, IsTheLowWordOfAnIntegerValue) {
  CCheckBoxProp on(L"a", TRUE);
  EXPECT_EQ(on.GetValue().vt, VT_I4);
  EXPECT_TRUE(on.IsChecked());
  CCheckBoxProp high(L"b", 0x10000);
  EXPECT_FALSE(high.IsChecked());
}

}  // namespace
