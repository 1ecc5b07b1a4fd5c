// The sketch on "temp-grid" turned into grid lines by the temporary-curve algorithm.
#include <core/ModelInput.h>
#include <testkit/transcript.h>

#include "GridFixture.h"
#include "grid/sketch/AlgorithmGridTmpCurve.h"

namespace {

class GridSketch : public GridFixture {
 protected:
  // Puts an entity of the framework onto the sketch layer.
  static void Sketch(vDrawDbEntity* e) {
    m4vDataBase* d = m4vDbAdministrator::GetWorkingDataBase();
    d->GetEntitytable()->CreateNewEntity(e, d->GetLayerTable()->Add(kTempGridLayer));
  }
  static vDrawDbEntity* Circle(double r) {
    auto* c = new m4vDbCircle();
    c->center = m4vPoint3d(20000, 0, 0);
    c->radius = r;
    return c;
  }
  int Count(int kind) const { return static_cast<int>(Live<CZAVEntity>(kind).size()); }
};

// A rectangle shares its corners; a text, a line of length 0 and a circle below radius 50 add
// nothing; the layer is empty after. A circle becomes three arcs about one centre node.
TEST_F(GridSketch, SketchBecomesGridLinesAndIsConsumed) {
  EXPECT_EQ(CAlgorithmGrid_TmpCurve::HasSketch(), 0);
  {
    CAlgorithmGrid_TmpCurve alg(floor);
    EXPECT_EQ(alg.Run(1), 0) << "no layer";
  }
  auto* rect = new m4vDbRect();
  rect->points = {m4vPoint3d(0, 0, 0), m4vPoint3d(6000, 0, 0), m4vPoint3d(6000, 4000, 0), m4vPoint3d(0, 4000, 0)};
  Sketch(rect);
  Sketch(new vDrawDbText());
  Sketch(new m4vDbLine(m4vPoint3d(100, 100, 0), m4vPoint3d(100, 100, 0)));
  Sketch(Circle(40));
  EXPECT_EQ(CAlgorithmGrid_TmpCurve::HasSketch(), 1);
  {
    CAlgorithmGrid_TmpCurve alg(floor);
    EXPECT_EQ(alg.Run(1), 1);
  }
  EXPECT_EQ(Count(-2), 4);
  EXPECT_EQ(Count(-1), 4);
  EXPECT_EQ(CAlgorithmGrid_TmpCurve::HasSketch(), 0);
  Sketch(Circle(3000));
  CAlgorithmGrid_TmpCurve(floor).Run(1);
  EXPECT_EQ(Count(-2), 7);
  EXPECT_EQ(Count(-1), 8);  // three on the circle and its centre
}

// The run cuts with the project's merge distance (snap no larger) and puts both back after.
TEST_F(GridSketch, DistancesFollowTheProjectDuringTheRunOnly) {
  struct Row {
    int projectMerge;
    double snapDuring;
  };
  for (const Row& r : {Row{3, 3.0}, Row{80, 5.0}}) {
    SCOPED_TRACE(r.projectMerge);
    project->GetInfoBlock()->SetDE(r.projectMerge);
    {
      CAlgorithmGrid_TmpCurve alg(floor);
      EXPECT_EQ(GridTolerances.first, r.snapDuring);
      EXPECT_EQ(GridTolerances.second, r.projectMerge);
    }
    EXPECT_EQ(GridTolerances.first, 5.0);
    EXPECT_EQ(GridTolerances.second, 50.0);
  }
}

// Without a sketch a run re-reads the storey and re-cuts it: two grids made crossing without a
// node are cut into four.
TEST_F(GridSketch, RunWithoutSketchRecutsTheStorey) {
  Grid(Node(0, 0), Node(6000, 0));
  Grid(Node(3000, -3000), Node(3000, 3000));
  EXPECT_EQ(CAlgorithmGrid_TmpCurve(floor).Run(1), 0);
  EXPECT_EQ(Count(-2), 2);
  EXPECT_EQ(CAlgorithmGrid_TmpCurve(floor).Run(0), 1);
  EXPECT_EQ(Count(-2), 4);
}

}  // namespace
