// A member's design load combinations: the first pass over the project's set, the per-case
// factor maps, duplicate removal, the secondary-beam filter, the nonlinear group and its report.
#include <set>

#include <zav_spara/zavspara.h>

#include "DesignTestSupport.h"
#include "ghComBase.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"

namespace {

// A member that has the load cases of the given design numbers.
class TestMember : public ghComBase {
 public:
  explicit TestMember(int kind, std::set<int> cases = {}) : kind_(kind), cases_(std::move(cases)) {}
  int HasLDCase(int ldcase) const override { return cases_.count(ldcase) ? 1 : 0; }
  int GetComKindCode() const override { return kind_; }

 private:
  int kind_;
  std::set<int> cases_;
};

class ComBaseFormTest : public dsntest::DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    zavplat::SParaResetToDefaults();
    zavSetSPara(604, 60401);  // no seismic combinations unless a test asks
    ghProData& d = DesignRun().m_ProData;
    d.m_SPre = ghParaSPre();
    Cases("1 N=DEAD T=DEAD\n2 N=LIVE T=LIVE\n3 N=WX1 T=WIND\n4 N=WX2 T=WIND\n5 N=WY1 T=WIND\n6 N=WY2 T=WIND\n");
  }
  void TearDown() override {
    ghProData& d = DesignRun().m_ProData;
    d.m_LDComb.ClearAllLDComb();
    d.m_LDCase.Clear();
    d.m_SPre = ghParaSPre();
    zavplat::SParaResetToDefaults();
    DesignTest::TearDown();
  }
  void Cases(const std::string& lines) {
    dsntest::WriteFile(dir_ + "/fea.dat", "*STATIC_LDCASE\n" + lines);
    ghProData& d = DesignRun().m_ProData;
    d.m_LDCase.ReadFeaDatFile(CString(zavplat::WideFromUtf8(dir_ + "/fea.dat").c_str()));
    d.m_SPre.LoadLDCombPara(d.m_LDCase);
  }
  ghLoadCombination& Project() {
    ghLoadCombCoe coe;
    ghMethod::GetLDCombCoeInf(&coe);
    ghLoadCombination& s = DesignRun().m_ProData.m_LDComb;
    s.FormLDComb(1, &coe);
    return s;
  }
};

TEST_F(ComBaseFormTest, OneRecordPerSourceRecordForAPlainMember) {
  const ghLoadCombination& s = Project();
  ASSERT_EQ(s.m_MainGroup.m_arrBasic.size(), 26u);  // gravity 2, wind 24
  ghComColumn column;
  ghLDCombArray out;
  column.FormLDCombData2(3, 1, &out);
  ASSERT_EQ(out.size(), 26u);
  EXPECT_EQ(out[0]->m_nColScheme, 2);
  EXPECT_EQ(out[0]->GetCount(), 6);
  EXPECT_FLOAT_EQ(out[0]->m_arrCoe[0], 1.2f);
  EXPECT_FLOAT_EQ(out[0]->m_arrCoe[1], 1.4f);
  EXPECT_EQ(out[25]->m_nSerialNo, 26);
  // The empty custom tables read as all ones, said once.
  int warned = 0;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    warned += e.text.find(L"custom combination tables empty") != std::wstring::npos ? 1 : 0;
  EXPECT_EQ(warned, 1);
  ghLoadCombination::ClearLDCombArray(&out);

  // A live map of 0.5 in the non-seismic live table halves the live factor.
  ghLoadCombGrpCoe& t = DesignRun().m_ProData.m_SPre.m_LDCombGrpCoe;
  t.m_Tables[2].push_back(std::make_unique<ghLoadCombGrpCoe::Row>(ghLoadCombGrpCoe::Row{{2, 0.5f}}));
  column.FormLDCombData2(3, 1, &out);
  EXPECT_FLOAT_EQ(out[0]->m_arrCoe[1], 0.7f);
  ghLoadCombination::ClearLDCombArray(&out);

  // Other types and sub-kinds form nothing.
  column.FormLDCombData(3, 2, 3, &out);
  EXPECT_TRUE(out.empty());
  column.FormLDCombData(3, 6, 1, &out);
  EXPECT_TRUE(out.empty());
}

