#include "axisinput/AxisExports.h"

#include <cadfw.h>

#include "ModelInputExports.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "axis/ZAVAxis.h"
#include "axisinput/AxisInput.h"
#include "commands/CmdServices.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "plugin/ProjectServices.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void BindAxisToGrid(CZAVAxis* axis, CZAVGrid* grid) {
  EntityWriteScope a(axis), g(grid);
  axis->AddGridID(GetBlockIdIndex(grid));
  grid->SetAxisID(axis->GetID());
  grid->SetAxisidNew(GetBlockIdIndex(axis));
}

// The bracket, the project-ready flag cleared while the model changes, then the mirror.
template <class Change>
int ChangeAxesAndMirror(CZAVBzcInfo* storey, Change change) {
  if (!storey || !g_pModelProject) return 0;
  const bool opened = !IsEntityEditOpen();
  if (opened) BeginEntityEdit();
  zavsvc::SetProjectReady(0);
  change(storey);
  zavsvc::SetProjectReady(1);
  if (opened) EndEntityEdit();
  return g_pModelProject->SpaceAxesToDataModel();
}

}  // namespace

void DeleteAxes(CZAVBzcInfo* storey) {
  m4vDbGroup* axes = storey ? storey->GetGroup(-3) : nullptr;
  if (!axes) return;
  for (const m4vUniqueID& uid : std::vector<m4vUniqueID>(axes->zIds())) {
    CZAVAxis* axis = g_pModelProject->GetById<CZAVAxis>(uid);
    if (!IsLiveBlock(axis)) continue;
    for (unsigned gi : axis->GetGridList())
      if (CZAVGrid* grid = g_pModelProject->GetByIndex<CZAVGrid>(static_cast<int>(gi)); IsLiveBlock(grid)) {
        EntityWriteScope w(grid);
        grid->SetAxisID(0);
        grid->SetAxisidNew(-1);
      }
    axis->Remove();
  }
  EntityWriteScope w(storey);
  axes->Clear();
}

void RebuildAxes(CZAVBzcInfo* storey) {
  if (!storey || !g_pModelProject || !storey->GetGroup(-3)) return;
  if (!storey->IsSpace()) {
    zavsvc::NotAvailable(L"rebuilding the axes of a standard storey from its grid lines");
    return;
  }
  DeleteAxes(storey);
  m4vDbGroup* grids = storey->GetGroup(-2);
  if (!grids) return;
  for (const m4vUniqueID& uid : std::vector<m4vUniqueID>(grids->zIds())) {
    CZAVGrid* grid = g_pModelProject->GetById<CZAVGrid>(uid);
    if (!IsLiveBlock(grid)) continue;
    CZAVNode* first = grid->GetNode1();
    CZAVNode* second = grid->GetNode2();
    if (!first || !second) break;
    CZAVAxis* axis = AddAxis(storey, 0, first, second, grid->IsArc() ? 1 : 0, CString());
    InsertBlockIntoZrcs(storey, -3, axis);
    BindAxisToGrid(axis, grid);
  }
}

ZAV_EXPORT int zavFormAxisByBzcId(int bzcId) { return ChangeAxesAndMirror(GetBzcById(bzcId), RebuildAxes); }

ZAV_EXPORT int zavDelSpaceAxis() {
  return ChangeAxesAndMirror(g_pModelProject ? g_pModelProject->GetSpaceBzc() : nullptr, DeleteAxes);
}

ZAV_EXPORT void zavFormGridTz() {
  zavcmd::Services().RedrawFloorGridTemp();
  if (!IsEntityEditOpen()) BeginEntityEdit();
  CZAVBzcInfo* current = CModelProject::GetCurrentBzc();
  FormBzcGrid(current ? current->GetID() : 0);
  // The entity edit ends here also when the bracket was open before the call.
  EndEntityEdit();
}
