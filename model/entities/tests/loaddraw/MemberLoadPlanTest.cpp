// Member line loads in the plan display: diagram and position line by shape, stacking of
// loads on one beam, layer keys by case, and a negative trapezoid drawn negative.
#include <gtest/gtest.h>

#include <beam/ZAVBeam.h>

#include "LoadDrawTestSupport.h"

namespace {

using loaddrawtest::DumpDrawing;

class MemberLoadPlan : public loaddrawtest::LoadDrawProject {
 protected:
  void SetUp() override {
    LoadDrawProject::SetUp();
    beam = Place(Grid(Node(0, 0), Node(6000, 0)));
  }
  CZAVLoad* Member(int shape, double q1, double q2 = 0, double p3 = 0, double p4 = 0, int loadCase = 1) {
    const double v[7] = {double(shape), q1, q2, p3, p4, 0, 0};
    return NewLoad(beam, ShapeDef(12, v), loadCase);
  }
  // The drawn text on a layer part (the first one).
  static const vDrawDbText* TextOn(const CZAVLoad* l, const char* layer, int nth = 0) {
    for (int i = 0; i < l->GetCountofEntities(); ++i) {
      const auto* t = dynamic_cast<const vDrawDbText*>(l->GetEntities(i));
      if (!t) continue;
      const auto* rec = l->database()->GetLayertable()->GetLayer(t->GetLayerId());
      if (rec && std::string(CStringA(rec->getName()).GetString()) == layer && nth-- == 0) return t;
    }
    return nullptr;
  }
  CZAVBeam* beam = nullptr;
};

TEST_F(MemberLoadPlan, UniformLoadDiagramAndPositionLine) {
  CZAVLoad* l = Member(1, 5);
  l->DrawMemberLoadPlan(0, 0, 3000, 0, 6000, 0, 3000, 1);
  EXPECT_EQ(DumpDrawing(*l),
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,3149.89)(0.00,0.00,3949.89)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,3005.00)(-38.82,0.00,3149.89)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,3005.00)(38.82,0.00,3149.89)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(-38.82,0.00,3149.89)(38.82,0.00,3149.89)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(6000.00,0.00,3149.89)(6000.00,0.00,3949.89)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(6000.00,0.00,3005.00)(5961.18,0.00,3149.89)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(6000.00,0.00,3005.00)(6038.82,0.00,3149.89)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(5961.18,0.00,3149.89)(6038.82,0.00,3149.89)]\n"
            "vDrawDbText ZAV_71_1_4 layer \"5\" at (3000.00,0.00,3949.89) h 300.00 w 0.67 rot 0.00 align 30 n (0.00,0.00,1.00) pen 0\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,3949.89)(6000.00,0.00,3949.89)]\n"
            "vDrawDbText ZAV_71_1_2 layer \"5\" at (3000.00,200.00,3000.00) h 300.00 w 0.67 rot 0.00 align 30 n (0.00,0.00,1.00) pen 0\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(0.00,200.00,3000.00)(6000.00,200.00,3000.00)]\n");
  EXPECT_EQ(l->GetComputeOnly(), 1) << "the switch stays on";
}

TEST_F(MemberLoadPlan, PositionTextsStackByListPosition) {
  struct Case { int loadCase; int loadsBefore; double textY; };
  // Custom case: position 0, s = -350, the text 770 to the right of the line's midpoint.
  for (const Case c : {Case{10001, 0, 200 - 770}, Case{1, 1, 200 + 770}, Case{1, 2, 200 + 1540}}) {
    for (int i = 0; i < c.loadsBefore; ++i) Member(1, 5);
    CZAVLoad* l = Member(1, 5, 0, 0, 0, c.loadCase);
    l->DrawMemberLoadPlan(0, 0, 3000, 0, 6000, 0, 3000, 1);
    const std::string layer = "ZAV_71_" + std::to_string(CZAVLoad::MemberLoadCaseKey(c.loadCase)) + "_2";
    const vDrawDbText* t = TextOn(l, layer.c_str());
    ASSERT_NE(t, nullptr) << c.loadCase;
    EXPECT_NEAR(t->position.y, c.textY, 1e-6) << c.loadCase << " " << c.loadsBefore;
    for (int id : *beam->GetLoadList()) GetLoadByIndex(beam, id)->Erase();
    beam->GetLoadList()->clear();
  }
}

TEST(MemberLoadCaseKey, SignedRemainderOrCustomReference) {
  EXPECT_EQ(CZAVLoad::MemberLoadCaseKey(1), 1);
  EXPECT_EQ(CZAVLoad::MemberLoadCaseKey(2), 0);
  EXPECT_EQ(CZAVLoad::MemberLoadCaseKey(-3), -1);
  EXPECT_EQ(CZAVLoad::MemberLoadCaseKey(10001), 10001);
  EXPECT_EQ(CZAVLoad::MemberLoadCaseKey(-10002), -10002);
}

