// Loading the parameter copy and its custom combination tables from the parameter library.
#include <zav_spara/zavspara.h>

#include "DesignTestSupport.h"
#include "ghLDCase.h"
#include "ghParaSPre.h"

namespace {

class ParaSPreLoadTest : public dsntest::DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    zavplat::SParaResetToDefaults();
  }
  void TearDown() override {
    zavplat::SParaResetToDefaults();
    DesignTest::TearDown();
  }
};

TEST_F(ParaSPreLoadTest, ScalarsListsAndExceptions) {
  zavplat::SParaRemove(903);
  zavSetSPara(512, 0.8f);
  zavSetSPara(110, 3);
  zavplat::SParaSet(111, zavSParaEntry::FloatArray({4.7f, 9.0f, 12.2f}));
  zavSetSPara(2231, 32502);
  zavplat::SParaSet(2234, zavSParaEntry::IntArray({5, 6}));
  zavplat::SParaSet(2235, zavSParaEntry::FloatArray({2.0f, 4.0f}));
  zavSetSPara(536, 3.0f);  // read only for structure system 10118
  zavSetSPara(2508, 250802);
  ghParaSPre p;
  p.LoadFromSPara();
  EXPECT_EQ(p.m_fLiveFactor, 0.0f);
  EXPECT_EQ(p.m_fWeakFlrAmplify, 1.0f);
  EXPECT_EQ(p.m_arrStrengthenFlr, (std::vector<int>{4, 9, 12}));
  EXPECT_EQ(p.m_arrMidNYDamp, (std::vector<float>{4.0f, 2.0f, 0.0f}));
  EXPECT_EQ(p.m_fTusWallSeisAmplify, 1.0f);
  EXPECT_EQ(p.m_nIsoDirectDesign, 1);
  zavSetSPara(101, 10118);
  zavSetSPara(512, 1.3f);
  p.LoadFromSPara();
  EXPECT_EQ(p.m_fTusWallSeisAmplify, 3.0f);
  EXPECT_FLOAT_EQ(p.m_fWeakFlrAmplify, 1.3f);

  // The storey amplification table only with method 52402.
  zavplat::SParaSet(525, zavSParaEntry::FloatArray({1, 2, 3, 0, 1.1f, 1.2f, 0, 1.3f, 1.4f}));
  p.LoadFromSPara();
  EXPECT_TRUE(p.m_mapSeisAmplify.empty());
  zavSetSPara(524, 52402);
  p.LoadFromSPara();
  ASSERT_EQ(p.m_mapSeisAmplify.size(), 2u);
  EXPECT_FLOAT_EQ(p.m_mapSeisAmplify.at((2ull << 32) + 1).second, 1.4f);

  // An envelope sub-model of kind 3.
  DesignRun().m_Env.m_nFlag = 1;
  DesignRun().m_Env.m_nCur = 3;
  zavSetSPara(2254, 0.5f);
  p.LoadFromSPara();
  EXPECT_EQ(p.m_nPerfNormal, 70502);
  EXPECT_EQ(p.m_nEqLevel, 160302);
  EXPECT_FLOAT_EQ(p.m_fAlphaMax, 0.5f);
}

TEST_F(ParaSPreLoadTest, CombinationTablesByEnglishName) {
  ghLDCase cases;
  ASSERT_EQ(cases.ReadFeaDatFile([&] {
    dsntest::WriteFile(dir_ + "/fea.dat", "*STATIC_LDCASE\n1 N=DEAD T=DEAD\n2 N=LIVE T=LIVE\n");
    return CString(zavplat::WideFromUtf8(dir_ + "/fea.dat").c_str());
  }()),
            2);
  zavplat::SParaSet(919, zavSParaEntry::TextArray({L"DEAD", L"LIVE", L"NONE"}));
  zavplat::SParaSet(920, zavSParaEntry::FloatArray({3, 2, 1.3f, 1.5f, 0.5f, 1.0f, 1.4f, 0.7f}));
  ghParaSPre p;
  p.LoadLDCombPara(cases);
  const auto& t = p.m_LDCombGrpCoe.m_Tables;
  ASSERT_EQ(t[0].size(), 2u);
  EXPECT_EQ(*t[0][0], (ghLoadCombGrpCoe::Row{{0, 0.5f}, {1, 1.3f}, {2, 1.5f}}));
  EXPECT_EQ(*t[0][1], (ghLoadCombGrpCoe::Row{{0, 0.7f}, {1, 1.0f}, {2, 1.4f}}));
  // Without 969, table 1 holds the rows of 920.
  ASSERT_EQ(t[1].size(), 2u);
  EXPECT_EQ(*t[1][1], *t[0][1]);
  EXPECT_TRUE(t[2].empty());

  // A column without a name stops the filling, logged; the tables before it stay.
  zavplat::SParaSet(921, zavSParaEntry::TextArray({L"DEAD"}));
  zavplat::SParaSet(922, zavSParaEntry::FloatArray({2, 1, 1.0f, 1.0f}));
  p.LoadLDCombPara(cases);
  EXPECT_EQ(p.m_LDCombGrpCoe.m_Tables[0].size(), 2u);
  EXPECT_TRUE(p.m_LDCombGrpCoe.m_Tables[2].empty());
  bool logged = false;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    logged = logged || e.text.find(L"column 2 has no load-case name in parameter 921") != std::wstring::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
