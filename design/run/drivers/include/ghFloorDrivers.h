// The drivers of the storey being designed, one per member kind that is built, and the inputs
// of the storey they read. While they exist they are the project design data's floor members
// (ghProData::FloorComs).
#pragma once
#include "ghDesign_Beam.h"
#include "ghDesign_Column.h"
#include "ghDriverFloorComs.h"
#include "ghMemberResultFile.h"

class ghFloorDrivers {
 public:
  ghFloorDrivers();
  ~ghFloorDrivers();
  ghFloorDrivers(const ghFloorDrivers&) = delete;
  ghFloorDrivers& operator=(const ghFloorDrivers&) = delete;

  ghDesign_Beam m_Beam;
  ghDesign_Column m_Column;
  ghFloorInputs m_Inputs;
  // How the members are designed (empty: member design is not built; tests and later member
  // design set them).
  ghMemberDesignFn<ghComBeam> m_DesignBeam;
  ghMemberDesignFn<ghComColumn> m_DesignColumn;

  // Deletes the members of the storey (ghProData::ReleaseFloorMembers).
  void ReleaseFloorMembers() {
    m_Beam.Clear();
    m_Column.Release();
  }
  // The storey's members for the member result file, in its kinds.
  ghFloorRecords Records() const;

 private:
  ghDriverFloorComs m_Coms{*this};
  ghProFloorComs* m_pPrevious = nullptr;  // put back when these drivers go
};
