#include "test_support.h"

TEST_F(Framework, UndoRestoresInPlaceAndRedoReapplies) {
  TestBlock* b = AddBlock(1000);
  db->ClearUndoData();
  m4vInterfaceMgr::BeginEditEntity();
  m4vDbAdministrator::BeginReadyUndo(L"zav_edit_len");
  b->OpenforWrite();
  b->length = 5000;
  b->added = 1;
  b->Close();
  m4vDbAdministrator::EndReadyUndo();
  m4vInterfaceMgr::EndEditEntity();

  CString step;
  ASSERT_EQ(m4vInterfaceMgr::Undo(step), 1);
  EXPECT_EQ(step, CString(L"zav_edit_len"));
  EXPECT_EQ(db->GetBlocktable()->GetBlock(b->Getid()), b);  // same object, same address
  EXPECT_EQ(b->length, 1000);
  EXPECT_EQ(b->added, 7);
  EXPECT_DOUBLE_EQ(m4vDbMeshEntity::cast(b->GetEntities(0))->points[1].x, 1000);  // drawn again
  ASSERT_EQ(m4vInterfaceMgr::Redo(step), 1);
  EXPECT_EQ(b->length, 5000);
  EXPECT_EQ(m4vInterfaceMgr::Undo(step), 1);
  EXPECT_EQ(m4vInterfaceMgr::Undo(step), 0);
}

TEST_F(Framework, UndoOfCreationAndErasureTogglesTheErasedState) {
  db->ClearUndoData();
  m4vInterfaceMgr::BeginEditEntity();
  TestBlock* b = AddBlock();
  m4vInterfaceMgr::EndEditEntity();
  m4vInterfaceMgr::BeginEditEntity();
  TestBlock* keep = AddBlock();
  m4vInterfaceMgr::EndEditEntity();
  m4vInterfaceMgr::BeginEditEntity();
  keep->Destroy();
  m4vInterfaceMgr::EndEditEntity();
  CString step;
  ASSERT_EQ(m4vInterfaceMgr::Undo(step), 1);
  EXPECT_FALSE(keep->isErased());
  ASSERT_EQ(m4vInterfaceMgr::Undo(step), 1);
  EXPECT_TRUE(keep->isErased());
  ASSERT_EQ(m4vInterfaceMgr::Undo(step), 1);
  EXPECT_TRUE(b->isErased());
  ASSERT_EQ(m4vInterfaceMgr::Redo(step), 1);
  EXPECT_FALSE(b->isErased());
}

TEST_F(Framework, TheEditBracketIsAFlagAndFormsOneStep) {
  TestBlock* a = AddBlock();
  TestBlock* b = AddBlock();
  db->ClearUndoData();
  m4vInterfaceMgr::BeginEditEntity();
  m4vInterfaceMgr::BeginEditEntity();  // nested: nothing
  a->OpenforWrite();
  a->length = 2;
  a->Close();
  m4vInterfaceMgr::EndEditEntity();  // the first end closes the bracket
  EXPECT_FALSE(m4vInterfaceMgr::IsEditEntity());
  m4vInterfaceMgr::EndEditEntity();
  EXPECT_EQ(db->UndoCount(), 1);
  m4vInterfaceMgr::BeginEditEntity();
  a->OpenforWrite();
  a->length = 3;
  a->Close();
  b->OpenforWrite();
  b->length = 4;
  b->Close();
  m4vInterfaceMgr::EndEditEntity();
  EXPECT_EQ(db->UndoCount(), 2);
  CString step;
  m4vInterfaceMgr::Undo(step);
  EXPECT_EQ(a->length, 2);
  EXPECT_EQ(b->length, 1000);
}

TEST_F(Framework, GroupChangesAreUndoneWithTheirStep) {
  auto* g = new m4vDbBlockGroup(0);
  db->GetBlockGroupTable()->Add(g);
  TestBlock* a = AddBlock();
  TestBlock* b = AddBlock();
  m4vUniqueID m;
  g->Append(a, m);
  g->Append(b, m);
  db->ClearUndoData();
  m4vDbAdministrator::BeginReadyUndo(L"zav_reorder");
  g->Erase(0);
  m4vDbAdministrator::EndReadyUndo();
  EXPECT_EQ(b->Getid().GetSave(), 0);
  CString step;
  ASSERT_EQ(m4vInterfaceMgr::Undo(step), 1);
  EXPECT_EQ(g->GetCount(), 2);
  EXPECT_EQ(g->GetAt(0), a->Getid());
  EXPECT_EQ(b->Getid().GetSave(), 1);
}

