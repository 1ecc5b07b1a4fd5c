// "zav_formslab" is a built command: it forms the slabs of the current storey and opens the slab
// layers; hiding slabs closes those layers.
#include "ModelFixture.h"
#include "core/ModelInput.h"
#include "display/DisplayConfig.h"
#include "registration/CommandRegistration.h"

using SlabCommand = ModelFixture;

TEST_F(SlabCommand, FormSlabIsBuiltAndFormsTheCurrentStoreysRooms) {
  EXPECT_FALSE(zavreg::IsPendingCommand(L"zav_formslab"));
  vDrawBaseCmd* cmd = zavplat::FindCommand(L"zav_formslab");
  ASSERT_NE(cmd, nullptr);
  CZAVBzcInfo* floor = NewFloor();
  project->SetCurrentBzcId(floor->GetID());
  BuildBays(floor, 2, 1);
  SetKindLayerOpen(65, 6, 1, 0);
  cmd->Do();
  EXPECT_EQ(Live(floor, 65).size(), 2u);
  EXPECT_EQ(IsKindLayerOpen(65, 6, 1), 1);
}

TEST_F(SlabCommand, HidingSlabsClosesTheirLayersAndShowingOpensThem) {
  const m4vUniqueID id = GetOrCreateKindLayer(65, 6, 1);
  vDrawDbLayerTableRecord* layer = project->GetDatabase()->GetLayertable()->GetLayer(id);
  ASSERT_NE(layer, nullptr);
  const m4vUniqueID other = GetOrCreateKindLayer(12, 6, 1);
  zavdisp::SetKindShown(65, 0);
  EXPECT_TRUE(layer->isOff());
  EXPECT_FALSE(project->GetDatabase()->GetLayertable()->GetLayer(other)->isOff()) << "beam layers stay";
  // A slab layer made while slabs are hidden starts closed.
  EXPECT_TRUE(project->GetDatabase()->GetLayertable()->GetLayer(GetOrCreateKindLayer(65, 6, 1, L"b"))->isOff());
  zavdisp::SetKindShown(65, 1);
  EXPECT_FALSE(layer->isOff());
  zavdisp::SetKindShown(95, 0);
  EXPECT_EQ(IsKindLayerOpen(95, 6, 1), 0);
  zavdisp::SetKindShown(95, 1);
}
