#include <afx.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

using zavplat::FmtArg;

struct Case {
  const wchar_t* format;
  std::vector<FmtArg> args;
  const wchar_t* expected;
};

std::wstring FormatCase(const Case& c) { return zavplat::FormatWide(c.format, c.args.data(), c.args.size()); }

TEST(Formatter, WideDialect) {
  const char* gbk = "\xc2\xa5\xb2\xe3";  // 楼层
  int local = 0;
  const CString wall(L"墙");  // arguments must outlive the table: FmtArg keeps their pointers
  const Case cases[] = {
      {L"%d|%5d|%-5d|%05d|%+d|% d", {42, 42, 42, -42, 7, 7}, L"42|   42|42   |-0042|+7| 7"},
      {L"%i %u %x %X %o", {-1, -1, 255, 255, 8}, L"-1 4294967295 ff FF 10"},
      {L"%ld", {4294967297LL}, L"1"},
      {L"%lu", {-1LL}, L"4294967295"},
      {L"%I64d %lld %I64u", {4294967297LL, -5000000000LL, 18446744073709551615ULL}, L"4294967297 -5000000000 18446744073709551615"},
      {L"%I32d", {4294967297LL}, L"1"},
      {L"%hd %hu %hhd", {70000, -1, 300}, L"4464 65535 44"},
      {L"%#x %#o", {255, 8}, L"0xff 010"},
      {L"%*d|%-*d|%.*f", {4, 7, 3, 7, 2, 1.005}, L"   7|7  |1.00"},
      {L"%*d", {-4, 7}, L"7   "},
      {L"%s and %s", {L"楼层", wall}, L"楼层 and 墙"},
      {L"%S", {gbk}, L"楼层"},
      {L"%hs|%ls|%ws", {gbk, L"a", L"b"}, L"楼层|a|b"},
      {L"%s", {gbk}, L"楼层"},  // narrow text given to %s still converts from GBK
      {L"%S", {L"wide"}, L"wide"},
      {L"[%6s][%-6s][%.2s]", {L"ab", L"ab", L"abcd"}, L"[    ab][ab    ][ab]"},
      {L"%c%c%C", {L'楼', 65, 'z'}, L"楼Az"},
      {L"%s", {static_cast<const wchar_t*>(nullptr)}, L"(null)"},
      {L"100%%", {}, L"100%"},
      {L"%d %s %f|", {}, L"0  0.000000|"},  // missing arguments
      {L"%f", {3}, L"3.000000"},             // an int given to %f is its value
      {L"%d", {3.9}, L"3"},                  // a real given to %d is truncated
      {L"%s", {12}, L"12"},
      {L"%e|%E|%g|%G", {12345.678, 0.000123, 0.0001, 1e20}, L"1.234568e+04|1.230000E-04|0.0001|1E+20"},
      {L"%g %g %g", {100000.0, 1000000.0, 0.5}, L"100000 1e+06 0.5"},
      {L"%10.3f|%-10.1e|", {3.14159, 2.5}, L"     3.142|2.5e+00   |"},
      {L"%p", {static_cast<const void*>(reinterpret_cast<void*>(0x12ab))}, L"00000000000012AB"},
      {L"%q %", {1}, L"%q %"},
      {L"%d%%%d", {1, 2}, L"1%2"},
      {L"%x", {&local}, nullptr},  // only must not crash
  };
  for (const auto& c : cases) {
    std::wstring got = FormatCase(c);
    if (c.expected) {
      EXPECT_EQ(got, c.expected) << "format " << CStringA(CString(c.format)).str();
    }
  }
}

TEST(Formatter, FixedAndGeneralRoundAsTheCLibrary) {
  const double values[] = {2.675, 0.125, 0.375, 1.005, 2.5, -0.5, 1e-7, 123456789.125, 0.1 + 0.2, 1.0 / 3};
  const char* specs[] = {"%.2f", "%.0f", "%.1f", "%g", "%.3g", "%10.4e"};
  for (double v : values)
    for (const char* spec : specs) {
      char expected[64];
      std::snprintf(expected, sizeof expected, spec, v);
      EXPECT_EQ(zavplat::FormatA(spec, v), expected) << spec << " of " << v;
      EXPECT_EQ(CStringA(CString(zavplat::FormatW(CString(spec).GetString(), v))).str(), expected);
    }
  EXPECT_EQ(zavplat::FormatA("%.2f", 2.675), "2.67");  // 2.675 is stored below the tie
  EXPECT_EQ(zavplat::FormatA("%.2f", 0.125), "0.12");  // exact tie rounds to even
}

TEST(Formatter, NarrowDialectSwapsStringKinds) {
  EXPECT_EQ(zavplat::FormatA("%s-%S", "\xc2\xa5", L"层"), "\xc2\xa5-\xb2\xe3");
  EXPECT_EQ(zavplat::FormatA("%ld|%I64d|%c%C", 4294967297LL, 4294967297LL, 'a', L'b'), "1|4294967297|ab");
  EXPECT_EQ(zavplat::FormatA("%-4s|%04d", "a", 7), "a   |0007");
}

TEST(Formatter, CStringFormatAndAppendFormat) {
  CString s;
  s.Format(L"第%d层 %s", 3, CString(L"梁"));
  s.AppendFormat(L" %.1f", 2.25);
  EXPECT_EQ(s, L"第3层 梁 2.2");
}

}  // namespace
