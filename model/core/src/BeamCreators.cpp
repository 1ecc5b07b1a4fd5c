#include "core/BeamCreators.h"

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "beam/ZAVBeam.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"

CZAVBeam* AddBeam(CZAVBzcInfo* floor, int id, int defIndex, CZAVGrid* grid, int ea, int ez1, int ez2, double ag,
                  int add) {
  if (add) id = NormaliseNewId(id);
  const int gridIndex = grid ? GetBlockIdIndex(grid) : -1;
  auto* beam = new CZAVBeam(floor, id, defIndex, gridIndex, ea, ez1, ez2, ag);
  if (!add) return beam;
  return RegisterNewBeam(floor, grid, id, beam);
}

CZAVBeam* RegisterNewBeam(CZAVBzcInfo* floor, CZAVGrid* grid, int id, CZAVBeam* beam) {
  if (!beam) return nullptr;
  if (id == 0) {
    beam->SetID(NormaliseNewId(0));
    if (grid) beam->CopyDefLinkFrom(grid);
  }
  SetBlockShown(beam, GetKindShown(12) == 1);
  AddToDatabase(beam);
  if (grid) grid->AddMemberID(GetBlockIdIndex(beam));
  if (floor) floor->AddEntity(beam);
  if (g_pModelProject) g_pModelProject->IndexObject(beam->GetID(), beam);
  return beam;
}
