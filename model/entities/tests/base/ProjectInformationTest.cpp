// Project information: the counter of a new project, the storey-count property, the
// simple-display switch it carries and its data-model copies.
#include <GlobalOtherInfo.h>
#include <base/EntityProperties.h>
#include <zavND/storey.h>

#include <memory>

#include "ModelTestSupport.h"

using zavtest::Load;
using zavtest::Store;

TEST(ProjectInformation, NewProjectHandsOutIdsFrom1001) {
  CGlobalOtherInfo info(0);
  info.ResetDefaults();
  EXPECT_EQ(info.NextID(), 1001);
  EXPECT_EQ(info.NextID(), 1002);
}

TEST(ProjectInformation, LeaveLayerNoIsAtLeastOneAndOnlyFromAnIntegerProperty) {
  CGlobalOtherInfo info(0);
  EXPECT_EQ(info.GetLeaveLayerNo(), 1);
  info.SetLeaveLayerNo(4);
  EXPECT_EQ(info.GetLeaveLayerNo(), 4);
  info.SetLeaveLayerNo(-2);
  EXPECT_EQ(info.GetLeaveLayerNo(), 1);
  SetDoubleProperty(&info, L"LeaveLayerNo", 7.0);
  EXPECT_EQ(info.GetLeaveLayerNo(), 1);
}

TEST(ProjectInformation, SimpleDisplaySwitchTravelsWithTheStoredForm) {
  CGlobalOtherInfo src(0), dst;
  CGlobalOtherInfo::SetSimpleShow(true);
  auto b = Store(src);
  CGlobalOtherInfo::SetSimpleShow(false);
  ASSERT_TRUE(Load(dst, b));
  EXPECT_TRUE(CGlobalOtherInfo::IsSimpleShow());
  CGlobalOtherInfo::SetSimpleShow(false);
  g_pGlobalOtherInfo = nullptr;  // reading in normal mode may publish the block
}

TEST(ProjectInformation, DataModelCopiesKeepTheTargetsOwnGroups) {
  CGlobalOtherInfo src(0);
  src.ResetDefaults();
  src.SetMaxID(2500);
  src.SetCraneLoadFactors(0.9f, 0.8f);
  src.SetJGZXX(1, 0.85, 1.1, L"D:\\old");
  src.SetTXYXXS({1, 2, 3, 4});
  src.SetGroupIndex(5, 55);
  src.SetLeaveLayerNo(3);
  src.GetDataRef().ListB = std::vector<zavND::clsGlobalOtherInfo::stuListB>(1);
  std::unique_ptr<zavND::CZavData_Global> data(src.ToDataModel());
  EXPECT_EQ(data->GetDataRef().MaxID, 2500);
  EXPECT_EQ(data->GetDataRef().GroupIndices[5], 55u);
  EXPECT_EQ(data->GetPropertyCnt(), 1);

  CGlobalOtherInfo dst(0);
  dst.SetGroupIndex(5, 9);
  dst.GetDataRef().ListA = std::vector<zavND::clsGlobalOtherInfo::stuListA>(2);
  EXPECT_EQ(dst.FromDataModel(data.get()), 1);
  EXPECT_EQ(dst.GetMaxID(), 2500);
  float f1 = 0, f2 = 0;
  dst.GetCraneLoadFactors(f1, f2);
  EXPECT_FLOAT_EQ(f1, 0.9f);
  EXPECT_EQ(dst.GetGroupIndex(5), 9);              // own groups kept
  EXPECT_FALSE(dst.GetDataRef().ListA.has_value());  // a list the source lacks goes
  ASSERT_TRUE(dst.GetDataRef().ListB.has_value());
  EXPECT_EQ(dst.GetTXYXXS().size(), 4u);

  zavND::CZavData_Zrc other(7, 1007);
  dst.SetMaxID(3000);
  EXPECT_EQ(dst.FromDataModel(&other), 1);  // another class changes nothing
  EXPECT_EQ(dst.GetMaxID(), 3000);
}
