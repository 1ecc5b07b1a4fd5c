// Slab haunches of a room through zavGetRoomJY: the room of the two-storey model lies on the
// left of each of its four grid lines (walked anticlockwise); a room beside it walks the shared
// grid line the other way and lies on its right.
#include <gtest/gtest.h>

#include <vector>

#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/RoomExports.h"
#include "api/zavModelApi.h"
#include "base/EntityProperties.h"
#include "defservices/ZAVSlabJYDef.h"

namespace {

class RoomHaunches : public zavtest::TwoStoreyProject {
 protected:
  void SetUp() override {
    TwoStoreyProject::SetUp();
    SetCurrentBzcIdStored(storeys[0].bzc->GetID());
  }
  // A slab-haunch definition named by the grid line.
  void Haunch(CZAVGrid* grid, int kind, double bl, double hl, double br, double hr) {
    auto* def = new CZAVSlabJYDef(NormaliseNewId(0), kind, bl, hl, br, hr);
    AddToDatabase(def);
    g_pModelProject->IndexBlock(def);
    SetIntProperty(grid, L"slabjyNew", def->GetID(), 1);
  }
  std::vector<int> Records(int room) {
    int count = -1;
    zavGetRoomJY(room, &count, nullptr);
    std::vector<int> r(static_cast<std::size_t>(3 * std::max(count, 0)), -1);
    zavGetRoomJY(room, &count, r.data());
    return r;
  }
};

TEST_F(RoomHaunches, EachKindReportsTheRoomsSide) {
  zavtest::StoreyParts& s = storeys[0];
  EXPECT_TRUE(Records(1).empty());  // no haunches: count 0

  // Both sides: the room (left of grid 1) takes the left pair, truncated to whole mm.
  Haunch(s.grids[1], 0, 1500.9, 500.6, 400, 150);
  // Left only: covers the room. Right only: does not, and drops the slab's older right entry.
  Haunch(s.grids[2], 1, 300, 100, 0, 0);
  Haunch(s.grids[3], 2, 0, 0, 700, 200);
  SetVectorProperty(s.slab, L"slabjyR", {0, 700, 200});
  EXPECT_EQ(Records(1), (std::vector<int>{s.grids[1]->GetID(), 1500, 500, s.grids[2]->GetID(), 300, 100}));
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  GetProperty(s.slab, L"slabjyR", type, i, r, inherit);
  EXPECT_EQ(type, 0);

  // A definition that is gone: a side, no size.
  SetIntProperty(s.grids[0], L"slabjyNew", 999999, 1);
  const std::vector<int> all = Records(1);
  ASSERT_EQ(all.size(), 9u);
  EXPECT_EQ((std::vector<int>(all.begin(), all.begin() + 3)), (std::vector<int>{s.grids[0]->GetID(), 0, 0}));
}

TEST_F(RoomHaunches, TheRoomOnTheRightTakesTheRightPair) {
  zavtest::StoreyParts& s = storeys[0];
  // A second room below grid 0, its ring anticlockwise as slab forming leaves it: it walks grid
  // 0 against the grid's direction and lies on its right.
  CZAVNode* a = AddNode(s.bzc, 0, 0, -3000, 0, 0, 1);
  CZAVNode* b = AddNode(s.bzc, 0, 6000, -3000, 0, 0, 1);
  CZAVGrid* down = AddGrid(s.bzc, 0, s.nodes[1], b, nullptr, nullptr, 1);
  CZAVGrid* bottom = AddGrid(s.bzc, 0, b, a, nullptr, nullptr, 1);
  CZAVGrid* up = AddGrid(s.bzc, 0, a, s.nodes[0], nullptr, nullptr, 1);
  const int ring[4] = {GetBlockIdIndex(s.grids[0]), GetBlockIdIndex(up), GetBlockIdIndex(bottom),
                       GetBlockIdIndex(down)};
  AddSlab(s.bzc, 0, 4, ring, 120, 0, 0, 1, -1, -1, 1);
  Haunch(s.grids[0], 0, 300, 100, 400, 150);
  int side = 0, length = 0, height = 0;
  GetSlabEdgeHaunch(s.slab, s.grids[0]->GetID(), side, length, height);
  EXPECT_EQ((std::vector<int>{side, length, height}), (std::vector<int>{1, 300, 100}));
  EXPECT_EQ(Records(2), (std::vector<int>{s.grids[0]->GetID(), 400, 150}));
  GetSlabEdgeHaunch(s.slab, down->GetID(), side, length, height);  // not an edge of this room
  EXPECT_EQ(side, 0);
}

TEST_F(RoomHaunches, OutsideTheRoomGroupNothingIsWrittenAndTheSizedFormStops) {
  zavtest::StoreyParts& s = storeys[0];
  Haunch(s.grids[1], 0, 1500, 500, 1500, 500);
  Haunch(s.grids[3], 0, 800, 300, 800, 300);
  int count = -7, records[6] = {-7, -7, -7, -7, -7, -7};
  zavGetRoomJY(0, &count, records);
  zavGetRoomJY(2, &count, records);
  EXPECT_EQ(count, -7);
  EXPECT_EQ(records[0], -7);
  EXPECT_EQ(zavGetRoomJYSized(1, &count, records, 1), 2);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(records[0], s.grids[1]->GetID());
  EXPECT_EQ(records[3], -7);
}

}  // namespace
