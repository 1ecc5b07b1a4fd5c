// Cantilever slab outline: rectangles by offset, side and width, arc sectors in 7.5-degree
// chords, the eaves base line at the members' face, section kind 99, centroid.
#include <cmath>

#include <core/PlaoCreators.h>
#include <plao/ZAVPlao.h>
#include <plao/ZAVPlaoDef.h>

#include "slab/SlabGeometryFixture.h"

namespace {

struct Vertex {
  double x, y, z;
};

class PlaoOutline : public slabtest::SlabGeometry {
 protected:
  CZAVPlao* Slab(CZAVGrid* g, int section, int w, int category, int ec, int ez, int dr) {
    auto* d = Register(new CZAVPlaoDef(section, w, 1200, 100, 6, NormaliseNewId(0), category, {}));
    return AddPlao(floor, 0, GetBlockIdIndex(d), GetBlockIdIndex(g), ec, ez, dr, 1);
  }
  static std::vector<Vertex> Outline(const CZAVPlao* p) {
    int count = -1;
    EXPECT_TRUE(p->GetOutline(0, count, nullptr, nullptr, nullptr));
    std::vector<double> x(count), y(count), z(count);
    int written = -1;
    EXPECT_TRUE(p->GetOutline(1, written, x.data(), y.data(), z.data()));
    EXPECT_EQ(written, count);
    std::vector<Vertex> out;
    for (int i = 0; i < count; ++i) out.push_back({x[i], y[i], z[i]});
    return out;
  }
  static void ExpectVertices(const std::vector<Vertex>& got, const std::vector<Vertex>& want, double tol = 1e-6) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, tol) << i;
      EXPECT_NEAR(got[i].y, want[i].y, tol) << i;
      EXPECT_NEAR(got[i].z, want[i].z, tol) << i;
    }
  }
};

TEST_F(PlaoOutline, RectanglesOnAStraightGridLine) {
  struct Case {
    const char* name;
    int w, ec, ez, dr;
    std::vector<Vertex> expected;  // 6000 line along x, H 1200
  };
  const Case cases[] = {
      {"centred, left side", 1000, 0, 0, 1, {{2500, 0, 0}, {3500, 0, 0}, {3500, 1200, 0}, {2500, 1200, 0}}},
      {"centred, right side", 1000, 0, 0, -1, {{2500, 0, 0}, {3500, 0, 0}, {3500, -1200, 0}, {2500, -1200, 0}}},
      {"500 from the start", 1000, 500, 0, 0, {{500, 0, 0}, {1500, 0, 0}, {1500, 1200, 0}, {500, 1200, 0}}},
      {"500 before the end", 1000, -500, 0, 1, {{4500, 0, 0}, {5500, 0, 0}, {5500, 1200, 0}, {4500, 1200, 0}}},
      {"no width: the whole line", 0, 700, 0, 1, {{0, 0, 0}, {6000, 0, 0}, {6000, 1200, 0}, {0, 1200, 0}}},
      {"top 50 below", 1000, 0, 50, 1, {{2500, 0, -50}, {3500, 0, -50}, {3500, 1200, -50}, {2500, 1200, -50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectVertices(Outline(Slab(Grid(Node(0, 0), Node(6000, 0)), 1, c.w, 0, c.ec, c.ez, c.dr)), c.expected);
  }
}

TEST_F(PlaoOutline, EavesStartAtTheFaceOfTheBeam) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  Place(g);  // 300 wide, centred
  ExpectVertices(Outline(Slab(g, 1, 1000, 3, 0, 0, 1)),
                 {{2500, 150, 0}, {3500, 150, 0}, {3500, 1350, 0}, {2500, 1350, 0}});
}

TEST_F(PlaoOutline, ArcSectorsInChordsOfAtMostSevenAndAHalfDegrees) {
  CZAVNode* centre = Node(0, 0);
  const double five = 5 * M_PI / 180;
  CZAVGrid* quarter = Grid(Node(6000, 0), Node(0, 6000), centre);
  CZAVGrid* small = Grid(Node(6000, 0), Node(6000 * std::cos(five), 6000 * std::sin(five)), centre);
  auto q = Outline(Slab(quarter, 1, 0, 0, 0, 0, 1));
  ASSERT_EQ(q.size(), 26u);  // 12 chords: 13 points on each radius
  ExpectVertices({q[0], q[12], q[13], q[25]}, {{6000, 0, 0}, {0, 6000, 0}, {0, 7200, 0}, {7200, 0, 0}}, 1e-3);  // angles kept in degrees
  EXPECT_EQ(Outline(Slab(small, 1, 0, 0, 0, 0, -1)).size(), 4u);
}

TEST_F(PlaoOutline, HeightsFollowTheSlopingRoomSlabBesideIt) {
  // The room falls from 0 at y 0 to -300 at y 4000; the slab hangs out below y 0.
  Rect({{0, 0}, {0, -300}, {-300, -300}, {-300, 0}});
  CZAVGrid* edge = grids[0];
  ExpectVertices(Outline(Slab(edge, 1, 1000, 0, 0, 0, -1)),
                 {{2500, 0, 0}, {3500, 0, 0}, {3500, -1200, 90}, {2500, -1200, 90}});
  // An own top level keeps it level.
  ExpectVertices(Outline(Slab(edge, 1, 1000, 0, 0, 50, -1)),
                 {{2500, 0, -50}, {3500, 0, -50}, {3500, -1200, -50}, {2500, -1200, -50}});
}

TEST_F(PlaoOutline, SectionKind99HasNoOutline) {
  CZAVGrid* line = Grid(Node(0, 0), Node(6000, 0));
  CZAVGrid* arc = Grid(Node(0, 3000), Node(-3000, 0), Node(0, 0));
  for (CZAVGrid* g : {line, arc}) {
    int count = -1;
    EXPECT_TRUE(Slab(g, 99, 1000, 0, 0, 0, 1)->GetOutline(0, count, nullptr, nullptr, nullptr));
    EXPECT_EQ(count, 0);
  }
}

TEST_F(PlaoOutline, CentroidAndWidth) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  double cx = 0, cy = 0;
  CZAVPlao* p = Slab(g, 1, 1000, 0, 0, 0, 1);
  ASSERT_TRUE(p->GetCentroid(cx, cy));
  EXPECT_NEAR(cx, 3000, 1e-6);
  EXPECT_NEAR(cy, 600, 1e-6);
  EXPECT_EQ(p->GetWidthOrGridLength(), 1000);
  EXPECT_EQ(Slab(g, 1, 0, 0, 0, 0, 1)->GetWidthOrGridLength(), 6000);
}

}  // namespace

