// Column loads drawn as two symbols (3-D and flat): the horizontal force (shape 8) and the
// trapezoid up the column (shape 11), their faces by sign and quarter turn, stacking, the
// trapezoid's arrow lengths; and the column loads of the plan display (the redraw's column
// branch with the side arrows of shapes 7, 8 and 11).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include <column/ZAVColumn.h>
#include <core/ColumnCreators.h>
#include <defservices/DefinitionReuse.h>
#include <display/DisplayConfig.h>

#include "LoadDrawTestSupport.h"

namespace {

using loaddrawtest::Line;
using loaddrawtest::Texts;

// Force 10 at 1.5 m on a 400 x 600 column at (1000, 2000), unturned case 1: shaft and pyramid
// off the -x face at 1500, flat arrow leaning 45 degrees with its circle and label.
const char* const kForceGolden = R"(m4vDbPolyLine3d ZAV_71_1_3 layer [(800.00,2000.00,1500.00)(400.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(650.00,1950.00,1500.00)(650.00,2000.00,1450.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(650.00,2050.00,1500.00)(650.00,2000.00,1550.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(650.00,2000.00,1450.00)(650.00,2050.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(650.00,2000.00,1550.00)(650.00,1950.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(650.00,1950.00,1500.00)(800.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(650.00,2050.00,1500.00)(800.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(650.00,2000.00,1450.00)(800.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(650.00,2000.00,1550.00)(800.00,2000.00,1500.00)]
vDrawDbText ZAV_71_1_4 0000FF "10" at (400.00,2000.00,1500.00) h 300.00 w 0.67 rot 0.00 align 30 n (0.00,0.00,1.00) pen 0
m4vDbPolyLine3d ZAV_71_1_1 layer [(713.40,2050.00,1500.00)(800.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(750.00,2086.60,1500.00)(800.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(713.40,2050.00,1500.00)(750.00,2086.60,1500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(800.00,2000.00,1500.00)(517.16,2282.84,1500.00)]
m4vDbPolyLine3d ZAV_71_1_1 0000FF [(567.16,2282.84,1500.00)(564.14,2299.94,1500.00)(555.46,2314.98,1500.00)(542.16,2326.14,1500.00)(525.84,2332.08,1500.00)(508.47,2332.08,1500.00)(492.16,2326.14,1500.00)(478.86,2314.98,1500.00)(470.17,2299.94,1500.00)(467.16,2282.84,1500.00)(470.17,2265.74,1500.00)(478.86,2250.70,1500.00)(492.16,2239.54,1500.00)(508.47,2233.60,1500.00)(525.84,2233.60,1500.00)(542.16,2239.54,1500.00)(555.46,2250.70,1500.00)(564.14,2265.74,1500.00)(567.16,2282.84,1500.00)]
vDrawDbText ZAV_71_1_2 0000FF "10" at (517.16,2282.84,1500.00) h 300.00 w 0.67 rot 0.00 align 30 n (0.00,0.00,1.00) pen 158
)";
// Trapezoid 2 -> 4 from 0.5 m over 1 m: arrows at 500, 1100 and 1500 growing from 200 to 400.
const char* const kTrapezoidGolden = R"(m4vDbPolyLine3d ZAV_71_1_3 layer [(600.00,2000.00,500.00)(400.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(800.00,2000.00,500.00)(600.00,2000.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,525.88)(800.00,2000.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,474.12)(800.00,2000.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,525.88)(703.41,2000.00,474.12)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(800.00,2000.00,1100.00)(480.00,2000.00,1100.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,1125.88)(800.00,2000.00,1100.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,1074.12)(800.00,2000.00,1100.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,1125.88)(703.41,2000.00,1074.12)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(800.00,2000.00,1500.00)(400.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,1525.88)(800.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,1474.12)(800.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,1525.88)(703.41,2000.00,1474.12)]
vDrawDbText ZAV_71_1_4 0000FF "2*4" at (400.00,2000.00,1000.00) h 300.00 w 0.67 rot 0.00 align 30 n (0.00,-1.00,0.00) pen 0
m4vDbPolyLine3d ZAV_71_1_1 layer [(703.41,2274.12,0.00)(800.00,2300.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(703.41,2325.88,0.00)(800.00,2300.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(703.41,2274.12,0.00)(703.41,2325.88,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(703.41,1674.12,0.00)(800.00,1700.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(703.41,1725.88,0.00)(800.00,1700.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(703.41,1674.12,0.00)(703.41,1725.88,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(800.00,2300.00,0.00)(600.00,2300.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(800.00,1700.00,0.00)(400.00,1700.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(600.00,2300.00,0.00)(400.00,1700.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 0000FF [(650.00,2300.00,0.00)(646.98,2317.10,0.00)(638.30,2332.14,0.00)(625.00,2343.30,0.00)(608.68,2349.24,0.00)(591.32,2349.24,0.00)(575.00,2343.30,0.00)(561.70,2332.14,0.00)(553.02,2317.10,0.00)(550.00,2300.00,0.00)(553.02,2282.90,0.00)(561.70,2267.86,0.00)(575.00,2256.70,0.00)(591.32,2250.76,0.00)(608.68,2250.76,0.00)(625.00,2256.70,0.00)(638.30,2267.86,0.00)(646.98,2282.90,0.00)(650.00,2300.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 0000FF [(450.00,1700.00,0.00)(446.98,1717.10,0.00)(438.30,1732.14,0.00)(425.00,1743.30,0.00)(408.68,1749.24,0.00)(391.32,1749.24,0.00)(375.00,1743.30,0.00)(361.70,1732.14,0.00)(353.02,1717.10,0.00)(350.00,1700.00,0.00)(353.02,1682.90,0.00)(361.70,1667.86,0.00)(375.00,1656.70,0.00)(391.32,1650.76,0.00)(408.68,1650.76,0.00)(425.00,1656.70,0.00)(438.30,1667.86,0.00)(446.98,1682.90,0.00)(450.00,1700.00,0.00)]
vDrawDbText ZAV_71_1_2 0000FF "2*4" at (400.00,2000.00,0.00) h 300.00 w 0.67 rot 0.00 align 6 n (0.00,0.00,1.00) pen 158
)";

class ColumnLoadSymbols : public loaddrawtest::LoadDrawProject {
 protected:
  // Every column of a test stands on one node at (1000, 2000).
  CZAVColumn* Column(double ag = 0) {
    if (!node) node = Node(1000, 2000);
    return ColumnOn(node, ag);
  }
  CZAVLoad* Load(CZAVColumn* c, const std::vector<double>& values, int loadCase = 1) {
    return ValuesLoad(c, 11, values, loadCase);
  }
  void Draw(CZAVLoad* l, CZAVColumn* c) {
    double xs[4], ys[4];
    ASSERT_TRUE(c->GetCorners(xs, ys));
    const int shape = static_cast<int>(std::lround(l->GetLoadDef() ? l->GetShapeCode() : 0));
    if (shape == 8) l->DrawColumnHorizontalForce3d(xs, ys, 0, c->GetAG());
    else l->DrawColumnTrapezoidLoad3d(xs, ys, 0, c->GetAG());
  }
  CZAVNode* node = nullptr;
};

TEST_F(ColumnLoadSymbols, ForceGolden) {
  CZAVColumn* c = Column();
  CZAVLoad* l = Load(c, {8, 10, 1.5});
  Draw(l, c);
  EXPECT_EQ(loaddrawtest::DumpDrawing(*l), kForceGolden);
}

TEST_F(ColumnLoadSymbols, TrapezoidGolden) {
  CZAVColumn* c = Column();
  CZAVLoad* l = Load(c, {11, 2, 4, 0.5, 1});
  Draw(l, c);
  EXPECT_EQ(loaddrawtest::DumpDrawing(*l), kTrapezoidGolden);
}

TEST_F(ColumnLoadSymbols, ForceStandsOffTheFacePushedOn) {
  struct Case {
    double P, ag;
    int loadCase;
    double tailX, tailY;  // end of the 3-D shaft relative to the column centre
    short align;
  };
  const double k30 = 3.14159265358979323846 / 6;
  const Case cases[] = {
      {10, 0, 1, -600, 0, 30},                                            // -x face, pushing +x
      {-10, 0, 1, 600, 0, 6},                                             // +x face
      {10, 0, 3, 0, -700, 30},                                            // turned: -y face
      {-10, 0, 3, 0, 700, 6},                                             // turned: +y face
      {10, 30, 1, -600 * std::cos(k30), -600 * std::sin(k30), 30},        // along the turned local x
  };
  for (const Case& k : cases) {
    CZAVColumn* c = Column(k.ag);
    CZAVLoad* l = Load(c, {8, k.P, 1.5}, k.loadCase);
    Draw(l, c);
    const auto shaft = Line(l, 0);
    EXPECT_NEAR(shaft[1].x - 1000, k.tailX, 1e-6) << k.P << " " << k.loadCase << " " << k.ag;
    EXPECT_NEAR(shaft[1].y - 2000, k.tailY, 1e-6) << k.P << " " << k.loadCase << " " << k.ag;
    EXPECT_NEAR(shaft[0].z, 1500, 1e-9);
    const auto texts = Texts(l);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->alignment, k.align);
    EXPECT_EQ(texts[1]->penWidth, 158);
  }
}

TEST_F(ColumnLoadSymbols, ZeroForceDrawsNothingAndTheSecondForceStandsFurtherOut) {
  CZAVColumn* c = Column();
  CZAVLoad* zero = Load(c, {8, 0, 1});
  Draw(zero, c);
  EXPECT_EQ(zero->GetCountofEntities(), 0);
  CZAVColumn* c2 = Column();
  Load(c2, {8, 10, 1});
  CZAVLoad* second = Load(c2, {8, 20, 2});
  Draw(second, c2);
  EXPECT_NEAR(Line(second, 0)[0].x, 1000 - 200 - 400, 1e-6);
}

TEST_F(ColumnLoadSymbols, TrapezoidFacesAndArrowLengths) {
  struct Case {
    std::vector<double> v;
    int loadCase;
    double faceX, faceY;             // the arrows' feet relative to the centre
    std::vector<double> arrowLength;  // signed along +x or +y
  };
  const Case cases[] = {
      {{11, 2, 4, 0.5, 1}, 1, -200, 0, {-200, -320, -400}},
      {{11, 3, 3, 0, 1}, 1, -200, 0, {-400, -400, -400}},
      {{11, -2, -4, 0.5, 1}, 1, 200, 0, {200, 320, 400}},  // opposite face, flipped arrows
      {{11, 0, 4, 0, 1}, 1, 200, 0, {0, -240, -400}},     // q 0 unturned: the +x face, reaching inside
      {{11, 0, 4, 0, 1}, 3, 0, -300, {0, -240, -400}},    // q 0 turned: the -y face
      {{11, 2, 4, 0.5, 0.2}, 1, -200, 0, {-200, -400}},   // shorter than the spacing: both ends
  };
  for (const Case& k : cases) {
    CZAVColumn* c = Column();
    CZAVLoad* l = Load(c, k.v, k.loadCase);
    Draw(l, c);
    // The sloping outline, then per arrow a shaft and three head lines.
    std::vector<double> lengths;
    for (size_t i = 0; i < k.arrowLength.size(); ++i) {
      const auto shaft = Line(l, 1 + 4 * static_cast<int>(i));
      EXPECT_NEAR(shaft[0].x - 1000, k.faceX, 1e-6) << k.v[1] << " " << k.loadCase;
      EXPECT_NEAR(shaft[0].y - 2000, k.faceY, 1e-6) << k.v[1] << " " << k.loadCase;
      lengths.push_back(k.faceY == 0 ? shaft[1].x - shaft[0].x : shaft[1].y - shaft[0].y);
    }
    for (size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(lengths[i], k.arrowLength[i], 1e-6) << i << " " << k.v[1];
  }
}

TEST_F(ColumnLoadSymbols, TrapezoidWithoutBandDrawsItsArrowsInPlace) {
  CZAVColumn* c = Column();
  CZAVLoad* l = Load(c, {11, 2, 4, 1, 0});
  Draw(l, c);
  for (int i = 0; i < l->GetCountofEntities(); ++i)
    for (const auto& o : [&] {
           std::vector<std::vector<m4vPoint3d>> out;
           l->GetEntities(i)->GetOutlines(out);
           return out;
         }())
      for (const auto& p : o) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST_F(ColumnLoadSymbols, RedrawHandsForceAndTrapezoidToTheirDrawers) {
  UseLoadStyle(1);
  CZAVColumn* c = Column();
  c->SetEZ(-500);
  CZAVLoad* force = Load(c, {8, 10, 1.5});
  CZAVLoad* trapezoid = Load(c, {11, 2, 4, 0.5, 1});
  force->ReDraw();
  trapezoid->ReDraw();
  ASSERT_GT(force->GetCountofEntities(), 0);
  ASSERT_GT(trapezoid->GetCountofEntities(), 0);
  EXPECT_NEAR(Line(force, 0)[0].z, -500 + 1500, 1e-9);
  EXPECT_NEAR(Line(trapezoid, 0)[0].z, -500 + 500, 1e-9);
}

class ColumnLoadPlanDisplay : public ColumnLoadSymbols {
 protected:
  void SetUp() override {
    ColumnLoadSymbols::SetUp();
    UseLoadStyle(0);
  }
};

TEST_F(ColumnLoadPlanDisplay, PointLoadWritesTwoTextsAtOnePlanPoint) {
  const struct { double P, arrowEnd; } cases[] = {{10, 1500 + 5 + 150 * 0.96592582628906831 + 800}, {-10, 1500 - 5 - 150 * 0.96592582628906831 - 800}};
  for (const auto& k : cases) {
    CZAVColumn* c = Column(30);
    c->SetEZ(-500);
    CZAVLoad* l = Load(c, {5, k.P, 2});
    l->ReDraw();
    const auto texts = Texts(l);
    ASSERT_EQ(texts.size(), 2u) << k.P;
    // Anchor at the centre for case 1: texts at (1300, 2300).
    for (const auto* t : texts) {
      EXPECT_NEAR(t->position.x, 1300, 1e-6);
      EXPECT_NEAR(t->position.y, 2300, 1e-6);
    }
    EXPECT_NEAR(texts[0]->position.z, 1500, 1e-9);
    EXPECT_NEAR(texts[0]->angleDeg, 0, 1e-9);
    EXPECT_NEAR(texts[1]->angleDeg, 30, 1e-9);
    // The second text stands above the tail of the arrow's compute-only continuation.
    EXPECT_NEAR(texts[1]->position.z, 1500 + 2 * (k.arrowEnd - 1500) + 2000, 1e-6) << k.P;
    EXPECT_EQ(l->GetComputeOnly(), 0);
  }
}

TEST_F(ColumnLoadPlanDisplay, SideLoadsStandAtTheAnchorAcrossTheLoadDirection) {
  struct Case {
    std::vector<double> v;
    int loadCase;
    std::vector<double> arrowZ;  // heights of the drawn arrow shafts
    double tailSign;             // side of the shafts' tails along x from the anchor
  };
  // Case 1 acts along x: the direction point lies 1000 in -x, the arrows across it lie along x
  // with the tail of a positive load toward it.
  const Case cases[] = {
      {{8, 10, 1.5}, 1, {1500}, -1},
      {{8, -10, 1.5}, 1, {1500}, 1},
      {{7, 5, 1}, 1, {0, 1000}, -1},
      {{11, 2, 4, 0.5, 1}, 1, {500, 1500}, -1},
      {{11, -2, -4, 0.5, 1}, 1, {500, 1500}, 1},  // negative trapezoid drawn negative
  };
  for (const Case& k : cases) {
    CZAVColumn* c = Column();
    CZAVLoad* l = Load(c, k.v, k.loadCase);
    l->ReDraw();
    std::vector<double> zs;
    double side = 0;
    for (int i = 0; i < l->GetCountofEntities(); ++i) {
      const auto line = Line(l, i);
      // Arrow shafts: level lines along x through the anchor, longer than a head.
      if (line.size() == 2 && std::fabs(line[0].y - 2000) < 1e-6 && std::fabs(line[1].y - 2000) < 1e-6 &&
          std::fabs(line[0].z - line[1].z) < 1e-9 && std::fabs(line[1].x - line[0].x) > 300) {
        zs.push_back(line[0].z);
        side = line[1].x - 1000;
      }
    }
    EXPECT_EQ(zs, k.arrowZ) << k.v[0] << " " << k.v[1];
    EXPECT_GT(side * k.tailSign, 0) << k.v[0] << " " << k.v[1];
  }
}

}  // namespace
