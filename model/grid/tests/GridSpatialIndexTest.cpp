// The plan cells of the grid engine's look-ups: every coordinate, however damaged, has a cell
// within the 32 bits a key packs, and a look-up near it visits a bounded set of cells.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "../src/GridSpatialIndex.h"

TEST(PlanCellsTest, EveryCoordinateHasACellWithinThirtyTwoBits) {
  const PlanCells cells(2000.0);
  constexpr long kMost = 2147483647L, kLeast = -2147483648L;
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    double v;
    long cell;
  } rows[] = {{0.0, 0}, {1999.0, 0}, {-1.0, -1}, {4000.0, 2}, {1e300, kMost}, {inf, kMost},
              {-1e300, kLeast}, {-inf, kLeast}, {nan, kMost}, {2000.0 * 3e9, kMost}};
  for (const Row& r : rows) EXPECT_EQ(cells.Cell(r.v), r.cell) << r.v;
  // A far point and one near the origin never share a key.
  EXPECT_NE(cells.KeyAt({1e300, 1e300, 0}), cells.KeyAt({0, 0, 0}));
  std::set<std::int64_t> visited;
  cells.ForCellsNear({nan, 1e300, 0}, 10.0, [&](std::int64_t k) { visited.insert(k); });
  EXPECT_EQ(visited.size(), 1u);
}
