// Solid zones at corner columns: which outline vertices carry a column, the rectangle or the
// cap whichever is larger, no zone without column or sizes, a room split by its zones (every
// piece kept), the cut polygon on the old plane, and the nearest corner column.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <column/ZAVColumn.h>
#include <core/CaseCapCreators.h>
#include <core/ColumnCreators.h>
#include <defservices/DefinitionReuse.h>
#include <defservices/ZAVCapSlabDefs.h>
#include <slab/SlabLayout.h>
#include <slab/ZAVSlab.h>

#include "beam/BeamTestSupport.h"

namespace {

double Area(const std::vector<m4vPoint3d>& p) {
  double a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) a += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
  return std::fabs(a) / 2;
}

// The slab's layout polygon as points.
std::vector<m4vPoint3d> Polygon(const CZAVSlab* s) {
  const SlabLayoutPoints& p = s->GetLayoutPolygon();
  std::vector<m4vPoint3d> out;
  for (size_t i = 0; i < static_cast<size_t>(p.count); ++i) out.emplace_back(p.x[i], p.y[i], p.z[i]);
  return out;
}

class SlabSolidZones : public beamtest::BeamProject {
 protected:
  // A room through the plan points, one grid line per edge, without members: its layout outline
  // is built (unsimplified, so every node stays a vertex) and the layout polygon is laid on the
  // same points with the given slope z = slope * x.
  CZAVSlab* Room(const std::vector<m4vPoint2d>& pts, double slope = 0) {
    nodes.clear();
    for (const auto& p : pts) nodes.push_back(Node(p.x, p.y));
    std::vector<int> ring;
    for (size_t i = 0; i < nodes.size(); ++i)
      ring.push_back(GetBlockIdIndex(Grid(nodes[i], nodes[(i + 1) % nodes.size()])));
    CZAVSlab* s = Register(new CZAVSlab(floor, NormaliseNewId(0), static_cast<int>(ring.size()), ring.data(), 120, 0,
                                        1, -1, -1));
    EXPECT_EQ(s->LayOutBoxes(1, 1, 1, 0), 1);
    EXPECT_EQ(s->GetLayoutOutline().count, static_cast<int>(pts.size()));
    SlabLayoutPoints& polygon = s->GetLayoutPolygonRef();
    polygon.Allocate(static_cast<int>(pts.size()));
    for (const auto& p : pts) {
      const size_t i = static_cast<size_t>(polygon.count++);
      polygon.x[i] = p.x, polygon.y[i] = p.y, polygon.z[i] = slope * p.x;
    }
    return s;
  }
  CZAVColumn* ColumnAt(size_t node, int capSize = 0) {
    int id = 0;
    CZAVColumnDef* def = FindOrAddColumnDef(1, 400, 400, 0, 0, 0, 0, 0, 6, 0, id, 0, CString());
    CZAVColumn* c = AddColumn(floor, 0, GetBlockIdIndex(def), nodes.at(node), 0, 0, 0, 0, 1);
    if (capSize > 0) {
      int capId = 0;
      c->SetCapDef(GetBlockIdIndex(FindOrAddColCapDef(1, capSize, capSize, 300, 0, 0, 0, capId, 1)));
    }
    return c;
  }
  static void Sizes(CZAVSlab* s, int sx, int sy) {
    s->GetRecordRef().BoxEdgeX = sx;
    s->GetRecordRef().BoxEdgeY = sy;
  }
  const m4vVector3d X{1, 0, 0}, Y{0, 1, 0};
  std::vector<CZAVNode*> nodes;
};

const std::vector<m4vPoint2d> kRoom{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};

TEST_F(SlabSolidZones, RectangleOrCapWhicheverIsLarger) {
  struct Case {
    int cap, sx, sy;
    bool column;
    int pieces;
    double cutArea;  // the part of the room taken by the zone at corner (0, 0)
  };
  const Case cases[] = {
      {1200, 1000, 1000, true, 1, 1000.0 * 1000},  // rectangle 4 000 000 > cap 1 440 000
      {2400, 1000, 1000, true, 1, 1200.0 * 1200},  // cap 5 760 000 > rectangle
      {0, 1000, 600, true, 1, 1000.0 * 600},       // no cap: the rectangle on the corner
      {0, 0, 0, true, 0, 0},                       // sizes 0 and no cap: no zone
      {0, 1000, 1000, false, 0, 0},                // no column: no zone
  };
  for (const Case& k : cases) {
    CZAVSlab* s = Room(kRoom);
    Sizes(s, k.sx, k.sy);
    if (k.column) ColumnAt(0, k.cap);
    EXPECT_EQ(s->CutSolidZones(X, Y), k.pieces) << k.cap << " " << k.sx;
    EXPECT_NEAR(Area(Polygon(s)), 24e6 - k.cutArea, 1e-3) << k.cap << " " << k.sx;
  }
}

