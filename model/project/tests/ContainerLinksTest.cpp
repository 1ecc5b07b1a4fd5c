// Links of a model read from the block table alone: natural storeys and references found again
// from the storey ids they carry, and member ids turned into CAD-index links.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ModelTestSupport.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVInsert.h"
#include "ZAVNode.h"
#include "axis/ZAVAxis.h"
#include "column/ZAVColumn.h"
#include "load/ZAVLoad.h"
#include "core/EntityFactory.h"
#include "wall/ZAVWall.h"

namespace {

constexpr int kUntouched = 4242;

class ContainerLinks : public zavtest::ProjectTest {
 protected:
  CZAVBzcInfo* Storey(int id = 0) { return NewBzcInfo(id, 5.0, 2.0, nullptr, 1); }
  // A reference of the shown block with a natural-storey key, as an older file leaves it.
  CZAVInsert* Ref(int key) {
    CZAVInsert* r = project->AddInsert(shown, m4vUniqueID(), m4vMatrix3d());
    r->SetZrcID(key);
    r->SetZrcIndex(kUntouched);
    return r;
  }
  static bool Lists(const CZAVZrcInfo* z, const CZAVInsert* r) {
    const auto& ids = z->GetSubIDs();
    return std::find(ids.begin(), ids.end(), static_cast<unsigned>(GetInsertIdIndex(r))) != ids.end();
  }
  std::map<int, CZAVBzcInfo*> Map(std::initializer_list<CZAVBzcInfo*> storeys) {
    std::map<int, CZAVBzcInfo*> m;
    for (CZAVBzcInfo* b : storeys) m[b->GetID()] = b;
    return m;
  }
  CZAVEntity* shown = nullptr;
};

TEST_F(ContainerLinks, ReferencesEndInTheirNaturalStoreyOrAreRemoved) {
  shown = Add(new zavtest::KindEntity(-1, 900));
  CZAVBzcInfo* plain = Storey();       // neither assembled nor spatial, no natural storey
  CZAVBzcInfo* unassembled = Storey(); // not assembled, two natural storeys outside the group
  CZAVZrcInfo* upper = AddZrcInfo(unassembled, 0, 3000, 6000, 0, CString(L"u"), 0);
  CZAVZrcInfo* lowest = AddZrcInfo(unassembled, 0, 3000, 0, 0, CString(L"l"), 0);
  unassembled->SetAssembled(0);
  CZAVBzcInfo* assembled = Storey();   // its natural storey is in the natural-storey group
  CZAVZrcInfo* zA = AddZrcInfo(assembled, 0, 3000, 3000, 0, CString(L"a"), 1);
  assembled->ClearZrcList();
  assembled->SetAssembled(0);
  zA->SetFurtherNo(555);
  CZAVBzcInfo* stale = Storey();       // marked assembled without natural storeys
  stale->SetAssembled(1);
  CZAVBzcInfo* space = Storey(-1);

  CZAVInsert* byId = Ref(zA->GetID());
  CZAVInsert* byFurtherNo = Ref(555);
  CZAVInsert* ofAssembled = Ref(assembled->GetID());
  CZAVInsert* ofUnassembled = Ref(unassembled->GetID());
  CZAVInsert* ofPlain = Ref(plain->GetID());
  CZAVInsert* ofPlainAgain = Ref(plain->GetID());
  CZAVInsert* ofSpace = Ref(-1);
  CZAVInsert* orphan = Ref(424242);
  project->SetRebuildMode(1);

  project->LinkZrcsAndReferences(Map({plain, unassembled, assembled, stale, space}));

  // Natural storeys of the group join their standard storey, which is then assembled.
  EXPECT_EQ(assembled->GetZrcList().size(), 1u);
  EXPECT_EQ(assembled->IsAssembled(), 1);
  EXPECT_EQ(zA->GetFloorIndex(), GetBlockIdIndex(assembled));
  EXPECT_EQ(stale->IsAssembled(), 0);

  struct Case {
    const char* what;
    CZAVInsert* ref;
    CZAVZrcInfo* zrc;  // null: the reference keeps its natural storey
    int key;
  };
  for (const Case& c : {Case{"by id", byId, zA, zA->GetID()}, Case{"by further number", byFurtherNo, zA, 555},
                        Case{"assembled storey", ofAssembled, nullptr, assembled->GetID()},
                        Case{"lowest natural storey", ofUnassembled, lowest, unassembled->GetID()}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.ref->GetZrcID(), c.key);
    EXPECT_FALSE(c.ref->isErased());
    EXPECT_EQ(c.ref->GetZrcIndex(), c.zrc ? GetBlockIdIndex(c.zrc) : kUntouched);
    if (c.zrc) {
      EXPECT_TRUE(Lists(c.zrc, c.ref));
    }
  }
  EXPECT_FALSE(Lists(upper, ofUnassembled));

  // A storey without natural storey gets one "0" of height 3000; later references join it.
  CZAVZrcInfo* made = plain->GetLowestZrc();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetZrcName(), CString(L"0"));
  int h = 0, level = -1;
  made->GetHeightLevel(h, level);
  EXPECT_EQ(h, 3000);
  EXPECT_EQ(level, 0);
  EXPECT_EQ(plain->GetZrcList().size(), 1u);
  EXPECT_EQ(project->GetObjectById(made->GetID()), made);
  for (CZAVInsert* r : {ofPlain, ofPlainAgain}) {
    EXPECT_EQ(r->GetZrcIndex(), GetBlockIdIndex(made));
    EXPECT_TRUE(Lists(made, r));
  }
  EXPECT_EQ(ofPlain->GetZrcID(), made->GetID());

