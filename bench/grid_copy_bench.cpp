// The standard-storey copy of a k x k bay frame (a beam on every grid line, a column at every
// node) into an empty storey, and again into the storey that now holds the same (every member
// reused). The counter gives the time per copied member, so a cost that grows faster than the
// frame shows as a rising per-member figure.
#include <benchmark/benchmark.h>

#include "BenchProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "core/BeamCreators.h"
#include "core/ColumnCreators.h"
#include "core/EntityFactory.h"
#include "grid/copy/AlgorithmGridCopyBzc.h"

namespace {

struct FrameProject : BenchProject {
  explicit FrameProject(int k) {
    ResetGridTolerances();
    source = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
    target = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
    project->SetCurrentBzcId(source->GetID());
    std::vector<CZAVNode*> nodes;
    for (int i = 0; i <= k; ++i)
      for (int j = 0; j <= k; ++j) {
        nodes.push_back(AddNode(source, 0, 6000.0 * i, 6000.0 * j, 0, 0, 1));
        AddColumn(source, 0, -1, nodes.back(), 0, 0, 0, 0.0, 1);
        ++members;
      }
    auto at = [&](int i, int j) { return nodes[static_cast<std::size_t>(i * (k + 1) + j)]; };
    for (int i = 0; i <= k; ++i)
      for (int j = 0; j < k; ++j)
        for (CZAVGrid* g : {AddGrid(source, 0, at(i, j), at(i, j + 1), nullptr, nullptr, 1),
                            AddGrid(source, 0, at(j, i), at(j + 1, i), nullptr, nullptr, 1)}) {
          AddBeam(source, 0, -1, g, 0, 0, 0, 0.0, 1);
          ++members;
        }
  }
  CZAVBzcInfo* source;
  CZAVBzcInfo* target;
  int members = 0;
};

void BM_StoreyCopy(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  int members = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* p = new FrameProject(k);
    members = p->members;
    state.ResumeTiming();
    for (int pass = 0; pass < 2; ++pass) {  // into the empty storey, then onto the same
      CAlgorithmGrid_CopyBzc copy(p->target, p->source, {-2, 12, -1, 11});
      copy.Run();
      copy.CopyNodeMembers();
    }
    state.PauseTiming();
    delete p;
    state.ResumeTiming();
  }
  state.counters["per_member"] = benchmark::Counter(2.0 * members, benchmark::Counter::kIsRate |
                                                                       benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_StoreyCopy)->Name("StoreyCopy")->Arg(18)->Arg(35)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(1);
