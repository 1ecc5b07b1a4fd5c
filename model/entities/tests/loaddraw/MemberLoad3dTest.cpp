// Member line loads in the 3-D display: arrows every 600 along the member, 400 long, the
// flat diagram beside it, sides and codes by sign, stacking, trapezoid ends.
#include <gtest/gtest.h>

#include <beam/ZAVBeam.h>

#include "LoadDrawTestSupport.h"

namespace {

using loaddrawtest::DumpDrawing;

class MemberLoad3d : public loaddrawtest::LoadDrawProject {
 protected:
  CZAVLoad* Member(CZAVBeam* beam, int shape, double q1, double q2 = 0, double p3 = 0, double p4 = 0,
                   int loadCase = 1) {
    const double v[7] = {double(shape), q1, q2, p3, p4, 0, 0};
    return NewLoad(beam, ShapeDef(12, v), loadCase);
  }
  CZAVBeam* Beam(double length) { return Place(Grid(Node(0, 0), Node(length, 0))); }
  static void Draw(CZAVLoad* l, double length) {
    l->ClearEntities();
    l->DrawMemberLoad3d(0, 0, 3000, 0, length, 0, 3000, m4vVector3d(length, 0, 0));
  }
  // Shaft lines (two-point lines whose ends share x and y) on a layer: their x and upper z.
  static std::vector<std::pair<double, double>> Shafts(const CZAVLoad* l, const std::string& layer) {
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < l->GetCountofEntities(); ++i) {
      const auto* e = dynamic_cast<const m4vDbMeshEntity*>(l->GetEntities(i));
      const auto* rec = e ? l->database()->GetLayertable()->GetLayer(e->GetLayerId()) : nullptr;
      if (!rec || std::string(CStringA(rec->getName()).GetString()) != layer || e->points.size() != 2) continue;
      const m4vPoint3d &a = e->points[0], &b = e->points[1];
      if (std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9 && std::fabs(a.z - b.z) > 399)
        out.emplace_back(a.x, std::max(a.z, b.z));
    }
    return out;
  }
  static const vDrawDbText* Text(const CZAVLoad* l, int nth) {
    for (int i = 0; i < l->GetCountofEntities(); ++i)
      if (const auto* t = dynamic_cast<const vDrawDbText*>(l->GetEntities(i)); t && nth-- == 0) return t;
    return nullptr;
  }
};

TEST_F(MemberLoad3d, UniformLoadArrowsEverySpacing) {
  const struct { double length; std::vector<double> xs; } cases[] = {
      {3000, {0, 600, 1200, 1800, 2400, 3000}}, {3100, {0, 600, 1200, 1800, 2400, 3100}}};
  for (const auto& c : cases) {
    CZAVLoad* l = Member(Beam(c.length), 1, 5);
    Draw(l, c.length);
    std::vector<double> xs;
    for (const auto& [x, top] : Shafts(l, "ZAV_71_1_3")) {
      xs.push_back(std::round(x));
      EXPECT_NEAR(top, 3400, 1e-9);
    }
    EXPECT_EQ(xs, c.xs) << c.length;
  }
}

