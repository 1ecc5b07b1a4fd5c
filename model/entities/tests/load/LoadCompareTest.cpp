// Load comparison with a second project (definitions within 0.02, case, moving path within
// 0.01), the rank of a slab load among the loads lying on top of it, and a load moved with a
// copy of its host; the label texts by shape.
#include <gtest/gtest.h>

#include <vector>

#include <ZAVNode.h>
#include <core/LoadCreators.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>

#include "beam/BeamTestSupport.h"

namespace {

class LoadCompare : public beamtest::BeamProject {
 protected:
  CZAVLoadDef* Def(int shape, double a, double b = 0) {
    const double v[7] = {double(shape), a, b, 0, 0, 0, 0};
    return Register(new CZAVLoadDef(65, NormaliseNewId(0), v));
  }
  CZAVLoad* NewLoad(CZAVEntity* target, CZAVEntity* def, int loadCase) {
    return AddLoad(floor, 0, loadCase, GetBlockIdIndex(def), GetBlockIdIndex(target), 1);
  }
  static std::vector<zavND::clsPoint3d> Path(double lastZ) {
    std::vector<zavND::clsPoint3d> p(3);
    p[1].x = 1000;
    p[2].x = 2000;
    p[2].z = lastZ;
    return p;
  }
};

TEST_F(LoadCompare, DifferencesByDefinitionCaseAndPath) {
  struct Case {
    double value2;
    int case2;
    double pathZ2;
    std::vector<CString> diffs;
  };
  const Case cases[] = {
      {5.015, 1, 0, {}},
      {5.025, 1, 0, {L"荷载定义不同"}},
      {5, 2, 0, {L"荷载工况不同"}},
      {5, 78, 0.02, {L"移动荷载不同"}},
      {5, 78, 0.005, {}},
  };
  CZAVNode* n = Node(0, 0);
  for (const Case& k : cases) {
    CZAVLoad* a = NewLoad(n, Def(1, 5), k.case2 == 78 ? 78 : 1);
    CZAVLoad* b = NewLoad(n, Def(1, k.value2), k.case2);
    a->SetMovingLoadVertices(Path(0));
    b->SetMovingLoadVertices(Path(k.pathZ2));
    std::vector<CString> diffs{L"stale"};
    EXPECT_EQ(a->CompareWithProject(b, diffs, nullptr), k.diffs.empty() ? 1 : 0) << k.value2 << " " << k.case2;
    EXPECT_EQ(diffs, k.diffs) << k.value2 << " " << k.case2;
    EXPECT_EQ(a->IsSameLoadAs(b), k.diffs.empty()) << k.value2 << " " << k.case2;
  }
  std::vector<CString> diffs;
  EXPECT_EQ(NewLoad(n, Def(1, 5), 1)->CompareWithProject(n, diffs, nullptr), 0);
  EXPECT_TRUE(diffs.empty());
}

TEST_F(LoadCompare, CoincidentSlabLoadsRankInListOrder) {
  CZAVNode* n = Node(0, 0);
  auto point = [&](int dx, double angle) {
    CZAVLoad* l = NewLoad(n, Def(74, 5), 1);
    l->SetParams4(0, dx, 0, angle);
    return l;
  };
  CZAVLoad* first = point(100, 30);
  CZAVLoad* second = point(105, 30.4);  // the angle is compared rounded
  point(100, 30);
  CZAVLoad* away = point(115, 30);
  EXPECT_EQ(first->CountCoincidentSlabLoads(first->GetID(), 74), 1);
  EXPECT_EQ(second->CountCoincidentSlabLoads(second->GetID(), 74), 2);
  EXPECT_EQ(away->CountCoincidentSlabLoads(away->GetID(), 74), 1);
  EXPECT_EQ(first->CountCoincidentSlabLoads(999999, 74), 1);
  // Line loads drawn A-B and B-A coincide.
  auto line = [&](int x1, int x2) {
    CZAVLoad* l = NewLoad(n, Def(71, 5), 1);
    const double p[5] = {0, double(x1), 0, double(x2), 0};
    l->SetParams5(p);
    return l;
  };
  line(0, 3000);
  CZAVLoad* back = line(3005, 0);
  EXPECT_EQ(back->CountCoincidentSlabLoads(back->GetID(), 71), 2);
}

}  // namespace

namespace {

class LoadTransform : public LoadCompare {};

TEST_F(LoadTransform, MovesPathsAndReanchorsSlabLoads) {
  m4vMatrix3d m;
  m.Rotate(3.14159265358979323846 / 2, m4vVector3d(0, 0, 1));
  m.Translate(m4vVector3d(1000, 0, 0));
  CZAVNode* n = Node(0, 0);
  CZAVLoad* moving = NewLoad(n, Def(78, 5), 78);
  moving->SetMovingLoadVertices(Path(300));
  CZAVLoad* copy = NewLoad(n, Def(78, 5), 78);
  copy->ApplyTransform(0, m, 90, m4vPoint3d(0, 0, 0), moving);
  std::vector<zavND::clsPoint3d> path;
  copy->GetMovingLoadVertices(path);
  ASSERT_EQ(path.size(), 3u);
  EXPECT_NEAR(path[2].x, 1000, 1e-9);
  EXPECT_NEAR(path[2].y, 2000, 1e-9);
  EXPECT_NEAR(path[2].z, 300, 1e-9);

  CZAVLoad* point = NewLoad(n, Def(74, 5), 1);
  point->SetParams4(0, 100, 50, 30);
  CZAVLoad* turned = NewLoad(n, Def(74, 5), 1);
  turned->ApplyTransform(0, m, 90, m4vPoint3d(2000, 0, 0), point);
  double p[5];
  turned->GetParams5(p);
  EXPECT_NEAR(p[1], -50, 1e-9);
  EXPECT_NEAR(p[2], 100, 1e-9);
  EXPECT_NEAR(p[3], 120, 1e-9);

  CZAVLoad* line = NewLoad(n, Def(71, 5), 1);
  const double lp[5] = {0, 0, 0, 3000, 0};
  line->SetParams5(lp);
  line->ApplyTransform(0, m, 90, m4vPoint3d(0, 0, 0), nullptr);
  line->GetParams5(p);
  EXPECT_NEAR(p[3], 0, 1e-9);
  EXPECT_NEAR(p[4], 3000, 1e-9);
}

}  // namespace

namespace {

class LoadLabelText : public LoadCompare {};

TEST_F(LoadLabelText, ByShapeAndIndex) {
  struct Case {
    int shape;
    double p1, p2;
    int index;
    const wchar_t* text;
  };
  const Case cases[] = {
      {1, -8, 0, 0, L"8"},          {11, 5, 8, 0, L"5*8"},      {11, 5, 8, 2, L"8"},
      {11, 5, 8, 3, L"kept"},       {75, 2, 4.5, 0, L"4.5-2"},  {78, 100, 2.5, 0, L"100.00*2.50"},
      {9, 1, 2, 0, L"kept"},
  };
  CZAVNode* n = Node(0, 0);
  for (const Case& k : cases) {
    CString text = L"kept";
    NewLoad(n, Def(k.shape, k.p1, k.p2), 1)->GetLabelText(k.index, text);
    EXPECT_EQ(text, CString(k.text)) << k.shape << " " << k.index;
  }
  const double node[7] = {5, 0, 0, 0, 0, 0, -30};
  CString text;
  NewLoad(n, Register(new CZAVLoadDef(-1, NormaliseNewId(0), node)), 1)->GetLabelText(0, text);
  EXPECT_EQ(text, CString(L"P=5 Ang=30 "));
}

}  // namespace
