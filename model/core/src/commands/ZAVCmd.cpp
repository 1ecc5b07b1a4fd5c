#include "commands/ZAVCmd.h"

#include <algorithm>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVEntity.h"
#include "commands/CmdServices.h"
#include "commands/SelectionState.h"
#include "plugin/ResStrings.h"

using zavcmd::Services;

// ---------------------------------------------------------------- CZAVCmd

int CZAVCmd::IsCommandValid() {
  if (!g_pModelProject || !CModelProject::GetCurrentBzc()) return zavcmd::RefuseWithoutProject();
  SetSelectMode(0);
  if (Services().GetCurrentModule() != 1) Services().RedrawFloorGridTemp();
  return zavcmd::RequireOpenProject();
}

void CZAVCmd::Do() { Services().ClearSelectionAndProperties(); }

// ---------------------------------------------------------------- CZAVSelectCmd

CZAVSelectCmd::CZAVSelectCmd() { AcceptWindowPick = 0; }

CZAVSelectCmd::~CZAVSelectCmd() = default;

CString CZAVSelectCmd::GetModePrompt(int mode) {
  switch (mode) {
    case 0:
      return GetResString(1584);
    case 1:
      return GetResString(1585);
    case 2:
    case 3:
      return GetResString(1586);
    default:
      return CString();
  }
}

void CZAVSelectCmd::ShowPrompt() { m4vInterfaceMgr::SetCmdLinePrompt(GetModePrompt(SelectMode)); }

int CZAVSelectCmd::ProcessSelection(EntityList&, ObjectList, PointList&) {
  m_picked.clear();
  return 1;
}

int CZAVSelectCmd::IsBatchMode() { return NonInteractiveMode; }

void CZAVSelectCmd::OnModeShown(int mode) { Services().ShowSelectModeInPanel(mode); }

void CZAVSelectCmd::UpdatePicked() {
  for (CZAVEntity* e : m_picked)
    if (IsLiveBlock(e)) e->Update(0);
}

void CZAVSelectCmd::SetPickLayers(int kind) {
  Services().LockLayersByMode(kind);
  if (kind == 0) Services().ReapplyWorkPanelSelectFilter();
}

void CZAVSelectCmd::SetPickLayerList(const std::vector<int>& kinds) { Services().LockLayersExceptCodes(kinds, 1, 0); }

void CZAVSelectCmd::GetPickLayers(std::vector<int>& out) { Services().GetUnlockedLayerCodes(out); }

void CZAVSelectCmd::PickedToEntities(const ObjectList& picks, EntityList& out) {
  out.clear();
  for (vDrawDbEntity* obj : picks) {
    m4vDbInsert* ins = m4vDbInsert::cast(obj);
    if (!ins || ins->isErased()) continue;
    CZAVEntity* e = CZAVEntity::Cast(ins->GetBlock());
    if (IsLiveBlock(e)) out.push_back(e);
  }
}

void CZAVSelectCmd::KeepPickedOfFloor(int floorIndex, const EntityList& source, EntityList& out) {
  out.clear();
  for (CZAVEntity* e : source)
    if (IsLiveBlock(e) && e->GetFloorIndex() == floorIndex) out.push_back(e);
}

void CZAVSelectCmd::MarkSelectionOnEditedFloors(int flag) {
  const int n = Services().GetInterStoreyEditCount();
  if (n <= 0) return;
  m4vInterfaceMgr::SetPickState(16u, flag != 0);
  if (!g_pModelProject) return;
  m4vDbObjectTable* table = g_pModelProject->GetEntityTable();
  for (int i = 1; i <= n; ++i) {
    auto* bzc = CZAVBzcInfo::Cast(g_pModelProject->GetObjectById(Services().GetInterStoreyEditId(i)));
    if (!IsLiveBlock(bzc)) continue;
    for (zavND::IdNew zi : bzc->GetZrcList()) {
      CZAVZrcInfo* zrc = g_pModelProject->GetByIndex<CZAVZrcInfo>(static_cast<int>(zi));
      if (!zrc || !table) continue;
      for (unsigned ri : zrc->GetSubIDs()) {
        m4vDbInsert* ins = m4vDbInsert::cast(table->GetEntity(static_cast<int>(ri)));
        if (ins && !ins->isErased()) ins->SetState(kDbOtherStoreyPick, flag != 0);
      }
    }
  }
}

void CZAVSelectCmd::SetDynInputFromSlab(const m4vPoint3d& base, const m4vVector3d& xAxis, const m4vVector3d& yAxis,
                                        const CZAVEntity* slab) {
  Services().SetUcsBase(base, xAxis, yAxis);
  std::vector<m4vPoint3d> pts;
  if (slab && Services().GetSlabOutlineWithLevel(slab, pts)) Services().SetDynInputPoints(pts);
}

void CZAVSelectCmd::SetDynInputFromPlanSlab(const m4vPoint3d& base, const m4vVector3d& xAxis,
                                            const m4vVector3d& yAxis, const CZAVEntity* slab) {
  if (!IsLiveBlock(slab)) return;
  const int kind = slab->GetKind();
  if (kind != 65 && kind != 62) return;
  SetDynInputFromSlab(base, xAxis, yAxis, slab);
}
