// Grid line geometric queries: collinear grid lines, the neighbour through a node,
// coincidence, points on straight and arc grid lines, member faces.
#include <cmath>

#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <lqGeo.h>
#include <base/EntityProperties.h>
#include <defservices/ZAVGrid3D.h>

#include "beam/BeamTestSupport.h"

namespace {

constexpr double kPi = 3.14159265358979;

class GridQueries : public beamtest::BeamProject {
 protected:
  CZAVNode* Polar(CZAVNode* c, double r, double deg) {
    double cx, cy;
    c->GetXY(cx, cy);
    return Node(cx + r * std::cos(deg * kPi / 180), cy + r * std::sin(deg * kPi / 180));
  }
};

TEST_F(GridQueries, CollinearGrids) {
  CZAVNode* c = Node(0, 0);
  CZAVGrid* arc = Grid(Polar(c, 1000, 0), Polar(c, 1000, 90), c);
  CZAVGrid* near = Grid(Polar(c, 1004.9, 90), Polar(c, 1004.9, 180), c);
  CZAVGrid* five = Grid(Polar(c, 1005, 180), Polar(c, 1005, 270), c);
  CZAVGrid* line = Grid(Node(0, 2000), Node(3000, 2000));
  CZAVGrid* onLine = Grid(Node(3000, 2000), Node(6000, 2003));
  CZAVGrid* parallel = Grid(Node(0, 2100), Node(3000, 2100));
  EXPECT_EQ(IsCollinearGrids(arc, arc), 1);
  EXPECT_EQ(IsCollinearGrids(arc, near), 1);
  EXPECT_EQ(IsCollinearGrids(arc, five), 0);
  EXPECT_EQ(IsCollinearGrids(arc, line), 0);
  EXPECT_EQ(IsCollinearGrids(line, onLine), 1);
  EXPECT_EQ(IsCollinearGrids(line, parallel), 0);
  std::vector<CZAVGrid*> found;
  arc->FindCollinearGrids(found, 0);
  EXPECT_EQ(found, (std::vector<CZAVGrid*>{near, five}));  // within 50 here
  found.clear();
  line->FindCollinearGrids(found, 1);
  EXPECT_EQ(found, (std::vector<CZAVGrid*>{line, onLine}));
}

TEST_F(GridQueries, NeighbourThroughANode) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* m = Node(3000, 0);
  CZAVGrid* g = Grid(a, m);
  CZAVGrid* found = nullptr;
  Grid(m, Node(3000, 3000), Node(0, 3000));  // an arc only
  EXPECT_EQ(g->FindNeighbourGrid(1, found), 0);
  CZAVGrid* first = Grid(m, Node(6000, 0));
  Grid(m, Node(9000, 0));
  EXPECT_EQ(g->FindNeighbourGrid(1, found), 1);
  EXPECT_EQ(found, first);
  EXPECT_EQ(first->FindNeighbourGrid(0, found), 1);
  EXPECT_EQ(found, g);
}

TEST_F(GridQueries, CoincidenceByChords) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVGrid* g = Grid(a, b);
  CZAVGrid* reversed = Grid(Node(6000, 3), Node(0, -3));
  CZAVGrid* arc = Grid(a, b, Node(3000, 0));
  EXPECT_EQ(g->IsCoincidentWith(reversed, 5), 1);
  EXPECT_EQ(g->IsCoincidentWith(reversed, 1), 0);
  EXPECT_EQ(g->IsCoincidentWith(arc, 5), 0);
}

TEST_F(GridQueries, PointsOnStraightAndArcGrids) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  EXPECT_EQ(g->IsPointOnGrid(3000, 2, 5), 1);
  EXPECT_EQ(g->IsPointOnGrid(0, 0, 5), 1);
  EXPECT_EQ(g->IsPointOnGrid(7000, 0, 5), 0);
  CZAVNode* c = Node(0, 0);
  CZAVGrid* arc = Grid(Polar(c, 1000, 350), Polar(c, 1000, 10), c);
  EXPECT_EQ(arc->IsPointOnGrid(1000, 0, 1), 1);
  EXPECT_EQ(arc->IsPointOnGrid(-1000, 0, 1), 0);
  EXPECT_EQ(arc->IsPointOnGrid(1010, 0, 1), 0);
  EXPECT_NEAR(arc->GetRadius(), 1000, 1e-9);
  EXPECT_EQ(g->GetRadius(), 0);
}

TEST_F(GridQueries, MemberFaces) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  EXPECT_EQ(g->GetMaxMemberHalfWidth(0), 0);
  Place(g, 0, 0, 0);  // the fixture's section is 300 wide
  EXPECT_EQ(g->GetMaxMemberHalfWidth(0), 300);
  EXPECT_EQ(g->GetMemberFaceOffset(1), 150);
  EXPECT_EQ(g->GetMemberFaceOffset(-1), -150);
  EXPECT_EQ(g->GetMemberFaceOffsetOfKinds({104, 12}, 1), -150);
  CZAVGrid* h = Grid(Node(0, 1000), Node(6000, 1000));
  Place(h, 100, 0, 0);
  EXPECT_EQ(h->GetMaxMemberHalfWidth(1), 250);
  EXPECT_EQ(h->GetMaxMemberHalfWidth(-1), 50);
}

}  // namespace

namespace {

TEST_F(GridQueries, FloorTextAndTooltip) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000.4, 0));
  EXPECT_EQ(g->GetFloorText(), CString(L"长度: 6000"));
  SetVectorProperty(g, L"slabjy", {1, 300, 150});
  EXPECT_EQ(g->GetFloorText(), CString(L"长度: 6000\n左端加腋 腋长: 300 腋高: 150 "));
  CZAVBeam* b = Place(g);
  CString tip;
  g->ShowTip(tip);
  EXPECT_EQ(tip, g->GetFloorText() + L"\n" + b->GetFloorText());
}

TEST_F(GridQueries, SpatialLengthOfTallGridsDoesNotOverflow) {
  CZAVGrid3D g;
  CZAVNode* a = Node(0, 0, 0);
  CZAVNode* b = Node(0, 0, 60000);  // 60 m apart in height only
  g.SetNodes(GetBlockIdIndex(a), GetBlockIdIndex(b));
  EXPECT_EQ(g.GetFloorText(), CString(L"长度: 60000"));
}

}  // namespace

namespace {

TEST(GridArcs, ArcFromCentreTakesTheRadiusOfTheStart) {
  lqGeo::lqArc arc;
  MakeArcFromCentre(lqGeo::lqPoint2D(0, 0), lqGeo::lqPoint2D(1000, 0), lqGeo::lqPoint2D(0, 2000), arc);
  EXPECT_EQ(arc.m_radius, 1000);
  EXPECT_EQ(arc.m_start, 0);
  EXPECT_NEAR(arc.m_end, 3.14159265358979 / 2, 1e-12);
}

}  // namespace
