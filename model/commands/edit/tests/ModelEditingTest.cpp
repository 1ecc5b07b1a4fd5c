// The model library's part of the editing commands: drawn curves edited on "temp-grid",
// picked references grouped by standard storey, stretch points.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <ZAVInsert.h>
#include <axis/ZAVAxis.h>
#include <core/EntityFactory.h>
#include <ZAVNode.h>
#include <draw/TempGridCurves.h>
#include <testkit/transcript.h>

#include "StoreyFixture.h"
#include "edit/ModelEditing.h"

namespace {

class DrawnCurveEdit : public StoreyFixture {
 protected:
  template <class T>
  T* OnTemp(T* e) {
    db->GetEntitytable()->CreateNewEntity(e, db->GetLayerTable()->Add(kTempGridLayer));
    return e;
  }
  m4vDbLine* Line(double x1, double y1, double x2, double y2) {
    return OnTemp(new m4vDbLine(m4vPoint3d(x1, y1, 0), m4vPoint3d(x2, y2, 0)));
  }
  m4vDbArc* Arc(double r, double fromDeg, double toDeg) {
    auto* a = new m4vDbArc;
    a->radius = r;
    a->startDeg = fromDeg;
    a->endDeg = toDeg;
    return OnTemp(a);
  }
  int LiveOnTemp() const {
    int n = 0;
    const auto* layer = db->GetLayerTable()->Find(kTempGridLayer);
    for (vDrawDbEntity* e : db->GetEntitytable()->zAll())
      n += !e->isErased() && layer && e->GetLayerId().GetIdindex() == layer->Getid().GetIdindex();
    return n;
  }
  static m4vMatrix3d Shift(double dx) {
    m4vMatrix3d m;
    m.SetToTranslation(m4vVector3d(dx, 0, 0));
    return m;
  }
};

TEST_F(DrawnCurveEdit, MoveTransformsInPlaceAndCopyAddsOnTheTemporaryLayer) {
  struct Case { int inPlace; int type; int liveAfter; double firstStartX; };
  const Case cases[] = {
      {1, kEditMove, 1, 1000},    // moved, no copy
      {1, kEditMirror, 1, 1000},  // mirror erasing the source: in place
      {0, kEditMirror, 2, 0},     // mirror keeping the source: a copy beside it
      {0, kEditCopy, 2, 0},
  };
  for (const Case& c : cases) {
    db->Clear();
    m4vDbLine* line = Line(0, 0, 6000, 0);
    std::vector<vDrawDbEntity*> objs{line};
    EditDrawnCurves(objs, Shift(1000), c.inPlace, c.type, nullptr, {});
    EXPECT_EQ(LiveOnTemp(), c.liveAfter) << c.type << "/" << c.inPlace;
    EXPECT_DOUBLE_EQ(line->start.x, c.firstStartX) << c.type << "/" << c.inPlace;
  }
}

TEST_F(DrawnCurveEdit, CopiesTakeTheClassOfTheirSourceAndFormGridLines) {
  m4vDbLine* line = Line(0, 0, 6000, 0);
  std::vector<vDrawDbEntity*> objs{line};
  for (int placement = 1; placement <= 3; ++placement)
    EditDrawnCurves(objs, []{ m4vMatrix3d m; m.SetToTranslation(m4vVector3d(0, 3000, 0)); return m; }(), 0,
                    kEditCopy, nullptr, {});
  EXPECT_EQ(LiveOnTemp(), 4);
  EXPECT_EQ(CountTempGridCurves(), 4);
  EXPECT_EQ(FormGridFromTempCurves(nullptr), 4);
}

TEST_F(DrawnCurveEdit, OffsetDeletesTheSourceOnlyWithTheEraseFlag) {
  for (int erase : {0, 1}) {
    db->Clear();
    m4vDbLine* line = Line(0, 0, 6000, 0);
    m4vDbLine offset(m4vPoint3d(0, 500, 0), m4vPoint3d(6000, 500, 0));
    std::vector<vDrawDbEntity*> pair{line, &offset};
    EditDrawnCurves(pair, m4vMatrix3d(), erase, kEditOffset, nullptr, {});
    EXPECT_EQ(line->isErased(), erase == 1);
    EXPECT_EQ(LiveOnTemp(), erase ? 1 : 2) << erase;
  }
}

TEST_F(DrawnCurveEdit, TrimReplacesALineByItsPieces) {
  m4vDbLine* line = Line(0, 0, 6000, 0);
  m4vDbLine a(m4vPoint3d(0, 0, 0), m4vPoint3d(2000, 0, 0)), b(m4vPoint3d(4000, 0, 0), m4vPoint3d(6000, 0, 0));
  std::vector<vDrawDbEntity*> one{line};
  EditDrawnCurves(one, m4vMatrix3d(), 1, kEditTrim, nullptr, {&a, &b});
  EXPECT_TRUE(line->isErased());
  EXPECT_EQ(CountTempGridCurves(), 2);
  EXPECT_EQ(FormGridFromTempCurves(nullptr), 2);
  EXPECT_EQ(static_cast<int>(Live<CZAVEntity>(-2).size()), 2);
}

TEST_F(DrawnCurveEdit, ExtendSetsLineEndsAndArcAnglesAndLeavesACircle) {
  m4vDbLine* line = Line(0, 0, 6000, 0);
  m4vDbArc* arc = Arc(3000, 0, 90);
  auto* circle = OnTemp(new m4vDbCircle);
  circle->radius = 1000;
  m4vDbLine longer(m4vPoint3d(0, 0, 0), m4vPoint3d(8000, 0, 0));
  m4vDbArc wider;
  wider.radius = 3000;
  wider.startDeg = 0;
  wider.endDeg = 135;
  std::vector<vDrawDbEntity*> l{line}, a{arc}, c{circle};
  EditDrawnCurves(l, m4vMatrix3d(), 1, kEditExtend, &longer, {});
  EditDrawnCurves(a, m4vMatrix3d(), 1, kEditExtend, &wider, {});
  EditDrawnCurves(c, m4vMatrix3d(), 1, kEditExtend, &longer, {});
  EXPECT_DOUBLE_EQ(line->end.x, 8000);
  EXPECT_DOUBLE_EQ(arc->endDeg, 135);
  EXPECT_DOUBLE_EQ(circle->radius, 1000);
  EXPECT_FALSE(circle->isErased());
}

TEST_F(DrawnCurveEdit, ModelReferencesAreNotDrawnCurvesAndAreGroupedByStoreyInIndexOrder) {
  CZAVBzcInfo* upper = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
  CZAVNode* low = AddNode(floor, 0, 0, 0, 0, 0, 1);
  CZAVNode* high = AddNode(upper, 0, 0, 0, 0, 0, 1);
  auto r1 = std::make_unique<CZAVInsert>(high, m4vMatrix3d());
  auto r2 = std::make_unique<CZAVInsert>(low, m4vMatrix3d());
  auto r3 = std::make_unique<CZAVInsert>(high, m4vMatrix3d());
  m4vDbLine* drawn = Line(0, 0, 1, 0);
  StoreyGrouping groups;
  GroupPickedByStorey({r1.get(), drawn, r2.get(), r3.get()}, groups);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups.begin()->first, GetBlockIdIndex(floor)) << "the lower storey index comes first";
  EXPECT_EQ(groups.begin()->second, std::vector<vDrawDbEntity*>{r2.get()});
  EXPECT_EQ(std::next(groups.begin())->second, (std::vector<vDrawDbEntity*>{r1.get(), r3.get()}))
      << "pick order kept";
  EXPECT_FALSE(IsDrawnCurve(r1.get()));
  EXPECT_TRUE(IsDrawnCurve(drawn));
}

