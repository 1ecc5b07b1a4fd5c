// The members' drawing variant swaps and swaps back; the whole-building view needs an assembly.
#include "StoreyFixture.h"

#include <core/ModelInput.h>

#include "display_commands/DisplaySwitches.h"

namespace {

using DisplaySwitches = StoreyFixture;

TEST_F(DisplaySwitches, SwitchingTheDrawingVariantTwiceRestoresTheLayers) {
  const int keys[][2] = {{12, 6}, {11, 6}, {1, 6}, {65, 6}};
  for (const auto& k : keys) {
    GetOrCreateKindLayer(k[0], k[1], 1);
    GetOrCreateKindLayer(k[0], k[1], 2);
    SetKindLayerOpen(k[0], k[1], 1, 1);
    SetKindLayerOpen(k[0], k[1], 2, 0);
  }
  vDrawBaseCmd* cmd = zavplat::FindCommand(L"zav_switch_linestate");
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(GetLineStateShown(), 1);
  cmd->Do();
  for (const auto& k : keys) {
    EXPECT_EQ(IsKindLayerOpen(k[0], k[1], 1), 0) << k[0];
    EXPECT_EQ(IsKindLayerOpen(k[0], k[1], 2), 1) << k[0];
  }
  EXPECT_EQ(GetLineStateShown(), 0);
  cmd->Do();
  for (const auto& k : keys) {
    EXPECT_EQ(IsKindLayerOpen(k[0], k[1], 1), 1) << k[0];
    EXPECT_EQ(IsKindLayerOpen(k[0], k[1], 2), 0) << k[0];
  }
}

}  // namespace
