// The scale bar of the png picture: a round length of at most a quarter of the drawing's width.
#include <gtest/gtest.h>

#include "plan_picture.h"

namespace {

TEST(ScaleBar, TakesTheLongestRoundLengthOfAQuarterOfTheRoom) {
  struct Case {
    double scale, room;  // pixels per mm, pixels across
    double length;       // mm
    const wchar_t* label;
  };
  const Case cases[] = {
      {0.0449, 960, 5000, L"5 m"},        // an 18 x 16 m frame in 1000 x 800 pixels
      {0.0533, 960, 2000, L"2 m"},        // a quarter is 4500 mm
      {1.0, 400, 100, L"100 mm"},         // exactly a quarter
      {0.05, 100, 500, L"500 mm"},
      {0.001, 760, 100000, L"100 m"},
  };
  for (const Case& c : cases) {
    const double length = zavs::ScaleBarLength(c.scale, c.room);
    EXPECT_DOUBLE_EQ(length, c.length) << c.scale << " px/mm over " << c.room << " px";
    EXPECT_EQ(zavs::ScaleBarLabel(length), c.label);
  }
  EXPECT_EQ(zavs::ScaleBarLength(1.0, 2), 0) << "no bar shorter than a millimetre";
}

}  // namespace
