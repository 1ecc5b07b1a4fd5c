// A project of N standard storeys x 2,000 members (1,000 columns on nodes, 1,000 beams on grid
// lines, rows of 100 spans), each storey assembled once: save, open, conversion into the
// building data model and the build back from it. Each phase reports its time per member;
// a per-member time that rises from 5 to 50 storeys shows a cost that grows faster than the
// model.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include <zavND/zavND.h>

#include "GlobalOtherInfo.h"
#include "MergeProject.h"
#include "ModelProject.h"
#include "ProjectFiles.h"
#include "StoreyAssembly.h"
#include "ZAVBzcInfo.h"
#include "core/BeamCreators.h"
#include "core/ColumnCreators.h"
#include "core/EntityFactory.h"
#include "defservices/DefinitionReuse.h"
#include "definitions/ZAVColumnDef.h"
#include "plugin/ProjectServices.h"
#include "project/ProjectCommands.h"
#include "ProjectFolder.h"

namespace {

namespace fs = std::filesystem;
constexpr int kSpans = 100;
constexpr int kMembersPerStorey = 2000;

struct StoreyProject {
  explicit StoreyProject(int storeys) {
    dir = zavtest::NewProjectFolder("zav_storey_bench_");
    base = CString((dir / "storeys").wstring().c_str());
    CreateNewProject(base, 0);
    int id = 0;
    const int col = GetBlockIdIndex(FindOrAddColumnDef(1, 500, 500, 0, 0, 0, 0, 0, 6, 0, id, 1, L""));
    const int beam = GetBlockIdIndex(FindOrAddBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, id, 1, L""));
    CStoreyRows rows;
    for (int s = 0; s < storeys; ++s) {
      CZAVBzcInfo* floor = s == 0 ? CModelProject::GetCurrentBzc() : AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
      for (int j = 0; j < kMembersPerStorey / 2 / kSpans; ++j) {
        CZAVNode* prev = AddNode(floor, 0, 0.0, 5000.0 * j, 0, 0, 1);
        for (int i = 1; i <= kSpans; ++i) {
          CZAVNode* next = AddNode(floor, 0, 6000.0 * i, 5000.0 * j, 0, 0, 1);
          AddBeam(floor, 0, beam, AddGrid(floor, 0, prev, next, nullptr, nullptr, 1), 0, 0, 0, 0.0, 1);
          AddColumn(floor, 0, col, next, 0, 0, 0, 0.0, 1);
          prev = next;
        }
      }
      rows.rows.push_back(CStoreyRows::MakeRow(floor, 3000, 3000 * s, L""));
    }
    rows.WriteAssembly();
    members = storeys * kMembersPerStorey;
  }
  ~StoreyProject() {
    zavtest::CloseProjectFolder(dir);
  }
  fs::path dir;
  CString base;
  int members = 0;
};

void PerMember(benchmark::State& state, int members) {
  state.counters["members"] = members;
  state.counters["per_member"] =
      benchmark::Counter(members, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Timed phase f on a fresh project of state.range(0) storeys; check tells whether it worked.
template <class Phase>
void RunPhase(benchmark::State& state, Phase&& phase) {
  int members = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bool ok = false;
    {
      StoreyProject p(static_cast<int>(state.range(0)));
      members = p.members;
      ok = phase(state, p);
    }
    if (!ok) {
      state.SkipWithError("phase failed");
      break;
    }
    state.ResumeTiming();
  }
  PerMember(state, members);
}

void BM_SaveStoreys(benchmark::State& state) {
  RunPhase(state, [](benchmark::State& s, StoreyProject&) {
    s.ResumeTiming();
    const int saved = zavSaveProject(0);
    s.PauseTiming();
    return saved != 0;
  });
}

void BM_OpenStoreys(benchmark::State& state) {
  RunPhase(state, [](benchmark::State& s, StoreyProject& p) {
    const int zrcs = g_pModelProject->GetGroupByKind(-5)->GetCount();
    if (!zavSaveProject(0)) return false;
    s.ResumeTiming();
    const int opened = OpenProjectFile(p.base, ModelProjectHolder::Global(), 1, 0);
    s.PauseTiming();
    return opened != 0 && g_pModelProject->GetGroupByKind(-5)->GetCount() == zrcs;
  });
}

void BM_ConvertStoreys(benchmark::State& state) {
  RunPhase(state, [](benchmark::State& s, StoreyProject&) {
    zavND::CZavProj data;
    s.ResumeTiming();
    g_pModelProject->ConvertToDataModel(&data);
    s.PauseTiming();
    return static_cast<int>(data.GetGlobalPtr(-4)->size()) >= s.range(0);
  });
}

void BM_BuildStoreysFromData(benchmark::State& state) {
  RunPhase(state, [](benchmark::State& s, StoreyProject&) {
    zavND::CZavProj data;
    g_pModelProject->ConvertToDataModel(&data);
    s.ResumeTiming();
    const int built = MERGE::CMergeProj(&data, 1).Run(true);
    s.PauseTiming();
    return built == 1;
  });
}

}  // namespace

BENCHMARK(BM_SaveStoreys)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenStoreys)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ConvertStoreys)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BuildStoreysFromData)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);
