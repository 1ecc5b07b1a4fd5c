// The run commands and their common frame, against the recording host.
#include <vector>

#include <filesystem>

#include <DrwData.h>
#include <VControls.h>
#include <VPropertyProcess.h>
#include <mfc/ui/messages.h>
#include <win32/modules.h>
#include <winproc.h>
#include <zavfea.h>
#include <zav_spara/zavspara.h>
#include <zavshost.h>

#include "DesignTestSupport.h"
#include "RunCommands.h"
#include "ghMethod.h"

namespace {

struct CommandRow {
  const char* name;
  void (*fn)();
  const wchar_t* lineLog;  // null: nothing written
  int runKind;             // 0: the command ends before it sets one
  int genData;             // calls of "zavspre_gendata"
  bool analysis;
  std::vector<std::wstring> followUps;
  bool printed;
  bool handlers;
};

std::vector<std::wstring> StubsAfterDesign() {
  std::vector<std::wstring> out;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    if (e.category == L"stub" && e.text != L"zavspre_gendata" && e.text != L"zavcftwsswall_dsnCFTWSSWall_Calculate")
      out.push_back(e.text);
  return out;
}

class RunCommandsTest : public dsntest::DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    DesignRun().DestroyResultReaders();
  }
  void TearDown() override {
    zavplat::RegisterFeaModule();
    DesignRun().DestroyResultReaders();
    SetUnhandledExceptionFilter(nullptr);
    _set_purecall_handler(nullptr);
    DesignTest::TearDown();
  }
};

}  // namespace

TEST_F(RunCommandsTest, EachCommandRunsItsFrame) {
  const std::vector<std::wstring> pool = {L"zavpool_BaseCalcu", L"vovRc_BcwValidateAllReins",
                                          L"stdslab_AutoCalNoDrawDwzPool", L"vovRc_JCRegenAndSaveReins"};
  const std::vector<std::wstring> base = {L"zavpool_BaseCalcu"};
  const CommandRow rows[] = {
      {"All", dsnCalculating_All, L"Calculating_All", 1, 1, true, base, true, false},
      {"Pool_All", dsnCalculatingPool_All, L"Calculating_All", 1, 1, true, pool, true, false},
      {"Cal_Design", dsnCalculating_Cal_Design, L"Calculating_Cal_Design", 2, 0, true, base, false, false},
      {"Cal", dsnCalculating_Cal, L"Calculating_Cal", 3, 0, true, {}, false, false},
      {"CalByParaZAVA", dsnCalculating_CalByParaZAVA, L"Calculating_CalByParaZAVA", 0, 0, false, {}, false, false},
      {"Cal_DesignByParaZAVA", dsnCalculating_Cal_DesignByParaZAVA, L"Calculating_Cal_DesignByParaZAVA", 0, 0, false,
       {}, false, false},
      {"Design", dsnCalculating_Design, L"Calculating_Design", 4, 0, false, base, false, true},
      {"DesignByPara", dsnCalculating_DesignByPara, nullptr, 0, 0, false, {}, false, false},
  };
  for (const CommandRow& row : rows) {
    SCOPED_TRACE(row.name);
    zavplat::host::Config().edition = ghMethod::kPoolEdition;
    NewProject(3500);
    // Without the results library the analysis stage ends at its start and leaves the state.
    zavplat::UnregisterModule(L"zavfea64.dll");
    DesignRun().DestroyResultReaders();
    DesignRun().m_nRunKind = 0;
    DesignRun().m_strRibbonLabel = L"IDSPRE_ROOT";
    QSetCurrentRibbonLabel(L"IDSPRE_ROOT", 0);
    zavplat::Transcript::Instance().Clear();
    row.fn();
    EXPECT_EQ(dsntest::CountOf(L"linelog", row.lineLog ? row.lineLog : L""), row.lineLog ? 1 : 0);
    EXPECT_EQ(DesignRun().m_nRunKind, row.runKind);
    EXPECT_EQ(zavplat::host::StubCalls(L"zavspre_gendata"), row.genData);
    // The analysis binds the result sets and fails; the design binds them again when none could
    // be bound.
    EXPECT_EQ(dsntest::CountOf(L"msgbox", L"Load zavfea.dll failed!"), row.runKind == 0 ? 0 : 8);
    EXPECT_EQ(StubsAfterDesign(), row.runKind == 0 ? std::vector<std::wstring>{} : row.followUps);
    EXPECT_EQ(dsntest::Has(L"cmdline", L"切换菜单前"), row.printed);
    EXPECT_EQ(std::wstring(QGetCurrentRibbonLabel().GetString()), row.runKind ? L"IDDSN_DSP" : L"IDSPRE_ROOT");
    EXPECT_EQ(dsntest::Has(L"winproc", L"exception filter set"), row.handlers);
    // After a failed analysis the run entry asks (no answer: No) and designs nothing; a design-only
    // run selects the whole model in the pre-processing data.
    EXPECT_EQ(dsntest::Has(L"msgbox", L" 计算有误，是否继续?"), row.runKind != 0 && row.runKind != 4);
    EXPECT_EQ(dsntest::Has(L"spre", L"select model 0 0 0"), row.runKind == 4);
    ReleaseModelProject(ModelProjectHolder::Global());
    zavplat::host::ResetHost();
    zavplat::host::AddDefaultStubs();
    for (const wchar_t* n : {L"vovRc_BcwValidateAllReins", L"stdslab_AutoCalNoDrawDwzPool", L"vovRc_JCRegenAndSaveReins"})
      zavplat::host::AddStub(n);
  }
}

