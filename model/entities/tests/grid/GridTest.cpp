// Grid line entity: geometry with its cache, direction and length, member queries and their
// elevation order, room slabs, the consistency check, node changes, removal, data model.
#include <cmath>
#include <map>
#include <memory>

#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <base/EntityProperties.h>
#include <grid/GridSupport.h>
#include <lqGeo.h>
#include <slab/ZAVSlab.h>
#include <zavND/elements.h>

#include "RemovalRecorder.h"
#include "IndexRemapForTests.h"
#include "beam/BeamTestSupport.h"

namespace {

using beamtest::BeamProject;

constexpr double kPi = 3.14159265358979;

class GridTest : public BeamProject {
 protected:
  void TearDown() override {
    CZAVGrid::SetRemovalQueue(nullptr);
    SetSlopingWallTest(nullptr);
    queued().clear();
    BeamProject::TearDown();
  }
  static std::vector<m4vDbBlock*>& queued() { return gridtest::Queued(); }
  static constexpr auto Queue = gridtest::Queue;
  CZAVBeamDef* DefOfHeight(int h) { return Register(new CZAVBeamDef(1, 300, h, 0, 0, 0, 0, 0, 6, 0, NormaliseNewId(0))); }
  static int Idx(const m4vDbBlock* b) { return GetBlockIdIndex(b); }
};

// A member of a kind with a host grid line (walls, filler walls, openings before their classes).
class OnGrid : public CZAVEntity {
 public:
  OnGrid(int kind, int grid, const m4vDbBlock* floor) : CZAVEntity(floor), kind_(kind), grid_(grid) {}
  int GetKind() const override { return kind_; }
  int GetGridIndex() const override { return grid_; }

 private:
  int kind_, grid_;
};

TEST_F(GridTest, NewGridHasNoAxisNoCentreAndEmptyLists) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVGrid g(5, 77, floor, a, b, nullptr);
  EXPECT_EQ(g.GetAxisID(), 77);
  EXPECT_EQ(g.GetAxisidNew(), -1);
  EXPECT_EQ(g.GetCenidNew(), -1);
  EXPECT_FALSE(g.IsArc());
  EXPECT_TRUE(g.GetMemberIDs().empty());
  EXPECT_TRUE(g.GetSlabIDs().empty());
  EXPECT_EQ(g.IsGeometryCacheValid(), 0);
  EXPECT_EQ(g.GetRaft(), nullptr);
  CZAVGrid blank;
  EXPECT_EQ(blank.GetAxisID(), 0);
  EXPECT_EQ(blank.GetNode1idNew(), -1);
}

TEST_F(GridTest, GeometryIsCachedUntilRefreshed) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVGrid* g = Grid(a, b);
  double v[5];
  g->GetGeometry(v[0], v[1], v[2], v[3], v[4]);
  EXPECT_EQ(std::vector<double>(v, v + 5), (std::vector<double>{0, 0, 0, 6000, 0}));
  b->SetXYEon(7000, 10, 0);
  g->GetGeometry(v[0], v[1], v[2], v[3], v[4]);
  EXPECT_EQ(v[3], 6000);  // a moved node does not touch the cache
  g->GetGeometry(v[0], v[1], v[2], v[3], v[4], 1);
  EXPECT_EQ(v[3], 7000);
  EXPECT_EQ(v[4], 10);
}

