#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/answers.h"
#include "testkit/scripted_input.h"
#include "testkit/transcript.h"

namespace {

using zavplat::Answer;
using zavplat::AnswerKind;
using zavplat::ScriptedInput;
namespace A = zavplat::answers;

// Plain fixture (not the gtest guard): these tests look at failures themselves.
class ScriptedInputTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    in().Clear();
    in().ClearFailures();
    in().SetStrict(false);
    in().SetFailureHandler(nullptr);
  }
  static ScriptedInput& in() { return ScriptedInput::Instance(); }
};

TEST_F(ScriptedInputTest, EachKindIsHandedToACallWaitingForIt) {
  struct Case { Answer answer; AnswerKind kind; };
  std::vector<Case> cases = {
      {A::Point(1, 2, 3), AnswerKind::Point},       {A::PickRef(L"beam 3"), AnswerKind::Pick},
      {A::PickWindow(0, 0, 5, 5), AnswerKind::Pick}, {A::Key(27), AnswerKind::Key},
      {A::Value(L"12.5"), AnswerKind::Value},        {A::MsgBox(6), AnswerKind::MessageBox},
      {A::File(L"C:\\a.ini"), AnswerKind::FileName}, {A::DialogAction(L"click 1"), AnswerKind::Dialog},
  };
  for (auto& c : cases) in().Push(c.answer);
  for (auto& c : cases) {
    auto got = in().Take(c.kind, L"prompt");
    ASSERT_TRUE(got.has_value()) << zavplat::AnswerKindName(c.kind);
    EXPECT_EQ(got->kind, c.kind);
  }
  EXPECT_EQ(in().Pending(), 0u);
  EXPECT_TRUE(in().Failures().empty());
}

TEST_F(ScriptedInputTest, AnswerKeepsItsPayload) {
  in().Push(A::Point(1.5, -2, 7));
  in().Push(A::Key(13, true));
  in().Push(A::PickWindow(0, 1, 2, 3));
  auto p = in().Take(AnswerKind::Point, L"p");
  auto k = in().Take(AnswerKind::Key, L"k");
  auto w = in().Take(AnswerKind::Pick, L"w");
  ASSERT_TRUE(p && k && w);
  EXPECT_EQ(p->x, 1.5); EXPECT_EQ(p->y, -2); EXPECT_EQ(p->z, 7);
  EXPECT_EQ(k->code, 13); EXPECT_TRUE(k->ctrl);
  EXPECT_EQ(w->pickShape, zavplat::PickShape::Window);
  EXPECT_EQ(w->coords, (std::vector<double>{0, 1, 2, 3}));
}

TEST_F(ScriptedInputTest, EmptyQueueAnswersLikeCancelAndFailsOnlyInStrictMode) {
  EXPECT_FALSE(in().Take(AnswerKind::Point, L"Pick a point").has_value());
  EXPECT_TRUE(in().Failures().empty());

  std::vector<std::wstring> seen;
  in().SetFailureHandler([&](const std::wstring& m) { seen.push_back(m); });
  in().SetStrict(true);
  EXPECT_TRUE(in().Strict());
  EXPECT_FALSE(in().Take(AnswerKind::Point, L"Pick a point").has_value());
  ASSERT_EQ(in().Failures().size(), 1u);
  EXPECT_EQ(in().Failures()[0], L"no answer for: Pick a point");
  EXPECT_EQ(seen, in().Failures());
}

TEST_F(ScriptedInputTest, MismatchedKindFailsNamingBothKindsAndThePromptAndKeepsTheAnswer) {
  in().Push(A::Value(L"3"));
  EXPECT_FALSE(in().Take(AnswerKind::Point, L"Insertion point").has_value());
  ASSERT_EQ(in().Failures().size(), 1u);
  const std::wstring& m = in().Failures()[0];
  EXPECT_NE(m.find(L"point"), std::wstring::npos) << "expected kind";
  EXPECT_NE(m.find(L"value"), std::wstring::npos) << "queued kind";
  EXPECT_NE(m.find(L"Insertion point"), std::wstring::npos) << "prompt";
  EXPECT_EQ(in().Pending(), 1u);
  auto v = in().Take(AnswerKind::Value, L"Count");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->text, L"3");
}

