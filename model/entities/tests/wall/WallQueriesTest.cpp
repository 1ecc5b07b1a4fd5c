// Geometric queries of a wall: slope and heights, end elevations with node offsets, local axes,
// side elevation corners, bottom midpoint and clear length between end members.
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/ColumnCreators.h>
#include <core/EntityFactory.h>
#include <core/WallOpeningCreators.h>
#include <column/ZAVColumn.h>
#include <definitions/ZAVColumnDef.h>
#include <defservices/DefinitionReuse.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>

#include "ModelTestSupport.h"
#include "wall/WallFixture.h"

namespace {

class WallQueries : public zavtest::WallFixture {
 protected:
  void SetUp() override {
    WallFixture::SetUp();
    a->SetEon(100);
    wall = AddWall(floor, 0, defIndex, grid, 0, 0, 0, 0, 1);
  }
  CZAVWall* wall = nullptr;
};

}  // namespace

TEST_F(WallQueries, SlopeAndHeights) {
  wall->SetEA1(310);
  EXPECT_EQ(wall->GetHeightAtStart(), 3100);
  EXPECT_DOUBLE_EQ(wall->GetSlope(), 0.1);
  EXPECT_DOUBLE_EQ(wall->GetHeightPerOffset(), 10.0);
  wall->SetEZ(3100);  // no height left: no slope instead of a division by zero
  EXPECT_EQ(wall->GetSlope(), 0);
  wall->SetEA1(0);
  EXPECT_EQ(wall->GetHeightPerOffset(), 0);
  wall->SetEZNegated(40);
  EXPECT_EQ(wall->GetNegatedEZ(), 40);
}

TEST_F(WallQueries, EndElevationsWithNodeOffsets) {
  wall->SetEndElevations(10, 20);
  int s = 0, e = 0;
  wall->GetEndElevations(s, e, true);
  EXPECT_EQ(s, 110);
  EXPECT_EQ(e, 20);
  wall->GetEndElevations(s, e, false);
  EXPECT_EQ(s, 10);
  wall->SetGridIndex(-1);
  wall->GetEndElevations(s, e, true);
  EXPECT_EQ(s + e, 0);
}

TEST_F(WallQueries, AxesCornersAndMidpoint) {
  m4vVector3d n, along, up;
  ASSERT_TRUE(wall->GetLocalAxes(n, along, up));
  EXPECT_NEAR(along.x, 1, 1e-9);
  EXPECT_NEAR(up.z, 1, 1e-9);
  EXPECT_NEAR(std::fabs(n.y), 1, 1e-9);
  wall->SetPlacement({150, 0, 0, 0, 1, 50, 300, 0, 0});
  std::vector<m4vPoint3d> c;
  wall->GetElevationCorners(c);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_NEAR(c[0].y, 150, 1e-9);
  EXPECT_NEAR(c[0].z, 3000, 1e-9);
  EXPECT_NEAR(c[1].x, -300, 1e-9);
  EXPECT_NEAR(c[1].y, 200, 1e-9);
  EXPECT_NEAR(c[1].z, 0, 1e-9);
  double x = 0, y = 0;
  ASSERT_TRUE(wall->GetBottomMidPoint(x, y));
  EXPECT_NEAR(x, 3000, 1e-9);
  EXPECT_NEAR(y, 50, 1e-9);
}

TEST_F(WallQueries, ClearLengthTakesOffColumnsAndCrossingMembers) {
  EXPECT_DOUBLE_EQ(wall->GetClearLength(), 6000);
  CZAVNode* up = AddNode(floor, 0, 6000, 4000, 0, 0, 1);
  CZAVGrid* cross = AddGrid(floor, 0, b, up, nullptr, nullptr, 1);
  AddWall(floor, 0, defIndex, cross, 0, 0, 0, 0, 1);
  EXPECT_DOUBLE_EQ(wall->GetClearLength(), 5900);
  EXPECT_EQ(wall->GetTag(), 250);
  int id = 0;
  auto* def = FindOrAddColumnDef(1, 400, 600, 0, 0, 0, 0, 0, 6, 0, id, 1, L"");
  CZAVColumn* col = AddColumn(floor, 0, GetBlockIdIndex(def), a, 0, 0, 0, 90.0, 1);
  ASSERT_NE(col, nullptr);
  // Turned by 90 degrees against the line: the column's y size (600) lies along the wall.
  EXPECT_DOUBLE_EQ(wall->GetClearLength(), 6000 - (600 + 200) / 2.0);
}

TEST_F(WallQueries, LineFromTheGridAndTheOwnLineKeptApart) {
  double line[5];
  wall->GetLine(line);
  EXPECT_EQ(line[3], 6000);
  EXPECT_EQ(line[2], 0);
  EXPECT_FALSE(wall->IsArchitectural());
  wall->SetStoredLine({10, 20, 0}, {30, 40, 0});
  wall->GetStoredLine(line);
  EXPECT_EQ(line[0], 10);
  EXPECT_EQ(line[4], 40);
  wall->SetStoredArc({0, 0, 0}, 500, 0, 90);
  wall->GetStoredLine(line);
  EXPECT_EQ(line[2], 500);
  m4vPoint3d s, e;
  wall->GetStoredStraightPoints(s, e);
  EXPECT_EQ(e.x, 30);
  wall->SetGridIndex(-1);
  wall->GetLine(line);
  EXPECT_EQ(line[3], 0);
}
