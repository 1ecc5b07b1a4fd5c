#include <algorithm>
#include <cmath>

#include "ModelFixture.h"
#include <testkit/transcript.h>
#include "axis/ZAVAxis.h"
#include "display/DisplayConfig.h"
#include "core/PlanPolygon.h"
#include "core/SlabGeneration.h"
#include "slab/ZAVSlab.h"

namespace {

using Factory = ModelFixture;

TEST_F(Factory, ModelIdRule) {
  CZAVBzcInfo* floor = NewFloor();
  CZAVNode* used = AddNode(floor, 0, 0, 0, 0, 0, 1);
  const int max = info->GetMaxID();
  struct Case { int requested; bool kept; };
  const Case cases[] = {
      {7, true},             // free and not above the largest ID
      {max, false},          // the largest ID is taken by the node just made
      {max + 5, false},      // beyond the counter
      {0, false},
      {-3, false},
  };
  ASSERT_EQ(used->GetID(), max);
  for (const auto& c : cases) {
    const int before = info->GetMaxID();
    const int got = NormaliseNewId(c.requested);
    if (c.kept) {
      EXPECT_EQ(got, c.requested);
    } else {
      EXPECT_EQ(got, before + 1) << c.requested;
    }
  }
}

TEST_F(Factory, RequestedIdInUseIsReplacedSoLookUpsStayRight) {
  CZAVBzcInfo* floor = NewFloor();
  CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
  CZAVNode* b = AddNode(floor, a->GetID(), 100, 0, 0, 0, 1);
  EXPECT_NE(a->GetID(), b->GetID());
  EXPECT_EQ(project->GetObjectById(a->GetID()), a);
  EXPECT_EQ(project->GetObjectById(b->GetID()), b);
  EXPECT_TRUE(project->FindDuplicateIds().empty());
}

TEST_F(Factory, NodeWithoutAddIsOnlyConstructed) {
  CZAVBzcInfo* floor = NewFloor();
  CZAVNode* n = AddNode(floor, 4242, 1, 2, 0, 0, 0);
  EXPECT_EQ(n->GetID(), 4242);
  EXPECT_EQ(n->GetFloorIndex(), -1);
  EXPECT_EQ(GetBlockIdIndex(n), -1);
  EXPECT_EQ(floor->GetGroup(-1)->GetCount(), 0);
  delete n;

  CZAVNode* r = AddNode(floor, 0, 1, 2, 30, 0, 1);
  EXPECT_EQ(r->GetFloorIndex(), GetBlockIdIndex(floor));
  EXPECT_EQ(floor->GetGroup(-1)->GetCount(), 1);
  EXPECT_EQ(project->GetObjectById(r->GetID()), r);
  EXPECT_EQ(project->GetByIndex<CZAVNode>(GetBlockIdIndex(r)), r);
  EXPECT_EQ(project->GetByIndex<CZAVNode>(-1), nullptr);
  EXPECT_EQ(project->GetObjectById(987654), nullptr);
  EXPECT_NE(CZAVNode3D::Cast(AddNode(floor, 0, 0, 0, 0, 1, 1)), nullptr);
}

TEST_F(Factory, GridRegistersWithNodesAxisAndFloor) {
  CZAVBzcInfo* floor = NewFloor();
  CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
  CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
  CZAVAxis* axis = AddAxis(floor, 0, a, b, 0, CString(L"A"));
  EXPECT_EQ(axis->GetName(), CString(L"A"));
  EXPECT_EQ(floor->GetGroup(-3)->GetCount(), 1);

  CZAVGrid* loose = AddGrid(floor, 0, a, b, nullptr, axis, 0);
  EXPECT_EQ(loose->GetAxisID(), axis->GetID());
  EXPECT_TRUE(axis->GetGridList().empty());
  EXPECT_TRUE(a->GetConnectedIDs().empty());
  delete loose;

  CZAVGrid* g = AddGrid(floor, 0, a, b, nullptr, axis, 1);
  const int gi = GetBlockIdIndex(g);
  EXPECT_TRUE(a->IsConnected(gi));
  EXPECT_TRUE(b->IsConnected(gi));
  EXPECT_TRUE(axis->HasGridID(gi));
  EXPECT_EQ(g->GetAxisidNew(), GetBlockIdIndex(axis));
  EXPECT_EQ(floor->GetGroup(-2)->GetCount(), 1);
}

TEST_F(Factory, FindOrAddGridReusesWithinTheMergeDistance) {
  CZAVBzcInfo* floor = NewFloor();
  info->SetDE(10);
  CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
  CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
  CZAVGrid* g = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
  // Reversed ends 3 mm away: the same grid line.
  CZAVNode* b3 = AddNode(floor, 0, 6003, 0, 0, 0, 1);
  CZAVNode* a3 = AddNode(floor, 0, 0, 3, 0, 0, 1);
  EXPECT_EQ(FindOrAddGrid(floor, 0, b3, a3, nullptr, 1, 1), g);
  EXPECT_EQ(floor->GetGroup(-2)->GetCount(), 1);
  // Exactly the merge distance: a new one.
  CZAVNode* a10 = AddNode(floor, 0, 0, 10, 0, 0, 1);
  CZAVGrid* other = FindOrAddGrid(floor, 0, a10, b, nullptr, 1, 1);
  EXPECT_NE(other, g);
  EXPECT_EQ(floor->GetGroup(-2)->GetCount(), 2);
  // An arc between the same nodes is not the straight line.
  CZAVNode* c = AddNode(floor, 0, 3000, -2000, 0, 0, 1);
  CZAVGrid* arc = FindOrAddGrid(floor, 0, a, b, c, 1, 1);
  EXPECT_NE(arc, g);
  EXPECT_TRUE(arc->IsArc());
  EXPECT_EQ(FindOrAddGrid(floor, 0, a, b, c, 1, 1), arc);
  EXPECT_EQ(FindOrAddGrid(floor, 0, a, b, nullptr, 1, 1), g);
}

TEST_F(Factory, SpatialAxisNeedsASpatialStoreyOrAPortalFrame) {
  CZAVBzcInfo* floor = NewFloor();
  EXPECT_EQ(AddAxis3D(floor, 0, 0, 0, 0, 1000, 0, 0, 0), nullptr);
  CZAVAxis3D* a = AddAxis3D(floor, 0, 0, 0, 0, 1000, 0, 3000, 1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetKind(), -6);
  EXPECT_EQ(floor->GetGroup(-6)->GetCount(), 1);
  int found = 0;
  for (const auto& p : a->GetProperties())
    if ((p.GetName() == CString(L"ZAV_MG") || p.GetName() == CString(L"ZAV_MGCAL")) && p.GetIntVal() == 1 &&
        p.GetInherit() == 1)
      ++found;
  EXPECT_EQ(found, 2);
}

TEST_F(Factory, SlabBuiltWithoutAddRegistersLater) {
  CZAVBzcInfo* floor = NewFloor();
  BuildBays(floor, 1, 1);
  const int grids[4] = {GetBlockIdIndex(GridBetween(0, 0, 1, 0)), GetBlockIdIndex(GridBetween(1, 0, 1, 1)),
                        GetBlockIdIndex(GridBetween(1, 1, 0, 1)), GetBlockIdIndex(GridBetween(0, 1, 0, 0))};
  CZAVSlab* s = AddSlab(floor, 0, 4, grids, 120, 0, 1, 0, -1, -1, 1);
  EXPECT_EQ(s->GetID(), 0);
  EXPECT_EQ(GetBlockIdIndex(s), -1);
  EXPECT_EQ(s->GetRecord().GridIDs[0], GridBetween(0, 0, 1, 0)->GetID());
  const int before = info->GetMaxID();
  zavdisp::SetKindShown(65, 0);
  RegisterNewSlab(floor, 0, s, 1);
  EXPECT_EQ(s->GetID(), before + 1);
  EXPECT_FALSE(IsBlockShown(s));
  EXPECT_EQ(floor->GetGroup(65)->GetCount(), 1);
  for (int gi : grids) {
    const auto& list = project->GetByIndex<CZAVGrid>(gi)->GetSlabIDs();
    EXPECT_EQ(std::count(list.begin(), list.end(), static_cast<unsigned>(GetBlockIdIndex(s))), 1);
  }
}

TEST_F(Factory, SlabOnGridsByModelIds) {
  CZAVBzcInfo* floor = NewFloor();
  BuildBays(floor, 1, 1);
  const int ids[4] = {GridBetween(0, 0, 1, 0)->GetID(), GridBetween(1, 0, 1, 1)->GetID(),
                      GridBetween(1, 1, 0, 1)->GetID(), GridBetween(0, 1, 0, 0)->GetID()};
  EXPECT_EQ(AddSlabOnGrids(floor->GetID(), 0, 0, ids, 9999, 0, 0, 1, 0), nullptr);
  EXPECT_EQ(AddSlabOnGrids(999999, 0, 4, ids, 9999, 0, 0, 1, 0), nullptr);
  const int bad[4] = {ids[0], ids[1], 888888, ids[3]};
  EXPECT_EQ(AddSlabOnGrids(floor->GetID(), 0, 4, bad, 9999, 0, 0, 1, 0), nullptr);
  CZAVSlab* s = AddSlabOnGrids(floor->GetID(), 0, 4, ids, 9999, 0, 0, 1, 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetHollowDefIndex(), -1);
  EXPECT_EQ(GridBetween(0, 0, 1, 0)->GetSlabIDs().size(), 1u);
}

TEST_F(Factory, DrawingLinesGoToTheEntityTable) {
  vDrawDbLine* line = NewTempLine(0, 0, 0, 100, 0, 0);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(project->GetEntityTable()->GetCount(), 0);
  const m4vUniqueID layer = db->GetLayertable()->GetCurrentLayer();
  vDrawDbLayerTableRecord* rec = db->GetLayertable()->GetLayer(layer);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->getName(), CString(L"ZAV_-65_-2_0"));
  const m4vUniqueID id = CreateEntityInTable2(line, layer);
  EXPECT_FALSE(id.IsErr());
  EXPECT_EQ(project->GetEntityTable()->GetEntity(id.GetIdindex()), line);
}

