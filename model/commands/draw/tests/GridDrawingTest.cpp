// Grid drawing of every curve class: what reaches the grid network when the temporary curves
// are formed, and node drawing.
#include <gtest/gtest.h>

#include <ZAVNode.h>
#include <commands/CmdServices.h>
#include <plugin/ProjectServices.h>
#include <testkit/answers.h>

#include "StoreyFixture.h"
#include "draw/GridDrawing.h"
#include "draw/TempGridCurves.h"

namespace {

class GridDrawing : public StoreyFixture {
 protected:
  int Count(int kind) const { return static_cast<int>(Live<CZAVEntity>(kind).size()); }
  static void SetArc(vDrawDbArc& a, double r, double fromDeg, double toDeg) {
    a.center = m4vPoint3d(10000, 10000, 0);
    a.radius = r;
    a.startDeg = fromDeg;
    a.endDeg = toDeg;
  }
};

TEST_F(GridDrawing, SmallCirclesAndDegenerateArcsAreDropped) {
  struct Case { const char* what; double r, from, to; bool circle; bool grids; };
  const Case cases[] = {
      {"circle r 49.9", 49.9, 0, 360, true, false},
      {"circle r 50", 50, 0, 360, true, true},
      {"arc 359.995", 3000, 0, 359.995, false, false},
      {"arc 0.005", 3000, 10, 10.005, false, false},
      {"arc 90", 3000, 0, 90, false, true},
  };
  for (const Case& c : cases) {
    db->Clear();
    delete project;
    project = zavtest::NewBoundProject();
    floor = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
    project->SetCurrentBzcId(floor->GetID());
    m4vDbCircle circle;
    m4vDbArc arc;
    SetArc(circle, c.r, 0, 360);
    SetArc(arc, c.r, c.from, c.to);
    const vDrawDbEntity* drawn = c.circle ? static_cast<vDrawDbEntity*>(&circle) : &arc;
    ASSERT_NE(CopyEntityToTempLayer(drawn), nullptr) << c.what;
    ForgetDrawnEntity(drawn);
    EXPECT_EQ(FormGridFromTempCurves(nullptr), 1) << c.what << ": the curve is taken either way";
    EXPECT_EQ(Count(-2) > 0, c.grids) << c.what;
  }
}

TEST(ArcSweep, WithinAHundredthOfADegreeOfZeroOr360IsDegenerate) {
  struct Case { double from, to; bool degenerate; };
  for (const Case c : {Case{0, 0.0099, true}, Case{0, 0.01, false}, Case{0, 359.9901, true}, Case{0, 359.98, false},
                       Case{90, -269.995, true}, Case{350, 10, false}}) {
    EXPECT_EQ(ArcSweepIsDegenerate(c.from, c.to), c.degenerate) << c.from << " " << c.to;
  }
}

TEST_F(GridDrawing, RectanglesAndPolylinesBecomeTheirSides) {
  m4vDbRect rect;
  rect.points = {m4vPoint3d(0, 0, 0), m4vPoint3d(6000, 0, 0), m4vPoint3d(6000, 3000, 0), m4vPoint3d(0, 3000, 0)};
  m4vDb2dPolyLine open;
  open.points = {m4vPoint3d(0, 6000, 0), m4vPoint3d(6000, 6000, 0), m4vPoint3d(6000, 6000, 0), m4vPoint3d(6000, 9000, 0)};
  CopyEntityToTempLayer(&rect);
  CopyEntityToTempLayer(&open);
  ForgetDrawnEntity(&rect);
  ForgetDrawnEntity(&open);
  EXPECT_EQ(FormGridFromTempCurves(nullptr), 2);
  EXPECT_EQ(Count(-2), 6) << "four closed sides, two open pieces (a repeated point gives none)";
  EXPECT_EQ(Count(-1), 7);
}

TEST_F(GridDrawing, OtherClassesAreNotCopied) {
  vDrawDbEllipse ellipse;
  vDrawDbPoint point;
  EXPECT_EQ(CopyEntityToTempLayer(&ellipse), nullptr);
  EXPECT_EQ(CopyEntityToTempLayer(&point), nullptr);
  EXPECT_EQ(ConvertDrawnEntity(&ellipse, m4vUniqueID()), 0);
  EXPECT_EQ(CountTempGridCurves(), 0);
}

TEST_F(GridDrawing, NodesTakeTheHeightTheirCommandGives) {
  CZAVBzcInfo* spatial = AddSpaceBzc();
  ASSERT_NE(spatial, nullptr);
  struct Case { int which; double z; CZAVBzcInfo* storey; int eon; };
  const Case cases[] = {
      {0, 1234.9, floor, 0},      // "zav_node" outside the spatial module: height 0
      {1, 1234.9, nullptr, 1234}, // "zav_node" in the spatial module: spatial storey, truncated
      {2, 1234.9, floor, 1234},   // "zav_node3d": current storey, truncated
      {2, -20.7, floor, -20},
  };
  double x = 0;
  for (const Case& c : cases) {
    x += 1000;
    const m4vPoint3d p(x, 0, c.z);
    CZAVNode* n = c.which == 2 ? PlaceDrawnNode3D(p) : PlaceDrawnNode(p, c.which);
    ASSERT_NE(n, nullptr) << c.which;
    EXPECT_EQ(n->GetEon(), c.eon) << c.which << " " << c.z;
    EXPECT_EQ(n->GetStdFloorInfo(), c.storey ? c.storey : spatial) << c.which;
  }
}

}  // namespace

