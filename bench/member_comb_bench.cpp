// Forming the design load combinations of members (first pass, per-case factor maps, duplicate
// removal, user cases) for 10,000 columns and 10,000 beams of a project with 79 load cases,
// categories 2 to 5, on 1 and 8 OpenMP threads. Each run starts with an empty store of shared
// lists, as a design run does, so the lists formed first are in the time. Reports the time per
// member, the records per member (after duplicate removal) and the parallel efficiency
// t1 / (n * tn) against the one-thread run of the same size.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <zav_spara/zavspara.h>
#include <zavfea.h>

#include "CaseListResults.h"
#include "ghComBase.h"
#include "ghDesignRun.h"
#include "ghMemberCombCache.h"
#include "ghMethod.h"

namespace {

using BenchResults = dsntest::CaseListResults;

class AllCasesMember : public ghComBase {
 public:
  explicit AllCasesMember(int kind) : kind_(kind) {}
  int HasLDCase(int) const override { return 1; }
  int GetComKindCode() const override { return kind_; }

 private:
  int kind_;
};

// The project: dead and live with arrangements, imperfections, wind with crosswind and torsion,
// five extra seismic directions with eccentric cases, the 36 crane cases, three user cases.
void PrepareProject() {
  static bool done = false;
  if (done) return;
  done = true;
  zavplat::SParaResetToDefaults();
  zavSetSPara(315, 5);
  zavplat::SParaSet(316, zavSParaEntry::FloatArray({15, 30, 45, 60, 75}));
  zavSetSPara(604, 60402);
  BenchResults r;
  int n = 0;
  auto add = [&](const std::string& k, const std::string& name) { r.cases.push_back({++n, k, name}); };
  for (const char* c : {"DEAD", "HNDX1", "HNDX2", "HNDY1", "HNDY2", "用户恒"}) add("DEAD", c);
  for (const char* c : {"LIVE", "LIVE-", "LIVE+", "HNLX1", "HNLX2", "HNLY1", "HNLY2", "用户活"}) add("LIVE", c);
  for (const char* c : {"WIND1", "WIND2", "WIND3", "WIND4", "WIND1L", "WIND2L", "WIND3L", "WIND4L", "WIND1T",
                        "WIND2T", "WIND3T", "WIND4T"})
    add("WINDS", c);
  add("WIND1", "用户风");
  add("SX", "SX");
  add("SY", "SY");
  for (const char* c : {"SXP5", "SXN5", "SYP5", "SYN5", "SXMS1", "SXMS2", "SXMS3", "SXMS4", "SXMS5", "SYMS1", "SYMS2",
                        "SYMS3", "SYMS4", "SYMS5"})
    add("E", c);
  for (int k = 1; k <= 4; ++k) add("C", "CRNB" + std::to_string(k)), add("C", "CRNBS" + std::to_string(k));
  for (int k = 1; k <= 14; ++k) add("C", "CRNC" + std::to_string(k)), add("C", "CRNCS" + std::to_string(k));
  ghProData& pro = DesignRun().m_ProData;
  pro.m_LDCase.Reload(&r);
  pro.m_SPre.LoadFromSPara();
  pro.m_SPre.LoadLDCombPara(pro.m_LDCase);
  ghLoadCombCoe coe;
  ghMethod::GetLDCombCoeInf(&coe);
  pro.m_LDComb.FormLDComb(1, &coe);
}

std::map<int, double> g_one_thread_seconds;  // by member count, for the efficiency

void BM_MemberLoadCombinations(benchmark::State& state) {
  PrepareProject();
  const int members = static_cast<int>(state.range(0));
  const int threads = static_cast<int>(state.range(1));
  long long records = 0;
  double seconds = 0;
  for (auto _ : state) {
    const double start = omp_get_wtime();
    ghMemberCombCache::Instance().Clear();
    records = 0;
#pragma omp parallel for num_threads(threads) reduction(+ : records) schedule(dynamic, 16)
    for (int m = 0; m < 2 * members; ++m) {
      const AllCasesMember com(m < members ? 3 : 1);
      ghLDCombArray out;
      for (int t = 2; t <= 5; ++t) {
        com.FormLDCombData(com.GetComKindCode(), t, 1, &out);
        records += static_cast<long long>(out.size());
        ghLoadCombination::ClearLDCombArray(&out);
      }
    }
    seconds += omp_get_wtime() - start;
  }
  const double pass = seconds / static_cast<double>(state.iterations());
  if (threads == 1) g_one_thread_seconds[members] = pass;
  if (g_one_thread_seconds.count(members))
    state.counters["efficiency"] = g_one_thread_seconds[members] / (threads * pass);
  state.counters["per_member"] =
      benchmark::Counter(static_cast<double>(2 * members), benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
  state.counters["records_per_member"] = static_cast<double>(records) / (2.0 * members);
  state.counters["load_cases"] = DesignRun().m_ProData.m_LDCase.GetCount();
}

// Every member forming its lists anew (the store emptied before each): the cost of a member whose
// inputs no other member shares.
void BM_MemberLoadCombinationsUnshared(benchmark::State& state) {
  PrepareProject();
  const int members = static_cast<int>(state.range(0));
  for (auto _ : state)
    for (int m = 0; m < 2 * members; ++m) {
      ghMemberCombCache::Instance().Clear();
      const AllCasesMember com(m < members ? 3 : 1);
      ghLDCombArray out;
      for (int t = 2; t <= 5; ++t) {
        com.FormLDCombData(com.GetComKindCode(), t, 1, &out);
        ghLoadCombination::ClearLDCombArray(&out);
      }
    }
  state.counters["per_member"] =
      benchmark::Counter(static_cast<double>(2 * members), benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_MemberLoadCombinationsUnshared)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemberLoadCombinations)
    ->Args({200, 1})
    ->Args({200, 8})
    ->Args({10000, 1})
    ->Args({10000, 2})
    ->Args({10000, 4})
    ->Args({10000, 8})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
