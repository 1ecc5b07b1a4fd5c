// The zavs script parser over any bytes: it answers lines or an error, never crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<zavs::ScriptLine> lines;
  zavs::ScriptError error;
  if (zavs::ParseScript(std::string(reinterpret_cast<const char*>(data), size), lines, error)) {
    for (const auto& line : lines)
      if (line.tokens.empty()) __builtin_trap();  // blank lines are dropped, never handed on
  }
  return 0;
}
