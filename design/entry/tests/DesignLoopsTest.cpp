// The sub-model design loops and the sub-model analysis jobs over a two-tower fixture.
#include <VPropertyProcess.h>
#include <zav_spara/zavspara.h>

#include <cstring>

#include <mfc/ui/messages.h>

#include "AnalysisStage.h"
#include "DesignDispatcher.h"
#include "DesignModel.h"
#include "DesignTestSupport.h"
#include "SubModels.h"
#include "ghFeaData.h"
#include "ghMethod.h"

namespace {

const char kTwoTowers[] = R"({
  "storeys": [{"number": 1, "towers": [{"tower": 1, "above": [[2, 1]]}, {"tower": 2, "above": [[2, 2]]}]},
              {"number": 2, "towers": [{"tower": 1, "below": [[1, 1]]}, {"tower": 2, "below": [[1, 2]]}]}],
  "subModels": [{"number": 1, "folder": "tower1"}, {"number": 2, "folder": "tower2"}],
  "fewWallFolder": "frame"})";

std::vector<std::wstring> ProcessLogLines() {
  std::vector<std::wstring> out;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    if (e.category == L"process" && e.text.rfind(L"log ", 0) == 0) out.push_back(e.text.substr(4));
  return out;
}

class DesignLoopsTest : public dsntest::DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    project_ = NewProject(3000);
    dsntest::WriteFile(project_ + "spre.json", kTwoTowers);
  }
  std::string project_;
};

}  // namespace

TEST_F(DesignLoopsTest, TwoTowersAreDesignedInTurnInTheirFolders) {
  zavplat::Transcript::Instance().Clear();
  RunSubModelDesignLoop(static_cast<int>(SubKind::Tower), ghMethod::ProjectFolder());
  const std::vector<std::wstring> lines = ProcessLogLines();
  const std::vector<std::wstring> expected = {
      L"分塔设计：", L"", L"    ----分塔设计，共2塔，当前塔号：1----", L"",
      L"", L"    ----分塔设计，共2塔，当前塔号：2----", L"",
      L"", L"    ----整体模型----", L""};
  EXPECT_EQ(lines, expected);
  ghDesignRun& run = DesignRun();
  EXPECT_EQ(run.m_Tower.m_nFlag, 1);
  EXPECT_EQ(run.m_Tower.m_nCur, 0);
  EXPECT_EQ(run.m_pCurProData, &run.m_ProData);
  ASSERT_EQ(run.m_Tower.m_mapProData.size(), 2u);
  EXPECT_EQ(std::wstring(run.m_Tower.m_mapProData[2]->m_ResultFiles.m_strFolder.GetString()),
            zavplat::WideFromUtf8(project_ + "tower2"));
}

TEST_F(DesignLoopsTest, TowersAreSkippedForPortalFramesAndTheFewWallModelHasItsLines) {
  zavSetSPara(685, 1);
  zavSetSPara(632, 1);
  zavplat::Transcript::Instance().Clear();
  RunSubModelDesignLoop(static_cast<int>(SubKind::Tower), ghMethod::ProjectFolder());
  EXPECT_TRUE(ProcessLogLines().empty());
  RunSubModelDesignLoop(static_cast<int>(SubKind::FewWall), ghMethod::ProjectFolder());
  const std::vector<std::wstring> expected = {L"", L"    ----按框架设计----", L"",
                                              L"", L"    ----基本模型----", L""};
  EXPECT_EQ(ProcessLogLines(), expected);
  EXPECT_EQ(DesignRun().m_nSQKJRunning, 0);
  EXPECT_EQ(std::wstring(DesignRun().m_pSQKJProData->m_ResultFiles.m_strFolder.GetString()),
            zavplat::WideFromUtf8(project_ + "frame"));
  zavSParaReload();
}

TEST_F(DesignLoopsTest, OptimisationWalksNoTowersAndNoFewWallModel) {
  zavSetSPara(632, 1);
  zavplat::Transcript::Instance().Clear();
  DesignSubModelsForOptimisation();
  for (const std::wstring& line : ProcessLogLines()) {
    EXPECT_EQ(line.find(L"分塔"), std::wstring::npos);
    EXPECT_EQ(line.find(L"按框架"), std::wstring::npos);
  }
  EXPECT_EQ(DesignRun().m_nOptRunning, 0);
  zavSParaReload();
}

TEST_F(DesignLoopsTest, SubModelListsFromTheParameters) {
  struct Row {
    SubKind kind;
    std::vector<std::pair<int, int>> paras;
    std::vector<int> numbers;
    bool runs;
  };
  const Row rows[] = {
      {SubKind::Env, {{2221, 1}, {2222, 1}, {2252, 1}}, {1, 3}, true},
      {SubKind::Env, {{2221, 0}, {2222, 1}}, {1}, false},
      {SubKind::Iso, {{2501, 1}, {2583, 1}}, {11}, true},
      {SubKind::Iso, {{2501, 1}, {2552, 1}, {2553, 1}}, {3, 4}, true},
      {SubKind::Tower, {}, {1, 2}, true},
      {SubKind::Portal, {{685, 1}}, {1, 2}, true},
  };
  for (const Row& r : rows) {
    zavSParaReload();
    for (auto [n, v] : r.paras) zavSetSPara(n, v);
    const SubModelPlan plan = PlanSubModels(r.kind);
    EXPECT_EQ(plan.numbers, r.numbers) << static_cast<int>(r.kind);
    EXPECT_EQ(plan.runs, r.runs) << static_cast<int>(r.kind);
  }
  zavSParaReload();
}

