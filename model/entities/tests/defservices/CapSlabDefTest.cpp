#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "defservices/ZAVCapSlabDefs.h"

namespace {

void SetCustomName(CZAVEntity& e, const wchar_t* name) {
  e.GetPropertiesRef().push_back(zavND::CProperty(L"CustomName", CString(name)));
}

TEST(ColCapDefTexts, UpwardConicalCapWithCustomName) {
  CZAVColCapDef d(-2, 1200, 1000, 300, 5, 0, 0, 0);
  EXPECT_EQ(d.GetKind(), 67);
  EXPECT_EQ(d.GetSectionKind(), -2);
  EXPECT_EQ(d.GetTypeName(), CString(L"(↑)锥形柱帽"));
  EXPECT_EQ(d.GetSectionText(), CString(L"1200*1000*300"));
  SetCustomName(d, L"  CAP1 ");
  EXPECT_EQ(d.GetSectionText(), CString(L"CAP1(1200*1000*300)"));
}

TEST(ColCapDefTexts, CapAndPanelOfEachShape) {
  CZAVColCapDef five(5, 1200, 1200, 300, 1, 2400, 2400, 200);
  EXPECT_EQ(five.GetTypeName(), CString(L"(↓)矩形柱帽＋矩形托板"));
  EXPECT_EQ(five.GetSectionText(), CString(L"1200*1200*300*2400*2400*200"));
  CString cap = L"old", panel = L"old";
  five.GetCapAndPanelTexts(cap, panel);
  EXPECT_EQ(cap, CString(L"1200*1200*300"));
  EXPECT_EQ(panel, CString(L"2400*2400*200"));

  CZAVColCapDef three(3, 1200, 1200, 300, 1, 2400, 2000, 200);
  cap = L"kept";
  three.GetCapAndPanelTexts(cap, panel);
  EXPECT_EQ(cap, CString(L"kept"));
  EXPECT_EQ(panel, CString(L"2400*2000*200"));
  EXPECT_EQ(three.GetSectionText(), CString(L"2400*2000*200"));
  EXPECT_EQ(three.GetRecord().L, 0);  // kind 3 has no cap

  CZAVColCapDef two(2, 900, 800, 250, 1, 2400, 2400, 200);
  EXPECT_EQ(two.GetRecord().LS, 0);  // kind 2 has no drop panel
  EXPECT_EQ(CZAVColCapDef(11, 1, 2, 3, 1, 4, 5, 6).GetSectionKind(), 1);

  for (int kind : {0, 6}) {
    CZAVColCapDef odd(kind, 1, 2, 3, 1, 4, 5, 6);
    EXPECT_EQ(odd.GetTypeName(), CString()) << kind;
    EXPECT_EQ(odd.GetSectionText(), CString()) << kind;
    SetCustomName(odd, L"X");
    EXPECT_EQ(odd.GetSectionText(), CString(L"X()")) << kind;
  }
}

TEST(ColCapDefRecord, EqualityAndPlanSize) {
  CZAVColCapDef a(1, 1200, 1000, 300, 1, 2400, 2000, 200);
  CZAVColCapDef b(1, 1200, 1000, 300, 2, 2400, 2000, 200);
  EXPECT_EQ(a.IsSameAs(&b), 1);
  CZAVColCapDef c(-1, 1200, 1000, 300, 3, 2400, 2000, 200);
  EXPECT_EQ(a.IsSameAs(&c), 0);
  EXPECT_EQ(a.IsSameAs(nullptr), 0);
  double x, y;
  CZAVColCapDef(1, 1200, 3000, 300, 1, 2400, 2000, 200).GetPlanSize(x, y);
  EXPECT_EQ(x, 2400.0);
  EXPECT_EQ(y, 3000.0);
}

TEST(ColCapDefRecord, StoredFormByVersion) {
  CZAVColCapDef src(-4, 1200, 1000, 300, 9, 2400, 2000, 200);
  struct Case {
    int version;
    bool cap, panel;
  };
  for (const Case& c : {Case{146, true, true}, Case{16, true, true}, Case{15, true, false}, Case{11, false, false}}) {
    vDrawBinaryData b = zavtest::Store(src, c.version);
    CZAVColCapDef back;
    ASSERT_TRUE(zavtest::Load(back, b, c.version));
    EXPECT_EQ(back.GetSectionKind(), c.cap ? -4 : 1) << c.version;
    EXPECT_EQ(back.GetRecord().L, c.cap ? 1200 : 0) << c.version;
    EXPECT_EQ(back.GetRecord().HS, c.panel ? 200 : 0) << c.version;
  }
}

TEST(HollowSlabDef, TextsValuesAndStoredForm) {
  CZAVHollowSlabDef box(1, 600, 800, 200, 100, 120, 60, 60, 3);
  EXPECT_EQ(box.GetKind(), 66);
  EXPECT_EQ(box.GetTypeName(), CString(L"箱芯"));
  EXPECT_EQ(box.GetSectionText(), CString(L"600*800"));
  EXPECT_EQ(box.GetTotalThickness(), 320);
  SetCustomName(box, L"HS");
  EXPECT_EQ(box.GetSectionText(), CString(L"600*800"));  // the name is not shown

  CZAVHollowSlabDef rib(2, 600, 800, 200, 100, 120, 60, 60, 4);
  EXPECT_EQ(rib.GetTypeName(), CString(L"T形"));
  EXPECT_EQ(rib.GetValue(CZAVHollowSlabDef::kH2), 0);
  CZAVHollowSlabDef tube(3, 300, 900, 200, 100, 120, 60, 60, 5);
  EXPECT_EQ(tube.GetTypeName(), CString());
  EXPECT_EQ(tube.GetSectionText(), CString(L"300*900"));
  EXPECT_EQ(tube.GetValue(CZAVHollowSlabDef::kCoreHeight), 0);

  CZAVHollowSlabDef same(1, 600, 800, 200, 100, 120, 60, 60, 9);
  EXPECT_EQ(box.IsSameAs(&same), 1);
  same.SetParams(1, 600, 800, 200, 100, 120, 60, 61);
  EXPECT_EQ(box.IsSameAs(&same), 0);

  vDrawBinaryData b = zavtest::Store(box);
  CZAVHollowSlabDef back;
  ASSERT_TRUE(zavtest::Load(back, b));
  EXPECT_EQ(back.IsSameAs(&box), 1);
  vDrawBinaryData old = zavtest::Store(box, 7);
  CZAVHollowSlabDef fresh;
  ASSERT_TRUE(zavtest::Load(fresh, old, 7));
  EXPECT_EQ(fresh.GetSectionKind(), 1);
  EXPECT_EQ(fresh.GetValue(CZAVHollowSlabDef::kD), 0);
}

}  // namespace
