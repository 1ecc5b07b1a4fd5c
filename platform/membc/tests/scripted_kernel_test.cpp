// The test-only scripted kernel takes every call while installed.
#include <gtest/gtest.h>

#include "membc/testing/ScriptedKernel.h"
#include "test_support.h"

namespace membc {
namespace {

TEST(MembCScripted, SetsOutputsByNamedPositionAndRecordsInputs) {
  namespace cs = arg::concrete_strength;
  test::LogCapture log;
  {
    testing::ScriptedKernel k;
    k.SetOutput("concrete_strength", cs::fc, 99.0);
    float grade = 200.0f, fc = 0, ft = 0, fck = 0, ftk = 0, ec = 0;  // a grade the engine refuses
    concrete_strength(&grade, &fc, &ft, &fck, &ftk, &ec);
    EXPECT_FALSE(LastCallUnavailable());
    EXPECT_EQ(fc, 99.0f);
    EXPECT_EQ(ft, 0.0f);
    ASSERT_EQ(k.CallCount("concrete_strength"), 1);
    EXPECT_EQ(k.Calls()[0].Arg(cs::grade), 200.0);
    k.SetUnavailable("steel_strength");
    int kind = 3;
    float fy = 0, fyk = 0, es = 0;
    steel_strength(&kind, &fy, &fyk, &es);
    EXPECT_TRUE(LastCallUnavailable());
    EXPECT_EQ(fy, 0.0f);
    EXPECT_EQ(log.Count("membc: steel_strength: not available: scripted refusal"), 1);
  }
  // Uninstalled: the engine answers again.
  float grade = 30.0f, fc = 0, ft = 0, fck = 0, ftk = 0, ec = 0;
  concrete_strength(&grade, &fc, &ft, &fck, &ftk, &ec);
  EXPECT_FLOAT_EQ(fc, 14.3f);
}

}  // namespace
}  // namespace membc
