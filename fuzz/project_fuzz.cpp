// A project file (P.zav) of any bytes, sealed with a fresh end record so that the reader behind
// the checksum sees them: opened or refused with its reason, never a crash; what opened is
// released cleanly.
#include "ProjectSeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const CString base = [] {
    zavfuzz::SeedProjectBytes();
    return zavfuzz::BasePath("open");
  }();
  const std::string sealed = zavplat::SealDatabaseFileBytes(std::string(reinterpret_cast<const char*>(data), size));
  zavfuzz::WriteInput("open/p.zav", reinterpret_cast<const uint8_t*>(sealed.data()), sealed.size());
  OpenProjectFile(base, ModelProjectHolder::Global(), 1, 0);
  zavfuzz::CloseProject();
  return 0;
}
