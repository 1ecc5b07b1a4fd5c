// Definitions found or added through the model-input exports, and the column-cap readers.
#include <gtest/gtest.h>

#include <vector>

#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"

namespace {

class DefinitionInput : public zavtest::TwoStoreyProject {};

TEST_F(DefinitionInput, TheSearchFlagReusesAnEqualSection) {
  using Add = void (*)(int, int, int, int, int, int, int, int, int, int, int*, int);
  for (Add add : {&zavAddColumnDef, &zavAddBeamDef, &zavAddBraceDef}) {
    int first = 0, again = 0, fresh = 0;
    add(1, 300, 700, 0, 0, 0, 0, 0, 6, 0, &first, 1);
    add(1, 300, 700, 0, 0, 0, 0, 0, 6, 0, &again, 1);
    add(1, 300, 700, 0, 0, 0, 0, 0, 6, 0, &fresh, 0);
    EXPECT_GT(first, 0);
    EXPECT_EQ(again, first);
    EXPECT_NE(fresh, first);
    EXPECT_TRUE(IsLiveBlock(GetModelBlockById(fresh)));
  }
  int wall = 0, wall2 = 0;
  zavAddWallDef(1, 240, 0, &wall, 1);
  zavAddWallDef(1, 240, 0, &wall2, 1);
  EXPECT_EQ(wall, wall2);
}

TEST_F(DefinitionInput, ColumnCapsByPositionAndByColumn) {
  int count = -1;
  zavGeColCapDefCount(&count);
  ASSERT_EQ(count, 1);
  const std::vector<int> cap{1, 1200, 1200, 300, 0, 0, 0, capDef->GetID()};
  int out[8];
  zavGetColCapDef(0, out);
  EXPECT_EQ(std::vector<int>(out, out + 8), cap);
  zavGetColCapDef(count, out);  // one past the last
  EXPECT_EQ(std::vector<int>(out, out + 8), std::vector<int>(8, 0));
  zavGetOneColCapInx(storeys[0].columns[0]->GetID(), out);
  EXPECT_EQ(std::vector<int>(out, out + 8), cap);
  for (int id : {storeys[0].columns[1]->GetID(), storeys[0].beams[0]->GetID(), 999999}) {
    zavGetOneColCapInx(id, out);
    EXPECT_EQ(std::vector<int>(out, out + 8), std::vector<int>(8, 0)) << id;
  }
}

}  // namespace
