#include "core/PlaoCreators.h"

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "plao/ZAVPlao.h"

CZAVPlao* AddPlao(CZAVBzcInfo* floor, int id, int defIndex, int gridIndex, int ec, int ez, int dr, int add) {
  if (add) id = NormaliseNewId(id);
  auto* plao = new CZAVPlao(floor, id, defIndex, gridIndex, ec, ez, dr);
  if (!add) return plao;
  AddToDatabase(plao);
  if (g_pModelProject) g_pModelProject->IndexObject(plao->GetID(), plao);
  if (floor) floor->AddEntity(plao);
  if (CZAVGrid* grid = g_pModelProject ? g_pModelProject->GetByIndex<CZAVGrid>(gridIndex) : nullptr)
    grid->AddMemberID(GetBlockIdIndex(plao));
  return plao;
}
