#include "ModelLoadCases.h"

#include <api/LoadCaseExports.h>
#include <api/zavModelApi.h>

std::vector<ghModelLoadCase> ReadModelLoadCases() {
  const int count = zavGetLoadGkCnt(nullptr);
  std::vector<ghModelLoadCase> cases;
  cases.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 1; i <= count; ++i) {
    ghModelLoadCase c;
    int id = 0;
    zavGetLoadGkEx2(i, &c.name, &c.number, &id, &c.gravity, &c.category, &c.wallColReduce, &c.mainBeamReduce,
                    &c.secBeamReduce, c.coe);
    cases.push_back(c);
  }
  return cases;
}
