#include <afx.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

struct Op {
  const char* name;
  const wchar_t* input;
  std::function<CString(CString&)> run;  // returns a text showing the result
  const wchar_t* expected;
};

CString Num(int v) { CString s; s.Format(L"%d", v); return s; }
CString With(int v, const CString& s) { return Num(v) + L"|" + s; }

TEST(CString, MembersBehaveAsMfc) {
  const Op ops[] = {
      {"Left clamps a negative count", L"abc", [](CString& s) { return s.Left(-2); }, L""},
      {"Left clamps a large count", L"abc", [](CString& s) { return s.Left(10); }, L"abc"},
      {"Right takes the tail", L"abcdef", [](CString& s) { return s.Right(2); }, L"ef"},
      {"Right clamps", L"abc", [](CString& s) { return s.Right(9); }, L"abc"},
      {"Mid from a negative start", L"abcdef", [](CString& s) { return s.Mid(-3, 2); }, L"ab"},
      {"Mid past the end", L"abc", [](CString& s) { return s.Mid(5); }, L""},
      {"Mid count clamped", L"abcdef", [](CString& s) { return s.Mid(4, 10); }, L"ef"},
      {"Find char from start", L"a.b.c", [](CString& s) { return Num(s.Find(L'.', 2)); }, L"3"},
      {"Find char from the end", L"abc", [](CString& s) { return Num(s.Find(L'c', 3)); }, L"-1"},
      {"Find text past the end", L"abc", [](CString& s) { return Num(s.Find(L"b", 4)); }, L"-1"},
      {"Find text", L"楼层楼层", [](CString& s) { return Num(s.Find(L"层楼")); }, L"1"},
      {"ReverseFind", L"a\\b\\c", [](CString& s) { return Num(s.ReverseFind(L'\\')); }, L"3"},
      {"FindOneOf", L"abc;d,e", [](CString& s) { return Num(s.FindOneOf(L",;")); }, L"3"},
      {"Replace counts", L"a--b--c", [](CString& s) { return With(s.Replace(L"--", L"+"), s); }, L"2|a+b+c"},
      {"Replace with empty old does nothing", L"abc", [](CString& s) { return With(s.Replace(L"", L"x"), s); }, L"0|abc"},
      {"Replace does not rescan its output", L"aaa", [](CString& s) { return With(s.Replace(L"a", L"aa"), s); }, L"3|aaaaaa"},
      {"Replace char", L"a.b.c", [](CString& s) { return With(s.Replace(L'.', L','), s); }, L"2|a,b,c"},
      {"Remove counts", L"a b c ", [](CString& s) { return With(s.Remove(L' '), s); }, L"3|abc"},
      {"Insert past the end appends", L"ab", [](CString& s) { return With(s.Insert(9, L"xy"), s); }, L"4|abxy"},
      {"Insert char at a negative index", L"ab", [](CString& s) { return With(s.Insert(-1, L'x'), s); }, L"3|xab"},
      {"Delete clamps", L"abcdef", [](CString& s) { return With(s.Delete(4, 10), s); }, L"4|abcd"},
      {"Delete past the end", L"abc", [](CString& s) { return With(s.Delete(5, 1), s); }, L"3|abc"},
      {"Trim whitespace", L" \t a b \r\n", [](CString& s) { return s.Trim(); }, L"a b"},
      {"TrimLeft set", L"xyxabc", [](CString& s) { return s.TrimLeft(L"xy"); }, L"abc"},
      {"TrimRight char", L"1.500", [](CString& s) { return s.TrimRight(L'0'); }, L"1.5"},
      {"MakeUpper folds ASCII only", L"abcé楼", [](CString& s) { return s.MakeUpper(); }, L"ABCé楼"},
      {"MakeLower", L"AbC", [](CString& s) { return s.MakeLower(); }, L"abc"},
      {"CompareNoCase equal", L"Beam", [](CString& s) { return Num(s.CompareNoCase(L"bEAM")); }, L"0"},
      {"CompareNoCase orders", L"abc", [](CString& s) { return Num(s.CompareNoCase(L"ABD")); }, L"-1"},
      {"Compare is ordinal", L"a", [](CString& s) { return Num(s.Compare(L"B")); }, L"1"},
      {"SpanIncluding", L"123abc", [](CString& s) { return s.SpanIncluding(L"0123456789"); }, L"123"},
      {"SpanExcluding", L"ab;cd", [](CString& s) { return s.SpanExcluding(L";"); }, L"ab"},
      {"Narrow text converts from GBK", L"", [](CString&) { return CString("\xc2\xa5\xb2\xe3"); }, L"楼层"},
      {"Narrow text with length", L"", [](CString&) { return CString("abcdef", 3); }, L"abc"},
  };
  for (const auto& op : ops) {
    CString s(op.input);
    EXPECT_EQ(op.run(s), CString(op.expected)) << op.name;
  }
}

TEST(CString, TokenizeSkipsDelimitersAndEndsWithMinusOne) {
  CString s(L",,a,,bc;d,");
  int pos = 0;
  std::vector<std::wstring> parts;
  for (CString t = s.Tokenize(L",;", pos); pos != -1; t = s.Tokenize(L",;", pos)) parts.push_back(t.str());
  EXPECT_EQ(parts, (std::vector<std::wstring>{L"a", L"bc", L"d"}));
  EXPECT_EQ(pos, -1);

  int start = 0;
  EXPECT_EQ(CString(L",,,").Tokenize(L",", start), L"");
  EXPECT_EQ(start, -1);
  start = 0;
  EXPECT_EQ(CString(L"ab").Tokenize(L"", start), L"ab");  // empty delimiters: the rest, then done
  EXPECT_EQ(CString(L"ab").Tokenize(L"", start), L"");
  EXPECT_EQ(start, -1);
}

TEST(CString, BufferKeepsContentAndReleaseCutsAtNull) {
  CString s(L"abc");
  wchar_t* p = s.GetBuffer(10);
  EXPECT_EQ(std::wstring(p), L"abc");
  wcscpy_s(p, 11, L"0123456789");
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"0123456789");
  p = s.GetBuffer(0);
  p[2] = 0;
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"01");
  s.GetBufferSetLength(5)[4] = L'x';
  s.ReleaseBuffer(5);
  EXPECT_EQ(s.GetLength(), 5);
  EXPECT_EQ(s[4], L'x');
}

TEST(CString, LoadStringFindsRegisteredTextsOnly) {
  zavplat::RegisterString(61001, L"楼层");
  CString s(L"old");
  EXPECT_TRUE(s.LoadString(61001));
  EXPECT_EQ(s, L"楼层");
  EXPECT_FALSE(s.LoadString(61002));
  EXPECT_TRUE(s.IsEmpty());
  zavplat::UnregisterString(61001);
}

TEST(CString, PrintsAsUtf8) {
  std::ostringstream os;
  PrintTo(CString(L"楼a"), &os);
  EXPECT_EQ(os.str(), "L\"楼a\"");
  EXPECT_EQ(CStringA(CString(L"楼层")).str(), "\xc2\xa5\xb2\xe3");
}

}  // namespace
