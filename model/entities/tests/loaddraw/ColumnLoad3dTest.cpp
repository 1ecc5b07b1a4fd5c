// Column loads in the 3-D display: the vertical point load (shape 5) with eccentricity, quarter
// turn and stacking, the side load (shape 7) on the face opposite to its direction, the
// footprint corners they stand on, and the dispatch of a column target.
#include <gtest/gtest.h>

#include <vector>

#include <column/ZAVColumn.h>
#include <core/ColumnCreators.h>
#include <defservices/DefinitionReuse.h>
#include <display/DisplayConfig.h>

#include "LoadDrawTestSupport.h"

namespace {

using loaddrawtest::Texts;

// Load 10 at 1.5 m with 0.1 m eccentricity on a column at (1000, 2000): shaft up from the
// load point, eccentricity line back to the axis, pointer along the column's x axis.
const char* const kPointGolden = R"(m4vDbPolyLine3d ZAV_71_1_3 layer [(1100.00,2000.00,1500.00)(1100.00,2000.00,2300.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1150.00,2000.00,1650.00)(1100.00,1950.00,1650.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1050.00,2000.00,1650.00)(1100.00,2050.00,1650.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1100.00,1950.00,1650.00)(1050.00,2000.00,1650.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1100.00,2050.00,1650.00)(1150.00,2000.00,1650.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1150.00,2000.00,1650.00)(1100.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1050.00,2000.00,1650.00)(1100.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1100.00,1950.00,1650.00)(1100.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1100.00,2050.00,1650.00)(1100.00,2000.00,1500.00)]
vDrawDbText ZAV_71_1_4 0000FF "10" at (1100.00,2000.00,2300.00) h 300.00 w 0.67 rot 0.00 align 30 n (1.00,0.00,0.00) pen 0
m4vDbPolyLine3d ZAV_71_1_4 layer [(1100.00,2000.00,1500.00)(1000.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(1403.41,1974.12,1500.00)(1500.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(1403.41,2025.88,1500.00)(1500.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(1403.41,1974.12,1500.00)(1403.41,2025.88,1500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(1100.00,2000.00,1500.00)(1500.00,2000.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_1 0000FF [(1150.00,2000.00,1500.00)(1146.98,2017.10,1500.00)(1138.30,2032.14,1500.00)(1125.00,2043.30,1500.00)(1108.68,2049.24,1500.00)(1091.32,2049.24,1500.00)(1075.00,2043.30,1500.00)(1061.70,2032.14,1500.00)(1053.02,2017.10,1500.00)(1050.00,2000.00,1500.00)(1053.02,1982.90,1500.00)(1061.70,1967.86,1500.00)(1075.00,1956.70,1500.00)(1091.32,1950.76,1500.00)(1108.68,1950.76,1500.00)(1125.00,1956.70,1500.00)(1138.30,1967.86,1500.00)(1146.98,1982.90,1500.00)(1150.00,2000.00,1500.00)]
vDrawDbText ZAV_71_1_2 0000FF "10" at (1500.00,2000.00,1500.00) h 300.00 w 0.67 rot 0.00 align 30 n (0.00,0.00,1.00) pen 158
)";
// Load 5 over the lower 1 m: arrows at 0, 600 and 1000 standing on the -x face, pointing +x.
const char* const kSideGolden = R"(m4vDbPolyLine3d ZAV_71_1_3 layer [(400.00,2000.00,0.00)(400.00,2000.00,1000.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(800.00,2000.00,0.00)(400.00,2000.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,25.88)(800.00,2000.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,-25.88)(800.00,2000.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,25.88)(703.41,2000.00,-25.88)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(800.00,2000.00,600.00)(400.00,2000.00,600.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,625.88)(800.00,2000.00,600.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,574.12)(800.00,2000.00,600.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,625.88)(703.41,2000.00,574.12)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(800.00,2000.00,1000.00)(400.00,2000.00,1000.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,1025.88)(800.00,2000.00,1000.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,974.12)(800.00,2000.00,1000.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(703.41,2000.00,1025.88)(703.41,2000.00,974.12)]
vDrawDbText ZAV_71_1_4 0000FF "5" at (400.00,2000.00,500.00) h 300.00 w 0.67 rot 0.00 align 30 n (0.00,-1.00,0.00) pen 0
m4vDbPolyLine3d ZAV_71_1_1 layer [(703.41,2274.12,0.00)(800.00,2300.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(703.41,2325.88,0.00)(800.00,2300.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(703.41,2274.12,0.00)(703.41,2325.88,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(703.41,1674.12,0.00)(800.00,1700.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(703.41,1725.88,0.00)(800.00,1700.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(703.41,1674.12,0.00)(703.41,1725.88,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(800.00,2300.00,0.00)(400.00,2300.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(800.00,1700.00,0.00)(400.00,1700.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(400.00,2300.00,0.00)(400.00,1700.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 0000FF [(450.00,2300.00,0.00)(446.98,2317.10,0.00)(438.30,2332.14,0.00)(425.00,2343.30,0.00)(408.68,2349.24,0.00)(391.32,2349.24,0.00)(375.00,2343.30,0.00)(361.70,2332.14,0.00)(353.02,2317.10,0.00)(350.00,2300.00,0.00)(353.02,2282.90,0.00)(361.70,2267.86,0.00)(375.00,2256.70,0.00)(391.32,2250.76,0.00)(408.68,2250.76,0.00)(425.00,2256.70,0.00)(438.30,2267.86,0.00)(446.98,2282.90,0.00)(450.00,2300.00,0.00)]
m4vDbPolyLine3d ZAV_71_1_1 0000FF [(450.00,1700.00,0.00)(446.98,1717.10,0.00)(438.30,1732.14,0.00)(425.00,1743.30,0.00)(408.68,1749.24,0.00)(391.32,1749.24,0.00)(375.00,1743.30,0.00)(361.70,1732.14,0.00)(353.02,1717.10,0.00)(350.00,1700.00,0.00)(353.02,1682.90,0.00)(361.70,1667.86,0.00)(375.00,1656.70,0.00)(391.32,1650.76,0.00)(408.68,1650.76,0.00)(425.00,1656.70,0.00)(438.30,1667.86,0.00)(446.98,1682.90,0.00)(450.00,1700.00,0.00)]
vDrawDbText ZAV_71_1_2 0000FF "5" at (400.00,2000.00,0.00) h 300.00 w 0.67 rot 0.00 align 6 n (0.00,0.00,1.00) pen 158
)";

class ColumnLoad3d : public loaddrawtest::LoadDrawProject {
 protected:
  // Each column on a node of its own at (1000, 2000).
  CZAVColumn* Column(double ag = 0) { return ColumnOn(Node(1000, 2000), ag); }
  CZAVLoad* Load(CZAVColumn* c, int shape, double a, double b, double e = 0, int loadCase = 1) {
    return ValuesLoad(c, 11, {double(shape), a, b, e}, loadCase);
  }
};

TEST_F(ColumnLoad3d, CornersTurnWithTheColumnAndItsEccentricity) {
  CZAVColumn* c = Column(90);
  c->SetEX(100);
  double xs[4], ys[4];
  ASSERT_TRUE(c->GetCorners(xs, ys));
  // Local x is +y of the plan: centre (1000, 2100); b 400 along +y, h 600 along -x.
  const double ex[4] = {1300, 1300, 700, 700}, ey[4] = {1900, 2300, 2300, 1900};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(xs[i], ex[i], 1e-9) << i;
    EXPECT_NEAR(ys[i], ey[i], 1e-9) << i;
  }
}

TEST_F(ColumnLoad3d, TurnsColumnDirectionByCase) {
  const struct { int loadCase; bool turns; } cases[] = {{1, false}, {2, false}, {-2, false}, {3, true},  {-3, true},
                                                      {9, false}, {12, false}, {13, true},  {16, true}, {10000, true},
                                                      {10001, false}, {-10001, true}};
  for (const auto& c : cases) EXPECT_EQ(CZAVLoad::TurnsColumnDirection(c.loadCase), c.turns) << c.loadCase;
}

TEST_F(ColumnLoad3d, PointLoadGolden) {
  CZAVLoad* l = Load(Column(), 5, 10, 1.5, 0.1);
  l->DrawColumnPointLoad3d(1000, 2000, 0, 0);
  EXPECT_EQ(loaddrawtest::DumpDrawing(*l), kPointGolden);
}

TEST_F(ColumnLoad3d, SideLoadGolden) {
  CZAVColumn* c = Column();
  CZAVLoad* l = Load(c, 7, 5, 1);
  double xs[4], ys[4];
  ASSERT_TRUE(c->GetCorners(xs, ys));
  l->DrawColumnSideLoad3d(xs, ys, 0, 0);
  EXPECT_EQ(loaddrawtest::DumpDrawing(*l), kSideGolden);
}

TEST_F(ColumnLoad3d, PointLoadEdgeCases) {
  struct Case {
    double P, e, ag;
    int loadCase;
    double shaftTopZ;   // end of the shaft above the load point at 1500
    short alignment;
    int entities;       // 9 shaft and pyramid, 1 text, [1 eccentricity line], 5 pointer, 1 text
    double pointerDeg;  // direction of the pointer's text from the load point
  };
  const Case cases[] = {
      {10, 0, 0, 1, 2300, 30, 16, 0},       // no eccentricity line
      {-10, 0.1, 0, 1, 700, 6, 17, 0},      // shaft hangs below, pyramid points up
      {0, 0, 0, 1, 2300, 6, 16, 0},         // full positive length, alignment 6
      {10, 0.1, 30, 3, 2300, 30, 17, 120},  // quarter turn by case 3
  };
  for (const Case& c : cases) {
    CZAVLoad* l = Load(Column(c.ag), 5, c.P, 1.5, c.e, c.loadCase);
    l->DrawColumnPointLoad3d(0, 0, 0, c.ag);
    ASSERT_EQ(l->GetCountofEntities(), c.entities) << c.P;
    const auto texts = Texts(l);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[0]->position.z, c.shaftTopZ, 1e-9) << c.P;
    EXPECT_EQ(texts[0]->alignment, c.alignment);
    EXPECT_EQ(texts[1]->alignment, c.alignment);
    const double a = c.pointerDeg * 3.14159265358979323846 / 180, r = 1000 * c.e + 400;
    EXPECT_NEAR(texts[1]->position.x, r * std::cos(a), 1e-9) << c.ag;
    EXPECT_NEAR(texts[1]->position.y, r * std::sin(a), 1e-9) << c.ag;
  }
}

TEST_F(ColumnLoad3d, SecondPointLoadLiftsItsTextsByTheFontHeight) {
  CZAVColumn* c = Column();
  Load(c, 5, 10, 1.5);
  CZAVLoad* second = Load(c, 5, 20, 1.5);
  second->DrawColumnPointLoad3d(0, 0, 0, 0);
  const auto texts = Texts(second);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NEAR(texts[0]->position.z, 1500 + 800 + 300, 1e-9);
  EXPECT_NEAR(texts[1]->position.x, 400 + 300, 1e-9);
}

TEST_F(ColumnLoad3d, SideLoadArrowHeightsAndFaces) {
  struct Case {
    double q, h;
    int loadCase;
    std::vector<double> arrowZ;  // heights of the arrow shafts
    double textX, textY;         // value text beside the face, one arrow length out
  };
  const Case cases[] = {
      {5, 3, 1, {0, 600, 1200, 1800, 2400, 3000}, -600, 0},
      {5, -1, 1, {0, 600, 1000}, -600, 0},   // upward over |h|
      {-5, 1, 1, {0, 600, 1000}, 600, 0},    // the +x face, arrows pointing -x
      {5, 1, 3, {0, 600, 1000}, 0, -700},    // quarter turn: the -y face
      {-5, 1, 3, {0, 600, 1000}, 0, 700},
  };
  for (const Case& c : cases) {
    CZAVColumn* col = Column();
    double xs[4], ys[4];
    ASSERT_TRUE(col->GetCorners(xs, ys));
    CZAVLoad* l = Load(col, 7, c.q, c.h, 0, c.loadCase);
    l->DrawColumnSideLoad3d(xs, ys, 0, 0);
    const auto texts = Texts(l);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[1]->position.x - 1000, c.textX, 1e-9) << c.q << " " << c.loadCase;
    EXPECT_NEAR(texts[1]->position.y - 2000, c.textY, 1e-9) << c.q << " " << c.loadCase;
    // After the tail line: each arrow is a shaft and three head lines.
    std::vector<double> zs;
    for (size_t i = 0; i < c.arrowZ.size(); ++i) {
      std::vector<std::vector<m4vPoint3d>> shaft;
      l->GetEntities(1 + 4 * static_cast<int>(i))->GetOutlines(shaft);
      ASSERT_FALSE(shaft.empty());
      zs.push_back(shaft[0][0].z);
    }
    EXPECT_EQ(zs, c.arrowZ) << c.h;
  }
}

TEST_F(ColumnLoad3d, ZeroSideLoadDrawsNothing) {
  CZAVColumn* c = Column();
  double xs[4], ys[4];
  ASSERT_TRUE(c->GetCorners(xs, ys));
  CZAVLoad* l = Load(c, 7, 0, 1);
  l->DrawColumnSideLoad3d(xs, ys, 0, 0);
  EXPECT_EQ(l->GetCountofEntities(), 0);
}

TEST_F(ColumnLoad3d, RedrawHandsTheColumnFootprintToTheDrawer) {
  UseLoadStyle(1);
  CZAVColumn* c = Column();
  c->SetEZ(-500);
  CZAVLoad* l = Load(c, 5, 10, 1.5);
  l->ReDraw();
  const auto texts = Texts(l);
  ASSERT_EQ(texts.size(), 2u);
  // Centre of the footprint, at the column's bottom offset (no storey height).
  EXPECT_NEAR(texts[0]->position.x, 1000, 1e-9);
  EXPECT_NEAR(texts[0]->position.z, -500 + 1500 + 800, 1e-9);
}

}  // namespace
