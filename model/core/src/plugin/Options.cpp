#include "plugin/Options.h"

#include <cerrno>
#include <cwchar>
#include <string>

#include <m4vFileStore.h>
#include <testkit/transcript.h>
#include <windows.h>
#include <win32/modules.h>
#include <win32/profile.h>

#include "plugin/ProjectServices.h"

const wchar_t* const kConverterLibrary = L"zavtransjws.dll";

namespace {

int g_rButtonMenu = 1;

// Releases the library on every path out of a scope.
struct LibraryGuard {
  HMODULE module;
  ~LibraryGuard() {
    if (module) FreeLibrary(module);
  }
};

}  // namespace

int GetRButtonMenuOption() { return g_rButtonMenu; }
void SetRButtonMenuOption(int on) { g_rButtonMenu = on; }

CString GetOptionFilePath() {
  wchar_t exe[520] = {};
  GetModuleFileNameW(nullptr, exe, 520);
  std::wstring p = exe;
  const auto sep = p.find_last_of(L"\\/");
  p = sep == std::wstring::npos ? std::wstring() : p.substr(0, sep + 1);
  return CString((p + L"zavcad.ini").c_str());
}

void SaveRButtonMenuOption() {
  CString value;
  value.Format(L"%d", g_rButtonMenu);
  WritePrivateProfileStringW(L"OpenRButtonMenu", L"VALUE", value.GetString(), GetOptionFilePath().GetString());
}

void LoadRButtonMenuOption() {
  wchar_t value[261] = {};
  GetPrivateProfileStringW(L"OpenRButtonMenu", L"VALUE", L"1", value, 261, GetOptionFilePath().GetString());
  std::wstring v = value;
  const auto comma = v.find(L',');
  if (comma != std::wstring::npos) v = v.substr(0, comma);
  g_rButtonMenu = static_cast<int>(std::wcstol(v.c_str(), nullptr, 10));
}

int BackupCopiesFromOption(const std::wstring& value) {
  constexpr int kMost = 1000;
  if (value.empty()) return zavplat::kDefaultBackupCopiesKept;
  wchar_t* end = nullptr;
  errno = 0;
  const long n = std::wcstol(value.c_str(), &end, 10);
  if (end == value.c_str() || *end != L'\0' || errno == ERANGE || n < 0 || n > kMost) {
    zavplat::Transcript::Instance().Record(
        L"warning", std::wstring(GetOptionFilePath().GetString()) + L" [Backup] Copies=" + value +
                        L": not a whole number from 0 to " + std::to_wstring(kMost) + L"; " +
                        std::to_wstring(zavplat::kDefaultBackupCopiesKept) + L" copies are kept");
    return zavplat::kDefaultBackupCopiesKept;
  }
  return static_cast<int>(n);
}

int LoadBackupCopiesOption() {
  wchar_t value[64] = {};
  GetPrivateProfileStringW(L"Backup", L"Copies", L"", value, 64, GetOptionFilePath().GetString());
  return BackupCopiesFromOption(value);
}

ExchangeExportHooks& GetExchangeExportHooks() {
  static ExchangeExportHooks hooks;
  return hooks;
}

void ExportExchangeFile(const CString& path) {
  LibraryGuard lib{LoadLibraryW(kConverterLibrary)};
  if (!lib.module) return;
  ExchangeExportHooks& h = GetExchangeExportHooks();
  if (h.refreshDataModel) h.refreshDataModel();
  else zavsvc::NotAvailable(L"data-model refresh before the export");
  using ExportFn = void (*)(CString);
  auto fn = reinterpret_cast<ExportFn>(GetProcAddress(lib.module, "zavExportZdbFile"));
  if (!fn) return;
  const int backup = h.getBackup ? h.getBackup() : 0;
  const int events = h.getReactorEvents ? h.getReactorEvents() : 0;
  if (h.setBackup) h.setBackup(0);
  if (h.setReactorEvents) h.setReactorEvents(0);
  fn(CString(path));
  if (h.setBackup) h.setBackup(backup);
  if (h.setReactorEvents) h.setReactorEvents(events);
}

void ExportCurrentProjectZmd() { ExportExchangeFile(zavsvc::GetProjectFileName() + L".zmd"); }
