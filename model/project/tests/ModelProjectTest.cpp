#include <GlobalOtherInfo.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVInsert.h>
#include <ZAVNode.h>
#include <zavND/project.h>
#include <zavND/storey.h>

#include "ModelTestSupport.h"

using zavtest::KindEntity;
using zavtest::ProjectTest;

namespace {

// Appends a block to a project group the way the factory does.
void AppendTo(m4vDbGroup* g, m4vDbBlock* b) {
  m4vUniqueID member;
  static_cast<m4vDbBlockGroup*>(g)->Append(b, member);
}

}  // namespace

TEST_F(ProjectTest, NewProjectHasInformationBlockAnd38EmptyNamedRegisteredGroups) {
  CGlobalOtherInfo* info = project->GetInfoBlock();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info, g_pGlobalOtherInfo);
  EXPECT_EQ(info->GetID(), 999);
  EXPECT_EQ(info->GetMaxID(), 1000);
  EXPECT_EQ(info->getName(), CString(L"GlbGrp_80"));
  EXPECT_EQ(info->GetGroupCount(), 38);
  EXPECT_EQ(db()->GetBlockGroupTable()->GetCount(), 38);
  for (int i = 0; i < 38; ++i) {
    m4vDbGroup* g = project->GetGroupAtEntry(i);
    ASSERT_NE(g, nullptr) << i;
    EXPECT_EQ(g->GetCount(), 0);
    EXPECT_EQ(db()->GetBlockGroupTable()->GetGroup(info->GetGroupIndex(i)), g) << i;
    const int kind = i == 0 ? -5 : i == 1 ? -4 : zavKind::kContainerKinds[i - 2];
    CString expected;
    expected.Format(L"GlbGrp_%d", kind);
    EXPECT_EQ(g->GetName(), expected);
  }
  EXPECT_EQ(info->NextID(), 1001);
}

TEST_F(ProjectTest, GroupsByKindShareBeamGroupAndHideRingBeamAndKind64) {
  EXPECT_EQ(project->GetGroupByKind(14), project->GetGroupByKind(12));
  EXPECT_NE(project->GetGroupByKind(12), nullptr);
  for (int kind : {15, 64, 80, 0, 65, 9999}) EXPECT_EQ(project->GetGroupByKind(kind), nullptr) << kind;
  EXPECT_NE(project->GetGroupAtEntry(zavKind::ContainerMemberOf(15) - 2), nullptr);  // the group exists
  EXPECT_EQ(project->GetGroupByKind(-4), project->GetGroupAtEntry(1));
  EXPECT_EQ(project->GetGroupByKind(105), project->GetGroupAtEntry(37));
}

TEST_F(ProjectTest, RebuildIndexRenumbersDuplicatesOrLetsTheLaterWin) {
  auto* a = Add(new KindEntity(11, 1500));
  auto* b = Add(new KindEntity(11, 1500));
  EXPECT_EQ(project->FindDuplicateIds(), std::vector<int>{1500});

  project->RebuildIndex(0, 0);
  EXPECT_EQ(project->GetObjectById(1500), b);
  EXPECT_EQ(b->GetID(), 1500);

  project->RebuildIndex(0, 1);
  EXPECT_EQ(project->GetObjectById(1500), a);
  EXPECT_EQ(b->GetID(), 1001);
  EXPECT_EQ(project->GetObjectById(1001), b);
  EXPECT_TRUE(project->FindDuplicateIds().empty());
  EXPECT_EQ(project->GetObjectById(0), nullptr);
}

TEST_F(ProjectTest, RebuildIndexSkipsErasedBlocksAndIdZero) {
  auto* a = Add(new KindEntity(11, 1200));
  auto* zero = Add(new KindEntity(11, 0));
  a->Destroy();
  project->RebuildIndex(0, 0);
  EXPECT_EQ(project->GetObjectById(1200), nullptr);
  EXPECT_EQ(project->GetIdByIndex(GetBlockIdIndex(zero)), 0);
  EXPECT_EQ(project->GetObjectById(999), project->GetInfoBlock());
}