TEST_F(GridTest, ArcGeometryGivesCentreRadiusToStartAndAngles) {
  CZAVNode* c = Node(0, 0);
  CZAVNode* a = Node(1000 * std::cos(350 * kPi / 180), 1000 * std::sin(350 * kPi / 180));
  CZAVNode* b = Node(1200 * std::cos(10 * kPi / 180), 1200 * std::sin(10 * kPi / 180));
  CZAVGrid* g = Grid(a, b, c);
  double cx, cy, r, sa, ea;
  g->GetGeometry(cx, cy, r, sa, ea);
  EXPECT_NEAR(r, 1000, 1e-9);  // the end node does not enter the radius
  EXPECT_NEAR(sa, 350, 1e-4);
  EXPECT_NEAR(ea, 10, 1e-4);
  EXPECT_NEAR(g->GetLength(), 349.066, 1e-3);  // angles from atan2 x 57.29578
  EXPECT_EQ(g->GetLength(0), -1);
  lqGeo::lqPoint2D* pts = nullptr;
  int count = 0;
  EXPECT_NEAR(g->GetArcVertices(kPi / 36, pts, count), 1000, 1e-9);
  ASSERT_NE(pts, nullptr);
  EXPECT_GE(count, 5);
  EXPECT_LE(count, CZAVGrid::ArcVertexCapacity(kPi / 36));
  double ax, ay;
  a->GetXY(ax, ay);
  EXPECT_NEAR(pts[0].x, ax, 1e-3);
  EXPECT_NEAR(pts[0].y, ay, 1e-3);
  delete[] pts;
}

TEST_F(GridTest, ArcWithEqualAnglesIsAFullCircle) {
  CZAVNode* c = Node(0, 0);
  CZAVNode* a = Node(500, 0);
  CZAVGrid* g = Grid(a, a, c);
  EXPECT_NEAR(g->GetLength(), 360 * 500 * 0.0174533, 1e-6);
}

TEST_F(GridTest, MissingNodeCachesZerosUntilStale) {
  CZAVNode* a = Node(100, 200);
  CZAVNode* b = Node(6000, 0);
  CZAVGrid* g = Grid(a, b);
  g->GetRecordRef().Node1idNew = 999999;
  double v[5];
  g->GetGeometry(v[0], v[1], v[2], v[3], v[4], 1);
  EXPECT_EQ(v[0], 0);
  g->GetRecordRef().Node1idNew = static_cast<unsigned>(Idx(a));
  g->GetGeometry(v[0], v[1], v[2], v[3], v[4]);
  EXPECT_EQ(v[0], 0);
  g->SetGeometryCacheValid(0);
  g->GetGeometry(v[0], v[1], v[2], v[3], v[4]);
  EXPECT_EQ(v[0], 100);
  double x1, y1, x2, y2;
  g->GetRecordRef().Node2idNew = 999999;
  EXPECT_FALSE(g->GetNodeXYChecked(x1, y1, x2, y2));
  EXPECT_EQ(g->GetAngle(), 0);
}

TEST_F(GridTest, ChordDirection) {
  struct Case { double x2, y2, angle; int degrees; };
  const double a3596 = 359.6 * kPi / 180;
  const Case cases[] = {
      {0.009, -1000, 4.712388980384685, 270},
      {0, 0, 4.712388980384685, 270},
      {1000, -1000, 7 * kPi / 4, 315},
      {0.009, 1000, 1.570796326794895, 90},
      {1000 * std::cos(a3596), 1000 * std::sin(a3596), a3596, 360},
  };
  CZAVNode* a = Node(0, 0);
  for (const Case& c : cases) {
    CZAVNode* b = Node(c.x2, c.y2);
    CZAVGrid* g = Grid(a, b);
    EXPECT_NEAR(g->GetAngle(), c.angle, 1e-9) << c.x2 << "," << c.y2;
    EXPECT_EQ(g->GetAngleDegrees(), c.degrees) << c.x2 << "," << c.y2;
  }
}

TEST_F(GridTest, ShorterThanLimitOnlyForStraightLines) {
  CZAVNode* a = Node(0, 0);
  CZAVGrid* shortLine = Grid(a, Node(4.9, 0));
  CZAVGrid* fiveLine = Grid(a, Node(5, 0));
  CZAVGrid* arc = Grid(Node(1, 0), Node(0, 1), a);
  EXPECT_TRUE(shortLine->IsShorterThan(5));
  EXPECT_FALSE(fiveLine->IsShorterThan(5));
  EXPECT_FALSE(arc->IsShorterThan(5));
}

