// A member load seen from the other end of its member, and the tests of a load's case.
#include <gtest/gtest.h>

#include <array>

#include <core/CaseCapCreators.h>
#include <core/LoadCreators.h>
#include <load/ZAVLoad.h>

#include "StoreyFixture.h"

namespace {

// Hand calculations on a 6 m member; values: shape, then the shape's values.
TEST(LoadReversal, ValuesMeasuredFromTheOtherEnd) {
  struct Row {
    std::array<double, 7> in, out;
  };
  const Row rows[] = {
      {{4, 10, 1.5}, {4, 10, 4.5}},          // point load at 1.5 -> 6 - 1.5
      {{10, 5, 1, 2}, {10, 5, 1, 2}},        // triangle a 1, b 2 -> 6 - 1 - 2 x 2 = 1
      {{11, 5, 8, 1, 2}, {11, 8, 5, 3, 2}},  // trapezoid q swapped, a -> 6 - 1 - 2 = 3
      {{2, 5, 2}, {3, 5, 2}},                // left partial uniform -> right, same values
      {{3, 5, 2}, {2, 5, 2}},
      {{1, 5}, {1, 5}},                      // uniform: unchanged
      {{64, 3, 0.5}, {64, 3, 5.5}},          // torque at 0.5 -> 5.5
  };
  for (const Row& r : rows) {
    std::array<double, 7> v = r.in;
    ReverseLoadValues(v.data(), 6.0);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(v[i], r.out[i], 1e-9) << "shape " << r.in[0] << " value " << i;
  }
}

class LoadCase : public StoreyFixture {};

TEST_F(LoadCase, TurnedAndValidCases) {
  struct Row {
    int loadCase, turned, valid;
  };
  int id = 0, number = 10001, created = 0;
  const double factors[9] = {};
  FindOrAddLoadGkDef(id, number, L"c1", 1.0f, 1, 1.0f, 1.0f, 1.0f, factors, 0, created);
  number = 10002;
  FindOrAddLoadGkDef(id, number, L"c2", 1.0f, 1, 1.0f, 1.0f, 1.0f, factors, 0, created);
  const Row rows[] = {{2, 0, 1},      {3, 1, 1},     {12, 0, 1},     {13, 1, 1},    {16, 1, 1},
                      {78, 1, 1},     {17, 1, 0},    {0, 0, 0},      {10000, 1, 0}, {10001, 0, 1},
                      {-10002, 1, 1}, {10003, 0, 0}, {-10003, 1, 0}, {-5, 1, 0}};
  CZAVLoad load;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.loadCase);
    load.SetLoadCase(r.loadCase);
    EXPECT_EQ(load.IsTurnedCase(), r.turned);
    EXPECT_EQ(load.IsLoadCaseValid(), r.valid);
  }
}

}  // namespace