TEST_F(Factory, RectangleOfNodesUsesTheRingOrder) {
  CZAVBzcInfo* floor = NewFloor();
  CZAVNode* p1 = AddNode(floor, 0, 0, 0, 0, 0, 1);
  CZAVNode* p2 = AddNode(floor, 0, 1000, 0, 0, 0, 1);
  CZAVNode* p3 = AddNode(floor, 0, 0, 800, 0, 0, 1);
  CZAVNode* p4 = AddNode(floor, 0, 1000, 800, 0, 0, 1);
  const int i1 = GetBlockIdIndex(p1), i2 = GetBlockIdIndex(p2), i3 = GetBlockIdIndex(p3), i4 = GetBlockIdIndex(p4);
  EXPECT_EQ(IsRectangleOfNodes(i1, i2, i3, i4), 1);  // ring p1, p2, p4, p3
  EXPECT_EQ(IsRectangleOfNodes(i1, i2, i4, i3), 0);  // a crossed ring
  EXPECT_EQ(IsRectangleOfNodesAlt(p1->GetID(), p2->GetID(), p3->GetID(), p4->GetID()), 1);
  EXPECT_EQ(IsRectangleOfNodes(i1, i2, i3, -1), 0);
}

}  // namespace

#include "beam/ZAVBeam.h"
#include "core/BeamCreators.h"

