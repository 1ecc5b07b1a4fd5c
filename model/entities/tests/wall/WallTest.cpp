// Walls and wall definitions: stored forms by version, the offset and elevation limit,
// placement setters, data-model copies with merge mapping and the factory creators.
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <beam/ZAVBeam.h>
#include <core/EntityFactory.h>
#include <core/WallOpeningCreators.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>

#include <memory>

#include <base/KindDispatch.h>
#include <zavND/column.h>
#include <zavND/storey.h>

#include "ModelTestSupport.h"
#include "wall/WallFixture.h"
#include "ShiftedIndexMap.h"

using zavtest::Load;
using zavtest::Store;

namespace {

// A wall stream of version v with EZ given.
vDrawBinaryData OldWall(int v, int ez) {
  CZAVWall shell;
  vDrawBinaryData b;
  m4vSerializeFilter f(&b, true, v);
  shell.m4vDbBlockMesh::Serialize_basic(f);
  shell.CZAVEntity::Serialize(f);
  for (int x : {1005, 1006, 150, ez, 20, 30}) f << std::int32_t(x);
  if (v >= 7) f << std::int32_t(5) << std::int32_t(6) << std::int32_t(7) << std::int32_t(1);
  if (v >= 101) f << std::uint32_t(3) << std::uint32_t(4) << std::int32_t(1) << std::uint32_t(9) << std::int32_t(-40)
                  << std::uint32_t(8);
  if (v >= 137) f << std::int32_t(77);
  f << std::int32_t(0x5A5A);
  return b;
}

}  // namespace

TEST(WallStoredForm, ItemsByVersionAndOneLimitForValues) {
  struct Case {
    int v, ez, expEZ;
  };
  for (const Case& c : {Case{6, 100000, 100000}, Case{7, 100001, 0}, Case{100, -99999, -99999}, Case{101, 5, 5},
                        Case{136, 5, 5}, Case{137, 5, 5}}) {
    CZAVWall w;
    auto b = OldWall(c.v, c.ez);
    m4vSerializeFilter f(&b, false, c.v);
    w.serialize(f);
    ASSERT_FALSE(f.IsBad()) << c.v;
    std::int32_t tail = 0;
    f >> tail;
    EXPECT_EQ(tail, 0x5A5A) << c.v;
    EXPECT_EQ(w.GetEZ(), c.expEZ) << c.v;
    EXPECT_EQ(w.GetEA1(), c.v >= 7 ? 5 : 0);
    EXPECT_EQ(w.IsSloping(), c.v >= 7 ? 1 : 0);
    EXPECT_EQ(w.GetGridIndex(), c.v >= 101 ? 3 : -1);
    EXPECT_EQ(w.GetPrefabIndex(), c.v >= 101 ? 8 : -1);
    EXPECT_EQ(w.GetLoadList()->size(), c.v >= 101 ? 1u : 0u);
    EXPECT_EQ(w.GetEZ3(), c.v >= 101 ? -40 : c.expEZ) << c.v;
    EXPECT_EQ(w.GetReserved(), c.v >= 137 ? 77 : 0);
  }
}

TEST(Wall, SettersAndTheSavedLimitAgree) {
  CZAVWall w;
  for (const auto& [in, out] : std::vector<std::pair<int, int>>{{100000, 100000}, {100001, 0}, {-100001, 0}}) {
    w.SetEA(in);
    EXPECT_EQ(w.GetEA(), out);
  }
  w.SetEA(100000);
  w.SetEZ(-100000);
  CZAVWall back;
  auto b = Store(w);
  ASSERT_TRUE(Load(back, b));
  EXPECT_EQ(back.GetEA(), 100000);  // what could be set survives a save
  EXPECT_EQ(back.GetEZ(), -100000);
  w.SetEZ3(300);
  w.SetEZ(100);
  EXPECT_EQ(w.GetEZ3(), 100);
  w.SetEZ3(300);
  w.SetPlacementAll(9, 1, 2, 3, 4, 0, 0, 0, 0);
  EXPECT_EQ(w.GetEZ3(), 300);
  w.SetPlacement({1, 2, 3, 4, 1, 5, 6, 7, 8});
  EXPECT_EQ(w.GetEZ3(), 8);
  EXPECT_EQ(w.GetDefinitionID(), 9);
}