TEST_F(RunCommandsTest, NoRibbonSwitchWhileAScriptRunsFromMasonryOrBelowDesigned) {
  struct Case {
    const wchar_t* remembered;
    bool script;
    int state;
  };
  const Case cases[] = {{L"IDSPRE_ROOT", true, 3500}, {L"IDQT_MASONRY", false, 3500}, {L"", false, 3500},
                        {L"IDSPRE_ROOT", false, 3400}};
  for (const Case& c : cases) {
    NewProject(c.state);
    zavplat::UnregisterModule(L"zavfea64.dll");
    DesignRun().m_strRibbonLabel = c.remembered;
    QSetCurrentRibbonLabel(L"IDSPRE_ROOT", 0);
    SetRunScript(c.script);
    dsnCalculating_Design();
    SetRunScript(false);
    zavplat::ScriptedInput::Instance().Clear();
    EXPECT_EQ(std::wstring(QGetCurrentRibbonLabel().GetString()), L"IDSPRE_ROOT") << c.remembered << c.state;
  }
}

TEST_F(RunCommandsTest, DesignCommandsRestoreTheHandlersTheyFound) {
  NewProject(3000);
  zavplat::UnregisterModule(L"zavfea64.dll");
  dsnCalculating_Design();
  // No filter before: the library's stays installed.
  EXPECT_EQ(zavplat::CurrentExceptionFilter(), &OnFatalException);
  EXPECT_EQ(zavplat::CurrentPurecallHandler(), &OnPureCall);
  SetUnhandledExceptionFilter(OnScriptCrash);
  auto previousPurecall = +[] {};
  _set_purecall_handler(previousPurecall);
  dsnCalculating_Design();
  EXPECT_EQ(zavplat::CurrentExceptionFilter(), &OnScriptCrash);
  EXPECT_EQ(zavplat::CurrentPurecallHandler(), previousPurecall);
}

TEST_F(RunCommandsTest, DesignEnvAsksOnlyTheFirstQuestionAt2500AndSetsTheStateDesigned) {
  NewProject(2500);
  Answer(IDYES);
  dsnCalculating_DesignEnv();
  EXPECT_TRUE(dsntest::Has(L"msgbox", L"之前未进行过设计或设计不正确，是否继续？(2500)"));
  EXPECT_EQ(zavplat::Transcript::Instance().Count(L"msgbox"), 1u);
  EXPECT_EQ(zavsvc::GetModuleDataState(), 3500);
  EXPECT_TRUE(dsntest::Has(L"log", L"envelope design with linked projects: not available"));
  // No: nothing after the question, the run log is not opened.
  zavplat::Transcript::Instance().Clear();
  zavsvc::SetModuleDataState(2500);
  Answer(IDNO);
  dsnCalculating_DesignEnv();
  EXPECT_EQ(zavplat::host::StubCalls(L"zavspre_gendata"), 1);
  EXPECT_EQ(zavsvc::GetModuleDataState(), 2500);
  EXPECT_FALSE(dsntest::Has(L"process", L"start"));
}

TEST_F(RunCommandsTest, DispatcherQuestionsByState) {
  struct Case {
    int state;
    const wchar_t* box;  // null: no box
    int answer;
    bool designs;
  };
  const Case cases[] = {
      {0, L"建模数据有误，是否继续？(0)", IDNO, false},
      {1500, L"建模数据已修改，尚未重新生成计算模型数据，是否继续？(1500)", IDYES, true},
      {2901, L"计算数据有误，请重新计算！", IDOK, false},
      {2950, L"计算模型已更新，尚未重新计算或计算有误，是否继续？(2950)", IDYES, true},
      {3000, nullptr, 0, true},
  };
  for (const Case& c : cases) {
    NewProject(c.state);
    zavplat::Transcript::Instance().Clear();
    if (c.answer) Answer(c.answer);
    DesignRun().m_nRunKind = 4;  // design only: the run entry asks nothing about the analysis
    dsndesign();
    if (c.box)
      EXPECT_TRUE(dsntest::Has(L"msgbox", c.box)) << c.state;
    else
      EXPECT_EQ(zavplat::Transcript::Instance().Count(L"msgbox"), 0u);
    EXPECT_EQ(dsntest::Has(L"spre", L"select model 0 0 0"), c.designs) << c.state;
    EXPECT_TRUE(dsntest::Has(L"stub", L"zavcftwsswall_dsnCFTWSSWall_Calculate"));
    DesignRun().CloseRunLog();
  }
}