TEST_F(Framework, ClearUndoDataDropsEverySteps) {
  TestBlock* a = AddBlock();
  a->OpenforWrite();
  a->length = 9;
  a->Close();
  m4vInterfaceMgr::ClearUndoData();
  CString step;
  EXPECT_EQ(m4vInterfaceMgr::Undo(step), 0);
  EXPECT_EQ(a->length, 9);
}

namespace {
struct RecordingReactor : m4vDbReactor {
  std::vector<std::string> log;
  int ModifyBlocks(vDrawDbObject** objs, int n) override { return Note("modify", objs, n); }
  int AppendBlocks(vDrawDbObject** objs, int n) override { return Note("append", objs, n); }
  int EraseBlocks(vDrawDbObject** objs, int n) override { return Note("erase", objs, n); }
  int AppendEntities(vDrawDbObject** objs, int n) override { return Note("append-ent", objs, n); }
  int AfterReadUndoRedoDocument() override { log.push_back("after-undo"); return 0; }
  int Note(const char* what, vDrawDbObject** objs, int n) {
    (void)objs;
    log.push_back(std::string(what) + ":" + std::to_string(n));
    return 0;
  }
};
}  // namespace

TEST_F(Framework, ReactorNotificationsAreBatchedUntilTheEditEnds) {
  RecordingReactor r;
  TestBlock* early = AddBlock();  // before registration: nothing is sent
  m4vInterfaceMgr::RegisterReactor(&r);
  EXPECT_TRUE(r.log.empty());
  m4vInterfaceMgr::BeginEditEntity();
  TestBlock* a = AddBlock();
  a->OpenforWrite();
  a->Close();  // appended in this batch: reported once, as appended
  early->OpenforWrite();
  early->Close();
  early->OpenforWrite();
  early->Close();
  EXPECT_TRUE(r.log.empty());
  m4vInterfaceMgr::EndEditEntity();
  EXPECT_EQ(r.log, (std::vector<std::string>{"append:1", "modify:1"}));
  r.log.clear();
  early->Destroy();  // outside the bracket: at once
  EXPECT_EQ(r.log, (std::vector<std::string>{"erase:1"}));
  r.log.clear();
  CString step;
  m4vInterfaceMgr::Undo(step);
  EXPECT_EQ(r.log.back(), "after-undo");
  m4vInterfaceMgr::UnRegisterReactor(&r);
  r.log.clear();
  a->OpenforWrite();
  a->Close();
  EXPECT_TRUE(r.log.empty());
}

TEST_F(Framework, EachWorkspaceHasItsOwnWorkingDatabase) {
  m4vDataBase* mainDb = db;
  TestBlock* inMain = AddBlock();
  HWND preview = reinterpret_cast<HWND>(0x1234);
  ASSERT_TRUE(m4vInterfaceMgr::InitializeApplication(preview, true));
  m4vDataBase* previewDb = m4vInterfaceMgr::GetWorkingDataBase();
  EXPECT_NE(previewDb, mainDb);
  auto* other = new TestBlock();
  m4vUniqueID id = previewDb->GetBlocktable()->Add(other);
  EXPECT_EQ(other->database(), previewDb);
  EXPECT_EQ(previewDb->GetBlocktable()->GetCount(), 1);
  EXPECT_EQ(mainDb->GetBlocktable()->GetBlock(id) == other, false);
  // A block of one database cannot join another's table.
  EXPECT_TRUE(previewDb->GetBlocktable()->Add(inMain).IsErr());
  m4vInterfaceMgr::KillApplicationFocus();
  EXPECT_EQ(m4vInterfaceMgr::GetWorkingDataBase(), mainDb);
  m4vInterfaceMgr::SetCurrentApplication(preview);
  EXPECT_EQ(m4vDbAdministrator::GetWorkingDataBase(), previewDb);
  m4vInterfaceMgr::ReleaseApplication(preview);
  EXPECT_EQ(m4vInterfaceMgr::GetWorkingDataBase(), mainDb);
}