TEST_F(MemberLoadPlan, NegativeTrapezoidIsDrawnNegative) {
  CZAVLoad* l = Member(11, -5, -3);
  l->DrawMemberLoadPlan(0, 0, 3000, 0, 6000, 0, 3000, 1);
  const vDrawDbText* start = TextOn(l, "ZAV_71_1_4", 0);
  const vDrawDbText* end = TextOn(l, "ZAV_71_1_4", 1);
  ASSERT_TRUE(start && end);
  // Below the member: 800 and 480 long (reference 5), the heads opening downward.
  EXPECT_NEAR(start->position.z, 3000 - 949.89, 0.01);
  EXPECT_NEAR(end->position.z, 3000 - 5 - 144.89 - 480, 0.01);
  EXPECT_EQ(DumpDrawing(*l),
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,2850.11)(0.00,0.00,2050.11)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,2995.00)(38.82,0.00,2850.11)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,2995.00)(-38.82,0.00,2850.11)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(38.82,0.00,2850.11)(-38.82,0.00,2850.11)]\n"
            "vDrawDbText ZAV_71_1_4 layer \"-5*0*0\" at (0.00,0.00,2050.11) h 300.00 w 0.67 rot 0.00 align 30 n (0.00,0.00,1.00) pen 0\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(6000.00,0.00,2850.11)(6000.00,0.00,2370.11)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(6000.00,0.00,2995.00)(6038.82,0.00,2850.11)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(6000.00,0.00,2995.00)(5961.18,0.00,2850.11)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(6038.82,0.00,2850.11)(5961.18,0.00,2850.11)]\n"
            "vDrawDbText ZAV_71_1_4 layer \"-3*0*0\" at (6000.00,0.00,2370.11) h 300.00 w 0.67 rot 0.00 align 30 n (0.00,0.00,1.00) pen 0\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,2050.11)(6000.00,0.00,2370.11)]\n"
            "vDrawDbText ZAV_71_1_2 layer \"-5*-3*0*0\" at (3000.00,200.00,3000.00) h 300.00 w 0.67 rot 0.00 align 30 n (0.00,0.00,1.00) pen 0\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(0.00,200.00,3000.00)(6000.00,200.00,3000.00)]\n");
}

TEST_F(MemberLoadPlan, TrapezoidWithBothValuesZeroDrawsFullArrows) {
  CZAVLoad* l = Member(11, 0, 0);
  l->DrawMemberLoadPlan(0, 0, 3000, 0, 6000, 0, 3000, 1);
  const vDrawDbText* start = TextOn(l, "ZAV_71_1_4", 0);
  const vDrawDbText* end = TextOn(l, "ZAV_71_1_4", 1);
  ASSERT_TRUE(start && end);
  EXPECT_NEAR(start->position.z, 3949.89, 0.01);
  EXPECT_NEAR(end->position.z, 3949.89, 0.01);
}

TEST_F(MemberLoadPlan, TorqueSymbolsTurnBySign) {
  const struct { double q; int side; } cases[] = {{0.5, 1}, {0, 0}, {-2, 0}};
  for (const auto& c : cases) {
    CZAVLoad* l = Member(61, c.q);
    l->DrawMemberLoadPlan(0, 0, 3000, 0, 6000, 0, 3000, 1);
    CZAVLoad* ref = Member(61, c.q);
    ref->DrawTorqueArc(0, 0, 6000, 0, 0, c.side, l->LoadLayer(1, 1));
    // The first torque symbol is the reference's.
    const std::string all = DumpDrawing(*l), one = DumpDrawing(*ref);
    EXPECT_NE(all.find(one), std::string::npos) << c.q;
  }
}

TEST_F(MemberLoadPlan, OutOfPlaneTrapezoidOnAnArcWallAndAtTheUpperHeight) {
  CZAVLoad* l = Member(75, 4, 2, 1, 2);
  l->DrawMemberLoadPlan(0, 0, 3000, 5000, 0, 90, 3000, 0);
  int arcs = 0, lines = 0;
  for (int i = 0; i < l->GetCountofEntities(); ++i) {
    arcs += dynamic_cast<const vDrawDbArc*>(l->GetEntities(i)) ? 1 : 0;
    lines += dynamic_cast<const m4vDbMeshEntity*>(l->GetEntities(i)) ? 1 : 0;
  }
  EXPECT_EQ(arcs, 2) << "the diagram's arc and the position arc";
  EXPECT_EQ(lines, 16) << "four arrows of four lines, no straight outline";
  const vDrawDbText* text = TextOn(l, "ZAV_71_1_2");
  ASSERT_NE(text, nullptr);
  EXPECT_NEAR(text->position.z, 6000, 1e-9) << "z + (p3 + p4) x 1000";
}

TEST_F(MemberLoadPlan, MovingPathHasItsPositionLineOnThePath) {
  CZAVLoad* l = Member(78, 5);
  l->DrawMemberLoadPlan(0, 0, 3000, 0, 6000, 0, 3000, 1);
  const vDrawDbText* text = TextOn(l, "ZAV_71_1_2");
  ASSERT_NE(text, nullptr);
  EXPECT_NEAR(text->position.y, 0, 1e-9);
}

}  // namespace
