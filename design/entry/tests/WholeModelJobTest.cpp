// The whole-model job: the project's load cases from "fea.dat", its combinations and the control
// file, then the job on a result set without a solver.
#include <zav_spara/zavspara.h>

#include <mfc/ui/messages.h>

#include "AnalysisStage.h"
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

class WholeModelJobTest : public dsntest::DesignTest {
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

TEST_F(WholeModelJobTest, CasesOfFeaDatCombinationsAndFiveLines) {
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
  EXPECT_FALSE(data.m_LDComb.m_MainGroup.m_arrBasic.empty());
}

TEST_F(WholeModelJobTest, LinkedCustomRowGivesTheSolverItsNonlinearCombination) {
  zavSetSPara(915, 1);
  std::vector<float> rows(40, 0.0f);
  rows[0] = 1.35f, rows[1] = 0.98f;
  rows[20] = 1.0f, rows[21] = 1.0f, rows[22] = 0.6f, rows[32] = 2;  // linked
  zavplat::SParaSet(912, zavSParaEntry::FloatArray(rows));
  EXPECT_EQ(WriteCombineFile(&DesignRun().m_ProData, nullptr, ghMethod::ProjectFolder()), 1);
  EXPECT_EQ(dsntest::ReadFile(project_ + "combine.dat"),
            std::string(kFiveLines) + "*LOADCOMB\r\n\t2 N=FUNDATION_2 T=CMB_NL_ADD LC=1,2,3 CC=1.00,1.00,0.60\r\n");
}

TEST_F(WholeModelJobTest, MissingBasementFileStopsTheJob) {
  zavSetSPara(124, 1);
  Answer(IDOK);
  EXPECT_EQ(WriteCombineFile(&DesignRun().m_ProData, nullptr, ghMethod::ProjectFolder()), 0);
  EXPECT_TRUE(dsntest::Has(L"msgbox", L"无基础数据，计算终止!"));
  EXPECT_FALSE(std::filesystem::exists(project_ + "combine.dat"));
}

}  // namespace