TEST_F(ComBaseFormTest, ImperfectionDirectionsWithoutLiveImperfectionCases) {
  Cases("1 N=DEAD T=DEAD\n2 N=LIVE T=LIVE\n3 N=WX1 T=WIND\n4 N=WX2 T=WIND\n5 N=WY1 T=WIND\n6 N=WY2 T=WIND\n"
        "7 N=HNDX1 T=DEAD\n8 N=HNDX2 T=DEAD\n9 N=HNDY1 T=DEAD\n10 N=HNDY2 T=DEAD\n");
  Project();
  TestMember m(3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  ghLDCombArray out;
  m.FormLDCombData2(3, 1, &out);
  // Gravity records give each direction; a +Y wind record its dead imperfection case HNDY1.
  int plusY = 0;
  for (const auto* r : out)
    if (r->m_arrCoe[4] != 0) {
      ++plusY;
      EXPECT_NE(r->m_arrCoe[8], 0.0f);
      EXPECT_EQ(r->m_arrCoe[6] + r->m_arrCoe[7] + r->m_arrCoe[9], 0.0f);
    }
  EXPECT_EQ(plusY, 6);
  EXPECT_EQ(out.size(), 2u * 4 + 24);
  ghLoadCombination::ClearLDCombArray(&out);
}

TEST_F(ComBaseFormTest, DuplicatesSecondaryBeamsAndCraneCases) {
  ghLDCombArray l;
  for (float f : {1.2341f, 1.2345f, 1.236f}) {
    auto* r = new ghLoadCombinationData(2);
    r->m_arrCoe = {f, -1.0f};
    l.push_back(r);
  }
  ghComBase::RemoveSameLDComb(&l);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_FLOAT_EQ(l[0]->m_arrCoe[0], 1.2341f);
  ghLoadCombination::ClearLDCombArray(&l);
  // Different factors whose base-36 texts joined without separators would read alike stay apart.
  for (auto f : {std::vector<float>{0.001f, 0.036f}, std::vector<float>{0.037f, 0.0f}}) {
    auto* r = new ghLoadCombinationData(2);
    r->m_arrCoe = f;
    l.push_back(r);
  }
  ghComBase::RemoveSameLDComb(&l);
  EXPECT_EQ(l.size(), 2u);
  ghLoadCombination::ClearLDCombArray(&l);

  // Secondary beams keep gravity combinations only.
  Project();
  TestMember secondary(10, {1, 2, 3, 4, 5, 6});
  secondary.FormLDCombData2(10, 1, &l);
  EXPECT_EQ(l.size(), 2u);
  ghLoadCombination::ClearLDCombArray(&l);

  // A column keeps a record whose beam crane factors are tiny.
  Cases("1 N=DEAD T=DEAD\n2 N=CRNB1 T=CRNB1\n3 N=CRNC1 T=CRNC1\n");
  auto* r = new ghLoadCombinationData(3);
  r->m_arrCoe = {1.0f, 0.0005f, 1.0f};
  l.push_back(r);
  r = new ghLoadCombinationData(3);
  r->m_arrCoe = {1.0f, 0.7f, 0.0f};
  l.push_back(r);
  ghComBase::RemoveLDCombOfCaseKind(3, &l);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0]->m_nNo, 1);
  ghLoadCombination::ClearLDCombArray(&l);
}

TEST_F(ComBaseFormTest, LinkedCustomRowsFormTheNonlinearGroup) {
  zavSetSPara(915, 1);
  std::vector<float> rows(40, 0.0f);
  rows[0] = 1.35f, rows[1] = 0.98f;                        // row 1
  rows[20] = 1.0f, rows[21] = 1.0f, rows[22] = 0.6f, rows[32] = 2;  // row 2: linked
  zavplat::SParaSet(912, zavSParaEntry::FloatArray(rows));
  const ghLoadCombination& s = Project();
  ASSERT_EQ(s.m_NLGroup.m_arrBasic.size(), 2u);
  EXPECT_TRUE(s.m_NLGroup.m_arrStandard.empty());
  const ghLoadCombinationData* linked = s.m_NLGroup.m_arrBasic[1];
  EXPECT_EQ(linked->m_nLinkNo, 2);
  EXPECT_EQ(linked->m_arrCoe, (std::vector<float>{1.0f, 1.0f, 0.6f, 0, 0, 0}));
  CString text;
  ghComBase::GetLDCombRptText(text, &s.m_NLGroup.m_arrBasic);
  EXPECT_EQ(std::wstring(text.GetString()),
            L"  组合号        DL       LL      +WX      -WX      +WY      -WY\r\n"
            L"       1      1.35     0.98       --       --       --       --\r\n"
            L"       2      1.00     1.00     0.60       --       --       --   非线性2\r\n");
}

}  // namespace

