// The load drawing's size follows the text scale; the storeys whose loads are redrawn follow the
// shown storey range, each standard storey once.
#include "StoreyFixture.h"

#include <core/ModelInput.h>
#include <display/DisplayConfig.h>
#include <load/ZAVLoad.h>
#include <registration/CommandRegistration.h>

#include "load_commands/LoadScale.h"

namespace {

class LoadScale : public StoreyFixture {
 protected:
  void TearDown() override {
    g_LoadArrowSpacing = 600;
    g_LoadArrowLength = 400;
    m4vInterfaceMgr::setTextScale(1);
    CModelProject::SetDisplayedZrcRange(0, 0);
    StoreyFixture::TearDown();
  }
};

TEST_F(LoadScale, StoreysOfTheShownRangeAreTakenOnceThenTheSpatialStorey) {
  CZAVBzcInfo* upper = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
  AddZrcInfo(floor, 0, 3000, 0, 0, L"1", 1);
  AddZrcInfo(floor, 0, 3000, 3000, 0, L"2", 1);
  AddZrcInfo(upper, 0, 3000, 6000, 0, L"3", 1);
  CZAVBzcInfo* space = project->GetSpaceBzc();
  struct Case {
    int first, last;
    std::vector<CZAVBzcInfo*> expected;
  } cases[] = {{0, 3, {floor}}, {1, 3, {floor, upper}}, {2, 1, {floor}}, {3, 3, {upper}}};
  for (Case& c : cases) {
    if (space) c.expected.push_back(space);
    if (c.first <= 0 && space) c.expected.pop_back();
    EXPECT_EQ(StoreysOfShownRange(c.first, c.last), c.expected) << c.first << "-" << c.last;
  }
}

TEST_F(LoadScale, TheEnlargingCommandSetsTheSizesFromTheTextScaleWhileLoadsAreShown) {
  vDrawBaseCmd* cmd = zavplat::FindCommand(L"zav_ModifyLoadScaleB");
  ASSERT_NE(cmd, nullptr);
  EXPECT_FALSE(zavreg::IsPendingCommand(L"zav_ModifyLoadScaleB"));
  m4vInterfaceMgr::setTextScale(2);
  // No load layer shown: only the zoom.
  SetKindLayerOpen(71, 0, 1, 0);
  cmd->Do();
  EXPECT_EQ(g_LoadArrowSpacing, 600);
  GetOrCreateKindLayer(71, 0, 1);
  SetKindLayerOpen(71, 0, 1, 1);
  ASSERT_TRUE(IsAnyLoadLayerVisible());
  cmd->Do();
  EXPECT_EQ(g_LoadArrowSpacing, 1200);
  EXPECT_EQ(g_LoadArrowLength, 800);
}

}  // namespace
