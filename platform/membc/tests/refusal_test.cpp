// Refusals: routines not built, bad inputs, refused codes and options. A refused call writes no
// output, sets the thread's flag, counts, and logs one line per routine and reason per run.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "test_support.h"

namespace membc {
namespace {

using test::Frame;
using test::LogCapture;

TEST(MembCRefusal, EveryRoutineNotBuiltRefusesAndWritesNothing) {
  LogCapture log;
  int n = 0;
  const RoutineSpec* all = Routines(&n);
  int refused = 0;
  for (int r = 0; r < n; ++r) {
    if (all[r].state == RoutineState::Built) continue;
    const std::uint64_t before = UnavailableCount();
    if (all[r].state == RoutineState::Open) {
      all[r].invoke(nullptr);
    } else {
      Frame f(all[r].name, 7.0f);
      f.Call();
      EXPECT_TRUE(f.OutputsUntouched()) << all[r].name;
      f.Call();  // a second call logs nothing new
    }
    EXPECT_TRUE(LastCallUnavailable()) << all[r].name;
    EXPECT_GT(UnavailableCount(), before) << all[r].name;
    EXPECT_EQ(log.Count(std::string("membc: ") + all[r].name + ": not available: not built"), 1) << all[r].name;
    ++refused;
  }
  EXPECT_GT(refused, 50);
}

TEST(MembCRefusal, BuiltCallClearsTheFlag) {
  LogCapture log;
  Frame bad("concrete_strength");
  bad.F(arg::concrete_strength::grade, 90.0f).Call();
  EXPECT_TRUE(LastCallUnavailable());
  Frame good("concrete_strength");
  good.F(arg::concrete_strength::grade, 30.0f).Call();
  EXPECT_FALSE(LastCallUnavailable());
  EXPECT_FLOAT_EQ(good.OutF(arg::concrete_strength::fc), 14.3f);
}

// Bad inputs of the strength services.
TEST(MembCRefusal, StrengthInputsOutsideTheirTables) {
  namespace cs = arg::concrete_strength;
  namespace ss = arg::steel_strength;
  namespace ps = arg::steel_plate_strength;
  LogCapture log;
  struct Case {
    const char* routine;
    int pos;
    bool is_int;
    float value;
    const char* reason;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"concrete_strength", cs::grade, false, 14.9f, "concrete grade 14.9 outside C15..C80"},
      {"concrete_strength", cs::grade, false, 80.5f, "concrete grade 80.5 outside C15..C80"},
      {"concrete_strength", cs::grade, false, nan, "input grade is not a finite number"},
      {"concrete_strength", cs::grade, false, inf, "input grade is not a finite number"},
      {"steel_strength", ss::kind, true, 11, "bar kind 11 has no strength table"},
      {"steel_strength", ss::kind, true, 0, "bar kind 0 has no strength table"},
      {"steel_plate_strength", ps::grade, true, 80215, "steel grade 80215 has no strength table"},
  };
  for (const Case& c : cases) {
    Frame f(c.routine, 3.0f);
    if (c.is_int) f.I(c.pos, static_cast<int>(c.value)); else f.F(c.pos, c.value);
    if (std::string(c.routine) == "steel_plate_strength") f.F(ps::thick, 10.0f);
    f.Call();
    EXPECT_TRUE(LastCallUnavailable()) << c.reason;
    EXPECT_TRUE(f.OutputsUntouched()) << c.reason;
    EXPECT_EQ(log.Count(std::string("membc: ") + c.routine + ": not available: " + c.reason), 1) << c.reason;
  }
}

TEST(MembCRefusal, PlateThicknessOutsideTheTable) {
  namespace ps = arg::steel_plate_strength;
  LogCapture log;
  const struct {
    int grade;
    float t;
  } cases[] = {{80201, 0.0f}, {80201, 100.5f}, {80211, 16.0f}, {80202, -3.0f}};
  for (auto c : cases) {
    Frame f("steel_plate_strength", 3.0f);
    f.I(ps::grade, c.grade).F(ps::thick, c.t).Call();
    EXPECT_TRUE(LastCallUnavailable()) << c.grade << " " << c.t;
    EXPECT_TRUE(f.OutputsUntouched());
  }
  EXPECT_EQ(log.Count("Q235 plate thickness 0 mm outside its table"), 1);
  EXPECT_EQ(log.Count("Q345GJ plate thickness 16 mm outside its table"), 1);
}

TEST(MembCRefusal, BeginRunLogsAReasonAgain) {
  LogCapture log;
  Frame f("concrete_strength");
  f.F(arg::concrete_strength::grade, 100.0f);
  f.Call();
  f.Call();
  EXPECT_EQ(log.Lines().size(), 1u);
  BeginRun();
  f.Call();
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace membc
