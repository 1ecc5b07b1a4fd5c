// Concentrated member loads and torques: arrow place and side by sign, pointer beside the
// member, stacking, and a load without host or member length drawing nothing.
#include <gtest/gtest.h>

#include <beam/ZAVBeam.h>

#include "LoadDrawTestSupport.h"

namespace {

class ConcentratedLoad : public loaddrawtest::LoadDrawProject {
 protected:
  CZAVLoad* Point(int shape, double value, double x, int loadCase = 1) {
    if (!beam) beam = Place(Grid(Node(0, 0), Node(6000, 0)));
    const double v[7] = {double(shape), value, x, 0, 0, 0, 0};
    return NewLoad(beam, ShapeDef(12, v), loadCase);
  }
  CZAVBeam* beam = nullptr;
};

TEST_F(ConcentratedLoad, PlanForceArrowAndPointer) {
  const struct { double value; double tailZ; } cases[] = {{10, 3949.89}, {0, 3949.89}, {-10, 2050.11}};
  for (const auto& c : cases) {
    CZAVLoad* l = Point(4, c.value, 2);
    l->DrawConcentratedLoadPlan(0, 0, 3000, 0, 6000, 0, 3000, 1);
    const auto texts = loaddrawtest::Texts(l);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[0]->position.x, 2000, 1e-9);
    EXPECT_NEAR(texts[0]->position.z, c.tailZ, 0.01) << c.value;
    // The pointer's text lies 875 to the left of the member at the load's place.
    EXPECT_NEAR(texts[1]->position.x, 2000, 1e-9);
    EXPECT_NEAR(texts[1]->position.y, 875 + 350.0 * (l->GetListPosition() - 1), 1e-9);
  }
}

TEST_F(ConcentratedLoad, SolidSidesBySign) {
  struct Case { int shape; double value; double pointerTextY; };
  // Force: pointer on the left (+y) for a positive value, right for a negative one; a
  // horizontal force has its tail on the right of the member for a positive value.
  for (const Case c : {Case{4, 10, 800}, Case{4, -10, -800}, Case{24, 10, -800 * 0.70710678}}) {
    CZAVLoad* l = Point(c.shape, c.value, 2, c.value > 0 ? 1 : 3);
    l->DrawConcentratedLoad3d(0, 0, 3000, 0, 6000, 0, 3000, c.shape == 24 ? 0 : 1);
    const auto texts = loaddrawtest::Texts(l);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[1]->position.y, c.pointerTextY, 0.01) << c.shape << " " << c.value;
    EXPECT_EQ(texts[1]->penWidth, 158);
  }
  CZAVLoad* horizontal = Point(24, 10, 2, 5);
  horizontal->DrawConcentratedLoad3d(0, 0, 3000, 0, 6000, 0, 3000, 0);
  EXPECT_NEAR(loaddrawtest::Texts(horizontal)[0]->position.y, -800, 1e-9) << "tail on the right";
}

TEST_F(ConcentratedLoad, StackedForcesMoveAlongTheirLineOfAction) {
  Point(4, 10, 2);
  CZAVLoad* second = Point(4, 10, 2);
  second->DrawConcentratedLoad3d(0, 0, 3000, 0, 6000, 0, 3000, 1);
  EXPECT_NEAR(loaddrawtest::Texts(second)[0]->position.z, 3000 + 400 + 800, 1e-9);
  EXPECT_NEAR(loaddrawtest::Texts(second)[1]->position.y, 1600, 1e-9);
}

TEST_F(ConcentratedLoad, NoHostOrNoLengthDrawsNothing) {
  CZAVLoad* orphan = Point(4, 10, 2);
  orphan->SetTargetIndex(CZAVLoad::kNone);
  orphan->DrawConcentratedLoadPlan(0, 0, 3000, 0, 6000, 0, 3000, 1);
  orphan->DrawConcentratedLoad3d(0, 0, 3000, 0, 6000, 0, 3000, 1);
  EXPECT_EQ(orphan->GetCountofEntities(), 0);
  CZAVLoad* point = Point(64, 10, 2);
  point->DrawConcentratedLoadPlan(5, 5, 3000, 0, 5, 5, 3000, 1);
  point->DrawConcentratedLoad3d(5, 5, 3000, 0, 5, 5, 3000, 1);
  EXPECT_EQ(point->GetCountofEntities(), 0);
}

}  // namespace
