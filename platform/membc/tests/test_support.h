// Helpers of the kernel tests: argument buffers laid out from the signature table, and a log
// sink that collects lines.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "MembC.h"
#include "membc/Args.h"
#include "membc/Kernel.h"

namespace membc::test {

// One call's arguments: a 4-byte slot per position (float or int by kind), options arrays and
// null report pointers. Outputs start at `preset` (a value no engine writes).
class Frame {
 public:
  explicit Frame(const char* routine, float preset = 0.0f);
  const RoutineSpec& spec() const { return *spec_; }
  Frame& F(int pos, float v);
  Frame& I(int pos, int v);
  // A shape or force-table argument (null unless set).
  Frame& Ptr(int pos, void* p);
  float OutF(int pos) const;
  int OutI(int pos) const;
  int* Options(int pos) { return slots_[pos - 1].opts; }
  void SetReport(void* target, void* context);
  void Call();
  // Every output still holds its preset.
  bool OutputsUntouched() const;

 private:
  struct Slot {
    float f = 0;
    int i = 0;
    int opts[12] = {};
    void* ptr = nullptr;
  };
  const RoutineSpec* spec_;
  float preset_;
  std::vector<Slot> slots_;
};

// `got` within 0.5 % of a hand-computed `want` (within 1e-3 of a zero one).
void ExpectNear(float got, double want, const char* what);

// Every float output and in/out factor of a designed call is finite and not negative (call i
// names the failing call).
void ExpectSaneOutputs(const Frame& f, int i);

// Collects log lines while alive; restores the default sink afterwards.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  std::vector<std::string> Lines() const;
  int Count(const std::string& needle) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace membc::test
