// Natural-storey assembly and the storey height change on projects of n standard storeys with
// 2,000 columns each, one natural storey per standard storey. Counters give the time per
// member reference, so a cost that grows faster than the references shows as a rising figure.
#include <benchmark/benchmark.h>

#include <memory>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "core/ColumnCreators.h"
#include "core/EntityFactory.h"

#include "BenchProject.h"

namespace {

constexpr int kMembersPerStorey = 2000;

struct StoreyProject : BenchProject {
  explicit StoreyProject(int storeys) {
    for (int s = 0; s < storeys; ++s) {
      CZAVBzcInfo* b = NewBzcInfo(0, 5.0, 2.0, nullptr, 1);
      b->SetHeight(3000);
      for (int m = 0; m < kMembersPerStorey; ++m) AddColumn(b, 0, -1, nullptr, 0, 0, 0, 0.0, 1);
      floors.push_back(b);
    }
  }
  void Assemble() {
    int level = 0;
    for (CZAVBzcInfo* b : floors) {
      AddZrcInfo(b, 0, b->GetHeight(), level, 0, CString(L"z"), 1);
      level += b->GetHeight();
    }
  }
  std::vector<CZAVBzcInfo*> floors;
};

void BM_NaturalStoreyAssembly(benchmark::State& state) {
  const int storeys = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto p = std::make_unique<StoreyProject>(storeys);
    state.ResumeTiming();
    p->Assemble();
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
  }
  state.counters["per_reference"] = benchmark::Counter(static_cast<double>(storeys) * kMembersPerStorey,
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_NaturalStoreyAssembly)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

// The lowest storey changes height: every natural storey above moves and is relocated.
void BM_StoreyHeightChange(benchmark::State& state) {
  const int storeys = static_cast<int>(state.range(0));
  StoreyProject p(storeys);
  p.Assemble();
  int height = 3000;
  for (auto _ : state) {
    height = height == 3000 ? 3300 : 3000;
    p.floors.front()->ChangeHeight(height);
  }
  state.counters["per_reference"] = benchmark::Counter(static_cast<double>(storeys) * kMembersPerStorey,
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_StoreyHeightChange)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
