// Result of an engine: designed, or refused with the reason logged as "not available: <reason>".
#pragma once
#include <string>
#include <utility>

namespace membc {

struct Outcome {
  std::string refusal;  // empty: designed
  bool ok() const { return refusal.empty(); }
  static Outcome Ok() { return {}; }
  static Outcome Refused(std::string reason) { return {std::move(reason)}; }
};

// Evaluates an Outcome expression and returns it from the enclosing function when refused.
#define MEMBC_TRY(expr)               \
  do {                                \
    ::membc::Outcome o_ = (expr);     \
    if (!o_.ok()) return o_;          \
  } while (0)

}  // namespace membc