namespace {

// Storeys edited together: the fixture's storey is current, `other` is the one further storey.
class StoreysEditedTogether : public zavcmd::CmdServices {
 public:
  StoreysEditedTogether(CModelProject* p, CZAVBzcInfo* other, int skip) : project_(p), other_(other), skip_(skip) {}
  int HasProjectName() override { return 1; }
  int GetInterStoreyEditCount() override { return 1; }
  int StepInterStoreyEdit(int i, int keptId) override {
    project_->SetCurrentBzcId(i == 0 ? keptId : other_->GetID());
    return i == 0 ? 0 : skip_;
  }

 private:
  CModelProject* project_;
  CZAVBzcInfo* other_;
  int skip_;
};

class GridDrawingTogether : public GridDrawing {
 protected:
  int CountOn(CZAVBzcInfo* s, int kind) const {
    m4vDbGroup* g = s->GetGroup(kind);
    int n = 0;
    if (g)
      for (const m4vUniqueID& uid : g->zIds())
        if (auto* e = project->GetById<CZAVEntity>(uid); e && !e->isErased()) ++n;
    return n;
  }
};

TEST_F(GridDrawingTogether, OtherStoreysGetGridLinesAtOnceTheCurrentOneATemporaryCurve) {
  CZAVBzcInfo* other = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
  struct Case { const char* what; double r; int skip; int otherGrids; };
  const Case cases[] = {{"line", 0, 0, 1}, {"skipped storey", 0, 1, 0}, {"circle r 40", 40, 0, 0}};
  for (const Case& c : cases) {
    StoreysEditedTogether svc(project, other, c.skip);
    zavcmd::CmdServices* old = zavcmd::SetServices(&svc);
    const int before = CountOn(other, -2), temp = CountTempGridCurves();
    m4vDbLine line(m4vPoint3d(0, 0, 0), m4vPoint3d(6000, 0, 0));
    m4vDbCircle circle;
    circle.radius = c.r;
    vDrawDbEntity* drawn = c.r > 0 ? static_cast<vDrawDbEntity*>(&circle) : &line;
    EXPECT_EQ(ConvertDrawnEntity(drawn, m4vUniqueID()), 1) << c.what;
    ForgetDrawnEntity(drawn);
    zavcmd::SetServices(old);
    EXPECT_EQ(CountTempGridCurves(), temp + 1) << c.what << ": a temporary curve on the current storey";
    EXPECT_EQ(CountOn(other, -2) - before, c.otherGrids) << c.what;
    EXPECT_EQ(CModelProject::GetCurrentBzc(), floor) << c.what << ": the current storey is current again";
    FormGridFromTempCurves(floor);
  }
}

}  // namespace

namespace {

TEST_F(GridDrawing, AWithdrawnChainSegmentLosesItsTemporaryCopy) {
  namespace ans = zavplat::answers;
  zavsvc::SetProjectFileName(L"draw-test");
  for (const auto& a : {ans::Point(0, 0), ans::Point(6000, 0), ans::Point(6000, 3000), ans::Value(L"U"),
                        ans::Key(13)})
    zavplat::ScriptedInput::Instance().Push(a);
  const int before = TempCurveRegistrySize();
  m4vInterfaceMgr::RunCmdFromName(L"zav_line2ps");
  zavplat::ScriptedInput::Instance().Clear();
  zavsvc::SetProjectFileName(L"");
  EXPECT_EQ(CountTempGridCurves(), 1);
  EXPECT_EQ(TempCurveRegistrySize(), before) << "entries go with the run's segments";
}

}  // namespace
