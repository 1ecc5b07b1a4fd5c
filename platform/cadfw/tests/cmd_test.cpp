#include "test_support.h"

using zavplat::Answer;
using zavplat::AnswerKind;
using zavplat::Transcript;

namespace {

std::vector<std::wstring>& Runs() {
  static std::vector<std::wstring> r;
  return r;
}

struct NamedCmd : vDrawBaseCmd {
  explicit NamedCmd(const wchar_t* n) : n_(n) {}
  void Do() override { Runs().push_back(n_); }
  const wchar_t* n_;
};

struct RefusingCmd : vDrawBaseCmd {
  int IsCommandValid() override { return 0; }
  void Do() override { Runs().push_back(L"refused ran"); }
};

struct OuterCmd : vDrawBaseCmd {
  void Do() override {
    Runs().push_back(L"outer start");
    m4vInterfaceMgr::RunCmdFromName(L"ZAV_TEST_INNER");
    Runs().push_back(L"outer end");
  }
};

// Waits for a point; an action during the wait starts another command.
struct WaitingCmd : vDrawBaseCmd {
  void Do() override {
    m4vPoint3d p;
    result = m4vInterfaceMgr::GetSCPoint(p, nullptr, L"输入插入点");
    m4vInterfaceMgr::GetNextCmdName(next);
    Runs().push_back(L"waiting done");
  }
  int result = -1;
  CString next;
};

NamedCmd g_inner(L"inner");
NamedCmd g_later(L"later");
RefusingCmd g_refusing;
OuterCmd g_outer;
WaitingCmd g_waiting;
vDrawRegistCommand r1(L"zav_Test_Inner", &g_inner);
vDrawRegistCommand r2(L"zav_test_later", &g_later, 2);
vDrawRegistCommand r3(L"zav_test_refusing", &g_refusing);
vDrawRegistCommand r4(L"zav_test_outer", &g_outer);
vDrawRegistCommand r5(L"zav_test_waiting", &g_waiting);

int g_runtimeRuns = 0, g_undoCalls = 0, g_redoCalls = 0;

}  // namespace

TEST_F(Framework, StaticRegistrationsLandInTheOneRegistry) {
  EXPECT_EQ(zavplat::RegisteredCommandCount(), 5u);
  EXPECT_EQ(vDrawBaseCmd::m_StrToCmdMap.count(L"zav_Test_Inner"), 1u);  // kept as written
  EXPECT_EQ(g_later.flags(), 2);
  EXPECT_EQ(g_inner.flags(), -1);
}

TEST_F(Framework, CommandNamesAreFoundWithoutCaseAndUnknownNamesDoNothing) {
  Runs().clear();
  EXPECT_EQ(m4vInterfaceMgr::RunCmdFromName(L"ZAV_TEST_INNER"), 1);
  EXPECT_EQ(vDrawCmdAdministrator::RunCmdFromName(L"zav_test_inner"), 1);
  EXPECT_EQ(m4vInterfaceMgr::RunCmdFromName(L"zav_no_such_command"), 0);
  EXPECT_EQ(Runs(), (std::vector<std::wstring>{L"inner", L"inner"}));
  EXPECT_EQ(Transcript::Instance().Count(L"command"), 2u);
}

TEST_F(Framework, ACommandThatIsNotValidDoesNotRun) {
  Runs().clear();
  EXPECT_EQ(m4vInterfaceMgr::RunCmdFromName(L"zav_test_refusing"), 0);
  EXPECT_TRUE(Runs().empty());
}

TEST_F(Framework, NestedRunsAreSynchronous) {
  Runs().clear();
  m4vInterfaceMgr::RunCmdFromName(L"zav_test_outer");
  EXPECT_EQ(Runs(), (std::vector<std::wstring>{L"outer start", L"inner", L"outer end"}));
  EXPECT_TRUE(Transcript::Instance().ContainsInOrder({{L"command", L"zav_test_outer"}, {L"command", L">zav_Test_Inner"}}));
  EXPECT_EQ(zavplat::CommandDepth(), 0);
}

TEST_F(Framework, AbortingRunAbortsTheWaitThenRunsAfterTheCommandUnwinds) {
  Runs().clear();
  Answer act;
  act.kind = AnswerKind::Action;
  act.during = [] {
    Runs().push_back(L"during");
    m4vInterfaceMgr::RunCmdAbortCurSCOperator(L"zav_test_later", 1, 0);
  };
  Push(act);
  m4vInterfaceMgr::RunCmdFromName(L"zav_test_waiting");
  EXPECT_EQ(g_waiting.result, kInputCancel);
  EXPECT_EQ(Runs(), (std::vector<std::wstring>{L"during", L"waiting done", L"later"}));
  std::vector<zavplat::TranscriptEntry> expected{
      {L"command", L"zav_test_waiting"}, {L"prompt", L"输入插入点"}, {L"command", L"zav_test_later"}};
  EXPECT_TRUE(Transcript::Instance().ContainsInOrder(expected));
}