TEST_F(GridTest, MemberListKeepsOneEntryAndRemovesTheFirst) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  g->AddMemberID(40);
  g->AddMemberID(40);
  EXPECT_EQ(g->GetMemberIDs(), std::vector<unsigned>{40});
  g->GetMemberList() = {40, 41, 40};
  EXPECT_TRUE(g->RemoveMemberID(40));
  EXPECT_EQ(g->GetMemberIDs(), (std::vector<unsigned>{41, 40}));
  EXPECT_FALSE(g->RemoveMemberID(42));
  std::vector<int> arr;
  g->GetMemberIDArray(arr);
  EXPECT_EQ(arr, (std::vector<int>{41, 40}));
}

TEST_F(GridTest, MembersOfKindInListOrderOrByElevation) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CZAVBeam* top = Place(g, 0, 0, 0);
  CZAVBeam* low = Place(g, 0, -300, -300);
  CZAVEntity* other = Register(new OnGrid(21, Idx(g), floor));
  g->AddMemberID(Idx(other));
  std::vector<CZAVEntity*> all, up, down;
  g->GetMembersOfKind(0, all, 0);
  EXPECT_EQ(all, (std::vector<CZAVEntity*>{top, low, other}));
  g->GetMembersOfKind(12, up, -1);
  EXPECT_EQ(up, (std::vector<CZAVEntity*>{low, top}));
  g->GetMembersOfKind(12, down, 1);
  EXPECT_EQ(down, (std::vector<CZAVEntity*>{top, low}));
  std::set<CZAVEntity*> set;
  g->GetMemberSet(12, set);
  EXPECT_EQ(set.size(), 2u);
  const int kinds[2] = {21, 12};
  std::vector<CZAVEntity*> lists[2];
  g->SortMembersByKinds(2, kinds, lists, -1);
  EXPECT_EQ(lists[0], std::vector<CZAVEntity*>{other});
  EXPECT_EQ(lists[1], (std::vector<CZAVEntity*>{low, top}));
}

TEST_F(GridTest, ElevationMergeComparesStartWithEnd) {
  // A sloping beam (start 0, end -600) before two level beams at -300: the ordering compares
  // the right run's start with the left run's end, so the sloping beam stays first although
  // its start is higher; equal level beams keep their order.
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CZAVBeam* sloped = Place(g, 0, 0, -600);
  CZAVBeam* levelA = Place(g, 0, -300, -300);
  CZAVBeam* levelB = Place(g, 0, -300, -300);
  std::vector<CZAVEntity*> list{sloped, levelA, levelB};
  StableMergeSortMembers(list, MemberElevationLess);
  EXPECT_EQ(list, (std::vector<CZAVEntity*>{sloped, levelA, levelB}));
  std::vector<CZAVEntity*> reversed{levelB, levelA, sloped};
  StableMergeSortMembers(reversed, MemberElevationLess);
  // [levelB] | [levelA, sloped]: sloped's start 0 is not below levelA's end -300, so the
  // right run stays sorted; then levelA's start -300 is not below levelB's end -300.
  EXPECT_EQ(reversed, (std::vector<CZAVEntity*>{levelB, levelA, sloped}));
}

TEST_F(GridTest, RoomSlabsAnswerKind65) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  Place(g);
  const int ring[1] = {Idx(g)};
  auto* slab = Register(new CZAVSlab(floor, NormaliseNewId(0), 1, ring, 120, 0, 1, -1, -1));
  g->AddSlabID(Idx(slab));
  g->AddSlabID(Idx(slab));
  std::vector<CZAVEntity*> out;
  g->GetMembersOfKind(65, out, 0);
  EXPECT_EQ(out, std::vector<CZAVEntity*>{slab});
  EXPECT_EQ(g->GetSlabIDs().size(), 1u);
  EXPECT_EQ(g->RemoveSlabID(Idx(slab)), 1);
  EXPECT_EQ(g->RemoveSlabID(Idx(slab)), 0);
}