TEST(WallDefinition, DefaultsAndOldFiles) {
  CZAVWallDef d;
  EXPECT_EQ(d.GetThickness(), 200);
  EXPECT_EQ(d.GetMaterial(), 6);
  CZAVWallDef src(203, 250, 12, -6, 1100), back;
  auto b = Store(src);
  ASSERT_TRUE(Load(back, b));
  EXPECT_EQ(back.IsSameAs(&src), 1);
  EXPECT_EQ(back.GetRecord().M, -6);
  for (int v : {12, 112, 113, 114}) {
    CZAVWallDef old;
    auto ob = Store(src, v);
    ASSERT_TRUE(Load(old, ob, v)) << v;
    EXPECT_EQ(old.GetSteelPlateThickness(), v >= 13 ? 12 : 0) << v;
    EXPECT_EQ(old.GetT2(), v >= 114 ? 10 : 0) << v;
    EXPECT_EQ(old.GetRecord().Space, v >= 113 ? 500.0 : 0.0) << v;
  }
}

using WallProject = zavtest::WallFixture;

TEST_F(WallProject, FactoryRegistersTheWallOnItsGridAndStorey) {
  int id = 0;
  EXPECT_EQ(FindOrAddWallDef(1, 200, 0, 0, id, 1), def);  // material 0 means concrete (6)
  CZAVWall* w = AddWall(floor, 0, GetBlockIdIndex(def), grid, 50, 0, 0, 0, 1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetGridID(), grid->GetID());
  EXPECT_EQ(w->GetDefinitionID(), def->GetID());
  EXPECT_EQ(w->GetThickness(), 200);
  EXPECT_TRUE(grid->HasMemberID(GetBlockIdIndex(w)));
  EXPECT_EQ(floor->GetGroup(1)->GetCount(), 1);
  EXPECT_EQ(GetWallByUid(GetBlockIdIndex(w)), w);
  EXPECT_EQ(GetWallByUid(GetBlockIdIndex(grid)), nullptr);
}

TEST_F(WallProject, DataModelRoundTripKeepsASlopedBottomAndClampsOffsets) {
  CZAVWall* w = AddWall(floor, 0, GetBlockIdIndex(def), grid, 50, 100, 10, 20, 1, 5, 6, 7, 300, 1);
  w->AddLoadIndex(61);
  std::unique_ptr<zavND::CZavData_Wall> d(w->ToDataModel());
  EXPECT_EQ(d->GetDataRef().NegEZ, -100);
  CZAVWall back;
  EXPECT_EQ(back.FromDataModel(d.get()), 1);
  EXPECT_EQ(back.GetEZ(), 100);
  EXPECT_EQ(back.GetEZ3(), 300);
  EXPECT_EQ(back.IsSloping(), 1);
  EXPECT_EQ(*back.GetLoadList(), ZavIndexList{61});
  EXPECT_EQ(back.GetDefinitionIndex(), GetBlockIdIndex(def));
  d->GetDataRef().EA = 150000;
  back.FromDataModel(d.get());
  EXPECT_EQ(back.GetEA(), 0);

  const zavtest::ShiftedIndexMap shift(1000);
  CZAVWall merged;
  EXPECT_EQ(merged.ReadFromDataMapped(d.get(), &shift), 1);
  EXPECT_EQ(merged.GetGridIndex(), GetBlockIdIndex(grid) + 1000);
  EXPECT_EQ(merged.GetDefinitionIndex(), GetBlockIdIndex(def) + 1000);
  EXPECT_EQ(merged.GetPrefabIndex(), -1);
  EXPECT_EQ(d->GetDataRef().GrididNew, static_cast<zavND::IdNew>(GetBlockIdIndex(grid)));
  zavND::CZavData_Column other(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(merged.ReadFromDataMapped(&other, nullptr), 0);
}

TEST_F(WallProject, RefreshIdFollowsTheIndices) {
  CZAVWall* w = AddWall(floor, 0, GetBlockIdIndex(def), grid, 0, 0, 0, 0, 1);
  w->SetGridID(4711);
  w->SetDefinitionID(4712);
  w->RefreshID(nullptr);
  EXPECT_EQ(w->GetGridID(), grid->GetID());
  EXPECT_EQ(w->GetDefinitionID(), def->GetID());
  w->SetGridIndex(-1);
  w->RefreshID(nullptr);
  EXPECT_EQ(w->GetGridID(), 0);
}


TEST_F(WallProject, GenericConversionReachesWallsColumnsOpeningsAndStoreys) {
  CZAVWall* w = AddWall(floor, 0, GetBlockIdIndex(def), grid, 0, 0, 0, 0, 1);
  std::unique_ptr<zavND::CZavData_Base> d(EntityToDataModel(w, nullptr, false));
  ASSERT_NE(zavND::CZavData_Wall::Cast(d.get()), nullptr);
  zavND::CZavData_Column wrong(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(EntityToDataModel(w, &wrong, false), nullptr);  // into an object of another class
  std::unique_ptr<zavND::CZavData_Base> s(EntityToDataModel(floor, nullptr, true));
  EXPECT_NE(zavND::CZavData_Bzc::Cast(s.get()), nullptr);
}
