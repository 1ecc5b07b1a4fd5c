// Beams placed through the factory on one storey (one beam per grid line, rows of 100 spans),
// then the project saved and opened again. Each phase reports its time per beam, so a phase
// whose cost grows faster than the number of beams shows as a rising per-beam figure.
// Placement runs without an edit bracket: inside one the framework's batched change
// notifications look each object up in a list, which makes a bracketed mass placement grow
// with the square of the count.
#include "ProjectFiles.h"
#include "project/ProjectCommands.h"
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "beam/ZAVBeam.h"
#include "core/BeamCreators.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "definitions/ZAVColumnDef.h"
#include "defservices/DefinitionReuse.h"
#include "plugin/ProjectServices.h"
#include "ProjectFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSpans = 100;

// A new project file in its own temporary folder, removed at the end.
struct BeamProjectFile {
  BeamProjectFile() {
    dir = zavtest::NewProjectFolder("zav_beam_bench_");
    base = CString((dir / "beams").wstring().c_str());
    CreateNewProject(base, 0);
    floor = CModelProject::GetCurrentBzc();
  }
  ~BeamProjectFile() {
    zavtest::CloseProjectFolder(dir);
  }
  // Nodes and grid lines for count beams (not timed).
  std::vector<CZAVGrid*> BuildGrids(int count) {
    std::vector<CZAVGrid*> grids;
    grids.reserve(count);
    const int rows = (count + kSpans - 1) / kSpans;
    for (int j = 0; j < rows; ++j) {
      CZAVNode* prev = AddNode(floor, 0, 0.0, 5000.0 * j, 0, 0, 1);
      for (int i = 1; i <= kSpans && static_cast<int>(grids.size()) < count; ++i) {
        CZAVNode* next = AddNode(floor, 0, 6000.0 * i, 5000.0 * j, 0, 0, 1);
        grids.push_back(AddGrid(floor, 0, prev, next, nullptr, nullptr, 1));
        prev = next;
      }
    }
    return grids;
  }
  void PlaceBeams(const std::vector<CZAVGrid*>& grids) {
    int defId = 0;
    CZAVBeamDef* def = FindOrAddBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, defId, 1, L"");
    const int defIndex = GetBlockIdIndex(def);
    for (CZAVGrid* g : grids) AddBeam(floor, 0, defIndex, g, 0, 0, 0, 0.0, 1);
  }

  fs::path dir;
  CString base;
  CZAVBzcInfo* floor = nullptr;
};

void PerBeam(benchmark::State& state, int count) {
  state.counters["beams"] = count;
  state.counters["per_beam"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

int LiveBeams(CZAVBzcInfo* floor) {
  int n = 0;
  if (m4vDbGroup* g = floor ? floor->GetGroup(12) : nullptr)
    for (const m4vUniqueID& uid : g->zIds())
      if (CZAVBeam* b = g_pModelProject->GetById<CZAVBeam>(uid); b && !b->isErased()) ++n;
  return n;
}

void BM_PlaceBeams(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      BeamProjectFile p;
      const std::vector<CZAVGrid*> grids = p.BuildGrids(count);
      state.ResumeTiming();
      p.PlaceBeams(grids);
      state.PauseTiming();
      if (LiveBeams(p.floor) != count) state.SkipWithError("wrong beam count");
    }
    state.ResumeTiming();
  }
  PerBeam(state, count);
}

void BM_SaveBeams(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      BeamProjectFile p;
      p.PlaceBeams(p.BuildGrids(count));
      state.ResumeTiming();
      const int saved = zavSaveProject(0);
      state.PauseTiming();
      if (!saved) state.SkipWithError("project not saved");
    }
    state.ResumeTiming();
  }
  PerBeam(state, count);
}

void BM_OpenBeams(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      BeamProjectFile p;
      p.PlaceBeams(p.BuildGrids(count));
      if (!zavSaveProject(0)) state.SkipWithError("project not saved");
      state.ResumeTiming();
      const int opened = OpenProjectFile(p.base, ModelProjectHolder::Global(), 1, 0);
      state.PauseTiming();
      CZAVBzcInfo* floor = nullptr;
      if (m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(-4) : nullptr)
        for (const m4vUniqueID& uid : g->zIds())
          if (CZAVBzcInfo* b = g_pModelProject->GetById<CZAVBzcInfo>(uid); b && b->GetGroup(12) && !floor &&
                                                                           b->GetGroup(12)->GetCount() > 0)
            floor = b;
      if (!opened || LiveBeams(floor) != count) state.SkipWithError("project not reopened whole");
    }
    state.ResumeTiming();
  }
  PerBeam(state, count);
}

}  // namespace

BENCHMARK(BM_PlaceBeams)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveBeams)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenBeams)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