TEST_F(ProjectTest, ItemByNumberIsOneBasedAndBounded) {
  m4vDbGroup* g = project->GetGroupByKind(11);
  auto* first = Add(new KindEntity(11, 1101));
  auto* second = Add(new KindEntity(11, 1102));
  AppendTo(g, first);
  AppendTo(g, second);
  EXPECT_EQ(project->GetItemByNo(11, 1), first);
  EXPECT_EQ(project->GetItemByNo(11, 2), second);
  EXPECT_EQ(project->GetItemIndexByNo(11, 2), GetBlockIdIndex(second));
  for (int n : {0, 3, -1}) {
    EXPECT_EQ(project->GetItemByNo(11, n), nullptr) << n;
    EXPECT_EQ(project->GetItemIndexByNo(11, n), -1) << n;
  }
  EXPECT_EQ(project->GetItemByNo(15, 1), nullptr);
}

TEST_F(ProjectTest, EraseAllOfKindDestroysLiveBlocksOfTheGroup) {
  m4vDbGroup* g = project->GetGroupByKind(83);
  auto* a = Add(new KindEntity(83, 1101));
  auto* b = Add(new KindEntity(83, 1102));
  AppendTo(g, a);
  AppendTo(g, b);
  EXPECT_EQ(project->EraseAllOfKind(100), 0);
  EXPECT_EQ(project->EraseAllOfKind(65), 0);
  EXPECT_FALSE(a->isErased());
  EXPECT_EQ(project->EraseAllOfKind(83), 1);
  EXPECT_TRUE(a->isErased());
  EXPECT_TRUE(b->isErased());
}

TEST_F(ProjectTest, RecomputeMaxIdRaisesButNeverLowers) {
  auto* high = Add(new KindEntity(11, 5000));
  project->RecomputeMaxId();
  EXPECT_EQ(project->GetInfoBlock()->GetMaxID(), 5000);
  high->Destroy();
  Add(new KindEntity(11, 1200));
  project->RecomputeMaxId();
  EXPECT_EQ(project->GetInfoBlock()->GetMaxID(), 5000);
}

TEST_F(ProjectTest, TypedLookUpsAnswerOnlyTheirClass) {
  auto* node = Add(new CZAVNode(1002, 1101, 0, 0, 0));
  auto* grid = Add(new CZAVGrid(1102, 0, nullptr, node, node, nullptr));
  const int gi = GetBlockIdIndex(grid);
  EXPECT_EQ(project->GetByIndex<CZAVNode>(-1), nullptr);
  EXPECT_EQ(project->GetByIndex<CZAVNode>(gi), nullptr);
  EXPECT_EQ(project->GetByIndex<CZAVEntity>(gi), grid);
  EXPECT_EQ(project->GetByIndex<CZAVGrid>(gi), grid);
  EXPECT_EQ(project->GetById<CZAVNode>(node->Getid()), node);
  EXPECT_EQ(project->GetById<CZAVGrid>(node->Getid()), nullptr);
  EXPECT_EQ(project->GetById<CZAVEntity>(m4vUniqueID(-1)), nullptr);
  node->Destroy();
  EXPECT_EQ(project->GetByIndex<CZAVNode>(GetBlockIdIndex(node)), node);  // erased blocks still answered
  EXPECT_EQ(GetBlockIdIndex(nullptr), -1);

  CModelProject unbound;
  EXPECT_EQ(unbound.GetByIndex<CZAVEntity>(gi), nullptr);
  EXPECT_EQ(unbound.GetById<CZAVEntity>(grid->Getid()), nullptr);
}