namespace {

TEST_F(PlaoOutline, DeckRunsAcrossWithinFiveDegreesOfSquare) {
  struct Case {
    double endX, endY;  // grid line from the origin
    int deck;
    bool across;
  };
  const Case cases[] = {
      {6000, 0, 84, false}, {6000, 0, 86, true}, {6000, 0, 90, true}, {6000, 0, 94, true},
      {6000, 0, 96, false}, {6000, 0, 0, false}, {6000, 0, 266, true}, {6000, 0, -90, true},
      {0, 6000, 0, true},   {0, 6000, 180, true}, {0, 6000, 90, false}, {-6000, 0, 450, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.endX << "," << c.endY << " deck " << c.deck);
    CZAVPlao* p = Slab(Grid(Node(0, 0), Node(c.endX, c.endY)), 1, 1000, 0, 0, 0, 1);
    EXPECT_EQ(p->IsSteelSlabAcrossGrid(c.deck), c.across);
  }
  CZAVPlao* p = Slab(Grid(Node(0, 0), Node(6000, 0)), 1, 1000, 0, 0, 0, 1);
  p->GetGrid()->SetState(kDbErased, true);
  EXPECT_FALSE(p->IsSteelSlabAcrossGrid(90));
}

}  // namespace

namespace {

TEST_F(PlaoOutline, SpanAlongTheGridLineFlushAtPlusMinusOne) {
  struct Case {
    int ec, w;
    double from, to;  // along a 6000 line
  };
  const Case cases[] = {{-500, 1000, 4500, 5500}, {-1, 1000, 5000, 6000}, {1, 1000, 0, 1000},
                        {0, 1000, 2500, 3500},    {700, 1000, 700, 1700},  {300, 0, 0, 6000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ec);
    for (CZAVGrid* g : {Grid(Node(0, 0), Node(6000, 0)), Grid(Node(0, 0), Node(0, -6000))}) {
      m4vPoint2d start, end;
      ASSERT_TRUE(CZAVPlao::GetPlaoSpanOnGrid(g, c.ec, c.w, start, end));
      const bool alongX = std::fabs(g->GetAngle()) < 1e-9;
      EXPECT_NEAR(alongX ? start.x : -start.y, c.from, 1e-6);
      EXPECT_NEAR(alongX ? end.x : -end.y, c.to, 1e-6);
    }
  }
  m4vPoint2d untouched(7, 7), other(7, 7);
  CZAVGrid* arc = Grid(Node(6000, 0), Node(0, 6000), Node(0, 0));
  EXPECT_TRUE(CZAVPlao::GetPlaoSpanOnGrid(arc, 0, 1000, untouched, other));
  EXPECT_EQ(untouched, m4vPoint2d(7, 7));
  EXPECT_FALSE(CZAVPlao::GetPlaoSpanOnGrid(nullptr, 0, 1000, untouched, other));

  CZAVPlao* p = Slab(Grid(Node(0, 0), Node(6000, 0)), 1, 1000, 0, -500, 0, 1);
  ASSERT_TRUE(p->GetSpan(untouched, other));
  EXPECT_NEAR(untouched.x, 4500, 1e-6);
}

TEST_F(PlaoOutline, VerticalExtentByKind) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  int top = 1, bottom = 1;
  Slab(g, 1, 1000, 0, 0, 0, 1)->GetVerticalExtent(top, bottom);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, -100);
  CZAVPlao* none = Slab(g, 1, 1000, 0, 0, 0, 1);
  none->SetDefinitionIndex(-1);
  none->GetVerticalExtent(top, bottom);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, 0);
}

}  // namespace
