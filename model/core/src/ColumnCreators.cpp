#include "core/ColumnCreators.h"

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVNode.h"
#include "column/ZAVColumn.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"

CZAVColumn* AddColumn(CZAVBzcInfo* floor, int id, int defIndex, CZAVNode* node, int ex, int ey, int ez, double ag,
                      int add) {
  if (add) id = NormaliseNewId(id);
  const int nodeIndex = node ? GetBlockIdIndex(node) : -1;
  auto* column = new CZAVColumn(floor, id, defIndex, nodeIndex, ex, ey, ez, ag);
  if (!add) return column;
  return RegisterNewColumn(floor, node, id, column);
}

CZAVColumn* RegisterNewColumn(CZAVBzcInfo* floor, CZAVNode* node, int id, CZAVColumn* column) {
  if (!column) return nullptr;
  if (id == 0) column->SetID(NormaliseNewId(0));
  SetBlockShown(column, GetKindShown(11) == 1);
  AddToDatabase(column);
  if (node) {
    const bool opened = !CZAVEntity::IsBlockOpenForWrite(node) && node->OpenforWrite();
    node->AddConnectedID(GetBlockIdIndex(column));
    if (opened) node->Close();
  }
  if (floor) floor->AddEntity(column);
  if (g_pModelProject) g_pModelProject->IndexObject(column->GetID(), column);
  return column;
}
