// A pending block file (P.zvb) of any bytes (sealed with a fresh end record) beside a sound P.zav:
// the project opens, and the pending blocks are merged or set aside, never a crash.
#include "ProjectSeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const CString base = zavfuzz::BasePath("pending");
  const std::string& project = zavfuzz::SeedProjectBytes();
  std::error_code ec;
  std::filesystem::remove_all(zavfuzz::Folder() / "pending", ec);
  zavfuzz::BasePath("pending");
  zavfuzz::WriteInput("pending/p.zav", reinterpret_cast<const uint8_t*>(project.data()), project.size());
  const std::string sealed = zavplat::SealDatabaseFileBytes(std::string(reinterpret_cast<const char*>(data), size));
  zavfuzz::WriteInput("pending/p.zvb", reinterpret_cast<const uint8_t*>(sealed.data()), sealed.size());
  if (OpenProjectFile(base, ModelProjectHolder::Global(), 1, 0) == 1) MergePendingBlockFile(base);
  zavfuzz::CloseProject();
  return 0;
}
