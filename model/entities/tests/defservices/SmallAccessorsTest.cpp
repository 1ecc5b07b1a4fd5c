#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "beam/BeamTestSupport.h"
#include "defservices/ZAVGrid3D.h"

namespace {

TEST(DefinitionConstructors, BeamDefinitionTakesTheTenValues) {
  CZAVBeamDef d(2, 300, 600, 10, 12, 0, 0, 0, 5, 0, 17);
  const zavND::clsDefCol& r = d.GetDataRecord();
  EXPECT_EQ(r.kind, 2);
  EXPECT_EQ(r.B, 300);
  EXPECT_EQ(r.H, 600);
  EXPECT_EQ(r.U, 10);
  EXPECT_EQ(r.T, 12);
  EXPECT_EQ(r.M, 5);
  EXPECT_EQ(d.GetID(), 17);
  EXPECT_EQ(d.GetFloorID(), 0);
  EXPECT_EQ(d.GetFloorIndex(), -1);
}

using Grid3D = beamtest::BeamProject;

TEST_F(Grid3D, SpatialGridIsAGridWithItsOwnIdAndAxis) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(5000, 0);
  auto* g = new CZAVGrid3D(NormaliseNewId(0), 4321, floor, a, b, nullptr);
  Register(g);
  EXPECT_EQ(g->GetGridID(), g->GetID());
  EXPECT_EQ(g->GetAxisID(), 4321);
  EXPECT_EQ(g->GetGridIndex(), GetBlockIdIndex(g));
  EXPECT_EQ(g->GetNode1(), a);
  EXPECT_EQ(CZAVGrid::Cast(g), g);
  EXPECT_EQ(CZAVGrid3D::Cast(g), g);
  CZAVGrid plain;
  EXPECT_EQ(CZAVGrid3D::Cast(&plain), nullptr);
  EXPECT_EQ(CZAVGrid3D::desc()->myParent(), CZAVGrid::desc());

  vDrawRxObjectPtr copy = g->clone();
  auto* c = CZAVGrid3D::Cast(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetAxisID(), 4321);
}

}  // namespace
