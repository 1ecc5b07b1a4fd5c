#include "project/AssemblySchemes.h"

#include <string>

#include <win32/files.h>
#include <win32/profile.h>

#include "plugin/ProjectServices.h"

namespace zavassem {

CString SchemeFile() {
  const CString folder = zavsvc::GetProjectFolder();
  return folder.IsEmpty() ? CString() : folder + L"assem.ini";
}

int CountAssemblySchemes(const CString& file) {
  if (file.IsEmpty() || !PathFileExistsW(file.GetString())) return 0;
  return static_cast<int>(GetPrivateProfileIntW(L"number", L"cnt", 0, file.GetString()));
}

bool IsAssemblySchemeValid(const CString& file, int n) {
  if (n < 1 || n > CountAssemblySchemes(file)) return false;
  const std::wstring section = L"assemp-" + std::to_wstring(n);
  const int style = static_cast<int>(GetPrivateProfileIntW(section.c_str(), L"style", -1, file.GetString()));
  if (style < 0 || style > 2) return false;
  wchar_t name[1024] = {};
  GetPrivateProfileStringW(section.c_str(), L"name", L"", name, 1024, file.GetString());
  std::wstring path = name;
  if (path.empty()) return false;
  if (path.size() < 4 || CString(path.substr(path.size() - 4).c_str()).CompareNoCase(L".zav") != 0) path += L".zav";
  return PathFileExistsW(path.c_str()) && !PathIsDirectoryW(path.c_str());
}

int CountValidAssemblySchemes(const CString& file) {
  const int count = CountAssemblySchemes(file);
  int valid = 0;
  for (int n = 1; n <= count; ++n) valid += IsAssemblySchemeValid(file, n) ? 1 : 0;
  return valid;
}

}  // namespace zavassem
