// Column-cap definitions: data-model copies, the stored W/L order and find-or-add reuse.
#include <core/CaseCapCreators.h>
#include <defservices/ZAVCapSlabDefs.h>

#include <memory>

#include <zavND/storey.h>

#include "ModelTestSupport.h"

TEST(ColumnCapExchange, RoundTripKeepsWidthAndLengthApart) {
  CZAVColCapDef src(1, 1200, 1400, 300, 1500, 2000, 1300, 200);  // L, W, H, id, LS, WS, HS
  src.SetName(L"ZM1");
  std::unique_ptr<zavND::CZavDataDef_ColCap> d(src.ToDataModel());
  EXPECT_EQ(d->GetDataRef().L, 1200);
  EXPECT_EQ(d->GetDataRef().W, 1400);
  EXPECT_EQ(d->GetName(), CString(L"ZM1"));
  CZAVColCapDef dst;
  EXPECT_EQ(dst.FromDataModel(d.get()), 1);
  EXPECT_EQ(dst.IsSameAs(&src), 1);
  double x = 0, y = 0;
  dst.GetPlanSize(x, y);
  EXPECT_EQ(x, 2000);
  EXPECT_EQ(y, 1400);
  zavND::CZavData_Zrc other(1, 2);
  CZAVColCapDef untouched;
  EXPECT_EQ(untouched.FromDataModel(&other), 1);
  EXPECT_EQ(untouched.GetRecord().L, 0);
}

class ColumnCapProject : public zavtest::ProjectTest {};

TEST_F(ColumnCapProject, FindOrAddReusesAnEqualCap) {
  int id = 0;
  CZAVColCapDef* a = FindOrAddColCapDef(-4, 1400, 1200, 300, 1300, 2000, 200, id, 1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetRecord().W, 1400);
  EXPECT_EQ(a->GetRecord().L, 1200);
  EXPECT_EQ(a->GetSectionKind(), -4);
  int id2 = 0;
  EXPECT_EQ(FindOrAddColCapDef(-4, 1400, 1200, 300, 1300, 2000, 200, id2, 1), a);
  EXPECT_NE(FindOrAddColCapDef(4, 1400, 1200, 300, 1300, 2000, 200, id2, 1), a);
}
