// A project file (P.zav) of any bytes: opened or refused with its reason, never a crash; what
// opened is released cleanly.
#include "ProjectSeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const CString base = [] {
    zavfuzz::SeedProjectBytes();
    return zavfuzz::BasePath("open");
  }();
  zavfuzz::WriteInput("open/p.zav", data, size);
  OpenProjectFile(base, ModelProjectHolder::Global(), 1, 0);
  zavfuzz::CloseProject();
  return 0;
}
