#include <cstdio>
#include <filesystem>

#include "test_support.h"

TEST_F(Framework, AddingABlockAnswersItsIdAndLookupsAnswerNullWhenAbsent) {
  TestBlock* b = AddBlock();
  m4vUniqueID id = b->Getid();
  ASSERT_FALSE(id.IsErr());
  EXPECT_EQ(db->GetBlocktable()->GetBlock(id), b);
  EXPECT_EQ(db->GetBlocktable()->GetBlock(id.GetIdindex()), b);
  EXPECT_EQ(db->GetBlocktable()->GetBlock(9999), nullptr);
  EXPECT_EQ(db->GetBlocktable()->GetBlock(-1), nullptr);
  EXPECT_EQ(b->database(), db);
  EXPECT_EQ(b->redraws, 1);  // added blocks are drawn once
  EXPECT_EQ(b->GetCountofEntities(), 1);
}

TEST_F(Framework, CreateNewEntityAnswersAUniqueIdOnItsLayer) {
  m4vUniqueID layer = db->GetLayertable()->Add(L"Beam");
  TestBlock* b = AddBlock();
  m4vDbInsert* i1 = Place(b, 0, 0, layer);
  m4vDbInsert* i2 = Place(b, 0, 5000, layer);
  EXPECT_NE(i1->Getid(), i2->Getid());
  EXPECT_EQ(i1->GetLayerId(), layer);
  EXPECT_EQ(b->GetCiteCount(), 2);
  EXPECT_EQ(i2->GetBlock(), b);
}

TEST_F(Framework, ErasedBlocksStayInTheirTableAndAreSkipped) {
  TestBlock* a = AddBlock();
  TestBlock* b = AddBlock();
  m4vDbInsert* ins = Place(b, 0, 0);
  b->Destroy();
  EXPECT_EQ(b->GetState() & kDbErased, static_cast<unsigned>(kDbErased));
  EXPECT_EQ(db->GetBlocktable()->GetBlock(b->Getid()), b);
  EXPECT_EQ(db->GetBlocktable()->GetCount(), 1);
  std::vector<m4vDbBlock*> live;
  db->GetBlocktable()->Enum(live);
  ASSERT_EQ(live.size(), 1u);
  EXPECT_EQ(live[0], a);
  EXPECT_EQ(b->OpenforWrite(), 0);
  EXPECT_FALSE(ins->isErased());  // the insert is the caller's to remove
}

TEST_F(Framework, OpenForWriteSetsStateTwoAndCloseRedraws) {
  TestBlock* b = AddBlock(1000);
  ASSERT_EQ(b->OpenforWrite(), 1);
  EXPECT_TRUE(b->GetState() & kDbOpenForWrite);
  b->length = 3000;
  b->Close();
  EXPECT_FALSE(b->GetState() & kDbOpenForWrite);
  EXPECT_EQ(b->redraws, 2);
  ASSERT_EQ(b->GetCountofEntities(), 1);  // emptied first, then drawn again
  auto* mesh = m4vDbMeshEntity::cast(b->GetEntities(0));
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->getClassName().CompareNoCase(L"M4VDBSTRETCH"), 0);
  EXPECT_DOUBLE_EQ(mesh->points[1].x, 3000);
}

TEST_F(Framework, GroupNumbersFollowPositionsAfterEraseAndReorder) {
  auto* g = new m4vDbBlockGroup(0);
  db->GetBlockGroupTable()->Add(g);
  TestBlock* b[3] = {AddBlock(), AddBlock(), AddBlock()};
  m4vUniqueID member;
  for (auto* x : b) ASSERT_EQ(g->Append(x, member), 1);
  EXPECT_EQ(member.GetSave(), 2);
  EXPECT_EQ(b[0]->Getid().GetSave(), 0);
  EXPECT_EQ(b[2]->Getid().GetSave(), 2);

  ASSERT_EQ(g->Erase(0), 1);
  EXPECT_EQ(g->GetCount(), 2);
  EXPECT_EQ(b[1]->Getid().GetSave(), 0);
  EXPECT_EQ(b[2]->Getid().GetSave(), 1);
  EXPECT_EQ(b[0]->Getid().GetSave(), -1);
  EXPECT_EQ(g->Erase(5), 0);

  // Reorder: clear and append in the new order; the members get new numbers.
  g->Clear();
  g->Append(b[2], member);
  g->Append(b[1], member);
  EXPECT_EQ(b[2]->Getid().GetSave(), 0);
  EXPECT_EQ(b[1]->Getid().GetSave(), 1);
  QGPOSITION pos = g->GetStartPos();
  std::vector<int> order;
  while (pos) order.push_back(g->GetNext(pos).GetIdindex());
  EXPECT_EQ(order, (std::vector<int>{b[2]->Getid().GetIdindex(), b[1]->Getid().GetIdindex()}));
}

