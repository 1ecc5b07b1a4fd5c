// The solver control file "combine.dat" of the whole-model job.
#include <zav_spara/zavspara.h>

#include <mfc/ui/messages.h>

#include "AnalysisStage.h"
#include "CombineFile.h"
#include "DesignTestSupport.h"
#include "ghFeaData.h"
#include "ghMethod.h"

namespace {

const char kFeaDat[] =
    "*NODE\n*STATIC_LDCASE\n1 N=DEAD T=DEAD\n2 N=LIVE T=LIVE\n3 N=WX1 T=WIND\n4 N=WX2 T=WIND\n5 N=WY1 T=WIND\n"
    "6 N=WY2 T=WIND\n*END\n";
const char kFiveLines[] =
    "*DOCTYPE T=ZAVFEA P=COMBINE VER=1.0\r\n*EXTRA-PARAM\r\n\tP=NoGlobalStiffCondense V=YES\r\n"
    "*INPUT FILE=fea.dat T=MASTER\r\n*SOLVER MEM=0 SPEC=-1 PARAM= THREAD=-1\r\n";

class CombineFileTest : public dsntest::DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    project_ = NewProject(3000);
    zavplat::SParaResetToDefaults();
    dsntest::WriteFile(project_ + "fea.dat", kFeaDat);
  }
  void TearDown() override {
    zavplat::SParaResetToDefaults();
    DesignTest::TearDown();
  }
  std::string project_;
};

TEST_F(CombineFileTest, FiveLinesAndTheCasesOfFeaDat) {
  ghFeaData set;
  ASSERT_EQ(set.Load(L"zavdesign", 0), 1);
  dsntest::WriteFile(project_ + "combine_esb.dat", "stale");
  Answer(IDNO);
  ghProData& data = DesignRun().m_ProData;
  EXPECT_EQ(WriteCombineFile(&data, &set, ghMethod::ProjectFolder()), 1);
  EXPECT_EQ(dsntest::ReadFile(project_ + "combine.dat"), kFiveLines);
  EXPECT_EQ(dsntest::ReadFile(project_ + "combine_esb.dat"), "stale");  // 660 = 0: not written
  // No solver here: the error question, answered No, and a failed state.
  EXPECT_TRUE(dsntest::Has(L"msgbox", L"整体模型计算时出错，是否打开日志文件？"));
  EXPECT_LT(data.m_nModuleState, 3000);
  ASSERT_EQ(data.m_LDCase.GetCount(), 6);
  EXPECT_EQ(data.m_LDCase.GetLDCaseData(6)->m_nLDCaseOld, 54);
}

TEST_F(CombineFileTest, OptionalRecordsAndSolverLine) {
  zavSetSPara(2301, 0);
  zavSetSPara(2302, 8);
  zavSetSPara(660, 2);
  zavSetSPara(124, 1);
  ghProData& data = DesignRun().m_ProData;
  // Without "basement.dat": the message, nothing written.
  Answer(IDOK);
  EXPECT_EQ(WriteCombineFile(&data, nullptr, ghMethod::ProjectFolder()), 0);
  EXPECT_TRUE(dsntest::Has(L"msgbox", L"无基础数据，计算终止!"));
  EXPECT_FALSE(std::filesystem::exists(project_ + "combine.dat"));
  dsntest::WriteFile(project_ + "basement.dat", "b");
  EXPECT_EQ(WriteCombineFile(&data, nullptr, ghMethod::ProjectFolder()), 1);
  const std::string esb = dsntest::ReadFile(project_ + "combine_esb.dat");
  EXPECT_NE(esb.find("*INPUT FILE=fea_esb.dat T=MASTER\r\n*INPUT FILE=basement.dat T=BASEMENT\r\n"
                     "*SOLVER MEM=0 SPEC=-1 PARAM= THREAD=-1\r\n"),
            std::string::npos);

  CombineFileSwitches s;
  s.portal = 2;
  s.isolation = true;
  s.spec = 0;
  s.threads = 8;
  std::vector<CombineFileEntry> nl = {{L"FUNDATION_", 3, 7, {1, 3}, {1.35f, 0.98f}}, {L"QUASI_", 1, 1, {}, {}}};
  const CString t = FormCombineFileText(s, L"fea.dat", nl);
  EXPECT_NE(t.Find(L"*ACTIVE_DOF\r\n\tDOF=0,1,1,1,0,1\r\n"), -1);
  EXPECT_NE(t.Find(L"*SOLVER MEM=0 SPEC=0 PARAM= THREAD=8\r\n*LOADCOMB\r\n"
                   L"\t3 N=FUNDATION_7 T=CMB_NL_ADD LC=1,3 CC=1.35,0.98\r\n\t1 N=QUASI_1 T=CMB_NL_ADD LC= CC=\r\n"
                   L"*LOADCOMB\r\n*STATIC_LDCASE\r\n\t0 N=GZEX1 T=GZEX1 C=0,0,0 P=3\r\n"),
            -1);
  EXPECT_NE(t.Find(L"*EXTRA-PARAM\r\n\tP=SET_SF_DATA@1 V=gzsfdata.dat\r\n"), -1);
}

}  // namespace
