// A new project's bar-strength parameters 81101..81105 hold the kernel's bar design strengths.
#include <gtest/gtest.h>

#include "MembC.h"
#include "membc/Kernel.h"
#include "membc/Materials.h"
#include "zav_spara/zavspara.h"

namespace membc {
namespace {

TEST(MembCSpara, NewProjectBarStrengthsAgreeWithTheKernel) {
  const auto defaults = zavplat::SParaDefaults();
  for (int code = 81101; code <= 81105; ++code) {
    auto it = defaults.find(code);
    ASSERT_NE(it, defaults.end()) << code;
    const VARIANT& v = it->second;
    ASSERT_EQ(v.vt, VT_R4) << code;
    int kind = BarKindOfGrade(code);
    float fy = 0, fyk = 0, es = 0;
    steel_strength(&kind, &fy, &fyk, &es);
    ASSERT_FALSE(LastCallUnavailable()) << code;
    EXPECT_EQ(v.fltVal, fy) << code;
  }
}

}  // namespace
}  // namespace membc
