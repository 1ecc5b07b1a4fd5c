#include "loadcase/LoadCaseDefaults.h"

#include <algorithm>
#include <iterator>

namespace zavload {

namespace {

constexpr double kWind[kCaseFactors] = {1.0, 1.5, 1.5, 1.5, 1.5, 0.6, 0.2, 0.4, 0.0};
constexpr double kSeismic[kCaseFactors] = {1.0, 1.3, 1.3, 1.3, 1.3, 0.6, 0.385, 0.0, 0.0};

struct Table {
  double rows[kCaseKinds][kCaseFactors];
};

Table Initial() {
  Table t{{{1.0, 1.3, 1.0, 1.2, 1.0, 1.0, 1.0, 1.0, 1.0},
           {0.5, 1.5, 1.5, 1.2, 1.0, 0.7, 0.5, 0.6, 0.5},
           {0.0, 1.5, 1.5, 1.2, 1.0, 0.7, 0.0, 0.0, 0.0}}};
  for (int k = 3; k <= 6; ++k) std::copy(std::begin(kWind), std::end(kWind), t.rows[k]);
  for (int k : {7, 8, 10}) std::copy(std::begin(kSeismic), std::end(kSeismic), t.rows[k]);
  const double airDefence[kCaseFactors] = {1.0, 1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0};
  std::copy(std::begin(airDefence), std::end(airDefence), t.rows[9]);
  return t;
}

Table& Current() {
  static Table t = Initial();
  return t;
}

}  // namespace

const double* GetLoadGkDefaultRow(int kind) {
  return kind >= 0 && kind < kCaseKinds ? Current().rows[kind] : nullptr;
}

void SetLoadGkDefaultRow(int kind, const double factors[kCaseFactors]) {
  if (kind >= 0 && kind < kCaseKinds && factors) std::copy(factors, factors + kCaseFactors, Current().rows[kind]);
}

void RestoreLoadGkDefaults() { Current() = Initial(); }

}  // namespace zavload