TEST_F(ScriptedInputTest, TakeAnyAcceptsEachListedKindAndNamesThemOnMismatch) {
  in().Push(A::Key(27));
  in().Push(A::Point(1, 1));
  in().Push(A::MsgBox(1));
  const std::vector<AnswerKind> pointOrKey = {AnswerKind::Point, AnswerKind::Key};
  EXPECT_EQ(in().TakeAny(pointOrKey, L"next")->kind, AnswerKind::Key);
  EXPECT_EQ(in().TakeAny(pointOrKey, L"next")->kind, AnswerKind::Point);
  EXPECT_FALSE(in().TakeAny(pointOrKey, L"next point").has_value());
  ASSERT_EQ(in().Failures().size(), 1u);
  EXPECT_NE(in().Failures()[0].find(L"point or key"), std::wstring::npos);
  EXPECT_NE(in().Failures()[0].find(L"msgbox"), std::wstring::npos);
  in().Clear();
}

TEST_F(ScriptedInputTest, LeadingActionsRunFirstThenTheAnswerIsHandedOver) {
  std::vector<std::string> order;
  in().Push(A::Action([&] { order.push_back("a1"); }));
  in().Push(A::Action([&] { order.push_back("a2"); }));
  in().Push(A::With(A::Point(0, 0), [&] { order.push_back("during"); }));
  in().Push(A::Action([&] { order.push_back("a3"); }));
  auto p = in().Take(AnswerKind::Point, L"p");
  order.push_back("returned");
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->during) << "the callable has run and is not handed over";
  EXPECT_EQ(order, (std::vector<std::string>{"a1", "a2", "during", "returned"}));
  EXPECT_EQ(in().Pending(), 1u) << "a trailing action waits for the next call";
  EXPECT_FALSE(in().Take(AnswerKind::Key, L"k").has_value());
  EXPECT_EQ(order.back(), "a3");
  EXPECT_TRUE(in().Failures().empty());
}

TEST_F(ScriptedInputTest, OnlyActionsQueuedRunAndThenTheQueueIsEmpty) {
  int ran = 0;
  in().SetStrict(true);
  in().Push(A::Action([&] { ++ran; }));
  EXPECT_FALSE(in().Take(AnswerKind::Value, L"Name").has_value());
  EXPECT_EQ(ran, 1);
  ASSERT_EQ(in().Failures().size(), 1u);
  EXPECT_EQ(in().Failures()[0], L"no answer for: Name");
}

// A dialog opened by one call asks for input of its own before the outer call gets its answer.
TEST_F(ScriptedInputTest, CallableMayTakeAnswersOfItsOwnWithoutDisturbingTheQueue) {
  std::vector<std::wstring> inner;
  auto nested = [&] {
    auto v = in().Take(AnswerKind::Value, L"inner value");
    inner.push_back(v ? v->text : L"<none>");
    // An inner callable, two levels deep, with an action in front of it.
    auto k = in().Take(AnswerKind::Key, L"inner key");
    inner.push_back(k ? std::to_wstring(k->code) : L"<none>");
  };
  in().Push(A::Action([&] { in().Take(AnswerKind::MessageBox, L"confirm"); }));
  in().Push(A::MsgBox(1));
  in().Push(A::With(A::File(L"outer.txt"), nested));
  in().Push(A::Value(L"inner-1"));
  in().Push(A::Action([&] { inner.push_back(L"act"); }));
  in().Push(A::With(A::Key(13), [&] {
    auto p = in().Take(AnswerKind::Point, L"deep");
    inner.push_back(p ? std::to_wstring(static_cast<int>(p->x)) : L"<none>");
  }));
  in().Push(A::Point(42, 0));
  in().Push(A::Value(L"after"));

  auto f = in().Take(AnswerKind::FileName, L"outer file");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->text, L"outer.txt");
  EXPECT_EQ(inner, (std::vector<std::wstring>{L"inner-1", L"act", L"42", L"13"}));
  auto after = in().Take(AnswerKind::Value, L"after");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->text, L"after");
  EXPECT_EQ(in().Pending(), 0u);
  EXPECT_TRUE(in().Failures().empty());
}