TEST_F(ProjectTest, CurrentAndSpaceStoreyComeFromTheInformationBlock) {
  auto* bzc = Add(new CZAVBzcInfo(1002, 5.0, 2.0, nullptr));
  auto* space = Add(new CZAVBzcInfo(-1, 5.0, 2.0, nullptr));
  AppendTo(project->GetGroupByKind(-4), bzc);
  AppendTo(project->GetGroupByKind(-4), space);
  EXPECT_EQ(CModelProject::GetCurrentBzc(), bzc) << "no stored id: the first standard storey";
  project->SetCurrentBzcId(-1);
  EXPECT_EQ(CModelProject::GetCurrentBzc(), space) << "the spatial storey can be current";
  project->SetCurrentBzcId(1002);
  EXPECT_EQ(CModelProject::GetCurrentBzc(), bzc);
  bzc->Erase();
  EXPECT_EQ(CModelProject::GetCurrentBzc(), space) << "an erased current storey: the first live one";
  EXPECT_EQ(project->GetSpaceBzc(), space);
  g_pModelProject = nullptr;
  EXPECT_EQ(CModelProject::GetCurrentBzc(), nullptr);
  g_pModelProject = project;
}

TEST_F(ProjectTest, InsertShowsTheBlockInTheEntityTable) {
  auto* node = Add(new CZAVNode(1002, 1101, 0, 0, 0));
  m4vMatrix3d m;
  CZAVInsert* ins = project->AddInsert(node, m4vUniqueID(), m);
  ASSERT_NE(ins, nullptr);
  EXPECT_EQ(ins->GetBlock(), node);
  EXPECT_EQ(node->GetCiteCount(), 1);
  EXPECT_EQ(GetInsertIdIndex(ins), ins->Getid().GetIdindex());
  EXPECT_NE(GetInsertIdIndex(ins), -1);
}

TEST_F(ProjectTest, GlobalRecordGoesToTheDataModelWithTheProperties) {
  zavND::CZavProj proj;
  project->GetInfoBlock()->SetMaxID(4321);
  project->GetInfoBlock()->GetPropertiesRef().emplace_back(CString(L"LeaveLayerNo"), 3);
  project->GlobalToDataModel(&proj);
  zavND::CZavData_Global* g = proj.GetGlobalDataPtr();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->GetID(), 999);
  EXPECT_EQ(g->GetDataRef().MaxID, 4321);
  ASSERT_EQ(g->GetPropRef().size(), 1u);
}

TEST(ModelProjectDataModel, ClearingConstructorEmptiesTheDataModelProject) {
  zavND::CZavProj proj;
  zavND::SetProjPtr(&proj);
  proj.SetGlobalDataPtr(new zavND::CZavData_Global(1, 999));
  { CModelProject keep(0); }
  EXPECT_NE(proj.GetGlobalDataPtr(), nullptr);
  { CModelProject cleared(1); }
  EXPECT_EQ(proj.GetGlobalDataPtr(), nullptr);
  EXPECT_EQ(CModelProject::GetDataProj(), &proj);
  EXPECT_EQ(CModelProject::GetValidDataProj(), nullptr);  // neither converted nor valid
  zavND::SetProjPtr(nullptr);
  EXPECT_EQ(CModelProject::GetValidDataProj(), nullptr);
}

TEST_F(ProjectTest, BoundWhileTheModelIsInTheExternalTableUsesItsBlockAndGroupTables) {
  ASSERT_EQ(m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable(), 1);
  ASSERT_NE(m4vDbAdministrator::GetExternBlockTable(), nullptr);
  CModelProject rebound(0);
  rebound.BindDatabase();
  EXPECT_EQ(rebound.GetBlockTable(), m4vDbAdministrator::GetExternBlockTable());
  EXPECT_EQ(rebound.GetBlockGroupTable(), m4vInterfaceMgr::GetExternBlockGroupTable());
  EXPECT_NE(rebound.GetBlockGroupTable(), db()->GetBlockGroupTable());
  EXPECT_EQ(rebound.GetEntityTable(), nullptr);
  ASSERT_NE(rebound.AttachInfoBlock(), nullptr);
  rebound.LoadGroups();
  for (int i = 0; i < 38; ++i)
    EXPECT_EQ(rebound.GetGroupAtEntry(i), project->GetGroupAtEntry(i)) << i;
  m4vInterfaceMgr::MoveExternBlocktabletoCurrentBlocktable();
}
