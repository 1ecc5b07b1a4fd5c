// External block table, file extensions and window-less mode.
#include <filesystem>

#include <VGlobals.h>

#include "test_support.h"

namespace {
struct ExternTable : Framework {
  void SetUp() override {
    Framework::SetUp();
    base = UniqueTempPath("cadfw_extern_prj");
    for (const char* ext : {".zav", ".zvb"}) std::filesystem::remove(base.string() + ext);
    m4vInterfaceMgr::SetDbFileExtendName(L"zav");
    m4vInterfaceMgr::SetExtBlockTableFileExtendName(L"zvb");
  }
  void TearDown() override {
    for (const char* ext : {".zav", ".zvb"}) std::filesystem::remove(base.string() + ext);
    Framework::TearDown();
  }
  CString P() const { return CString(base.wstring().c_str()); }
  std::filesystem::path base;
};
}  // namespace

TEST_F(ExternTable, NoTableUntilOneIsOpenedOrMoved) {
  EXPECT_EQ(m4vDbAdministrator::GetExternBlockTable(), nullptr);
  EXPECT_EQ(m4vInterfaceMgr::GetExternBlockGroupTable(), nullptr);
  EXPECT_EQ(m4vInterfaceMgr::OpenExternBlockTable(P()), 0);  // no P.zvb
  EXPECT_EQ(m4vDbAdministrator::GetExternBlockTable(), nullptr);
  EXPECT_EQ(m4vInterfaceMgr::SaveExternBlockTable(P()), 0);
}

TEST_F(ExternTable, DatabaseExtensionIsAppendedToProjectPaths) {
  AddBlock(1500);
  ASSERT_EQ(m4vInterfaceMgr::Save(P()), 1);
  EXPECT_TRUE(std::filesystem::exists(base.string() + ".zav"));
  m4vInterfaceMgr::Clear();
  EXPECT_EQ(db->GetBlocktable()->GetCount(), 0);
  ASSERT_EQ(m4vInterfaceMgr::Open(P() + L".zav"), 1);  // given with its extension: kept
  EXPECT_EQ(db->GetBlocktable()->GetCount(), 1);
}

TEST_F(ExternTable, MovingTheModelOutKeepsIndicesAndEmptiesTheView) {
  auto* a = AddBlock(1000);
  auto* b = AddBlock(2000);
  auto* g = new m4vDbBlockGroup(1);
  db->GetBlockGroupTable()->Add(g);
  m4vUniqueID member;
  g->Append(b, member);
  Place(a, 0, 0);
  int ia = a->Getid().GetIdindex(), ib = b->Getid().GetIdindex(), ig = g->Getid().GetIdindex();

  ASSERT_EQ(m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable(), 1);
  m4vDbBlockTable* ext = m4vDbAdministrator::GetExternBlockTable();
  ASSERT_NE(ext, nullptr);
  EXPECT_EQ(db->GetBlocktable()->GetCount(), 0);
  EXPECT_EQ(db->GetEntitytable()->GetCount(), 0);  // the insert went with its block
  EXPECT_EQ(ext->GetBlock(ia), a);                  // same object, same index
  EXPECT_EQ(ext->GetBlock(ib), b);
  EXPECT_EQ(m4vInterfaceMgr::GetExternBlockGroupTable()->GetGroup(ig), g);
  EXPECT_EQ(a->database(), m4vInterfaceMgr::GetExternDataBase());
  EXPECT_EQ(b->Getid().GetSave(), 0);

  // New blocks go into the external table with indices no old object had.
  auto* c = new TestBlock();
  m4vUniqueID ic = ext->Add(c);
  EXPECT_GT(ic.GetIdindex(), ig);
  EXPECT_GT(c->GetCountofEntities(), 0);  // redrawn on add
}

