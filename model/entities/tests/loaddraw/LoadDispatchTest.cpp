// The load's redraw: host geometry by target, cut hosts of shapes 2 and 3, the moving-load
// path, node loads in both styles with the plan mark and stacked text.
#include <gtest/gtest.h>

#include <beam/ZAVBeam.h>
#include <display/DisplayConfig.h>

#include "LoadDrawTestSupport.h"

namespace {

class LoadDispatch : public loaddrawtest::LoadDrawProject {
 protected:
  void SetUp() override {
    LoadDrawProject::SetUp();
    UseLoadStyle(0);
  }
  static void Redraw(CZAVLoad* l) {
    l->ClearEntities();
    l->ReDraw();
  }
  static std::vector<const m4vDbMeshEntity*> LinesOn(const CZAVLoad* l, const std::string& layer) {
    std::vector<const m4vDbMeshEntity*> out;
    for (int i = 0; i < l->GetCountofEntities(); ++i) {
      const auto* e = dynamic_cast<const m4vDbMeshEntity*>(l->GetEntities(i));
      const auto* rec = e ? l->database()->GetLayertable()->GetLayer(e->GetLayerId()) : nullptr;
      if (rec && std::string(CStringA(rec->getName()).GetString()) == layer) out.push_back(e);
    }
    return out;
  }
  CZAVLoad* OnBeam(CZAVBeam* beam, int shape, double q, double p2) {
    const double v[7] = {double(shape), q, p2, 0, 0, 0, 0};
    CZAVLoad* l = NewLoad(beam, ShapeDef(12, v), 1);
    Redraw(l);
    return l;
  }
};

TEST_F(LoadDispatch, CutHostsOfShapesTwoAndThree) {
  CZAVBeam* beam = Place(Grid(Node(0, 0), Node(4000, 0)), 0, 0, 800);
  // Position line (part 1) runs along the drawn stretch at the interpolated heights.
  CZAVLoad* l2 = OnBeam(beam, 2, 5, 0.5);
  const auto left = LinesOn(l2, "ZAV_71_1_1");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NEAR(left[0]->points[1].x, 500, 1e-9);
  EXPECT_NEAR(left[0]->points[1].z, 3000 + 0.125 * 800, 1e-9);
  const auto right = LinesOn(OnBeam(beam, 3, 5, 1.0), "ZAV_71_1_1");
  ASSERT_EQ(right.size(), 1u);
  EXPECT_NEAR(right[0]->points[0].x, 3000, 1e-9);
  EXPECT_NEAR(right[0]->points[0].z, 3000 + 0.75 * 800, 1e-9);
  EXPECT_NEAR(right[0]->points[1].x, 4000, 1e-9);
}

TEST_F(LoadDispatch, MovingLoadDrawsOneStretchPerPathSegment) {
  const double v[7] = {78, 5, 0, 0, 0, 0, 0};
  CZAVLoadDef* d = ShapeDef(12, v);
  CZAVLoad* l = AddLoad(floor, 0, 1, GetBlockIdIndex(d), -1, 1);
  ASSERT_NE(l, nullptr);
  l->SetMovingLoadVertices({{0, 0, 0}});
  Redraw(l);
  EXPECT_EQ(l->GetCountofEntities(), 0);
  l->SetMovingLoadVertices({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 100}});
  Redraw(l);
  const auto lines = LinesOn(l, "ZAV_71_1_1");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[1]->points[1].z, 3100, 1e-9) << "storey height added";
  EXPECT_NEAR(lines[0]->points[0].y, 0, 1e-9) << "position line on the path";
}

TEST_F(LoadDispatch, NodeLoadPlanMarkAndStackedText) {
  CZAVNode* node = Node(500, 700);
  CZAVLoadDef* d = NodeDef(10, 0, 0, 0, 0, 0, 0);
  NewLoad(node, d, 1);
  NewLoad(node, d, 1);
  CZAVLoad* third = NewLoad(node, d, 1);
  Redraw(third);
  ASSERT_EQ(third->GetCountofEntities(), 4 + 1 + 2);
  const auto* text = dynamic_cast<const vDrawDbText*>(third->GetEntities(6));
  ASSERT_NE(text, nullptr);
  EXPECT_NEAR(text->position.y, 700 + 600, 1e-9) << "stack 3";
  EXPECT_EQ(std::string(CStringA(text->text).GetString()), "P=10 ");
}

TEST_F(LoadDispatch, NodeLoadIn3dStyle) {
  UseLoadStyle(1);
  CZAVLoad* l = NewLoad(Node(0, 0), NodeDef(10, 0, 0, 0, 0, 0, 0), 1);
  Redraw(l);
  // Shaft, eight pyramid lines, magnitude; circle and load text.
  EXPECT_EQ(l->GetCountofEntities(), 1 + 8 + 1 + 2);
}

}  // namespace
