#include "ghDriverFloorComs.h"

#include "dsnReport.h"
#include "ghFloorDrivers.h"

void ghDriverFloorComs::ClearDesignComs() { m_Drivers.ReleaseFloorMembers(); }

// The drivers keep no storey records yet, so the second release form is the first.
void ghDriverFloorComs::ResetDesignComs() { m_Drivers.ReleaseFloorMembers(); }

int ghDriverFloorComs::ReadFloorComs(CFile& file, int, const ghMemberResultIndex& index) {
  static const std::vector<ghSaveComData> none;
  auto list = [&](int kind) -> const std::vector<ghSaveComData>& {
    const auto it = index.m_FloorLists.find(kind);
    return it == index.m_FloorLists.end() ? none : it->second;
  };
  if (!m_Drivers.m_Beam.ReadFromResultFile(&file, list(1), list(2)) || !m_Drivers.m_Column.ReadFromResultFile(&file, list(3))) {
    m_Drivers.ReleaseFloorMembers();
    return 0;
  }
  m_Drivers.m_Column.FormJoints(m_Drivers.m_Beam, m_Drivers.m_Inputs);
  dsnNotAvailable(L"wall columns, wall beams and combined walls of a floor read back");
  return 1;
}

const ghComColumn* ghDriverFloorComs::FindColumn(int no) const {
  const auto& columns = m_Drivers.m_Column.m_arrColumn;
  for (INT_PTR i = 0; i < columns.GetSize(); ++i)
    if (columns[i] && columns[i]->m_nWholeNo == no) return columns[i];
  return nullptr;
}

void ghDriverFloorComs::ForEachMember(const std::function<void(int slot, ghComBase& com)>& fn) {
  for (INT_PTR i = 0; i < m_Drivers.m_Beam.m_arrBeam.GetSize(); ++i)
    if (ghComBeam* b = m_Drivers.m_Beam.m_arrBeam[i]) fn(0, *b);
  for (INT_PTR i = 0; i < m_Drivers.m_Column.m_arrColumn.GetSize(); ++i)
    if (ghComColumn* c = m_Drivers.m_Column.m_arrColumn[i]) fn(1, *c);
}
