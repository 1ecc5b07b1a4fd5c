// Which rooms are hollow slabs, through the exported interface.
#include <gtest/gtest.h>

#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"

namespace {

class HollowSlabs : public zavtest::TwoStoreyProject {
 protected:
  void SetUp() override {
    TwoStoreyProject::SetUp();
    SetCurrentBzcIdStored(storeys[0].bzc->GetID());
  }
  CZAVHollowSlabDef* AddHollowDef(int core) {
    auto* def = new CZAVHollowSlabDef(1, 0, 0, core, 0, 0, 80, 70, NormaliseNewId(0));
    AddToDatabase(def);
    g_pModelProject->IndexBlock(def);
    AppendBlockToGroup(g_pModelProject->GetGroupByKind(66), def);  // numbered in its group
    return def;
  }
};

TEST_F(HollowSlabs, SolidRoomReadsMinusOne) {
  int index = 5;
  EXPECT_EQ(zavGetHollowSlabIndex(1, &index), 0);
  EXPECT_EQ(index, -1);
}

TEST_F(HollowSlabs, RoomGivesThePlaceOfItsDefinition) {
  AddHollowDef(200);
  AddHollowDef(250);
  CZAVHollowSlabDef* third = AddHollowDef(300);
  zavSetRoomHollowSlabID(1, third->GetID());
  int index = -7;
  EXPECT_EQ(zavGetHollowSlabIndex(1, &index), 2);
  EXPECT_EQ(index, 2);
}

TEST_F(HollowSlabs, MissingRoomOrRemovedDefinitionLeavesMinusOne) {
  int index = 5;
  EXPECT_EQ(zavGetHollowSlabIndex(2, &index), 0);  // the storey holds one room
  EXPECT_EQ(index, -1);
  CZAVHollowSlabDef* def = AddHollowDef(300);
  zavSetRoomHollowSlabID(1, def->GetID());
  def->Remove();
  index = 5;
  EXPECT_EQ(zavGetHollowSlabIndex(1, &index), 0);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(zavGetHollowSlabIndex(1, nullptr), 0);
}

}  // namespace
