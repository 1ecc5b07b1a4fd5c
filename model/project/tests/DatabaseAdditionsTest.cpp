// Additions outside the project container by the database add mode, inside and outside the edit
// bracket; group appends; the camera, render and side-file steps of new project and save.
#include <gtest/gtest.h>

#include <filesystem>

#include <ZAVInsert.h>
#include <testkit/transcript.h>

#include "DatabaseAdditions.h"
#include "ModelInputExports.h"
#include "ModelProject.h"
#include "ProjectFolder.h"
#include "StoreyTestSupport.h"
#include "core/ModelInput.h"

namespace {

class DatabaseAdditions : public zavtest::StoreyProjectTest {
 protected:
  void TearDown() override {
    zavCloseDatabase();
    zavAddDataType(1);
    zavtest::StoreyProjectTest::TearDown();
  }
};

TEST_F(DatabaseAdditions, AddModeChoosesBlockOrReferenceWithTheBracketOpenOrClosed) {
  const struct {
    int mode;
    bool bracket;
    int blocksAdded, entitiesAdded;
  } cases[] = {{1, true, 1, 0}, {1, false, 1, 0}, {2, true, 1, 1}, {2, false, 1, 1}, {3, false, 0, 0}};
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.bracket ? " open" : " closed"));
    if (c.bracket) zavOpenDatabase();
    zavAddDataType(c.mode);
    const int blocks = db->GetBlocktable()->GetCount();
    const int entities = db->GetEntitytable()->GetCount();
    auto* block = new m4vDbBlock();
    const m4vUniqueID id = AddBlockToDatabase(block);
    EXPECT_EQ(id.IsErr(), c.blocksAdded == 0);
    EXPECT_EQ(db->GetBlocktable()->GetCount() - blocks, c.blocksAdded);
    EXPECT_EQ(db->GetEntitytable()->GetCount() - entities, c.entitiesAdded);
    if (c.entitiesAdded) {
      auto* ins = m4vDbInsert::cast(db->GetEntitytable()->GetEntity(id.GetIdindex()));
      ASSERT_NE(ins, nullptr);
      EXPECT_EQ(ins->GetBlock(), block);
    }
    // The bracket stays as the caller left it: an addition outside it closes its own edit.
    EXPECT_EQ(db->IsEditEntityOpen(), c.bracket);
    EXPECT_EQ(IsEntityEditOpen(), c.bracket);
    if (!c.blocksAdded) delete block;
    zavCloseDatabase();
  }
}

TEST_F(DatabaseAdditions, ReferenceOfABlockAlreadyInTheTableAddsNoSecondBlock) {
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  auto* block = new m4vDbBlock();
  ASSERT_FALSE(AddBlockToDatabase(block).IsErr());
  const int blocks = db->GetBlocktable()->GetCount();
  zavAddDataType(2);
  EXPECT_FALSE(AddBlockToDatabase(block).IsErr());
  EXPECT_FALSE(AddBlockToDatabase(block).IsErr());
  EXPECT_EQ(db->GetBlocktable()->GetCount(), blocks);
  EXPECT_TRUE(AddBlockToDatabase(nullptr).IsErr());
}

TEST_F(DatabaseAdditions, DrawingEntityGoesOnTheCurrentLayer) {
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  const m4vUniqueID layer = db->GetLayertable()->Add(L"drawn");
  db->GetLayertable()->SetCurrentLayer(layer);
  auto* line = new m4vDbLine(m4vPoint3d(0, 0, 0), m4vPoint3d(1000, 0, 0));
  const m4vUniqueID id = AddDrawingEntity(line);
  ASSERT_FALSE(id.IsErr());
  EXPECT_EQ(db->GetEntitytable()->GetEntity(id.GetIdindex()), line);
  EXPECT_EQ(line->GetLayerId(), layer);
  EXPECT_FALSE(db->IsEditEntityOpen());
  EXPECT_TRUE(AddDrawingEntity(nullptr).IsErr());
}

TEST_F(DatabaseAdditions, GroupAppendAnswersTheMembersIdAndLeavesTheGroupClosed) {
  m4vDbGroup* group = project->GetGroupByKind(-4);
  ASSERT_NE(group, nullptr);
  auto* block = new m4vDbBlock();
  project->AppendBlock(block);
  const int before = group->GetCount();
  const m4vUniqueID member = AppendToBlockGroup(group, block);
  ASSERT_FALSE(member.IsErr());
  EXPECT_EQ(member.GetIdindex(), block->Getid().GetIdindex());
  EXPECT_EQ(group->GetCount(), before + 1);
  EXPECT_FALSE(group->GetState() & kDbOpenForWrite);
  EXPECT_TRUE(AppendToBlockGroup(group, nullptr).IsErr());
  EXPECT_TRUE(AppendToBlockGroup(nullptr, block).IsErr());
}

class NewAndSaveProject : public ::testing::Test {
 protected:
  void SetUp() override { dir = zavtest::NewProjectFolder("zav_input_exports_"); }
  void TearDown() override { zavtest::CloseProjectFolder(dir); }
  std::filesystem::path dir;
};

TEST_F(NewAndSaveProject, NewProjectFitsTheViewThenSetsRenderAndCameraAndSaveWritesNoEmptySideFile) {
  auto& t = zavplat::Transcript::Instance();
  t.Clear();
  const std::filesystem::path file = dir / "frame.zav";
  zavNewProject(file.wstring().c_str(), 0);
  ASSERT_NE(g_pModelProject, nullptr);
  EXPECT_TRUE(t.ContainsInOrder(
      {{L"camera", L"CameraModelToFit 1"}, {L"camera", L"SetRenderSDK 0"}, {L"camera", L"SetCameraState 1"}}));
  EXPECT_EQ(m4vInterfaceMgr::GetCameraState(), 1);
  EXPECT_EQ(m4vInterfaceMgr::GetRenderSDK(), 0);

  zavAddBzcDef(0, 3000, nullptr, 0);
  ASSERT_EQ(zavSaveProject(0), 1);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(dir / "frame.pvp"));
  EXPECT_NE(t.Dump().find(L"photovoltaic side file: not available"), std::wstring::npos);
}

}  // namespace
