// The project's member groups: data elements of the information block, kept beside elements
// of other kinds, resolved to references through their id lists, stored with the block.
#include <gtest/gtest.h>

#include <cadfw.h>

#include "ExpDataGrp.h"
#include "GlobalOtherInfo.h"
#include "ModelTestSupport.h"
#include "StoreyTestSupport.h"
#include "ZAVInsert.h"
#include "ZAVNode.h"
#include "core/EntityFactory.h"

namespace {

class MemberGroups : public zavtest::StoreyProjectTest {
 protected:
  void SetUp() override {
    StoreyProjectTest::SetUp();
    floor = zavtest::NewStoreyOfHeight(3000);
    AddZrcInfo(floor, 0, 3000, 3000, 0, CString(L"2"), 1);
    AddZrcInfo(floor, 0, 3000, 6000, 0, CString(L"3"), 1);
    node = AddNode(floor, 0, 0, 0, 0, 0, 1);
    other = AddNode(floor, 0, 6000, 0, 0, 0, 1);
    InsertBlockIntoZrcs(floor, -1, node);
    InsertBlockIntoZrcs(floor, -1, other);
  }
  std::vector<vDrawDataElement*>& List() { return project->GetInfoBlock()->GetExpData(); }
  // An element of another kind sharing the list.
  void AddForeign() {
    auto* e = new vDataElement();
    e->addRef();
    List().push_back(e);
  }
  std::vector<CString> Names() {
    std::vector<CExpData_Grp*> groups;
    project->CollectMemberGroups(groups);
    std::vector<CString> out;
    for (auto* g : groups) out.push_back(g->GetName());
    return out;
  }
  CZAVBzcInfo* floor = nullptr;
  CZAVNode* node = nullptr;
  CZAVNode* other = nullptr;
};

TEST_F(MemberGroups, RemoveAllWithoutGroupsAnswersFalseAndKeepsForeignElements) {
  AddForeign();
  EXPECT_FALSE(project->RemoveMemberGroups(nullptr));
  EXPECT_EQ(List().size(), 1u);
  project->AddMemberGroup(L"a");
  CExpData_Grp* b = project->AddMemberGroup(L"b");
  EXPECT_TRUE(project->RemoveMemberGroups(b));
  EXPECT_EQ(Names(), (std::vector<CString>{L"a"}));
  EXPECT_TRUE(project->RemoveMemberGroups(nullptr));
  EXPECT_EQ(List().size(), 1u);  // the foreign element stays
  EXPECT_EQ(project->EraseAllOfKind(100), 0);
}

TEST_F(MemberGroups, SetWithRemoveReplacesTheGroupsAndWithoutAppends) {
  AddForeign();
  project->AddMemberGroup(L"old");
  zavND::clsGroupInfo r;
  r.Name = L"new";
  project->SetMemberGroups({r}, 1, 0);
  EXPECT_EQ(Names(), (std::vector<CString>{L"old", L"new"}));
  project->SetMemberGroups({}, 1, 1);
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(List().size(), 1u);
  std::vector<zavND::clsGroupInfo> infos;
  project->GetMemberGroupInfos(infos);
  EXPECT_TRUE(infos.empty());
}

TEST_F(MemberGroups, ListsRestoreOneReferencePerStoreyOrEveryReferenceWithoutStoreys) {
  CExpData_Grp* g = project->AddMemberGroup(L"nodes");
  g->AddBlockInserts(node);
  ASSERT_EQ(g->GetCount(), 3);
  g->RefreshMemberLists();
  EXPECT_EQ(g->GetInfo().List1, (std::vector<int>(3, node->GetID())));
  ASSERT_EQ(g->GetInfo().List2.size(), 3u);

  struct Case { std::vector<int> storeys; int members; };
  const std::vector<int> one = {g->GetInfo().List2[1]};
  for (const Case& c : {Case{one, 1}, Case{{}, 3}, Case{{1, 2}, -1}}) {
    zavND::clsGroupInfo r;
    r.Name = L"back";
    r.Ids = {12345u};
    r.List1 = {node->GetID()};
    r.List2 = c.storeys;
    CExpData_Grp back(r);
    back.RestoreMembersFromLists();
    if (c.members < 0) {
      EXPECT_EQ(back.GetInfo().Ids, std::set<zavND::IdNew>{12345u}) << "lists of unequal length change nothing";
    } else {
      EXPECT_EQ(back.GetCount(), c.members) << c.storeys.size();
    }
  }
}

TEST_F(MemberGroups, PurgeDropsErasedReferencesAndEmptiesTheMemberIds) {
  CExpData_Grp* g = project->AddMemberGroup(L"g");
  g->AddBlockInserts(node);
  g->AddBlockInserts(other);
  g->RefreshMemberLists();
  EXPECT_FALSE(g->PurgeInvalidMembers());
  EXPECT_EQ(g->GetInfo().List1.size(), 6u);
  other->GetReferences()[0]->Erase();
  EXPECT_TRUE(g->PurgeInvalidMembers());
  EXPECT_EQ(g->GetCount(), 5);
  EXPECT_TRUE(g->GetInfo().List1.empty());
}

TEST_F(MemberGroups, GroupsAreStoredWithTheInformationBlock) {
  AddForeign();  // vDataElement: stored as an empty element of its class
  CExpData_Grp* g = project->AddMemberGroup(L"柱组");
  g->AddBlockInserts(node);
  g->RefreshMemberLists();
  const std::set<zavND::IdNew> ids = g->GetInfo().Ids;
  vDrawBinaryData stored = zavtest::Store(*project->GetInfoBlock());
  CGlobalOtherInfo back;
  ASSERT_TRUE(zavtest::Load(back, stored));
  ASSERT_EQ(back.GetExpData().size(), 2u);
  const CExpData_Grp* read = CExpData_Grp::Cast(back.GetExpData()[1]);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetName(), CString(L"柱组"));
  EXPECT_EQ(read->GetInfo().Ids, ids);
  EXPECT_TRUE(read->GetInfo().List1.empty());

  // A stored form cut inside the list is refused.
  stored.bytes().resize(stored.bytes().size() - 1);
  CGlobalOtherInfo damaged;
  EXPECT_FALSE(zavtest::Load(damaged, stored));
}

}  // namespace
