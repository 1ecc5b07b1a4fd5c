// The grid edit of a storey: n grid lines, each between two nodes with a beam and two columns,
// on a storey with a row of cross lines, are all picked and moved by one edit, or copied by the
// copy command's algorithm (through its data-model copy storey).
// The counter gives the time per picked line, so a cost that grows faster than the selection
// shows as a rising per-line figure.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVInsert.h"
#include "ZAVNode.h"
#include "core/BeamCreators.h"
#include "core/ColumnCreators.h"
#include "core/EntityFactory.h"
#include "grid/edit/AlgorithmGridEditCopy.h"
#include "zavND/project.h"

namespace {

struct EditProject : BenchProject {
  explicit EditProject(int n) {
    ResetGridTolerances();
    floor = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
    project->SetCurrentBzcId(floor->GetID());
    for (int i = 0; i < n; ++i) {
      CZAVNode* a = AddNode(floor, 0, 6000.0 * i, 0, 0, 0, 1);
      CZAVNode* b = AddNode(floor, 0, 6000.0 * i, 6000, 0, 0, 1);
      CZAVGrid* g = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
      AddBeam(floor, 0, -1, g, 0, 0, 0, 0.0, 1);
      AddColumn(floor, 0, -1, a, 0, 0, 0, 0.0, 1);
      AddColumn(floor, 0, -1, b, 0, 0, 0, 0.0, 1);
      for (m4vDbBlock* e : {static_cast<m4vDbBlock*>(g), static_cast<m4vDbBlock*>(a), static_cast<m4vDbBlock*>(b)}) {
        refs.push_back(std::make_unique<CZAVInsert>(e, m4vMatrix3d()));
        picked.push_back(refs.back().get());
      }
    }
    // Lines the moved lines stay clear of, for a storey that is more than the selection.
    for (int j = 1; j <= 3; ++j)
      AddGrid(floor, 0, AddNode(floor, 0, -3000, 10000.0 * j, 0, 0, 1),
              AddNode(floor, 0, 6000.0 * n, 10000.0 * j, 0, 0, 1), nullptr, nullptr, 1);
  }
  CZAVBzcInfo* floor;
  std::vector<std::unique_ptr<CZAVInsert>> refs;
  std::vector<vDrawDbEntity*> picked;
};

void RunEdit(benchmark::State& state, int op) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto* p = new EditProject(n);
    state.ResumeTiming();
    {
      zavND::CZavProj scratch;
      std::unique_ptr<CAlgorithmGrid_Edit> edit;
      if (op == CAlgorithmGrid_Edit::kCopy) {
        auto copy = std::make_unique<CAlgorithmGrid_Edit_Copy>(p->floor, 1);
        copy->SetProject(&scratch);
        edit = std::move(copy);
      } else {
        edit = std::make_unique<CAlgorithmGrid_Edit>(p->floor, 1);
      }
      edit->InitNodes(0);
      m4vMatrix3d m;
      m.SetToTranslation(m4vVector3d(1000, 2000, 0));
      edit->Edit(p->picked, op == CAlgorithmGrid_Edit::kCopy ? 0 : 1, 1, op, &m, {}, {}, 0, {}, nullptr, {});
    }
    state.PauseTiming();
    delete p;
    state.ResumeTiming();
  }
  state.counters["per_line"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GridEdit_MoveLinesWithMembers(benchmark::State& state) { RunEdit(state, CAlgorithmGrid_Edit::kMove); }
void BM_GridEdit_CopyLinesWithMembers(benchmark::State& state) { RunEdit(state, CAlgorithmGrid_Edit::kCopy); }

BENCHMARK(BM_GridEdit_MoveLinesWithMembers)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GridEdit_CopyLinesWithMembers)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
