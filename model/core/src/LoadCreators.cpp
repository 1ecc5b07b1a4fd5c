#include "core/LoadCreators.h"

#include <zav_spara/zavspara.h>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "load/ZAVLoad.h"

namespace {
// Analysis parameter: the model carries moving loads.
constexpr int kMovingLoadParameter = 617;
}  // namespace

CZAVLoad* AddLoad(CZAVBzcInfo* floor, int id, int loadCase, int defIndex, int targetIndex, int add) {
  if (add) id = NormaliseNewId(id);
  auto* load = new CZAVLoad(floor, id, targetIndex, defIndex, loadCase);
  SetBlockShown(load, false);
  if (!add) return load;
  AddToDatabase(load);
  if (g_pModelProject) g_pModelProject->IndexObject(load->GetID(), load);
  if (floor) floor->AddEntity(load);
  CZAVEntity* target = GetEntityByIndexInOwnerDb(load, targetIndex);
  if (!target) return load;
  const bool opened = !CZAVEntity::IsBlockOpenForWrite(target) && target->OpenforWrite();
  target->AddLoadIndex(GetBlockIdIndex(load), true);
  if (opened) target->Close();
  if (loadCase == CZAVLoad::kMovingCase) {
    zavSetSPara(kMovingLoadParameter, 1);
    zavSParaSave();
  }
  return load;
}