namespace {

TEST_F(Factory, BeamBuiltWithoutAddRegistersLaterOnItsGrid) {
  CZAVBzcInfo* floor = NewFloor();
  CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
  CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
  CZAVGrid* g = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
  CZAVBeam* beam = AddBeam(floor, 0, -1, g, 10, 0, 0, 0.0, 0);
  EXPECT_EQ(GetBlockIdIndex(beam), -1);
  EXPECT_EQ(floor->GetGroup(12)->GetCount(), 0);
  EXPECT_TRUE(g->GetMemberIDs().empty());
  const int before = info->GetMaxID();
  RegisterNewBeam(floor, g, 0, beam);
  EXPECT_EQ(beam->GetID(), before + 1);
  EXPECT_EQ(beam->GetGridIndex(), GetBlockIdIndex(g));
  EXPECT_EQ(beam->GetGridID(), g->GetID());
  ASSERT_EQ(g->GetMemberIDs().size(), 1u);
  EXPECT_EQ(static_cast<int>(g->GetMemberIDs()[0]), GetBlockIdIndex(beam));
  EXPECT_EQ(floor->GetGroup(12)->GetCount(), 1);
  EXPECT_EQ(project->GetObjectById(beam->GetID()), beam);
  EXPECT_TRUE(IsBlockShown(beam));

  zavdisp::SetKindShown(12, 0);
  CZAVBeam* hidden = AddBeam(floor, 0, -1, g, 0, 0, 0, 0.0, 1);
  EXPECT_FALSE(IsBlockShown(hidden));
  EXPECT_EQ(g->GetMemberIDs().size(), 2u);
  zavdisp::SetKindShown(12, 1);
}

TEST_F(Factory, RealBeamsBoundRooms) {
  CZAVBzcInfo* floor = NewFloor();
  CZAVNode* n[4] = {AddNode(floor, 0, 0, 0, 0, 0, 1), AddNode(floor, 0, 6000, 0, 0, 0, 1),
                    AddNode(floor, 0, 6000, 5000, 0, 0, 1), AddNode(floor, 0, 0, 5000, 0, 0, 1)};
  for (int k = 0; k < 4; ++k) AddBeam(floor, 0, -1, AddGrid(floor, 0, n[k], n[(k + 1) % 4], nullptr, nullptr, 1), 0, 0, 0, 0.0, 1);
  FormFloorSlabs(0, floor, 0);
  EXPECT_EQ(floor->GetGroup(65)->GetCount(), 1);
}

}  // namespace

TEST(GridMemberList, ARepeatedMemberIsTracedAndNotAddedTwice) {
  zavplat::Transcript::Instance().Clear();
  CZAVGrid grid;
  grid.AddMemberID(42);
  grid.AddMemberID(42);
  EXPECT_EQ(grid.GetMemberIDs().size(), 1u);
  bool traced = false;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    traced = traced || (e.category == L"trace" && e.text == L"ID没有维护好");
  EXPECT_TRUE(traced);
}