TEST_F(DesignLoopsTest, SubModelJobsReportTheMissingSolverAndGoOn) {
  ghFeaData set;
  ASSERT_EQ(set.Load(L"zavdesign", 0), 1);
  Answer(IDNO);
  Answer(IDNO);
  RunSubModelJobs(static_cast<int>(SubKind::Tower), &set, ghMethod::ProjectFolder());
  EXPECT_TRUE(dsntest::Has(L"msgbox", L"本工程共2塔，计算1塔时出错，是否打开日志文件？"));
  EXPECT_TRUE(dsntest::Has(L"msgbox", L"本工程共2塔，计算2塔时出错，是否打开日志文件？"));
  EXPECT_EQ(DesignRun().m_Tower.m_mapProData[2]->m_nModuleState, 2999);
}

TEST_F(DesignLoopsTest, CompositeBeamJobKeepsTheLowerState) {
  ghFeaData set;
  ASSERT_EQ(set.Load(L"zavdesigncombsg", 0), 1);
  DesignRun().m_ProData.m_nModuleState = 2901;
  dsntest::WriteFile(project_ + "fea_cb.dat", "x");
  Answer(IDNO);
  RunCompositeBeamJob(&set, ghMethod::ProjectFolder());
  EXPECT_EQ(DesignRun().m_ProData.m_nModuleState, 2901);
  EXPECT_TRUE(dsntest::Has(L"msgbox", L"计算组合梁施工荷载内力时出错，是否打开日志文件？"));
}

TEST_F(DesignLoopsTest, WholeModelJobReplacesAStaleControlFileAndStoresAFailedState) {
  dsntest::WriteFile(project_ + "combine.dat", "old");
  EXPECT_EQ(WriteCombineFile(&DesignRun().m_ProData, nullptr, ghMethod::ProjectFolder()), 1);
  EXPECT_NE(dsntest::ReadFile(project_ + "combine.dat"), "old");
  EXPECT_EQ(DesignRun().m_ProData.m_nModuleState, 2999);
}

TEST_F(DesignLoopsTest, HollowSlabInputRecord) {
  ghParaCtrl p;
  p.m_fKXB_MeshLen = 0.5f;
  p.m_nKXB_BeamDef = 1;
  p.m_nKXB_JSMX = 0;
  p.m_nKXB_vert = 1;
  SlabCalcPre::SInPara in = HollowSlabInput(p);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&in);
  auto intAt = [&](std::size_t offset) {
    int v = 0;
    std::memcpy(&v, bytes + offset, 4);
    return v;
  };
  double mesh = 0;
  std::memcpy(&mesh, bytes, 8);
  EXPECT_EQ(mesh, 0.5);
  EXPECT_EQ(intAt(24), -1);
  EXPECT_EQ(intAt(40), 1);
  EXPECT_EQ(intAt(44), 0);
  EXPECT_EQ(intAt(64), 1);
  EXPECT_EQ(intAt(68), 1);
  EXPECT_EQ(intAt(92), 7);
  in.result1 = new double[3];
  in.count1 = 3;
  ReleaseHollowSlabInput(in);
  EXPECT_EQ(in.result1, nullptr);
  EXPECT_EQ(intAt(8), 0);
  EXPECT_EQ(intAt(24), 0);
}

// The hollow-slab calculation runs only when some standard storey of the model holds a room with
// a hollow-slab definition; the finite-element method logs that it is not built.
TEST_F(DesignLoopsTest, HollowSlabsAreComputedOnlyWhenAStoreyHoldsOne) {
  zavSetSPara(645, 1);
  zavSetSPara(644, 388978);
  const std::wstring fem = L"hollow-slab calculation by finite elements (zavSlabPre): not available";
  dsntest::DesignModel model;
  model.BuildAndRead();
  EXPECT_EQ(ghMethod::HasKXB(), 0);
  CalcHollowSlabs();
  EXPECT_FALSE(dsntest::Has(L"log", fem));
  model.MakeRoomHollow(1);  // the top standard storey only
  zavRedlyr(0);
  EXPECT_EQ(ghMethod::HasKXB(), 1);
  CalcHollowSlabs();
  EXPECT_TRUE(dsntest::Has(L"log", fem));
  zavSetSPara(645, 0);  // switched off: no calculation whatever the model holds
  zavplat::Transcript::Instance().Clear();
  CalcHollowSlabs();
  EXPECT_FALSE(dsntest::Has(L"log", fem));
  zavSParaReload();
}

TEST_F(DesignLoopsTest, HollowSlabQuestionOnAnUnreadModelFindsNone) {
  // No storey table read (or no project storeys): nothing to walk, no hollow slab.
  zavRedlyr(0);
  EXPECT_EQ(ghMethod::HasKXB(), 0);
}
