// Plan load-drawing primitives: arrows with stacked heads, torque arcs, texts and the point
// constructions, with the numeric cases of the defaults (head 150 at 15 degrees, gap 5).
#include <gtest/gtest.h>

#include "LoadDrawTestSupport.h"

namespace {

using loaddrawtest::DumpDrawing;

class PlanPrimitives : public loaddrawtest::LoadDrawProject {
 protected:
  void SetUp() override {
    LoadDrawProject::SetUp();
    load = NewLoad(Node(0, 0), NodeDef(10, 0, 0, 0, 0, 0, 0), 1);
    ASSERT_NE(load, nullptr);
    layer = load->LoadLayer(1, 3);
  }
  CZAVLoad* load = nullptr;
  m4vUniqueID layer;
};

TEST_F(PlanPrimitives, VerticalArrowTipBaseAndTail) {
  struct Case { double value; double v; double tailZ; };
  for (const Case c : {Case{800, 1, 949.89}, Case{-800, -1, -949.89}}) {
    load->ClearEntities();
    double x, y, z;
    load->SetComputeOnly(1);
    load->DrawLoadArrow(1, 1, 0, 0, 0, c.value, x, y, z, 0, c.v, layer);
    EXPECT_NEAR(z, c.tailZ, 0.01);
    EXPECT_EQ(load->GetCountofEntities(), 0) << "compute only draws nothing";
    load->SetComputeOnly(0);
    load->DrawLoadArrow(1, 1, 0, 0, 0, c.value, x, y, z, 0, c.v, layer);
    EXPECT_NEAR(z, c.tailZ, 0.01);
  }
  // The drawing of the last (downward) arrow: shaft from the head base, head opening downward.
  EXPECT_EQ(DumpDrawing(*load),
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,-149.89)(0.00,0.00,-949.89)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,-5.00)(38.82,0.00,-149.89)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,-5.00)(-38.82,0.00,-149.89)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(38.82,0.00,-149.89)(-38.82,0.00,-149.89)]\n");
}

TEST_F(PlanPrimitives, PlanArrowStandsRightOfDirectionForPositiveValues) {
  struct Case { double value; double tailY; };
  for (const Case c : {Case{500, -632.85}, Case{-500, 632.85}}) {
    load->ClearEntities();
    double x, y, z;
    load->DrawLoadArrow(1, 0, 0, 0, 0, c.value, x, y, z, 1, 0, layer);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, c.tailY, 0.01);
    EXPECT_EQ(load->GetCountofEntities(), 4);
  }
  load->ClearEntities();
  double x, y, z;
  load->DrawLoadArrow(2, 0, 0, 0, 0, 500, x, y, z, 1, 0, layer);
  // Two heads: the second starts at the first one's base.
  EXPECT_EQ(DumpDrawing(*load),
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,-294.78,0.00)(0.00,-777.74,0.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,-5.00,0.00)(38.82,-149.89,0.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,-5.00,0.00)(-38.82,-149.89,0.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(38.82,-149.89,0.00)(-38.82,-149.89,0.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,-149.89,0.00)(38.82,-294.78,0.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,-149.89,0.00)(-38.82,-294.78,0.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(38.82,-294.78,0.00)(-38.82,-294.78,0.00)]\n");
}

TEST_F(PlanPrimitives, PointConstructions) {
  double x, y, a;
  CZAVLoad::PointAlongSegment(0, 0, 1000, 0, 250, 100, x, y, a);
  EXPECT_NEAR(x, 250, 1e-9);
  EXPECT_NEAR(y, 100, 1e-9);
  EXPECT_NEAR(a, 0, 1e-9);
  CZAVLoad::PointAlongSegment(7, 8, 7, 8, 250, 100, x, y, a);  // coincident: P1 shifted in +y
  EXPECT_NEAR(x, 7, 1e-9);
  EXPECT_NEAR(y, 108, 1e-9);
  EXPECT_NEAR(a, 0, 1e-9);
  double z;
  CZAVLoad::PointAtDistance3d(0, 0, 0, 300, 0, 400, 250, x, y, z);
  EXPECT_NEAR(x, 150, 1e-9);
  EXPECT_NEAR(z, 200, 1e-9);
  // Coincident points: no direction, the point stays at P1 (no division by zero).
  CZAVLoad::PointAtDistance3d(1, 2, 3, 1, 2, 3, 250, x, y, z);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(z, 3);
}

TEST_F(PlanPrimitives, TorqueArcAroundThePointOfTheMember) {
  load->DrawTorqueArc(0, 0, 2000, 0, 1000, 1, layer);
  const std::string dump = DumpDrawing(*load);
  EXPECT_EQ(dump.substr(0, dump.find('\n')), "vDrawDbArc ZAV_71_1_3 layer c (1000.00,0.00,0.00) r 400.00 -40.00..60.00");
  EXPECT_EQ(load->GetCountofEntities(), 3);
  load->ClearEntities();
  load->DrawTorqueArc(0, 0, 2000, 0, 2000, 0, layer);  // f = 1: centre at P2
  ASSERT_EQ(load->GetCountofEntities(), 3);
  EXPECT_NEAR(dynamic_cast<vDrawDbArc*>(load->GetEntities(0))->center.x, 2000, 1e-9);
  load->ClearEntities();
  load->DrawTorqueArc(5, 5, 5, 5, 0, 1, layer);  // coincident points: nothing
  EXPECT_EQ(load->GetCountofEntities(), 0);
}

TEST_F(PlanPrimitives, NumberTextsTrimmedInTheLoadFont) {
  const struct { double v; const char* text; } cases[] = {{2.5, "2.5"}, {3.0, "3"}, {0.1234, "0.123"}, {-0.0001, "0"},
                                                          {120, "120"}};
  for (const auto& c : cases) EXPECT_EQ(std::string(CStringA(FormatTrimmedNumber(c.v))), c.text) << c.v;
  load->DrawNumberText(1, 2, 3, 30, 0, 2.5, layer);
  EXPECT_EQ(DumpDrawing(*load),
            "vDrawDbText ZAV_71_1_3 layer \"2.5\" at (1.00,2.00,3.00) h 300.00 w 0.67 rot 30.00 align 30 n "
            "(0.00,0.00,1.00) pen 0\n");
}

TEST(ArcToChord, SmallRadiusUnchangedElseEndPoints) {
  double x = 1, y = 2, a = 0, b = 90;
  ArcToChord(x, y, 9.9, a, b);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 90);
  ArcToChord(x, y, 100, a, b);
  EXPECT_NEAR(x, 101, 1e-9);
  EXPECT_NEAR(y, 2, 1e-9);
  EXPECT_NEAR(a, 1, 1e-9);
  EXPECT_NEAR(b, 102, 1e-9);
}

}  // namespace
