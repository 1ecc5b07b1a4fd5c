// Members of one kind on any standard storey through zavGetLayerGj: the records of the read
// buffers with this list's own differences, and the neutral answers.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"

namespace {

class LayerMemberLists : public zavtest::TwoStoreyProject {};

TEST_F(LayerMemberLists, KindsOfTheSecondStoreyWithoutMakingItCurrent) {
  SetCurrentBzcIdStored(storeys[0].bzc->GetID());
  const int second = 2;
  struct Row {
    int kind, count;
  } rows[] = {{-1, 4}, {-2, 1}, {-3, 1}, {1, 2}, {11, 4}, {12, 2}, {21, 2}, {65, 0}, {13, 0}, {22, 0}};
  for (const Row& r : rows) {
    std::vector<unsigned char> space(64 * 16, 0);
    int count = -1;
    zavGetLayerGj(r.kind, second, &count, space.data());
    EXPECT_EQ(count, r.count) << r.kind;  // -2: only the grid line of the axis has one
    count = -1;
    zavGetLayerGj(r.kind, second, &count, nullptr);
    EXPECT_EQ(count, 0) << r.kind;
  }
  EXPECT_EQ(GetCurrentBzcId(), storeys[0].bzc->GetID());

  // Walls keep the caller's values in the fields this list leaves out.
  Wall walls[2];
  std::memset(walls, 0x11, sizeof walls);
  int count = 0;
  zavGetLayerGj(1, second, &count, walls);
  EXPECT_EQ(walls[0].ID, storeys[1].walls[0]->GetID());
  EXPECT_EQ(walls[0].EA, 50);
  EXPECT_EQ(walls[0].EX1, 0x11111111);
  // The axis: its whole name cut to the field, no ID.
  Zx axis;
  std::memset(&axis, 0x22, sizeof axis);
  zavGetLayerGj(-3, second, &count, &axis);
  EXPECT_STREQ(axis.Name, L"A1-12");  // the read buffer cuts it to four
  EXPECT_EQ(axis.ID, 0x22222222);

  // No such storey: count and array untouched. The sized form stops at its capacity.
  for (int n : {0, 99}) {
    count = -5;
    zavGetLayerGj(11, n, &count, walls);
    EXPECT_EQ(count, -5) << n;
  }
  Colm cols[4];
  std::memset(cols, 0, sizeof cols);
  EXPECT_EQ(zavGetLayerGjSized(11, second, &count, cols, 2), 2);
  EXPECT_EQ(cols[2].ID, 0);
}

}  // namespace
