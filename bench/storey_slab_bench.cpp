// Storeys of n x n bays (nodes, grid lines, one beam per grid line) and the generation of
// their slabs. Counters give the time per bay, so a cost that grows with the number of bays
// times a log factor shows as a nearly flat per-bay figure across the sizes.
#include <benchmark/benchmark.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "core/SlabGeneration.h"

#include "BenchProject.h"

// A member of kind 12 on a grid line: what slab generation reads of a beam.
class BenchBeam : public CZAVEntity {
  ZAV_ENTITY_DECLARE(BenchBeam)

 public:
  BenchBeam() = default;
  explicit BenchBeam(int grid) : grid_(grid) {}
  int GetKind() const override { return 12; }
  int GetGridIndex() const override { return grid_; }

 private:
  int grid_ = -1;
};

ZAV_ENTITY_DEFINE(BenchBeam, CZAVEntity)

namespace {

using Project = BenchProject;

void AddBeam(CZAVBzcInfo* floor, CZAVGrid* grid) {
  auto* b = new BenchBeam(GetBlockIdIndex(grid));
  b->SetID(NormaliseNewId(0));
  AddToDatabase(b);
  grid->AddMemberID(GetBlockIdIndex(b));
  floor->AddEntity(b);
  g_pModelProject->IndexObject(b->GetID(), b);
}

CZAVBzcInfo* BuildStorey(int n) {
  CZAVBzcInfo* floor = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
  g_pModelProject->SetCurrentBzcId(floor->GetID());
  EntityEditScope edit;
  std::vector<std::vector<CZAVNode*>> nodes(n + 1, std::vector<CZAVNode*>(n + 1));
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) nodes[j][i] = AddNode(floor, 0, 6000.0 * i, 5000.0 * j, 0, 0, 1);
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i < n; ++i) AddBeam(floor, AddGrid(floor, 0, nodes[j][i], nodes[j][i + 1], nullptr, nullptr, 1));
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j < n; ++j) AddBeam(floor, AddGrid(floor, 0, nodes[j][i], nodes[j + 1][i], nullptr, nullptr, 1));
  return floor;
}

void PerBay(benchmark::State& state, int n) {
  state.counters["bays"] = n * n;
  state.counters["per_bay"] =
      benchmark::Counter(static_cast<double>(n) * n, benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_BuildStorey(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      Project p;
      state.ResumeTiming();
      benchmark::DoNotOptimize(BuildStorey(n));
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  PerBay(state, n);
}

void BM_GenerateSlabs(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  size_t slabs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Project p;
      CZAVBzcInfo* floor = BuildStorey(n);
      state.ResumeTiming();
      FormFloorSlabs(0, floor, 0);
      state.PauseTiming();
      slabs = static_cast<size_t>(floor->GetGroup(65)->GetCount());
    }
    state.ResumeTiming();
  }
  if (slabs != static_cast<size_t>(n) * n) state.SkipWithError("wrong slab count");
  PerBay(state, n);
}

void BM_RegenerateSlabs(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Project p;
  CZAVBzcInfo* floor = BuildStorey(n);
  FormFloorSlabs(0, floor, 0);
  for (auto _ : state) FormFloorSlabs(1, floor, 0);
  if (floor->GetGroup(65)->GetCount() != n * n) state.SkipWithError("wrong slab count");
  PerBay(state, n);
}

void BM_FindClosedAreas(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<std::pair<float, float>> pts;
  std::vector<std::pair<int, int>> edges;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) pts.emplace_back(6000.0f * i, 5000.0f * j);
  auto num = [n](int i, int j) { return j * (n + 1) + i + 1; };
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i < n; ++i) edges.emplace_back(num(i, j), num(i + 1, j));
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j < n; ++j) edges.emplace_back(num(i, j), num(i, j + 1));
  std::vector<drwGeo::CloseArea> areas;
  for (auto _ : state) benchmark::DoNotOptimize(drwGeo::FormCloseAreaOutline(pts, edges, 1, areas));
  PerBay(state, n);
}

}  // namespace

BENCHMARK(BM_FindClosedAreas)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildStorey)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GenerateSlabs)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegenerateSlabs)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);
