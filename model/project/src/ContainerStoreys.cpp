// The container's storey operations: the storey above, the storey left at the last save,
// counting, positions, the spatial storey and its hand-over to the data model.
#include <algorithm>

#include <cadfw.h>
#include <zavND/zavND.h>

#include "DataModelFactories.h"
#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "axisinput/AxisExports.h"
#include "ProjectFiles.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "plugin/ProjectServices.h"

CZAVBzcInfo* CModelProject::GetUpperBzc() {
  CModelProject* p = g_pModelProject;
  if (!p || static_cast<int>(p->GetLiveOfKind<CZAVEntity>(-4).size()) < 2 || static_cast<int>(p->GetLiveOfKind<CZAVEntity>(-5).size()) < 2) return nullptr;
  CZAVBzcInfo* current = GetCurrentBzc();
  CZAVZrcInfo* lowest = current ? current->GetLowestZrc() : nullptr;
  const std::vector<CZAVZrcInfo*> zrcs = p->GetLiveOfKind<CZAVZrcInfo>(-5);
  const auto it = std::find(zrcs.begin(), zrcs.end(), lowest);
  if (it == zrcs.end() || it + 1 == zrcs.end()) return nullptr;
  CZAVBzcInfo* upper = p->GetByIndex<CZAVBzcInfo>((*(it + 1))->GetFloorIndex());
  return upper && upper != current ? upper : nullptr;
}

void CModelProject::SaveLeaveLayerNo() { SetLeaveLayerNo(GetCurrentBzcNo()); }

int CModelProject::GetLeaveLayerNo() { return ::GetLeaveLayerNo(); }

int CModelProject::CountUsedBzcs() const {
  int n = 0;
  if (m4vDbGroup* g = GetGroupByKind(-4))
    for (const m4vUniqueID& uid : g->zIds()) {
      CZAVBzcInfo* b = GetById<CZAVBzcInfo>(uid);
      if (!IsLiveBlock(b)) continue;
      if (b->IsSpace()) {
        m4vDbGroup* nodes = b->GetGroup(-1);
        if (nodes && nodes->GetCount() > 0) ++n;
      } else if (b->IsAssembled()) {
        ++n;
      }
    }
  return n;
}

int CModelProject::GetZrcPosition(int cadIndex) const {
  m4vDbGroup* g = GetGroupByKind(-5);
  const int pos = g ? g->Find(cadIndex) : -1;
  return pos < 0 ? -2 : pos;
}

int CModelProject::SpaceAxesToDataModel() {
  zavND::CZavProj* data = GetDataProj();
  CZAVBzcInfo* space = GetSpaceBzc();
  if (!data || !space) return 0;
  zavND::CZavData_Bzc* record = nullptr;
  if (zavND::ObjArray* storeys = data->GetGlobalPtr(-4))
    for (zavND::CZavData_Base* d : *storeys)
      if (auto* b = zavND::CZavData_Bzc::Cast(d); b && b->Is3D()) record = b;
  if (!record) return 0;
  m4vDbGroup* axes = space->GetGroup(-3);
  if (axes && axes->GetCount() > 0) zavsvc::NotAvailable(L"data-model axes of the spatial storey");
  m4vDbGroup* grids = space->GetGroup(-2);
  const int n = grids ? grids->GetCount() : 0;
  record->ResizeGj(-2, n, 1);
  for (int i = 0; i < n; ++i) {
    CZAVGrid* g = GetById<CZAVGrid>(grids->GetAt(i));
    if (!IsLiveBlock(g)) continue;
    auto* d = CreateDataApp<zavND::CZavData_Grid>(record, static_cast<zavND::IdNew>(GetBlockIdIndex(g)), g->GetID(),
                                                  g->GetDefinitionIndex(), g->GetDefinitionID());
    g->ToDataModel(d);
    record->SetAtGrow(i, d);
    d->SetStateNULL();
  }
  return n;
}

// Mend: without a standard storey there are no loads and floor parameters to take, so there is
// no spatial storey either (the container would otherwise read a storey that is not there).
CZAVBzcInfo* AddSpaceBzc() {
  CZAVBzcInfo* current = CModelProject::GetCurrentBzc();
  if (!current) return nullptr;
  double dead = 0, live = 0;
  int params[CZAVBzcInfo::kParams] = {};
  int id = 0;
  current->GetData(dead, live, params, id);
  return AddBzcInfo(-1, dead, live, params, 1);
}

void RefreshModelProject() {
  const int ready = zavsvc::IsProjectReady();
  if (ready) zavsvc::SetProjectReady(0);
  {
    EntityEditScope edit;
    if (g_pModelProject)
      for (CZAVBzcInfo* b : g_pModelProject->GetLiveOfKind<CZAVBzcInfo>(-4))
        if (!b->IsSpace()) RebuildAxes(b);
  }
  m4vInterfaceMgr::Regen();
  zavsvc::SetProjectReady(1);
}
