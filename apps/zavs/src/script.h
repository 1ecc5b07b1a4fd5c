// The zavs script text: lines of whitespace-separated tokens, "quoted strings" (escapes for a
// quote, a backslash, newline and tab), # comments at the start of a token, UTF-8.
#pragma once
#include <string>
#include <vector>

namespace zavs {

struct Token {
  std::wstring text;
  bool quoted = false;
};

struct ScriptLine {
  int number = 0;            // 1-based line in the file
  std::wstring source;       // the line as written, for echo and messages
  std::vector<Token> tokens; // never empty: blank and comment-only lines are dropped
};

// Splits one line. On a malformed line returns false and says why in `error`.
bool Tokenize(const std::wstring& line, std::vector<Token>& tokens, std::wstring& error);

struct ScriptError {
  int line = 0;
  std::wstring message;
};

// Splits a whole file (UTF-8, optional byte-order mark, LF or CRLF line ends).
// Returns false at the first malformed line.
bool ParseScript(const std::string& utf8, std::vector<ScriptLine>& lines, ScriptError& error);

}  // namespace zavs
