// The feature pack's property grid: in-place editing, OnUpdateValue, options, value lists,
// clicks on names and buttons, typed characters, and the change message to the owner.
#include <gtest/gtest.h>

#include <afxpropertygridctrl.h>

#include "mfc/ui/control_views.h"
#include "mfc/ui/templates.h"
#include "uitest/ui_session.h"

using zavplat::testing::UiSession;
using zavplat::ui::DialogDriver;
using zavplat::ui::PropGridView;

namespace {

enum : int { IDD_GRIDHOST = 9201, IDC_PROPS = 1101 };

// A number with bounds: a text outside them is refused with a box and the editor stays open.
class BoundedProp : public CMFCPropertyGridProperty {
 public:
  BoundedProp(const CString& name, double value, double lo, double hi)
      : CMFCPropertyGridProperty(name, COleVariant(value)), lo_(lo), hi_(hi) {}
  BOOL OnUpdateValue() override {
    CString text;
    GetInPlaceWnd()->GetWindowText(text);
    double v = _wtof(text);
    if (v < lo_ || v > hi_) {
      AfxMessageBox(L"超出范围");
      return FALSE;
    }
    return CMFCPropertyGridProperty::OnUpdateValue();
  }
  void OnClickName(CPoint) override { ++nameClicks; }
  int nameClicks = 0;

 private:
  double lo_, hi_;
};

// A row without an editor whose space key and button act on their own.
class FlagProp : public CMFCPropertyGridProperty {
 public:
  explicit FlagProp(const CString& name) : CMFCPropertyGridProperty(name, COleVariant(0L)) {}
  BOOL OnEdit(LPPOINT) override { return FALSE; }
  BOOL PushChar(UINT ch) override {
    if (ch == VK_SPACE) m_varValue.lVal = !m_varValue.lVal;
    return TRUE;
  }
};

class ButtonProp : public CMFCPropertyGridProperty {
  DECLARE_DYNAMIC(ButtonProp)

 public:
  explicit ButtonProp(const CString& name) : CMFCPropertyGridProperty(name, COleVariant(L"300*150")) {}
  BOOL HasButton() const override { return TRUE; }
  void OnClickButton(CPoint) override { SetValue(COleVariant(L"400*200")); }
};

IMPLEMENT_DYNAMIC(ButtonProp, CMFCPropertyGridProperty)

class GridHost : public CDialog {
 public:
  GridHost() : CDialog(IDD_GRIDHOST) {}
  CMFCPropertyGridCtrl grid;
  std::vector<std::pair<WPARAM, CMFCPropertyGridProperty*>> changes;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 300, 400), this, IDC_PROPS);
    return TRUE;
  }
  LRESULT OnPropertyChanged(WPARAM w, LPARAM l) {
    changes.emplace_back(w, reinterpret_cast<CMFCPropertyGridProperty*>(l));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GridHost, CDialog)
  ON_REGISTERED_MESSAGE(AFX_WM_PROPERTY_CHANGED, OnPropertyChanged)
END_MESSAGE_MAP()

class PropGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zavplat::testing::RegisterHostDialog(IDD_GRIDHOST, L"属性", 220, 260);
    ASSERT_TRUE(host.Create(IDD_GRIDHOST));
    driver = DialogDriver(host);
    auto* group = new CMFCPropertyGridProperty(L"几何");
    bounded = new BoundedProp(L"厚度", 120.0, 0, 1000);
    group->AddSubItem(bounded);
    text = new CMFCPropertyGridProperty(L"名称", COleVariant(L"B1"), L"", 7);
    group->AddSubItem(text);
    host.grid.AddProperty(group);
    material = new CMFCPropertyGridProperty(L"材料", COleVariant(L"6:混凝土"));
    material->AddOption(L"6:混凝土");
    material->AddOption(L"5:钢");
    material->AddOption(L"5:钢");  // unique: not added twice
    host.grid.AddProperty(material);
    sizes = new CMFCPropertyGridProperty(L"尺寸", 0, TRUE);
    sizes->AddSubItem(new CMFCPropertyGridProperty(L"b", COleVariant(200L)));
    sizes->AddSubItem(new CMFCPropertyGridProperty(L"h", COleVariant(500L)));
    host.grid.AddProperty(sizes);
    host.grid.SetListDelimiter(L';');
    flag = new FlagProp(L"标记");
    host.grid.AddProperty(flag);
    button = new ButtonProp(L"截面优选");
    host.grid.AddProperty(button);
  }
  int Row(const wchar_t* name) { return PropGridView(driver, IDC_PROPS).Find(name); }

  UiSession ui;
  GridHost host;
  DialogDriver driver{static_cast<HWND>(nullptr)};
  BoundedProp* bounded{};
  CMFCPropertyGridProperty* text{};
  CMFCPropertyGridProperty* material{};
  CMFCPropertyGridProperty* sizes{};
  FlagProp* flag{};
  ButtonProp* button{};
};

TEST_F(PropGridTest, RowsShowGroupsSubItemsAndValueLists) {
  PropGridView view(driver, IDC_PROPS);
  auto rows = view.Rows();
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0].name, L"几何");
  EXPECT_TRUE(rows[0].group);
  EXPECT_EQ(rows[1].name, L"厚度");
  EXPECT_EQ(rows[1].level, 1);
  EXPECT_EQ(rows[3].value, L"6:混凝土");
  EXPECT_EQ(rows[4].value, L"200; 500");  // a value list joins its items
  EXPECT_EQ(material->GetOptionCount(), 2);
  EXPECT_EQ(host.grid.FindItemByData(7), text);
}

