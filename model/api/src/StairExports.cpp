// Stair exports. Stairs and stair definitions (kind 41) are not built: the groups are empty,
// so the counts are 0 and no position or id names a stair; every reader answers neutrally.
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"
#include "plugin/ProjectServices.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

int ProjectGroupSize(int kind) {
  m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(kind) : nullptr;
  return g ? g->GetCount() : 0;
}

int StoreyGroupSize(const CZAVBzcInfo* bzc, int kind) {
  m4vDbGroup* g = bzc ? bzc->GetGroup(kind) : nullptr;
  return g ? g->GetCount() : 0;
}

}  // namespace

ZAV_EXPORT int zavStairDefNum(int* count) {
  const int n = ProjectGroupSize(41);
  if (count) *count = n;
  return n;
}

ZAV_EXPORT void zavStairDef(int, int*) {}

ZAV_EXPORT int zavStairDefByIndex(int, int*, int*) { return 0; }

ZAV_EXPORT void zavStairNum(int* count) {
  if (count) *count = StoreyGroupSize(GetCurrentBzcBlock(), 41);
}

ZAV_EXPORT void zavStair(int, int*, int*, int*, int*) {}

ZAV_EXPORT void zavStairEx(int, int* stairId, int*, int* roomId, int*, int*) {
  if (stairId) *stairId = 0;
  if (roomId) *roomId = 0;
}

ZAV_EXPORT void zavStairSlabPoly(int, int*, double*, double*) {}

ZAV_EXPORT void zavStairVolumn(int, double* volume) {
  if (volume) *volume = 0;
}

ZAV_EXPORT void zavStairSumVolumn(int n, int* count, double* total) {
  if (count) *count = 0;
  if (total) *total = 0;
  // The storey list without the spatial storey; its stairs are not built, so none are summed.
  if (count) {
    int k = 0;
    for (int i = 1; CZAVEntity* e = GetProjectItemByNo(-4, i); ++i) {
      const CZAVBzcInfo* bzc = CZAVBzcInfo::Cast(e);
      if (!bzc || bzc->IsSpace()) continue;
      if (++k == n) {
        *count = StoreyGroupSize(bzc, 41);
        break;
      }
    }
  }
}

ZAV_EXPORT int zavStairConnectNode(int, int*, int*, int*, int*, int*, int*) {
  zavsvc::NotAvailable(L"stair landing supports (stairs)");
  return 0;
}
