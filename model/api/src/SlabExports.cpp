// Exported slab functions: forming the slabs of the current storey or of every assembled storey,
// and one slab from a list of grid lines.
#include <ModelProject.h>
#include <core/SlabGeneration.h>
#include <testkit/transcript.h>

#include "GlobalOtherInfo.h"
#include "slab/ZAVSlab.h"

extern "C" {

__attribute__((visibility("default"))) void zavAutoFormAllLayerSlab() { FormAllFloorSlabs(0); }

// A slab of the current standard storey on the grid lines (model IDs); thickness 9999 takes the
// storey's default. Answers nothing; the slab ID comes back through slabId.
__attribute__((visibility("default"))) void zavAddRoom(int gridCount, const int* gridIds, int* slabId) {
  CGlobalOtherInfo* info = g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr;
  if (!info || !slabId || gridCount < 1 || !gridIds) {
    zavplat::Transcript::Instance().Record(L"log", L"zavAddRoom: no project or no grid lines");
    return;
  }
  CZAVSlab* slab = AddSlabOnGrids(info->GetCurrentBzcID(), *slabId, gridCount, gridIds, 9999, 0, 0, 1, 0);
  *slabId = slab ? slab->GetID() : 0;
}

__attribute__((visibility("default"))) void zavAdd_Slab(int floorId, int* slabId, int gridCount, const int* gridIds,
                                                        int thickness, int drop, int shape, int hollowId) {
  if (!slabId || gridCount < 1 || !gridIds) {
    zavplat::Transcript::Instance().Record(L"log", L"zavAdd_Slab: no grid lines");
    return;
  }
  CZAVSlab* slab = AddSlabOnGrids(floorId, *slabId, gridCount, gridIds, thickness, drop, shape, 1, hollowId);
  *slabId = slab ? slab->GetID() : 0;
}

}  // extern "C"
