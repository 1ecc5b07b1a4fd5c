// The axis-grid engine's run: n x n full-span axis lines added to an empty storey (n^2
// crossings), and one line drawn across a storey of k x k bays with a beam on every grid line
// (about 2k^2 members). Counters give the time per crossing and per member, so a cost that
// grows faster than the model shows as a rising per-item figure.
#include <benchmark/benchmark.h>

#include "BenchProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "core/BeamCreators.h"
#include "core/EntityFactory.h"
#include "grid/AlgorithmGrid.h"

namespace {

// A bench project with one standard storey and the engine's distances at their start values.
struct EngineProject : BenchProject {
  EngineProject() {
    ResetGridTolerances();
    floor = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
    project->SetCurrentBzcId(floor->GetID());
  }
  CZAVBzcInfo* floor;
};

void BM_GridExecute_AxisLines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const double span = 6000.0 * (n - 1);
  std::size_t grids = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* p = new EngineProject();
    state.ResumeTiming();
    {
      CAlgorithmGrid alg(p->floor, 0, 50.0);
      alg.InitNodes(1);
      for (int i = 0; i < n; ++i) {
        lqGeo::lqPoint3D a(0, 6000.0 * i, 0), b(span, 6000.0 * i, 0), c(6000.0 * i, 0, 0), d(6000.0 * i, span, 0);
        alg.AddLine(&a, &b);
        alg.AddLine(&c, &d);
      }
      alg.Execute();
      grids = alg.GetNewGrids().size();
    }
    state.PauseTiming();
    delete p;
    state.ResumeTiming();
  }
  state.counters["grids"] = static_cast<double>(grids);
  state.counters["per_crossing"] =
      benchmark::Counter(static_cast<double>(n) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GridExecute_AxisLines)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GridExecute_StoreyWithMembers(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  std::size_t members = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* p = new EngineProject();
    std::vector<std::vector<CZAVNode*>> nodes(k + 1, std::vector<CZAVNode*>(k + 1));
    for (int j = 0; j <= k; ++j)
      for (int i = 0; i <= k; ++i) nodes[j][i] = AddNode(p->floor, 0, 6000.0 * i, 5000.0 * j, 0, 0, 1);
    members = 0;
    auto beamOn = [&](CZAVNode* a, CZAVNode* b) {
      AddBeam(p->floor, 0, -1, AddGrid(p->floor, 0, a, b, nullptr, nullptr, 1), 0, 0, 0, 0.0, 1);
      ++members;
    };
    for (int j = 0; j <= k; ++j)
      for (int i = 0; i < k; ++i) beamOn(nodes[j][i], nodes[j][i + 1]);
    for (int i = 0; i <= k; ++i)
      for (int j = 0; j < k; ++j) beamOn(nodes[j][i], nodes[j + 1][i]);
    state.ResumeTiming();
    {
      // A line drawn across the storey between two rows of nodes: it cuts every column grid.
      CAlgorithmGrid alg(p->floor, 0, 50.0);
      alg.InitNodes(1);
      lqGeo::lqPoint3D a(-3000, 2500, 0), b(6000.0 * k + 3000, 2500, 0);
      alg.AddLine(&a, &b);
      alg.Execute();
    }
    state.PauseTiming();
    delete p;
    state.ResumeTiming();
  }
  state.counters["members"] = static_cast<double>(members);
  state.counters["per_member"] =
      benchmark::Counter(static_cast<double>(members), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GridExecute_StoreyWithMembers)->Arg(18)->Arg(35)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
