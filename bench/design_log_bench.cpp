// The design log and the translation under the member loops: 100,000 members, each writing 10 log
// lines and looking up 10 keyed texts (half of them misses on the first pass), on 1, 4 and 15
// OpenMP threads. Reports log lines per second and the time per member.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include <afxstr.h>

#include "dsnLog.h"
#include "ghDesignRun.h"
#include "ghMethod.h"

namespace {

constexpr int kMembers = 100000;

void BM_DesignLogAndTranslation(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  const std::string path = "/tmp/zav_bench_dsnlog_" + std::to_string(::getpid()) + ".log";
  ghLanguage& lang = DesignRun().m_Language;
  for (auto _ : state) {
    state.PauseTiming();
    lang.Clear();
    lang.m_nKind = 1;
    for (int k = 0; k < 5; ++k) lang.m_mapChinese[L"dsn_bench&命中" + std::to_wstring(k)] = L"命中";
    auto* handler = new dsnLog::FileLogHandler(CString(path.c_str()).GetString(), L"wt, ccs=UTF-8", 0);
    dsnLog::Logger::Instance().AddHandler(handler);
    dsnLog::Logger::Instance().threshold = 2;
    state.ResumeTiming();
#pragma omp parallel for num_threads(threads) schedule(dynamic, 64)
    for (int m = 0; m < kMembers; ++m) {
      ghMethod& g = ghMethod::Instance();
      for (int k = 0; k < 10; ++k) {
        // k < 5 are held by the table; the others miss on the first pass and are remembered.
        const std::wstring text = (k < 5 ? L"dsn_bench&命中" : L"dsn_bench&未中") + std::to_wstring(k);
        CString word = g.TranWord(L"dsn_bench", text.c_str());
        dsnLog::Logger::Instance().Info(L"    member %d line %d: %s", m, k, word);
      }
    }
    state.PauseTiming();
    dsnLog::Logger::Instance().RemoveHandler(handler);
    delete handler;
    dsnLog::Logger::Instance().threshold = 5;
    std::remove(path.c_str());
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kMembers * 10);  // log lines
  state.counters["per_member"] =
      benchmark::Counter(static_cast<double>(kMembers) * state.iterations(), benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_DesignLogAndTranslation)->Arg(1)->Arg(4)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
