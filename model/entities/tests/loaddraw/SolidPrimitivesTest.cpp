// 3-D load-drawing primitives: heads by text scale, colour rules, point lists and their
// limits, heights along sloping lines and the stacking of loads on one target.
#include <functional>

#include <gtest/gtest.h>

#include <m4vInterfaceMgr.h>

#include "LoadDrawTestSupport.h"

namespace {

using loaddrawtest::DumpDrawing;

const m4vDbColor kWhite = m4vDbColor::fromRGB(255, 255, 255);
const m4vDbColor kRed = m4vDbColor::fromRGB(255, 0, 0);

class SolidPrimitives : public loaddrawtest::LoadDrawProject {
 protected:
  void SetUp() override {
    LoadDrawProject::SetUp();
    node = Node(0, 0);
    nodeDef = NodeDef(10, 0, 0, 0, 0, 0, 0);
    load = NewLoad(node, nodeDef, 1);
    ASSERT_NE(load, nullptr);
    layer = load->LoadLayer(1, 3);
  }
  void TearDown() override {
    m4vInterfaceMgr::setTextScale(1.0f);
    LoadDrawProject::TearDown();
  }
  int Coloured() const {
    int n = 0;
    for (int i = 0; i < load->GetCountofEntities(); ++i)
      n += load->GetEntities(i)->GetColor().colorMethod() == m4vDbColor::kByColor ? 1 : 0;
    return n;
  }
  CZAVNode* node = nullptr;
  CZAVLoadDef* nodeDef = nullptr;
  CZAVLoad* load = nullptr;
  m4vUniqueID layer;
};

TEST_F(SolidPrimitives, VerticalPyramidTakesTheXSide) {
  load->DrawArrowPyramid3d(m4vPoint3d(0, 0, 0), m4vVector3d(0, 0, -1), layer, kRed);
  EXPECT_EQ(DumpDrawing(*load),
            "m4vDbPolyLine3d ZAV_71_1_3 0000FF [(50.00,0.00,150.00)(0.00,-50.00,150.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 0000FF [(-50.00,0.00,150.00)(0.00,50.00,150.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 0000FF [(0.00,-50.00,150.00)(-50.00,0.00,150.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 0000FF [(0.00,50.00,150.00)(50.00,0.00,150.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 0000FF [(50.00,0.00,150.00)(0.00,0.00,0.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 0000FF [(-50.00,0.00,150.00)(0.00,0.00,0.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 0000FF [(0.00,-50.00,150.00)(0.00,0.00,0.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 0000FF [(0.00,50.00,150.00)(0.00,0.00,0.00)]\n");
}

TEST_F(SolidPrimitives, TextScaleScalesBarbsNotThePyramidHeight) {
  m4vInterfaceMgr::setTextScale(2.0f);
  load->DrawArrowPyramid3d(m4vPoint3d(0, 0, 0), m4vVector3d(1, 0, 0), layer, kRed);
  const auto* base = dynamic_cast<m4vDbMeshEntity*>(load->GetEntities(0));
  ASSERT_NE(base, nullptr);
  EXPECT_NEAR(base->points[0].x, -150, 1e-9);              // height stays 150
  EXPECT_NEAR(std::fabs(base->points[0].y), 100, 1e-9);    // half-diagonal 50 x 2
  load->ClearEntities();
  load->DrawArrowHead3d(m4vPoint3d(0, 0, 0), m4vVector3d(0, 0, 1), m4vVector3d(1, 0, 0), layer, kRed);
  const auto* barb = dynamic_cast<m4vDbMeshEntity*>(load->GetEntities(0));
  EXPECT_NEAR(barb->points[0].DistanceTo(barb->points[1]), 200, 1e-9);
}

TEST_F(SolidPrimitives, WhiteKeepsTheLayerColourExceptMomentArcZAndCircle) {
  const struct {
    const char* what;
    std::function<void(CZAVLoad*, const m4vUniqueID&)> draw;
    int colouredOfWhite;
  } cases[] = {
      {"pyramid", [](CZAVLoad* l, const m4vUniqueID& ly) { l->DrawArrowPyramid3d({}, {1, 0, 0}, ly, kWhite); }, 0},
      {"head", [](CZAVLoad* l, const m4vUniqueID& ly) { l->DrawArrowHead3d({}, {0, 0, 1}, {1, 0, 0}, ly, kWhite); }, 0},
      {"moment 3d",
       [](CZAVLoad* l, const m4vUniqueID& ly) { l->DrawMomentArc3d({}, {1, 0, 0}, ly, kWhite, 18, 270, 150); }, 0},
      // The chords are coloured white, the head keeps the layer colour.
      {"moment z",
       [](CZAVLoad* l, const m4vUniqueID& ly) { l->DrawMomentArcZ({}, 1, {1, 0, 0}, ly, kWhite, 4, 90, 150); }, 4},
      {"circle", [](CZAVLoad* l, const m4vUniqueID& ly) { l->DrawCircleXY({}, 200, kWhite, ly); }, 1},
  };
  for (const auto& c : cases) {
    load->ClearEntities();
    c.draw(load, layer);
    EXPECT_EQ(Coloured(), c.colouredOfWhite) << c.what;
  }
}

TEST_F(SolidPrimitives, MomentArcZTurnsCounterClockwiseForPositiveSense) {
  load->DrawMomentArcZ(m4vPoint3d(0, 0, 10), 1, m4vVector3d(2, 0, 5), layer, kRed, 2, 90, 100);
  ASSERT_EQ(load->GetCountofEntities(), 5);
  const auto* last = dynamic_cast<m4vDbMeshEntity*>(load->GetEntities(1));
  EXPECT_NEAR(last->points[1].x, 0, 1e-9);
  // Only the plan part of the unit start direction moves the start point: 100 x 2 / sqrt(29).
  EXPECT_NEAR(last->points[1].y, 200 / std::sqrt(29.0), 1e-9);
  EXPECT_NEAR(last->points[1].z, 10, 1e-9);
}

TEST_F(SolidPrimitives, CircleOfEighteenPointsClosed) {
  load->DrawCircleXY(m4vPoint3d(1, 2, 3), 200, kRed, layer);
  const auto* c = dynamic_cast<m4vDbMeshEntity*>(load->GetEntities(0));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->points.size(), 18u);
  EXPECT_EQ(c->loopCounts, std::vector<int>{18}) << "closed";
  EXPECT_NEAR(c->points[9].x, -199, 1e-9);
}

