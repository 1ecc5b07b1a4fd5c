#include "script.h"

#include <cwctype>

#include "testkit/utf8.h"

namespace zavs {

bool Tokenize(const std::wstring& line, std::vector<Token>& tokens, std::wstring& error) {
  tokens.clear();
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (i < n) {
    while (i < n && std::iswspace(line[i])) ++i;
    if (i == n || line[i] == L'#') break;
    Token token;
    if (line[i] == L'"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        wchar_t c = line[i++];
        if (c == L'"') { closed = true; break; }
        if (c == L'\\') {
          if (i == n) break;
          wchar_t e = line[i++];
          if (e == L'"' || e == L'\\') token.text.push_back(e);
          else if (e == L'n') token.text.push_back(L'\n');
          else if (e == L't') token.text.push_back(L'\t');
          else {
            error = std::wstring(L"unknown escape \\") + e;
            return false;
          }
          continue;
        }
        token.text.push_back(c);
      }
      if (!closed) {
        error = L"unterminated quoted string";
        return false;
      }
      if (i < n && !std::iswspace(line[i]) && line[i] != L'#') {
        error = L"a quoted string must be followed by a space";
        return false;
      }
    } else {
      while (i < n && !std::iswspace(line[i])) {
        if (line[i] == L'"') {
          error = L"a quote inside a word: put the whole argument in quotes";
          return false;
        }
        token.text.push_back(line[i++]);
      }
    }
    tokens.push_back(std::move(token));
  }
  return true;
}

bool ParseScript(const std::string& utf8, std::vector<ScriptLine>& lines, ScriptError& error) {
  lines.clear();
  std::size_t start = 0;
  if (utf8.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
  int number = 0;
  while (start <= utf8.size()) {
    std::size_t end = utf8.find('\n', start);
    if (end == std::string::npos) end = utf8.size();
    std::string raw = utf8.substr(start, end - start);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    ++number;
    ScriptLine line;
    line.number = number;
    line.source = zavplat::WideFromUtf8(raw);
    std::wstring message;
    if (!Tokenize(line.source, line.tokens, message)) {
      error = {number, message};
      return false;
    }
    if (!line.tokens.empty()) lines.push_back(std::move(line));
    if (end == utf8.size()) break;
    start = end + 1;
  }
  return true;
}

}  // namespace zavs
