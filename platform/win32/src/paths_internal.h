// Parsing shared by the path and file sources.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "win32/types.h"

namespace zavplat {
struct ParsedPath {
  bool ok = true;
  wchar_t drive = 0;  // 'A'..'Z', or 0 for a host path outside every drive
  std::vector<std::wstring> comps;
};
ParsedPath ParseWindowsPath(std::wstring_view path, const std::wstring& current);
std::wstring FormatWindowsPath(const ParsedPath& p);
std::wstring CurrentFolder();
void SetCurrentFolder(const std::wstring& full);

// Copies `text` into a caller's buffer with the length rules of GetCurrentDirectoryW: the length
// without the terminator when it fits, else the size needed including the terminator.
DWORD CopyOut(const std::wstring& text, DWORD bufferLength, wchar_t* buffer);
}  // namespace zavplat
