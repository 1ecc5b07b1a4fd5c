// Member drawing through the grid engine, and the side of a point to a grid line.
#include <gtest/gtest.h>

#include <cmath>

#include <GlobalOtherInfo.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <core/EntityFactory.h>
#include <grid/GridTolerances.h>
#include <wall/ZAVWall.h>

#include "StoreyFixture.h"
#include "arrange/ArrangeParameters.h"
#include "arrange/Prototype.h"
#include "draw/MemberDrawing.h"
#include "draw/PointSide.h"

#include <QControlBar.h>
#include <controls/ControlNeighbours.h>
#include <core/ModelInput.h>
#include <zavshost.h>

namespace {

class MemberDrawing : public StoreyFixture {
 protected:
  void Begin(int kind, const wchar_t* words) {
    BeginMemberDrawing(kind);
    CString error;
    ASSERT_TRUE(ApplyArrangeParameters(g_prototypeEntity, words, error));
  }
  int Count(int kind) const { return static_cast<int>(Live<CZAVEntity>(kind).size()); }
};

// While drawing, only nodes, grid lines, walls and filler walls can be picked; the end of the
// drawing releases the locks, closes the dialog and the bar and deletes the prototype.
TEST_F(MemberDrawing, DrawingModeLocksLayersAndShowsTheBarUntilItEnds) {
  m4vDbLayerTable* t = db->GetLayertable();
  const m4vUniqueID grid = GetOrCreateKindLayer(-2, 0, 0), beam = GetOrCreateKindLayer(12, 0, 0);
  BeginMemberDrawing(12);
  QControlBar* bar = QGetControlBar(zavctl::GetDefinitionManagerWnd());
  EXPECT_TRUE(QIsVisible(bar));
  EXPECT_EQ(GetArrParaDialogKind(), 12);
  EXPECT_TRUE(t->GetLayer(grid)->isPickable());
  EXPECT_FALSE(t->GetLayer(beam)->isPickable());
  EndMemberDrawing();
  EXPECT_FALSE(QIsVisible(bar));
  EXPECT_EQ(GetArrParaDialogKind(), 0);
  EXPECT_EQ(g_prototypeEntity, nullptr);
  EXPECT_TRUE(t->GetLayer(beam)->isPickable());
}

TEST_F(MemberDrawing, WallAcrossAWallCutsBoth) {
  Begin(1, L"t=200");
  EXPECT_EQ(AddLineMemberBetweenPoints({0, 0, 0}, {6000, 0, 0}), 1);
  EXPECT_EQ(AddLineMemberBetweenPoints({3000, -3000, 0}, {3000, 3000, 0}), 2);
  EXPECT_EQ(Count(-1), 5);
  EXPECT_EQ(Count(-2), 4);
  EXPECT_EQ(Count(1), 4);  // the first wall is carried onto both pieces
}

TEST_F(MemberDrawing, BeamAlongExistingGridLinesUsesThemAndUpdatesOverlappingBeams) {
  Begin(12, L"b=300 h=600");
  AddLineMemberBetweenPoints({0, 0, 0}, {3000, 0, 0});
  AddLineMemberBetweenPoints({3000, 0, 0}, {6000, 0, 0});
  ASSERT_EQ(Count(12), 2);
  Begin(12, L"b=300 h=500 ez1=-200 ez2=-200");
  EXPECT_EQ(AddLineMemberBetweenPoints({0, 0, 200}, {6000, 0, 0}), 2);  // z flattened
  EXPECT_EQ(Count(-2), 2);
  EXPECT_EQ(Count(12), 2);
  Begin(12, L"b=300 h=500 ez1=-1500 ez2=-1500");
  AddLineMemberBetweenPoints({0, 0, 0}, {6000, 0, 0});
  EXPECT_EQ(Count(12), 4);  // clearly lower: a second beam on each
}

TEST_F(MemberDrawing, NothingWithoutDefinitionOrForADegenerateArc) {
  BeginMemberDrawing(12);
  EXPECT_EQ(AddLineMemberBetweenPoints({0, 0, 0}, {6000, 0, 0}), 0);
  EXPECT_EQ(Count(-2), 0);
  Begin(12, L"b=300 h=600");
  EXPECT_EQ(AddDrawnArc({0, 0, 0}, 5000, 1.0, 1.0), 0);
  EXPECT_EQ(AddDrawnArc({0, 0, 0}, 5000, 0.0, 2 * M_PI - 1e-6), 0);
  EXPECT_EQ(Count(-2), 0);
  EXPECT_EQ(AddDrawnArc({0, 0, 0}, 5000, 0.0, M_PI / 2), 1);
  EXPECT_EQ(Count(-2), 1);
}

TEST(PointSideOfCurve, TheFiveRules) {
  struct Case {
    double x1, y1, r, x2, y2, px, py;
    int side;
  } cases[] = {
      {0, 0, 0, 1000, 0, 500, 0, 1},       // on a horizontal line
      {0, 0, 0, 3, 1000, -10, 500, 1},     // near-vertical, point left
      {0, 0, 0, 3, 1000, 10, 500, -1},
      {3, 0, 0, 0, 1000, 3, 500, -1},      // start x equal to the point's
      {0, 0, 1000, 0, 0, 1000, 0, -1},     // on the arc
      {0, 0, 1000, 0, 0, 1000.5, 0, 1},
      {0, 0, 0.5, 1000, 0, 500, -1, -1},   // radius 0.5: straight
  };
  for (const Case& c : cases) {
    int side = 7;
    GetPointSideOfCurve(c.x1, c.y1, c.r, c.x2, c.y2, c.px, c.py, side);
    EXPECT_EQ(side, c.side) << c.px << "," << c.py;
  }
}

TEST_F(MemberDrawing, SideByMissingGridIdIsZero) {
  int side = 5;
  GetPointSideOfGridById(987654, {0, 0, 0}, side);
  EXPECT_EQ(side, 0);
}

}  // namespace
