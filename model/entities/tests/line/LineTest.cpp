// Auxiliary line: its one segment, and its values through a copy and the stored form.
#include <array>

#include <m4vEntities.h>

#include <line/ZAVLine.h>

#include "ModelTestSupport.h"

namespace {

using Points = std::array<double, 6>;

Points PointsOf(const CZAVLine& l) {
  Points p;
  l.GetPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
  return p;
}

TEST(AuxiliaryLine, DrawsOneSegmentBetweenItsPoints) {
  const Points cases[] = {
      {0, 0, 0, 1000, 0, 500},        // sloping
      {250, 250, 80, 250, 250, 80},  // both points one: drawn, not refused
  };
  for (const Points& c : cases) {
    CZAVLine line(c[0], c[1], c[2], c[3], c[4], c[5]);
    line.ReDraw();
    ASSERT_EQ(line.GetCountofEntities(), 1);
    auto* seg = dynamic_cast<m4vDbMeshEntity*>(line.GetEntities(0));
    ASSERT_NE(seg, nullptr);
    EXPECT_EQ(seg->points[0], m4vPoint3d(c[0], c[1], c[2]));
    EXPECT_EQ(seg->points[1], m4vPoint3d(c[3], c[4], c[5]));
  }
}

TEST(AuxiliaryLine, CopyAndStoredFormKeepThePoints) {
  const CZAVLine src(1.5, -2, 3, 4000, 5000, -6);
  const Points expected = PointsOf(src);
  CZAVLine copy(src);
  EXPECT_EQ(PointsOf(copy), expected);
  vDrawRxObjectPtr cloned = src.clone();
  ASSERT_NE(CZAVLine::Cast(cloned.get()), nullptr);
  EXPECT_EQ(PointsOf(*CZAVLine::Cast(cloned.get())), expected);

  CZAVLine read;
  auto bytes = zavtest::Store(const_cast<CZAVLine&>(src));
  ASSERT_TRUE(zavtest::Load(read, bytes));
  EXPECT_EQ(PointsOf(read), expected);
}

TEST(AuxiliaryLine, OlderStreamsKeepZeroAndShortStreamsFail) {
  CZAVLine src(1, 2, 3, 4, 5, 6);
  const int older = CZAVLine::kValuesVersion - 1;
  auto oldBytes = zavtest::Store(src, older);
  CZAVLine fromOld;
  ASSERT_TRUE(zavtest::Load(fromOld, oldBytes, older));
  EXPECT_EQ(PointsOf(fromOld), Points{});

  auto bytes = zavtest::Store(src);
  vDrawBinaryData cut;
  cut.bytes().assign(bytes.bytes().begin(), bytes.bytes().end() - 8);  // the last value is missing
  CZAVLine damaged(9, 9, 9, 9, 9, 9);
  EXPECT_FALSE(zavtest::Load(damaged, cut));
  EXPECT_EQ(PointsOf(damaged), (Points{9, 9, 9, 9, 9, 9}));
}

}  // namespace
