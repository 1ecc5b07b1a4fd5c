// Which natural storeys the model view shows, chosen by other modules.
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "api/ModelAccess.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

// a = 0: every natural storey and the spatial one; a = -1: the spatial one alone; a = -2: none;
// a > 0 with b = 0: the lowest natural storey of standard storey a; b >= a > 0: the natural
// storeys at positions a to b.
ZAV_EXPORT void zavShowLayer(int a, int b) {
  if (!g_pModelProject) return;
  const std::vector<CZAVZrcInfo*> zrcs = g_pModelProject->GetLiveOfKind<CZAVZrcInfo>(-5);
  if (zrcs.empty()) return;
  const int mode = a == 0 ? 1 : a == -2 ? 2 : 0;
  std::vector<int> list;
  if (a != -2) {
    int i = 0;
    for (CZAVZrcInfo* z : zrcs) {
      ++i;
      if (a == 0) {
        list.push_back(GetBlockIdIndex(z));
      } else if (a > 0 && b == 0) {
        const CZAVEntity* bzc = g_pModelProject->GetObjectById(z->GetBzcID());
        if (!IsLiveBlock(bzc) || bzc->GetNo() != a) continue;
        if (CZAVZrcInfo* lowest = CZAVBzcInfo::Cast(bzc)->GetLowestZrc()) list.push_back(GetBlockIdIndex(lowest));
        break;
      } else if (a > 0 && b >= a && i >= a && i <= b) {
        list.push_back(GetBlockIdIndex(z));
      }
    }
  }
  if (a == -1 || a == 0)
    if (CZAVBzcInfo* space = g_pModelProject->GetSpaceBzc())
      if (CZAVZrcInfo* lowest = space->GetLowestZrc()) list.push_back(GetBlockIdIndex(lowest));
  g_pModelProject->ShowZrcs(list, mode);
}
