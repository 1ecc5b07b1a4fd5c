#include <gtest/gtest.h>

#include <registration/CommandRegistration.h>
#include <testkit/transcript.h>

namespace {

int g_runs = 0;

class CTestCmdPlain : public vDrawBaseCmd {
  ZAV_COMMAND_DECLARE(CTestCmdPlain)
 public:
  void Do() override { ++g_runs; ++ownRuns; }
  int ownRuns = 0;
};

class CTestCmdDerived : public CTestCmdPlain {
  ZAV_COMMAND_DECLARE(CTestCmdDerived)
};

class CTestCmdFlagged : public vDrawBaseCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CTestCmdFlagged)
};

class CTestCmdFlaggedZero : public vDrawBaseCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CTestCmdFlaggedZero)
};

}  // namespace

ZAV_COMMAND_DEFINE(CTestCmdPlain)
ZAV_COMMAND_DEFINE(CTestCmdDerived)
ZAV_COMMAND_DEFINE_FLAGGED(CTestCmdFlagged)
ZAV_COMMAND_DEFINE_FLAGGED(CTestCmdFlaggedZero)

ZAV_REGISTER_COMMAND(CTestCmdPlain, L"zavtest_Beam2Brace")
ZAV_REGISTER_COMMAND(CTestCmdDerived, L"zavtest_derived")
ZAV_REGISTER_COMMAND_FLAGS(CTestCmdFlagged, L"zavtest_flagged", 2)
ZAV_REGISTER_COMMAND_FLAGS(CTestCmdFlaggedZero, L"zavtest_insertReference", 0)
ZAV_REGISTER_PENDING_COMMAND(L"zavtest_notbuilt")
ZAV_REGISTER_PENDING_COMMAND_FLAGS(L"zavtest_notbuilt_flagged", 32)

namespace {

bool Logged(const wchar_t* category, const std::wstring& part) {
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    if (e.category == category && e.text.find(part) != std::wstring::npos) return true;
  return false;
}

}  // namespace

TEST(CommandRegistration, EveryNameResolvesToItsOwnObjectWithCapitalsKept) {
  vDrawBaseCmd* plain = zavplat::FindCommand(L"zavtest_Beam2Brace");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain, CTestCmdPlain::GlobalInstance());
  EXPECT_EQ(zavplat::FindCommand(L"ZAVTEST_BEAM2BRACE"), plain);
  EXPECT_EQ(vDrawBaseCmd::m_StrToCmdMap.count(CString(L"zavtest_Beam2Brace")), 1u);
  EXPECT_EQ(plain->globalName(), CString(L"zavtest_Beam2Brace"));
  // A derived class has its own object under its own name.
  vDrawBaseCmd* derived = zavplat::FindCommand(L"zavtest_derived");
  ASSERT_NE(derived, nullptr);
  EXPECT_NE(derived, plain);
  EXPECT_EQ(derived, CTestCmdDerived::GlobalInstance());
}

TEST(CommandRegistration, UnflaggedCommandsDispatchFlaggedOnesHaveNoExecutionFunction) {
  vDrawBaseCmd* plain = zavplat::FindCommand(L"zavtest_Beam2Brace");
  ASSERT_NE(plain, nullptr);
  ASSERT_EQ(plain->GETEXCFUNC(), &CTestCmdPlain::Dispatch);
  const int before = CTestCmdPlain::GlobalInstance()->ownRuns;
  plain->GETEXCFUNC()(nullptr);
  EXPECT_EQ(CTestCmdPlain::GlobalInstance()->ownRuns, before + 1);

  for (const wchar_t* name : {L"zavtest_flagged", L"zavtest_insertReference"}) {
    vDrawBaseCmd* flagged = zavplat::FindCommand(name);
    ASSERT_NE(flagged, nullptr) << name;
    EXPECT_EQ(flagged->GETEXCFUNC(), nullptr) << name;
  }
  EXPECT_EQ(zavplat::FindCommand(L"zavtest_flagged")->flags(), 2);
  EXPECT_EQ(zavplat::FindCommand(L"zavtest_insertReference")->flags(), 0);
}