TEST_F(SlabSolidZones, WithoutLayoutArraysNothingIsCut) {
  CZAVSlab* s = Room(kRoom);
  Sizes(s, 1000, 1000);
  ColumnAt(0);
  s->ClearLayoutArrays();
  EXPECT_EQ(s->CutSolidZones(X, Y), 0);
  EXPECT_TRUE(s->IsLayoutStale(0));
}

TEST_F(SlabSolidZones, OnlyVerticesWithinOneMillimetreOfAColumnNode) {
  const struct { double shift; int flag; } cases[] = {{0.8, 1}, {1.5, 0}};
  for (const auto& k : cases) {
    CZAVSlab* s = Room(kRoom);
    CZAVColumn* c = ColumnAt(0);
    const double x[4] = {k.shift, 6000, 6000, 0}, y[4] = {0, 0, 4000, 4000};
    std::vector<int> flags;
    std::vector<CZAVColumn*> columns;
    s->FindCornerColumns(4, x, y, flags, columns);
    EXPECT_EQ(flags, (std::vector<int>{k.flag, 0, 0, 0})) << k.shift;
    EXPECT_EQ(columns[0], k.flag ? c : nullptr);
  }
}

TEST_F(SlabSolidZones, ZonesThatSplitTheRoomHandBackEveryPiece) {
  // A column mid-way along the long side; its zone reaches across the 1000 mm room.
  CZAVSlab* s = Room({{0, 0}, {3000, 0}, {6000, 0}, {6000, 1000}, {0, 1000}});
  Sizes(s, 500, 1200);
  ColumnAt(1);
  std::vector<std::vector<m4vPoint3d>> others;
  EXPECT_EQ(s->CutSolidZones(X, Y, &others), 2);
  ASSERT_EQ(others.size(), 1u);
  EXPECT_NEAR(Area(Polygon(s)) + Area(others[0]), 5e6, 1e-3);
  EXPECT_NEAR(Area(Polygon(s)), 2.5e6, 1e-3);
}

TEST_F(SlabSolidZones, CutPolygonKeepsTheSlope) {
  CZAVSlab* s = Room(kRoom, 0.1);
  Sizes(s, 1000, 1000);
  ColumnAt(2);
  ASSERT_EQ(s->CutSolidZones(X, Y), 1);
  // Six points where four had room: the arrays grow.
  const std::vector<m4vPoint3d> cut = Polygon(s);
  EXPECT_EQ(cut.size(), 6u);
  EXPECT_GE(s->GetLayoutPolygon().capacity, 6);
  for (const auto& p : cut) EXPECT_NEAR(p.z, 0.1 * p.x, 1e-6);
}

TEST_F(SlabSolidZones, SolidRectCornersAlongTheAxes) {
  m4vPoint2d r[4];
  const double c = std::sqrt(0.5);
  MakeSolidRect(m4vPoint2d(100, 200), m4vVector3d(c, c, 0), m4vVector3d(-c, c, 0), 10, 20, r);
  const m4vPoint2d expect[4] = {{100 - 10 * c - 20 * c, 200 - 10 * c + 20 * c},
                                {100 - 10 * c + 20 * c, 200 - 10 * c - 20 * c},
                                {100 + 10 * c + 20 * c, 200 + 10 * c - 20 * c},
                                {100 + 10 * c - 20 * c, 200 + 10 * c + 20 * c}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(r[i].IsEqualTo(expect[i], 1e-9)) << i;
}

TEST_F(SlabSolidZones, NearestCornerColumn) {
  CZAVSlab* s = Room(kRoom);
  m4vPoint3d centre;
  CZAVColumn* found = nullptr;
  EXPECT_EQ(s->FindNearestCornerColumn(m4vPoint3d(5000, 3000, 7), centre, found), 0);
  EXPECT_EQ(s->FitNearestColumnCap(m4vPoint3d(5000, 3000, 7)), 0);
  ColumnAt(0);
  CZAVColumn* far = ColumnAt(2);
  ASSERT_EQ(s->FindNearestCornerColumn(m4vPoint3d(5000, 3000, 7), centre, found), 1);
  EXPECT_EQ(found, far);
  EXPECT_TRUE(centre.IsEqualTo(m4vPoint3d(6000, 4000, 7), 1e-9));
  // Fitting a cap to the outline is refused until it is settled.
  EXPECT_EQ(s->FitNearestColumnCap(m4vPoint3d(5000, 3000, 7)), 0);
}

}  // namespace
