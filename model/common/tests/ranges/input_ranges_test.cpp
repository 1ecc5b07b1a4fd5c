// The one table of input ranges: strict reading of a number's text, and the edges of the ranges.
#include <gtest/gtest.h>

#include <cmath>

#include <common/InputRanges.h>
#include <testkit/utf8.h>

using zavrange::Quantity;

TEST(InputRanges, ANumberIsTheWholeTextAndFinite) {
  struct Case { const wchar_t* text; bool number; double value; };
  const Case cases[] = {
      {L"3300", true, 3300},   {L" -0.5 ", true, -0.5}, {L"3.3e3", true, 3300}, {L"1e12", true, 1e12},
      {L"", false, 0},         {L"  ", false, 0},       {L"3300mm", false, 0},  {L"1,5", false, 0},
      {L"nan", false, 0},      {L"-inf", false, 0},     {L"1e400", false, 0},   {L"abc", false, 0},
  };
  for (const Case& c : cases) {
    double v = 7;
    EXPECT_EQ(zavrange::ParseNumber(c.text, v), c.number) << zavplat::Utf8FromWide(c.text);
    EXPECT_EQ(v, c.number ? c.value : 7) << zavplat::Utf8FromWide(c.text);
  }
}

// Sizes and storey heights exclude 0 and include the top; whole quantities refuse fractions;
// the message names the word, what it is and the range.
TEST(InputRanges, EdgesOfTheRangesAndTheirMessages) {
  struct Case { Quantity q; const wchar_t* text; const wchar_t* refusal; };
  const Case cases[] = {
      {Quantity::Size, L"100000", L""},
      {Quantity::Size, L"0", L"b=0: out of range (b: a size, more than 0 and at most 100000 mm)"},
      {Quantity::Size, L"100000.5", L"b=100000.5: out of range (b: a size, more than 0 and at most 100000 mm)"},
      {Quantity::SizeOrZero, L"0", L""},
      {Quantity::StoreyHeight, L"3300.0", L""},
      {Quantity::StoreyHeight, L"3300.5",
       L"b=3300.5: not a whole number (b: a storey height, a whole number more than 0 and at most 100000 mm)"},
      {Quantity::StoreyLevel, L"-1000", L""},
      {Quantity::StoreyLevel, L"1000.001", L"b=1000.001: out of range (b: a level, from -1000 to 1000 m)"},
      {Quantity::Coordinate, L"-1e9", L""},
      {Quantity::LinePosition, L"1000000001",
       L"b=1000000001: out of range (b: a position along the grid line, from -1000000000 to 1000000000 mm)"},
      {Quantity::BasementCount, L"x", L"b=x: not a number (b: a number of storeys, a whole number from 0 to 100)"},
  };
  for (const Case& c : cases) {
    std::wstring refusal;
    const auto v = zavrange::ReadNumber(c.q, L"b", c.text, refusal);
    EXPECT_EQ(refusal, c.refusal) << zavplat::Utf8FromWide(c.text);
    EXPECT_EQ(v.has_value(), refusal.empty());
  }
}

TEST(InputRanges, PointsAreFiniteAndWithinTheGridLinesRepairLimit) {
  EXPECT_TRUE(zavrange::IsPointInRange(1e9, -1e9, 0));
  EXPECT_FALSE(zavrange::IsPointInRange(1e9 + 1, 0, 0));
  EXPECT_FALSE(zavrange::IsPointInRange(0, std::nan(""), 0));
  EXPECT_FALSE(zavrange::IsPointInRange(0, 0, -INFINITY));
  EXPECT_EQ(zavrange::PointRefusal(std::nan(""), 5000), L"point (nan, 5000): coordinates must be finite and within ±1e9 mm");
}
