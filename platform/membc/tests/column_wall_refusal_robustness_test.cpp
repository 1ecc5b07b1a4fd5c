// The column, wall and stability routines: refused reasons (outputs untouched, flag set, one log
// line per routine and reason), and seeded random sections whose designed outputs are finite and
// not negative.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "test_support.h"

namespace membc {
namespace {

using test::Frame;

Frame GoodColumn() {
  namespace a = arg::column_uniaxial_bending;
  Frame f("column_uniaxial_bending", -9.0f);
  f.F(a::b, 400).F(a::h, 500).F(a::at, 40).F(a::l0, 3000).F(a::l0_out, 3000).F(a::grade, 30);
  f.F(a::fy, 360).I(a::seismic_class, 5).F(a::n_comp, 800).F(a::m, 200);
  return f;
}

Frame GoodWall() {
  namespace a = arg::wall_uniaxial_bending;
  Frame f("wall_uniaxial_bending", -9.0f);
  f.I(a::formula, 1).F(a::b, 200).F(a::h, 2000).F(a::at, 100).F(a::l0, 3000).F(a::l0_out, 3000);
  f.F(a::grade, 30).F(a::fy, 360).I(a::seismic_class, 5).F(a::n_comp, 1000).F(a::m, 2000);
  return f;
}

TEST(ColumnWallRefusal, ReasonsLeaveOutputsUntouched) {
  namespace cu = arg::column_uniaxial_bending;
  namespace wu = arg::wall_uniaxial_bending;
  namespace bx = arg::column_biaxial_bending;
  struct Case {
    const char* routine;
    std::function<Frame()> make;
    std::string reason;
  };
  static float table[6] = {1000, 100, 50, 0, 0, 0};
  auto biaxial = [] {
    Frame f("column_biaxial_bending", -9.0f);
    f.I(bx::count, 1).Ptr(bx::table, table).F(bx::b, 400).F(bx::h, 600).F(bx::dst, 40);
    f.F(bx::fyi, 360).F(bx::fcuk, 30).I(bx::kzdj, 5);
    return f;
  };
  const Case cases[] = {
      {"column_uniaxial_bending", [] { return GoodColumn().I(cu::formula, 3); }, "formula = 3 unknown"},
      {"column_uniaxial_bending", [] { return GoodColumn().F(cu::b, 0); }, "b = 0"},
      {"column_uniaxial_bending", [] { return GoodColumn().F(cu::h, -5); }, "h = -5"},
      {"column_uniaxial_bending", [] { return GoodColumn().F(cu::fy, 0); }, "fy = 0"},
      {"column_uniaxial_bending", [] { return GoodColumn().F(cu::grade, 90); }, "concrete grade 90"},
      {"column_uniaxial_bending", [] { return GoodColumn().I(cu::comb_code, 2); }, "combination code 2 (civil air defence)"},
      {"column_uniaxial_bending", [] { return GoodColumn().I(cu::seismic_class, 7); }, "seismic class 7 unknown"},
      {"wall_uniaxial_bending", [] { return GoodWall().F(wu::h, 0); }, "h = 0"},
      {"wall_uniaxial_bending", [] { return GoodWall().F(wu::at, 1000); }, "a >= h/2"},
      {"column_biaxial_bending", [&] { return biaxial().I(bx::code, 1); }, "code index 1"},
      {"column_biaxial_bending", [&] { return biaxial().F(bx::bfui, 800).F(bx::hfui, 200).F(bx::dfu, 2000); },
       "flange does not meet the web"},
      {"column_biaxial_bending", [&] { return biaxial().Ptr(bx::table, nullptr); }, "force table missing"},
  };
  for (const Case& c : cases) {
    test::LogCapture log;
    Frame f = c.make();
    f.Call();
    EXPECT_TRUE(LastCallUnavailable()) << c.routine << " " << c.reason;
    EXPECT_TRUE(f.OutputsUntouched()) << c.routine << " " << c.reason;
    std::string head = std::string("membc: ") + c.routine + ": not available: " + c.reason;
    EXPECT_EQ(log.Count(head), 1) << head;
    f.Call();  // the same reason is not logged twice in a run
    EXPECT_EQ(log.Count(head), 1) << head;
  }
  // A refused option flag (0: rebar over-strength) refuses the column routine too.
  test::LogCapture log;
  Frame f = GoodColumn();
  f.Options(cu::options)[0] = 1;
  f.Call();
  EXPECT_TRUE(LastCallUnavailable());
  EXPECT_TRUE(f.OutputsUntouched());
}

TEST(ColumnWallRobustness, RandomSectionsGiveSaneOutputs) {
  test::LogCapture quiet;
  std::mt19937 rng(4242);
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  int designed = 0;
  for (int i = 0; i < 600; ++i) {
    const float grade = 15 + 65 * u(rng), N = 8000 * u(rng) - 2000, M = 2000 * (u(rng) - 0.5f);
    const int seismic = static_cast<int>(6 * u(rng)) % 6, comb = u(rng) < 0.4f ? 0 : (u(rng) < 0.5f ? 1 : 4);
    {
      namespace a = arg::column_uniaxial_bending;
      Frame f("column_uniaxial_bending", 0.0f);
      const bool circle = u(rng) < 0.2f, flanged = !circle && u(rng) < 0.3f;
      const float b = 250 + 700 * u(rng);
      f.I(a::formula, static_cast<int>(3 * u(rng)) % 3 * !circle).F(a::b, b).F(a::h, circle ? 0 : 300 + 2700 * u(rng));
      f.F(a::bf_top, flanged ? b + 600 * u(rng) : 0).F(a::hf_top, 150).F(a::at, 40 + 60 * u(rng));
      f.F(a::l0, 2000 + 8000 * u(rng)).F(a::l0_out, 2000 + 6000 * u(rng)).F(a::grade, grade).F(a::fy, 360);
      f.F(a::ratio_web, 0.5f * u(rng)).I(a::seismic_class, seismic).I(a::comb_code, comb);
      f.I(a::col_type, 1 + i % 5).F(a::n_comp, N).F(a::m, M).F(a::m_other, 2000 * (u(rng) - 0.5f));
      f.F(a::axial_ratio, u(rng)).I(a::zone, i % 2);
      f.Call();
      if (!LastCallUnavailable()) {
        ++designed;
        test::ExpectSaneOutputs(f, i);
      }
    }
    {
      namespace a = arg::wall_uniaxial_bending;
      Frame f("wall_uniaxial_bending", 0.0f);
      f.I(a::formula, 1 + i % 2).F(a::b, 160 + 240 * u(rng)).F(a::h, 1000 + 5000 * u(rng));
      f.F(a::bf_top, u(rng) < 0.5f ? 1200 : 0).F(a::hf_top, 200).F(a::bf_bot, u(rng) < 0.3f ? 900 : 0);
      f.F(a::hf_bot, 200).F(a::at, 100 + 200 * u(rng)).F(a::l0, 3000).F(a::l0_out, 3000).F(a::grade, grade);
      f.F(a::fy, 360).F(a::ratio_web, 0.6f * u(rng)).I(a::seismic_class, seismic).I(a::comb_code, comb);
      f.F(a::n_comp, N).F(a::m, 5 * M).F(a::axial_ratio, u(rng));
      f.Call();
      if (!LastCallUnavailable()) {
        ++designed;
        test::ExpectSaneOutputs(f, i);
      }
    }
  }
  EXPECT_GT(designed, 1000);
}

// Biaxial designs of random rectangles and flanged sections (fewer: each is a search).
TEST(ColumnWallRobustness, RandomBiaxialDesignsGiveSaneOutputs) {
  namespace a = arg::column_biaxial_bending;
  test::LogCapture quiet;
  std::mt19937 rng(99);
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  int designed = 0;
  for (int i = 0; i < 16; ++i) {
    const bool flanged = i % 2 == 1;
    const float b = flanged ? 200 + 200 * u(rng) : 300 + 700 * u(rng), h = 400 + 1600 * u(rng);
    float table[18];
    for (int r = 0; r < 3; ++r) {
      float* row = table + 6 * r;
      row[0] = 6000 * u(rng) - 1000;
      row[1] = 1200 * (u(rng) - 0.5f);
      row[2] = 600 * (u(rng) - 0.5f);
      row[3] = static_cast<float>(r == 1);
      row[4] = 600 * (u(rng) - 0.5f);
      row[5] = 300 * (u(rng) - 0.5f);
    }
    Frame f("column_biaxial_bending", 0.0f);
    f.I(a::count, 3).Ptr(a::table, table).F(a::b, b).F(a::h, h).F(a::dst, 45).F(a::flx, 4000 * u(rng));
    f.F(a::fly, 4000 * u(rng)).F(a::fyi, 360).F(a::fcuk, 25 + 35 * u(rng)).I(a::kzdj, i % 6).I(a::i_zty, 4);
    if (flanged) {
      f.F(a::bfui, b + 800 * u(rng)).F(a::hfui, 200).F(a::dfu, 200 * (u(rng) - 0.5f));
      if (u(rng) < 0.5f) f.F(a::bfdi, b + 600 * u(rng)).F(a::hfdi, 200).F(a::dfd, 100 * (u(rng) - 0.5f));
      else f.F(a::dfd, (h - 200) * u(rng));
    }
    f.Call();
    if (LastCallUnavailable()) continue;
    ++designed;
    test::ExpectSaneOutputs(f, i);
    EXPECT_GT(f.OutF(a::total), 0.0f) << i;
    EXPECT_GE(f.OutI(a::governing), 1) << i;
  }
  EXPECT_GT(designed, 12);
}

}  // namespace
}  // namespace membc
