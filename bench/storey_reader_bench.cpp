// The storey reader: every standard storey of a large project read through zavRedlyr, as the
// design library reads a building (definitions once, then each storey, then the records).
#include <benchmark/benchmark.h>

#include "BenchProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "api/ReadBuffers.h"
#include "api/zavModelApi.h"
#include "core/BeamCreators.h"
#include "core/ColumnCreators.h"
#include "core/EntityFactory.h"
#include "definitions/ZAVColumnDef.h"
#include "defservices/DefinitionReuse.h"
#include "plugin/ProjectServices.h"

namespace {

// k x k bays of 6000 x 5000 mm: a column on every node, a beam on every grid line.
int BuildStorey(CZAVBzcInfo* floor, int k, int colDef, int beamDef) {
  std::vector<CZAVNode*> nodes;
  for (int j = 0; j <= k; ++j)
    for (int i = 0; i <= k; ++i) nodes.push_back(AddNode(floor, 0, 6000.0 * i, 5000.0 * j, 0, 0, 1));
  auto at = [&](int i, int j) { return nodes[static_cast<std::size_t>(j * (k + 1) + i)]; };
  int members = static_cast<int>(nodes.size());
  for (CZAVNode* n : nodes) AddColumn(floor, 0, colDef, n, 0, 0, 0, 0.0, 1), ++members;
  for (int j = 0; j <= k; ++j)
    for (int i = 0; i <= k; ++i) {
      for (CZAVNode* other : {i < k ? at(i + 1, j) : nullptr, j < k ? at(i, j + 1) : nullptr}) {
        if (!other) continue;
        CZAVGrid* g = AddGrid(floor, 0, at(i, j), other, nullptr, nullptr, 1);
        AddBeam(floor, 0, beamDef, g, 0, 0, 0, 0.0, 1);
        members += 2;
      }
    }
  return members;
}

// Arguments: storeys, bays per side.
void ReadAllStoreys(benchmark::State& state) {
  BenchProject bench;
  zavsvc::SetProjectFileName(L"/tmp/zav_storey_reader_bench");
  AllocReadBuffers(0);
  int id = 0;
  const int colDef = GetBlockIdIndex(FindOrAddColumnDef(1, 500, 500, 0, 0, 0, 0, 0, 6, 0, id, 1, L""));
  id = 0;
  const int beamDef = GetBlockIdIndex(FindOrAddBeamDef(1, 250, 600, 0, 0, 0, 0, 0, 6, 0, id, 1, L""));
  const int storeys = static_cast<int>(state.range(0));
  int members = 0;
  for (int s = 0; s < storeys; ++s) members += BuildStorey(AddBzcInfo(0, 5.0, 2.0, nullptr, 0), static_cast<int>(state.range(1)), colDef, beamDef);

  int kjb = 0;
  for (auto _ : state) {
    zavRedlyr(0);
    zavGetKjb(&kjb);
    long sum = 0;
    for (int n = 1; n <= kjb; ++n) {
      zavRedlyr(n);
      int* count;
      zavGetNBeam(&count);
      sum += *count;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["members"] = members;
  state.counters["per_member"] = benchmark::Counter(static_cast<double>(members),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
  FreeReadBuffers();
  zavsvc::SetProjectFileName(CString());
}

}  // namespace

BENCHMARK(ReadAllStoreys)->Args({2, 40})->Args({5, 40})->Args({10, 40})->Args({10, 20})->Unit(benchmark::kMillisecond);
