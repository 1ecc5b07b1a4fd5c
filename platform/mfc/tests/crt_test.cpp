#include <afx.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cmath>

namespace {

TEST(Crt, IntegerConversionsTakeTheLeadingNumber) {
  struct { const wchar_t* text; int i; long long i64; } cases[] = {
      {L"  42abc", 42, 42},
      {L"\t-17", -17, -17},
      {L"+8", 8, 8},
      {L"abc", 0, 0},
      {L"", 0, 0},
      {L"- 5", 0, 0},
      {L"12.9", 12, 12},
      {L"1e3", 1, 1},
      {L"99999999999", INT_MAX, 99999999999LL},
      {L"-99999999999", INT_MIN, -99999999999LL},
      {L"-2147483648", INT_MIN, -2147483648LL},
      {L"99999999999999999999", INT_MAX, LLONG_MAX},
      {L"-99999999999999999999", INT_MIN, LLONG_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(_wtoi(c.text), c.i) << CStringA(c.text).str();
    EXPECT_EQ(_wtol(c.text), c.i) << CStringA(c.text).str();
    EXPECT_EQ(_ttoi(c.text), c.i);
    EXPECT_EQ(_wtoi64(c.text), c.i64) << CStringA(c.text).str();
  }
  EXPECT_EQ(_wtoi(nullptr), 0);
}

TEST(Crt, RealConversionTakesTheLeadingNumber) {
  struct { const wchar_t* text; double value; } cases[] = {
      {L" 3.5kN", 3.5}, {L"-1.25e2x", -125.0}, {L"1e", 1.0}, {L".5", 0.5}, {L"x1", 0.0}, {L"2E-3", 0.002}, {L"12,5", 12.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(_wtof(c.text), c.value) << CStringA(c.text).str();
  EXPECT_TRUE(std::isinf(_tstof(L"1e999")));
  EXPECT_DOUBLE_EQ(_ttof(L"7"), 7.0);
}

TEST(Crt, IntegerToText) {
  wchar_t buf[40];
  EXPECT_EQ(std::wstring(_itow(-123, buf, 10)), L"-123");
  EXPECT_EQ(std::wstring(_itow(-1, buf, 16)), L"ffffffff");
  EXPECT_EQ(_itow_s(255, buf, 2), 0);
  EXPECT_EQ(std::wstring(buf), L"11111111");
  wchar_t small[3];
  EXPECT_EQ(_itow_s(1234, small, 10), ERANGE);
  EXPECT_EQ(small[0], 0);
}

TEST(Crt, SafeCopiesAndPrintf) {
  wchar_t buf[8];
  EXPECT_EQ(wcscpy_s(buf, L"abc"), 0);
  EXPECT_EQ(_tcsicmp(buf, L"ABC"), 0);
  EXPECT_LT(_wcsicmp(L"abc", L"ABD"), 0);
  EXPECT_EQ(_tcscpy_s(buf, L"12345678"), ERANGE);
  EXPECT_EQ(buf[0], 0);
  EXPECT_EQ(swprintf_s(buf, L"%d-%s", 12, L"ab"), 5);
  EXPECT_EQ(std::wstring(buf), L"12-ab");
  EXPECT_EQ(_stprintf_s(buf, 8, L"%s", L"too long text"), -1);
  EXPECT_EQ(buf[0], 0);
  EXPECT_EQ(_snwprintf_s(buf, _TRUNCATE, L"%s", L"too long text"), -1);
  EXPECT_EQ(std::wstring(buf), L"too lon");
  EXPECT_EQ(_snwprintf_s(buf, 8, 3, L"%d", 123456), -1);
  EXPECT_EQ(std::wstring(buf), L"123");
}

}  // namespace
