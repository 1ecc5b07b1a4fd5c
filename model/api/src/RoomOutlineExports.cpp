// Room outlines handed to other modules: the plan vertices of a room's outline with levels.
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"
#include "slab/ZAVSlab.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// The documented limit of the outline handed out here.
constexpr int kRoomPolyExLimit = 2048;
}  // namespace

// Room n of the current standard storey: its outline vertices without arc points and without
// simplification. A position out of range writes nothing; an outline beyond 2048 points
// writes count 0 rather than overrunning the caller's arrays.
ZAV_EXPORT void zavGetRoomPolyEx(int position, int* count, double* x, double* y) {
  CZAVEntity* e = GetBzcMemberByNo(65, position);
  const CZAVSlab* slab = e && IsLiveBlock(e) ? CZAVSlab::Cast(e) : nullptr;
  if (!slab || !count) return;
  slab->GetOutlineXY(*count, x, y, kRoomPolyExLimit);
}
