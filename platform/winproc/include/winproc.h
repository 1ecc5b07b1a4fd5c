// Process-level Windows functions the design library calls: the unhandled-exception filter, the
// pure-call handler and the process memory counters. The two handlers are settable hooks (there
// are no structured exceptions here); each change is recorded in the transcript ("winproc").
#pragma once
#include <cstdint>

#include <windows.h>

struct EXCEPTION_POINTERS;
using LPTOP_LEVEL_EXCEPTION_FILTER = LONG (*)(EXCEPTION_POINTERS* info);
using _purecall_handler = void (*)();

// Installs a filter; answers the previous one (null when none was installed).
LPTOP_LEVEL_EXCEPTION_FILTER SetUnhandledExceptionFilter(LPTOP_LEVEL_EXCEPTION_FILTER filter);
_purecall_handler _set_purecall_handler(_purecall_handler handler);

// The 72-byte counter record of a 64-bit process.
struct PROCESS_MEMORY_COUNTERS {
  DWORD cb;
  DWORD PageFaultCount;
  std::uint64_t PeakWorkingSetSize;
  std::uint64_t WorkingSetSize;
  std::uint64_t QuotaPeakPagedPoolUsage;
  std::uint64_t QuotaPagedPoolUsage;
  std::uint64_t QuotaPeakNonPagedPoolUsage;
  std::uint64_t QuotaNonPagedPoolUsage;
  std::uint64_t PagefileUsage;
  std::uint64_t PeakPagefileUsage;
};
static_assert(sizeof(PROCESS_MEMORY_COUNTERS) == 72, "counter record");

HANDLE GetCurrentProcess();
// Counters of this process from /proc/self/status and getrusage: working set (VmRSS), its peak
// (VmHWM), page-file usage (VmSwap + private data, VmData), page faults. FALSE when cb is short.
BOOL GetProcessMemoryInfo(HANDLE process, PROCESS_MEMORY_COUNTERS* counters, DWORD cb);

namespace zavplat {
// The installed filter and handler (tests).
LPTOP_LEVEL_EXCEPTION_FILTER CurrentExceptionFilter();
_purecall_handler CurrentPurecallHandler();
// Replaces the counter source (tests); null restores the process's own counters.
void SetMemoryCounterSource(BOOL (*source)(PROCESS_MEMORY_COUNTERS*));
}  // namespace zavplat
