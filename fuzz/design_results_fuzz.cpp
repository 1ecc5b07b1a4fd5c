// A member result file ("dsncompj.data" and its layout) of any bytes: its index reads or is
// refused, never a crash.
#include <cstddef>
#include <cstdint>

#include <ghMemberResultFile.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = zavfuzz::WriteInput("r.data", data, size);
  CFile file;
  if (!file.Open(CString(std::wstring(path.begin(), path.end()).c_str()), CFile::modeRead)) return 0;
  ghMemberResultIndex index;
  ReadMemberResultIndex(&file, index);
  return 0;
}
