// Slab and the data model: round trip, merge mapping of the lists and definition indexes,
// the values a re-formed slab takes, civil-defence load and pool membership.
#include <map>
#include <memory>

#include <ZAVBzcInfo.h>
#include <base/EntityProperties.h>
#include <defservices/ZAVCapSlabDefs.h>
#include <core/LoadCreators.h>
#include <load/ZAVLoad.h>
#include <slab/ZAVSlab.h>
#include <zavND/elements.h>
#include <zavND/slab.h>

#include "IndexRemapForTests.h"
#include "beam/BeamTestSupport.h"

namespace {

class SlabDataModel : public beamtest::BeamProject {
 protected:
  CZAVSlab* Room() {
    CZAVNode* a = Node(0, 0);
    CZAVNode* b = Node(6000, 0);
    CZAVNode* c = Node(6000, 4000);
    CZAVNode* d = Node(0, 4000);
    const int ring[4] = {GetBlockIdIndex(Grid(a, b)), GetBlockIdIndex(Grid(b, c)), GetBlockIdIndex(Grid(c, d)),
                         GetBlockIdIndex(Grid(d, a))};
    return AddSlab(floor, 0, 4, ring, 120, -20, 1, 1, -1, -1, 1);
  }
};

TEST_F(SlabDataModel, RoundTripKeepsRecordLoadsAndProperties) {
  CZAVSlab* s = Room();
  s->GetLoadList()->push_back(88);
  s->GetRecordRef().BoxList = {300};
  s->SetPosition(2);
  SetDoubleProperty(s, L"roomrf", 60.0);
  std::unique_ptr<zavND::CZavData_Slab> data(s->ToDataModel());
  EXPECT_EQ(data->GetID(), s->GetID());
  EXPECT_EQ(data->GetLoadListRef(), std::vector<unsigned>{88});
  CZAVSlab back;
  EXPECT_EQ(back.ReadFromData(data.get()), 1);
  EXPECT_EQ(back.GetRecord().Thick, 120);
  EXPECT_EQ(back.GetRecord().GridIndices, s->GetRecord().GridIndices);
  EXPECT_EQ(back.GetRecord().GridIDs, s->GetRecord().GridIDs);
  EXPECT_EQ(back.GetRecord().LoadList, ZavIndexList{88});
  EXPECT_EQ(back.GetPosition(), 2);
  double rf = 0;
  EXPECT_EQ(back.GetCivilDefenceLoad(rf), 1);
  EXPECT_EQ(rf, 60.0);
  zavND::CZavData_Node notASlab(1, 2, 3, 4);
  EXPECT_EQ(back.ReadFromData(&notASlab), 0);
}

TEST_F(SlabDataModel, MergeMapsListsAndDefinitionIndexes) {
  CZAVSlab* s = Room();
  SlabData& r = s->GetRecordRef();
  const int g0 = r.GridIndices[0];
  r.HoleList = {12};
  r.HollowDefIndex = 13;
  r.DeckDefIndex = 14;
  r.PrecastDefIndices[0] = 15;
  PrecastPiece piece;
  piece.DefIndex = 15;
  r.ArrangedPrecastSlabs = {piece};
  s->GetLoadList()->push_back(16);
  std::unique_ptr<zavND::CZavData_Slab> data(s->ToDataModel());
  enttest::Remap map;
  map.m = {{static_cast<unsigned>(g0), 40u}, {12u, 42u}, {13u, 43u}, {14u, 44u}, {15u, 45u}, {16u, 46u}};
  CZAVSlab merged;
  EXPECT_EQ(merged.FromDataModel(data.get(), &map), 1);
  const SlabData& m = merged.GetRecord();
  EXPECT_EQ(m.GridIndices[0], 40);
  EXPECT_EQ(m.GridIndices[1], r.GridIndices[1]);  // unmapped stays
  EXPECT_EQ(m.HoleList, std::vector<unsigned>{42});
  EXPECT_EQ(m.HollowDefIndex, 43u);
  EXPECT_EQ(m.DeckDefIndex, 44u);
  EXPECT_EQ(m.PrecastDefIndices[0], 45u);
  EXPECT_EQ(m.ArrangedPrecastSlabs[0].DefIndex, 45u);
  EXPECT_EQ(m.LoadList, ZavIndexList{46});
  EXPECT_EQ(data->GetDataRef().HollowDefIndex, 13u);  // the source object is not changed
}

TEST_F(SlabDataModel, SetFromDataModelTakesValuesNotLinks) {
  CZAVSlab* s = Room();
  CZAVSlab other;
  other.GetRecordRef().Thick = 200;
  other.GetRecordRef().Dead = 7.0;
  other.GetRecordRef().BoxOption = 2;
  other.GetRecordRef().GridIndices = {1, 2};
  other.GetRecordRef().Position = 1;
  std::unique_ptr<zavND::CZavData_Slab> data(other.ToDataModel());
  const auto ring = s->GetRecord().GridIndices;
  s->SetFromDataModel(data.get());
  EXPECT_EQ(s->GetRecord().Thick, 200);
  EXPECT_EQ(s->GetRecord().Dead, 7.0);
  EXPECT_EQ(s->GetRecord().BoxOption, 2);
  EXPECT_EQ(s->GetRecord().GridIndices, ring);
  EXPECT_EQ(s->GetPosition(), 0);
}

TEST_F(SlabDataModel, CivilDefenceLoadAndPool) {
  CZAVSlab* s = Room();
  double v = -1;
  EXPECT_EQ(s->GetCivilDefenceLoad(v), 0);
  EXPECT_EQ(v, 0);
  SetDoubleProperty(floor, L"dbrfdxhz", 50.0);
  EXPECT_EQ(s->GetCivilDefenceLoad(v), 2);
  EXPECT_EQ(v, 50.0);
  EXPECT_EQ(s->IsPoolMember(), 0);
  SetDoubleProperty(s, L"PoolGJ", 1.0);
  EXPECT_EQ(s->IsPoolMember(), 0);  // a real "PoolGJ" is no membership
  SetIntProperty(s, L"PoolGJ", 1);
  EXPECT_EQ(s->IsPoolMember(), 1);
}

}  // namespace