TEST_F(Framework, RuntimeCommandsRunAndHearUndoOfTheirSteps) {
  g_runtimeRuns = g_undoCalls = g_redoCalls = 0;
  static TestBlock* target = nullptr;
  target = AddBlock();
  db->ClearUndoData();
  ASSERT_TRUE(vDrawCmdAdministrator::AddCommand(
      L"cmd_test_step",
      [] {
        ++g_runtimeRuns;
        m4vDbAdministrator::BeginReadyUndo(L"cmd_test_step");
        target->OpenforWrite();
        target->length = 77;
        target->Close();
        m4vDbAdministrator::EndReadyUndo();
      },
      nullptr, [] { ++g_undoCalls; }, [] { ++g_redoCalls; }, 5));
  EXPECT_FALSE(vDrawCmdAdministrator::AddCommand(L"CMD_TEST_STEP", nullptr, nullptr, nullptr, nullptr, 5));
  EXPECT_EQ(m4vInterfaceMgr::RunCmdFromName(L"Cmd_Test_Step"), 1);
  EXPECT_EQ(g_runtimeRuns, 1);
  CString step;
  ASSERT_EQ(m4vInterfaceMgr::Undo(step), 1);
  EXPECT_EQ(step, CString(L"cmd_test_step"));
  EXPECT_EQ(g_undoCalls, 1);
  m4vInterfaceMgr::Redo(step);
  EXPECT_EQ(g_redoCalls, 1);
  vDrawCmdAdministrator::RemoveCommand(L"cmd_test_step");
}

TEST_F(Framework, ChangesOfACommandWithoutStepFormOneStepNamedAfterIt) {
  static TestBlock* a = nullptr;
  static TestBlock* b = nullptr;
  a = AddBlock();
  b = AddBlock();
  db->ClearUndoData();
  vDrawCmdAdministrator::AddCommand(L"cmd_test_two", [] {
    a->OpenforWrite(); a->length = 1; a->Close();
    b->OpenforWrite(); b->length = 2; b->Close();
  }, nullptr, nullptr, nullptr, 5);
  m4vInterfaceMgr::RunCmdFromName(L"cmd_test_two");
  EXPECT_EQ(db->UndoCount(), 1);
  CString step;
  m4vInterfaceMgr::Undo(step);
  EXPECT_EQ(step, CString(L"cmd_test_two"));
  EXPECT_EQ(a->length, 1000);
  EXPECT_EQ(b->length, 1000);
  vDrawCmdAdministrator::RemoveCommand(L"cmd_test_two");
}

TEST_F(Framework, TheNextCommandIsTheOneQueuedBehindTheRunningCommand) {
  Answer act;
  act.kind = AnswerKind::Action;
  act.during = [] { m4vInterfaceMgr::RunCmdAbortCurSCOperator(L"zav_test_later", 1, 0); };
  Push(act);
  m4vInterfaceMgr::RunCmdFromName(L"zav_test_waiting");
  EXPECT_EQ(g_waiting.next, CString(L"zav_test_later"));
  CString after = L"x";
  m4vInterfaceMgr::GetNextCmdName(after);  // the queue ran: nothing is next
  EXPECT_TRUE(after.IsEmpty());
  Answer point;
  point.kind = AnswerKind::Point;
  Push(point);
  m4vInterfaceMgr::RunCmdFromName(L"zav_test_waiting");
  EXPECT_TRUE(g_waiting.next.IsEmpty());
}

TEST_F(Framework, SelectionLookAndPropertyRefreshAreKeptUntilTheWorkspaceResets) {
  EXPECT_EQ(m4vInterfaceMgr::GetColorSelected().colorMethod(), m4vDbColor::kByLayer);
  m4vInterfaceMgr::SetColorSelected(m4vDbColor::fromRGB(255, 255, 0));
  EXPECT_EQ(m4vInterfaceMgr::GetColorSelected().rgb(), RGB(255, 255, 0));
  m4vInterfaceMgr::setFirstSelectDone(true);
  EXPECT_TRUE(m4vInterfaceMgr::isFirstSelectDone());
  TestBlock* b = AddBlock();
  m4vInterfaceMgr::RefreshProperty(b);
  EXPECT_EQ(zavplat::Counters().refreshProperty, 1);
  EXPECT_EQ(zavplat::LastPropertyBlock(), b);
  vDrawDbMText text;
  text.setContents(L"A\\PB");
  text.setLocation(m4vPoint3d(1, 2, 0));
  EXPECT_EQ(text.contents(), CString(L"A\\PB"));
  EXPECT_EQ(text.location().y, 2);
  zavplat::ResetFramework();
  EXPECT_EQ(m4vInterfaceMgr::GetColorSelected().colorMethod(), m4vDbColor::kByLayer);
  EXPECT_FALSE(m4vInterfaceMgr::isFirstSelectDone());
  EXPECT_EQ(zavplat::LastPropertyBlock(), nullptr);
}
