// Node and the data model: position, Eon, lists and properties out; position, Eon and
// properties back. Loads and the column are rebuilt from the data project by their classes.
#include <cstdio>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVNode.h>
#include <core/EntityFactory.h>
#include <core/LoadCreators.h>
#include <load/ZAVLoad.h>
#include <zavND/project.h>
#include <definitions/DefinitionFrame.h>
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
  CZAVBzcInfo* floor = GetStdFloorInfo();
  const int self = GetBlockIdIndex(this);
  for (zavND::IdNew id : std::vector<zavND::IdNew>(src->GetLoadListRef())) {
    const auto* rec = zavND::CZavData_Load::Cast(src->GetProjPtr()->FindEnt(id));
    if (!rec) continue;
    CZAVLoad* load = AddLoad(floor, 0, rec->GetLoadType(), static_cast<int>(rec->GetDefidNew()), self, 1);
    if (!load) continue;
    InsertBlockIntoZrcs(floor, 71, load);
    AddLoadIndex(GetBlockIdIndex(load), true);
  }
}

void CZAVNode::RebuildColumnFromData(int, const zavND::CZavData_Base* data) {
  const auto* src = zavND::CZavData_Node::Cast(data);
  if (!src || !src->GetProjPtr() || src->GetGJListRef().empty()) return;
  std::fprintf(stderr, "CZAVNode::RebuildColumnFromData: column creation from the data model not available here\n");
}
