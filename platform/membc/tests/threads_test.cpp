// The same 1,000 mixed calls on 1 and on 15 threads give bit-identical outputs: the routines
// keep no mutable shared state.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <thread>

#include "test_support.h"

namespace membc {
namespace {

using test::Frame;

// One seeded call; the outputs it wrote, as raw floats and ints.
std::vector<float> RunCall(int index) {
  std::mt19937 rng(1234u + static_cast<unsigned>(index));
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  const float b = 200 + 200 * u(rng), h = 400 + 600 * u(rng), grade = 20 + 40 * u(rng);
  const int seismic = static_cast<int>(u(rng) * 6) % 6, comb = u(rng) < 0.5f ? 0 : 1;
  std::vector<float> out;
  auto collect = [&out](const Frame& f) {
    for (int p = 1; p <= f.spec().count; ++p) out.push_back(f.OutF(p)), out.push_back(static_cast<float>(f.OutI(p)));
    out.push_back(LastCallUnavailable() ? 1.0f : 0.0f);
  };
  switch (index % 8) {
    case 0: {
      namespace a = arg::beam_bending;
      Frame f("beam_bending");
      f.F(a::b, b).F(a::h, h).F(a::at, 40).F(a::ab, 40).F(a::span, 6000).F(a::grade, grade).F(a::fy, 360);
      f.F(a::fy_comp, 360).I(a::seismic_class, seismic).I(a::comb_code, comb).I(a::member_kind, index % 3 == 0);
      f.F(a::mx, (u(rng) - 0.5f) * 1200).F(a::bf_top, u(rng) < 0.3f ? b + 500 : 0).F(a::hf_top, 100);
      f.Call();
      collect(f);
      break;
    }
    case 1: {
      namespace a = arg::gj_shear_torsion;
      Frame f("gj_shear_torsion");
      f.I(a::section_class, u(rng) < 0.8f ? 1 : 7).F(a::b, b).F(a::h, h).F(a::at, 40).F(a::span, 2000 + 6000 * u(rng));
      f.F(a::grade, grade).F(a::fyv, 270).F(a::fy, 360).F(a::s, 100).I(a::seismic_class, seismic).I(a::comb_code, comb);
      f.F(a::v, 600 * u(rng)).F(a::t, u(rng) < 0.3f ? 40 * u(rng) : 0);
      f.Call();
      collect(f);
      break;
    }
    case 2: {
      namespace a = arg::beam_bending_tension;
      Frame f("beam_bending_tension");
      f.F(a::b, b).F(a::h, h).F(a::at, 40).F(a::ab, 40).F(a::grade, grade).F(a::fy, 360).F(a::fy_comp, 360);
      f.I(a::seismic_class, seismic).I(a::comb_code, comb).F(a::mx, 300 * u(rng)).F(a::n_comp, -500 * u(rng) - 1);
      f.Call();
      collect(f);
      break;
    }
    case 4: {
      namespace a = arg::column_uniaxial_bending;
      Frame f("column_uniaxial_bending");
      const bool circle = u(rng) < 0.2f;
      f.I(a::formula, 0).F(a::b, b + 200).F(a::h, circle ? 0 : h).F(a::at, 40).F(a::l0, 3000 + 6000 * u(rng));
      f.F(a::l0_out, 3000 + 3000 * u(rng)).F(a::grade, grade).F(a::fy, 360).I(a::seismic_class, seismic);
      f.I(a::comb_code, comb).I(a::col_type, 1 + index % 5).F(a::n_comp, 3000 * u(rng) - 500);
      f.F(a::m, (u(rng) - 0.5f) * 800).F(a::m_other, (u(rng) - 0.5f) * 800);
      f.Call();
      collect(f);
      break;
    }
    case 5: {
      namespace a = arg::wall_uniaxial_bending;
      Frame f("wall_uniaxial_bending");
      f.I(a::formula, 1 + index % 2).F(a::b, 200).F(a::h, 1500 + 2000 * u(rng)).F(a::bf_top, u(rng) < 0.5f ? 800 : 0);
      f.F(a::hf_top, 200).F(a::at, 100).F(a::l0, 3000).F(a::l0_out, 3000).F(a::grade, grade).F(a::fy, 360);
      f.F(a::ratio_web, 0.25f).I(a::seismic_class, seismic).I(a::comb_code, comb).I(a::zone, index % 3 == 0);
      f.F(a::n_comp, 4000 * u(rng) - 800).F(a::m, (u(rng) - 0.5f) * 6000).F(a::axial_ratio, 0.5f * u(rng));
      f.Call();
      collect(f);
      break;
    }
    case 6: {
      namespace a = arg::gj_shear_torsion;
      Frame f("gj_shear_torsion");
      const bool wall = u(rng) < 0.5f;
      f.I(a::section_class, wall ? 3 : 2).F(a::b, b).F(a::h, wall ? 2000 : h).F(a::at, 40).F(a::lambda, 4 * u(rng));
      f.F(a::grade, grade).F(a::fyv, 270).F(a::fy, 360).F(a::s, 100).I(a::seismic_class, seismic).I(a::comb_code, comb);
      f.F(a::v, 600 * u(rng)).F(a::v2, 200 * u(rng)).F(a::n_comp, 2000 * u(rng) - 300);
      f.Call();
      collect(f);
      break;
    }
    case 7: {
      if (index % 100 != 7) {  // ten biaxial designs among the light calls
        Frame f("concrete_strength");
        f.F(arg::concrete_strength::grade, 30).Call();
        collect(f);
        break;
      }
      // Light rows: the minimum arrangement carries them, one general-method check per row.
      namespace a = arg::column_biaxial_bending;
      float table[12] = {300 * u(rng), 20 * u(rng), 10 * u(rng), 0, 0, 0, 200 * u(rng), 10 * u(rng), 20 * u(rng), 1, 0, 0};
      Frame f("column_biaxial_bending");
      f.I(a::count, 2).Ptr(a::table, table).F(a::b, b + 200).F(a::h, h).F(a::dst, 40).F(a::flx, 3000);
      f.F(a::fly, 3000).F(a::fyi, 360).F(a::fcuk, grade).I(a::kzdj, seismic).I(a::i_zty, 4);
      f.Call();
      collect(f);
      break;
    }
    default: {
      Frame f("concrete_strength");
      f.F(arg::concrete_strength::grade, 10 + 80 * u(rng)).Call();  // some refuse
      collect(f);
      break;
    }
  }
  return out;
}

TEST(MembCThreads, OneAndFifteenThreadsGiveIdenticalOutputs) {
  test::LogCapture quiet;
  constexpr int kCalls = 1000;
  std::vector<std::vector<float>> serial(kCalls), parallel(kCalls);
  for (int i = 0; i < kCalls; ++i) serial[i] = RunCall(i);
  std::vector<std::thread> threads;
  for (int t = 0; t < 15; ++t)
    threads.emplace_back([&parallel, t] {
      for (int i = t; i < kCalls; i += 15) parallel[i] = RunCall(i);
    });
  for (auto& th : threads) th.join();
  for (int i = 0; i < kCalls; ++i) {
    ASSERT_EQ(serial[i].size(), parallel[i].size()) << i;
    EXPECT_EQ(std::memcmp(serial[i].data(), parallel[i].data(), serial[i].size() * sizeof(float)), 0) << "call " << i;
  }
}

}  // namespace
}  // namespace membc
