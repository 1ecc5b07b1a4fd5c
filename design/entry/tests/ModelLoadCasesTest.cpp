// The design library's user-defined load cases come from the model's custom load cases.
#include "DesignModel.h"
#include "ghLDCaseEnv.h"

namespace {

using ModelLoadCasesTest = dsntest::DesignModelTest;

TEST_F(ModelLoadCasesTest, CasesOfTheModelInTheirOrder) {
  EXPECT_TRUE(ghGetModelLoadCases().empty());
  EXPECT_FALSE(dsntest::Has(L"log", L"custom load cases of the model: not available"));
  const double factors[9] = {1.3, 1.0, 1.3, 1.0, 0.7, 0.5, 0.6, 0.5, 0};
  zavAddLoadGkDef(0, 1, L"吊车荷载", 0.5, 1, 0.9, 0.8, 0.7, factors);
  zavAddLoadGkDef(0, 0, L"消防车", 0.0, 2, 0, 0, 0, factors);
  const std::vector<ghModelLoadCase> cases = ghGetModelLoadCases();
  ASSERT_EQ(cases.size(), 2u);
  EXPECT_EQ(cases[0].name, L"吊车荷载");
  EXPECT_EQ(cases[0].category, 1);
  EXPECT_FLOAT_EQ(cases[0].gravity, 0.5f);
  EXPECT_FLOAT_EQ(cases[0].wallColReduce, 0.9f);
  EXPECT_FLOAT_EQ(cases[0].secBeamReduce, 0.7f);
  EXPECT_DOUBLE_EQ(cases[0].coe[6], 0.6);
  EXPECT_EQ(cases[1].name, L"消防车");
  EXPECT_EQ(cases[1].category, 2);
  EXPECT_NE(cases[0].number, cases[1].number);
}

}  // namespace
