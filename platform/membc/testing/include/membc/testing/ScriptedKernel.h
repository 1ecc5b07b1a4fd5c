// Test-only stand-in for the kernel's engines: while one exists, every kernel call is taken by
// it: it records the call's inputs (under a lock, from any thread) and writes the outputs set
// by named position. Member tests use it to check how they fold kernel outputs. Production
// targets never link this library.
#pragma once
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "membc/Args.h"

namespace membc::testing {

class ScriptedKernel {
 public:
  struct Call {
    std::string routine;
    std::vector<double> values;  // by position - 1: inputs as read, outputs as preset
    std::vector<int> options;    // the 12 option flags, when the routine has them
    double Arg(int pos) const { return values.at(pos - 1); }
  };

  ScriptedKernel();   // installs itself; one at a time
  ~ScriptedKernel();  // uninstalls
  ScriptedKernel(const ScriptedKernel&) = delete;
  ScriptedKernel& operator=(const ScriptedKernel&) = delete;

  // Output `pos` (a membc::arg position) of `routine` is set to `value` on each call.
  void SetOutput(const std::string& routine, int pos, double value);
  // Calls of `routine` refuse as "not available: scripted refusal".
  void SetUnavailable(const std::string& routine);

  std::vector<Call> Calls() const;
  int CallCount(const std::string& routine) const;

  // Used by the interceptor.
  void Take(const RoutineSpec* spec, void** argv);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::map<int, double>> outputs_;
  std::set<std::string> unavailable_;
  std::vector<Call> calls_;
};

}  // namespace membc::testing