TEST_F(DrawnCurveEdit, StoreyEditRunsTheGridEditOfThePickedNodes) {
  CZAVNode* n = AddNode(floor, 0, 0, 0, 0, 0, 1);
  CZAVInsert ref(n, m4vMatrix3d());
  EXPECT_EQ(RunStoreyGridEdit(floor, {&ref}, Shift(700), 1, 1, kEditMove, {}, {}, 0, {}, nullptr, {}, nullptr), 1);
  double x, y;
  n->GetXY(x, y);
  EXPECT_DOUBLE_EQ(x, 700);
  EXPECT_EQ(RunStoreyGridEdit(floor, {}, Shift(700), 1, 1, kEditMove, {}, {}, 0, {}, nullptr, {}, nullptr), 0)
      << "nothing picked on the storey: no run";
}

TEST(StretchPoints, PointsCloserThanTenAreOne) {
  struct Case { double gap; std::size_t points; };
  for (const Case c : {Case{9.9, 1}, Case{10.0, 2}, Case{0, 1}}) {
    std::vector<m4vStretchVertices> v(3);
    v[0].points = {m4vPoint3d(0, 0, 0), m4vPoint3d(500, 0, 0)};
    v[1].points = {};  // no vertex inside the window: not offered
    v[2].points = {m4vPoint3d(0, 0, c.gap)};
    std::vector<m4vPoint3d> out{m4vPoint3d(1, 2, 3)};
    CollectStretchPoints(v, out);
    EXPECT_EQ(out.size(), c.points) << c.gap;
    EXPECT_DOUBLE_EQ(out[0].x, 0) << "the list is built anew";
  }
}

}  // namespace

namespace {

// Spatial axes: a move transforms both ends, a copy makes a new axis first, extend and trim
// take the plan ends of the result curve and keep the heights.
TEST_F(DrawnCurveEdit, SpatialAxesAreMovedCopiedAndReEnded) {
  CZAVBzcInfo* space = project->GetSpaceBzc() ? project->GetSpaceBzc() : AddSpaceBzc();
  ASSERT_NE(space, nullptr);
  CZAVAxis3D* axis = AddAxis3D(space, 0, 0, 0, 100, 1000, 0, 200, 0);
  ASSERT_NE(axis, nullptr);
  CZAVInsert ref(axis, m4vMatrix3d());
  EditSpatialAxes(space, {&ref}, Shift(700), kEditMove, 1, nullptr);
  EXPECT_DOUBLE_EQ(axis->GetStart().x, 700);
  EXPECT_DOUBLE_EQ(axis->GetEnd().x, 1700);
  const std::size_t before = space->GetGroup(-6) ? space->GetGroup(-6)->zIds().size() : 0;
  EditSpatialAxes(space, {&ref}, Shift(700), kEditCopy, 0, nullptr);
  EXPECT_EQ(space->GetGroup(-6)->zIds().size(), before + 1);
  EXPECT_DOUBLE_EQ(axis->GetStart().x, 700) << "the copied axis stays";
  m4vDbLine result(m4vPoint3d(-500, 0, 0), m4vPoint3d(3000, 0, 0));
  EditSpatialAxes(space, {&ref}, m4vMatrix3d(), kEditExtend, 1, &result);
  EXPECT_DOUBLE_EQ(axis->GetStart().x, -500);
  EXPECT_DOUBLE_EQ(axis->GetEnd().x, 3000);
  EXPECT_DOUBLE_EQ(axis->GetEnd().z, 200);
  EditSpatialAxes(space, {&ref}, m4vMatrix3d(), kEditTrim, 1, nullptr);
  EXPECT_DOUBLE_EQ(axis->GetEnd().x, 3000) << "no result curve: unchanged";
}

}  // namespace
