// Wall copies onto grid lines and storeys, the move along a grid edit and a wall made from a
// data-model wall.
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <base/EntityProperties.h>
#include <core/EntityFactory.h>
#include <core/WallOpeningCreators.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>

#include <memory>

#include "ModelTestSupport.h"
#include "wall/WallFixture.h"

namespace {

class WallCopies : public zavtest::WallFixture {
 protected:
  void SetUp() override {
    WallFixture::SetUp();
    CZAVNode* c = AddNode(floor, 0, 6000, 4000, 0, 0, 1);
    own = grid;
    other = AddGrid(floor, 0, b, c, nullptr, nullptr, 1);
    wall = AddWall(floor, 0, defIndex, own, 100, 0, 10, 20, 1, 30, 40, 50, 0, 0);
  }
  int LiveWallsOn(const CZAVGrid* g) const {
    int n = 0;
    for (unsigned m : g->GetMemberIDs())
      if (auto* w = CZAVWall::Cast(GetEntityByIndexInOwnerDb(g, static_cast<int>(m))); w && IsLiveBlock(w)) ++n;
    return n;
  }
  CZAVGrid *own = nullptr, *other = nullptr;
  CZAVWall* wall = nullptr;
};

}  // namespace

TEST_F(WallCopies, CopyOntoItsOwnLineCreatesNothing) {
  int placed = 0;
  EXPECT_EQ(wall->CopyToGrid(floor, own, 1, 1, placed), nullptr);
  EXPECT_EQ(placed, 1);
  EXPECT_EQ(LiveWallsOn(own), 1);
  wall->SetSloping(1);
  placed = 0;
  EXPECT_NE(wall->CopyToGrid(floor, own, 0, 1, placed), nullptr);  // a sloping copy is allowed
}

TEST_F(WallCopies, ReplacementReusesTheOrdinaryWallsIdButNeverASlopingOne) {
  CZAVWall* old = AddWall(floor, 0, defIndex, other, 0, 0, 0, 0, 1);
  const int oldId = old->GetID();
  int placed = 0;
  CZAVWall* copy = wall->CopyToGrid(floor, other, 1, 1, placed);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(placed, 1);
  EXPECT_EQ(copy->GetID(), oldId);
  EXPECT_FALSE(IsLiveBlock(old));
  EXPECT_EQ(copy->GetEA(), 100);
  copy->SetSloping(1);
  placed = 0;
  CZAVWall* second = wall->CopyToGrid(floor, other, 1, 1, placed);
  EXPECT_EQ(placed, 0);
  EXPECT_TRUE(IsLiveBlock(copy));
  EXPECT_NE(second->GetID(), oldId);
}

TEST_F(WallCopies, MoveWithReversalExchangesEndsAndNegatesOffsets) {
  CZAVWall* moved = wall->MoveToGrid(other, 1, 1, 1);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->GetEZ1(), 20);
  EXPECT_EQ(moved->GetEZ2(), 10);
  EXPECT_EQ(moved->GetEX1(), 50);
  EXPECT_EQ(moved->GetEX2(), 40);
  EXPECT_EQ(moved->GetEA(), -100);
  EXPECT_EQ(moved->GetEA1(), -30);
  CZAVWall bare;
  EXPECT_EQ(bare.MoveToGrid(other, 1, 0, 1), nullptr);  // no definition
}

TEST_F(WallCopies, CopyToAnotherStoreyAndFromData) {
  SetIntProperty(wall, L"mark", 3);
  CZAVBzcInfo* upper = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
  CZAVWall* copy = wall->CopyTo(upper, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetFloorID(), upper->GetID());
  EXPECT_EQ(GetPropertyCount(copy), 1);
  std::unique_ptr<zavND::CZavData_Wall> d(wall->ToDataModel());
  CZAVWall* made = AddWallFromData(floor, other, d.get());
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->GetID(), wall->GetID());
  EXPECT_EQ(made->GetEX2(), 50);
  EXPECT_EQ(made->GetGridIndex(), GetBlockIdIndex(other));
  EXPECT_EQ(GetPropertyCount(made), 1);
  zavND::CZavData_Wall* none = nullptr;
  EXPECT_EQ(AddWallFromData(floor, other, none), nullptr);
}
