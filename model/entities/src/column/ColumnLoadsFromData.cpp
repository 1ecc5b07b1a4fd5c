// The column's foot definition link and its loads re-created from the data model.
#include <ModelProject.h>
#include <base/LoadRebuild.h>
#include <column/ZAVColumn.h>
#include <definitions/DefinitionFrame.h>

void CZAVColumn::SetFootDef(int footIndex) {
  rec_.FootDefidNew = static_cast<unsigned>(footIndex);
  const CZAVEntity* foot = footIndex == -1 ? nullptr : GetEntityByIndexInOwnerDb(this, footIndex);
  rec_.FootDefID = foot ? foot->GetID() : 0;
}

void CZAVColumn::RebuildLoadsFromData(const zavND::CZavData_Base* data) {
  zavdef::WriteBracket bracket(this);
  DeleteLoads();
  AddLoadsFromDataRecords(this, data);
}
