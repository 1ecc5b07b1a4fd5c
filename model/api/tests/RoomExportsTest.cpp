// Rooms and slabs through the exported interface.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/RoomExports.h"
#include "api/zavModelApi.h"
#include "base/EntityProperties.h"

namespace {

class Rooms : public zavtest::TwoStoreyProject {
 protected:
  void SetUp() override {
    TwoStoreyProject::SetUp();
    SetCurrentBzcIdStored(storeys[0].bzc->GetID());
    int params[30];
    storeys[0].bzc->GetFloorParams(params);
    params[1] = 120;  // default slab thickness
    EntityWriteScope w(storeys[0].bzc);
    storeys[0].bzc->SetFloorParams(params);
    storeys[0].bzc->SetDeadLive(5.0, 2.5);
  }
  CZAVSlab* Room() { return storeys[0].slab; }
};

TEST_F(Rooms, CountIdsAndEdges) {
  int count = 0;
  zavGetRoomCnt(&count);
  ASSERT_EQ(count, 1);
  int ids[2] = {-1, -1};
  zavGetRoomId(0, ids);
  EXPECT_EQ(ids[0], Room()->GetID());
  EXPECT_EQ(ids[1], -1);
  ids[0] = -1;
  zavGetRoomId(2, ids);
  EXPECT_EQ(ids[0], -1);
  int n = 0, grids[4] = {}, id = 0;
  zavGetRoomDefault(1, &n, nullptr, &id, nullptr, nullptr, nullptr, nullptr);  // count first
  ASSERT_EQ(n, 4);
  EXPECT_EQ(id, Room()->GetID());
  zavGetRoomEdge(1, &n, grids);
  std::set<int> numbers(grids, grids + 4);
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4}));
  zavGetRoomEdgeId(1, &n, grids);
  std::set<int> gridIds(grids, grids + 4);
  EXPECT_EQ(gridIds.count(storeys[0].grids[2]->GetID()), 1u);
}

TEST_F(Rooms, ARemovedOutlineGridReadsZero) {
  // The grid line goes, the slab's outline still names it: its place reads 0, never garbage.
  const int gone = GetBlockIdIndex(storeys[0].grids[3]);
  storeys[0].grids[3]->Remove();
  int n = 0, grids[4] = {-7, -7, -7, -7};
  zavGetRoomEdge(1, &n, grids);
  ASSERT_EQ(n, 4);
  const std::vector<int>& outline = Room()->GetOutlineGridList();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(grids[i] == 0, outline[i] == gone) << i;
}

TEST_F(Rooms, ThicknessInEffect) {
  int t = 0;
  EXPECT_EQ(zavGetRoomThick(1, &t), 120);
  zavSetRoomThick(1, 150);
  EXPECT_EQ(zavGetRoomThick(1, &t), 150);
  zavSetRoomThick(1, 9999);
  EXPECT_EQ(zavGetRoomThick(1, &t), 120);
  EXPECT_EQ(zavGetRoomThick(2, &t), 0);
  auto* hollow = new CZAVHollowSlabDef(1, 0, 0, 300, 0, 0, 80, 70, NormaliseNewId(0));
  AddToDatabase(hollow);
  g_pModelProject->IndexBlock(hollow);
  zavSetRoomHollowSlabID(1, hollow->GetID());
  EXPECT_EQ(zavGetRoomThick(1, &t), 450);
  zavSetRoomHollowSlabID(1, storeys[0].beams[0]->GetID());  // not a hollow-slab definition
  EXPECT_EQ(zavGetRoomThick(1, &t), 450);
}

TEST_F(Rooms, SettingOneLoadFreezesTheOther) {
  double dead = -1, live = -1;
  zavGetRoomDeadLoad(1, &dead);
  EXPECT_DOUBLE_EQ(dead, 5.0);
  zavSetRoomLiveLoad(1, 2.0);
  {
    EntityWriteScope w(storeys[0].bzc);
    storeys[0].bzc->SetDeadLive(7.0, 3.0);
  }
  zavGetRoomDeadLoad(1, &dead);
  zavGetRoomLiveLoad(1, &live);
  EXPECT_DOUBLE_EQ(dead, 5.0);
  EXPECT_DOUBLE_EQ(live, 2.0);
  zavGetRoomDeadLoad(3, &dead);
  EXPECT_EQ(dead, 0.0);
  zavGetRoomDeaultDeadLoad(&dead);
  EXPECT_DOUBLE_EQ(dead, 7.0);
  EXPECT_EQ(Room()->GetRecord().Live, 2.0);
}