TEST_F(GridTest, AddingASlabDropsDeadSlabIds) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  const int ring[1] = {Idx(g)};
  auto* dead = Register(new CZAVSlab(floor, NormaliseNewId(0), 1, ring, 120, 0, 1, -1, -1));
  auto* live = Register(new CZAVSlab(floor, NormaliseNewId(0), 1, ring, 120, 0, 1, -1, -1));
  g->GetRecordRef().ConnectedSlab = {static_cast<unsigned>(Idx(dead)), 999999};
  dead->Destroy();
  g->AddSlabID(Idx(live));
  EXPECT_EQ(g->GetSlabIDs(), std::vector<unsigned>{static_cast<unsigned>(Idx(live))});
}

TEST_F(GridTest, NeighbourMembersComeFromTheOtherGridsAtBothEnds) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVGrid* g = Grid(a, b);
  CZAVBeam* own = Place(g);
  CZAVBeam* left = Place(Grid(Node(-3000, 0), a));
  CZAVBeam* right = Place(Grid(b, Node(9000, 0)));
  std::vector<CZAVEntity*> out;
  g->GetNeighbourMembers(12, out);
  EXPECT_EQ(out, (std::vector<CZAVEntity*>{left, right}));
  (void)own;
  // A beam whose grid line runs between both end nodes is met at each of them.
  CZAVBeam* twice = Place(Grid(a, b));
  out.clear();
  g->GetNeighbourMembers(12, out);
  EXPECT_EQ(std::count(out.begin(), out.end(), twice), 2);
}

TEST_F(GridTest, MemberLoadIdsOnceEach) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  Place(g)->AddLoadIndex(7);
  CZAVBeam* b = Place(g);
  b->AddLoadIndex(7);
  b->AddLoadIndex(8);
  ZavIndexList out{99};
  g->GetMemberLoadIDs(out);
  EXPECT_EQ(out, (ZavIndexList{7, 8}));
}

TEST_F(GridTest, SlabHaunchClearedProperties) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  SetIntProperty(g, L"slabjyNew", 5, 1);
  SetVectorProperty(g, L"slabjy", {1, 300, 150});
  SetVectorProperty(g, L"slabjyL", {1});
  g->ClearSlabHaunch();
  EXPECT_EQ(GetPropertyCount(g), 0);
}

// --- consistency ---

TEST_F(GridTest, SoundGridIsConsistentAndSameEndNodeIsNot) {
  CZAVNode* a = Node(0, 0);
  CZAVGrid* g = Grid(a, Node(6000, 0));
  CZAVGrid* loop = Grid(a, a);
  CZAVGrid::SetRemovalQueue(Queue);  // as the repair does, after the model is drawn
  EXPECT_EQ(g->CheckBeforeChange(0), 1);
  EXPECT_EQ(loop->CheckBeforeChange(0), 0);
  EXPECT_EQ(queued(), std::vector<m4vDbBlock*>{loop});
}

TEST_F(GridTest, OnlyOnePlainWallAndOneFillerWall) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  auto addOn = [&](int kind) {
    CZAVEntity* e = Register(new OnGrid(kind, Idx(g), floor));
    g->AddMemberID(Idx(e));
    return e;
  };
  CZAVEntity* w1 = addOn(1);
  CZAVEntity* w2 = addOn(1);
  SetSlopingWallTest([](const CZAVEntity*) { return true; });
  EXPECT_EQ(g->CheckBeforeChange(0), 1);  // two sloping walls
  SetSlopingWallTest(nullptr);
  EXPECT_EQ(g->CheckBeforeChange(0), 0);
  EXPECT_EQ(g->CheckBeforeChange(1), 0);
  EXPECT_EQ(g->GetMemberIDs(), std::vector<unsigned>{static_cast<unsigned>(Idx(w1))});
  (void)w2;
  addOn(169);
  CZAVEntity* f2 = addOn(169);
  EXPECT_EQ(g->CheckBeforeChange(1), 0);
  EXPECT_FALSE(g->HasMemberID(Idx(f2)));
  EXPECT_EQ(g->CheckBeforeChange(0), 1);
}

