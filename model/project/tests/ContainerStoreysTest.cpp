// The container's storey operations: storey above, storey left at saving, counting, positions,
// the spatial storey and its grid lines handed to the data model.
#include <gtest/gtest.h>

#include <cadfw.h>
#include <zavND/zavND.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ModelTestSupport.h"
#include "ProjectFiles.h"
#include "StoreyAssembly.h"
#include "StoreyTestSupport.h"
#include "ZAVBzcInfo.h"
#include "core/EntityFactory.h"

namespace {

class ContainerStoreys : public zavtest::StoreyProjectTest {
 protected:
  // Rows of storeys a, b stacked in this order, written into the model.
  void Assemble(std::initializer_list<CZAVBzcInfo*> order) {
    CStoreyRows rows;
    int level = 0;
    for (CZAVBzcInfo* b : order) {
      rows.rows.push_back(CStoreyRows::MakeRow(b, 3000, level, L""));
      level += 3000;
    }
    rows.WriteAssembly();
  }
};

TEST_F(ContainerStoreys, SpatialStoreyNeedsAStandardStoreyToCopyFrom) {
  EXPECT_EQ(AddSpaceBzc(), nullptr) << "no standard storey: no spatial storey, nothing read";
  EXPECT_EQ(project->GetSpaceBzc(), nullptr);
  CZAVBzcInfo* a = zavtest::NewStoreyOfHeight(3000);
  project->SetCurrentBzcId(a->GetID());
  CZAVBzcInfo* space = AddSpaceBzc();
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->GetID(), -1);
  EXPECT_EQ(project->GetSpaceBzc(), space);
}

TEST_F(ContainerStoreys, UpperStoreyFollowsTheNaturalStoreys) {
  CZAVBzcInfo* a = zavtest::NewStoreyOfHeight(3000);
  project->SetCurrentBzcId(a->GetID());
  EXPECT_EQ(CModelProject::GetUpperBzc(), nullptr) << "one standard storey";
  CZAVBzcInfo* b = zavtest::NewStoreyOfHeight(3000);
  Assemble({a, b});
  project->SetCurrentBzcId(a->GetID());
  EXPECT_EQ(CModelProject::GetUpperBzc(), b);
  project->SetCurrentBzcId(b->GetID());
  EXPECT_EQ(CModelProject::GetUpperBzc(), nullptr) << "the top storey";
  Assemble({a, a});
  project->SetCurrentBzcId(a->GetID());
  EXPECT_EQ(CModelProject::GetUpperBzc(), nullptr) << "the storey above is the current one";
}

TEST_F(ContainerStoreys, CountsAndPositions) {
  CZAVBzcInfo* a = zavtest::NewStoreyOfHeight(3000);
  CZAVBzcInfo* b = zavtest::NewStoreyOfHeight(3000);
  project->SetCurrentBzcId(a->GetID());
  CZAVBzcInfo* space = AddSpaceBzc();
  Assemble({a, a});
  EXPECT_EQ(project->CountUsedBzcs(), 1) << "b unassembled, the spatial storey without nodes";
  AddNode(space, 0, 0, 0, 0, 1, 1);
  EXPECT_EQ(project->CountUsedBzcs(), 2);
  std::vector<CZAVZrcInfo*> zrcs;
  a->GetZrcList(zrcs);
  ASSERT_EQ(zrcs.size(), 2u);
  EXPECT_EQ(project->GetZrcPosition(GetBlockIdIndex(zrcs[1])), 1);
  EXPECT_EQ(project->GetZrcPosition(GetBlockIdIndex(b)), -2) << "not a natural storey";
}

TEST_F(ContainerStoreys, LeaveLayerNoReadsAtLeastOne) {
  EXPECT_EQ(CModelProject::GetLeaveLayerNo(), 1) << "missing";
  CModelProject::SaveLeaveLayerNo();  // no current storey: 0
  EXPECT_EQ(CModelProject::GetLeaveLayerNo(), 1);
  zavtest::NewStoreyOfHeight(3000);
  CZAVBzcInfo* b = zavtest::NewStoreyOfHeight(3000);
  project->SetCurrentBzcId(b->GetID());
  CModelProject::SaveLeaveLayerNo();
  EXPECT_EQ(CModelProject::GetLeaveLayerNo(), 2);
}

TEST_F(ContainerStoreys, SpatialGridLinesGoToTheDataModelWithStateCleared) {
  CZAVBzcInfo* a = zavtest::NewStoreyOfHeight(3000);
  project->SetCurrentBzcId(a->GetID());
  CZAVBzcInfo* space = AddSpaceBzc();
  CZAVNode* n1 = AddNode(space, 0, 0, 0, 0, 1, 1);
  CZAVNode* n2 = AddNode(space, 0, 5000, 0, 0, 1, 1);
  AddGrid(space, 0, n1, n2, nullptr, nullptr, 1);
  zavND::CZavProj data;
  zavND::CZavProj* previous = nullptr;
  zavND::GetProjPtr(previous);
  zavND::SetProjPtr(&data);
  EXPECT_EQ(project->SpaceAxesToDataModel(), 0) << "no spatial storey record yet";
  project->ConvertToDataModel(&data);
  data.SetAllEntState(1);
  EXPECT_EQ(project->SpaceAxesToDataModel(), 1);
  zavND::CZavData_Bzc* record = nullptr;
  for (auto* d : *data.GetGlobalPtr(-4))
    if (auto* b = zavND::CZavData_Bzc::Cast(d); b && b->Is3D()) record = b;
  ASSERT_NE(record, nullptr);
  const zavND::containers* grids = record->GetGjPtr(-2);
  ASSERT_EQ(grids->size(), 1u);
  // The newest object of that idNew is the one handed over now, with its state cleared.
  zavND::ObjArray all;
  data.GetAllEntities(all, 0);
  zavND::CZavData_Base* g = nullptr;
  for (auto* o : all)
    if (o->GetidNew() == (*grids)[0] && zavND::CZavData_Grid::Cast(o)) g = o;
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->GetState(1), 0);
  zavND::SetProjPtr(previous);
}

}  // namespace
