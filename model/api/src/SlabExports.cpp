// Exported slab functions: forming the slabs of the current storey or of every assembled storey,
// and one slab from a list of grid lines.
#include <ModelProject.h>
#include <core/SlabGeneration.h>
#include <testkit/transcript.h>

#include "GlobalOtherInfo.h"
#include "api/ModelAccess.h"
#include "slab/ZAVSlab.h"

extern "C" {

__attribute__((visibility("default"))) void zavAutoFormAllLayerSlab() { FormAllFloorSlabs(0); }

// A room of the current standard storey on the grid lines (model ids), with own thickness 9999
// (the storey's default), drop 0, shape 0 and no hollow-slab definition. The wanted id is kept
// when no live object holds it, else a fresh one is taken. Answers the new slab, null when the
// count is not positive or a grid id names nothing.
__attribute__((visibility("default"))) CZAVSlab* zavAddRoom(int gridCount, const int* gridIds, int id, int) {
  const int storey = g_pModelProject ? GetCurrentBzcId() : 0;
  CZAVSlab* slab = storey ? AddSlabOnGrids(storey, id, gridCount, gridIds, 9999, 0, 0, 1, 0) : nullptr;
  if (!slab) zavplat::Transcript::Instance().Record(L"log", L"zavAddRoom: no room made (storey or grid lines)");
  return slab;
}

// The same on the standard storey with the model id, with the given values.
__attribute__((visibility("default"))) CZAVSlab* zavAdd_Slab(int storeyId, int id, int gridCount, const int* gridIds,
                                                             int thickness, int drop, int shape, int hollowId) {
  CZAVSlab* slab = AddSlabOnGrids(storeyId, id, gridCount, gridIds, thickness, drop, shape, 1, hollowId);
  if (!slab) zavplat::Transcript::Instance().Record(L"log", L"zavAdd_Slab: no room made (storey or grid lines)");
  return slab;
}

}  // extern "C"