namespace {

TEST_F(ComBaseFormTest, OwnSetOnlyWhenTheFactorsDiffer) {
  zavSetSPara(309, 0.5f);
  zavSetSPara(901, 1.0f);
  Project();
  ghComColumn same;
  same.m_fGravLiveCoe = 0.505f;
  same.BuildOwnLoadCombination();
  EXPECT_EQ(same.m_pLoadComb, nullptr);
  EXPECT_EQ(&same.GetLoadCombination(), &DesignRun().m_ProData.m_LDComb);
  ghComColumn other;
  other.m_fGravLiveCoe = 0.52f;
  other.m_fCombPara901 = 1.1f;
  other.BuildOwnLoadCombination();
  ASSERT_NE(other.m_pLoadComb, nullptr);
  // The own set's basic combinations carry the member's importance factor.
  EXPECT_FLOAT_EQ(other.m_pLoadComb->m_MainGroup.m_arrBasic[0]->Coe(ghLoadCombination::kDead), 1.2f * 1.1f);
  other.m_fGravLiveCoe = 0.5f;
  other.m_fCombPara901 = 1.0f;
  other.BuildOwnLoadCombination();
  EXPECT_EQ(other.m_pLoadComb, nullptr);
}

}  // namespace

namespace {

TEST_F(ComBaseFormTest, UserCasesTakeTheirOwnFactors) {
  ghModelLoadCase user;
  user.name = L"USERL";
  user.gravity = 0.4f;
  const double coe[9] = {0, 1.5, 1.5, 1.3, 1.3, 0.8, 0.6, 0.7, 0.5};
  for (int i = 0; i < 9; ++i) user.coe[i] = coe[i];
  ghSetModelLoadCaseSource([user] { return std::vector<ghModelLoadCase>{user}; });
  Cases("1 N=DEAD T=DEAD\n2 N=LIVE T=LIVE\n3 N=USERL T=LIVE\n");
  zavSetSPara(603, 60301);  // no wind
  Project();
  ghComColumn column;
  ghLDCombArray out;
  // Gravity: live leading; with the option for unfavourable user combinations off every
  // variable case takes its leading form (the user case its own partial factor).
  column.FormLDCombData2(3, 1, &out);
  ASSERT_FALSE(out.empty());
  EXPECT_FLOAT_EQ(out[0]->m_arrCoe[1], 1.4f);
  EXPECT_FLOAT_EQ(out[0]->m_arrCoe[2], 1.5f);
  ghLoadCombination::ClearLDCombArray(&out);
  // Quasi-permanent: the user case's quasi-permanent value.
  column.FormLDCombData5(3, &out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_FLOAT_EQ(out[0]->m_arrCoe[2], 0.5f);
  ghLoadCombination::ClearLDCombArray(&out);
  // Parameter 915 = 1 keeps the second pass's factors (the live factor by the all-ones map).
  zavSetSPara(915, 1);
  zavplat::SParaSet(912, zavSParaEntry::FloatArray(std::vector<float>(20, 0.0f)));
  ghLoadCombination& s = Project();
  s.m_MainGroup.m_arrBasic[0]->SetCoe(ghLoadCombination::kDead, 1.2f);
  s.m_MainGroup.m_arrBasic[0]->SetCoe(ghLoadCombination::kLive, 1.4f);
  column.FormLDCombData2(3, 1, &out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_FLOAT_EQ(out[0]->m_arrCoe[2], 1.4f);
  ghLoadCombination::ClearLDCombArray(&out);
  ghSetModelLoadCaseSource(nullptr);
}

}  // namespace

namespace {

TEST_F(ComBaseFormTest, SeismicAndGradeFactors) {
  zavSetSPara(562, 1.15f);
  const std::pair<int, float> grades[] = {{70101, 1.9f}, {70102, 1.6f}, {70103, 1.3f}, {70104, 1.15f}, {70106, 1.0f}};
  ghComColumn c;
  c.m_nSeisCalc = 1;
  for (auto [grade, factor] : grades) {
    c.m_nSeisGrade = grade;
    c.SetSeisFactor();
    EXPECT_FLOAT_EQ(c.m_fSeisCoe, factor) << grade;
  }
  c.m_nSeisGrade = 70101;
  zavSetSPara(1607, 1);
  c.SetSeisFactor();
  EXPECT_FLOAT_EQ(c.m_fSeisCoe, 1.0f);
  EXPECT_FLOAT_EQ(c.GetGradeFactor(), 1.0f);  // not special
  c.m_nSpecial = 1;
  EXPECT_FLOAT_EQ(c.GetGradeFactor(), 1.2f);
  c.m_nSeisGrade = 70105;
  EXPECT_FLOAT_EQ(c.GetGradeFactor(), 1.1f);
  EXPECT_FLOAT_EQ(c.GetCurCaseFactor(), 1.0f);  // no fire-engine case
}

}  // namespace
