// "spre.json" of any bytes: read or refused, and a walk over its storeys, towers and members as
// the design's storey loops make it stays bounded.
#include <cstddef>
#include <cstdint>

#include <win32/codepage.h>
#include <zavSPre.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zavfuzz::WriteInput("spre.json", data, size);
  static const bool once = [] {
    zavplat::SPreSetFolder(zavfuzz::Folder().wstring());
    return true;
  }();
  (void)once;
  FP* fp = GetFP();
  if (!fp) return 0;
  const int storeys = fp->GetStoreyCount();
  for (int s = 1; s <= storeys && s <= 4096; ++s) {
    int* towers = nullptr;
    const int n = fp->GetStoreyTowers(s, towers);
    for (int i = 0; i < n && towers; ++i) {
      fp->GetStoreyHeight(s, towers[i]);
      int m = 0, *st = nullptr, *tw = nullptr;
      fp->GetStoreysAbove(s, towers[i], m, st, tw);
    }
    int* beams = nullptr;
    const int b = fp->GetStoreyBeams(s, beams);
    for (int i = 0; i < b && beams; ++i) {
      int first = 0, second = 0;
      fp->GetBeamNodes(beams[i], first, second);
      double x = 0, y = 0, z = 0;
      fp->GetNodeCoord(first, x, y, z);
    }
  }
  return 0;
}
