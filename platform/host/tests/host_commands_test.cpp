// The command bus, command-life cleaners, stand-ins and script mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "drwCmdMng.h"
#include "host/host.h"
#include "testkit/gtest_support.h"
#include "testkit/utf8.h"
#include "win32/codepage.h"
#include "zavshost.h"
#ifdef ZAV_HOST_HAS_CADFW
#include "cadfw.h"
#endif

using zavplat::CommandStatus;
using zavplat::testing::TranscriptHas;
namespace answers = zavplat::answers;
namespace host = zavplat::host;

namespace {

int g_cleaned = 0;
int Cleaner(void*) { return ++g_cleaned; }
int g_ranA = 0, g_ranB = 0;

class HostCommands : public zavplat::testing::ScriptedTest {
 protected:
  HostCommands() {
    host::ResetHost();
    g_cleaned = g_ranA = g_ranB = 0;
  }
};

void RegistersCleaner() {
  ++g_ranA;
  QRegisterCommandLifeCleaner(Cleaner, nullptr);
}
void NestsAnother() {
  QRegisterCommandLifeCleaner(Cleaner, nullptr);
  CommandFunc::RunCommand(L"grp_inner");
  // The inner command has ended, the outer has not: nothing cleaned yet.
  g_ranB = g_cleaned;
}
void ThrowsOut() {
  QAddRibbonCommandLifeCleaner(Cleaner, nullptr);
  throw std::runtime_error("fails");
}
void RunsOutOfMemory() { throw std::bad_alloc(); }
void ThrowsSomethingElse() { throw 42; }
void NestsAThrower() {
  CommandFunc::RunCommand(L"grp_memory");
  ++g_ranB;  // never reached: the exception passes the inner run
}

TEST_F(HostCommands, CleanerRunsOnceWhenTheCommandEnds) {
  ASSERT_EQ(CommandFunc::AddCommand(L"grp", L"Clean", RegistersCleaner, 0x800000, L"", nullptr, -1, nullptr), 1);
  EXPECT_EQ(host::RunCommand(L"clean").status, CommandStatus::Done);
  EXPECT_EQ(g_cleaned, 1);
  EXPECT_EQ(host::PendingCleaners(), 0u);
  host::RunCommand(L"grp_clean");
  EXPECT_EQ(g_cleaned, 2);
}

TEST_F(HostCommands, NestedCommandsCleanOnlyAtTheTopLevel) {
  CommandFunc::AddCommand(L"grp", L"inner", RegistersCleaner, 0, L"", nullptr, -1, nullptr);
  CommandFunc::AddCommand(L"grp", L"outer", NestsAnother, 0, L"", nullptr, -1, nullptr);
  host::RunCommand(L"OUTER");
  EXPECT_EQ(g_ranA, 1);
  EXPECT_EQ(g_ranB, 0);
  EXPECT_EQ(g_cleaned, 2);
}

TEST_F(HostCommands, AnExceptionStopsTheOutermostCommandAsAnErrorAndTheCleanersStillRun) {
  CommandFunc::AddCommand(L"grp", L"throws", ThrowsOut, 0, L"", nullptr, -1, nullptr);
  CommandFunc::AddCommand(L"grp", L"memory", RunsOutOfMemory, 0, L"", nullptr, -1, nullptr);
  CommandFunc::AddCommand(L"grp", L"other", ThrowsSomethingElse, 0, L"", nullptr, -1, nullptr);
  CommandFunc::AddCommand(L"grp", L"outer", NestsAThrower, 0, L"", nullptr, -1, nullptr);
  struct Case {
    const wchar_t* name;
    std::wstring text;
  };
  const Case cases[] = {{L"throws", L"fails"},
                        {L"memory", L"out of memory (std::bad_alloc)"},
                        {L"other", L"unknown exception"},
                        {L"outer", L"out of memory (std::bad_alloc)"}};
  for (const Case& c : cases) {
    zavplat::Transcript::Instance().Clear();
    const auto r = host::RunCommand(c.name);
    EXPECT_EQ(r.status, CommandStatus::Failed) << zavplat::Utf8FromWide(c.name);
    EXPECT_EQ(r.message, c.text) << zavplat::Utf8FromWide(c.name);
    EXPECT_EQ(zavplat::Transcript::Instance().Count(L"error"), 1u) << zavplat::Utf8FromWide(c.name);
    EXPECT_TRUE(TranscriptHas({{L"error", L"command " + std::wstring(c.name) + L" stopped by an exception: " + c.text}}));
    EXPECT_EQ(host::CommandDepth(), 0);
  }
  EXPECT_EQ(g_cleaned, 1);
  EXPECT_EQ(g_ranB, 0);
  // The bus works on afterwards.
  CommandFunc::AddCommand(L"grp", L"a", [] { ++g_ranA; }, 0, L"", nullptr, -1, nullptr);
  EXPECT_EQ(host::RunCommand(L"a").status, CommandStatus::Done);
  EXPECT_EQ(g_ranA, 1);
}

TEST_F(HostCommands, GroupCommandsAreFoundWithoutCaseByNameAndGroupName) {
  CommandFunc::AddCommand(L"zavdesign", L"dsnCalculating_Cal_Design", [] { ++g_ranA; }, 0x800000, L"", nullptr, -1, nullptr);
  for (const wchar_t* name : {L"dsnCalculating_Cal_Design", L"zavdesign_dsncalculating_cal_design",
                              L"zavDesign_dsnCalculating_Cal_Design"})
    EXPECT_EQ(host::RunCommand(name).status, CommandStatus::Done) << name;
  EXPECT_EQ(g_ranA, 3);
  // A second spelling of a taken name is refused.
  EXPECT_EQ(CommandFunc::AddCommand(L"zavdesign", L"DSNCALCULATING_CAL_DESIGN", nullptr, 0, L"", nullptr, -1, nullptr), 0);
  EXPECT_EQ(CommandFunc::RemoveCmdGroup(L"ZAVDESIGN"), 1);
  EXPECT_EQ(host::RunCommand(L"dsnCalculating_Cal_Design").status, CommandStatus::Unknown);
}

TEST_F(HostCommands, ArgumentsAreTheFrameworksTwoNumbersOnly) {
  CommandFunc::AddCommand(L"grp", L"a", [] { ++g_ranA; }, 0, L"", nullptr, -1, nullptr);
  EXPECT_EQ(host::RunCommand(L"a", {L"1"}).status, CommandStatus::Failed);
  EXPECT_EQ(host::RunCommand(L"a", {L"x"}).status, CommandStatus::Failed);
  EXPECT_EQ(g_ranA, 0);
}

TEST_F(HostCommands, UnknownNameDoesNothing) {
  EXPECT_EQ(host::RunCommand(L"no_such_command").status, CommandStatus::Unknown);
  EXPECT_EQ(CommandFunc::RunCommand(L"no_such_command"), 0);
  EXPECT_EQ(g_cleaned, 0);
}

TEST_F(HostCommands, StubsRecordCallsAndSetTheModuleState) {
  int state = -1;
  host::SetModuleStateSetter([&](int s) { state = s; return true; });
  host::AddDefaultStubs();
  host::SetStubState(L"zavspre_gendata", 2000);
  EXPECT_EQ(CommandFunc::RunCommand(L"zavSPre_GenData"), 1);
  EXPECT_EQ(host::RunCommand(L"ZOOMALL").status, CommandStatus::Done);
  EXPECT_EQ(host::StubCalls(L"zavspre_gendata"), 1);
  EXPECT_EQ(host::StubCalls(L"zoomall"), 1);
  EXPECT_EQ(state, 2000);
  EXPECT_TRUE(TranscriptHas({{L"stub", L"zavspre_gendata"}, {L"stub", L"zavspre_gendata: module data state 2000"},
                             {L"stub", L"zoomall"}}));
  host::SetModuleStateSetter(nullptr);
}

TEST_F(HostCommands, StubWithoutModelLibrarySaysTheStateIsNotAvailable) {
  host::SetStubState(L"zavspre_gendata", 2000);
  host::RunCommand(L"zavspre_gendata");
  EXPECT_TRUE(TranscriptHas({{L"stub", L"zavspre_gendata: module data state not available (no model library)"}}));
}

TEST_F(HostCommands, BusIsTheTestKitRunner) {
  host::InstallCommandRunner();
  CommandFunc::AddCommand(L"grp", L"a", [] { ++g_ranA; }, 0, L"", nullptr, -1, nullptr);
  EXPECT_EQ(zavplat::RunCommandByName(L"GRP_A", {}).status, CommandStatus::Done);
  EXPECT_EQ(zavplat::RunCommandByName(L"b", {}).status, CommandStatus::Unknown);
  EXPECT_EQ(g_ranA, 1);
  zavplat::SetCommandRunner(nullptr);
}

TEST_F(HostCommands, RefPrintGoesToTheCommandLine) {
  CommandFunc::RefPrint(L"切换菜单前", 1);
  SetRunScript(true);
  EXPECT_TRUE(CommandFunc::IsScriptRunning());
  EXPECT_TRUE(IsRunScript());
  EXPECT_TRUE(TranscriptHas({{L"cmdline", L"切换菜单前"}}));
}

TEST_F(HostCommands, DrawSettingsComeFromTheConfigurationFolder) {
  const std::string dir = "/tmp/zav-drawset-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  host::Config().appDataPath = zavplat::WideFromUtf8(dir);
  std::ofstream(dir + "/DrawSet_Col.CSV", std::ios::binary)
      << zavplat::WideToAnsi(L"COLXJ-A,1\r\n COLXJ-MEGERBYFLOOR , \"是\" ,按层归并\r\nCOLXJ-EMPTY,\r\nNOCOMMA\r\n");
  struct Row {
    const wchar_t* file;
    const wchar_t* key;
    const wchar_t* value;
  } rows[] = {
      {L"DrawSet_Col.CSV", L"COLXJ-A", L"1"},
      {L"DrawSet_Col.CSV", L"COLXJ-MEGERBYFLOOR", L"是"},  // GBK, blanks, quotes, a further field
      {L"DrawSet_Col.CSV", L"COLXJ-EMPTY", L""},
      {L"DrawSet_Col.CSV", L"NOCOMMA", L""},
      {L"DrawSet_Col.CSV", L"COLXJ-B", L""},
      {L"DrawSet_Beam.CSV", L"COLXJ-A", L""},  // no such file
      {L"../DrawSet_Col.CSV", L"COLXJ-A", L""},  // not a plain file name
  };
  for (const Row& r : rows) EXPECT_EQ(CommandFunc::GetDrawSet(r.file, r.key), CString(r.value)) << r.file << L" " << r.key;
  host::Config().appDataPath.clear();
  std::filesystem::remove_all(dir);
}

#ifdef ZAV_HOST_HAS_CADFW
void FrameworkCmd() {
  ++g_ranB;
  QRegisterCommandLifeCleaner(Cleaner, nullptr);
  m4vPoint3d p;
  m4vInterfaceMgr::GetSCPoint(p, nullptr, L"point");  // the empty queue cancels
}

class HostFramework : public HostCommands {
 protected:
  HostFramework() { zavplat::ScriptedInput::Instance().SetStrict(false); }
  ~HostFramework() override { vDrawCmdAdministrator::RemoveCommand(L"FwCancel"); }
};

TEST_F(HostFramework, FrameworkCommandsJoinTheBusAndCleanOnceWhenCancelled) {
  ASSERT_TRUE(vDrawCmdAdministrator::AddCommand(L"FwCancel", FrameworkCmd, nullptr, nullptr, nullptr, 0));
  EXPECT_EQ(host::RunCommand(L"fwcancel").status, CommandStatus::Done);
  EXPECT_EQ(g_ranB, 1);
  EXPECT_EQ(g_cleaned, 1);
  // Run by the framework itself, the cleaner still runs once.
  m4vInterfaceMgr::RunCmdFromName(L"FWCANCEL");
  EXPECT_EQ(g_cleaned, 2);
}

std::uint64_t g_w = 0;
TEST_F(HostFramework, NumbersReachTheFrameworkCommand) {
  ASSERT_TRUE(vDrawCmdAdministrator::AddCommand(L"FwArgs", nullptr, [](std::uint64_t w, std::int64_t) { g_w = w; },
                                                nullptr, nullptr, 0));
  EXPECT_EQ(host::RunCommand(L"fwargs", {L"7", L"0"}).status, CommandStatus::Done);
  EXPECT_EQ(g_w, 7u);
  vDrawCmdAdministrator::RemoveCommand(L"FwArgs");
}

class RefusingCmd : public vDrawBaseCmd {
 public:
  int IsCommandValid() override { return 0; }
  void Do() override { ++g_ranA; }
};

TEST_F(HostFramework, CommandRefusedByItsValidityTestIsReportedAsFailed) {
  static RefusingCmd cmd;
  vDrawRegistCommand reg(L"zav_refuses", &cmd);
  const auto r = host::RunCommand(L"ZAV_REFUSES");
  EXPECT_EQ(r.status, CommandStatus::Failed);
  EXPECT_EQ(r.message, L"not valid now");
  EXPECT_EQ(g_ranA, 0);
}

TEST_F(HostFramework, FrameworkMessageBoxesGoThroughTheHost) {
  Queue(answers::MsgBox(6));
  EXPECT_EQ(zavplat::FrameworkMessageBox(L"Class [\"X\"] is already initialized.", 4), 6);
  EXPECT_EQ(host::LastMessageBox().caption, L"提示");
}

TEST_F(HostFramework, FrameworkReachesGroupCommandsAndStubs) {
  CommandFunc::AddCommand(L"zavdesign", L"dsnCalculating_All", [] { ++g_ranA; }, 0, L"", nullptr, -1, nullptr);
  host::AddStub(L"TopView");
  vDrawCmdAdministrator::RunCmdFromName(L"zavDesign_dsnCalculating_All");
  m4vInterfaceMgr::RunCmdFromName(L"topview");
  EXPECT_EQ(g_ranA, 1);
  EXPECT_EQ(host::StubCalls(L"TopView"), 1);
}
#endif

}  // namespace
