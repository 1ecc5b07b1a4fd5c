// Identifiers, names and entity information of the exported interface.
#include <gtest/gtest.h>

#include "TwoStoreyProject.h"
#include "api/IdExports.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"
#include "base/EntityProperties.h"

namespace {

class IdExports : public zavtest::TwoStoreyProject {
 protected:
  void SetUp() override {
    TwoStoreyProject::SetUp();
    SetCurrentBzcIdStored(storeys[0].bzc->GetID());
  }
};

TEST_F(IdExports, NewIdsAreConsecutiveAndTheCounterNeverGoesBelowTheLiveIds) {
  int a = 0, b = 0;
  zavGetId(&a);
  EXPECT_EQ(zavGetId(&b), a + 1);
  EXPECT_EQ(g_pModelProject->GetInfoBlock()->GetMaxID(), b);
  int low = storeys[0].nodes[0]->GetID();
  zavSetId(&low);
  const int highestLive = zrcs[2]->GetID();
  EXPECT_GE(g_pModelProject->GetInfoBlock()->GetMaxID(), highestLive);
  EXPECT_GT(zavGetId(nullptr), highestLive);  // never an id in use
  int high = b + 100;
  zavSetId(&high);
  EXPECT_EQ(g_pModelProject->GetInfoBlock()->GetMaxID(), b + 100);
}

TEST_F(IdExports, PositionsAndIds) {
  EXPECT_EQ(zavGetGjId(11, 0), 0);
  EXPECT_EQ(zavGetGjId(11, 5), 0);
  EXPECT_EQ(zavGetGjId(11, 4), storeys[0].columns[3]->GetID());
  int storey = -1, kind = 0, no = -1;
  zavGetGJById(storeys[1].nodes[2]->GetID(), &storey, &kind, &no);
  EXPECT_EQ(storey, 2);
  EXPECT_EQ(kind, -1);
  EXPECT_EQ(no, 3);
  zavGetGJById(987654, &storey, &kind, &no);
  EXPECT_EQ(storey + kind + no, 0);
  EXPECT_EQ(zavGetEntKindById(storeys[1].walls[0]->GetID()), 1);
  EXPECT_EQ(zavGetEntBzcIdById(storeys[1].walls[0]->GetID()), storeys[1].bzc->GetID());
  EXPECT_EQ(zavGetEntBzcIdById(colDef->GetID()), 0);
  EXPECT_EQ(GetNodeById(storeys[0].nodes[1]->GetID()), storeys[0].nodes[1]);
  EXPECT_EQ(GetNodeById(storeys[0].grids[1]->GetID()), nullptr);
  EXPECT_EQ(GetGridById(storeys[0].grids[1]->GetID()), storeys[0].grids[1]);
  EXPECT_EQ(GetBzcInfoById(storeys[1].bzc->GetID()), storeys[1].bzc);
}

TEST_F(IdExports, PendingSteelNameIsTrimmedAndCut) {
  zavSetIdName(-1, L"  HW400x400x13x21  ");
  CString out;
  const int pending = -1;
  GetObjectName(&pending, out);
  EXPECT_EQ(out, L"HW400x400x13x21");
  zavSetIdName(-1, L"ABCDEFGHIJKLMNOPQR");  // 18 characters
  GetObjectName(&pending, out);
  EXPECT_EQ(out, L"ABCDEFGHIJKLMNO");
  CString own, custom;
  EXPECT_EQ(GetObjectNames(&pending, own, custom), 1);
  // Key 0 is stored, but index 0 names an entity, never the table.
  zavSetIdName(0, L"zero");
  const int zero = 0;
  GetObjectName(&zero, out);
  EXPECT_NE(out, L"zero");
}

TEST_F(IdExports, NamesOfObjects) {
  SetCustomName(storeys[0].columns[0], L"KZ1");
  wchar_t name[64] = L"untouched";
  zavGetIdName(987654, name);
  EXPECT_EQ(std::wstring(name), L"untouched");
  zavGetIdName(storeys[0].columns[0]->GetID(), name);
  EXPECT_EQ(std::wstring(name), L"KZ1");
  zavSetIdName(storeys[0].beams[0]->GetID(), L"L-1");
  zavGetIdName(storeys[0].beams[0]->GetID(), name);
  EXPECT_EQ(std::wstring(name), L"L-1");
  {
    EntityWriteScope w(colDef);
    SetCustomName(colDef, L"CustomName of KZ");
  }
  zavGetIdName(colDef->GetID(), name);
  EXPECT_EQ(std::wstring(name), L"CustomName of KZ");
  int id = 0;
  CZAVColumnDef* library = FindOrAddColumnDef(303, 300, 300, 0, 0, 0, 0, 0, 6, 0, id, 1, L"");
  ASSERT_NE(library, nullptr);
  zavGetIdName(library->GetID(), name);
  EXPECT_EQ(std::wstring(name), L"");
  wchar_t small[3];
  EXPECT_EQ(zavGetIdNameSized(storeys[0].columns[0]->GetID(), small, 3), 3);
  EXPECT_EQ(std::wstring(small), L"KZ");
}

TEST_F(IdExports, PlacementAndSideFacesOfWallsAndBeams) {
  int grid = 0, start = 0, end = 0, offset = 0, def = 0;
  zavGetEntInfoById(storeys[0].walls[1]->GetID(), 1, &grid, &start, &end, &offset, &def);
  EXPECT_EQ(grid, storeys[0].grids[2]->GetID());
  EXPECT_EQ(start, 20);
  EXPECT_EQ(end, 30);
  EXPECT_EQ(def, wallDef->GetID());
  zavGetEntInfoById(storeys[0].beams[0]->GetID(), 12, &grid, &start, &end, &offset, &def);
  EXPECT_EQ(grid, storeys[0].grids[1]->GetID());
  EXPECT_EQ(offset, 100);
  EXPECT_EQ(def, beamDef->GetID());
  grid = -7;
  zavGetEntInfoById(storeys[0].beams[0]->GetID(), 1, &grid, &start, &end, &offset, &def);
  EXPECT_EQ(grid, -7);

  struct Case {
    int id, kind, side, position;
  } cases[] = {
      {storeys[0].walls[0]->GetID(), 1, 1, -50},  {storeys[0].walls[0]->GetID(), 1, 2, 150},
      {storeys[0].walls[0]->GetID(), 1, 0, 50},   {storeys[0].beams[1]->GetID(), 12, 1, -125},
      {storeys[0].beams[1]->GetID(), 12, 2, 125}, {storeys[0].beams[0]->GetID(), 12, 1, -25},
  };
  for (const Case& c : cases) {
    int p = 99999;
    EXPECT_EQ(zavGetEntSideById(c.id, c.kind, c.side, &p), c.position);
    EXPECT_EQ(p, c.position);
  }
}

TEST_F(IdExports, IdListTable) {
  std::vector<int> list{7, 8};
  GetIdListByKey(4711, list);
  EXPECT_EQ(list, (std::vector<int>{7, 8}));
  SetIdListByKey(4711, {1, 2, 3});
  GetIdListByKey(4711, list);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
  SetIdListByKey(4711, {});
  list = {5};
  GetIdListByKey(4711, list);
  EXPECT_EQ(list, std::vector<int>{5});
}

}  // namespace
