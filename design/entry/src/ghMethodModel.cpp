// Questions about the building model, answered through the model library's read buffers.
#include <api/zavModelApi.h>

#include "ghMethod.h"

int ghMethod::HasKXB() {
  int* count = nullptr;
  int* bzcNos = nullptr;
  zavGetLayer(nullptr, nullptr, &count, &bzcNos, nullptr, nullptr, nullptr, nullptr, nullptr);
  if (!count || !bzcNos) return 0;
  const int storeys = *count;
  int previous = 0;
  for (int i = 0; i < storeys; ++i) {
    // A read may move the table: take it again after every read.
    zavGetLayer(nullptr, nullptr, nullptr, &bzcNos, nullptr, nullptr, nullptr, nullptr, nullptr);
    const int bzc = bzcNos[i];
    if (bzc == previous) continue;
    previous = bzc;
    zavRedlyr(bzc);
    int rooms = 0;
    zavGetRoomCnt(&rooms);
    for (int r = 1; r <= rooms; ++r) {
      int index = -1;
      zavGetHollowSlabIndex(r, &index);
      if (index >= 0) return 1;
    }
  }
  return 0;
}
