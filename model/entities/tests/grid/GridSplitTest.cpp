// Cutting a grid line at a node: the pieces, the node links, the beam copies and the
// elevations at the cut.
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <axis/ZAVAxis.h>
#include <base/EntityProperties.h>

#include "beam/BeamTestSupport.h"

namespace {

class GridSplitTest : public beamtest::BeamProject {
 protected:
  static int Idx(const m4vDbBlock* b) { return GetBlockIdIndex(b); }
};

TEST_F(GridSplitTest, StraightLineWithABeam) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVNode* m = Node(2000, 0);
  CZAVAxis* axis = AddAxis(floor, 0, a, b, 0, L"A");
  CZAVGrid* g = AddGrid(floor, 0, a, b, nullptr, axis, 1);
  CZAVBeam* beam = Place(g, 50, 0, 0);
  SetVectorProperty(g, L"slabjy", {1, 300, 150});
  CZAVGrid* n = g->SplitAtNode(m);
  ASSERT_NE(n, nullptr);
  EXPECT_NEAR(g->GetLength(), 2000, 1e-9);
  EXPECT_NEAR(n->GetLength(), 4000, 1e-9);
  EXPECT_EQ(n->GetNode1idNew(), Idx(m));
  EXPECT_EQ(n->GetNode2idNew(), Idx(b));
  EXPECT_TRUE(a->IsConnected(Idx(g)));
  EXPECT_TRUE(m->IsConnected(Idx(g)));
  EXPECT_TRUE(m->IsConnected(Idx(n)));
  EXPECT_FALSE(b->IsConnected(Idx(g)));
  EXPECT_TRUE(b->IsConnected(Idx(n)));
  EXPECT_EQ(n->GetAxisID(), 0);  // the new piece has no axis link
  EXPECT_EQ(n->GetAxisidNew(), -1);
  EXPECT_EQ(GetPropertyCount(n), 1);
  std::vector<CZAVEntity*> beams;
  n->GetMembersOfKind(12, beams);
  ASSERT_EQ(beams.size(), 1u);
  auto* copy = CZAVBeam::Cast(beams[0]);
  EXPECT_NE(copy, beam);
  EXPECT_EQ(copy->GetGridIndex(), Idx(n));
  EXPECT_EQ(copy->GetRecord().EA, 50);
  EXPECT_NE(copy->GetID(), beam->GetID());
  EXPECT_TRUE(g->HasMemberID(Idx(beam)));
}

TEST_F(GridSplitTest, ArcPiecesShareTheCentre) {
  CZAVNode* c = Node(0, 0);
  CZAVNode* a = Node(1000, 0);
  CZAVNode* b = Node(-1000, 0);
  CZAVNode* m = Node(0, 1000);
  CZAVGrid* g = Grid(a, b, c);
  CZAVGrid* n = g->SplitAtNode(m);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->GetCenidNew(), Idx(c));
  EXPECT_TRUE(c->IsConnected(Idx(g)));
  EXPECT_TRUE(c->IsConnected(Idx(n)));
  double cx, cy, r, sa, ea;
  g->GetGeometry(cx, cy, r, sa, ea);
  EXPECT_NEAR(ea, 90, 1e-3);
  n->GetGeometry(cx, cy, r, sa, ea);
  EXPECT_NEAR(sa, 90, 1e-3);
  EXPECT_NEAR(ea, 180, 1e-3);
}

TEST_F(GridSplitTest, NodeAndBeamElevationsFollowTheSlope) {
  CZAVNode* a = Node(0, 0, 0);
  CZAVNode* b = Node(6000, 0, -600);
  CZAVNode* m = Node(3000, 0, 0);
  CZAVGrid* g = Grid(a, b);
  // A beam whose top runs from 0 at A to -600 + (-300) at B.
  CZAVBeam* beam = Place(g, 0, 0, -300);
  CZAVGrid* n = g->SplitAtNode(m);
  EXPECT_EQ(m->GetEon(), -300);
  // Top line: 0 at x 0, -900 at x 6000; at 3000 it is -450, offset -150 against M's -300.
  EXPECT_EQ(beam->GetElevation1(), 0);
  EXPECT_EQ(beam->GetElevation2(), -150);
  std::vector<CZAVEntity*> beams;
  n->GetMembersOfKind(12, beams);
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_EQ(CZAVBeam::Cast(beams[0])->GetElevation1(), -150);
  EXPECT_EQ(CZAVBeam::Cast(beams[0])->GetElevation2(), -300);
}

TEST_F(GridSplitTest, LevelLineKeepsElevationsAndNodeTakesTheLineLevel) {
  CZAVNode* a = Node(0, 0, -100);
  CZAVNode* b = Node(6000, 0, -100);
  CZAVNode* m = Node(2000, 0, 0);
  CZAVGrid* g = Grid(a, b);
  CZAVBeam* beam = Place(g, 0, -50, -50);
  g->SplitAtNode(m);
  EXPECT_EQ(m->GetEon(), -100);
  EXPECT_EQ(beam->GetElevation2(), -50);
  EXPECT_EQ(NeedsElevationInterpolation(g, {a, m}), 0);
  beam->SetElevation2(-60);
  EXPECT_EQ(NeedsElevationInterpolation(g, {a, m}), 1);
}

TEST_F(GridSplitTest, ZeroLengthLineLeavesElevations) {
  CZAVNode* a = Node(0, 0, 0);
  CZAVNode* b = Node(0, 0, -600);
  CZAVGrid* g = Grid(a, b);
  CZAVBeam* beam = Place(g, 0, 0, -300);
  g->InterpolateMemberElevations({0, 0, 0}, {0, 0, -600}, 2);
  EXPECT_EQ(beam->GetElevation2(), -300);
}

}  // namespace
