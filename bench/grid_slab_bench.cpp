// A storey of 100 x 100 bays (20,200 grid lines, 10,000 room slabs) saved and opened again,
// and 1,000 grid lines with a beam each cut at their midpoint. Counters give the time per grid
// line, per slab or per cut, so a cost that grows faster than the model shows as a rising
// per-item figure.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "GlobalOtherInfo.h"
#include "ProjectFiles.h"
#include "project/ProjectCommands.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "core/BeamCreators.h"
#include "core/EntityFactory.h"
#include "defservices/DefinitionReuse.h"
#include "definitions/ZAVColumnDef.h"
#include "ProjectFiles.h"
#include "plugin/ProjectServices.h"
#include "project/ProjectCommands.h"
#include "slab/ZAVSlab.h"
#include "ProjectFolder.h"

namespace {

namespace fs = std::filesystem;

// A project file in a temporary folder of its own, removed at the end.
struct StoreyFile {
  StoreyFile() {
    dir = zavtest::NewProjectFolder("zav_grid_bench_");
    base = CString((dir / "grids").wstring().c_str());
    CreateNewProject(base, 0);
    floor = CModelProject::GetCurrentBzc();
  }
  ~StoreyFile() {
    zavtest::CloseProjectFolder(dir);
  }
  // n x n bays of 6000 x 5000 with a slab in every bay; answers the number of grid lines.
  int BuildBays(int n) {
    std::vector<std::vector<CZAVNode*>> nodes(n + 1, std::vector<CZAVNode*>(n + 1));
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) nodes[j][i] = AddNode(floor, 0, 6000.0 * i, 5000.0 * j, 0, 0, 1);
    std::vector<std::vector<int>> horizontal(n + 1, std::vector<int>(n)), vertical(n, std::vector<int>(n + 1));
    int grids = 0;
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i < n; ++i, ++grids)
        horizontal[j][i] = GetBlockIdIndex(AddGrid(floor, 0, nodes[j][i], nodes[j][i + 1], nullptr, nullptr, 1));
    for (int j = 0; j < n; ++j)
      for (int i = 0; i <= n; ++i, ++grids)
        vertical[j][i] = GetBlockIdIndex(AddGrid(floor, 0, nodes[j][i], nodes[j + 1][i], nullptr, nullptr, 1));
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        const int ring[4] = {horizontal[j][i], vertical[j][i + 1], horizontal[j + 1][i], vertical[j][i]};
        AddSlab(floor, 0, 4, ring, 120, 0, 1, 1, -1, -1, 1);
      }
    return grids;
  }

  fs::path dir;
  CString base;
  CZAVBzcInfo* floor = nullptr;
};

int LiveOfKind(int kind) {
  int n = 0;
  CModelProject* p = g_pModelProject;
  if (!p) return 0;
  if (m4vDbGroup* storeys = p->GetGroupByKind(-4))
    for (const m4vUniqueID& uid : storeys->zIds())
      if (CZAVBzcInfo* b = p->GetById<CZAVBzcInfo>(uid))
        if (m4vDbGroup* g = b->GetGroup(kind))
          for (const m4vUniqueID& e : g->zIds())
            if (CZAVEntity* x = p->GetById<CZAVEntity>(e); x && !x->isErased()) ++n;
  return n;
}

void PerItem(benchmark::State& state, const char* name, int count) {
  state.counters[name] = count;
  state.counters["per_item"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

constexpr int kBays = 100;

void BM_SaveGridsAndSlabs(benchmark::State& state) {
  int grids = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      StoreyFile f;
      grids = f.BuildBays(kBays);
      state.ResumeTiming();
      const int saved = zavSaveProject(0);
      state.PauseTiming();
      if (!saved) state.SkipWithError("project not saved");
    }
    state.ResumeTiming();
  }
  PerItem(state, "grids", grids);
}

void BM_OpenGridsAndSlabs(benchmark::State& state) {
  int grids = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      StoreyFile f;
      grids = f.BuildBays(kBays);
      if (!zavSaveProject(0)) state.SkipWithError("project not saved");
      state.ResumeTiming();
      const int opened = OpenProjectFile(f.base, ModelProjectHolder::Global(), 1, 0);
      state.PauseTiming();
      if (!opened || LiveOfKind(-2) != grids || LiveOfKind(65) != kBays * kBays)
        state.SkipWithError("storey not reopened whole");
    }
    state.ResumeTiming();
  }
  PerItem(state, "grids", grids);
}

void BM_SplitGridsCarryingBeams(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      StoreyFile f;
      int defId = 0;
      const int def = GetBlockIdIndex(FindOrAddBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, defId, 1, L""));
      std::vector<CZAVGrid*> lines;
      std::vector<CZAVNode*> cuts;
      for (int k = 0; k < count; ++k) {
        const double y = 5000.0 * k;
        CZAVGrid* g = AddGrid(f.floor, 0, AddNode(f.floor, 0, 0, y, 0, 0, 1), AddNode(f.floor, 0, 6000, y, -600, 0, 1),
                              nullptr, nullptr, 1);
        AddBeam(f.floor, 0, def, g, 0, 0, -300, 0.0, 1);
        lines.push_back(g);
        cuts.push_back(AddNode(f.floor, 0, 3000, y, 0, 0, 1));
      }
      state.ResumeTiming();
      for (int k = 0; k < count; ++k) lines[k]->SplitAtNode(cuts[k]);
      state.PauseTiming();
      if (LiveOfKind(12) != 2 * count) state.SkipWithError("beams not carried");
    }
    state.ResumeTiming();
  }
  PerItem(state, "cuts", count);
}

}  // namespace

BENCHMARK(BM_SaveGridsAndSlabs)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenGridsAndSlabs)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SplitGridsCarryingBeams)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
