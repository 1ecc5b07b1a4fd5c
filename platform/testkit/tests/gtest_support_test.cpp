#include "testkit/gtest_support.h"

#include <gtest/gtest-spi.h>

namespace {

using zavplat::AnswerKind;
using zavplat::ScriptedInput;
using zavplat::testing::ScriptedInputGuard;
using zavplat::testing::ScriptedTest;
using zavplat::testing::TranscriptHas;
namespace A = zavplat::answers;

TEST(ScriptedInputGuardTest, StartsCleanAndStrict) {
  ScriptedInput::Instance().Push(A::Key(1));
  zavplat::Transcript::Instance().Record(L"old", L"entry");
  ScriptedInputGuard guard;
  EXPECT_EQ(ScriptedInput::Instance().Pending(), 0u);
  EXPECT_TRUE(ScriptedInput::Instance().Strict());
  EXPECT_TRUE(zavplat::Transcript::Instance().Entries().empty());
}

TEST(ScriptedInputGuardTest, ReportsAnUnansweredPromptAsATestFailure) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedInputGuard guard;
        ScriptedInput::Instance().Take(AnswerKind::Point, L"Base point");
      },
      "no answer for: Base point");
}

TEST(ScriptedInputGuardTest, ReportsUnusedAnswersAtTheEnd) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedInputGuard guard;
        ScriptedInput::Instance().Push(A::Value(L"x"));
      },
      "1 answer(s) left unused");
  EXPECT_EQ(ScriptedInput::Instance().Pending(), 0u);
  EXPECT_FALSE(ScriptedInput::Instance().Strict());
}

class ScriptedFixtureTest : public ScriptedTest {};

TEST_F(ScriptedFixtureTest, TranscriptHasShowsTheTranscriptWhenAnEntryIsMissing) {
  Queue(A::Value(L"3"));
  ASSERT_TRUE(ScriptedInput::Instance().Take(AnswerKind::Value, L"Count"));
  Log().Record(L"prompt", L"Count");
  EXPECT_TRUE(TranscriptHas({{L"prompt", L"Count"}}));
  auto r = TranscriptHas({{L"prompt", L"Other"}});
  EXPECT_FALSE(r);
  EXPECT_NE(std::string(r.message()).find("prompt: Count"), std::string::npos);
}

}  // namespace
