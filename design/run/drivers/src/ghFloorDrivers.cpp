#include "ghFloorDrivers.h"

#include "ghProData.h"

ghFloorDrivers::ghFloorDrivers() : m_pPrevious(ghProData::FloorComs()) { ghProData::FloorComs() = &m_Coms; }

ghFloorDrivers::~ghFloorDrivers() {
  if (ghProData::FloorComs() == &m_Coms) ghProData::FloorComs() = m_pPrevious;
}

ghFloorRecords ghFloorDrivers::Records() const {
  ghFloorRecords records;
  for (INT_PTR i = 0; i < m_Beam.m_arrBeam.GetSize(); ++i) records[1].push_back(m_Beam.m_arrBeam[i]);
  for (INT_PTR i = 0; i < m_Beam.m_arrMainBeam.GetSize(); ++i)  // the chains after the beams
    if (m_Beam.m_arrMainBeam[i]) records[2].push_back(m_Beam.m_arrMainBeam[i]);
  for (INT_PTR i = 0; i < m_Column.m_arrColumn.GetSize(); ++i) records[3].push_back(m_Column.m_arrColumn[i]);
  return records;
}
