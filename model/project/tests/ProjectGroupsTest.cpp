#include <GlobalOtherInfo.h>
#include <LayerGJ.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>

#include "ModelTestSupport.h"

using zavtest::KindEntity;
using zavtest::ProjectTest;

TEST_F(ProjectTest, LoadGroupsCreatesTheSevenGroupsOlderFilesLackAndKeepsThem) {
  CGlobalOtherInfo* info = project->GetInfoBlock();
  for (int i = 31; i < 38; ++i) info->SetGroupIndex(i, -1);
  const int tableBefore = db()->GetBlockGroupTable()->GetCount();

  CModelProject reread(0);
  reread.BindDatabase();
  reread.AttachInfoBlock();
  reread.LoadGroups();
  EXPECT_EQ(db()->GetBlockGroupTable()->GetCount(), tableBefore + 7);
  for (int i = 0; i < 38; ++i) {
    ASSERT_NE(reread.GetGroupAtEntry(i), nullptr) << i;
    EXPECT_EQ(db()->GetBlockGroupTable()->GetGroup(info->GetGroupIndex(i)), reread.GetGroupAtEntry(i)) << i;
  }
  for (int i = 0; i < 31; ++i) EXPECT_EQ(reread.GetGroupAtEntry(i), project->GetGroupAtEntry(i));

  CModelProject again(0);
  again.BindDatabase();
  again.AttachInfoBlock();
  again.LoadGroups();
  EXPECT_EQ(db()->GetBlockGroupTable()->GetCount(), tableBefore + 7);
  for (int i = 0; i < 38; ++i) EXPECT_EQ(again.GetGroupAtEntry(i), reread.GetGroupAtEntry(i));
}

TEST_F(ProjectTest, LoadGroupsCreatesKneeBraceAndPurlinGroupsWhoseIndexFindsNothing) {
  CGlobalOtherInfo* info = project->GetInfoBlock();
  info->SetGroupIndex(29, 100000);
  info->SetGroupIndex(30, 100001);
  info->SetGroupIndex(5, 100002);
  CModelProject reread(0);
  reread.BindDatabase();
  reread.AttachInfoBlock();
  reread.LoadGroups();
  EXPECT_NE(reread.GetGroupAtEntry(29), nullptr);
  EXPECT_NE(reread.GetGroupAtEntry(30), nullptr);
  EXPECT_NE(info->GetGroupIndex(29), 100000);
  EXPECT_EQ(reread.GetGroupAtEntry(5), nullptr);  // other entries stay missing
  EXPECT_EQ(reread.GetGroupByKind(zavKind::kContainerKinds[3]), nullptr);
}

TEST_F(ProjectTest, LoadGroupsBindsEveryStandardStoreyToItsMemberGroups) {
  auto* bzc = Add(new CZAVBzcInfo(1002, 5.0, 2.0, nullptr));
  bzc->EnsureLayerGJ();
  // A storey as read from a file: its indices, no collection yet.
  auto* read = Add(static_cast<CZAVBzcInfo*>(bzc->Duplicate()));
  ASSERT_EQ(read->GetLayerGJ(), nullptr);
  m4vUniqueID member;
  static_cast<m4vDbBlockGroup*>(project->GetGroupByKind(-4))->Append(read, member);

  CModelProject reread(0);
  reread.BindDatabase();
  reread.AttachInfoBlock();
  reread.LoadGroups();
  ASSERT_NE(read->GetLayerGJ(), nullptr);
  for (int kind : {-1, -2, 12, 105, 108}) EXPECT_EQ(read->GetGroup(kind), bzc->GetGroup(kind)) << kind;
  EXPECT_EQ(read->GetGroupIdCount(), 33);
}

TEST_F(ProjectTest, CheckGroupsStopsAtTheFirstDeadEntryOrRepairsThemAll) {
  m4vDbGroup* g = project->GetGroupByKind(71);
  KindEntity* e[4];
  for (int i = 0; i < 4; ++i) {
    e[i] = Add(new KindEntity(71, 1101 + i));
    m4vUniqueID member;
    static_cast<m4vDbBlockGroup*>(g)->Append(e[i], member);
  }
  zavplat::Transcript::Instance().Clear();
  EXPECT_EQ(project->CheckGroups(0), 1);
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder(
      {{L"progress", L"prompt 全局数据检测"}, {L"progress", L"range 0 38"}, {L"progress", L"end"}}));
  e[1]->Destroy();
  e[3]->Destroy();
  EXPECT_EQ(project->CheckGroups(0), 0);
  EXPECT_EQ(g->GetCount(), 4);
  EXPECT_EQ(project->CheckGroups(1), 0);
  ASSERT_EQ(g->GetCount(), 2);
  EXPECT_EQ(g->GetAt(0), e[0]->Getid());
  EXPECT_EQ(g->GetAt(1), e[2]->Getid());
  EXPECT_EQ(project->CheckGroups(0), 1);
}
