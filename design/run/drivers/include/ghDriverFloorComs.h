// The floor drivers as the project design data sees them (ghProData::FloorComs): releasing the
// storey's members, reading a floor back from the member result file, finding a designed column
// and walking the members. Braces, wall beams and wall columns have no driver yet.
#pragma once
#include "ghProRecords.h"

class ghFloorDrivers;

class ghDriverFloorComs : public ghProFloorComs {
 public:
  explicit ghDriverFloorComs(ghFloorDrivers& drivers) : m_Drivers(drivers) {}

  void ClearDesignComs() override;
  void ResetDesignComs() override;
  // Beams (kind 1) and columns (kind 3) of the index's floor lists, then the joints of the
  // columns with the beams; the wall members' links are not available (no wall drivers).
  int ReadFloorComs(CFile& file, int floor, const ghMemberResultIndex& index) override;
  const ghComColumn* FindColumn(int no) const override;
  const ghComBase* FindBrace(int) const override { return nullptr; }  // no brace driver yet
  void ForEachMember(const std::function<void(int slot, ghComBase& com)>& fn) override;

 private:
  ghFloorDrivers& m_Drivers;
};
