// Adding a standard storey by copy: the grid network, the members on it, the id map.
#include <gtest/gtest.h>

#include <cadfw.h>

#include "ModelProject.h"
#include "ModelTestSupport.h"
#include "StoreyTestSupport.h"
#include "StoreyCopy.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "core/ColumnCreators.h"
#include "core/EntityFactory.h"
#include "core/WallOpeningCreators.h"
#include "definitions/ZAVColumnDef.h"
#include "defservices/DefinitionReuse.h"
#include "wall/ZAVWallDef.h"

namespace {

class StoreyCopyTest : public zavtest::StoreyProjectTest {
 protected:
  void SetUp() override {
    StoreyProjectTest::SetUp();
    source = zavtest::NewStoreyOfHeight(3300);
    int id = 0;
    colDef = GetBlockIdIndex(FindOrAddColumnDef(1, 500, 500, 0, 0, 0, 0, 0, 6, 0, id, 1, L""));
    wallDef = GetBlockIdIndex(FindOrAddWallDef(1, 200, 0, 6, id, 1));
  }
  static int Count(CZAVBzcInfo* b, int kind) {
    int n = 0;
    if (m4vDbGroup* g = b->GetGroup(kind))
      for (const m4vUniqueID& uid : g->zIds())
        if (m4vDbBlock* e = g_pModelProject->GetBlockTable()->GetBlock(uid); e && !e->isErased()) ++n;
    return n;
  }
  // A 6000 x 4000 bay: columns on the corners, a wall on the first side.
  void BuildBay() {
    const double xy[4][2] = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    for (int i = 0; i < 4; ++i) n[i] = AddNode(source, 0, xy[i][0], xy[i][1], 0, 0, 1);
    for (int i = 0; i < 4; ++i) g[i] = AddGrid(source, 0, n[i], n[(i + 1) % 4], nullptr, nullptr, 1);
    for (CZAVNode* node : n) AddColumn(source, 0, colDef, node, 0, 0, 0, 0.0, 1);
    AddWall(source, 0, wallDef, g[0], 0, 0, 0, 0, 1);
  }
  CZAVBzcInfo* source = nullptr;
  CZAVNode* n[4] = {};
  CZAVGrid* g[4] = {};
  int colDef = -1, wallDef = -1;
};

TEST_F(StoreyCopyTest, CopyAllMakesANewStoreyWithTheNetworkAndTheMembers) {
  BuildBay();
  int id = 0;
  CZAVBzcInfo* copy = AddStandardFloor(source, 0, id, 0, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, source);
  EXPECT_EQ(copy->GetID(), id);
  EXPECT_EQ(copy->GetHeight(), 3300);
  EXPECT_EQ(CModelProject::GetCurrentBzc(), copy);
  for (int kind : {-1, -2, 11, 1}) EXPECT_EQ(Count(copy, kind), Count(source, kind)) << "kind " << kind;
}

TEST_F(StoreyCopyTest, GridOnlyModeCopiesNoMembers) {
  BuildBay();
  int id = 0;
  CZAVBzcInfo* copy = AddStandardFloor(source, 2, id, 4000, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetHeight(), 4000);
  EXPECT_EQ(Count(copy, -1), 4);
  EXPECT_EQ(Count(copy, -2), 4);
  EXPECT_EQ(Count(copy, 11), 0);
  EXPECT_EQ(Count(copy, 1), 0);
}

TEST_F(StoreyCopyTest, ArcWithoutCopiedCentreIsNotCopiedNorAnythingOnIt) {
  CZAVNode* a = AddNode(source, 0, 0, 0, 0, 0, 1);
  CZAVNode* b = AddNode(source, 0, 6000, 0, 0, 0, 1);
  CZAVNode* c = AddNode(source, 0, 3000, -3000, 0, 0, 1);
  CZAVGrid* arc = AddGrid(source, 0, a, b, c, nullptr, 1);
  ASSERT_TRUE(arc->IsArc());
  AddWall(source, 0, wallDef, arc, 0, 0, 0, 0, 1);
  // The centre is gone from the storey's node group: it is never copied.
  m4vDbGroup* nodes = source->GetGroup(-1);
  nodes->Erase(nodes->Find(GetBlockIdIndex(c)));
  int id = 0;
  CZAVBzcInfo* copy = AddStandardFloor(source, 0, id, 0, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Count(copy, -1), 2);
  EXPECT_EQ(Count(copy, -2), 0);
  EXPECT_EQ(Count(copy, 1), 0);
}

TEST_F(StoreyCopyTest, NonZeroIdCopiesIntoThatStoreyAndKeepsItsValues) {
  BuildBay();
  CZAVBzcInfo* target = AddBzcInfo(0, 7.0, 4.0, nullptr, 0);
  target->OpenforWrite();
  target->SetHeight(2800);
  target->Close();
  int id = target->GetID();
  EXPECT_EQ(AddStandardFloor(source, 0, id, 5000, 0), target);
  EXPECT_EQ(target->GetHeight(), 2800);
  double dead = 0, live = 0;
  target->GetDeadLive(dead, live);
  EXPECT_EQ(dead, 7.0);
  EXPECT_EQ(Count(target, 11), 4);
}

TEST_F(StoreyCopyTest, RefusalsCreateNothing) {
  int id = 0;
  EXPECT_EQ(AddStandardFloor(nullptr, 0, id, 0, 0), nullptr);
  const int before = project->GetGroupByKind(-4)->GetCount();
  id = 999999;
  EXPECT_EQ(AddStandardFloor(source, 0, id, 0, 0), nullptr) << "an id naming no standard storey";
  EXPECT_EQ(project->GetGroupByKind(-4)->GetCount(), before);
}

TEST(StoreyIdMapTest, UnmappedIndexFailsAndStaysUnchanged) {
  StoreyIdMap map;
  map.Add(7, 42);
  int i = 7, j = 8;
  EXPECT_TRUE(map.RemapIndex(i));
  EXPECT_EQ(i, 42);
  EXPECT_FALSE(map.RemapIndex(j));
  EXPECT_EQ(j, 8);
}

}  // namespace
