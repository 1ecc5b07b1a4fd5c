// The deletion pass of "zav_delete" over a window of beams that carry two loads each: every beam
// goes with its loads and leaves its grid line's list, in one edit bracket. Reports the time per
// beam at 1,000, 10,000 and 100,000 beams, so a pass that grows faster than the number of beams
// shows as a rising per-beam figure.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "beam/ZAVBeam.h"
#include "core/BeamCreators.h"
#include "core/EntityFactory.h"
#include "core/LoadCreators.h"
#include "definitions/ZAVColumnDef.h"
#include "definitions/ZAVLoadDef.h"
#include "defservices/DefinitionReuse.h"
#include "edit/DeleteCommand.h"
#include "plugin/ProjectServices.h"

namespace {

constexpr int kSpans = 100;

// count beams in rows of 100 spans, each with a dead and a live uniform load (not timed).
std::vector<CZAVEntity*> LoadedBeams(CZAVBzcInfo* floor, int count) {
  int defId = 0;
  const int beamDef = GetBlockIdIndex(FindOrAddBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, defId, 1, L""));
  const double values[CZAVLoadDef::kValueCount] = {1, 5};
  int loadDefId = 0, created = 0;
  const int loadDef = GetBlockIdIndex(FindOrAddLoadDef(12, loadDefId, values, 2, created, CString(), 0.005));
  std::vector<CZAVEntity*> beams;
  beams.reserve(count);
  for (int j = 0; static_cast<int>(beams.size()) < count; ++j) {
    CZAVNode* prev = AddNode(floor, 0, 0.0, 5000.0 * j, 0, 0, 1);
    for (int i = 1; i <= kSpans && static_cast<int>(beams.size()) < count; ++i) {
      CZAVNode* next = AddNode(floor, 0, 6000.0 * i, 5000.0 * j, 0, 0, 1);
      CZAVGrid* g = AddGrid(floor, 0, prev, next, nullptr, nullptr, 1);
      CZAVBeam* b = AddBeam(floor, 0, beamDef, g, 0, 0, 0, 0.0, 1);
      for (int loadCase : {1, 2}) AddLoad(floor, 0, loadCase, loadDef, GetBlockIdIndex(b), 1);
      beams.push_back(b);
      prev = next;
    }
  }
  return beams;
}

void BM_DeleteLoadedBeams(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  zavsvc::SetCurrentModule(1);  // the modelling module: nothing is kept
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchProject p;
      auto* floor = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
      p.project->SetCurrentBzcId(floor->GetID());
      std::vector<CZAVEntity*> beams = LoadedBeams(floor, count);
      CZAVCmdEdit_Delete cmd;
      CZAVSelectCmd::PointList points;
      state.ResumeTiming();
      cmd.ProcessSelection(beams, {}, points);
      state.PauseTiming();
      int live = 0;
      if (m4vDbGroup* g = floor->GetGroup(71))
        for (const m4vUniqueID& uid : g->zIds())
          if (auto* l = p.project->GetById<CZAVEntity>(uid); l && !l->isErased()) ++live;
      if (live != 0) state.SkipWithError("loads left behind");
    }
    state.ResumeTiming();
  }
  zavsvc::SetCurrentModule(-1);
  state.counters["beams"] = count;
  state.counters["per_beam"] =
      benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DeleteLoadedBeams)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
