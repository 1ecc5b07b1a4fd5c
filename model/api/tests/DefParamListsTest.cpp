// Definitions as flat integer lists: read forms per kind and section kind, and round trips.
#include <gtest/gtest.h>

#include <sscs/sscs.h>

#include "SteelBlocks.h"
#include "TwoStoreyProject.h"
#include "api/DefParamLists.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"
#include "core/CaseCapCreators.h"

namespace {

class DefParamLists : public zavtest::TwoStoreyProject {
 protected:
  std::vector<int> Read(const CZAVEntity* def) {
    int count = -1;
    std::vector<int> list;
    GetDefParamList(def, count, list);
    EXPECT_EQ(count, static_cast<int>(list.size()));
    return list;
  }
  // Reads, strips S and the id, writes back with the same S, reads again.
  void ExpectRoundTrip(CZAVEntity* def) {
    const std::vector<int> before = Read(def);
    std::vector<int> values(before.begin() + 1, before.end() - 1);
    SetDefParamList(def, before.front(), static_cast<int>(values.size()), values);
    EXPECT_EQ(Read(def), before);
  }
  template <class T>
  T* Register(T* def) {
    AddToDatabase(def);
    g_pModelProject->IndexBlock(def);
    return def;
  }
};

TEST_F(DefParamLists, ReadFormsPerKind) {
  int id = 0;
  CZAVColumnDef* rect = FindOrAddColumnDef(1, 500, 600, 0, 0, 0, 0, 0, 6, 0, id, 1, L"");
  EXPECT_EQ(Read(rect), (std::vector<int>{1, 500, 600, 6, rect->GetID()}));
  id = 0;
  CZAVColumnDef* cross = FindOrAddColumnDef(10, 800, 900, 1, 2, 3, 4, 5, 6, 7, id, 1, L"");
  EXPECT_EQ(Read(cross), (std::vector<int>{10, 800, 900, 2, 4, 1, 3, 5, 7, 6, cross->GetID()}));
  EXPECT_EQ(Read(doorDef), (std::vector<int>{1, 1000, 2100, 0, doorDef->GetID()}));
  EXPECT_EQ(Read(loadDef), (std::vector<int>{0, 0}));
  std::vector<int> untouched{4, 5};
  int count = -1;
  GetDefParamList(nullptr, count, untouched);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(untouched.size(), 2u);
}

TEST_F(DefParamLists, WallWithTwoSteelPlates) {
  int id = 0;
  CZAVWallDef* wall = FindOrAddWallDef(23, 300, 0, 7, id, 1);
  {
    EntityWriteScope w(wall);
    wall->SetT1(8 | (20 << 16));
  }
  EXPECT_EQ(Read(wall), (std::vector<int>{23, 8, 20, 272, 7, wall->GetID()}));
  g_pModelProject->GetInfoBlock()->SetIsQik(0);
  ExpectRoundTrip(wall);
  EXPECT_EQ(wall->GetThickness(), 300);
  EXPECT_EQ(wall->GetSteelPlateThickness(), 8 | (20 << 16));
  EXPECT_EQ(GetProjectQikFlag(), 1);  // material 7 is not concrete
  g_pModelProject->GetInfoBlock()->SetIsQik(0);
  ExpectRoundTrip(wallDef);  // S 1, material 6
  EXPECT_EQ(GetProjectQikFlag(), 0);
}

TEST_F(DefParamLists, HollowSlabsAndColumnCaps) {
  auto* hollow = Register(new CZAVHollowSlabDef(1, 1000, 1000, 400, 120, 120, 60, 60, NormaliseNewId(0)));
  EXPECT_EQ(Read(hollow), (std::vector<int>{1, 520, 60, 60, 1000, 1000, 120, 120, hollow->GetID()}));
  ExpectRoundTrip(hollow);
  auto* three = Register(new CZAVHollowSlabDef(3, 400, 1000, 0, 120, 120, 60, 60, NormaliseNewId(0)));
  EXPECT_EQ(Read(three), (std::vector<int>{3, 60, 60, 400, 1000, 120, 120, three->GetID()}));
  ExpectRoundTrip(three);

  int id = 0;
  CZAVColCapDef* cap = FindOrAddColCapDef(3, 1, 2, 3, 4, 5, 6, id, 0);
  const std::vector<int> read = Read(cap);
  ASSERT_EQ(read.size(), 5u);
  EXPECT_EQ(read[0], 3);
  std::vector<int> sizes{700, 800, 90};
  SetDefParamList(cap, 3, 3, sizes);
  EXPECT_EQ(sizes.size(), 4u);  // one element in front, as the interface always did
  const zavND::clsDefColCap& r = cap->GetRecord();
  EXPECT_EQ(r.L + r.W + r.H, 0);
  EXPECT_EQ(Read(cap), (std::vector<int>{3, 700, 800, 90, cap->GetID()}));
}

TEST_F(DefParamLists, SteelSectionsKeepTheirLibraryBlock) {
  const std::vector<int> forty = zavtest::FortyValueBlock(SSCS_Data::Default());
  ASSERT_NE(forty[0], 0);

  int id = 0;
  CZAVColumnDef* steel = FindOrAddColumnDef(1, 300, 300, 0, 0, 0, 0, 0, 6, 0, id, 1, L"");
  zavSetIdName(-1, L"  L20x3 angle  ");
  std::vector<int> values = forty;
  SetDefParamList(steel, 26, 40, values);
  const std::vector<int> read = Read(steel);
  ASSERT_EQ(read.size(), 42u);
  EXPECT_EQ(std::vector<int>(read.begin() + 1, read.end() - 1), forty);
  EXPECT_EQ(steel->GetMaterial(), 5);
  EXPECT_EQ(steel->GetDataRecord().GetB(), 0);
  EXPECT_EQ(steel->GetDataRecord().GetH(), 0);
  EXPECT_EQ(steel->GetName(), L"L20x3 angle");

  int count = 0, kind = 0;
  EXPECT_EQ(GetDefSteelParams(steel, count, nullptr, kind), 1);
  EXPECT_EQ(count, 9);
  EXPECT_EQ(kind, 26);
  int nine[9] = {};
  EXPECT_EQ(GetDefSteelParamsById(steel->GetID(), count, nine), 1);
  EXPECT_EQ(GetDefSteelParamsById(colDef->GetID(), count, nine), 0);
  EXPECT_EQ(GetDefSteelParamsById(storeys[0].beams[0]->GetID(), count, nine), 0);
}

}  // namespace
