#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/CloseAreas.h"

namespace {

using Pts = std::vector<std::pair<float, float>>;
using Edges = std::vector<std::pair<int, int>>;

// A grid of nx x ny bays of size 1000; point number = j*(nx+1)+i+1.
void Grid(int nx, int ny, Pts& pts, Edges& edges) {
  pts.clear();
  edges.clear();
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) pts.emplace_back(1000.0f * i, 1000.0f * j);
  auto num = [&](int i, int j) { return j * (nx + 1) + i + 1; };
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i < nx; ++i) edges.emplace_back(num(i, j), num(i + 1, j));
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j < ny; ++j) edges.emplace_back(num(i, j), num(i, j + 1));
}

TEST(CloseAreas, TwoByTwoBaysGiveFourSquares) {
  Pts pts;
  Edges edges;
  Grid(2, 2, pts, edges);
  std::vector<drwGeo::CloseArea> areas;
  ASSERT_EQ(drwGeo::FormCloseAreaOutline(pts, edges, 1, areas), 4);
  for (const auto& a : areas) {
    ASSERT_EQ(a.edges.size(), 4u);
    std::vector<int> ring;
    drwGeo::GetAreaPoints(a, ring);
    ASSERT_EQ(ring.size(), 4u);
    // Consecutive edges share the ring node between them.
    for (size_t k = 0; k < 4; ++k) {
      const auto& e = edges[a.edges[k] - 1];
      const int next = ring[(k + 1) % 4];
      EXPECT_TRUE((e.first == ring[k] && e.second == next) || (e.second == ring[k] && e.first == next));
    }
  }
}

TEST(CloseAreas, OpenBayAndDanglingSegmentsBoundNothing) {
  Pts pts;
  Edges edges;
  Grid(2, 1, pts, edges);
  // Remove the outer side of the right bay: (2,0)-(2,1) is the last vertical edge.
  edges.erase(edges.end() - 1);
  // A dangling segment inside the left bay.
  pts.emplace_back(500.0f, 500.0f);
  edges.emplace_back(1, static_cast<int>(pts.size()));
  std::vector<drwGeo::CloseArea> areas;
  ASSERT_EQ(drwGeo::FormCloseAreaOutline(pts, edges, 1, areas), 1);
  EXPECT_EQ(areas[0].edges.size(), 4u);
}

TEST(CloseAreas, MissingInnerSegmentMergesRooms) {
  Pts pts;
  Edges edges;
  Grid(2, 1, pts, edges);
  // Middle vertical edge: points 2 and 5.
  edges.erase(std::find(edges.begin(), edges.end(), std::make_pair(2, 5)));
  std::vector<drwGeo::CloseArea> areas;
  ASSERT_EQ(drwGeo::FormCloseAreaOutline(pts, edges, 1, areas), 1);
  EXPECT_EQ(areas[0].edges.size(), 6u);
}

TEST(CloseAreas, RepeatedSegmentsAndUnknownModes) {
  Pts pts{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  Edges edges{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {2, 1}, {3, 3}, {1, 9}};
  std::vector<drwGeo::CloseArea> areas;
  EXPECT_EQ(drwGeo::FormCloseAreaOutline(pts, edges, 1, areas), 1);
  EXPECT_EQ(drwGeo::FormCloseAreaOutline(pts, edges, 2, areas), -1);
  EXPECT_TRUE(areas.empty());
}

TEST(CloseAreas, LargeGridFindsEveryBayOnce) {
  Pts pts;
  Edges edges;
  Grid(40, 30, pts, edges);
  std::vector<drwGeo::CloseArea> areas;
  ASSERT_EQ(drwGeo::FormCloseAreaOutline(pts, edges, 1, areas), 1200);
  std::set<std::vector<int>> seen;
  for (auto a : areas) {
    std::sort(a.edges.begin(), a.edges.end());
    EXPECT_TRUE(seen.insert(a.edges).second);
  }
}

}  // namespace
