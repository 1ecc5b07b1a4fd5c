// Profile (ini) files of any bytes: reads answer within their buffers, and a write that reports
// success reads back as written.
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <string>

#include <win32/profile.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = zavfuzz::WriteInput("p.ini", data, size);
  const std::wstring file(path.begin(), path.end());
  wchar_t sections[256];
  GetPrivateProfileStringW(nullptr, nullptr, L"", sections, 256, file.c_str());
  const std::wstring first = sections;  // the first section name, or empty
  wchar_t keys[256];
  GetPrivateProfileStringW(first.c_str(), nullptr, L"", keys, 256, file.c_str());
  wchar_t value[64];
  GetPrivateProfileStringW(first.c_str(), keys, L"d", value, 64, file.c_str());
  GetPrivateProfileIntW(first.c_str(), keys, 7, file.c_str());
  if (WritePrivateProfileStringW(L"fuzz", L"key", L"written", file.c_str())) {
    wchar_t back[16];
    GetPrivateProfileStringW(L"fuzz", L"key", L"", back, 16, file.c_str());
    if (std::wcscmp(back, L"written") != 0) __builtin_trap();  // a write reported but lost
  }
  return 0;
}
