#include <cstdio>
#include <mutex>
#include <set>

#include "win32/codepage.h"
#include "win32/errors.h"
#include "win32/process.h"

namespace {

struct ProcessObject {
  DWORD exitCode;
};

struct Launcher {
  std::mutex mutex;
  std::vector<zavplat::LaunchedProcess> records;
  zavplat::LaunchResult result;
  std::set<ProcessObject*> handles;
  DWORD nextId = 1000;
};

Launcher& L() {
  static Launcher l;
  return l;
}

std::wstring Str(LPCWSTR s) { return s ? std::wstring(s) : std::wstring(); }

// Splits a command line into its first token (quotes removed) and the rest.
void SplitCommandLine(const std::wstring& line, std::wstring* file, std::wstring* rest) {
  size_t i = 0;
  while (i < line.size() && (line[i] == L' ' || line[i] == L'\t')) ++i;
  size_t end;
  if (i < line.size() && line[i] == L'"') {
    end = line.find(L'"', i + 1);
    if (end == std::wstring::npos) end = line.size();
    *file = line.substr(i + 1, end - i - 1);
    if (end < line.size()) ++end;
  } else {
    end = line.find_first_of(L" \t", i);
    if (end == std::wstring::npos) end = line.size();
    *file = line.substr(i, end - i);
  }
  while (end < line.size() && (line[end] == L' ' || line[end] == L'\t')) ++end;
  *rest = line.substr(end);
}

zavplat::LaunchResult Record(zavplat::LaunchedProcess p) {
  Launcher& l = L();
  std::lock_guard<std::mutex> lock(l.mutex);
  if (!l.result.started)
    std::fprintf(stderr, "zavplat: %ls not started (launcher records only): %ls %ls\n",
                 p.api.c_str(), p.file.c_str(), p.parameters.c_str());
  l.records.push_back(std::move(p));
  return l.result;
}

ProcessObject* Ours(HANDLE h) {
  auto* p = static_cast<ProcessObject*>(h);
  return L().handles.count(p) ? p : nullptr;
}

}  // namespace

namespace zavplat {

std::vector<LaunchedProcess> LaunchedProcesses() {
  std::lock_guard<std::mutex> lock(L().mutex);
  return L().records;
}

void SetLaunchResult(const LaunchResult& result) {
  std::lock_guard<std::mutex> lock(L().mutex);
  L().result = result;
}

void ResetLauncher() {
  std::lock_guard<std::mutex> lock(L().mutex);
  L().records.clear();
  L().result = LaunchResult{};
}

}  // namespace zavplat

HINSTANCE ShellExecuteW(HWND, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                        LPCWSTR directory, INT showCommand) {
  auto r = Record({L"ShellExecuteW", Str(operation), Str(file), Str(parameters), Str(directory),
                   showCommand});
  // Values above 32 mean success; below, the error code.
  if (r.started) return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));
  SetLastError(r.error);
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(r.error <= 32 ? r.error : 0));
}

UINT WinExec(LPCSTR commandLine, UINT showCommand) {
  std::wstring file, rest;
  SplitCommandLine(commandLine ? zavplat::AnsiToWide(commandLine) : std::wstring(), &file, &rest);
  auto r = Record({L"WinExec", L"", file, rest, L"", static_cast<int>(showCommand)});
  if (r.started) return 33;
  SetLastError(r.error);
  return r.error <= 31 ? r.error : 0;
}

BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, LPSECURITY_ATTRIBUTES,
                    LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID, LPCWSTR currentDirectory,
                    LPSTARTUPINFOW startupInfo, LPPROCESS_INFORMATION processInformation) {
  std::wstring file, rest;
  SplitCommandLine(Str(commandLine), &file, &rest);
  if (applicationName) file = applicationName;
  int show = startupInfo && (startupInfo->dwFlags & STARTF_USESHOWWINDOW) ? startupInfo->wShowWindow
                                                                          : SW_SHOWDEFAULT;
  auto r = Record({L"CreateProcessW", L"", file, rest, Str(currentDirectory), show});
  if (!r.started) {
    SetLastError(r.error);
    return FALSE;
  }
  if (processInformation) {
    std::lock_guard<std::mutex> lock(L().mutex);
    auto* process = new ProcessObject{r.exitCode};
    auto* thread = new ProcessObject{r.exitCode};
    L().handles.insert(process);
    L().handles.insert(thread);
    processInformation->hProcess = process;
    processInformation->hThread = thread;
    processInformation->dwProcessId = L().nextId++;
    processInformation->dwThreadId = L().nextId++;
  }
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD) {
  std::lock_guard<std::mutex> lock(L().mutex);
  if (!Ours(handle)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  return WAIT_OBJECT_0;
}

BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode) {
  std::lock_guard<std::mutex> lock(L().mutex);
  ProcessObject* p = Ours(process);
  if (!p || !exitCode) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  *exitCode = p->exitCode;
  return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
  std::lock_guard<std::mutex> lock(L().mutex);
  ProcessObject* p = Ours(handle);
  if (!p) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  L().handles.erase(p);
  delete p;
  return TRUE;
}
