// Grid line and the data model: the record copied both ways, merged grid lines mapped.
#include <ModelProject.h>
#include <ZAVGrid.h>
#include <beam/ZAVBeam.h>
#include <definitions/DefinitionFrame.h>
#include <zavND/elements.h>

void CopyGridPlacement(zavND::clsAppGrid& to, const zavND::clsAppGrid& from) {
  if (&to == &from) return;
  to.AxisID = from.AxisID;
  to.Node1ID = from.Node1ID;
  to.Node2ID = from.Node2ID;
  to.Node1idNew = from.Node1idNew;
  to.Node2idNew = from.Node2idNew;
  to.CenidNew = from.CenidNew;
  to.AxisidNew = from.AxisidNew;
  to.ConnectedEnt.assign(from.ConnectedEnt.begin(), from.ConnectedEnt.end());
  to.ConnectedSlab.assign(from.ConnectedSlab.begin(), from.ConnectedSlab.end());
}

void ReadGridPlacementFromData(CZAVGrid* grid, const zavND::CZavData_Grid* data) {
  if (grid && data) CopyGridPlacement(grid->GetRecordRef(), data->GetDataRef());
}

zavND::CZavData_Grid* CZAVGrid::ToDataModel(zavND::CZavData_Grid* data) const {
  if (!data)
    data = new zavND::CZavData_Grid(static_cast<zavND::IdNew>(GetBlockIdIndex(this)), GetID(),
                                    static_cast<zavND::IdNew>(GetFloorIndex()), GetFloorID());
  CopyGridPlacement(data->GetDataRef(), rec_);
  zavdef::CopyPropertiesToData(this, data);
  return data;
}

int CZAVGrid::ApplyData(const zavND::CZavData_Base* data) {
  const auto* src = zavND::CZavData_Grid::Cast(data);
  if (!src) return 1;
  zavdef::WriteBracket bracket(this);
  ReadGridPlacementFromData(this, src);
  zavdef::CopyPropertiesFromData(this, src);
  return 1;
}

// The member and slab lists are mapped as well as the nodes and the axis: a merged grid
// line must not list the CAD indexes of the other project's database.
int CZAVGrid::ReadFromDataMapped(const zavND::CZavData_Base* data, const void* mapPtr) {
  if (!zavND::CZavData_Grid::Cast(data)) return 0;
  auto* clone = static_cast<zavND::CZavData_Grid*>(data->Clone());
  if (const auto* map = static_cast<const CadIndexRemap*>(mapPtr)) {
    auto remap = [map](zavND::IdNew v) {
      unsigned out = v;
      return map->GetNewId(v, out) ? static_cast<zavND::IdNew>(out) : v;
    };
    zavND::clsAppGrid& r = clone->GetDataRef();
    r.Node1idNew = remap(r.Node1idNew);
    r.Node2idNew = remap(r.Node2idNew);
    r.CenidNew = remap(r.CenidNew);
    r.AxisidNew = remap(r.AxisidNew);
    for (auto& m : r.ConnectedEnt) m = remap(m);
    for (auto& s : r.ConnectedSlab) s = remap(s);
  }
  ApplyData(clone);
  delete clone;
  return 1;
}
