// Plain grid drawing: curves wait on "temp-grid" until the grid is formed from them.
#include <gtest/gtest.h>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>

#include "StoreyFixture.h"
#include "draw/TempGridCurves.h"

namespace {

class TempGridCurves : public StoreyFixture {
 protected:
  int Count(int kind) const { return static_cast<int>(Live<CZAVEntity>(kind).size()); }
  // A drawn segment as the drawing command hands it over, then deleted by the command.
  static void Draw(double x1, double y1, double x2, double y2) {
    auto* drawn = new vDrawDbLine(m4vPoint3d(x1, y1, 0), m4vPoint3d(x2, y2, 0));
    CopyEntityToTempLayer(drawn);
    ForgetDrawnEntity(drawn);
    delete drawn;
  }
};

TEST_F(TempGridCurves, DrawingOnlyAddsCurvesUntilTheGridIsFormed) {
  Draw(0, 0, 6000, 0);
  Draw(3000, -3000, 3000, 3000);
  EXPECT_EQ(CountTempGridCurves(), 2);
  EXPECT_EQ(Count(-2), 0) << "no grid line yet";
  EXPECT_EQ(FormGridFromTempCurves(nullptr), 2);
  EXPECT_EQ(Count(-2), 4) << "both cut at their crossing";
  EXPECT_EQ(Count(-1), 5) << "a node at the crossing";
  EXPECT_EQ(CountTempGridCurves(), 0);
  EXPECT_EQ(FormGridFromTempCurves(nullptr), 0) << "nothing left to form";
}

TEST_F(TempGridCurves, RegistryNeverOutlivesTheCopyOrTheDrawnEntity) {
  const int before = TempCurveRegistrySize();
  vDrawDbLine kept(m4vPoint3d(0, 0, 0), m4vPoint3d(1000, 0, 0));
  CopyEntityToTempLayer(&kept);
  EXPECT_EQ(TempCurveRegistrySize(), before + 1);
  AbandonDrawnEntity(&kept);  // withdrawn: its copy goes, and so does its entry
  EXPECT_EQ(TempCurveRegistrySize(), before);
  EXPECT_EQ(CountTempGridCurves(), 0);
  AbandonDrawnEntity(&kept);  // a second withdrawal finds nothing
  CopyEntityToTempLayer(&kept);
  FormGridFromTempCurves(nullptr);  // the copy is taken: the entry goes with it
  EXPECT_EQ(TempCurveRegistrySize(), before);
}

}  // namespace
