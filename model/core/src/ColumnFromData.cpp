// Columns re-created from data-model column records.
#include <ModelProject.h>
#include <column/ZAVColumn.h>
#include <core/ColumnCreators.h>
#include <zavND/column.h>

CZAVColumn* AddColumnFromData(CZAVBzcInfo* floor, CZAVNode* node, int id, const zavND::CZavData_Column* record) {
  if (!floor || !record) return nullptr;
  const zavND::clsAppColumn& r = record->GetDataRef();
  CZAVColumn* column =
      AddColumn(floor, id, static_cast<int>(record->GetDefidNew()), node, r.EX, r.EY, r.EZ, r.AG, 1);
  if (!column) return nullptr;
  const bool opened = !CZAVEntity::IsBlockOpenForWrite(column) && column->OpenforWrite();
  column->SetCapDef(static_cast<int>(r.CapDefidNew));
  column->SetFootDef(static_cast<int>(r.FootDefidNew));
  if (opened) column->Close();
  return column;
}
