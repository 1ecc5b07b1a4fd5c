#include <afx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <cmath>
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
      {L"%e|%E|%g|%G", {12345.678, 0.000123, 0.0001, 1e20}, L"1.234568e+004|1.230000E-004|0.0001|1E+020"},
      {L"%g %g %g", {100000.0, 1000000.0, 0.5}, L"100000 1e+006 0.5"},
      {L"%10.3f|%-10.1e|", {3.14159, 2.5}, L"     3.142|2.5e+000  |"},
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

// The C library writes at least two exponent digits, the run-time three.
std::string WithThreeDigitExponent(std::string text) {
  size_t e = text.find_first_of("eE");
  if (e != std::string::npos && text.size() - e == 4) text.insert(e + 2, "0");
  return text;
}

std::string CFormat(const char* spec, int precision, double v) {
  char text[512];
  std::snprintf(text, sizeof text, spec, precision, v);
  return WithThreeDigitExponent(text);
}

// Away from ties the digits are the exact ones, as the C library gives them.
TEST(Formatter, DigitsAwayFromTiesAreTheCLibrarys) {
  const double values[] = {2.675, 1.005, 0.145, -0.3, 1e-7, 123456789.126, 0.1 + 0.2, 1.0 / 3, 6.02e23, 1e300};
  const char* specs[] = {"%.2f", "%.0f", "%.1f", "%g", "%.3g", "%.17g", "%f", "%.20f", "%#g"};
  for (double v : values)
    for (const char* spec : specs) {
      char text[512];
      std::snprintf(text, sizeof text, spec, v);
      std::string expected = WithThreeDigitExponent(text);
      EXPECT_EQ(zavplat::FormatA(spec, v), expected) << spec << " of " << v;
      EXPECT_EQ(CStringA(CString(zavplat::FormatW(CString(spec).GetString(), v))).str(), expected);
    }
}

// Many values and precisions: a value off the tie is written as the C library writes it, an exact
// tie as the C library writes the next double away from zero.
TEST(Formatter, RandomValuesAndExactTiesAgainstTheCLibrary) {
  std::mt19937_64 rng(13);
  std::uniform_real_distribution<double> logMagnitude(-6, 9);
  const char* specs[] = {"%.*f", "%.*e", "%.*g", "%.*E"};
  for (int i = 0; i < 500; ++i) {
    double v = std::pow(10.0, logMagnitude(rng)) * (rng() % 2 ? 1 : -1);
    int precision = static_cast<int>(rng() % 18);
    for (const char* spec : specs) {
      std::string f(spec);
      f.replace(1, 2, "." + std::to_string(precision));
      ASSERT_EQ(zavplat::FormatA(f.c_str(), v), CFormat(spec, precision, v)) << f << " of " << v;
    }
  }
  for (int i = 0; i < 300; ++i) {
    // (2m + 1) / 2^k has exactly k decimals, the last a 5: cutting it off is a tie.
    int k = 1 + static_cast<int>(rng() % 12);
    double v = std::ldexp(static_cast<double>(2 * (rng() % 100000) + 1), -k) * (rng() % 2 ? 1 : -1);
    double away = std::nextafter(v, v > 0 ? HUGE_VAL : -HUGE_VAL);
    ASSERT_EQ(zavplat::FormatA("%.*f", k - 1, v), CFormat("%.*f", k - 1, away)) << v;
    std::string digits = CFormat("%.*e", 40, std::fabs(v));  // "d.ddd...5000e+xxx"
    int lastDigit = static_cast<int>(digits.substr(0, digits.find('e')).find_last_not_of('0'));
    if (lastDigit < 2) continue;  // a single digit cannot be cut
    int precision = lastDigit - 2;    // keeps all but the last digit (the point sits at index 1)
    ASSERT_EQ(zavplat::FormatA("%.*e", precision, v), CFormat("%.*e", precision, away)) << v;
  }
}