TEST_F(ScriptedInputTest, CallableMayQueueFurtherAnswers) {
  in().Push(A::Action([&] { in().Push(A::Value(L"late")); }));
  auto v = in().Take(AnswerKind::Value, L"v");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->text, L"late");
}

// A refusal is an error entry; the refused command's answers go with it, its further waits are
// cancelled without a strict-mode failure, and the next answer queued (or the command's end)
// lets waits take answers again.
TEST_F(ScriptedInputTest, ARefusalDropsTheQueuedAnswersUntilTheScriptGoesOn) {
  auto& log = zavplat::Transcript::Instance();
  log.Clear();
  in().SetStrict(true);
  in().Push(A::PickRef(L"node@0,0"));
  in().Push(A::Key(27));
  in().Refuse(L"b=-500: out of range");
  EXPECT_EQ(in().Pending(), 0u);
  EXPECT_EQ(in().Refusals(), 1u);
  EXPECT_FALSE(in().Take(AnswerKind::Pick, L"pick").has_value());
  EXPECT_TRUE(in().Failures().empty());
  EXPECT_TRUE(log.ContainsInOrder({{L"error", L"b=-500: out of range"},
                                   {L"input", L"2 unused answer(s) dropped with the refusal"}}));
  in().Push(A::Value(L"b=500 h=500"));
  EXPECT_TRUE(in().Take(AnswerKind::Value, L"words").has_value());

  in().Refuse(L"h=0: out of range");  // nothing queued: nothing to drop
  EXPECT_EQ(log.Count(L"input"), 1u);
  in().EndRefusal();
  EXPECT_FALSE(in().Take(AnswerKind::Pick, L"pick").has_value());
  EXPECT_EQ(in().Failures(), std::vector<std::wstring>{L"no answer for: pick"});
  log.Clear();
}

TEST_F(ScriptedInputTest, KindNamesAreDistinct) {
  const AnswerKind all[] = {AnswerKind::Point, AnswerKind::Pick, AnswerKind::Key,
                            AnswerKind::Value, AnswerKind::MessageBox, AnswerKind::FileName,
                            AnswerKind::Dialog, AnswerKind::Action};
  for (auto a : all)
    for (auto b : all) {
      if (a == b) continue;
      EXPECT_STRNE(zavplat::AnswerKindName(a), zavplat::AnswerKindName(b));
    }
}

}  // namespace

namespace {

TEST(DescribeAnswer, ShowsKindAndPayload) {
  namespace A = zavplat::answers;
  struct Case { zavplat::Answer answer; std::wstring text; };
  const std::vector<Case> cases = {
      {A::Point(1.5, -2, 0), L"point 1.5 -2 0"},
      {A::Point(0.1, 1e-7, 3), L"point 0.1 1e-07 3"},
      {A::PickRef(L"id 1203"), L"pick ref \"id 1203\""},
      {A::PickWindow(0, 0, 10, 5), L"pick window 0 0 10 5"},
      {A::Key(13, true), L"key 13 ctrl"},
      {A::MsgBox(6), L"msgbox 6"},
      {A::File(L""), L"file cancel"},
      {A::File(L"/p/a.zav"), L"file \"/p/a.zav\""},
      {A::Value(L"楼层"), L"value \"楼层\""},
      {A::Action([] {}), L"action"},
      {A::With(A::Key(27), [] {}), L"key 27 (with action)"},
  };
  for (const auto& c : cases) EXPECT_EQ(zavplat::DescribeAnswer(c.answer), c.text);
}

}  // namespace
