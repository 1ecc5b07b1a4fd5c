// The drivers of the storey being designed, one per member kind that is built, and the inputs
// of the storey they read.
#pragma once
#include "ghDesign_Beam.h"
#include "ghDesign_Column.h"
#include "ghMemberResultFile.h"

class ghFloorDrivers {
 public:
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
};
