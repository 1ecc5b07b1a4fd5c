// "zav_formslab" is a built command: it forms the slabs of the current storey and opens the slab
// layers; hiding slabs closes those layers.
#include <set>

#include "ModelFixture.h"
#include "commands/CmdServices.h"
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

// The storeys edited together, the user skipping the listed storeys of `skipped`.
class EditedTogether : public zavcmd::CmdServices {
 public:
  int GetInterStoreyEditCount() override { return static_cast<int>(ids.size()); }
  int StepInterStoreyEdit(int i, int keptId) override {
    const int id = i >= 1 && i <= static_cast<int>(ids.size()) ? ids[i - 1] : keptId;
    g_pModelProject->SetCurrentBzcId(id);
    steps.push_back(i);
    return i == 0 || skipped.count(i) ? 1 : 0;
  }
  std::vector<int> ids;
  std::set<int> skipped;
  std::vector<int> steps;
};

TEST_F(SlabCommand, FormSlabFormsTheStoreysEditedTogetherButTheSkippedOneAndComesBack) {
  CZAVBzcInfo* floors[4];
  EditedTogether services;
  for (CZAVBzcInfo*& f : floors) {
    f = NewFloor();
    BuildBays(f, 2, 1);
  }
  services.ids = {floors[1]->GetID(), floors[2]->GetID(), floors[3]->GetID()};
  services.skipped = {2};
  project->SetCurrentBzcId(floors[0]->GetID());
  zavcmd::CmdServices* previous = zavcmd::SetServices(&services);
  zavplat::FindCommand(L"zav_formslab")->Do();
  zavcmd::SetServices(previous);
  EXPECT_EQ(services.steps, (std::vector<int>{1, 2, 3, 0}));
  EXPECT_EQ(Live(floors[0], 65).size(), 2u);
  EXPECT_EQ(Live(floors[1], 65).size(), 2u);
  EXPECT_EQ(Live(floors[2], 65).size(), 0u) << "skipped";
  EXPECT_EQ(Live(floors[3], 65).size(), 2u);
  EXPECT_EQ(CModelProject::GetCurrentBzc(), floors[0]);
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
