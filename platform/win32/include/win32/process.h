// Process launcher: programs the system would start are recorded, never started. Each call gets
// the scripted result; without a script the result is "file not found" (ERROR_FILE_NOT_FOUND).
#pragma once
#include <string>
#include <vector>
#include "win32/files.h"
#include "win32/types.h"

namespace zavplat {
struct LaunchedProcess {
  std::wstring api;         // "ShellExecuteW", "WinExec" or "CreateProcessW"
  std::wstring verb;        // ShellExecuteW's operation as given (empty for null and the others)
  std::wstring file;        // program or document: as given, or the command line's first token
  std::wstring parameters;  // the rest of the command line, or ShellExecuteW's parameters
  std::wstring folder;      // working folder as given (empty for null)
  int showCommand = 0;
};

struct LaunchResult {
  bool started = false;              // true: the call reports success
  DWORD error = ERROR_FILE_NOT_FOUND;  // reported when not started
  DWORD exitCode = 0;                // what GetExitCodeProcess gives for a started process
};

std::vector<LaunchedProcess> LaunchedProcesses();
void SetLaunchResult(const LaunchResult& result);  // for every later call
void ResetLauncher();  // forgets the records and restores the default result
}  // namespace zavplat

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWDEFAULT 10
#define STARTF_USESHOWWINDOW 0x00000001
#define STARTF_USESTDHANDLES 0x00000100
#define CREATE_NO_WINDOW 0x08000000
#define INFINITE 0xFFFFFFFF
#define WAIT_OBJECT_0 0x00000000L
#define WAIT_TIMEOUT 0x00000102L
#define WAIT_FAILED 0xFFFFFFFF
#define STILL_ACTIVE 259

struct STARTUPINFOW {
  DWORD cb;
  LPWSTR lpReserved;
  LPWSTR lpDesktop;
  LPWSTR lpTitle;
  DWORD dwX, dwY, dwXSize, dwYSize, dwXCountChars, dwYCountChars, dwFillAttribute;
  DWORD dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  BYTE* lpReserved2;
  HANDLE hStdInput;
  HANDLE hStdOutput;
  HANDLE hStdError;
};
using LPSTARTUPINFOW = STARTUPINFOW*;

struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};
using LPPROCESS_INFORMATION = PROCESS_INFORMATION*;

HINSTANCE ShellExecuteW(HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                        LPCWSTR directory, INT showCommand);
UINT WinExec(LPCSTR commandLine, UINT showCommand);  // command line in the ANSI code page
BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine,
                    LPSECURITY_ATTRIBUTES processAttributes, LPSECURITY_ATTRIBUTES threadAttributes,
                    BOOL inheritHandles, DWORD creationFlags, LPVOID environment,
                    LPCWSTR currentDirectory, LPSTARTUPINFOW startupInfo,
                    LPPROCESS_INFORMATION processInformation);
// For the handles CreateProcessW gives: a recorded process has already ended.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);
BOOL CloseHandle(HANDLE handle);
