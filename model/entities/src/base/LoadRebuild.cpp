#include <base/LoadRebuild.h>

#include <vector>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVEntity.h>
#include <core/EntityFactory.h>
#include <core/LoadCreators.h>
#include <load/ZAVLoad.h>
#include <zavND/elements.h>
#include <zavND/project.h>

void AddLoadsFromDataRecords(CZAVEntity* host, const zavND::CZavData_Base* data) {
  const auto* src = zavND::CZavData_App_Base::Cast(data);
  if (!host || !src || !src->GetProjPtr() || src->GetLoadListRef().empty()) return;
  CZAVBzcInfo* floor = host->GetStdFloorInfo();
  const int self = GetBlockIdIndex(host);
  for (zavND::IdNew id : std::vector<zavND::IdNew>(src->GetLoadListRef())) {
    const auto* rec = zavND::CZavData_Load::Cast(src->GetProjPtr()->FindEnt(id));
    if (!rec) continue;
    CZAVLoad* load = AddLoad(floor, 0, rec->GetLoadType(), static_cast<int>(rec->GetDefidNew()), self, 1);
    if (!load) continue;
    InsertBlockIntoZrcs(floor, 71, load);
    host->AddLoadIndex(GetBlockIdIndex(load), true);
  }
}