TEST_F(GridTest, OverlappingBeams) {
  struct Case { int a1, a2, ha, b1, b2, hb; int expect; };
  const Case cases[] = {
      {0, 0, 500, -600, -600, 300, 1},
      {0, 0, 500, -500, -500, 300, 0},  // touching bands overlap
      {0, -300, 500, 0, -300, 500, 0},
      {0, -300, 500, 0, -299, 500, 1},
  };
  for (const Case& c : cases) {
    CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
    CZAVBeam* a = Place(g, 0, c.a1, c.a2, 0.0, DefOfHeight(c.ha));
    CZAVBeam* b = Place(g, 0, c.b1, c.b2, 0.0, DefOfHeight(c.hb));
    queued().clear();
    CZAVGrid::SetRemovalQueue(Queue);
    EXPECT_EQ(CheckOverlappingBeams(g, 12, {a, b}, 1), c.expect) << c.b1;
    EXPECT_EQ(queued(), c.expect ? std::vector<m4vDbBlock*>{} : std::vector<m4vDbBlock*>{a}) << c.b1;
    EXPECT_EQ(g->CheckBeforeChange(0), c.expect) << c.b1;
    (void)b;
  }
}

TEST_F(GridTest, DeadSlabIdIsDroppedWithFix) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  const int ring[1] = {Idx(g)};
  auto* dead = Register(new CZAVSlab(floor, NormaliseNewId(0), 1, ring, 120, 0, 1, -1, -1));
  auto* live = Register(new CZAVSlab(floor, NormaliseNewId(0), 1, ring, 120, 0, 1, -1, -1));
  g->GetRecordRef().ConnectedSlab = {static_cast<unsigned>(Idx(live)), static_cast<unsigned>(Idx(dead))};
  dead->Destroy();
  EXPECT_EQ(g->CheckBeforeChange(0), 0);
  EXPECT_EQ(g->GetSlabIDs().size(), 2u);
  EXPECT_EQ(g->CheckBeforeChange(1), 0);
  EXPECT_EQ(g->GetSlabIDs(), std::vector<unsigned>{static_cast<unsigned>(Idx(live))});
  EXPECT_EQ(g->CheckBeforeChange(0), 1);
}

TEST_F(GridTest, FarCoordinatesAreInconsistent) {
  CZAVGrid* g = Grid(Node(0, 0), Node(2e9, 0));
  EXPECT_EQ(g->CheckBeforeChange(0), 0);
}

// --- nodes ---

TEST_F(GridTest, SetNodesOrderedPutsSmallerXThenSmallerYFirst) {
  CZAVNode* hi = Node(0.5, 100);
  CZAVNode* lo = Node(0, 0);
  CZAVGrid* g = Grid(hi, lo);
  int s = Idx(hi), e = Idx(lo);
  EXPECT_EQ(g->SetNodesOrdered(s, e, 1.0), -1);
  EXPECT_EQ(s, Idx(lo));
  EXPECT_EQ(g->GetNode1idNew(), Idx(lo));
  EXPECT_EQ(g->GetNode1ID(), lo->GetID());
  EXPECT_EQ(g->SetNodesOrdered(s, e, 1.0), 1);
  int missing = 999999;
  EXPECT_EQ(g->SetNodesOrdered(missing, e, 1.0), 0);
}

TEST_F(GridTest, ChangeNodeRelinksAndIgnoresTheSameNode) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVNode* c = Node(9000, 0);
  CZAVGrid* g = Grid(a, b);
  double v[5];
  g->GetGeometry(v[0], v[1], v[2], v[3], v[4]);
  g->ChangeNode(Idx(b), 1, 1);
  EXPECT_EQ(g->IsGeometryCacheValid(), 1);
  EXPECT_EQ(b->GetConnectedIDs(), ZavIndexList{Idx(g)});
  g->ChangeNode(Idx(c), 1, 1);
  EXPECT_EQ(g->GetNode2idNew(), Idx(c));
  EXPECT_EQ(g->GetNode2ID(), c->GetID());
  EXPECT_FALSE(b->IsConnected(Idx(g)));
  EXPECT_TRUE(c->IsConnected(Idx(g)));
  g->GetGeometry(v[0], v[1], v[2], v[3], v[4]);  // closing redrew it: the cache is the new end
  EXPECT_EQ(v[3], 9000);
  g->ChangeNode(999999, 0, 1);  // no such node: nothing changes
  EXPECT_EQ(g->GetNode1idNew(), Idx(a));
}