// The number texts of MFC 12's run-time: ties away from zero on the exact value of the double,
// three-digit exponents, and its texts for infinity and NaN, with widths, precisions and flags.
TEST(Formatter, RealsAreWrittenAsMfc12sRunTimeWritesThem) {
  const double inf = std::numeric_limits<double>::infinity();
  const double qnan = std::numeric_limits<double>::quiet_NaN();
  const double ind = -qnan;  // the sign-set default NaN of invalid operations
  auto fromBits = [](std::uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  };
  const double snan = fromBits(0x7FF0000000000001ULL), negQnan = fromBits(0xFFF8000000000001ULL);
  struct Row { const char* spec; double value; const char* want; };
  const Row rows[] = {
      // ties away from zero, decided on the exact binary value
      {"%.2f", 0.125, "0.13"}, {"%.2f", -0.125, "-0.13"}, {"%.0f", 2.5, "3"}, {"%.0f", 0.5, "1"},
      {"%.0f", -0.5, "-1"}, {"%.0f", 3.5, "4"}, {"%.1f", 0.25, "0.3"}, {"%.3f", 0.0005, "0.001"},
      {"%.2f", 0.145, "0.14"},  // 0.145 is stored below the tie
      {"%.2f", 2.675, "2.67"}, {"%.2f", 1.005, "1.00"}, {"%.1f", 0.35, "0.3"},  // below too
      {"%.2f", 9.995, "9.99"}, {"%.2f", 9.996, "10.00"}, {"%.0f", 9.5, "10"}, {"%.3f", 0.0004, "0.000"},
      {"%.3f", 123456789.125, "123456789.125"}, {"%.2f", 123456789.125, "123456789.13"},
      {"%.2e", 1.125, "1.13e+000"}, {"%.0e", 2.5, "3e+000"}, {"%.0e", 25.0, "3e+001"},
      {"%.2g", 0.125, "0.13"}, {"%.1g", 2.5, "3"}, {"%.1g", 25.0, "3e+001"}, {"%.3g", 99.95, "100"},
      {"%.3g", 0.9995, "1"}, {"%.5g", 123456789.125, "1.2346e+008"},
      // three-digit exponents
      {"%e", 1500.0, "1.500000e+003"}, {"%E", 1.5e-7, "1.500000E-007"}, {"%e", 0.0, "0.000000e+000"},
      {"%e", 1e300, "1.000000e+300"}, {"%e", 5e-324, "4.940656e-324"}, {"%.0e", 9.5, "1e+001"},
      {"%g", 1e6, "1e+006"}, {"%G", 1.5e-5, "1.5E-005"}, {"%g", 123456.0, "123456"},
      {"%g", 0.0001, "0.0001"}, {"%g", 0.0, "0"}, {"%#g", 1.0, "1.00000"}, {"%#.0f", 2.0, "2."},
      {"%#.0e", 2.0, "2.e+000"},
      // widths and flags
      {"%12.3e", -1500.0, " -1.500e+003"}, {"%-12.1f|", 2.25, "2.3         |"},
      {"%+.1f", 2.25, "+2.3"}, {"% .1f", 2.25, " 2.3"}, {"%08.2f", -0.125, "-0000.13"},
      {"%+010.1e", 2.5, "+02.5e+000"}, {"%+012.1e", 2.5, "+0002.5e+000"},
      // infinity and NaN
      {"%f", inf, "1.#INF00"}, {"%f", -inf, "-1.#INF00"}, {"%f", ind, "-1.#IND00"},
      {"%f", qnan, "1.#QNAN0"}, {"%f", negQnan, "-1.#QNAN0"},
      {"%f", snan, "1.#SNAN0"}, {"%e", inf, "1.#INF00e+000"}, {"%E", ind, "-1.#IND00E+000"},
      {"%g", inf, "1.#INF"}, {"%g", ind, "-1.#IND"}, {"%g", qnan, "1.#QNAN"},
      {"%.2f", inf, "1.#J"}, {"%.1f", ind, "-1.$"}, {"%.0f", inf, "1"}, {"%.3f", qnan, "1.#QO"},
      {"%10f", inf, "  1.#INF00"}, {"%-10f|", inf, "1.#INF00  |"}, {"%+f", inf, "+1.#INF00"},
      {"%010.3f", -inf, "-00001.#IO"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(zavplat::FormatA(r.spec, r.value), r.want) << r.spec << " of " << r.value;
    EXPECT_EQ(CStringA(CString(zavplat::FormatW(CString(r.spec).GetString(), r.value))).str(), r.want);
  }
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
  EXPECT_EQ(s, L"第3层 梁 2.3");
}

}  // namespace
