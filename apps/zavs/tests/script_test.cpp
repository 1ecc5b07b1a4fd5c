#include <gtest/gtest.h>

#include "script.h"

namespace {

struct TokCase {
  std::wstring line;
  std::vector<std::wstring> texts;
  std::vector<bool> quoted;
};

TEST(ScriptTokens, SplitsWordsQuotesAndComments) {
  const std::vector<TokCase> cases = {
      {L"answer point 1 2", {L"answer", L"point", L"1", L"2"}, {false, false, false, false}},
      {L"  echo \"a b\"  # note", {L"echo", L"a b"}, {false, true}},
      {L"echo \"say \\\"hi\\\" \\\\ x\"", {L"echo", L"say \"hi\" \\ x"}, {false, true}},
      {L"expect prompt \"输入插入点\"", {L"expect", L"prompt", L"输入插入点"}, {false, false, true}},
      {L"echo \"\"", {L"echo", L""}, {false, true}},
      {L"echo \"#not a comment\"", {L"echo", L"#not a comment"}, {false, true}},
      {L"answer pick id#3", {L"answer", L"pick", L"id#3"}, {false, false, false}},
      {L"# whole line", {}, {}},
      {L"\t", {}, {}},
  };
  for (const auto& c : cases) {
    std::vector<zavs::Token> tokens;
    std::wstring error;
    ASSERT_TRUE(zavs::Tokenize(c.line, tokens, error)) << error.size();
    ASSERT_EQ(tokens.size(), c.texts.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      EXPECT_EQ(tokens[i].text, c.texts[i]);
      EXPECT_EQ(tokens[i].quoted, c.quoted[i]);
    }
  }
}

TEST(ScriptTokens, RejectsMalformedQuotes) {
  for (const std::wstring line : {L"echo \"open", L"echo \"a\"b", L"echo a\"b\"", L"echo \"\\q\"",
                                  L"echo \"ends in \\"}) {
    std::vector<zavs::Token> tokens;
    std::wstring error;
    EXPECT_FALSE(zavs::Tokenize(line, tokens, error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(ScriptFile, KeepsLineNumbersAndHandlesBomAndCrlf) {
  std::vector<zavs::ScriptLine> lines;
  zavs::ScriptError error;
  ASSERT_TRUE(zavs::ParseScript("\xEF\xBB\xBF# c\r\necho \"\xE6\xA5\xBC\"\r\n\r\nrun x", lines, error));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 2);
  EXPECT_EQ(lines[0].tokens[1].text, L"楼");
  EXPECT_EQ(lines[1].number, 4);
  EXPECT_EQ(lines[1].source, L"run x");

  EXPECT_FALSE(zavs::ParseScript("echo a\n\necho \"x\n", lines, error));
  EXPECT_EQ(error.line, 3);
}

}  // namespace