TEST_F(RunCommandsTest, StrengtheningRunsMergeColumnsByStoreyFromTheDrawingSetting) {
  struct Case {
    const char* line;  // of "DrawSet_Col.CSV"; null: no file
    int merge;
  };
  const Case cases[] = {
      {"COLXJ-MEGERBYFLOOR,1", 1},
      {"COLXJ-MEGERBYFLOOR,\xCA\xC7", 1},  // "是" in GBK
      {"COLXJ-MEGERBYFLOOR,0", 0},
      {"COLXJ-MEGERBYFLOOR,yes", 0},
      {"COLXJ-MEGERBYFLOOR,\xB7\xF1", 0},  // "否"
      {nullptr, 0},
  };
  for (const Case& c : cases) {
    NewProject(3000);
    zavSetSPara(1801, 1);  // existing reinforcement of a strengthening project
    std::filesystem::remove(dir_ + "/config/DrawSet_Col.CSV");
    if (c.line) dsntest::WriteFile(dir_ + "/config/DrawSet_Col.CSV", std::string("COLXJ-OTHER,1\r\n") + c.line + "\r\n");
    vovRcCntCol::SetMegerByFloor(-1);
    zavplat::Transcript::Instance().Clear();
    DesignRun().m_nRunKind = 4;
    dsndesign();
    EXPECT_EQ(vovRcCntCol::MegerByFloor(), c.merge) << (c.line ? c.line : "no file");
    EXPECT_EQ(dsntest::CountOf(L"drwdata", L"SetMegerByFloor " + std::to_wstring(c.merge)), 1);
    DesignRun().CloseRunLog();
  }
  // Without the strengthening switch the setting is not read.
  zavSetSPara(1801, 0);
  vovRcCntCol::SetMegerByFloor(-1);
  dsndesign();
  EXPECT_EQ(vovRcCntCol::MegerByFloor(), -1);
}

TEST_F(RunCommandsTest, ProgressCallbackAndElapsedTime) {
  zavplat::Transcript::Instance().Clear();
  EXPECT_EQ(OnRunProgress(L"0:01", nullptr, L"line", -1), 0);
  EXPECT_EQ(ghMethod::FormElapsedMs(3725500), L" 1:02:05.50");
  const auto& e = zavplat::Transcript::Instance().Entries();
  ASSERT_GE(e.size(), 2u);
  EXPECT_EQ(e.back().category, L"process");
}

TEST_F(RunCommandsTest, MemoryLineIsRightAboveTwoGibibytes) {
  PROCESS_MEMORY_COUNTERS before{}, now{};
  now.WorkingSetSize = 3ull << 30;  // 3 GiB
  now.PagefileUsage = 5ull << 29;   // 2.5 GiB
  before.WorkingSetSize = 1ull << 30;
  now.PageFaultCount = 7;
  EXPECT_EQ(std::wstring(FormatMemoryLine(L"floor 3", now, before).GetString()),
            L"[       floor 3]: 3072.0M 2560.0M | 2097152K 2621440K | 7");
}

TEST_F(RunCommandsTest, HostRibbonEventsReachThePlugInAndTheRunSwitchesToTheDesignRibbon) {
  std::wstring error;
  ASSERT_NE(zavplat::host::LoadPlugin(zavplat::WideFromUtf8(std::string(ZAV_BIN_DIR) + "/libZAVDESIGN.so"), &error),
            nullptr)
      << std::string(error.begin(), error.end());
  QSetCurrentRibbonLabel(L"IDSPRE_ROOT", 1);  // the user's switch: the plug-ins' events
  EXPECT_EQ(DesignRun().m_strRibbonLabel, L"IDSPRE_ROOT");
  NewProject(3500);
  zavplat::UnregisterModule(L"zavfea64.dll");
  dsnCalculating_Design();
  EXPECT_EQ(QGetCurrentRibbonLabel(), L"IDDSN_DSP");
  QSetCurrentRibbonLabel(L"IDQT_MASONRY", 1);
  EXPECT_EQ(DesignRun().m_strRibbonLabel, L"IDQT_MASONRY");
  QSetCurrentRibbonLabel(L"IDSPRE_ROOT", 0);
  dsnCalculating_Design();
  EXPECT_EQ(QGetCurrentRibbonLabel(), L"IDSPRE_ROOT");
}
