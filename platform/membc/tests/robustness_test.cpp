// Seeded random sections and forces over the ranges designers use: a designed call writes finite
// outputs, areas and ratios that are not negative, and a shear reference above zero (the callers
// divide by it).
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "test_support.h"

namespace membc {
namespace {

using test::Frame;

TEST(MembCRobustness, RandomBeamDesignsGiveSaneOutputs) {
  test::LogCapture quiet;
  std::mt19937 rng(77);
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  const int kinds[] = {0, 1, 2, 3, 6, 8};
  const int classes[] = {1, 6, 7, 8, 17, 27, 37};
  int designed = 0;
  for (int i = 0; i < 3000; ++i) {
    const float b = 150 + 450 * u(rng), h = 300 + 1500 * u(rng), grade = 15 + 65 * u(rng);
    const int seismic = static_cast<int>(6 * u(rng)) % 6, comb = u(rng) < 0.3f ? 0 : (u(rng) < 0.5f ? 1 : 4);
    const float flange = u(rng) < 0.4f ? b + 1000 * u(rng) : 0, hf = 80 + 100 * u(rng);
    {
      namespace a = arg::beam_bending;
      Frame f("beam_bending");
      f.F(a::b, b).F(a::h, h).F(a::bf_top, flange).F(a::hf_top, hf).F(a::bf_bot, u(rng) < 0.2f ? flange : 0);
      f.F(a::hf_bot, hf).F(a::at, 35 + 30 * u(rng)).F(a::ab, 35 + 30 * u(rng)).F(a::span, 1000 + 9000 * u(rng));
      f.F(a::grade, grade).F(a::fy, 270 + 165 * u(rng)).F(a::fy_comp, 360).I(a::seismic_class, seismic);
      f.I(a::comb_code, comb).I(a::member_kind, kinds[i % 6]).F(a::mx, (u(rng) - 0.5f) * 0.01f * b * h * h * 1e-3f);
      f.F(a::extra_comp, u(rng) < 0.2f ? 1000 * u(rng) : 0).F(a::diag_area, i % 6 == 4 ? 800 * u(rng) : 0);
      f.F(a::diag_angle, 20 + 30 * u(rng)).F(a::diag_lever, h * u(rng)).F(a::diag_fy, 360);
      f.Call();
      if (!LastCallUnavailable()) test::ExpectSaneOutputs(f, i), ++designed;
    }
    {
      namespace a = arg::gj_shear_torsion;
      Frame f("gj_shear_torsion");
      f.I(a::section_class, classes[i % 7]).F(a::b, b).F(a::h, h).F(a::bf_top, flange).F(a::hf_top, hf);
      f.F(a::at, 35 + 30 * u(rng)).F(a::span, 800 + 9000 * u(rng)).F(a::grade, grade).F(a::fyv, 270 + 90 * u(rng));
      f.F(a::fy, 360).F(a::s, 50 + 150 * u(rng)).I(a::seismic_class, seismic).I(a::comb_code, comb);
      f.F(a::diag_angle, u(rng) < 0.5f ? 0 : 10 + 40 * u(rng)).F(a::v, (u(rng) - 0.5f) * 0.01f * b * h);
      f.F(a::t, u(rng) < 0.4f ? (u(rng) - 0.5f) * 1e-6f * b * b * h : 0);
      f.Call();
      if (!LastCallUnavailable()) {
        test::ExpectSaneOutputs(f, i), ++designed;
        EXPECT_GT(f.OutF(a::limit_stress), 0.0f);
      }
    }
    {
      namespace a = arg::beam_bending_tension;
      Frame f("beam_bending_tension");
      f.F(a::b, b).F(a::h, h).F(a::at, 40).F(a::ab, 40).F(a::grade, grade).F(a::fy, 360).F(a::fy_comp, 360);
      f.I(a::seismic_class, seismic).I(a::comb_code, comb).F(a::mx, (u(rng) - 0.5f) * 1e-3f * b * h * h * 1e-3f);
      f.F(a::n_comp, -1 - 2e-3f * b * h * u(rng));
      f.Call();
      if (!LastCallUnavailable()) test::ExpectSaneOutputs(f, i), ++designed;
    }
  }
  EXPECT_GT(designed, 7000);
}

}  // namespace
}  // namespace membc
