// Out-of-plane loads on sloping walls: heights of the band by the slope, arrow lengths by the
// two values and their signs, the outline of shape 79 only, and the stacked side text.
#include <gtest/gtest.h>

#include <core/WallOpeningCreators.h>
#include <wall/ZAVWallDef.h>
#include <defservices/DefinitionReuse.h>
#include <wall/ZAVWall.h>

#include "LoadDrawTestSupport.h"

namespace {

using loaddrawtest::Texts;

class SlopingWallLoad : public loaddrawtest::LoadDrawProject {
 protected:
  // A wall along +x from (0, 0) to (6000, 0) whose bottom axis is shifted by ea1.
  CZAVWall* Wall(int ea1) {
    if (!grid) grid = Grid(Node(0, 0), Node(6000, 0));
    int id = 0;
    return AddWall(floor, 0, GetBlockIdIndex(FindOrAddWallDef(1, 200, 0, 0, id, 1)), grid, 0, 0, 0, 0, 1, ea1);
  }
  CZAVLoad* Load(CZAVWall* w, int shape, double q, double q1, double X, double X1) {
    const double v[7] = {double(shape), q, q1, X, X1, 0, 0};
    CZAVLoad* l = NewLoad(w, ShapeDef(1, v), 1);
    l->DrawSlopingWallLoad(w, 0, 0, 0, 0, 6000, 0, 0, 0);
    return l;
  }
  // The tail of the i-th drawn arrow (head polyline, then the shaft ending at the tail).
  static m4vPoint3d Tail(const CZAVLoad* l, int i) {
    std::vector<std::vector<m4vPoint3d>> shaft;
    l->GetEntities(2 * i + 1)->GetOutlines(shaft);
    return shaft.at(0).back();
  }
  static double Distance(const m4vPoint3d& a, const m4vPoint3d& b) { return CZAVLoad::Distance3d(a, b); }
  CZAVGrid* grid = nullptr;
};

TEST_F(SlopingWallLoad, BandHeightsFollowTheSlope) {
  // Storey height 3000 over a bottom shift of 4000: rise 0.6 per unit up the slope.
  const struct { int ea1; double h1, h2; } cases[] = {{0, 0, 0}, {4000, 600, 1800}};
  for (const auto& c : cases) {
    CZAVLoad* l = Load(Wall(c.ea1), 79, 10, 5, 1, 2);
    const auto texts = Texts(l);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[1]->position.z, c.h2, 1e-6) << c.ea1;
    EXPECT_NEAR(Distance(Tail(l, 0), m4vPoint3d(0, 0, c.h1)), 800, 1e-6) << c.ea1;
  }
}

TEST_F(SlopingWallLoad, ArrowLengthsByValue) {
  const struct { double q, q1, lower, upper; } cases[] = {{10, 5, 800, 400}, {0, 0, 800, 800}, {-10, 5, 800, 400}};
  CZAVWall* w = Wall(4000);
  const m4vPoint3d lowStart(0, 0, 600), highStart(0, 0, 1800);
  const m4vPoint3d positiveTail = Tail(Load(w, 79, 10, 5, 1, 2), 0);
  for (const auto& c : cases) {
    CZAVLoad* l = Load(w, 79, c.q, c.q1, 1, 2);
    EXPECT_NEAR(Distance(Tail(l, 0), lowStart), c.lower, 1e-6) << c.q;
    EXPECT_NEAR(Distance(Tail(l, 2), highStart), c.upper, 1e-6) << c.q;
    if (c.q < 0) {
      // Reversed: the tail on the other side of the wall.
      const m4vPoint3d t = Tail(l, 0);
      EXPECT_NEAR(t.x - lowStart.x, lowStart.x - positiveTail.x, 1e-6);
      EXPECT_NEAR(t.y - lowStart.y, lowStart.y - positiveTail.y, 1e-6);
      EXPECT_NEAR(t.z - lowStart.z, lowStart.z - positiveTail.z, 1e-6);
    }
  }
}

TEST_F(SlopingWallLoad, OutlineForNormalLoadsOnly) {
  CZAVWall* w = Wall(4000);
  // Four arrows (head and shaft), the middle text, [four outline lines], side text, position line.
  EXPECT_EQ(Load(w, 79, 10, 5, 1, 2)->GetCountofEntities(), 8 + 1 + 4 + 1 + 1);
  EXPECT_EQ(Load(w, 80, 10, 5, 1, 2)->GetCountofEntities(), 8 + 1 + 1 + 1);
}

TEST_F(SlopingWallLoad, SecondLoadMovesOnlyTheSideText) {
  CZAVWall* w = Wall(4000);
  const auto first = Texts(Load(w, 79, 10, 5, 1, 2));
  const auto second = Texts(Load(w, 79, 10, 5, 1, 2));
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_NEAR(second[0]->position.y, first[0]->position.y, 1e-9);
  EXPECT_NEAR(second[1]->position.y - first[1]->position.y, 420, 1e-9);
}

}  // namespace
