// The body of a straight 6000 x 200 wall: caps at free ends, the two faces, the centre plane,
// neighbour trimming and the openings cut out, read back from the meshes the wall appends.
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <base/EntityProperties.h>
#include <core/EntityFactory.h>
#include <core/WallOpeningCreators.h>
#include <opening/ZAVWindow.h>
#include <opening/ZAVWindowDef.h>
#include <wall/WallOutline.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>

#include "ModelTestSupport.h"
#include "wall/WallFixture.h"

namespace {

struct Face {
  std::vector<m4vPoint3d> points;
  std::vector<int> loops;
  int flag = -1;
  m4vDbColor colour;
};

class WallBody : public zavtest::WallFixture {
 protected:
  CZAVWall* Wall(CZAVGrid* g, int ea = 0, CZAVWallDef* d = nullptr) {
    return AddWall(floor, 0, GetBlockIdIndex(d ? d : def), g, ea, 0, 0, 0, 1);
  }
  static std::vector<Face> Faces(CZAVWall* w, int type) {
    w->ClearEntities();
    w->BuildMeshes(type, 0);
    std::vector<Face> out;
    for (int i = 0; i < w->GetCountofEntities(); ++i) {
      const auto* m = m4vDbMeshEntity::cast(w->GetEntities(i));
      if (!m) continue;
      Face f{m->points, m->loopCounts, m->params.empty() ? -1 : static_cast<int>(m->params[0]), m->GetColor()};
      out.push_back(f);
    }
    return out;
  }
  static void ExpectPoints(const Face& f, const std::vector<m4vPoint3d>& expected) {
    ASSERT_EQ(f.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(f.points[i].x, expected[i].x, 1e-6) << i;
      EXPECT_NEAR(f.points[i].y, expected[i].y, 1e-6) << i;
      EXPECT_NEAR(f.points[i].z, expected[i].z, 1e-6) << i;
    }
  }
};

}  // namespace

TEST_F(WallBody, FreeStandingWallHasCapsAndTwoFaces) {
  const std::vector<Face> f = Faces(Wall(grid), 1);
  ASSERT_EQ(f.size(), 4u);
  ExpectPoints(f[0], {{0, -100, 0}, {0, 100, 0}, {0, 100, 3000}, {0, -100, 3000}});          // start cap
  ExpectPoints(f[1], {{6000, 100, 0}, {6000, -100, 0}, {6000, -100, 3000}, {6000, 100, 3000}});  // end cap
  ExpectPoints(f[2], {{0, -100, 0}, {6000, -100, 0}, {6000, -100, 3000}, {0, -100, 3000}});  // face 0
  ExpectPoints(f[3], {{0, 100, 0}, {6000, 100, 0}, {6000, 100, 3000}, {0, 100, 3000}});      // face 1
  EXPECT_EQ(f[2].flag, 1);
  EXPECT_EQ(f[3].flag, 0);
}

TEST_F(WallBody, OffsetMovesTheFacesAndTheCentrePlaneFollowsOnlyForSilos) {
  CZAVWall* w = Wall(grid, 150);
  const std::vector<Face> body = Faces(w, 1);
  ASSERT_EQ(body.size(), 4u);
  EXPECT_NEAR(body[2].points[0].y, 50, 1e-9);
  EXPECT_NEAR(body[3].points[0].y, 250, 1e-9);
  std::vector<Face> plane = Faces(w, 2);
  ASSERT_EQ(plane.size(), 1u);
  EXPECT_NEAR(plane[0].points[0].y, 0, 1e-9);
  SetIntProperty(w, L"SiloJYZ", 1);
  plane = Faces(w, 2);
  EXPECT_NEAR(plane[0].points[0].y, 150, 1e-9);
}

TEST_F(WallBody, JoinedEndHasNoCapAndItsCornersMeetTheNeighbourFaces) {
  CZAVNode* up = AddNode(floor, 0, 0, 4000, 0, 0, 1);
  CZAVGrid* side = AddGrid(floor, 0, a, up, nullptr, nullptr, 1);
  CZAVWall* w = Wall(grid);
  Wall(side);
  const std::vector<Face> f = Faces(w, 1);
  ASSERT_EQ(f.size(), 3u);  // end cap and the two faces
  // The outer (right) face runs on to the neighbour's outer face, the inner one stops at its
  // inner face.
  EXPECT_NEAR(f[1].points[0].x, -100, 1e-6);
  EXPECT_NEAR(f[2].points[0].x, 100, 1e-6);
  double sx[2], sy[2], ex[2], ey[2];
  WallOutlineRecord rec;
  rec.x2 = 6000, rec.hy = 100, rec.startNodeIndex = GetBlockIdIndex(a), rec.endNodeIndex = GetBlockIdIndex(b);
  TrimWallFaceCorners(rec, GetBlockIdIndex(grid), 1, sx, sy, ex, ey, 0);
  EXPECT_EQ(sx[0], 0);  // trimming off: plain corners
  w->SetSloping(1);
  EXPECT_NEAR(Faces(w, 1)[1].points[0].x, 0, 1e-6);  // sloping walls are not trimmed
}

