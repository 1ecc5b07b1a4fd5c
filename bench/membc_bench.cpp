// Section kernel throughput: 100,000 seeded beam designs (one beam_bending and one
// gj_shear_torsion each; mixed sizes, grades, seismic grades and moments) in an OpenMP loop on
// 1, 2, 4, 8 and 15 threads. Reports the wall time per design and the parallel efficiency
// t1 / (n * tn) against the one-thread run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "MembC.h"

namespace {

constexpr int kDesigns = 100000;

struct Design {
  float b, h, grade, mx, v, t, span;
  int seismic_class, comb, kind;
};

const std::vector<Design>& Designs() {
  static const std::vector<Design> designs = [] {
    std::mt19937 rng(20261217u);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    std::vector<Design> d(kDesigns);
    for (Design& x : d) {
      x.b = 200.0f + 50.0f * static_cast<int>(u(rng) * 7);
      x.h = 400.0f + 50.0f * static_cast<int>(u(rng) * 13);
      x.grade = 25.0f + 5.0f * static_cast<int>(u(rng) * 7);
      x.mx = (u(rng) - 0.6f) * 0.004f * x.b * x.h * x.h * 1e-3f;  // kN*m, mostly hogging
      x.v = u(rng) * 0.002f * x.b * x.h;                         // kN
      x.t = u(rng) < 0.2f ? u(rng) * 20.0f : 0.0f;
      x.span = 3000.0f + 6000.0f * u(rng);
      x.seismic_class = static_cast<int>(u(rng) * 6) % 6;
      x.comb = u(rng) < 0.5f ? 1 : 0;
      x.kind = u(rng) < 0.3f ? 1 : 0;
    }
    return d;
  }();
  return designs;
}

// One design: flexure and shear of one section; returns the areas so the work is kept.
float DesignOne(const Design& d) {
  float b = d.b, h = d.h, zero = 0, at = 40, ab = 40, span = d.span, grade = d.grade, fy = 360, fyv = 270, s = 100;
  int seis = d.seismic_class, comb = d.comb, kind = d.kind, izero = 0, opts[12] = {};
  float mx = d.mx;
  int status = 0;
  float one = 1.0f, o[18] = {};
  beam_bending(&b, &h, &zero, &zero, &zero, &zero, &at, &ab, &span, &grade, &fy, &fy, &zero, &zero, &zero, &zero,
               &zero, &zero, &zero, &zero, &seis, &comb, &kind, &izero, &mx, &izero, &izero, &izero, &izero, opts,
               &status, &one, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], &o[9], &o[10], &o[11],
               &o[12], &o[13], &o[14], &o[15], &o[16], &o[17], nullptr, nullptr);
  int cls = 1;
  float v = d.v, t = d.t, factor = 1.0f, lambda = 0, r[20] = {};
  r[16] = r[17] = 1.0f;
  gj_shear_torsion(&cls, &izero, &b, &h, &zero, &zero, &zero, &zero, &at, &lambda, &span, &grade, &fyv, &fy, &s,
                   &seis, &comb, &zero, &zero, &v, &zero, &t, &zero, &zero, &izero, &izero, &zero, &izero, &zero,
                   &izero, opts, &factor, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9],
                   &r[10], &r[11], &r[12], &r[13], &r[14], &r[15], &r[16], &r[17], &r[18], &r[19], nullptr, nullptr);
  return o[8] + r[7];
}

double g_one_thread_seconds = 0.0;  // time of one pass on one thread, for the efficiency

void BM_MembCBeamDesigns(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  const std::vector<Design>& designs = Designs();
  double total = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    double sum = 0.0;
#pragma omp parallel for num_threads(threads) schedule(static) reduction(+ : sum)
    for (int i = 0; i < kDesigns; ++i) sum += DesignOne(designs[i]);
    benchmark::DoNotOptimize(sum);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    total += seconds;
  }
  const double pass = total / static_cast<double>(state.iterations());
  if (threads == 1) g_one_thread_seconds = pass;
  state.counters["ns_per_design"] = pass / kDesigns * 1e9;
  if (g_one_thread_seconds > 0.0) state.counters["efficiency"] = g_one_thread_seconds / (threads * pass);
}

BENCHMARK(BM_MembCBeamDesigns)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
