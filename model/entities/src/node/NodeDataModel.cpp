// Node and the data model: position, Eon, lists and properties out; position, Eon and
// properties back. Loads and the column are rebuilt from the data project by their classes.

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVNode.h>
#include <core/EntityFactory.h>
#include <base/ChangeRecording.h>
#include <base/LoadRebuild.h>
#include <column/ZAVColumn.h>
#include <core/ColumnCreators.h>
#include <load/ZAVLoad.h>
#include <zavND/project.h>
#include <definitions/DefinitionFrame.h>
#include <zavND/column.h>
#include <zavND/elements.h>

zavND::CZavData_Node* CZAVNode::ToDataModel(zavND::CZavData_Node* data) const {
  if (!data)
    data = new zavND::CZavData_Node(static_cast<zavND::IdNew>(GetBlockIdIndex(this)), GetID(),
                                    static_cast<zavND::IdNew>(GetFloorIndex()), GetFloorID());
  data->SetX(x_);
  data->SetY(y_);
  data->SetEon(eon_);
  auto& loads = data->GetLoadListRef();
  loads.assign(loads_.begin(), loads_.end());
  auto& members = data->GetGJListRef();
  members.assign(connected_.begin(), connected_.end());
  zavdef::CopyPropertiesToData(this, data);
  return data;
}

int CZAVNode::ReadFromData(const zavND::CZavData_Base* data) {
  const auto* src = zavND::CZavData_Node::Cast(data);
  if (!src) return 1;
  zavdef::WriteBracket bracket(this);
  x_ = src->GetX();
  y_ = src->GetY();
  eon_ = src->GetEon();
  zavdef::CopyPropertiesFromData(this, src);
  // The listed loads are re-created by RebuildLoadsFromData (one creation path, so a node read
  // and then rebuilt does not get every load twice).
  return 1;
}

void CZAVNode::AfterReadFromData(int mode, const zavND::CZavData_Base* data) {
  if (mode != 1 || !data) return;
  zavdef::WriteBracket bracket(this);
  RebuildLoadsFromData(data, 0);
  zavdef::CopyPropertiesToData(this, const_cast<zavND::CZavData_Base*>(data));
  RebuildColumnFromData(mode, data);
}

void CZAVNode::RebuildLoadsFromData(const zavND::CZavData_Base* data, int clear) {
  const auto* src = zavND::CZavData_Node::Cast(data);
  if (!src || !src->GetProjPtr() || src->GetLoadListRef().empty()) return;
  zavdef::WriteBracket bracket(this);
  if (clear) RemoveAllLoads(nullptr);
  AddLoadsFromDataRecords(this, src);
}

// Columns come back from the member list: an existing column takes the record's definition, a
// missing one is created at this node; either way its loads are rebuilt from the record.
void CZAVNode::RebuildColumnFromData(int, const zavND::CZavData_Base* data) {
  const auto* src = zavND::CZavData_Node::Cast(data);
  if (!src || !src->GetProjPtr()) return;
  for (zavND::IdNew id : std::vector<zavND::IdNew>(src->GetGJListRef())) {
    const auto* rec = zavND::CZavData_Column::Cast(src->GetProjPtr()->FindEnt(id));
    if (!rec) continue;  // braces, holes, loads, equipment, parts, axes, grids: linked by themselves
    CZAVColumn* column = CZAVColumn::Cast(GetColumn());
    if (column) {
      zavdef::WriteBracket bracket(column);
      column->SetDefinitionIndex(static_cast<int>(rec->GetDefidNew()));
      column->SetDefinitionID(rec->GetDefID());
    } else {
      CZAVBzcInfo* floor = GetStdFloorInfo();
      if (GetFloorID() == -1 || !floor) {
        // A spatial column's bottom follows the record's height, which the data model's
        // column record does not carry here.
        zavrec::LogNotAvailable(L"spatial column from the data model");
        continue;
      }
      column = AddColumnFromData(floor, this, 0, rec);
      if (!column) continue;
      {
        zavdef::WriteBracket bracket(column);
        column->SetEZ(rec->GetDataRef().EZ);
      }
      InsertBlockIntoZrcs(floor, column->GetKind(), column);
    }
    column->RebuildLoadsFromData(rec);
  }
}
