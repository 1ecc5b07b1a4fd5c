// Process-level services of the section kernel: the "not available" flag and counter, the log
// sink and the report writer. Every routine is re-entrant; these are the only shared state.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace membc {

// True when the last kernel call on this thread refused (not available, bad input, refused
// code or option) and wrote none of its outputs.
bool LastCallUnavailable();

// Refused calls since the process started (all threads).
std::uint64_t UnavailableCount();

// Receives each log line ("membc: <routine>: not available: <reason>"). An empty function
// restores the default: standard error under a lock.
using LogSink = std::function<void(const std::string& line)>;
void SetLogSink(LogSink sink);

// Starts a new run: each routine and reason is logged once more.
void BeginRun();

// One recorded step of a calculation: clause, quantity, value and unit.
struct ReportStep {
  std::string clause;
  std::string quantity;
  double value = 0.0;
  std::string unit;
};

// Receives the steps of a call made with a report target, with the call's two last pointers
// (the target and its context). Without a writer such a call logs "report not available".
using ReportWriter =
    std::function<void(const char* routine, const std::vector<ReportStep>& steps, void* target, void* context)>;
void SetReportWriter(ReportWriter writer);

}  // namespace membc
