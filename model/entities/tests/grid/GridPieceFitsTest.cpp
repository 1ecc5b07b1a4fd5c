// A grid line's members refitted to their piece after a cut, and the grid line's slab-haunch
// definition link.
#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <base/EntityProperties.h>
#include <core/BeamCreators.h>
#include <core/WallOpeningCreators.h>
#include <defservices/ZAVSlabJYDef.h>
#include <grid/GridPieces.h>
#include <lqGeo.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>

#include "beam/BeamTestSupport.h"

namespace {

class GridPieceFits : public beamtest::BeamProject {
 protected:
  // A sloping wall with start extension ex1 on the line (x1, 0)-(x2, 0).
  CZAVWall* SlopingWall(double x1, double x2, int ex1) {
    int id = 0;
    const int def = GetBlockIdIndex(FindOrAddWallDef(1, 200, 0, 6, id, 1));
    CZAVWall* w = AddWall(floor, 0, def, Grid(Node(x1, 0), Node(x2, 0)), 0, 0, 0, 0, 1);
    w->SetSloping(1);
    w->SetEX1(ex1);
    return w;
  }
};

struct ExtensionCase {
  const char* what;
  double pieceStart;  // the piece runs from here to 6000; the cut point q is given apart
  double qx;
  int ex1;
  int refitted;
  int expectedEx1;
};

TEST_F(GridPieceFits, SlopingWallExtensionFollowsTheCut) {
  const ExtensionCase cases[] = {
      {"cut 30 from the piece's start node: refitted", 2000, 2030, 0, 1, 0},
      {"cut 60 away: nothing", 2000, 2060, 0, 0, 0},
      {"wall set back 2500 on the line, cut at 2000: starts 500 in", 2000, 2000, -2500, 1, -500},
  };
  for (const ExtensionCase& c : cases) {
    SCOPED_TRACE(c.what);
    CZAVWall* w = SlopingWall(c.pieceStart, 6000, c.ex1);
    EXPECT_EQ(w->FitExtensionToGridPiece({0, 0, 0}, {6000, 0, 0}, {c.qx, 0, 0}), c.refitted);
    EXPECT_EQ(w->GetEX1(), c.expectedEx1);
  }
  CZAVWall* plain = SlopingWall(0, 6000, 0);
  plain->SetSloping(0);
  EXPECT_EQ(plain->FitExtensionToGridPiece({0, 0, 0}, {6000, 0, 0}, {6000, 0, 0}), 0);
}

TEST_F(GridPieceFits, ConstantSectionBeamKeepsItsDefinition) {
  CZAVBeam* b = AddBeam(floor, 0, GetBlockIdIndex(def), Grid(Node(0, 0), Node(3000, 0)), 0, 0, 0, 0.0, 1);
  const int before = b->GetDefinitionIndex();
  EXPECT_EQ(FitBeamSectionToGridPiece(b, {0, 0}, {6000, 0}, {0, 0}, {3000, 0}), 0);
  EXPECT_EQ(b->GetDefinitionIndex(), before);
}

TEST_F(GridPieceFits, SlabHaunchDefinitionLinkByModelId) {
  CZAVGrid* g = Grid(Node(0, 0), Node(3000, 0));
  auto* def = Register(new CZAVSlabJYDef(NormaliseNewId(0), 1, 1200, 400, 1500, 500));
  g->SetSlabHaunchDef(GetBlockIdIndex(def) + 1000);  // no such definition: nothing stored
  EXPECT_EQ(g->GetSlabHaunchDefID(), -1);
  g->SetSlabHaunchDef(GetBlockIdIndex(def));
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  GetProperty(g, L"slabjyNew", type, i, r, inherit);
  EXPECT_EQ(type, 3);
  EXPECT_EQ(i, def->GetID());
  EXPECT_EQ(inherit, 1);
  EXPECT_EQ(g->GetSlabHaunchDefID(), GetBlockIdIndex(def));
  g->ClearSlabHaunch();
  EXPECT_EQ(g->GetSlabHaunchDefID(), -1);
}

TEST_F(GridPieceFits, ArcPointsIn3DAndUniqueIds) {
  CZAVNode* a = Node(1000, 0);
  CZAVNode* b = Node(0, 1000);
  CZAVGrid* arc = Grid(a, b, Node(0, 0));
  lqGeo::lqPoint2D* plan = nullptr;
  lqGeo::lqPoint3D* space = nullptr;
  int n2 = 0, n3 = 0;
  EXPECT_DOUBLE_EQ(arc->GetArcVertices(0.1, plan, n2), 1000);
  EXPECT_DOUBLE_EQ(arc->GetArcVertices3D(0.1, space, n3), 1000);
  ASSERT_GT(n3, 2);
  ASSERT_EQ(n2, n3);
  for (int i = 0; i < n3; ++i) {
    EXPECT_DOUBLE_EQ(space[i].x, plan[i].x);
    EXPECT_DOUBLE_EQ(space[i].y, plan[i].y);
    EXPECT_EQ(space[i].z, 0);
  }
  delete[] plan;
  delete[] space;
  m4vUniqueID gid, id1, id2;
  arc->GetUniqueIDs(gid, id1, id2);
  EXPECT_TRUE(gid == arc->Getid());
  EXPECT_TRUE(id1 == a->Getid());
  EXPECT_TRUE(id2 == b->Getid());
}

}  // namespace
