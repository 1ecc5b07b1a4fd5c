// The view a binding gets of one call: inputs read by position, outputs staged and written
// only when the call succeeds (a refused call leaves every output as the caller preset it).
#pragma once
#include <string>
#include <utility>

#include "membc/Args.h"
#include "membc/Outcome.h"
#include "membc/Report.h"

namespace membc {

class CallArgs {
 public:
  CallArgs(const RoutineSpec* spec, void** argv);

  const RoutineSpec& Spec() const { return *spec_; }
  const char* Name() const { return spec_->name; }

  // Inputs by 1-based position. A missing pointer refuses the call (see Refused()).
  float F(int pos);
  int I(int pos);
  // An in/out factor preset 1.0: its value, 1.0 when the caller left 0.
  float One(int pos);
  // The 12 option flags (all 0 when the pointer is null).
  const int* Options(int pos);
  void* Ptr(int pos) const { return argv_[pos - 1]; }

  // Outputs by position; written by Commit().
  void Set(int pos, double value);
  void SetInt(int pos, int value);

  // Marks the call refused (first reason kept) and returns the reason as an Outcome.
  Outcome Refuse(std::string reason);
  void Apply(const Outcome& o) {
    if (!o.ok()) Refuse(o.refusal);
  }
  bool Refused() const { return !refusal_.empty(); }
  const std::string& Refusal() const { return refusal_; }

  // The report of this call, or null when the caller passed no report target.
  Report* Rep() { return report_target_ ? &report_ : nullptr; }

  // Writes the staged outputs and delivers the report (called by the entry after the binding).
  void Commit();

 private:
  void CheckPointer(int pos);

  const RoutineSpec* spec_;
  void** argv_;
  // Staged outputs, at most one per argument (no allocation on the design path).
  static constexpr int kMaxArgs = 64;
  std::pair<int, float> floats_[kMaxArgs];
  std::pair<int, int> ints_[kMaxArgs];
  int n_floats_ = 0, n_ints_ = 0;
  std::string refusal_;
  void* report_target_ = nullptr;
  void* report_context_ = nullptr;
  Report report_;
};

namespace detail {
// The generated entry points call these.
using Binding = void (*)(CallArgs&);
void Enter(const RoutineSpec* spec, void** argv, Binding binding);
void RefuseOpen(const RoutineSpec* spec);
// Logs "membc: <routine>: <text>" once per run (a finding that is not a refusal).
void LogNotice(const char* routine, const std::string& text);
// Logs and counts a refusal of routine with reason and sets the thread's flag.
void RecordRefusal(const char* routine, const std::string& reason);

// Test-only hook (platform/membc/testing): when set and it answers true, the call is taken.
using Interceptor = bool (*)(const RoutineSpec* spec, void** argv);
void SetInterceptor(Interceptor interceptor);
}  // namespace detail

}  // namespace membc