TEST_F(Framework, ExplicitSaveIndexStandsUntilTheGroupRenumbers) {
  auto* g = new m4vDbBlockGroup(0);
  db->GetBlockGroupTable()->Add(g);
  TestBlock* lone = AddBlock();
  lone->GetidRef().SetSave(41);
  EXPECT_EQ(lone->Getid().GetSave(), 41);
  TestBlock* a = AddBlock();
  m4vUniqueID member;
  g->Append(a, member);
  a->GetidRef().SetSave(0);
  g->Append(lone, member);
  EXPECT_EQ(lone->Getid().GetSave(), 1);  // the group's position wins once it numbers the block
  // A second group lists a block without renumbering it.
  auto* other = new m4vDbBlockGroup(0);
  db->GetBlockGroupTable()->Add(other);
  other->Append(lone, member);
  EXPECT_EQ(member.GetSave(), 0);
  EXPECT_EQ(lone->Getid().GetSave(), 1);
}

TEST_F(Framework, MaterialsAreFoundByColourWithinTolerance) {
  auto* mats = db->GetMaterialTable();
  EXPECT_TRUE(mats->findbyColor(RGB(10, 20, 30), 2).IsErr());
  m4vUniqueID id = mats->createMaterialbyColor(RGB(10, 20, 30));
  EXPECT_EQ(mats->findbyColor(RGB(12, 18, 30), 2), id);
  EXPECT_TRUE(mats->findbyColor(RGB(13, 20, 30), 2).IsErr());
}

TEST_F(Framework, SaveAndOpenKeepIdsGroupsLayersAndErasedState) {
  m4vUniqueID layer = db->GetLayertable()->Add(L"Wall", 0xC2FF0000u);
  db->GetLayertable()->GetLayer(layer)->Lock(true);
  auto* g = new m4vDbBlockGroup(0);
  g->SetName(L"GlbGrp_1");
  m4vUniqueID gid = db->GetBlockGroupTable()->Add(g);
  TestBlock* a = AddBlock(1111);
  TestBlock* b = AddBlock(2222);
  m4vUniqueID member;
  g->Append(a, member);
  g->Append(b, member);
  Place(b, 100, 200, layer);
  a->Destroy();
  int ai = a->Getid().GetIdindex(), bi = b->Getid().GetIdindex();
  auto path = UniqueTempPath("cadfw_roundtrip").concat(".zav");
  CString file(path.wstring());
  ASSERT_EQ(m4vInterfaceMgr::Save(file), 1);
  db->Clear();
  ASSERT_EQ(m4vInterfaceMgr::Open(file), 1);
  EXPECT_EQ(m4vInterfaceMgr::GetFileVersion(), 146);
  auto* ra = TestBlock::cast(db->GetBlocktable()->GetBlock(ai));
  auto* rb = TestBlock::cast(db->GetBlocktable()->GetBlock(bi));
  ASSERT_NE(ra, nullptr);
  ASSERT_NE(rb, nullptr);
  EXPECT_TRUE(ra->isErased());
  EXPECT_EQ(rb->length, 2222);
  EXPECT_EQ(rb->Getid().GetSave(), 1);
  EXPECT_EQ(rb->GetCiteCount(), 1);
  EXPECT_EQ(rb->GetCountofEntities(), 1);
  auto* rg = db->GetBlockGroupTable()->GetGroup(gid);
  ASSERT_NE(rg, nullptr);
  EXPECT_EQ(rg->GetName(), CString(L"GlbGrp_1"));
  EXPECT_EQ(rg->GetCount(), 2);
  auto* rl = db->GetLayertable()->Find(L"wall");
  ASSERT_NE(rl, nullptr);
  EXPECT_TRUE(rl->isLocked());
  std::filesystem::remove(path);
}

TEST_F(Framework, OpeningAMissingOrForeignFileFailsAndKeepsTheDatabase) {
  TestBlock* a = AddBlock();
  EXPECT_EQ(m4vInterfaceMgr::Open(L"/nonexistent/x.zav"), 0);
  auto path = UniqueTempPath("cadfw_foreign").concat(".zav");
  { std::FILE* f = std::fopen(path.c_str(), "wb"); std::fputs("not a database", f); std::fclose(f); }
  EXPECT_EQ(m4vInterfaceMgr::Open(CString(path.wstring())), 0);
  EXPECT_EQ(db->GetBlocktable()->GetBlock(a->Getid()), a);
  std::filesystem::remove(path);
}
