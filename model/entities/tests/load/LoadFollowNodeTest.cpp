// Slab loads carried along when their reference node turns: the offset stays in the load's own
// turned axes, the angle follows a rotation and is mirrored by a mirror.
#include <gtest/gtest.h>

#include <algorithm>

#include <ZAVNode.h>
#include <core/EntityFactory.h>
#include <core/LoadCreators.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <slab/ZAVSlab.h>

#include "beam/BeamTestSupport.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class LoadFollowNode : public beamtest::BeamProject {
 protected:
  CZAVLoad* SlabLoad(int shape) {
    if (!slab) {
      const int ring[1] = {GetBlockIdIndex(Grid(Node(0, 0), Node(6000, 0)))};
      slab = AddSlab(floor, 0, 1, ring, 120, 0, 1, 1, -1, -1, 1);
    }
    const double v[7] = {double(shape), 5, 0, 0, 0, 0, 0};
    auto* def = Register(new CZAVLoadDef(65, NormaliseNewId(0), v));
    return AddLoad(floor, 0, 1, GetBlockIdIndex(def), GetBlockIdIndex(slab), 1);
  }
  CZAVSlab* slab = nullptr;
};

// A slab point load at offset (1000, 0), angle 30: rotated 90 about its node, then mirrored
// about y = 0 in place (30 -> 120 -> 240), the offset (1000, 0) kept in its axes each time.
TEST_F(LoadFollowNode, PointLoadTurnsWithItsNode) {
  CZAVNode* n = Node(2000, 0);
  CZAVLoad* load = SlabLoad(74);
  load->SetTarget(GetBlockIdIndex(n), 1000, 0, 30, 1);
  m4vMatrix3d rotate, mirror;
  rotate.Rotate(kPi / 2, m4vVector3d(0, 0, 1));
  mirror.m[1][1] = -1;  // y -> -y
  struct Row {
    int op;
    const m4vMatrix3d* m;
    double t, angle;
  };
  for (const Row& r : {Row{3, &rotate, kPi / 2, 120}, Row{4, &mirror, 0, 240}, Row{2, &rotate, 0, 240}}) {
    SCOPED_TRACE(r.op);
    load->TransformWith(r.op, *r.m, r.t, 2000, 0, nullptr);
    double p[5];
    load->GetParams5(p);
    EXPECT_NEAR(p[3], r.angle, 1e-9);
    EXPECT_EQ(p[1], r.op == 2 ? 0 : 1000);  // a plain move by a turn matrix turns the offset
    EXPECT_EQ(p[0], n->GetID());
  }
  const auto& ids = n->GetConnectedIDs();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), GetBlockIdIndex(load)), 1);
}

TEST(LoadAngles, MirrorAngleAndLocalOffset) {
  struct Row {
    double t, a, b;
  };
  for (const Row& r : {Row{0, 30, 330}, Row{90, 30, 150}, Row{270, 30, 150}, Row{45, 0, 90}}) {
    EXPECT_NEAR(MirrorAngle(r.t * kPi / 180, r.a * kPi / 180), r.b * kPi / 180, 1e-12) << r.t << " " << r.a;
  }
  m4vMatrix3d rotate;
  rotate.Rotate(kPi / 2, m4vVector3d(0, 0, 1));
  double dx = 1000, dy = 0;
  TransformLocalOffset(dx, dy, 0, rotate, kPi / 2);
  EXPECT_NEAR(dx, 1000, 1e-9);
  EXPECT_NEAR(dy, 0, 1e-9);
}

// A slab line load's ends, measured from the base point, follow the node's transformation.
TEST_F(LoadFollowNode, LineLoadEndsFollowTheTransform) {
  CZAVNode* n = Node(0, 0);
  CZAVLoad* load = SlabLoad(71);
  load->SetTargetLine(GetBlockIdIndex(n), 0, 0, 3000, 0, 1);
  m4vMatrix3d rotate;
  rotate.Rotate(kPi / 2, m4vVector3d(0, 0, 1));
  load->TransformWith(3, rotate, kPi / 2, 0, 0, nullptr);
  double p[5];
  load->GetParams5(p);
  EXPECT_EQ(p[3], 0);
  EXPECT_EQ(p[4], 3000);
}

}  // namespace