TEST_F(WallBody, OneOpeningTakesTheHolePathAndSeveralTheLoopPath) {
  int id = 0;
  CZAVWall* w = Wall(grid);
  CZAVWindowDef* door = FindOrAddWindowDef(1, 1000, 2100, id, 1);
  AddWindow(floor, 0, GetBlockIdIndex(door), grid, 600, 0, 0, 1);
  std::vector<Face> f = Faces(w, 1);
  ASSERT_EQ(f.size(), 4u);
  ASSERT_EQ(f[2].loops, (std::vector<int>{4, 4}));
  EXPECT_NEAR(f[2].points[4].x, 600, 1e-6);  // hole start along the bottom edge
  EXPECT_NEAR(f[2].points[5].x, 1600, 1e-6);
  EXPECT_NEAR(f[2].points[6].z, 2100, 1e-6);

  CZAVWindowDef* window = FindOrAddWindowDef(1, 1500, 1500, id, 1);
  AddWindow(floor, 0, GetBlockIdIndex(window), grid, -800, 900, 1, 1);
  f = Faces(w, 1);
  ASSERT_EQ(f.size(), 4u);
  ASSERT_EQ(f[3].loops, (std::vector<int>{4, 4, 4}));
  // Window: 1500 wide, its far edge 800 before the end, sill 900: top-left first.
  ExpectPoints(Face{{f[3].points.begin() + 8, f[3].points.end()}, {}, 0, {}},
               {{3700, 100, 2400}, {3700, 100, 900}, {5200, 100, 900}, {5200, 100, 2400}});
  std::vector<WallOpening> openings;
  w->CollectOpenings(openings, 0, 0);
  ASSERT_EQ(openings.size(), 2u);
  EXPECT_EQ(openings[0].position, 1100);
  EXPECT_EQ(openings[1].position, 4450);
  EXPECT_DOUBLE_EQ(w->GetOpeningArea(), 1000.0 * 2100 + 1500.0 * 1500);
}

TEST_F(WallBody, OpeningPositionsAlongTheLine) {
  int id = 0;
  CZAVWall* w = Wall(grid);
  struct Case {
    int width, ec, position, length;
  };
  for (const Case& c : {Case{900, 120, 570, 900}, Case{900, -120, 5430, 900}, Case{700, 0, 3000, 700},
                        Case{0, 0, 3000, 5994}}) {
    CZAVWindow* o = AddWindow(floor, 0, GetBlockIdIndex(FindOrAddWindowDef(1, c.width, 1000, id, 1)), grid, c.ec, 0,
                              0, 1);
    std::vector<WallOpening> openings;
    w->CollectOpenings(openings, 0, 0);
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].position, c.position) << c.ec;
    EXPECT_EQ(openings[0].length, c.length) << c.ec;
    o->Destroy();
  }
}

TEST_F(WallBody, ADoorOverhangingFromTheCollinearLineIsClippedToTheWall) {
  int id = 0;
  CZAVNode* before = AddNode(floor, 0, -3000, 0, 0, 0, 1);
  CZAVGrid* prev = AddGrid(floor, 0, before, a, nullptr, nullptr, 1);
  CZAVWall* w = Wall(grid);
  // 900 wide, near edge 2400 from the start of the line before: 300 mm reach into this wall.
  AddWindow(floor, 0, GetBlockIdIndex(FindOrAddWindowDef(1, 900, 2000, id, 1)), prev, 2400, 0, 0, 1);
  std::vector<WallOpening> openings;
  w->CollectOpenings(openings, 0, 0);
  ASSERT_EQ(openings.size(), 1u);
  EXPECT_EQ(openings[0].length, 300);
  EXPECT_EQ(openings[0].position, 151);
}

TEST_F(WallBody, ElevenOpeningsAreAllCutOut) {
  int id = 0;
  CZAVWall* w = Wall(grid);
  CZAVWindowDef* small = FindOrAddWindowDef(1, 300, 300, id, 1);
  for (int k = 0; k < 11; ++k) AddWindow(floor, 0, GetBlockIdIndex(small), grid, 100 + 500 * k, 900, 0, 1);
  const std::vector<Face> f = Faces(w, 1);
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[2].loops.size(), 12u);
}

TEST_F(WallBody, FixedColoursOfKinds31And32AndComputeOnlyAppendsNothing) {
  int id = 0;
  CZAVWall* w = Wall(grid, 0, FindOrAddWallDef(31, 200, 10, 5, id, 1));
  std::vector<Face> f = Faces(w, 1);
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(f[2].colour.rgb(), RGB(908749 & 0xFF, (908749 >> 8) & 0xFF, 908749 >> 16));
  w->ClearEntities();
  w->BuildMeshes(1, 1);
  EXPECT_EQ(w->GetCountofEntities(), 0);
}
