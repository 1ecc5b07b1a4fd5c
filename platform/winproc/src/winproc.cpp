#include "winproc.h"

#include <cstring>
#include <fstream>
#include <string>

#include <sys/resource.h>

#include <testkit/transcript.h>

namespace {
LPTOP_LEVEL_EXCEPTION_FILTER g_filter = nullptr;
_purecall_handler g_purecall = nullptr;
BOOL (*g_source)(PROCESS_MEMORY_COUNTERS*) = nullptr;

void Note(const wchar_t* what, const void* p) {
  zavplat::Transcript::Instance().Record(L"winproc", std::wstring(what) + (p ? L" set" : L" cleared"));
}

std::uint64_t StatusKb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.compare(0, key.size(), key) == 0) return std::stoull(line.substr(key.size())) ;
  return 0;
}
}  // namespace

LPTOP_LEVEL_EXCEPTION_FILTER SetUnhandledExceptionFilter(LPTOP_LEVEL_EXCEPTION_FILTER filter) {
  const auto previous = g_filter;
  g_filter = filter;
  Note(L"exception filter", reinterpret_cast<const void*>(filter));
  return previous;
}

_purecall_handler _set_purecall_handler(_purecall_handler handler) {
  const auto previous = g_purecall;
  g_purecall = handler;
  Note(L"pure-call handler", reinterpret_cast<const void*>(handler));
  return previous;
}

HANDLE GetCurrentProcess() { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)); }

BOOL GetProcessMemoryInfo(HANDLE, PROCESS_MEMORY_COUNTERS* counters, DWORD cb) {
  if (!counters || cb < sizeof(PROCESS_MEMORY_COUNTERS)) return FALSE;
  std::memset(counters, 0, sizeof *counters);
  counters->cb = sizeof *counters;
  if (g_source) return g_source(counters);
  counters->WorkingSetSize = StatusKb("VmRSS:") * 1024;
  counters->PeakWorkingSetSize = StatusKb("VmHWM:") * 1024;
  counters->PagefileUsage = (StatusKb("VmData:") + StatusKb("VmSwap:")) * 1024;
  counters->PeakPagefileUsage = counters->PagefileUsage;
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0)
    counters->PageFaultCount = static_cast<DWORD>(usage.ru_minflt + usage.ru_majflt);
  return TRUE;
}

namespace zavplat {
LPTOP_LEVEL_EXCEPTION_FILTER CurrentExceptionFilter() { return g_filter; }
_purecall_handler CurrentPurecallHandler() { return g_purecall; }
void SetMemoryCounterSource(BOOL (*source)(PROCESS_MEMORY_COUNTERS*)) { g_source = source; }
}  // namespace zavplat
