#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/transcript.h"
#include "testkit/utf8.h"

namespace {

using zavplat::Transcript;
using zavplat::TranscriptEntry;

class TranscriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t().Clear();
    t().Record(L"prompt", L"Pick a point");
    t().Record(L"command", L"BEAM");
    t().Record(L"msgbox", L"楼层已存在");
    t().Record(L"prompt", L"Next point");
  }
  void TearDown() override { t().Clear(); }
  static Transcript& t() { return Transcript::Instance(); }
};

TEST_F(TranscriptTest, ContainsInOrderAllowsGapsButNotReordering) {
  struct Case { std::vector<TranscriptEntry> expected; bool found; };
  const std::vector<Case> cases = {
      {{}, true},
      {{{L"prompt", L"Pick a point"}, {L"prompt", L"Next point"}}, true},
      {{{L"command", L"BEAM"}, {L"msgbox", L"楼层已存在"}}, true},
      {{{L"prompt", L"Next point"}, {L"prompt", L"Pick a point"}}, false},
      {{{L"msgbox", L"BEAM"}}, false},                  // category matters
      {{{L"prompt", L"Pick a"}}, false},                // whole text, not a part
      {{{L"command", L"BEAM"}, {L"command", L"BEAM"}}, false},  // each entry used once
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(t().ContainsInOrder(cases[i].expected), cases[i].found) << "case " << i;
}

TEST_F(TranscriptTest, CountsByCategoryAndDumpsOneLinePerEntry) {
  EXPECT_EQ(t().Count(L"prompt"), 2u);
  EXPECT_EQ(t().Count(L"regen"), 0u);
  EXPECT_EQ(t().Dump(),
            L"prompt: Pick a point\ncommand: BEAM\nmsgbox: 楼层已存在\nprompt: Next point\n");
  t().Clear();
  EXPECT_TRUE(t().Entries().empty());
  EXPECT_EQ(t().Dump(), L"");
}

TEST_F(TranscriptTest, EchoPrintsEachEntryAsUtf8) {
  ::testing::internal::CaptureStdout();
  t().SetEcho(true);
  t().Record(L"echo", L"层 1");
  t().SetEcho(false);
  t().Record(L"echo", L"silent");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "echo: \xE5\xB1\x82 1\n");
}

TEST(Utf8, RoundTripsAndReplacesBrokenSequences) {
  const std::string text = "a\xC3\xA9\xE6\xA5\xBC\xF0\x9F\x98\x80";  // a é 楼 😀
  EXPECT_EQ(zavplat::WideFromUtf8(text), L"a\u00e9\u697c\U0001F600");
  EXPECT_EQ(zavplat::Utf8FromWide(zavplat::WideFromUtf8(text)), text);
  EXPECT_EQ(zavplat::WideFromUtf8("x\xE6\xA5"), L"x\uFFFD\uFFFD");  // cut short
  EXPECT_EQ(zavplat::WideFromUtf8("\xC0\x80"), L"\uFFFD\uFFFD");    // overlong
}

}  // namespace
