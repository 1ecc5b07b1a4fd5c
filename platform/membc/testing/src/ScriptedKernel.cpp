// The scripted kernel: records inputs, writes scripted outputs.
#include "membc/testing/ScriptedKernel.h"

#include <atomic>
#include <stdexcept>

#include "membc/CallArgs.h"

namespace membc::testing {
namespace {

std::atomic<ScriptedKernel*> g_active{nullptr};

bool Intercept(const RoutineSpec* spec, void** argv) {
  ScriptedKernel* k = g_active.load();
  if (!k) return false;
  k->Take(spec, argv);
  return true;
}

bool IsInt(ArgKind k) { return k == ArgKind::InInt || k == ArgKind::OutInt || k == ArgKind::InOutInt; }
bool IsFloat(ArgKind k) {
  return k == ArgKind::InFloat || k == ArgKind::OutFloat || k == ArgKind::InOutOne || k == ArgKind::InOutFloat;
}

}  // namespace

ScriptedKernel::ScriptedKernel() {
  ScriptedKernel* none = nullptr;
  if (!g_active.compare_exchange_strong(none, this)) throw std::logic_error("a scripted kernel is already installed");
  detail::SetInterceptor(&Intercept);
}

ScriptedKernel::~ScriptedKernel() {
  detail::SetInterceptor(nullptr);
  g_active.store(nullptr);
}

void ScriptedKernel::SetOutput(const std::string& routine, int pos, double value) {
  std::lock_guard<std::mutex> lock(mutex_);
  outputs_[routine][pos] = value;
}

void ScriptedKernel::SetUnavailable(const std::string& routine) {
  std::lock_guard<std::mutex> lock(mutex_);
  unavailable_.insert(routine);
}

std::vector<ScriptedKernel::Call> ScriptedKernel::Calls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

int ScriptedKernel::CallCount(const std::string& routine) const {
  std::lock_guard<std::mutex> lock(mutex_);
  int n = 0;
  for (const Call& c : calls_) n += c.routine == routine;
  return n;
}

void ScriptedKernel::Take(const RoutineSpec* spec, void** argv) {
  Call call;
  call.routine = spec->name;
  for (int i = 0; argv && i < spec->count; ++i) {
    const ArgKind kind = spec->args[i].kind;
    double v = 0.0;
    if (argv[i] && IsFloat(kind)) v = *static_cast<const float*>(argv[i]);
    if (argv[i] && IsInt(kind)) v = *static_cast<const int*>(argv[i]);
    if (argv[i] && kind == ArgKind::Options) {
      const int* o = static_cast<const int*>(argv[i]);
      call.options.assign(o, o + 12);
    }
    call.values.push_back(v);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.push_back(call);
  if (unavailable_.count(call.routine)) {
    detail::RecordRefusal(spec->name, "scripted refusal");
    return;
  }
  auto it = outputs_.find(call.routine);
  if (it == outputs_.end() || !argv) return;
  for (auto [pos, value] : it->second) {
    if (pos < 1 || pos > spec->count || !argv[pos - 1]) continue;
    const ArgKind kind = spec->args[pos - 1].kind;
    if (IsInt(kind)) *static_cast<int*>(argv[pos - 1]) = static_cast<int>(value);
    else if (IsFloat(kind)) *static_cast<float*>(argv[pos - 1]) = static_cast<float>(value);
  }
}

}  // namespace membc::testing