TEST_F(ExternTable, PendingBlockFileIsMergedIntoTheReopenedProject) {
  auto* a = AddBlock(1000);
  auto* ins = Place(a, 0, 0);
  int ia = a->Getid().GetIdindex();
  int iins = ins->Getid().GetIdindex();
  ASSERT_EQ(m4vInterfaceMgr::Save(P()), 1);

  // Another module changes the moved model and writes P.zvb.
  m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable();
  m4vDbBlockTable* ext = m4vDbAdministrator::GetExternBlockTable();
  auto* moved = TestBlock::cast(ext->GetBlock(ia));
  ASSERT_NE(moved, nullptr);
  moved->OpenforWrite();
  moved->length = 4200;
  moved->Close();
  auto* added = new TestBlock();
  int iadded = ext->Add(added).GetIdindex();
  ASSERT_EQ(m4vInterfaceMgr::SaveExternBlockTable(P()), 1);
  EXPECT_TRUE(std::filesystem::exists(base.string() + ".zvb"));
  m4vInterfaceMgr::DeleteExternBlockTable();
  EXPECT_EQ(m4vDbAdministrator::GetExternBlockTable(), nullptr);

  // Back in the view: open P.zav, read P.zvb, merge.
  ASSERT_EQ(m4vInterfaceMgr::Open(P()), 1);
  ASSERT_EQ(m4vInterfaceMgr::OpenExternBlockTable(P()), 1);
  EXPECT_EQ(m4vInterfaceMgr::GetFileVersion(), m4vSerializeFilter::CurrentSPVersion());
  ASSERT_EQ(m4vInterfaceMgr::MoveExternBlocktabletoCurrentBlocktable(1), 1);
  m4vInterfaceMgr::DeleteExternBlockTable();

  auto* merged = TestBlock::cast(db->GetBlocktable()->GetBlock(ia));
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->length, 4200);
  EXPECT_EQ(merged->database(), db);
  EXPECT_NE(TestBlock::cast(db->GetBlocktable()->GetBlock(iadded)), nullptr);
  EXPECT_EQ(db->GetBlocktable()->GetCount(), 2);
  // The insert read from P.zav now shows the merged block.
  auto* reread = m4vDbInsert::cast(db->GetEntitytable()->GetEntity(iins));
  ASSERT_NE(reread, nullptr);
  EXPECT_EQ(reread->GetBlock(), merged);
  EXPECT_EQ(db->UndoCount(), 0);
}

TEST_F(ExternTable, FreezeHidesTheTableFromAWindowlessSession) {
  AddBlock();
  m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable();
  m4vDataBase* main = db;
  m4vDbAdministrator::freezeExternBlockTable();
  EXPECT_EQ(m4vDbAdministrator::GetExternBlockTable(), nullptr);
  ASSERT_TRUE(m4vInterfaceMgr::InitializeApplicationwithoutScrean());
  EXPECT_TRUE(m4vInterfaceMgr::IsApplicationwithoutScrean());
  m4vDataBase* windowless = m4vInterfaceMgr::GetWorkingDataBase();
  EXPECT_NE(windowless, main);
  m4vInterfaceMgr::ReleaseApplicationwithoutScrean();
  EXPECT_EQ(m4vInterfaceMgr::GetWorkingDataBase(), main);
  EXPECT_FALSE(m4vInterfaceMgr::IsApplicationwithoutScrean());
  m4vDbAdministrator::unfreezeExternBlockTable();
  ASSERT_NE(m4vDbAdministrator::GetExternBlockTable(), nullptr);
  EXPECT_EQ(m4vDbAdministrator::GetExternBlockTable()->GetCount(), 1);
}

TEST_F(ExternTable, AFailedReadKeepsTheTableThatExists) {
  AddBlock();
  m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable();
  m4vDbBlockTable* ext = m4vDbAdministrator::GetExternBlockTable();
  ASSERT_NE(ext, nullptr);
  EXPECT_EQ(m4vInterfaceMgr::OpenExternBlockTable(P()), 0);  // no P.zvb
  EXPECT_EQ(m4vDbAdministrator::GetExternBlockTable(), ext);
  EXPECT_EQ(ext->GetCount(), 1);
}

namespace {
struct CountingReactor : m4vDbReactor {
  std::vector<vDrawDbObject*> modified;
  int ModifyBlocks(vDrawDbObject** objs, int n) override {
    modified.insert(modified.end(), objs, objs + n);
    return 0;
  }
};
}  // namespace

TEST_F(ExternTable, MovedObjectsLeaveThePendingNotifications) {
  auto* a = AddBlock();
  CountingReactor r;
  db->RegisterReactor(&r);
  m4vInterfaceMgr::BeginEditEntity();
  a->OpenforWrite();
  a->Close();
  m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable();
  m4vInterfaceMgr::EndEditEntity();
  EXPECT_TRUE(r.modified.empty());
  db->UnRegisterReactor(&r);
}
