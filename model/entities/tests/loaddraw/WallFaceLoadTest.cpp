// Out-of-plane trapezoid across a wall (shape 75) in the 3-D display: the fence of arrows on
// the band, its side by the sign, arrow heads only on arrows longer than 5, the arc wall's
// radial arrows, the flat row, and the scale shared by a soil-pressure pair in a pool project.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <GlobalOtherInfo.h>
#include <ModelProject.h>
#include <base/EntityProperties.h>
#include <core/WallOpeningCreators.h>
#include <display/DisplayConfig.h>
#include <defservices/DefinitionReuse.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>

#include "LoadDrawTestSupport.h"

namespace {

using loaddrawtest::Texts;

// q 10 -> 5 over the band 0.5 m .. 1.5 m of a 1000 mm wall along +x: arrows every 600 (ends
// included) at both edges and up both ends, standing on the -y side (right of the wall line),
// labels of the edges, and the flat row of double-headed arrows at the band's foot.
const char* const kStraightGolden = R"(m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,-200.00,1500.00)(1000.00,-200.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,-200.00,1500.00)(0.00,-400.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1000.00,-400.00,500.00)(1000.00,-200.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1000.00,-400.00,500.00)(0.00,-400.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,500.00)(0.00,-400.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(25.88,-96.59,500.00)(0.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(-25.88,-96.59,500.00)(0.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(25.88,-96.59,500.00)(-25.88,-96.59,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(600.00,0.00,500.00)(600.00,-400.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(625.88,-96.59,500.00)(600.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(574.12,-96.59,500.00)(600.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(625.88,-96.59,500.00)(574.12,-96.59,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1000.00,0.00,500.00)(1000.00,-400.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1025.88,-96.59,500.00)(1000.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(974.12,-96.59,500.00)(1000.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1025.88,-96.59,500.00)(974.12,-96.59,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,1500.00)(0.00,-200.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(25.88,-96.59,1500.00)(0.00,0.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(-25.88,-96.59,1500.00)(0.00,0.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(25.88,-96.59,1500.00)(-25.88,-96.59,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(600.00,0.00,1500.00)(600.00,-200.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(625.88,-96.59,1500.00)(600.00,0.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(574.12,-96.59,1500.00)(600.00,0.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(625.88,-96.59,1500.00)(574.12,-96.59,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1000.00,0.00,1500.00)(1000.00,-200.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1025.88,-96.59,1500.00)(1000.00,0.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(974.12,-96.59,1500.00)(1000.00,0.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1025.88,-96.59,1500.00)(974.12,-96.59,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,500.00)(0.00,-400.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(25.88,-96.59,500.00)(0.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(-25.88,-96.59,500.00)(0.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(25.88,-96.59,500.00)(-25.88,-96.59,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,1100.00)(0.00,-280.00,1100.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(25.88,-96.59,1100.00)(0.00,0.00,1100.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(-25.88,-96.59,1100.00)(0.00,0.00,1100.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(25.88,-96.59,1100.00)(-25.88,-96.59,1100.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,1500.00)(0.00,-200.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(25.88,-96.59,1500.00)(0.00,0.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(-25.88,-96.59,1500.00)(0.00,0.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(25.88,-96.59,1500.00)(-25.88,-96.59,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1000.00,0.00,500.00)(1000.00,-400.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1025.88,-96.59,500.00)(1000.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(974.12,-96.59,500.00)(1000.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1025.88,-96.59,500.00)(974.12,-96.59,500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1000.00,0.00,1100.00)(1000.00,-280.00,1100.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1025.88,-96.59,1100.00)(1000.00,0.00,1100.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(974.12,-96.59,1100.00)(1000.00,0.00,1100.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1025.88,-96.59,1100.00)(974.12,-96.59,1100.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1000.00,0.00,1500.00)(1000.00,-200.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1025.88,-96.59,1500.00)(1000.00,0.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(974.12,-96.59,1500.00)(1000.00,0.00,1500.00)]
m4vDbPolyLine3d ZAV_71_1_3 layer [(1025.88,-96.59,1500.00)(974.12,-96.59,1500.00)]
vDrawDbText ZAV_71_1_4 0000FF "5" at (500.00,-200.00,1500.00) h 300.00 w 0.67 rot 0.00 align 6 n (0.00,0.00,1.00) pen 0
vDrawDbText ZAV_71_1_4 0000FF "10" at (500.00,-400.00,500.00) h 300.00 w 0.67 rot 0.00 align 6 n (0.00,0.00,1.00) pen 0
m4vDbPolyLine3d ZAV_71_1_1 layer [(25.88,-96.59,500.00)(0.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(-25.88,-96.59,500.00)(0.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(25.88,-96.59,500.00)(-25.88,-96.59,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(1025.88,-96.59,500.00)(1000.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(974.12,-96.59,500.00)(1000.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(1025.88,-96.59,500.00)(974.12,-96.59,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(0.00,0.00,500.00)(0.00,-400.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(25.88,-96.59,500.00)(0.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(-25.88,-96.59,500.00)(0.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(25.88,-96.59,500.00)(-25.88,-96.59,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(25.88,-196.59,500.00)(0.00,-100.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(-25.88,-196.59,500.00)(0.00,-100.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(25.88,-196.59,500.00)(-25.88,-196.59,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(600.00,0.00,500.00)(600.00,-400.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(625.88,-96.59,500.00)(600.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(574.12,-96.59,500.00)(600.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(625.88,-96.59,500.00)(574.12,-96.59,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(625.88,-196.59,500.00)(600.00,-100.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(574.12,-196.59,500.00)(600.00,-100.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(625.88,-196.59,500.00)(574.12,-196.59,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(1000.00,0.00,500.00)(1000.00,-400.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(1025.88,-96.59,500.00)(1000.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(974.12,-96.59,500.00)(1000.00,0.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(1025.88,-96.59,500.00)(974.12,-96.59,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(1025.88,-196.59,500.00)(1000.00,-100.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(974.12,-196.59,500.00)(1000.00,-100.00,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(1025.88,-196.59,500.00)(974.12,-196.59,500.00)]
m4vDbPolyLine3d ZAV_71_1_1 layer [(0.00,-400.00,500.00)(1000.00,-400.00,500.00)]
vDrawDbText ZAV_71_1_2 0000FF "5-10" at (500.00,-400.00,500.00) h 300.00 w 0.67 rot 0.00 align 6 n (0.00,0.00,1.00) pen 158
)";

class WallFaceLoad : public loaddrawtest::LoadDrawProject {
 protected:
  CZAVWall* Wall(double length = 1000) { return WallOn(Grid(Node(0, 0), Node(length, 0))); }
  CZAVLoad* Load(CZAVWall* w, double q, double q1, double X = 0.5, double X1 = 1, int loadCase = 1) {
    return ValuesLoad(w, 1, {75, q, q1, X, X1}, loadCase);
  }
  // Lines on the layer of the given part ("ZAV_71_1_<part>").
  static std::vector<std::vector<m4vPoint3d>> LinesOn(const CZAVLoad* l, int part) {
    std::vector<std::vector<m4vPoint3d>> out;
    const std::string dump = loaddrawtest::DumpDrawing(*l);
    int i = 0;
    for (size_t at = 0; at < dump.size(); ++i) {
      const size_t end = dump.find('\n', at);
      const std::string line = dump.substr(at, end - at);
      if (line.rfind("m4vDbPolyLine3d ZAV_71_1_" + std::to_string(part) + " ", 0) == 0) out.push_back(loaddrawtest::Line(l, i));
      at = end + 1;
    }
    return out;
  }
};

TEST_F(WallFaceLoad, StraightWallGolden) {
  CZAVLoad* l = Load(Wall(), 10, 5);
  l->DrawWallFaceLoad3d(0, 0, 0, 0, 1000, 0, 0);
  EXPECT_EQ(loaddrawtest::DumpDrawing(*l), kStraightGolden);
}

TEST_F(WallFaceLoad, StraightWallSideLengthsAndHeads) {
  struct Case {
    double q, q1;
    double side;          // sign of y of the symbols
    double lower, upper;  // arrow lengths at the band's edges
    int lowerHeads;       // heads (3 lines each) on the lower edge's arrows at x 0, 600, 1000
    short align;
  };
  const Case cases[] = {
      {10, 10, -1, 400, 400, 3, 6},  // a rectangle standing off the wall
      {0, 3, -1, 0, 400, 0, 30},     // lower arrows of no length get no heads
      {-10, -5, 1, 400, 200, 3, 30},  // left of the wall line
  };
  for (const Case& k : cases) {
    CZAVLoad* l = Load(Wall(), k.q, k.q1);
    l->DrawWallFaceLoad3d(0, 0, 0, 0, 1000, 0, 0);
    const auto part3 = LinesOn(l, 3);
    // Outline: upper edge, the two ends, lower edge.
    ASSERT_GE(part3.size(), 4u);
    EXPECT_NEAR(part3[0][0].y, k.side * k.upper, 1e-6) << k.q;
    EXPECT_NEAR(part3[0][0].z, 1500, 1e-9);
    EXPECT_NEAR(part3[3][0].y, k.side * k.lower, 1e-6) << k.q;
    EXPECT_NEAR(part3[3][0].z, 500, 1e-9);
    // Lower-edge arrows at x 0 and 1000, each followed by its head when it has one.
    int heads = 0;
    for (size_t i = 4; i < part3.size() && part3[i][0].z == 500 && part3[i][0].y == 0; ++i) {
      EXPECT_NEAR(std::fabs(part3[i][1].y), k.lower, 1e-6);
      if (i + 1 < part3.size() && part3[i + 1][1].y == 0 && part3[i + 1][0].y != 0) ++heads, i += 3;
    }
    EXPECT_EQ(heads, k.lowerHeads) << k.q;
    const auto texts = Texts(l);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->alignment, k.align) << k.q;
  }
}

TEST_F(WallFaceLoad, ArcWallArrowsStandInsideEveryTenDegrees) {
  CZAVWall* w = Wall();
  const struct { double q, insideSign; } cases[] = {{10, -1}, {-10, 1}};
  for (const auto& k : cases) {
    CZAVLoad* l = Load(w, k.q, k.q);
    l->DrawWallFaceLoad3d(0, 0, 0, 5000, 0, 90, 0);
    // Part 3: per arc point a lower and an upper arrow (a shaft and a head of three lines).
    const auto part3 = LinesOn(l, 3);
    int shafts = 0;
    for (const auto& line : part3) {
      const double r0 = std::hypot(line[0].x, line[0].y), r1 = std::hypot(line[1].x, line[1].y);
      if (std::fabs(r0 - 5000) < 1e-6 && std::fabs(std::fabs(r1 - r0) - 400) < 1e-6) {
        ++shafts;
        EXPECT_GT((r1 - r0) * k.insideSign, 0) << k.q;
      }
    }
    EXPECT_EQ(shafts, 2 * 10) << k.q;
  }
}

TEST_F(WallFaceLoad, RedrawInTheSolidDisplayDrawsOnTheWallBase) {
  UseLoadStyle(1);
  CZAVWall* w = Wall();
  w->SetEZ(-300);
  CZAVLoad* l = Load(w, 10, 5);
  l->ReDraw();
  const auto texts = Texts(l);
  ASSERT_EQ(texts.size(), 3u);
  // The upper edge's label at the wall base (no storey height) + 1.5 m.
  EXPECT_NEAR(texts[0]->position.z, -300 + 1500, 1e-9);
}

TEST_F(WallFaceLoad, WithoutDefinitionNothingIsDrawn) {
  CZAVWall* w = Wall();
  CZAVLoad* l = NewLoad(w, w, 1);
  ASSERT_NE(l, nullptr);
  l->DrawWallFaceLoad3d(0, 0, 0, 0, 1000, 0, 0);
  EXPECT_EQ(l->GetCountofEntities(), 0);
}

TEST_F(WallFaceLoad, PoolPairTakesTheFirstLoadsScale) {
  auto* info = new CGlobalOtherInfo(NormaliseNewId(0));
  Register(info);
  info->SetModeValue(5);
  project->SetInfoBlock(info);
  CZAVWall* w = Wall();
  CZAVLoad* first = Load(w, 20, 10);
  CZAVLoad* second = Load(w, 5, 5);
  for (CZAVLoad* l : {first, second}) SetIntProperty(l, L"IsParaFepk", 1);
  EXPECT_EQ(second->FindParaFepkPartner(), first);
  EXPECT_EQ(first->FindParaFepkPartner(), nullptr);
  second->DrawWallFaceLoad3d(0, 0, 0, 0, 1000, 0, 0);
  // 5 against the partner's 20: a quarter of the full 400, on the partner's first place.
  const auto part3 = LinesOn(second, 3);
  EXPECT_NEAR(part3[3][0].y, -100, 1e-6);
  // Without the pool project each load keeps its own scale and place.
  info->SetModeValue(0);
  second->ClearEntities();
  second->DrawWallFaceLoad3d(0, 0, 0, 0, 1000, 0, 0);
  EXPECT_NEAR(LinesOn(second, 3)[3][0].y, -400 - 400, 1e-6);
  project->SetInfoBlock(nullptr);
}

}  // namespace
