// Element labels and the property window: kept per element, changes recorded.
#include <gtest/gtest.h>

#include "host/element_labels.h"
#include "host/property_window.h"
#include "testkit/gtest_support.h"

namespace {

class HostLabels : public zavplat::testing::ScriptedTest {};

TEST_F(HostLabels, LabelIsKeptPerElementWithoutCase) {
  EXPECT_EQ(QGetElementLabel(L"ID_Nothing"), CString());
  QSetElementLabel(L"ID_Line12", L"轴线\n显示");
  EXPECT_EQ(QGetElementLabel(L"id_line12"), CString(L"轴线\n显示"));
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder({{L"ui", L"label ID_Line12 轴线\n显示"}}));
}

TEST_F(HostLabels, PropertyWindowRecordsOnlyChanges) {
  QShowPropertyWnd(1, 2, nullptr);
  QShowPropertyWnd(1, 2, nullptr);
  QShowPropertyWnd(0, 2, nullptr);
  EXPECT_FALSE(QIsPropertyWndShown());
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder(
      {{L"ui", L"property window shown"}, {L"ui", L"property window hidden"}}));
  EXPECT_FALSE(zavplat::Transcript::Instance().ContainsInOrder(
      {{L"ui", L"property window shown"}, {L"ui", L"property window shown"}}));
}

}  // namespace