TEST(CommandRegistration, RunningANameRunsItsCommandObjectAndKeepsItsState) {
  const int before = g_runs;
  EXPECT_EQ(vDrawCmdAdministrator::RunCmdFromName(L"zavtest_beam2brace"), 1);
  EXPECT_EQ(vDrawCmdAdministrator::RunCmdFromName(L"zavtest_Beam2Brace"), 1);
  EXPECT_EQ(g_runs, before + 2);
}

TEST(CommandRegistration, TheLibraryCountsWhatRegistered) {
  const auto names = zavreg::LibraryCommandNames();
  EXPECT_EQ(names.size(), zavreg::LibraryCommandCount());
  for (const wchar_t* n : {L"zavtest_Beam2Brace", L"zavtest_derived", L"zavtest_flagged", L"zavtest_insertReference",
                           L"zavtest_notbuilt", L"zavtest_notbuilt_flagged"})
    EXPECT_NE(std::find(names.begin(), names.end(), CString(n)), names.end()) << n;
}

TEST(CommandRegistration, ANullCommandObjectIsRefused) {
  zavplat::Transcript::Instance().Clear();
  const std::size_t count = zavreg::LibraryCommandCount();
  const std::size_t refused = zavreg::RefusedCommandCount();
  {
    zavreg::CommandRegistration reg(L"zavtest_nullobject", nullptr);
    EXPECT_FALSE(reg.IsRegistered());
    EXPECT_FALSE(vDrawCmdAdministrator::HasCommand(L"zavtest_nullobject"));
    EXPECT_EQ(vDrawBaseCmd::m_StrToCmdMap.count(CString(L"zavtest_nullobject")), 0u);
    EXPECT_EQ(zavreg::LibraryCommandCount(), count);
    EXPECT_EQ(zavreg::RefusedCommandCount(), refused + 1);
  }
  EXPECT_TRUE(Logged(L"log", L"zavtest_nullobject"));
}

TEST(CommandRegistration, ASecondObjectForATakenNameIsRefused) {
  CTestCmdPlain other;
  const std::size_t count = zavreg::LibraryCommandCount();
  {
    zavreg::CommandRegistration reg(L"ZAVTEST_derived", &other);
    EXPECT_FALSE(reg.IsRegistered());
  }
  EXPECT_EQ(zavplat::FindCommand(L"zavtest_derived"), CTestCmdDerived::GlobalInstance());
  EXPECT_EQ(zavreg::LibraryCommandCount(), count);
}

TEST(CommandRegistration, ARegistrationEndsWithItsRecord) {
  CTestCmdPlain local;
  const std::size_t count = zavreg::LibraryCommandCount();
  {
    zavreg::CommandRegistration reg(L"zavtest_scoped", &local);
    EXPECT_TRUE(reg.IsRegistered());
    EXPECT_EQ(zavplat::FindCommand(L"zavtest_scoped"), &local);
    EXPECT_EQ(zavreg::LibraryCommandCount(), count + 1);
  }
  EXPECT_EQ(zavplat::FindCommand(L"zavtest_scoped"), nullptr);
  EXPECT_EQ(zavreg::LibraryCommandCount(), count);
}

TEST(CommandRegistration, ACommandNotBuiltYetRefusesToRunAndSaysSo) {
  zavplat::Transcript::Instance().Clear();
  EXPECT_TRUE(zavreg::IsPendingCommand(L"zavtest_NotBuilt"));
  EXPECT_FALSE(zavreg::IsPendingCommand(L"zavtest_derived"));
  const int before = g_runs;
  vDrawCmdAdministrator::RunCmdFromName(L"zavtest_notbuilt");
  EXPECT_EQ(g_runs, before);
  EXPECT_TRUE(Logged(L"prompt", zavreg::PendingCommandMessage(L"zavtest_notbuilt").str()));
  EXPECT_TRUE(Logged(L"log", L"command not available: zavtest_notbuilt"));
  EXPECT_EQ(zavplat::FindCommand(L"zavtest_notbuilt_flagged")->flags(), 32);
}
