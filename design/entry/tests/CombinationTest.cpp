// Combination factors and parameter-driven run modes.
#include <zav_spara/zavspara.h>

#include "DesignTestSupport.h"
#include "ghLoadCombCoe.h"
#include "ghMethod.h"

namespace {
class CombinationTest : public dsntest::DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    zavSParaReload();
  }
  void TearDown() override {
    zavSParaReload();
    DesignTest::TearDown();
  }
};
}  // namespace

TEST_F(CombinationTest, FactorsFromTheParameters) {
  EXPECT_EQ(ghMethod::GetLDCombCoeInf(nullptr), 0);
  ghLoadCombCoe r;
  r.m17 = 9;
  zavSetSPara(902, 1.4f);
  zavSetSPara(604, 60403);
  ASSERT_EQ(ghMethod::GetLDCombCoeInf(&r), 1);
  EXPECT_FLOAT_EQ(r.m3, 1.4f);
  EXPECT_FLOAT_EQ(r.m11, 1.4f);
  EXPECT_FLOAT_EQ(r.m13, 1.0f);
  EXPECT_FLOAT_EQ(r.m24, 0.2f);
  EXPECT_EQ(r.m40, 1);
  EXPECT_EQ(r.m41, 1);
  zavSetSPara(604, 60401);
  ghMethod::GetLDCombCoeInf(&r);
  EXPECT_EQ(r.m40, 0);
  EXPECT_EQ(r.m41, 0);
}

TEST_F(CombinationTest, MissingParametersReadAsZeroAndAreNamed) {
  ghLoadCombCoe r;
  r.m17 = 9;
  r.m37 = 0;
  zavplat::Transcript::Instance().Clear();
  zavSetSPara(916, 5);  // an int where a float belongs reads as missing
  ghMethod::GetLDCombCoeInf(&r);
  EXPECT_EQ(r.m17, 0.0f);
  bool named = false;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    named |= e.category == L"log" && e.text.find(L" 916") != std::wstring::npos;
  EXPECT_TRUE(named);
  zavSetSPara(601, 60101);
  ghMethod::GetLDCombCoeInf(&r);
  EXPECT_EQ(r.m37, 0);
  zavSetSPara(601, 2.0f);  // of another type: reads as 0, like a missing parameter
  ghMethod::GetLDCombCoeInf(&r);
  EXPECT_EQ(r.m37, 1);
  EXPECT_EQ(r.m38, 1);
}

TEST_F(CombinationTest, BidirectionalSeismicEffectBySubModel) {
  ghDesignRun& run = DesignRun();
  zavSetSPara(307, 0);
  zavSetSPara(2248, 1);
  zavSetSPara(2568, 0);
  run.m_Env.m_nFlag = 1;
  run.m_Env.m_nCur = 5;
  EXPECT_EQ(ghMethod::IsBiDirSeis(), 1);
  run.m_Env.m_nCur = 2;
  EXPECT_EQ(ghMethod::IsBiDirSeis(), 1);
  run.m_Env.m_nCur = 0;  // the isolation family is asked next
  run.m_Iso.m_nFlag = 1;
  run.m_Iso.m_nCur = 3;
  EXPECT_EQ(ghMethod::IsBiDirSeis(), 0);
  run.m_Iso.m_nCur = 0;
  zavSetSPara(307, 1);
  EXPECT_EQ(ghMethod::IsBiDirSeis(), 1);
}

TEST_F(CombinationTest, HighRiseCodeAndPhotovoltaicWind) {
  zavSetSPara(102, 10207);
  EXPECT_EQ(ghMethod::IsHighRiseCode(), 1);
  zavSetSPara(102, 10201);
  EXPECT_EQ(ghMethod::IsHighRiseCode(), 0);
  EXPECT_EQ(ghMethod::GetVornaWindRatio(), 1.0f);
  zavplat::host::Config().edition = ghMethod::kVornaEdition;
  EXPECT_EQ(ghMethod::GetVornaWindRatio(), 1.0f);
  EXPECT_TRUE(dsntest::Has(L"log", L"photovoltaic-support wind values (zavVornaWindInfo): not available"));
}