namespace {

TEST_F(SlabDataModel, ThicknessAndLoadsInEffect) {
  int params[CZAVBzcInfo::kParams] = {};
  params[1] = 120;
  floor->SetFloorParams(params);
  floor->SetDeadLive(5.0, 2.0);
  CZAVSlab* s = Room();
  EXPECT_EQ(s->GetThickness(), 120);  // its own 120
  s->SetThickDrop(9999, 0);
  EXPECT_EQ(s->GetThickness(), 120);
  auto* hollow = Register(new CZAVHollowSlabDef(1, 0, 0, 200, 0, 0, 60, 60, NormaliseNewId(0)));
  s->GetRecordRef().HollowDefIndex = static_cast<unsigned>(GetBlockIdIndex(hollow));
  s->SetThickDrop(150, 0);
  EXPECT_EQ(s->GetThickness(), 320);
  s->GetRecordRef().HollowDefIndex = 999999;  // a definition that cannot be found
  EXPECT_EQ(s->GetThickness(), 150);
  double dead, live;
  s->SetDeadLive(9999, 3.0);
  s->GetDeadLive(dead, live);
  EXPECT_EQ(dead, 5.0);
  EXPECT_EQ(live, 3.0);
}

}  // namespace

namespace {

TEST_F(SlabDataModel, HoleListIdArraysAndPendingChanges) {
  CZAVSlab* s = Room();
  s->AddHoleID(5);
  s->AddHoleID(5);
  EXPECT_EQ(s->GetHoleList().size(), 1u);
  s->GetRecordRef().HoleList = {5, 6, 5};
  s->RemoveHoleID(5);
  EXPECT_EQ(s->GetHoleList(), std::vector<unsigned>{6});
  const int two[2] = {40, 41};
  s->SetIDArray3(two, 2);
  std::vector<int> got;
  s->GetIDArray3(got);
  EXPECT_EQ(got, (std::vector<int>{40, 41}));
  EXPECT_EQ(s->GetRecord().PrecastDefIndices[2], 0xFFFFFFFFu);
  s->SetIDArray3(two, 0);
  s->GetIDArray3(got);
  EXPECT_EQ(got.size(), 2u);

  int changed = 0;
  SetIntProperty(s, L"CHG_B", 200);
  s->ApplyPropertyChanges(changed);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(s->GetOwnThickness(), 120);
  EXPECT_EQ(GetPropertyCount(s), 1);  // an integer "CHG_B" stays unapplied
  RemoveProperty(s, L"CHG_B");
  SetDoubleProperty(s, L"CHG_B", 200.0);
  SetIntProperty(s, L"CHG_EZ", -30);
  s->ApplyPropertyChanges(changed);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(s->GetOwnThickness(), 200);
  EXPECT_EQ(s->GetRecord().CC, -30);
  EXPECT_EQ(GetPropertyCount(s), 0);
  EXPECT_EQ(s->GetInfoText(), CString(L"楼板 厚度:200 错层值:-30"));
}

TEST_F(SlabDataModel, RemovalTakesLoadsAndLeavesTheRing) {
  CZAVSlab* s = Room();
  const int g0 = s->GetRecord().GridIndices[0];
  auto* grid = project->GetByIndex<CZAVGrid>(g0);
  ASSERT_EQ(grid->GetSlabIDs().size(), 1u);
  CZAVLoad* l = AddLoad(floor, 0, 1, -1, GetBlockIdIndex(s), 1);
  EXPECT_EQ(s->HasLoad(GetBlockIdIndex(l)), 1);
  s->Remove(nullptr, 1, -1);
  EXPECT_TRUE(s->isErased());
  EXPECT_TRUE(l->isErased());
  EXPECT_TRUE(grid->GetSlabIDs().empty());
}

// Undo gives a grid line its room list back (the list changes without the grid being opened
// for writing): a slab listed in an undone step is no longer listed, one taken off is listed
// again.
TEST_F(SlabDataModel, UndoGivesTheGridLinesTheirRoomListsBack) {
  struct Case {
    bool listedBefore;
    std::size_t listedAfterUndo;
  };
  for (const Case c : {Case{false, 0u}, Case{true, 1u}}) {
    SCOPED_TRACE(c.listedBefore);
    CZAVSlab* s = Room();
    auto* grid = project->GetByIndex<CZAVGrid>(s->GetRecord().GridIndices[0]);
    if (!c.listedBefore) grid->RemoveSlabID(GetBlockIdIndex(s));
    db->ClearUndoData();
    db->BeginReadyUndo(L"room list");
    if (c.listedBefore)
      grid->RemoveSlabID(GetBlockIdIndex(s));
    else
      grid->AddSlabID(GetBlockIdIndex(s));
    db->EndReadyUndo();
    CString name;
    ASSERT_EQ(db->Undo(name), 1);
    EXPECT_EQ(grid->GetSlabIDs().size(), c.listedAfterUndo);
  }
}

}  // namespace