TEST_F(MemberLoad3d, GoldenShortUniformLoad) {
  CZAVLoad* l = Member(Beam(1000), 1, 5);
  Draw(l, 1000);
  EXPECT_EQ(DumpDrawing(*l),
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,3000.00)(0.00,0.00,3400.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(-25.88,0.00,3096.59)(0.00,0.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(25.88,0.00,3096.59)(0.00,0.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(-25.88,0.00,3096.59)(25.88,0.00,3096.59)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(600.00,0.00,3000.00)(600.00,0.00,3400.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(574.12,0.00,3096.59)(600.00,0.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(625.88,0.00,3096.59)(600.00,0.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(574.12,0.00,3096.59)(625.88,0.00,3096.59)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(1000.00,0.00,3000.00)(1000.00,0.00,3400.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(974.12,0.00,3096.59)(1000.00,0.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(1025.88,0.00,3096.59)(1000.00,0.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(974.12,0.00,3096.59)(1025.88,0.00,3096.59)]\n"
            "m4vDbPolyLine3d ZAV_71_1_3 layer [(0.00,0.00,3400.00)(1000.00,0.00,3400.00)]\n"
            "vDrawDbText ZAV_71_1_3 0000FF \"5\" at (500.00,0.00,3400.00) h 300.00 w 0.67 rot 0.00 align 30 n (0.00,-1000.00,0.00) pen 0\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(0.00,0.00,3000.00)(0.00,400.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(-25.88,96.59,3000.00)(0.00,0.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(25.88,96.59,3000.00)(0.00,0.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(-25.88,96.59,3000.00)(25.88,96.59,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(600.00,0.00,3000.00)(600.00,400.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(574.12,96.59,3000.00)(600.00,0.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(625.88,96.59,3000.00)(600.00,0.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(574.12,96.59,3000.00)(625.88,96.59,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(1000.00,0.00,3000.00)(1000.00,400.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(974.12,96.59,3000.00)(1000.00,0.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(1025.88,96.59,3000.00)(1000.00,0.00,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(974.12,96.59,3000.00)(1025.88,96.59,3000.00)]\n"
            "m4vDbPolyLine3d ZAV_71_1_1 layer [(0.00,400.00,3000.00)(1000.00,400.00,3000.00)]\n"
            "vDrawDbText ZAV_71_1_2 0000FF \"5\" at (500.00,400.00,3000.00) h 300.00 w 0.67 rot 0.00 align 30 n (0.00,0.00,1.00) pen 158\n");
}

TEST_F(MemberLoad3d, NegativeLoadBelowWithCodeSix) {
  CZAVLoad* l = Member(Beam(1000), 1, -5);
  Draw(l, 1000);
  const auto shafts = Shafts(l, "ZAV_71_1_3");
  ASSERT_FALSE(shafts.empty());
  EXPECT_NEAR(shafts[0].second, 3000, 1e-9) << "the arrows hang below the member";
  ASSERT_NE(Text(l, 0), nullptr);
  EXPECT_EQ(Text(l, 0)->alignment, 6);
  EXPECT_NEAR(Text(l, 0)->position.z, 2600, 1e-9);
}

TEST_F(MemberLoad3d, SecondLoadOfTheCaseStacksOtherCaseNot) {
  CZAVBeam* beam = Beam(1000);
  Member(beam, 1, 5);
  CZAVLoad* second = Member(beam, 1, 5);
  CZAVLoad* other = Member(beam, 1, 5, 0, 0, 0, 2);
  Draw(second, 1000);
  Draw(other, 1000);
  EXPECT_NEAR(Text(second, 0)->position.z, 3800, 1e-9);
  EXPECT_NEAR(Text(other, 0)->position.z, 3400, 1e-9);
  // The flat diagram's tail line: 800 out for the second, 400 for the other case (q > 0: left).
  EXPECT_NEAR(Text(second, 1)->position.y, 800, 1e-9);
  EXPECT_NEAR(Text(other, 1)->position.y, 400, 1e-9);
}

TEST_F(MemberLoad3d, HorizontalLoadTailsRightOfTheMemberForPositiveValues) {
  const struct { double q; double tailY; short code; } cases[] = {{3, -400, 6}, {-3, 400, 30}, {0, 400, 30}};
  for (const auto& c : cases) {
    CZAVLoad* l = Member(Beam(1000), 21, c.q);
    Draw(l, 1000);
    EXPECT_NEAR(Text(l, 0)->position.y, c.tailY, 1e-9) << c.q;
    EXPECT_EQ(Text(l, 0)->alignment, c.code) << c.q;
  }
}

TEST_F(MemberLoad3d, TrapezoidEndArrows) {
  const struct { double q1, q2, tA, tB; } cases[] = {{10, 5, 3400, 3200}, {0, 0, 2600, 2600}};
  for (const auto& c : cases) {
    CZAVLoad* l = Member(Beam(6000), 11, c.q1, c.q2, 1, 3);
    Draw(l, 6000);
    const auto* top = dynamic_cast<const m4vDbMeshEntity*>(l->GetEntities(0));
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR(top->points[0].x, 1000, 1e-9);
    EXPECT_NEAR(top->points[1].x, 4000, 1e-9);
    EXPECT_NEAR(top->points[0].z, c.tA, 1e-9) << c.q1;
    EXPECT_NEAR(top->points[1].z, c.tB, 1e-9) << c.q1;
  }
}

TEST_F(MemberLoad3d, ZeroLengthStretchDrawsWithoutFailing) {
  CZAVLoad* l = Member(Beam(1000), 11, 5, 5, 1, 0);
  l->DrawMemberLoad3d(0, 0, 3000, 0, 0, 0, 3000, m4vVector3d(0, 0, 0));
  for (int i = 0; i < l->GetCountofEntities(); ++i) {
    std::vector<std::vector<m4vPoint3d>> outl;
    l->GetEntities(i)->GetOutlines(outl);
    for (const auto& o : outl)
      for (const auto& p : o) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  }
}

}  // namespace

namespace {

class TriangleLoad : public loaddrawtest::LoadDrawProject {
 protected:
  CZAVLoad* Triangle(double q, double x, double x1) {
    CZAVBeam* beam = Place(Grid(Node(0, 0), Node(8000, 0)));
    const double v[7] = {10, q, x, x1, 0, 0, 0};
    return NewLoad(beam, ShapeDef(12, v), 1);
  }
  static const vDrawDbText* FirstText(const CZAVLoad* l) {
    for (int i = 0; i < l->GetCountofEntities(); ++i)
      if (const auto* t = dynamic_cast<const vDrawDbText*>(l->GetEntities(i))) return t;
    return nullptr;
  }
};

TEST_F(TriangleLoad, PeakAboveTheMemberInBothStyles) {
  const struct { double q; bool solid; double peakZ; short align; } cases[] = {
      {5, true, 3549.89, 30}, {-5, true, 2450.11, 6}, {5, false, 3949.89, 30}, {-5, false, 2050.11, 30}};
  for (const auto& c : cases) {
    CZAVLoad* l = Triangle(c.q, 1, 2);
    if (c.solid) l->DrawTriangleLoad3d(0, 0, 3000, 0, 8000, 0, 3000, m4vVector3d(8000, 0, 0));
    else l->DrawTriangleLoadPlan(0, 0, 3000, 0, 8000, 0, 3000);
    const vDrawDbText* t = FirstText(l);
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->position.x, 3000, 1e-9) << "the peak at X + X1";
    EXPECT_NEAR(t->position.z, c.peakZ, 0.01) << c.q << " " << c.solid;
    EXPECT_EQ(t->alignment, c.align);
    EXPECT_EQ(std::string(CStringA(t->text).GetString()), "5");
  }
}

TEST_F(TriangleLoad, ZeroRiseCollapsesToOneLine) {
  CZAVLoad* l = Triangle(5, 1, 0);
  l->DrawTriangleLoad3d(0, 0, 3000, 0, 8000, 0, 3000, m4vVector3d(8000, 0, 0));
  const auto* first = dynamic_cast<const m4vDbMeshEntity*>(l->GetEntities(0));
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->points[0].x, 1000, 1e-9);
  EXPECT_NEAR(first->points[1].x, 1000, 1e-9);
}

}  // namespace

namespace {

class FullTrapezoid : public loaddrawtest::LoadDrawProject {
 protected:
  CZAVLoad* Trapezoid(double q, double x, int loadCase = 1) {
    if (!beam) beam = Place(Grid(Node(0, 0), Node(6000, 0)));
    const double v[7] = {6, q, x, 0, 0, 0, 0};
    return NewLoad(beam, ShapeDef(12, v), loadCase);
  }
  CZAVBeam* beam = nullptr;
};

TEST_F(FullTrapezoid, PlanStandsOnArrowTailsFlatToTheLeft) {
  CZAVLoad* l = Trapezoid(-4, 1.5);
  l->DrawFullTrapezoidLoadPlan(0, 0, 3000, 0, 6000, 0, 3000);
  const auto texts = loaddrawtest::Texts(l);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NEAR(texts[0]->position.z, 3000 - 949.89, 0.01) << "a negative load hangs below";
  EXPECT_NEAR(texts[0]->position.x, 3000, 1e-9);
  EXPECT_NEAR(texts[1]->position.y, 300, 1e-9) << "flat plateau 300 to the left";
  // Outline: plateau and the two zero ends from the member ends to the tails.
  int lines = 0;
  for (int i = 0; i < l->GetCountofEntities(); ++i)
    lines += dynamic_cast<const m4vDbMeshEntity*>(l->GetEntities(i)) ? 1 : 0;
  EXPECT_EQ(lines, 2 * 4 + 3 + 3);
}

TEST_F(FullTrapezoid, SolidSideAndCodeBySign) {
  const struct { double q; double standZ; double flatY; short code; } cases[] = {
      // The plateau stands at the tail of an undrawn arrow: gap 5, head 144.89, length 400.
      {5, 3549.89, 400, 30}, {0, 2450.11, -400, 6}, {-5, 2450.11, -400, 6}};
  for (const auto& c : cases) {
    CZAVLoad* l = Trapezoid(c.q, 1.5, c.q > 0 ? 1 : c.q < 0 ? 3 : 5);
    l->DrawFullTrapezoidLoad3d(0, 0, 3000, 0, 6000, 0, 3000, m4vVector3d(6000, 0, 0));
    const auto texts = loaddrawtest::Texts(l);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[0]->position.z, c.standZ, 0.01) << c.q;
    EXPECT_NEAR(texts[1]->position.y, c.flatY, 1e-9) << c.q;
    EXPECT_EQ(texts[0]->alignment, c.code) << c.q;
  }
}

TEST_F(FullTrapezoid, ZeroRiseDrawsOnlyThePlateauAndZeroLengthHostStaysFinite) {
  CZAVLoad* l = Trapezoid(5, 0);
  l->DrawFullTrapezoidLoad3d(0, 0, 3000, 0, 6000, 0, 3000, m4vVector3d(6000, 0, 0));
  const int plateauOnly = l->GetCountofEntities();
  CZAVLoad* wide = Trapezoid(5, 1.5);
  wide->DrawFullTrapezoidLoad3d(0, 0, 3000, 0, 6000, 0, 3000, m4vVector3d(6000, 0, 0));
  EXPECT_LT(plateauOnly, wide->GetCountofEntities());
  CZAVLoad* none = Trapezoid(5, 1.5);
  none->DrawFullTrapezoidLoad3d(0, 0, 3000, 0, 0, 0, 3000, m4vVector3d(0, 0, 0));
  for (const auto* t : loaddrawtest::Texts(none)) EXPECT_TRUE(std::isfinite(t->position.x) && std::isfinite(t->position.z));
}

}  // namespace
