// The "not available" machinery, the log sink and the report writer.
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "membc/CallArgs.h"
#include "membc/Kernel.h"

namespace membc {
namespace {

thread_local bool t_unavailable = false;
std::atomic<std::uint64_t> g_refusals{0};
std::atomic<detail::Interceptor> g_interceptor{nullptr};

// Configuration set by the design library; guarded because calls read it from worker threads.
struct Shared {
  std::mutex mutex;
  LogSink sink;
  ReportWriter writer;
  std::set<std::string> logged;  // "routine\nreason" logged in this run
};
Shared& State() {
  static Shared s;
  return s;
}

void Log(const std::string& line) {
  LogSink sink;
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    sink = State().sink;
  }
  if (sink) {
    sink(line);
    return;
  }
  static std::mutex stderr_mutex;
  std::lock_guard<std::mutex> lock(stderr_mutex);
  std::fprintf(stderr, "%s\n", line.c_str());
}

void LogOnce(const char* routine, const std::string& text) {
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    if (!State().logged.insert(std::string(routine) + "\n" + text).second) return;
  }
  Log(std::string("membc: ") + routine + ": " + text);
}

}  // namespace

bool LastCallUnavailable() { return t_unavailable; }
std::uint64_t UnavailableCount() { return g_refusals.load(); }

void SetLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().sink = std::move(sink);
}

void BeginRun() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().logged.clear();
}

void SetReportWriter(ReportWriter writer) {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().writer = std::move(writer);
}

namespace detail {

void LogNotice(const char* routine, const std::string& text) { LogOnce(routine, text); }

void RecordRefusal(const char* routine, const std::string& reason) {
  t_unavailable = true;
  g_refusals.fetch_add(1);
  LogOnce(routine, "not available: " + reason);
}

void SetInterceptor(Interceptor interceptor) { g_interceptor.store(interceptor); }

void RefuseOpen(const RoutineSpec* spec) {
  t_unavailable = false;
  Interceptor hook = g_interceptor.load();
  if (hook && hook(spec, nullptr)) return;
  RecordRefusal(spec->name, "not built");
}

void DeliverReport(const char* routine, const std::vector<ReportStep>& steps, void* target, void* context) {
  ReportWriter writer;
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    writer = State().writer;
  }
  if (writer)
    writer(routine, steps, target, context);
  else
    LogOnce(routine, "report not available");
}

namespace {
bool IsFloatInput(ArgKind k) {
  return k == ArgKind::InFloat || k == ArgKind::InOutOne || k == ArgKind::InOutFloat;
}
}  // namespace

void Enter(const RoutineSpec* spec, void** argv, Binding binding) {
  t_unavailable = false;
  Interceptor hook = g_interceptor.load();
  if (hook && hook(spec, argv)) return;
  if (!binding) {
    RecordRefusal(spec->name, "not built");
    return;
  }
  // NaN or infinite inputs refuse every built routine, the input named.
  for (int i = 0; i < spec->count; ++i) {
    if (!IsFloatInput(spec->args[i].kind) || !argv[i]) continue;
    float v = *static_cast<const float*>(argv[i]);
    if (!std::isfinite(v)) {
      RecordRefusal(spec->name, std::string("input ") + spec->args[i].name + " is not a finite number");
      return;
    }
  }
  CallArgs call(spec, argv);
  try {
    binding(call);
  } catch (const std::exception& e) {
    call.Refuse(std::string("internal error: ") + e.what());
  }
  if (call.Refused()) {
    RecordRefusal(spec->name, call.Refusal());
    return;
  }
  call.Commit();
}

}  // namespace detail
}  // namespace membc