TEST_F(GridTest, ReverseSwapsEnds) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVGrid* g = Grid(a, b);
  EXPECT_EQ(g->Reverse(), g);
  EXPECT_EQ(g->GetNode1idNew(), Idx(b));
  EXPECT_EQ(g->GetNode2ID(), a->GetID());
  int e1, e2;
  a->SetEon(-300);
  g->GetEndElevations(e1, e2);
  EXPECT_EQ(e1, 0);
  EXPECT_EQ(e2, -300);
}

TEST_F(GridTest, RemoveTakesMembersAndSparesTheExcludedNode) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVGrid* g = Grid(a, b);
  CZAVBeam* beam = Place(g);
  std::vector<CZAVEntity*> removed;
  g->Remove(&removed, 1, Idx(a));
  EXPECT_TRUE(g->isErased());
  EXPECT_TRUE(beam->isErased());
  EXPECT_TRUE(a->IsConnected(Idx(g)));
  EXPECT_FALSE(b->IsConnected(Idx(g)));
}

// --- data model ---

TEST_F(GridTest, DataModelRoundTripAndMergeMapping) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVGrid* g = Grid(a, b);
  g->AddMemberID(12);
  g->AddSlabID(30);
  SetIntProperty(g, L"slabjyNew", 4, 1);
  std::unique_ptr<zavND::CZavData_Grid> data(g->ToDataModel());
  EXPECT_EQ(data->GetID(), g->GetID());
  EXPECT_EQ(data->GetDataRef().ConnectedEnt, std::vector<unsigned>{12});

  CZAVGrid plain;
  EXPECT_EQ(plain.ReadFromData(data.get()), 1);
  EXPECT_EQ(plain.GetNode1idNew(), Idx(a));
  EXPECT_EQ(plain.GetSlabIDs(), std::vector<unsigned>{30});
  EXPECT_EQ(GetPropertyCount(&plain), 1);

  enttest::Remap map;
  map.m = {{static_cast<unsigned>(Idx(b)), 500u}, {12u, 40u}, {30u, 31u}};
  CZAVGrid merged;
  EXPECT_EQ(merged.ReadFromDataMapped(data.get(), &map), 1);
  EXPECT_EQ(merged.GetNode1idNew(), Idx(a));  // unmapped id stays
  EXPECT_EQ(merged.GetNode2idNew(), 500);
  EXPECT_EQ(merged.GetMemberIDs(), std::vector<unsigned>{40});
  EXPECT_EQ(merged.GetSlabIDs(), std::vector<unsigned>{31});
  EXPECT_EQ(data->GetDataRef().Node2idNew, static_cast<unsigned>(Idx(b)));  // source untouched

  zavND::CZavData_Node notAGrid(1, 2, 3, 4);
  EXPECT_EQ(merged.ReadFromData(&notAGrid), 0);
}

TEST_F(GridTest, RefreshIdTakesNodeIdsFromTheProject) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVGrid* g = Grid(a, b);
  g->GetRecordRef().Node1ID = 0;
  g->GetRecordRef().Node2ID = 0;
  g->RefreshID(project);
  EXPECT_EQ(g->GetNode1ID(), a->GetID());
  EXPECT_EQ(g->GetNode2ID(), b->GetID());
}

TEST_F(GridTest, FrameworkStateSixMarksTheCacheStale) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  double v[5];
  g->GetGeometry(v[0], v[1], v[2], v[3], v[4]);
  auto bytes = zavtest::Store(*g);
  EXPECT_EQ(g->IsGeometryCacheValid(), 1);
  zavplat::SerializeStateScope state(6);
  bytes = zavtest::Store(*g);
  EXPECT_EQ(g->IsGeometryCacheValid(), 0);
}

}  // namespace
