// "drwdata.json" of any bytes: read or refused; every floor it yields answers its own counts.
#include <cstddef>
#include <cstdint>

#include <DrwData.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = [] {
    zavplat::DrwSetFolderSource([] { return zavfuzz::Folder().wstring(); });
    return true;
  }();
  (void)once;
  zavfuzz::WriteInput("drwdata.json", data, size);
  drwProjectInfo::ClearData();
  drwProjectInfo::LoadProjectInfo(nullptr);
  const int floors = drwProjectInfo::NumFloor();
  for (int i = 0; i < floors; ++i) {
    drwModelFloor* floor = drwProjectInfo::FloorAt(i);
    if (!floor || floor->NumBeamSeg() < 0 || floor->NumColSeg() < 0) __builtin_trap();
    floor->GetState();
  }
  drwProjectInfo::ClearData();
  return 0;
}
