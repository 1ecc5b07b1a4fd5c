// Module registry standing in for loading libraries by name. A library that the system would load
// from a file is an entry registered by the code that provides it; a name without an entry is
// absent (ERROR_MOD_NOT_FOUND), which is the default.
#pragma once
#include <string>
#include <utility>
#include <vector>
#include "win32/types.h"

namespace zavplat {
struct ModuleExport {
  std::string name;  // exported name, compared exactly (decorated names included)
  FARPROC proc;
};

// Wraps any function pointer as an export.
template <typename F>
ModuleExport Export(std::string name, F* fn) {
  return ModuleExport{std::move(name), reinterpret_cast<FARPROC>(fn)};
}

// Registers (or replaces the exports of) the module `fileName`. Only its file name counts: folders
// are ignored, case does not matter and ".dll" is optional ("zavSPre" == "C:\x\ZAVSPRE.DLL").
void RegisterModule(const std::wstring& fileName, std::vector<ModuleExport> exports);
// Removes the entry; handles already given out stop resolving names.
void UnregisterModule(const std::wstring& fileName);
void ClearModules();
// Current load count of a registered module (0 when not loaded or not registered).
int ModuleLoadCount(const std::wstring& fileName);
}  // namespace zavplat

HMODULE LoadLibraryW(LPCWSTR fileName);
HMODULE LoadLibraryA(LPCSTR fileName);  // name in the ANSI code page
HMODULE GetModuleHandleW(LPCWSTR moduleName);  // null: the executable
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
BOOL FreeLibrary(HMODULE module);
// Null module: the executable's path in Windows form (with its drive when under a drive root);
// a registered module: its file name in the executable's folder. Truncates as the original.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);