namespace {

TEST(SlabShapes, RectangleLAndRightAngles) {
  EXPECT_EQ(IsRectangle({0, 6000, 6000, 0}, {0, 0, 4000, 4000}), 1);
  // A straight run along one side is simplified away.
  EXPECT_EQ(IsRectangle({0, 3000, 6000, 6000, 0}, {0, 0, 0, 4000, 4000}), 1);
  // Diagonals 1 % apart: a trapezoid-like quadrilateral is no rectangle.
  EXPECT_EQ(IsRectangle({0, 6000, 6060, 0}, {0, 0, 4000, 4000}), 0);
  const std::vector<double> lx{0, 6000, 6000, 3000, 3000, 0}, ly{0, 0, 3000, 3000, 6000, 6000};
  EXPECT_EQ(IsLShape(lx, ly), 1);
  const std::vector<double> tx{0, 9000, 9000, 6000, 6000, 3000, 3000, 0},
      ty{0, 0, 3000, 3000, 6000, 6000, 3000, 3000};
  EXPECT_EQ(IsLShape(tx, ty), 0);
  EXPECT_EQ(IsRectilinearPolygon(tx, ty), 1);
  EXPECT_EQ(IsRectilinearPolygon({0, 6000, 3000}, {0, 0, 4000}), 0);
}

TEST_F(SlabDataModel, RoomShapeCornersAndPointInside) {
  CZAVSlab* s = Room();
  EXPECT_EQ(s->GetOutlineShape(), 1);
  EXPECT_EQ(s->ContainsPoint(3000, 2000), 1);
  EXPECT_EQ(s->ContainsPoint(7000, 2000), 0);
  std::vector<CZAVNode*> all, corners;
  s->GetRoomCorners(all, corners, 5);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(corners.size(), 4u);
  double x, y;
  all[0]->GetXY(x, y);
  EXPECT_EQ(x, 0);  // the first grid line's node towards the last one
  EXPECT_EQ(y, 0);
}

}  // namespace

