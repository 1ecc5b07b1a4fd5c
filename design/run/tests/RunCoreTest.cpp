// The run entry and the whole-building sequence over a small building: the module data state,
// the step sequence per storey and pass, the failure paths.
#include <filesystem>

#include <zav_spara/zavspara.h>

#include <mfc/ui/messages.h>
#include <zavshost.h>

#include "RunFixture.h"
#include "ghFeaData.h"
#include "ghMemberResultFile.h"
#include "ghMethod.h"

using runtest::RunTest;

namespace {

class RunCoreTest : public RunTest {
 protected:
  void TearDown() override {
    zavSParaReload();
    SetRunScript(false);
    DesignRun().m_ParaCtrl.m_nDsnSel_PJFlr = 0;
    RunTest::TearDown();
  }
};

std::vector<int> Down(int from, int to) {
  std::vector<int> v;
  for (int c = from; c >= to; --c) v.push_back(c);
  return v;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST_F(RunCoreTest, WithEveryStepDoneTheWholeModelIsMarkedDesigned) {
  for (int kind : {4, 3}) {
    MakeProject(2);
    RecordSteps();
    DesignRun().m_nRunKind = kind;
    DesignRun().Run();
    EXPECT_TRUE(DesignRun().m_LastNotAvailable.empty()) << kind;
    EXPECT_EQ(State(), kind == 3 ? 3501 : 3500);
    EXPECT_NE(Log().find("zavSetModuleDataState completed!"), std::string::npos);
    TearDown();
    SetUp();
  }
}

TEST_F(RunCoreTest, WhatIsNotAvailableLeavesTheStateAndIsNamed) {
  MakeProject(2);
  DesignRun().Run();
  EXPECT_EQ(State(), 3000);
  const auto& missing = DesignRun().m_LastNotAvailable;
  EXPECT_EQ(missing.at(L"梁 design"), 2);
  EXPECT_EQ(missing.at(L"柱 design"), 2);
  EXPECT_EQ(missing.at(L"EdgeMemberPass"), 1);
  const std::string log = Log();
  for (const char* line : {"          读取梁数据", "            正在进行梁设计：层 2 编号 1 全楼编号 102 线程号 0",
                           "            正在进行柱设计：层 1 编号 1 全楼编号 1 线程号 0",
                           "1 梁 not designed: member design not available", "          EdgeMemberPass: not available",
                           "整体指标统计及构件设计完成", "module data state unchanged"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
  EXPECT_TRUE(dsntest::Has(L"log", L"design incomplete: module data state unchanged"));
}

TEST_F(RunCoreTest, MemberResultFileHoldsEveryStoreyAndIsRewrittenByTheNextRun) {
  MakeProject(3);
  DesignRun().Run();
  const std::string path = project_ + "中间数据/dsncompj.data";
  const std::string first = dsntest::ReadFile(path);
  ASSERT_FALSE(first.empty());
  CFile file(CString(zavplat::WideFromUtf8(path).c_str()), CFile::modeRead);
  ghMemberResultIndex index;
  ASSERT_EQ(ReadMemberResultIndex(&file, index), 1);
  ASSERT_EQ(index.m_FloorTable.size(), 3u);
  for (int c = 1; c <= 3; ++c) {
    const ghSaveComData& beam = index.m_MemberIndex[1].at(ghMemberResultIndex::Key(100 + c, c));
    EXPECT_EQ(beam.m_nKind, 1);
    EXPECT_EQ(index.m_MemberIndex[3].at(ghMemberResultIndex::Key(c, c)).m_nKind, 3);
  }
  file.Close();
  DesignRun().OpenRunLog();
  DesignRun().Run();
  EXPECT_EQ(dsntest::ReadFile(path).size(), first.size());  // one block per storey again
}

TEST_F(RunCoreTest, ReinforcementStoreyFiveOfTenReadsEveryStoreyInTheStatisticsWalks) {
  MakeProject(10);
  RecordSteps();
  DesignRun().m_ParaCtrl.m_nDsnSel_PJFlr = 5;
  DesignRun().Run();
  EXPECT_EQ(FloorsOf(L"ghDesign_Beam::Read"), Join(Join(Down(10, 1), Down(10, 1)), {5}));
  EXPECT_EQ(FloorsOf(L"ghDesign_Beam::Design"), std::vector<int>{5});
  EXPECT_EQ(FloorsOf(L"SaveFloorDesignResults"), std::vector<int>{5});
  // Per storey of the design walk: reading, adjusting, preparing, designing, in driver order.
  std::vector<std::wstring> storey5;
  for (const auto& [name, floor] : calls_)
    if (floor == 5 && name.find(L"::Design") != std::wstring::npos) storey5.push_back(name);
  EXPECT_EQ(storey5, (std::vector<std::wstring>{L"ghDesign_Beam::Design", L"ghDesign_SubBeam::Design",
                                                L"ghDesign_RibBeam::Design", L"ghDesign_GradeBeam::Design",
                                                L"ghDesign_Column::Design", L"ghDesign_Brace::Design",
                                                L"ghDesign_WallBeam::Design", L"ghDesign_WallColumn::Design"}));
}

TEST_F(RunCoreTest, CustomRunWithoutStatisticsDesignsItsStoreysOnly) {
  MakeProject(4);
  RecordSteps();
  ghDesignRun& run = DesignRun();
  run.m_nByPara = 1;
  run.m_nByPara_Stat = 0;
  run.m_setByPara_Floors = {2, 3};
  run.Run();
  EXPECT_EQ(FloorsOf(L"ghDesign_Beam::Read"), Down(4, 1));  // the design walk only
  EXPECT_EQ(FloorsOf(L"ghDesign_Beam::AdjustStdForces"), (std::vector<int>{3, 2}));
  EXPECT_EQ(FloorsOf(L"SaveFloorDesignResults"), Down(4, 1));
  for (const wchar_t* s : {L"DisplacementNodePairs", L"DisplacementData", L"RandomSimulationFactors",
                           L"StiffnessToGravityRatios", L"StoreyRotation"})
    EXPECT_EQ(Count(s), 0) << s;
  EXPECT_EQ(Count(L"IsolationBearings"), 1);
  run.m_nByPara_Stat = 1;
}

TEST_F(RunCoreTest, SecondPassOnlyWithAWeakStorey) {
  for (int weak : {0, 1}) {
    MakeProject(2);
    zavSetSPara(519, 1);
    RecordSteps();
    DesignRun().Steps().OverrideAll([&](const std::wstring& name, int floor) {
      calls_.push_back({name, floor});
      if (name == L"WeakStoreysByShearCapacity") DesignRun().m_nWeakStoreys = weak;
    });
    DesignRun().Run();
    EXPECT_EQ(Count(L"ghProData::ResetDesignRecords"), 1 + weak);
    EXPECT_EQ(FloorsOf(L"ghDesign_Beam::Design"), weak ? Join(Down(2, 1), Down(2, 1)) : Down(2, 1));
    EXPECT_EQ(FloorsOf(L"ghProData::KeepListedBraces"), Down(2, 1));  // pass 0 only
    const bool redesignLine = Log().find("根据层间受剪承载力判断薄弱层后重新设计") != std::string::npos;
    EXPECT_EQ(redesignLine, weak == 1);
    TearDown();
    SetUp();
  }
}

TEST_F(RunCoreTest, RunKindThreeSavesEveryStoreyAndDesignsNothing) {
  MakeProject(3);
  RecordSteps();
  DesignRun().m_nRunKind = 3;
  zavSetSPara(519, 1);
  DesignRun().Run();
  EXPECT_EQ(Count(L"ghDesign_Beam::Design"), 0);
  EXPECT_EQ(Count(L"WeakStoreysByShearCapacity"), 0);
  EXPECT_EQ(FloorsOf(L"SaveFloorDesignResults"), Down(3, 1));
  EXPECT_EQ(FloorsOf(L"StoreyShears"), Join(Down(3, 1), Down(3, 1)));  // statistics walk, then storey steps
  const std::string log = Log();
  EXPECT_NE(log.find("统计结果输出"), std::string::npos);
  EXPECT_NE(log.find("正在输出第 1 层统计结果..."), std::string::npos);
  EXPECT_EQ(State(), 3501);
}

TEST_F(RunCoreTest, StoreyWithoutDetailingDataIsCountedNotSilentlySkipped) {
  MakeProject(2);
  dsntest::WriteFile(project_ + "drwdata.json", runtest::Drw(1));
  RecordSteps();
  DesignRun().Run();
  EXPECT_EQ(FloorsOf(L"ghDesign_Beam::Design"), std::vector<int>{1});
  EXPECT_EQ(DesignRun().m_LastNotAvailable.at(L"detailing storey"), 3);  // three walks
  EXPECT_TRUE(dsntest::Has(L"log", L"storey 2: no detailing data, storey skipped"));
  EXPECT_EQ(State(), 3000);
}

TEST_F(RunCoreTest, TheDesignForceListingIsOpenedForDesignedStoreysOnly) {
  MakeProject(2);
  dsntest::WriteFile(project_ + "drwdata.json", runtest::Drw(1));
  DesignRun().m_ParaCtrl.m_nSign_WriteDSNNL = 1;
  DesignRun().Run();
  DesignRun().m_ParaCtrl.m_nSign_WriteDSNNL = 0;
  std::vector<std::string> listings;
  for (const auto& e : std::filesystem::recursive_directory_iterator(project_))
    if (e.path().filename().string().rfind("dsnnl", 0) == 0) listings.push_back(e.path().filename().string());
  EXPECT_EQ(listings, std::vector<std::string>{"dsnnl1.out"});  // storey 2 has no detailing data
}

TEST_F(RunCoreTest, MissingResultsEndTheRunAndTheScriptStateIsRestored) {
  MakeProject(2, 3000, false);
  SetRunScript(true);
  RecordSteps();
  DesignRun().Run();
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(State(), 3000);
  EXPECT_EQ(GetScriptUserState(), 0);
  EXPECT_TRUE(dsntest::Has(L"script", L"user state 1"));
  EXPECT_NE(Log().find("    **OpenResultReaders failed"), std::string::npos);
  // Nothing was designed: the user is told why, as an error.
  CString folder;
  ghMethod::Instance().GetCurProPath(1, folder);
  EXPECT_TRUE(dsntest::Has(L"error", L"no analysis results in " + std::wstring(folder.GetString()) +
                                         L": the design reads the results an outside solver wrote"));
}

TEST_F(RunCoreTest, TheQuestionOverAFailedAnalysis) {
  struct Case {
    int state, kind, analysis;
    bool asks;
  };
  for (const Case& c : {Case{3500, 2, 2999, true}, Case{3500, 4, 2999, false}, Case{2999, 2, 2999, false},
                        Case{3500, 2, 3000, false}}) {
    MakeProject(1, c.state);
    RecordSteps();
    DesignRun().m_nRunKind = c.kind;
    DesignRun().m_ProData.m_nModuleState = c.analysis;
    if (c.asks) Answer(IDNO);
    zavplat::Transcript::Instance().Clear();
    DesignRun().Run();
    EXPECT_EQ(dsntest::Has(L"msgbox", L" 计算有误，是否继续?"), c.asks) << c.state << " " << c.kind;
    EXPECT_EQ(calls_.empty(), c.asks) << c.state << " " << c.kind;  // No: nothing done
    TearDown();
    SetUp();
  }
  ghDesignRun& run = DesignRun();
  run.m_Tower.m_nFlag = 1;
  run.m_Tower.m_nCur = 2;
  EXPECT_EQ(std::wstring(run.FormRunQuestion().GetString()), L"当前塔号：2， 计算有误，是否继续??");
  run.m_Tower.m_nFlag = run.m_Tower.m_nCur = 0;
}

TEST_F(RunCoreTest, ModelSelectionCodes) {
  ghDesignRun& run = DesignRun();
  struct Case {
    ghSubModelSel* sel;
    int number, kind, a, b;
  };
  for (const Case& c : {Case{&run.m_Env, 3, 4, 2, 2}, Case{&run.m_Env, 1, 4, 1, 2}, Case{&run.m_Env, 4, 4, 2, 1},
                        Case{&run.m_Iso, 11, 4, 0, 1}, Case{&run.m_Iso, 3, 4, 2, 2}, Case{&run.m_Iso, 5, 4, 2, 1},
                        Case{&run.m_Damp, 1, 4, 0, 2}, Case{&run.m_Tower, 2, 3, 2, 0}, Case{&run.m_Env, 0, 0, 0, 0}}) {
    c.sel->m_nFlag = 1;
    c.sel->m_nCur = c.number;
    const auto s = run.SelectedModel();
    EXPECT_EQ(std::vector<int>({s.kind, s.a, s.b}), std::vector<int>({c.kind, c.a, c.b})) << c.number;
    c.sel->m_nFlag = c.sel->m_nCur = 0;
  }
}

TEST_F(RunCoreTest, OptimisedDesignRestoresTheRunObject) {
  MakeProject(1);
  RecordSteps();
  ghDesignRun& run = DesignRun();
  run.CreateResultReaders();
  ghFeaData* main = run.m_pFeaData;
  run.m_nCurFloor = 7;
  run.RunOptimisedDesign();  // no results in the optimisation folder
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(run.m_pCurProData, &run.m_ProData);
  EXPECT_EQ(run.m_nCurFloor, 7);
  EXPECT_EQ(run.m_pFeaData, main);
  // With results there the optimised model is designed, and the run object is restored again.
  dsntest::WriteFile(project_ + "dsnOpt/fea.results.json", runtest::Results());
  dsntest::WriteFile(project_ + "dsnOpt/fea.dat", "*STATIC_LDCASE\r\n1 N=DEAD T=DEAD\r\n*END\r\n");
  run.m_nOptRunning = 1;
  ghProData* during = nullptr;
  run.Steps().OverrideAll([&](const std::wstring& name, int floor) {
    calls_.push_back({name, floor});
    during = run.m_pCurProData;
  });
  run.RunOptimisedDesign();
  run.m_nOptRunning = 0;
  EXPECT_FALSE(calls_.empty());
  EXPECT_EQ(during, run.m_pOptProData);
  EXPECT_EQ(run.m_pCurProData, &run.m_ProData);
  EXPECT_EQ(run.m_nCurFloor, 7);
  EXPECT_EQ(run.m_pFeaData, main);
}

TEST_F(RunCoreTest, MissingCustomVersionFileGivesZeros) {
  ghDesignRun& run = DesignRun();
  run.m_nHostMode1 = run.m_nQKMT = run.m_nCustomMatSteel = run.m_nHostMode4 = run.m_nCalcType = 5;
  const CString file = ghMethod::JoinPath(ghMethod::Instance().GetDllPath(), L"customversion.ini");
  ASSERT_FALSE(std::filesystem::exists(zavplat::Utf8FromWide(file.GetString())));
  run.ReadCustomVersion();
  EXPECT_EQ(std::vector<int>({run.m_nHostMode1, run.m_nQKMT, run.m_nCustomMatSteel, run.m_nHostMode4, run.m_nCalcType}),
            std::vector<int>(5, 0));
}
