#include <algorithm>

#include "ModelFixture.h"
#include "LayerGJ.h"
#include "ZAVInsert.h"
#include "core/ModelInput.h"
#include "display/DisplayConfig.h"
#include "core/SlabGeneration.h"

namespace {

using Storeys = ModelFixture;

// The references of a block in a natural storey.
std::vector<CZAVInsert*> RefsOf(CModelProject* p, m4vDbBlock* block, CZAVZrcInfo* zrc) {
  std::vector<CZAVInsert*> out;
  for (unsigned idx : zrc->GetSubIDs()) {
    auto* ins = CZAVInsert::Cast(p->GetEntityTable()->GetEntity(static_cast<int>(idx)));
    if (ins && ins->GetBlock() == block) out.push_back(ins);
  }
  return out;
}

m4vMatrix3d ScaleLift(double f, double lift) {
  m4vMatrix3d m;
  m.Scale(1, 1, f).Translate(0, 0, lift);
  return m;
}

TEST_F(Storeys, NewStandardStoreyDefaults) {
  CZAVBzcInfo* s = NewBzcInfo(0, 4.0, 2.5, nullptr, 1);
  EXPECT_GT(s->GetID(), 1000);
  EXPECT_EQ(s->GetHeight(), 3300);
  double dead, live;
  s->GetDeadLive(dead, live);
  EXPECT_EQ(dead, 4.0);
  EXPECT_EQ(live, 2.5);
  int params[30];
  s->GetFloorParams(params);
  EXPECT_EQ(params[2], 300);
  EXPECT_EQ(params[21], 235);
  EXPECT_EQ(params[9], 50);
  EXPECT_EQ(params[22], 15);
  EXPECT_EQ(params[27], 235);
  EXPECT_EQ(project->GetGroupByKind(-4)->GetCount(), 1);
  EXPECT_NE(s->GetGroup(65), nullptr);
  EXPECT_EQ(project->GetObjectById(s->GetID()), s);

  const int given[30] = {1, 2, 3};
  CZAVBzcInfo* g = NewBzcInfo(0, 5, 2, given, 1);
  EXPECT_EQ(g->GetDataRef().DataVect[2], 3);
  CZAVBzcInfo* loose = NewBzcInfo(-1, 5, 2, nullptr, 0);
  EXPECT_EQ(loose->GetID(), -1);
  EXPECT_EQ(project->GetGroupByKind(-4)->GetCount(), 2);
  delete loose;
}

TEST_F(Storeys, SpaceStoreyStaysLast) {
  CZAVBzcInfo* space = AddBzcInfo(0, 5, 2, nullptr, 1);
  EXPECT_EQ(space->GetID(), -1);
  EXPECT_EQ(space->GetHeight(), 0);
  CZAVBzcInfo* s = NewBzcInfo(0, 5, 2, nullptr, 1);
  m4vDbGroup* g = project->GetGroupByKind(-4);
  ASSERT_EQ(g->GetCount(), 2);
  EXPECT_EQ(g->GetAt(0).GetIdindex(), GetBlockIdIndex(s));
  EXPECT_EQ(g->GetAt(1).GetIdindex(), GetBlockIdIndex(space));
}

TEST_F(Storeys, DetachedStoreyGetsDefaultNaturalStorey) {
  CZAVBzcInfo* s = AddBzcInfo(0, 5, 2, nullptr, 1);
  EXPECT_EQ(s->GetFloorID(), -1);
  ASSERT_EQ(s->GetZrcList().size(), 1u);
  auto* z = project->GetByIndex<CZAVZrcInfo>(static_cast<int>(s->GetZrcList()[0]));
  ASSERT_NE(z, nullptr);
  int h, l;
  z->GetHeightLevel(h, l);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(z->GetZrcName(), CString(L"0"));
  EXPECT_GT(z->GetID(), 0);
  EXPECT_EQ(project->GetGroupByKind(-5)->GetCount(), 0);
}

TEST_F(Storeys, NaturalStoreyShowsTheMembersThroughReferences) {
  CZAVBzcInfo* s = NewFloor(3000);
  BuildBays(s, 1, 1);
  CZAVZrcInfo* z = AddZrcInfo(s, 0, 3600, 6000, 0, CString(L"2"), 1);
  EXPECT_EQ(project->GetGroupByKind(-5)->GetCount(), 1);
  EXPECT_EQ(s->GetZrcList().size(), 2u);
  // 4 nodes, 4 grids, 4 beams: one reference each, all listed by the natural storey.
  EXPECT_EQ(z->GetSubIDs().size(), 12u);
  CZAVNode* node = nodes[0][0];
  auto refs = RefsOf(project, node, z);
  ASSERT_EQ(refs.size(), 1u);
  EXPECT_TRUE(refs[0]->GetMatrix().IsEqualTo(ScaleLift(1.2, 6000)));
  EXPECT_EQ(refs[0]->GetZrcID(), z->GetID());
  EXPECT_EQ(refs[0]->GetZrcIndex(), GetBlockIdIndex(z));
  EXPECT_FALSE(refs[0]->IsVisible());  // the natural storey is not shown

  CZAVEntity* beam = Live(s, 12)[0];
  auto beamRefs = RefsOf(project, beam, z);
  ASSERT_EQ(beamRefs.size(), 1u);
  m4vMatrix3d lift;
  lift.Translate(0, 0, 6600);
  EXPECT_TRUE(beamRefs[0]->GetMatrix().IsEqualTo(lift));

  CZAVZrcInfo* loose = AddZrcInfo(s, 0, 3000, 9600, 0, CString(L"3"), 0);
  EXPECT_EQ(project->GetGroupByKind(-5)->GetCount(), 1);
  EXPECT_EQ(loose->GetSubIDs().size(), 12u);
}

TEST_F(Storeys, ShowingANaturalStoreyFollowsTheDisplaySwitches) {
  CZAVBzcInfo* s = NewFloor(3000);
  BuildBays(s, 1, 1);
  CZAVZrcInfo* z = AddZrcInfo(s, 0, 3600, 6000, 0, CString(L"2"), 1);
  int ids[CLayerGJ::kGroupCount];
  s->GetLayerGJ()->SaveGroupIds(ids);
  CZAVEntity* beam = Live(s, 12)[0];
  int nodesShown = 0;
  zavdisp::GetKindShown(-1, nodesShown);
  zavdisp::SetKindShown(-1, 1);
  zavdisp::SetKindShown(12, 0);
  EXPECT_EQ(IsEntityShown(beam), 0);
  s->GetLayerGJ()->ShowReferencesInZrc(GetBlockIdIndex(z), ids, 1);
  EXPECT_TRUE(RefsOf(project, nodes[0][0], z)[0]->IsVisible());
  EXPECT_FALSE(RefsOf(project, beam, z)[0]->IsVisible());
  zavdisp::SetKindShown(12, 1);
  s->GetLayerGJ()->ShowReferencesInZrc(GetBlockIdIndex(z), ids, 1);
  EXPECT_TRUE(RefsOf(project, beam, z)[0]->IsVisible());
  zavdisp::SetKindShown(-1, nodesShown);
}

TEST_F(Storeys, OneMatrixRuleWhateverWayTheMemberArrives) {
  CZAVBzcInfo* s = NewFloor(3000);
  // Reposition the default natural storey: 3600 high at 6000, the only one of the storey.
  auto* z = project->GetByIndex<CZAVZrcInfo>(static_cast<int>(s->GetZrcList()[0]));
  z->OpenforWrite();
  z->SetHeightLevel(3600, 6000);
  z->SetShown(1);
  z->Close();
  BuildBays(s, 1, 1);
  CZAVEntity* beam = Live(s, 12)[0];
  CZAVNode* node = nodes[1][1];
  const int before = static_cast<int>(z->GetSubIDs().size());
  std::vector<CZAVInsert*> made;
  InsertBlockIntoZrcs(s, 12, beam, &made);
  InsertBlockIntoZrcs(s, -1, node, &made);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(static_cast<int>(z->GetSubIDs().size()), before + 2);
  m4vMatrix3d lift;
  lift.Translate(0, 0, 6600);
  EXPECT_TRUE(made[0]->GetMatrix().IsEqualTo(lift));
  EXPECT_TRUE(made[1]->GetMatrix().IsEqualTo(ScaleLift(1.2, 6000)));
  EXPECT_TRUE(made[0]->IsVisible());
  EXPECT_EQ(GetModelInputMode(), 1);
  EXPECT_TRUE(GetPlacementMatrix().IsEqualTo(m4vMatrix3d()));

  CZAVInsert* one = InsertBlockIntoZrc(s, z, -1, node);
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(one->GetMatrix().IsEqualTo(ScaleLift(1.2, 6000)));
}

TEST_F(Storeys, StoreyOfHeightZeroPlacesUnscaled) {
  CZAVBzcInfo* s = NewFloor(0);
  CZAVZrcInfo* z = AddZrcInfo(s, 0, 3600, 3000, 0, CString(L"1"), 1);
  EXPECT_TRUE(ZrcPlacementMatrix(s, z, 11).IsEqualTo(ScaleLift(1.0, 3000)));
}

TEST_F(Storeys, NaturalStoreyForAnExistingOne) {
  CZAVBzcInfo* first = NewFloor(3000);
  CZAVZrcInfo* z = AddZrcInfo(first, 0, 3000, 0, 0, CString(L"1"), 1);
  EXPECT_EQ(AddBzcInfoForZrc(0, 5, 2, nullptr, 424242), nullptr);
  CZAVBzcInfo* s = AddBzcInfoForZrc(0, 5, 2, nullptr, GetBlockIdIndex(z));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(z->GetBzcID(), s->GetID());
  EXPECT_EQ(z->GetFloorIndex(), GetBlockIdIndex(s));
  EXPECT_EQ(s->IsAssembled(), 1);
  EXPECT_EQ(IsBzcAssembled(s), 1);
}

TEST(LoadReferences, ShownByCaseParity) {
  struct Case { int dead, live, current, caseRef, shown; };
  const Case cases[] = {
      {1, 0, 0, 1, 1},  {0, 1, 0, 1, 0},  {0, 1, 0, 2, 1},   {1, 0, 0, 2, 0},  {0, 0, 0, 78, 1},
      {0, 0, 10003, -10003, 1}, {0, 0, 0, -1, 0}, {0, 1, 0, -1, 1},
  };
  for (const auto& c : cases) {
    zavdisp::SetShowLoadDead(c.dead);
    zavdisp::SetShowLoadLive(c.live);
    SetCurLoadCaseId(c.current);
    EXPECT_EQ(IsLoadReferenceShown(c.caseRef), c.shown) << c.caseRef;
  }
  SetCurLoadCaseId(0);
}

}  // namespace