std::vector<double> Along(const std::vector<m4vPoint3d>& pts) {
  std::vector<double> out;
  for (const auto& p : pts) out.push_back(std::round(p.x * 100) / 100);
  return out;
}

TEST(SolidGeometry, SegmentDivision) {
  EXPECT_EQ(Along(CZAVLoad::DivideSegment3d({0, 0, 0}, {1000, 0, 0}, 600)), (std::vector<double>{0, 600, 1000}));
  EXPECT_EQ(Along(CZAVLoad::DivideSegment3d({0, 0, 0}, {650, 0, 0}, 600)), (std::vector<double>{0, 650}));
  const auto many = CZAVLoad::DivideSegment3d({0, 0, 0}, {1e7, 0, 0}, 600);
  ASSERT_EQ(many.size(), 1000u);
  EXPECT_NEAR(many[998].x, 998 * 600.0, 1e-6);
  EXPECT_EQ(many[999].x, 1e7);
  // A zero-length segment: start and end.
  EXPECT_EQ(CZAVLoad::DivideSegment3d({5, 5, 5}, {5, 5, 5}, 600).size(), 2u);
}

std::vector<long> Degrees(const std::vector<m4vPoint3d>& pts) {
  std::vector<long> out;
  for (const auto& p : pts) out.push_back(std::lround(std::atan2(p.y, p.x) * 57.29577951308238));
  return out;
}

TEST(SolidGeometry, ArcDivisionAndPoints) {
  // Unit arc about the origin: start point (r, 0).
  EXPECT_EQ(Degrees(CZAVLoad::DivideArcXY(1000, 0, 1000, 0, 95)),
            (std::vector<long>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95}));
  EXPECT_EQ(Degrees(CZAVLoad::DivideArcXY(1000, 0, 1000, 0, 91)),
            (std::vector<long>{0, 10, 20, 30, 40, 50, 60, 70, 80, 91}));
  EXPECT_EQ(CZAVLoad::DivideArcXY(1000, 0, 1000, 30, 30).size(), 2u);
  const m4vPoint3d p = CZAVLoad::PointOnArcXY(1000, 0, 1000, 0, 90, 0.5, 100);
  EXPECT_NEAR(p.x, 1100 * std::cos(0.785398163397448), 1e-6);
  EXPECT_NEAR(p.y, 1100 * std::sin(0.785398163397448), 1e-6);
}

TEST(SolidGeometry, HeightAlongSlopingLine) {
  EXPECT_EQ(CZAVLoad::InterpolateHeight({0, 0, 100}, {1000, 0, 100}, 500), 100);
  EXPECT_EQ(CZAVLoad::InterpolateHeight({0, 0, 100}, {0, 0, 300}, 500), 300);
  EXPECT_NEAR(CZAVLoad::InterpolateHeight({0, 0, 0}, {1000, 0, 500}, 400), 200, 1e-9);
}

TEST_F(SolidPrimitives, StackOrderAmongTheTargetsLoads) {
  EXPECT_EQ(load->GetStackOrder(0, true), 1);
  CZAVLoad* second = NewLoad(node, nodeDef, 1);
  CZAVLoad* third = NewLoad(node, NodeDef(0, 0, 0, 5, 0, 0, 0), 1);  // P 0 stacks with both signs
  CZAVLoad* negative = NewLoad(node, NodeDef(-4, 0, 0, 0, 0, 0, 0), 1);
  CZAVLoad* otherCase = NewLoad(node, nodeDef, 2);
  EXPECT_EQ(second->GetStackOrder(0, true), 2);
  EXPECT_EQ(third->GetStackOrder(0, true), 3);
  EXPECT_EQ(negative->GetStackOrder(0, true), 2) << "skips the positive loads, counts the zero one";
  EXPECT_EQ(otherCase->GetStackOrder(0, true), 1);
  EXPECT_EQ(third->GetStackOrder(2, true), 1) << "mode 2 needs equal values";
  EXPECT_EQ(second->GetStackOrder(2, true), 2);
}

}  // namespace
