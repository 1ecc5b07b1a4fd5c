#include <gtest/gtest.h>

#include <zav_spara/zavspara.h>

#include "DesignTestSupport.h"
#include "ghComBase.h"
#include "ghExportRecords.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"

namespace {

class ComBaseQueriesTest : public dsntest::DesignTest {
 protected:
  void SetCode(int code) { DesignRun().m_ParaCtrl.m_nCodeKind = code; }
};

TEST_F(ComBaseQueriesTest, ConcreteStrengthsComeFromTheKernel) {
  SetCode(1);
  ghRVXStren_Con c30;
  c30.m_fGrade = 30;
  ghMethod::GetRVXStren_Con(c30);
  EXPECT_NEAR(c30.m_fFc, 14.3f, 1e-4);
  EXPECT_NEAR(c30.m_fFt, 1.43f, 1e-4);
  EXPECT_NEAR(c30.m_fFtk, 2.01f, 1e-4);
  EXPECT_NEAR(c30.m_fFcPerf, 26.4f, 1e-4);
  ghRVXStren_Con bad;
  bad.m_fGrade = 5;  // outside the tables: left as it was
  ghMethod::GetRVXStren_Con(bad);
  EXPECT_EQ(bad.m_fFc, 0.0f);
}

TEST_F(ComBaseQueriesTest, AxialForceTestsByCodeKind) {
  zavSetSPara(730, 0.05f);
  ghComBase m;
  // C30 on A = 100000 mm2; the ratio is |N| * 1000 / A / ft with N in kN:
  // 2.5 kN gives 0.0175.
  struct Case {
    int code;
    float n, grade;
    int force, tension;
  } cases[] = {
      {1, 2.5f, 30, 1, 1},    // 0.0175 < 0.02
      {1, 3.0f, 30, 0, 0},    // 0.021
      {1, -70.0f, 30, 1, 0},  // compression 70 / 1e5 * 1000 / 14.3 = 0.049 < 0.05
      {1, -75.0f, 30, 0, 0},  // 0.052
      {3, 5.0f, 30, 1, 0},    // ACI: ft = 3, ratio 0.0167; the tension test is off
      {2, 1.0f, 30, 0, 0},    // Eurocode strengths not available: nothing ignored
      {1, 1.0f, 5, 0, 0},     // a grade without strengths: nothing ignored
  };
  for (const auto& c : cases) {
    SetCode(c.code);
    EXPECT_EQ(m.IsAxialForceIgnorable(100000, c.n, c.grade), c.force) << c.code << " " << c.n;
    EXPECT_EQ(m.IsAxialTensionIgnorable(100000, c.n, c.grade), c.tension) << c.code << " " << c.n;
  }
}

TEST_F(ComBaseQueriesTest, ListsTargetsAndMaterialClass) {
  ghComBase m;
  EXPECT_EQ(m.HasIntList(), 0);
  m.m_arrIntList = {3, 9};
  EXPECT_EQ(m.HasIntList(), 1);
  EXPECT_EQ(m.InIntList(9), 1);
  EXPECT_EQ(m.InIntList(4), 0);
  EXPECT_EQ(m.HasOffset(), 0);
  m.m_fOffset[2] = -0.002f;
  EXPECT_EQ(m.HasOffset(), 1);
  m.m_nPerfTarget2 = 70502;
  EXPECT_EQ(m.IsSamePerfTarget(1), 1);
  EXPECT_EQ(m.IsSamePerfTarget(2), 0);
  ghComPropOut out;
  EXPECT_EQ(m.GetPropOut(&out), 0);
  m.m_pProp = std::make_unique<ghComProp>();
  m.m_pProp->m_nValue1 = 4;
  m.m_pProp->m_nValue2 = 7;
  ASSERT_EQ(m.GetPropOut(&out), 1);
  EXPECT_EQ(out.m_nXFrameNo, 4);
  EXPECT_EQ(out.m_nYFrameNo, 7);
  struct Cls {
    int code, matClass, result;
  } classes[] = {{1, 2, 1}, {1, 3, 2}, {1, 7, 3}, {1, 8, 4}, {1, 5, 0}, {2, 5, 1}, {3, 5, 1}, {3, 2, 0}};
  for (const auto& c : classes) {
    SetCode(c.code);
    m.m_nMatClass = c.matClass;
    EXPECT_EQ(m.GetMatClass(), c.result) << c.code << " " << c.matClass;
  }
  zavSetSPara(102, 10208);
  zavSetSPara(1607, 1);
  zavSetSPara(1601, 160104);
  m.m_nPerfTarget1 = 70504;
  EXPECT_EQ(m.IsPerfTarget4(1), 1);
  EXPECT_EQ(m.IsPerfTarget4(2), 0);
  zavSetSPara(1601, 160103);
  EXPECT_EQ(m.IsPerfTarget4(1), 0);
}

TEST_F(ComBaseQueriesTest, FrameTreatmentAndStructureSystem) {
  ghComBase m;
  m.m_nFlr = 2;
  zavSetSPara(1017, 1);
  zavSetSPara(106, 2);
  zavSetSPara(1018, 101802);
  EXPECT_EQ(m.IsFrameTreated(), 1);
  EXPECT_EQ(m.GetStructSystem(), 10101);
  m.m_nFlr = 3;  // above parameter 106
  EXPECT_EQ(m.IsFrameTreated(), 0);
  EXPECT_EQ(m.GetStructSystem(), 0);  // no pre-processing data in this folder
  m.m_nFlr = 1;
  zavSetSPara(1018, 101803);
  EXPECT_EQ(m.IsFrameTreated(), 0);
}

}  // namespace
