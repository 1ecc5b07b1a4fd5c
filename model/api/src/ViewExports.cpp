// The current view for the host: the plan of the current standard storey as a display list.
#include <m4vFilterView.h>

#include <display/PlanView.h>

#include "ModelProject.h"

extern "C" {

// Fills the display list (a zavplat::DisplayList) with the plan of the current standard
// storey. Answers the item count, -1 without a project or a current storey.
__attribute__((visibility("default"))) int zavDrawCurrentView(void* displayList) {
  if (!displayList) return -1;
  CZAVBzcInfo* storey = g_pModelProject ? CModelProject::GetCurrentBzc() : nullptr;
  if (!storey) return -1;
  m4vFilterView view(static_cast<zavplat::DisplayList*>(displayList));
  return zavview::DrawStoreyPlan(storey, view);
}

}  // extern "C"
