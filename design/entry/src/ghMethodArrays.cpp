// Result tables by number and the copies of float arrays and map arrays.
#include "ghDesignRun.h"
#include "ghMethod.h"

namespace {
// The run's reader handle of result table 1..9 (handle 2 is the combined-seismic table; 6 and
// 11 the second case set's tables of kinds 1 and 8).
constexpr int kHandleOfTable[9] = {0, 1, 5, 7, 3, 4, 8, 9, 10};
}  // namespace

FeaResultReaderInterface* ghMethod::GetFeaReader(int number) {
  if (number < 1 || number > 9) return nullptr;
  return DesignRun().m_pReader[kHandleOfTable[number - 1]];
}

void ghMethod::CopyCFloatArray(const std::vector<float>& source, std::vector<float>& target) {
  if (&source == &target) return;
  target.assign(source.begin(), source.end());
}

void ghMethod::ClearMapArray(ghIntFloatMapArray& maps) { maps.clear(); }

void ghMethod::CopyMapArray(const ghIntFloatMapArray& source, ghIntFloatMapArray& target) {
  if (&source == &target) return;  // a self copy would clear its own source first
  ClearMapArray(target);
  target.reserve(source.size());
  for (const auto& map : source)
    target.push_back(std::make_unique<std::map<int, float>>(map ? *map : std::map<int, float>()));
}