  // The spatial storey's references join its first natural storey, made with an empty name.
  ASSERT_EQ(space->GetZrcList().size(), 1u);
  CZAVZrcInfo* spaceZrc = project->GetByIndex<CZAVZrcInfo>(static_cast<int>(space->GetZrcList()[0]));
  ASSERT_NE(spaceZrc, nullptr);
  EXPECT_TRUE(spaceZrc->GetZrcName().IsEmpty());
  EXPECT_EQ(ofSpace->GetZrcID(), spaceZrc->GetID());
  EXPECT_TRUE(Lists(spaceZrc, ofSpace));

  EXPECT_TRUE(orphan->isErased());
  // While rebuilding, every reference visited is hidden.
  EXPECT_FALSE(GetInsertShownFlag(byId));
}

TEST_F(ContainerLinks, MemberIdsBecomeIndexLinksOnlyWhereTheyResolve) {
  CZAVBzcInfo* floor = Storey();
  auto addMember = [&](CZAVEntity* e, int id) {
    e->SetID(id);
    e->AssignToFloor(floor);
    Add(e);
    floor->AddEntity(e);
    return e;
  };
  auto* n1 = static_cast<CZAVNode*>(addMember(new CZAVNode(floor, 0, 0, 0, 0), 11));
  auto* n2 = static_cast<CZAVNode*>(addMember(new CZAVNode(floor, 0, 6000, 0, 0), 12));
  auto* grid = static_cast<CZAVGrid*>(addMember(new CZAVGrid(), 21));
  grid->GetRecordRef().Node1ID = 11;
  grid->GetRecordRef().Node2ID = 12;
  auto* axis = static_cast<CZAVAxis*>(Add(new CZAVAxis()));
  axis->SetID(61);
  project->IndexBlock(axis);
  grid->SetAxisID(61);
  auto* halfGrid = static_cast<CZAVGrid*>(addMember(new CZAVGrid(), 22));
  halfGrid->GetRecordRef().Node1ID = 11;
  halfGrid->GetRecordRef().Node2ID = 999;  // resolves to nothing
  CZAVEntity* wallDef = Add(new zavtest::KindEntity(1, 31));
  Add(new zavtest::KindEntity(12, 32));  // a beam definition
  auto* wall = static_cast<CZAVWall*>(addMember(new CZAVWall(), 41));
  wall->SetGridID(21);
  wall->SetDefinitionID(31);
  wall->SetEZ(100);
  wall->SetEZ3(40);
  auto* strayWall = static_cast<CZAVWall*>(addMember(new CZAVWall(), 42));
  strayWall->SetGridID(999);
  strayWall->SetDefinitionID(32);  // of another kind
  auto* column = static_cast<CZAVColumn*>(addMember(new CZAVColumn(), 51));
  column->SetNodeID(11);
  auto* load = static_cast<CZAVLoad*>(addMember(new CZAVLoad(), 71));
  load->SetElementID(51);  // on the column

  project->RelinkBzcMembers(floor);

  EXPECT_EQ(grid->GetNode1idNew(), GetBlockIdIndex(n1));
  EXPECT_EQ(grid->GetNode2idNew(), GetBlockIdIndex(n2));
  EXPECT_TRUE(n1->IsConnected(GetBlockIdIndex(grid)));
  EXPECT_TRUE(n2->IsConnected(GetBlockIdIndex(grid)));
  EXPECT_EQ(axis->GetGridList(), std::vector<unsigned>{static_cast<unsigned>(GetBlockIdIndex(grid))});
  // One end missing: no link at all.
  EXPECT_EQ(halfGrid->GetRecordRef().Node1idNew, zavND::kNoIdNew);
  EXPECT_FALSE(n1->IsConnected(GetBlockIdIndex(halfGrid)));

  EXPECT_EQ(wall->GetGridIndex(), GetBlockIdIndex(grid));
  EXPECT_TRUE(grid->HasMemberID(GetBlockIdIndex(wall)));
  EXPECT_EQ(wall->GetDefinitionIndex(), GetBlockIdIndex(wallDef));
  EXPECT_EQ(wall->GetEZ3(), 100);
  EXPECT_EQ(strayWall->GetGridIndex(), -1);
  EXPECT_EQ(strayWall->GetDefinitionIndex(), -1);

  EXPECT_EQ(column->GetNodeIndex(), GetBlockIdIndex(n1));
  EXPECT_TRUE(n1->IsConnected(GetBlockIdIndex(column)));
  EXPECT_EQ(load->GetGridIndex(), GetBlockIdIndex(column));
  EXPECT_EQ(*column->GetLoadList(), ZavIndexList{GetBlockIdIndex(load)});

  // A second run adds no second entry.
  project->RelinkBzcMembers(floor);
  EXPECT_EQ(std::count(n1->GetConnectedIDs().begin(), n1->GetConnectedIDs().end(),
                       GetBlockIdIndex(column)),
            1);
}

}  // namespace
