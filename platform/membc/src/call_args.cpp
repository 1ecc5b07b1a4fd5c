// Reading inputs and staging outputs of one call.
#include <cmath>
#include <stdexcept>

#include "membc/CallArgs.h"

namespace membc {
namespace detail {
void DeliverReport(const char* routine, const std::vector<ReportStep>& steps, void* target, void* context);
}

CallArgs::CallArgs(const RoutineSpec* spec, void** argv) : spec_(spec), argv_(argv) {
  // The last two arguments of a routine with report kinds are the target and its context.
  int seen = 0;
  for (int i = 0; i < spec->count; ++i) {
    if (spec->args[i].kind != ArgKind::Report) continue;
    (seen++ == 0 ? report_target_ : report_context_) = argv[i];
  }
}

void CallArgs::CheckPointer(int pos) {
  if (!argv_[pos - 1]) Refuse(std::string("argument ") + spec_->args[pos - 1].name + " missing");
}

float CallArgs::F(int pos) {
  CheckPointer(pos);
  return argv_[pos - 1] ? *static_cast<const float*>(argv_[pos - 1]) : 0.0f;
}

int CallArgs::I(int pos) {
  CheckPointer(pos);
  return argv_[pos - 1] ? *static_cast<const int*>(argv_[pos - 1]) : 0;
}

float CallArgs::One(int pos) {
  float v = argv_[pos - 1] ? *static_cast<const float*>(argv_[pos - 1]) : 1.0f;
  return v == 0.0f ? 1.0f : v;
}

const int* CallArgs::Options(int pos) {
  static constexpr int kNone[12] = {};
  return argv_[pos - 1] ? static_cast<const int*>(argv_[pos - 1]) : kNone;
}

void CallArgs::Set(int pos, double value) {
  if (n_floats_ == kMaxArgs) throw std::length_error("too many outputs");
  floats_[n_floats_++] = {pos, static_cast<float>(value)};
}
void CallArgs::SetInt(int pos, int value) {
  if (n_ints_ == kMaxArgs) throw std::length_error("too many outputs");
  ints_[n_ints_++] = {pos, value};
}

Outcome CallArgs::Refuse(std::string reason) {
  if (refusal_.empty()) refusal_ = reason;
  return Outcome::Refused(std::move(reason));
}

void CallArgs::Commit() {
  for (int i = 0; i < n_floats_; ++i)
    if (void* p = argv_[floats_[i].first - 1]) *static_cast<float*>(p) = floats_[i].second;
  for (int i = 0; i < n_ints_; ++i)
    if (void* p = argv_[ints_[i].first - 1]) *static_cast<int*>(p) = ints_[i].second;
  if (report_target_) detail::DeliverReport(spec_->name, report_.Steps(), report_target_, report_context_);
}

}  // namespace membc
