// The member base's performance targets, adjustment factors, representative gravity forces,
// steel strengths, the exported member queries and the frame member's record with the base's.
#include <cmath>

#include <zav_spara/zavspara.h>

#include "../../data/tests/ResultFileTest.h"
#include "ghComColumnFields.h"
#include "ghExportRecords.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"
#include "ghMemberExports.h"

namespace {

class LiveReducedMember : public ghComBase {
 public:
  float GetLiveReduceCoe(int, int) const override { return 0.8f; }
};

class ComBaseServicesTest : public dsntest::ResultFileTest {
 protected:
  void SetUp() override {
    ResultFileTest::SetUp();
    zavplat::SParaResetToDefaults();
  }
  void TearDown() override {
    ghProData& d = DesignRun().m_ProData;
    d.Clear();
    zavplat::SParaResetToDefaults();
    ResultFileTest::TearDown();
  }
};

TEST_F(ComBaseServicesTest, SteelStrengthsComeFromThePlateTables) {
  struct Case {
    int code, grade;
    float thick, f, fv, fy;
    float f10;  // field 10: the thin-walled fce (Chinese code) or the plate's fce (other codes)
  } cases[] = {{1, 1, 20, 205, 120, 225, 310}, {3, 1, 20, 205, 120, 225, 320}, {1, 2, 10, 305, 175, 345, 400}};
  for (const auto& c : cases) {
    DesignRun().m_ParaCtrl.m_nCodeKind = c.code;
    ghRVXStren_Stl s;
    s.m_nGrade = c.grade;
    s.m_fThick = c.thick;
    s.m_fValues[0] = 1;  // with the thin-walled values
    dsnMethod::GetRVXStren_Stl(&s);
    const auto m = [&](int k) { return s.m_fValues[k - 2]; };
    EXPECT_FLOAT_EQ(m(8), c.f) << c.grade;
    EXPECT_FLOAT_EQ(m(6), c.fv);
    EXPECT_FLOAT_EQ(m(12), c.fy);
    EXPECT_FLOAT_EQ(m(10), c.f10);
    EXPECT_FLOAT_EQ(m(3), c.f);
    EXPECT_FLOAT_EQ(m(5), c.f);
    EXPECT_NEAR(m(4), c.f / 1.732f, 1e-3);
  }
  dsnMethod::GetRVXStren_Stl(nullptr);  // nothing happens
  ghRVXStren_Stl none;
  none.m_nGrade = 99;  // no table: the kernel's values stay out
  none.m_fThick = 10;
  ghMethod::GetRVXStren_Stl(&none);
  EXPECT_EQ(none.m_fValues[6], 0.0f);
}

TEST_F(ComBaseServicesTest, PerformanceTargetsByMethodAndCategories) {
  struct Case {
    std::vector<std::pair<int, int>> paras;
    int mat, cat, cat2, cat3;
    int t1, t2;
  } cases[] = {
      {{}, 1, 1, 0, 0, 70501, 70501},                                                    // nothing asks
      {{{1607, 1}, {1601, 160102}}, 1, 1, 0, 0, 70502, 70502},                             // method 2
      {{{1601, 160103}, {741, 1}, {1602, 160201}}, 2, 2, 0, 0, 70503, 70503},              // step 2
      {{{1601, 160103}, {741, 1}, {1602, 160202}}, 2, 1, 0, 0, 70502, 70502},
      {{{1601, 160103}, {741, 1}, {1602, 160202}}, 2, 3, 0, 0, 70503, 70503},
      {{{1601, 160103}, {741, 1}, {1602, 160204}}, 4, 2, 0, 0, 70502, 70502},
      {{{1601, 160103}, {741, 1}, {1602, 160201}}, 1, 2, 0, 0, 70501, 70501},              // concrete kind
      {{{1607, 1}, {1601, 160101}, {1609, 1}}, 6, 1, 0, 0, 70502, 70502},                  // step 3
      {{{2501, 1}, {2508, 1}}, 1, 1, 2, 0, 70502, 70503},                                  // isolation
      {{{2501, 1}, {2508, 1}}, 1, 1, 7, 0, 70501, 70501},                                  // no such category
      {{{2584, 1}, {2585, 258502}}, 1, 1, 0, 1, 70503, 70503},                             // damping guide
      {{{2584, 1}, {2585, 258503}, {2581, 1}}, 1, 1, 0, 1, 70502, 70502},                  // damping code
  };
  for (const auto& c : cases) {
    zavplat::SParaResetToDefaults();
    for (const auto& [n, v] : c.paras) zavSetSPara(n, v);
    ghComBase m;
    m.m_nMatKind = c.mat;
    m.m_nPerfCategory = c.cat;
    m.m_nPerfCategory2 = c.cat2;
    m.m_nPerfCategory3 = c.cat3;
    m.SetPerfTargets();
    EXPECT_EQ(m.m_nPerfTarget1, c.t1) << c.paras.size() << " " << c.mat << " " << c.cat;
    EXPECT_EQ(m.m_nPerfTarget2, c.t2);
  }
  // A sub-model run keeps the targets.
  zavSetSPara(2501, 1);
  zavSetSPara(2508, 1);
  DesignRun().m_Env.m_nFlag = 1;
  DesignRun().m_Env.m_nCur = 2;
  ghComBase m;
  m.m_nPerfCategory2 = 4;
  m.SetPerfTargets();
  EXPECT_EQ(m.m_nPerfTarget1, 70501);
}

TEST_F(ComBaseServicesTest, SeismicCombinationCodesOfTheKernel) {
  struct Case {
    std::vector<std::pair<int, int>> paras;
    int type, memberClass, kind, target, quake;
    int code;
  } cases[] = {
      {{}, 1, 1, 2, 70501, 160301, 1},   {{}, 1, 1, 3, 70501, 160301, 1},  {{}, 1, 1, 5, 70501, 160301, 2},
      {{}, 1, 1, 4, 70501, 160301, 4},   {{}, 1, 1, 1, 70501, 160301, 0},
      {{{1607, 1}, {1601, 160101}}, 1, 1, 5, 70502, 160302, 2},              // kind 5 stays 2
      {{{1607, 1}, {1601, 160101}}, 1, 1, 2, 70502, 160302, 5},
      {{{1607, 1}, {1601, 160101}}, 1, 1, 2, 70503, 160302, 1},              // another target
      {{{1607, 1}, {1601, 160103}, {1602, 160203}}, 1, 1, 4, 70501, 160301, 123},
      {{{1607, 1}, {1601, 160103}, {1602, 160201}}, 1, 1, 4, 70501, 160302, 4},  // no such level
      {{{1607, 1}, {1601, 160102}, {1602, 160205}}, 1, 1, 3, 70501, 160302, 35},
      {{{1607, 1}, {1601, 160104}}, 1, 1, 3, 70502, 160302, 3},
      {{{1607, 1}, {1601, 160102}, {1602, 160202}, {1609, 1}, {1610, 161002}}, 3, 2, 2, 70501, 160301, 222},
      {{{1607, 1}, {1601, 160102}, {1602, 160202}, {1609, 1}}, 3, 1, 2, 70501, 160301, 22},  // class 1
      {{{2501, 1}, {2508, 250802}}, 1, 1, 2, 70502, 160302, 5},
      {{{2584, 1}, {2585, 258502}}, 1, 1, 2, 70502, 160301, 3},
  };
  for (const auto& c : cases) {
    zavplat::SParaResetToDefaults();
    for (const auto& [n, v] : c.paras) zavSetSPara(n, v);
    EXPECT_EQ(ghMethod::GetRVXKZZHBase(c.type, c.memberClass, c.kind, c.target, ghMethod::IntPara(1601),
                                       ghMethod::IntPara(1602), c.quake),
              c.code)
        << c.paras.size() << " kind " << c.kind << " quake " << c.quake;
  }
}

TEST_F(ComBaseServicesTest, DisplayedBarStrengthsUnderPerformanceDesign) {
  // HRB400 (81104): characteristic strength 400 from the kernel; the grade's strength parameter
  // is what shows without performance design.
  const float own = ghMethod::FloatPara(81104);
  struct Case {
    std::vector<std::pair<int, int>> paras;
    int memberClass, section, target;
    float shown;
  } cases[] = {
      {{}, 1, 1, 70502, own},
      {{{1607, 1}, {1601, 160101}, {1603, 160301}}, 1, 1, 70502, 400.0f},
      {{{1607, 1}, {1601, 160101}, {1603, 160302}}, 1, 2, 70502, 500.0f},
      {{{1607, 1}, {1601, 160101}, {1603, 160302}, {2501, 1}, {2508, 250802}}, 1, 1, 70502, 400.0f},
      {{{1607, 1}, {1601, 160101}, {1603, 160302}}, 1, 1, 70503, own},
      {{{1607, 1}, {1601, 160101}, {1603, 160302}, {705, 70502}}, 1, 1, 0, 500.0f},  // the project's target
      {{{1607, 1}, {1601, 160103}, {1602, 160202}}, 1, 1, 0, 400.0f},
      {{{1607, 1}, {1601, 160103}, {1602, 160202}}, 2, 1, 0, own},
      {{{1607, 1}, {1601, 160103}, {1602, 160203}}, 3, 2, 0, own},
      {{{1607, 1}, {1601, 160103}, {1602, 160204}}, 3, 2, 0, 400.0f},
      {{{1607, 1}, {1601, 160102}}, 2, 2, 0, 400.0f},
  };
  for (const auto& c : cases) {
    zavplat::SParaResetToDefaults();
    for (const auto& [n, v] : c.paras) zavSetSPara(n, v);
    EXPECT_FLOAT_EQ(ghMethod::GetBarShowStren(c.memberClass, c.section, c.target, 81104), c.shown)
        << c.paras.size() << " class " << c.memberClass << " section " << c.section;
  }
  EXPECT_EQ(ghMethod::GetRVXBarKind(81104), 3);
  EXPECT_EQ(ghMethod::GetRVXBarKind(81109), 14);
  EXPECT_EQ(ghMethod::GetRVXBarKind(81199), 0);
  EXPECT_EQ(ghMethod::GetRVXKZDJ(70104), 3);
  EXPECT_EQ(ghMethod::GetRVXKZDJ(70106), 5);
}

TEST_F(ComBaseServicesTest, AdjustFactorsFromTheStoreyIndices) {
  ghProData& d = DesignRun().m_ProData;
  auto* sg = d.m_ShearGravity.Add(3, 1);
  sg->m_arrCoe1 = {1.15f, 9.0f};
  sg->m_arrCoe2 = {1.2f};
  auto* weak = d.m_WeakFlr.Add(3, 1);
  weak->m_arrCoe1 = {1.1f};
  weak->m_arrCoe2 = {1.25f};
  d.m_FrameWallAdjust.Add(3, 1)->m_arrCoe1 = {1.6f};  // second list empty: its value stays 1.0
  zavSetSPara(1614, 2.5f);
  ghComBase m;
  m.m_nFlr = 3;
  m.m_nTower = 1;
  m.m_fAdjCoe3 = 1.3f;
  m.m_fSeisCoe = 1.4f;
  m.m_fCombCoe1614 = 0.9f;
  m.m_fLiveReduceCoe = 0.85f;
  m.m_nSpecial = 1;
  m.m_nSeisGrade = 70101;
  EXPECT_EQ(m.GetAdjustCoe(nullptr), 0);
  ghComAdjustCoe a;
  a.m_fZPS = 7;  // the ninth value is reset and not set
  ASSERT_EQ(m.GetAdjustCoe(&a), 1);
  const float expect[13] = {1.15f, 1.2f, 1.3f, 1.25f, 1.6f, 1.0f, 1.4f, 1.0f, 1.0f, 1.2f, 2.5f, 0.9f, 0.85f};
  const float* got = &a.m_fJZX;
  for (int i = 0; i < 13; ++i) EXPECT_FLOAT_EQ(got[i], expect[i]) << "value " << i + 1;
  // Another storey has no records: the storey values keep their reset values.
  m.m_nFlr = 4;
  ASSERT_EQ(m.GetAdjustCoe(&a), 1);
  EXPECT_FLOAT_EQ(a.m_fJZX, 1.0f);
  EXPECT_FLOAT_EQ(a.m_fBRC, 1.0f);
}

TEST_F(ComBaseServicesTest, GravityRepresentativeForcesTakeMassFactorsAndLiveReduction) {
  dsntest::WriteFile(dir_ + "/fea.dat", "*STATIC_LDCASE\n1 N=DEAD T=DEAD\n2 N=LIVE T=LIVE\n");
  ghProData& d = DesignRun().m_ProData;
  d.m_LDCase.ReadFeaDatFile(CString(zavplat::WideFromUtf8(dir_ + "/fea.dat").c_str()));
  ASSERT_EQ(d.m_LDCase.GetCount(), 2);
  d.m_LDCase.GetLDCaseData(1)->m_fMassCoe = 1.0f;
  ghNL nl;
  nl.AddLDCases(2, 2);
  const float dead[12] = {10, 0, 0, 0, -100, 0, 20, 0, 0, 0, -100, 0};
  const float live[12] = {4, 0, 0, 0, -40, 0, 8, 0, 0, 0, -40, 0};
  nl.SetLDCaseNL(1, 2, dead);
  nl.SetLDCaseNL(2, 2, live);
  LiveReducedMember m;
  m.m_fGravLiveCoe = 0.5f;
  ghNL::Sections out(1);
  out[0].m_fNL[0] = 99;
  m.GetGravityRepNL(&nl, &out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_FLOAT_EQ(out[0].m_fNL[0], 10 + 0.5f * 4 / 0.8f);
  EXPECT_FLOAT_EQ(out[1].m_fNL[4], -100 - 0.5f * 40 / 0.8f);
  m.GetGravityRepNL(nullptr, &out);  // zeroed
  EXPECT_FLOAT_EQ(out[1].m_fNL[4], 0.0f);
}

TEST_F(ComBaseServicesTest, FrameMemberRecordCarriesTheBaseRecord) {
  ghProData& d = DesignRun().m_ProData;
  for (int version : {20220224, 20191223, 20130915}) {
    d.m_nVersion = version;
    ghComColumn col;
    col.m_nFloor = 2;  // the drivers' names of the base identity
    col.m_nWholeNo = 31;
    col.m_nId = 5;
    EXPECT_EQ(col.m_nFlr, 2);
    EXPECT_EQ(col.m_nAuxNo, 5);
    col.m_nColKind = 8;
    col.m_nSeisGrade = 70102;
    col.m_fLiveReduceCoe = 0.85f;
    col.m_Mat.MatKind = 2;
    const float forces[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    col.m_NL.AddLDCases(1, 2);
    col.m_NL.SetLDCaseNL(1, 2, forces);
    col.m_pLoadComb = std::make_unique<ghLoadCombination>();
    Written([&](CFile& f) { col.Write(f); });
    ghComColumn back;
    ASSERT_EQ(ReadBack([&](CFile& f) { return back.Read(f); }), 1) << version;
    EXPECT_EQ(back.m_nAllNo, 31);
    EXPECT_EQ(back.m_nAuxNo, 5) << version;  // the member's own fields carry it at every version
    EXPECT_EQ(back.m_nSeisGrade, 70102);
    EXPECT_FLOAT_EQ(back.m_fLiveReduceCoe, 0.85f);
    EXPECT_EQ(back.m_Mat.MatKind, 2) << version;
    EXPECT_TRUE(back.m_pLoadComb != nullptr);
    EXPECT_EQ(back.m_nColKind, 8);
    EXPECT_EQ(back.Force(1, 1, 5), 12.0f);
  }
  d.m_nVersion = 20220224;
  // A record cut short reads as nothing.
  ghComColumn col;
  const std::string bytes = Written([&](CFile& f) { col.Write(f); });
  dsntest::WriteFile(dir_ + "/r.data", bytes.substr(0, bytes.size() - 3));
  ghComColumn back;
  EXPECT_EQ(ReadBack([&](CFile& f) { return back.Read(f); }), 0);
}

TEST_F(ComBaseServicesTest, ExportedQueriesRefuseWithoutMembers) {
  ghComAdjustCoe a;
  ghComPropOut p;
  EXPECT_EQ(dsnGetComAdjustCoe(1, 3, 1, 0, nullptr), 0);
  EXPECT_EQ(dsnGetComProp(1, 3, 1, nullptr), 0);
  a.m_fJZX = 3;
  EXPECT_EQ(dsnGetComAdjustCoe(1, 2, 1, 0, &a), 1);  // not a member type: untouched
  EXPECT_FLOAT_EQ(a.m_fJZX, 3.0f);
  p.m_nXFrameNo = 4;
  EXPECT_EQ(dsnGetComProp(1, 14, 1, &p), 1);
  EXPECT_EQ(p.m_nXFrameNo, 4);
  // The member look-up by floor and number is not built: no member is found.
  EXPECT_EQ(dsnGetComAdjustCoe(1, 3, 1, 0, &a), 0);
  EXPECT_EQ(dsnGetComProp(1, 1, 1, &p), 0);
}

}  // namespace
