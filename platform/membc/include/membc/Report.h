// Calculation steps recorded by an engine when its call carries a report target.
#pragma once
#include <string>
#include <vector>

#include "membc/Kernel.h"

namespace membc {

class Report {
 public:
  void Add(const char* clause, const char* quantity, double value, const char* unit) {
    steps_.push_back({clause, quantity, value, unit});
  }
  const std::vector<ReportStep>& Steps() const { return steps_; }

 private:
  std::vector<ReportStep> steps_;
};

// Adds a step when a report is being recorded (engines take a Report* that is null otherwise).
inline void Note(Report* r, const char* clause, const char* quantity, double value, const char* unit) {
  if (r) r->Add(clause, quantity, value, unit);
}

}  // namespace membc
