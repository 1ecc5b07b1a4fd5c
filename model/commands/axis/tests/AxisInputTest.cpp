// Axis input: the library's arrays become grid lines and arcs at the insertion point, labels
// name axes, cancelling anywhere changes nothing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include <ZAVNode.h>
#include <axis/ZAVAxis.h>
#include <core/ModelInput.h>
#include <grid/GridTolerances.h>
#include <testkit/answers.h>

#include "StoreyFixture.h"
#include "axisinput/AxisInput.h"

namespace {

namespace ans = zavplat::answers;

class AxisInput : public StoreyFixture {
 protected:
  void TearDown() override {
    SetAxisInputLibrary({});
    zavplat::ScriptedInput::Instance().Clear();
    StoreyFixture::TearDown();
  }
  int Count(int kind) const { return static_cast<int>(Live<CZAVEntity>(kind).size()); }
  static AxisInputData Items(std::vector<std::array<double, 5>> rows) {
    AxisInputData d;
    for (const auto& r : rows) {
      d.A.push_back(r[0]), d.B.push_back(r[1]), d.C.push_back(r[2]), d.D.push_back(r[3]), d.E.push_back(r[4]);
    }
    return d;
  }
};

TEST_F(AxisInput, CBelowFiveIsALineFromFiveOnAnArc) {
  struct Case { double c; bool arc; };
  for (const Case k : {Case{4.99, false}, Case{0, false}, Case{5, true}, Case{3000, true}}) {
    EXPECT_EQ(IsArcAxisItem(k.c), k.arc) << k.c;
  }
  AxisInputData d = Items({{0, 0, 4.99, 6000, 0}, {0, 0, 3000, 0, 90}});
  EXPECT_EQ(AddAxisNetwork(floor, d, m4vPoint3d(1000, 1000, 500), 0), 2);
  bool arcFound = false, lineFound = false;
  for (CZAVNode* n : Live<CZAVNode>(-1)) {
    double x, y, z;
    n->GetXYEon(x, y, z);
    lineFound |= std::fabs(x - 7000) < 1 && std::fabs(y - 1000) < 1;
    arcFound |= std::fabs(x - 1000) < 1 && std::fabs(y - 4000) < 1;
    EXPECT_DOUBLE_EQ(z, 0) << "the height of the insertion point counts on the spatial storey only";
  }
  EXPECT_TRUE(lineFound) << "line end at insertion + (6000, 0)";
  EXPECT_TRUE(arcFound) << "arc end at 90 degrees, radius 3000 about insertion";
  EXPECT_DOUBLE_EQ(GridTolerances.first, GetNodeMergeDistance()) << "point tolerance left at merge distance";
}

TEST_F(AxisInput, LabelsNameEveryAxisNearTheirLineFirstRecordWins) {
  CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
  CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
  CZAVNode* c = AddNode(floor, 0, 9000, 0, 0, 0, 1);
  CZAVNode* d = AddNode(floor, 0, 9000, 3000, 0, 0, 1);
  CZAVAxis* along = AddAxis(floor, 0, a, b, 0, L"x");
  CZAVAxis* collinear = AddAxis(floor, 0, b, c, 0, L"y");
  CZAVAxis* across = AddAxis(floor, 0, c, d, 0, L"z");
  std::vector<AxisLabelRecord> labels{{-500, 40, -100, 40, L"A"}, {0, 10, 0, 20, L"B"}, {9020, 500, 9020, 900, L"1"}};
  EXPECT_EQ(NameAxesByLabels(floor, labels, 50), 3);
  EXPECT_EQ(along->GetName(), CString(L"A")) << "first matching record";
  EXPECT_EQ(collinear->GetName(), CString(L"A")) << "a record may name several axes";
  EXPECT_EQ(across->GetName(), CString(L"1"));
  std::vector<AxisLabelRecord> far{{0, 60, 100, 60, L"F"}};
  EXPECT_EQ(NameAxesByLabels(floor, far, 50), 0);
  EXPECT_EQ(along->GetName(), CString(L"A")) << "no match keeps the name";
}

TEST_F(AxisInput, CancelAnywhereChangesNothing) {
  auto& in = zavplat::ScriptedInput::Instance();
  struct Case { int firstResult; bool answerAngle; bool answerPoint; int grids; };
  const Case cases[] = {
      {0, false, true, 0},  // the library's dialog cancelled
      {2, false, true, 0},  // an angle to pick, the pick cancelled
      {1, false, false, 0}, // no insertion point
      {2, true, true, 1},   // angle picked, then complete
  };
  for (const Case& k : cases) {
    in.Clear();
    int calls = 0;
    double angleSeen = -1;
    SetAxisInputLibrary([&](int, AxisInputData& d, int& result, double& angle) {
      ++calls;
      if (calls == 1) {
        d = Items({{0, 0, 0, 1000, 0}});
        result = k.firstResult;
      } else {
        angleSeen = angle;
        result = 1;
      }
    });
    if (k.answerAngle) in.Push(ans::Value(L"30"));
    else in.Push(ans::Key(27));
    if (k.answerPoint) in.Push(ans::Point(20000 * (&k - cases), 0));
    const int before = Count(-2);
    RunAxisInput(0);
    EXPECT_EQ(Count(-2) - before, k.grids) << (&k - cases);
    if (k.answerAngle) {
      EXPECT_NEAR(angleSeen, 30, 1e-9);
    }
  }
}

TEST_F(AxisInput, WithoutTheLibraryTheInputIsRefused) {
  zavplat::ScriptedInput::Instance().Push(ans::Point(0, 0));
  EXPECT_EQ(RunAxisInput(0), 0);
  EXPECT_EQ(Count(-2), 0);
}

}  // namespace