TEST_F(PropGridTest, RefusedValueKeepsTheEditorOpenAndAcceptedOneNotifiesTheOwner) {
  PropGridView view(driver, IDC_PROPS);
  ui.ExpectMessageBox(L"超出范围");
  EXPECT_FALSE(view.EditProperty(Row(L"厚度"), L"1000.5"));
  EXPECT_TRUE(view.EditorOpen());
  EXPECT_EQ(view.EditorText(), L"1000.5");
  EXPECT_TRUE(host.changes.empty());
  EXPECT_TRUE(view.EditProperty(Row(L"厚度"), L"250"));
  EXPECT_FALSE(view.EditorOpen());
  EXPECT_DOUBLE_EQ(bounded->GetValue().dblVal, 250.0);
  ASSERT_EQ(host.changes.size(), 1u);
  EXPECT_EQ(host.changes[0].first, static_cast<WPARAM>(IDC_PROPS));
  EXPECT_EQ(host.changes[0].second, bounded);
  EXPECT_TRUE(bounded->IsModified());
}

TEST_F(PropGridTest, ConfirmingTheShownTextChangesNothingAndSendsNothing) {
  PropGridView view(driver, IDC_PROPS);
  EXPECT_TRUE(view.EditProperty(Row(L"名称"), L"B1"));
  EXPECT_TRUE(host.changes.empty());
  EXPECT_TRUE(view.EditProperty(Row(L"名称"), L"B2"));
  EXPECT_EQ(host.changes.size(), 1u);
  EXPECT_STREQ(text->GetValue().bstrVal, L"B2");
}

TEST_F(PropGridTest, ValueListHandsItsItemsToTheSubItemsInOrder) {
  PropGridView view(driver, IDC_PROPS);
  EXPECT_TRUE(view.EditProperty(Row(L"尺寸"), L" 250 ;600;999"));  // the extra item is ignored
  EXPECT_EQ(sizes->GetSubItem(0)->GetValue().lVal, 250);
  EXPECT_EQ(sizes->GetSubItem(1)->GetValue().lVal, 600);
  EXPECT_EQ(host.changes.size(), 1u);
}

TEST_F(PropGridTest, ChoosingAnOptionTakesItAtOnce) {
  PropGridView view(driver, IDC_PROPS);
  view.ChooseOption(Row(L"材料"), L"5:钢");
  EXPECT_STREQ(material->GetValue().bstrVal, L"5:钢");
  EXPECT_EQ(host.changes.size(), 1u);
  EXPECT_FALSE(view.EditorOpen());
}

TEST_F(PropGridTest, NameClickButtonAndTypedCharacterReachTheRow) {
  PropGridView view(driver, IDC_PROPS);
  view.ClickName(Row(L"厚度"));
  EXPECT_EQ(bounded->nameClicks, 1);
  EXPECT_EQ(host.grid.GetCurSel(), bounded);
  EXPECT_FALSE(view.EditorOpen());  // a click on the name opens no editor

  view.PushChar(Row(L"标记"), L' ');
  EXPECT_EQ(flag->GetValue().lVal, 1);

  view.ClickButton(Row(L"截面优选"));
  EXPECT_STREQ(button->GetValue().bstrVal, L"400*200");
  ASSERT_FALSE(host.changes.empty());
  EXPECT_EQ(host.changes.back().second, button);  // the grid compares the text before and after
  EXPECT_TRUE(host.changes.back().second->IsKindOf(RUNTIME_CLASS(ButtonProp)));
  EXPECT_FALSE(bounded->IsKindOf(RUNTIME_CLASS(ButtonProp)));
}

TEST_F(PropGridTest, DisabledRowOpensNoEditor) {
  text->Enable(FALSE);
  PropGridView view(driver, IDC_PROPS);
  view.ClickValue(Row(L"名称"));
  EXPECT_EQ(host.grid.GetCurSel(), text);
  EXPECT_FALSE(view.EditorOpen());
}

TEST(PropertyTextToVar, ConvertsIntoTheValuesOwnType) {
  CMFCPropertyGridProperty r8(L"r", COleVariant(1.0));
  EXPECT_TRUE(r8.TextToVar(L"3.14abc"));
  EXPECT_DOUBLE_EQ(r8.GetValue().dblVal, 3.14);
  EXPECT_TRUE(r8.TextToVar(L"abc"));
  EXPECT_DOUBLE_EQ(r8.GetValue().dblVal, 0.0);
  EXPECT_EQ(r8.FormatProperty(), L"0.000000");

  CMFCPropertyGridProperty i4(L"i", COleVariant(5L));
  EXPECT_TRUE(i4.TextToVar(L"-12x"));
  EXPECT_EQ(i4.GetValue().lVal, -12);
  EXPECT_EQ(i4.FormatProperty(), L"-12");

  CMFCPropertyGridProperty b(L"b", COleVariant(true));
  EXPECT_FALSE(b.TextToVar(L"maybe"));
  EXPECT_TRUE(b.TextToVar(L"False"));
  EXPECT_EQ(b.GetValue().boolVal, VARIANT_FALSE);
}

}  // namespace
