#include <unistd.h>

#include <cwchar>
#include <map>
#include <memory>
#include <mutex>

#include "win32/codepage.h"
#include "win32/errors.h"
#include "win32/files.h"
#include "win32/modules.h"

namespace {

struct Module {
  std::wstring fileName;  // as registered, folder removed
  std::vector<zavplat::ModuleExport> exports;
  bool registered = true;
  int loads = 0;
};

struct Registry {
  std::mutex mutex;
  // Entries live until the process ends so that a handle never dangles.
  std::map<std::wstring, std::unique_ptr<Module>> byKey;
};

Registry& R() {
  static Registry r;
  return r;
}

// The comparison key: file name only, lower case, without a trailing ".dll".
std::wstring KeyOf(std::wstring_view name) {
  size_t slash = name.find_last_of(L"\\/");
  if (slash != std::wstring_view::npos) name.remove_prefix(slash + 1);
  std::wstring k;
  for (wchar_t c : name) k += (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
  if (k.size() > 4 && k.compare(k.size() - 4, 4, L".dll") == 0) k.resize(k.size() - 4);
  return k;
}

std::wstring BaseName(std::wstring_view name) {
  size_t slash = name.find_last_of(L"\\/");
  return std::wstring(slash == std::wstring_view::npos ? name : name.substr(slash + 1));
}

Module* Find(HMODULE h) {
  for (auto& [k, m] : R().byKey)
    if (reinterpret_cast<HMODULE>(m.get()) == h) return m.get();
  return nullptr;
}

std::wstring ExePath() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  return zavplat::FromHostPath(std::string(buf, static_cast<size_t>(n)));
}

}  // namespace

namespace zavplat {

void RegisterModule(const std::wstring& fileName, std::vector<ModuleExport> exports) {
  std::lock_guard<std::mutex> lock(R().mutex);
  auto& slot = R().byKey[KeyOf(fileName)];
  if (!slot) slot = std::make_unique<Module>();
  slot->fileName = BaseName(fileName);
  slot->exports = std::move(exports);
  slot->registered = true;
}

void UnregisterModule(const std::wstring& fileName) {
  std::lock_guard<std::mutex> lock(R().mutex);
  auto it = R().byKey.find(KeyOf(fileName));
  if (it == R().byKey.end()) return;
  it->second->registered = false;
  it->second->exports.clear();
  it->second->loads = 0;
}

void ClearModules() {
  std::lock_guard<std::mutex> lock(R().mutex);
  for (auto& [k, m] : R().byKey) {
    m->registered = false;
    m->exports.clear();
    m->loads = 0;
  }
}

int ModuleLoadCount(const std::wstring& fileName) {
  std::lock_guard<std::mutex> lock(R().mutex);
  auto it = R().byKey.find(KeyOf(fileName));
  return it == R().byKey.end() || !it->second->registered ? 0 : it->second->loads;
}

}  // namespace zavplat

HMODULE LoadLibraryW(LPCWSTR fileName) {
  if (fileName == nullptr || *fileName == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(R().mutex);
  auto it = R().byKey.find(KeyOf(fileName));
  if (it == R().byKey.end() || !it->second->registered) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  ++it->second->loads;
  return reinterpret_cast<HMODULE>(it->second.get());
}

HMODULE LoadLibraryA(LPCSTR fileName) {
  if (fileName == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return LoadLibraryW(zavplat::AnsiToWide(fileName).c_str());
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  static int exeMarker;
  if (moduleName == nullptr) return reinterpret_cast<HMODULE>(&exeMarker);
  std::lock_guard<std::mutex> lock(R().mutex);
  auto it = R().byKey.find(KeyOf(moduleName));
  if (it == R().byKey.end() || !it->second->registered || it->second->loads == 0) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<HMODULE>(it->second.get());
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
  std::lock_guard<std::mutex> lock(R().mutex);
  Module* m = module ? Find(module) : nullptr;
  if (m == nullptr || !m->registered || m->loads == 0) {
    SetLastError(module ? ERROR_INVALID_HANDLE : ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  // Ordinals (values below 0x10000 in place of a name) are not served.
  if (reinterpret_cast<UINT_PTR>(procName) >= 0x10000) {
    for (auto& e : m->exports)
      if (e.name == procName) return e.proc;
  }
  SetLastError(ERROR_PROC_NOT_FOUND);
  return nullptr;
}

BOOL FreeLibrary(HMODULE module) {
  std::lock_guard<std::mutex> lock(R().mutex);
  Module* m = module ? Find(module) : nullptr;
  if (m == nullptr || !m->registered || m->loads == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  --m->loads;
  return TRUE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
  std::wstring path;
  if (module == nullptr || module == GetModuleHandleW(nullptr)) {
    path = ExePath();
  } else {
    std::wstring name;
    {
      std::lock_guard<std::mutex> lock(R().mutex);
      Module* m = Find(module);
      if (m == nullptr || !m->registered || m->loads == 0) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
      }
      name = m->fileName;
    }
    path = ExePath();
    size_t slash = path.find_last_of(L'\\');
    path = (slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1)) + name;
  }
  if (path.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  if (fileName == nullptr || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // Too small: the path is cut to size - 1 characters, terminated, and size is returned.
  if (path.size() + 1 > size) {
    std::wmemcpy(fileName, path.c_str(), size - 1);
    fileName[size - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::wmemcpy(fileName, path.c_str(), path.size() + 1);
  return static_cast<DWORD>(path.size());
}