namespace {

TEST_F(SlabDataModel, RingChecksAndCopiedValues) {
  CZAVSlab* s = Room();
  EXPECT_FALSE(s->HasArcGrid());
  EXPECT_TRUE(s->AreOutlineGridsValid());
  EXPECT_TRUE(s->HasOutlineGrid(s->GetRecord().GridIndices[2]));
  project->GetByIndex<CZAVGrid>(s->GetRecord().GridIndices[1])->Destroy();
  EXPECT_FALSE(s->AreOutlineGridsValid());

  zavND::clsAppSlab from, to;
  from.Thick = 180, from.Xc = 5, from.BoxList = {1, 2};
  from.GridIndices = {9};
  from.Position = 2;
  CopySlabValues(to, from);
  EXPECT_EQ(to.Thick, 180);
  EXPECT_EQ(to.Xc, 5);
  EXPECT_EQ(to.BoxList, (std::vector<int>{1, 2}));
  EXPECT_TRUE(to.GridIndices.empty());
  EXPECT_EQ(to.Position, 0);
}

}  // namespace

namespace {

TEST_F(SlabDataModel, HolesOfTheRoomAreRemovedWithTheirList) {
  CZAVSlab* s = Room();
  auto* hole = Register(new zavtest::KindEntity(22));
  auto* part = Register(new zavtest::KindEntity(96));
  auto* other = Register(new zavtest::KindEntity(87));
  for (CZAVEntity* e : {static_cast<CZAVEntity*>(hole), static_cast<CZAVEntity*>(part), static_cast<CZAVEntity*>(other)})
    s->AddHoleID(GetBlockIdIndex(e));
  std::vector<CZAVEntity*> found;
  s->GetHolesAndEmbeddedParts(found);
  EXPECT_EQ(found, (std::vector<CZAVEntity*>{hole, part}));
  s->RemoveAllHoles();
  EXPECT_TRUE(hole->isErased());
  EXPECT_TRUE(part->isErased());
  EXPECT_FALSE(other->isErased());
  EXPECT_TRUE(s->GetHoleList().empty());
}

}  // namespace

namespace {

TEST(SlabShapes, ParallelEdgePairs) {
  EXPECT_EQ(FindParallelEdgePair({0, 6000, 6000, 0}, {0, 0, 4000, 4000}), 1);
  EXPECT_EQ(FindParallelEdgePair({0, 6000, 3000}, {0, 0, 4000}), 0);
  EXPECT_EQ(FindParallelEdgePair({0, 6000, 7000, -2000}, {0, 0, 4000, 4500}), 1);  // about 3 degrees apart
  EXPECT_EQ(FindParallelEdgePair({0, 6000, 7000, -2000}, {0, 0, 4000, 6000}), 0);
}

TEST_F(SlabDataModel, ShapeQueriesOfARectangularRoom) {
  CZAVSlab* s = Room();
  EXPECT_TRUE(s->IsRectangular());
  EXPECT_FALSE(s->IsLShaped());
  EXPECT_TRUE(s->IsRectilinear());
  EXPECT_TRUE(s->HasParallelEdges());
  const int g0 = s->GetOutlineGridIndices()[0];
  s->UnlinkOutlineGrids(g0);
  EXPECT_EQ(project->GetByIndex<CZAVGrid>(g0)->GetSlabIDs().size(), 1u);
  EXPECT_TRUE(project->GetByIndex<CZAVGrid>(s->GetOutlineGridIndices()[1])->GetSlabIDs().empty());
}

}  // namespace