TEST_F(Rooms, CivilDefenceLoad) {
  double rf = -1;
  zavGetRoomRf(1, &rf);
  EXPECT_EQ(rf, 0.0);
  {
    EntityWriteScope w(storeys[0].bzc);
    SetPropertyByType(storeys[0].bzc, L"dbrfdxhz", zavND::CProperty::kReal, 0, 35.0);
  }
  zavGetRoomRf(1, &rf);
  EXPECT_EQ(rf, 35.0);
  zavSetRoomRf(1, 60.0);
  zavGetRoomRf(1, &rf);
  EXPECT_EQ(rf, 60.0);
}

TEST_F(Rooms, SettersAndLoadTransfer) {
  const int five[5] = {11, 12, 13, 14, 15};
  zavSetRoomEdge(1, 5, five);
  EXPECT_EQ(Room()->GetRecord().GridIDs, (std::vector<int>{11, 12, 13, 14, 15}));
  zavSetRoom(1, 0, nullptr, 0, 180, -50, 3.0, 6.0);
  int n = -1, thick = 0, drop = 0;
  double live = 0, dead = 0;
  zavGetRoomDefaultById(Room()->GetID(), &n, nullptr, &thick, &drop, &live, &dead);
  EXPECT_EQ(thick, 180);
  EXPECT_EQ(drop, -50);
  EXPECT_EQ(live, 3.0);
  EXPECT_EQ(dead, 6.0);
  int mode = -3, count = -3, found = -3;
  double p1 = -3, p2 = -3;
  zavGetRoomLoadTransById(987654, &mode, &p1, &p2, &count, nullptr, &found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(mode, -3);
  zavSetRoomLoadTrans(1, 2, 0.5, 0.25, 0, nullptr);
  zavGetRoomLoadTrans(1, &mode, &p1, &p2, &count, nullptr, &found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(p2, 0.25);
  // The per-edge list: stored by the setter, handed out as a copy, never the slab's own list.
  const int edges[4] = {1, 0, 2, 1};
  zavSetRoomLoadTrans(1, 3, 0, 0, 4, edges);
  int* handed = nullptr;
  zavGetRoomLoadTrans(1, &mode, &p1, &p2, &count, &handed, &found);
  ASSERT_EQ(count, 4);
  ASSERT_NE(handed, nullptr);
  EXPECT_EQ(std::vector<int>(handed, handed + 4), (std::vector<int>{1, 0, 2, 1}));
  EXPECT_NE(handed, Room()->GetLoadTransList().data());
  handed[0] = 9;
  EXPECT_EQ(Room()->GetLoadTransList()[0], 1);
  int copy[3] = {-1, -1, -1};
  zavGetRoomLoadTransByIdSized(Room()->GetID(), &mode, &p1, &p2, &count, copy, 2, &found);
  EXPECT_EQ((std::vector<int>{count, copy[0], copy[1], copy[2]}), (std::vector<int>{4, 1, 0, -1}));
  zavSetRoomLoadTrans(1, 3, 0, 0, 0, edges);  // count 0: an empty list
  zavGetRoomLoadTrans(1, &mode, &p1, &p2, &count, nullptr, &found);
  EXPECT_EQ(count, 0);
  zavSetRoomYZBInfo(1, 3, 4);
  int a = 0, b = 0;
  EXPECT_EQ(zavGetRoomYzbInfo(1, &a, &b), 4);
  EXPECT_EQ(a, 3);
  double x = 0, y = 0;
  zavSetRoomCenter(1, 3000, 2000);
  zavGetRoomCenterById(Room()->GetID(), &x, &y, &found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(x, 3000);
}

TEST_F(Rooms, CornersDropAMidSideNode) {
  zavtest::StoreyParts& s = storeys[0];
  CZAVNode* mid = AddNode(s.bzc, 0, 3000, 0, 0, 0, 1);
  CZAVNode* far = AddNode(s.bzc, 0, 0, -4000, 0, 0, 1);
  // A second room below: (0,0)-(3000,0)-(6000,0)-(6000,-4000)-(0,-4000), the middle of its top side a node.
  CZAVNode* corner = AddNode(s.bzc, 0, 6000, -4000, 0, 0, 1);
  std::vector<CZAVGrid*> ring = {AddGrid(s.bzc, 0, s.nodes[0], mid, nullptr, nullptr, 1),
                                 AddGrid(s.bzc, 0, mid, s.nodes[1], nullptr, nullptr, 1),
                                 AddGrid(s.bzc, 0, s.nodes[1], corner, nullptr, nullptr, 1),
                                 AddGrid(s.bzc, 0, corner, far, nullptr, nullptr, 1),
                                 AddGrid(s.bzc, 0, far, s.nodes[0], nullptr, nullptr, 1)};
  int idx[5];
  for (int i = 0; i < 5; ++i) idx[i] = GetBlockIdIndex(ring[i]);
  CZAVSlab* room = AddSlab(s.bzc, 0, 5, idx, 9999, 0, 0, 1, -1, -1, 1);
  std::vector<int> all{99}, corners{99};
  zavGetRoomCorner(room->GetNo(), &all, &corners);
  EXPECT_EQ(all.size(), 5u);
  EXPECT_EQ(corners.size(), 4u);
  EXPECT_EQ(std::count(corners.begin(), corners.end(), mid->GetID()), 0);
  ring[3]->Remove();  // the chain breaks
  zavGetRoomCorner(room->GetNo(), &all, &corners);
  EXPECT_TRUE(all.empty());
  EXPECT_TRUE(corners.empty());
}

}  // namespace

namespace {

TEST_F(Rooms, OutlineVerticesOfARoom) {
  int n = -1;
  double x[8] = {}, y[8] = {};
  zavGetRoomPolyEx(1, &n, x, y);
  ASSERT_EQ(n, 4);
  std::set<std::pair<double, double>> corners;
  for (int i = 0; i < n; ++i) corners.emplace(x[i], y[i]);
  EXPECT_EQ(corners, (std::set<std::pair<double, double>>{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}));
  n = -1;
  zavGetRoomPolyEx(2, &n, x, y);  // no such room: nothing written
  EXPECT_EQ(n, -1);
}

}  // namespace

namespace {

TEST_F(Rooms, NewRoomsOnGridLinesAnswerTheSlab) {
  zavtest::StoreyParts& s = storeys[0];
  int ring[4];
  for (int i = 0; i < 4; ++i) ring[i] = s.grids[i]->GetID();
  int rooms = 0;
  zavGetRoomCnt(&rooms);
  const int before = rooms;
  const int badRing[2] = {ring[0], 999999};
  EXPECT_EQ(zavAddRoom(0, ring, 0, 0), nullptr);
  EXPECT_EQ(zavAddRoom(2, badRing, 0, 0), nullptr);
  EXPECT_EQ(zavAdd_Slab(999999, 0, 4, ring, 120, 0, 0, 0), nullptr);
  zavGetRoomCnt(&rooms);
  EXPECT_EQ(rooms, before);

  // A wanted id held by the first room gives a fresh id; the room joins its storey's group.
  CZAVSlab* room = zavAddRoom(4, ring, Room()->GetID(), 0);
  ASSERT_NE(room, nullptr);
  EXPECT_NE(room->GetID(), Room()->GetID());
  EXPECT_EQ(GetModelBlockById(room->GetID()), room);
  zavGetRoomCnt(&rooms);
  EXPECT_EQ(rooms, before + 1);
  int t = 0;
  EXPECT_EQ(zavGetRoomThick(rooms, &t), 120);  // 9999: the storey's default

  CZAVSlab* upper = zavAdd_Slab(storeys[1].bzc->GetID(), 0, 4, ring, 180, -20, 1, 0);
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(upper->GetStdFloorInfo(), storeys[1].bzc);
  EXPECT_EQ(upper->GetRecord().CC, -20);
}

}  // namespace
