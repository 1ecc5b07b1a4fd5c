// Wall embedded parts and their definitions: ranges and centres along the line, thickness, the
// centre point on either face, stored forms, comparison, relations and the faces that show them.
#include <opening/ZAVWallYMJ.h>
#include <opening/ZAVWallYMJDef.h>

#include <memory>

#include "wall/WallFixture.h"

using zavtest::Load;
using zavtest::Store;

namespace {

class WallYmj : public zavtest::WallFixture {
 protected:
  CZAVWallYMJ* Part(int width, int ec, int side = 1, int depth = 50) {
    int id = 0;
    return AddWallYmj(floor, 0, GetBlockIdIndex(FindOrAddWallYmjDef(1, width, 300, depth, 20, id, 1)), grid, ec, 500,
                      side, 1);
  }
};

}  // namespace

TEST(WallYmjDefinition, StoredFormAndTexts) {
  CZAVWallYMJDef src(1, 200, 300, 100, 20, 1001);
  for (int v : {125, 126}) {
    CZAVWallYMJDef dst;
    auto b = Store(src, v);
    ASSERT_TRUE(Load(dst, b, v));
    EXPECT_EQ(dst.GetDim3(), 100);
    EXPECT_EQ(dst.GetMaterial(), v >= 126 ? 20 : 51) << v;
  }
  EXPECT_EQ(src.GetTipText(), CString(L"宽:200,高:300,深:100"));
  EXPECT_EQ(src.GetSectionText(), CString(L"200*300*100"));
  std::vector<int> params{9};
  CZAVWallYMJDef(2, 1, 2, 3, 4, 0).GetSectionParams(params);
  EXPECT_EQ(params, std::vector<int>{9});
  CZAVWallYMJDef(4, 500, 6, 80, 4, 0).GetSectionParams(params);
  EXPECT_EQ(params, (std::vector<int>{4, 500, 6, 80, 4}));
  EXPECT_EQ(CZAVWallYMJDef(4, 500, 6, 80, 4, 0).GetShapeName(), CString(L"多边形"));
  std::unique_ptr<zavND::CZavDataDef_WallYMJ> d(src.ToDataModel());
  EXPECT_EQ(d->GetDataRef().L, 100);
  EXPECT_EQ(d->GetDataRef().M, 20);
}

TEST_F(WallYmj, RangesAndCentresAlongTheLine) {
  AddWall(floor, 0, defIndex, grid, 0, 0, 0, 0, 1);
  struct Case {
    int width, ec;
    double start, end;
    int centre;
  };
  for (const Case& c : {Case{400, 300, 300, 700, 500}, Case{400, -300, 5300, 5700, 5500},
                        Case{400, 0, 2800, 3200, 3000}, Case{0, 300, 0, 6000, 300}}) {
    CZAVWallYMJ* p = Part(c.width, c.ec);
    double s = 0, e = 0;
    ASSERT_TRUE(p->GetRangeOnLine(s, e));
    EXPECT_DOUBLE_EQ(s, c.start) << c.ec;
    EXPECT_DOUBLE_EQ(e, c.end) << c.ec;
    EXPECT_EQ(p->GetCentreDistance(), c.centre) << c.ec;
  }
}

TEST_F(WallYmj, ThicknessAndCentrePointOnEitherFace) {
  CZAVWallYMJ* alone = Part(400, 800);
  EXPECT_EQ(alone->GetPartThickness(), 0);  // no host
  double x = -1, y = -1, z = -1;
  alone->GetCentrePoint(x, y, z);
  EXPECT_EQ(x, -1);
  AddWall(floor, 0, defIndex, grid, 0, 0, 0, 0, 1);
  for (const auto& [depth, thickness] : std::vector<std::pair<int, int>>{{0, 200}, {250, 200}, {50, 50}})
    EXPECT_EQ(Part(400, 800, 1, depth)->GetPartThickness(), thickness) << depth;
  for (int side : {1, -1}) {
    CZAVWallYMJ* p = Part(400, 800, side);
    p->GetCentrePoint(x, y, z);
    EXPECT_DOUBLE_EQ(x, 1000);
    EXPECT_DOUBLE_EQ(y, 75 * side);
    EXPECT_DOUBLE_EQ(z, 1500 + 500);
  }
}

TEST_F(WallYmj, StoredSideComparisonAndRelations) {
  CZAVWallYMJ* p = Part(400, 300, -1);
  CZAVWallYMJ back;
  auto b = Store(*p);
  ASSERT_TRUE(Load(back, b));
  EXPECT_EQ(back.GetSide(), -1);
  EXPECT_EQ(back.GetEC(), 300);
  back.SetSide(1);
  CString diffs;
  EXPECT_EQ(p->CompareWith(&back, &diffs), 1);  // the side is not compared
  back.SetEC(350);
  EXPECT_EQ(p->CompareWith(&back, &diffs), 0);
  EXPECT_EQ(diffs, CString(L"定位距离: 当前工程:300  对比工程:350"));
  CZAVWindow opening;
  EXPECT_EQ(p->CompareWith(&opening, &diffs), 0);
  EXPECT_TRUE(diffs.IsEmpty());
  EXPECT_EQ(p->CheckRelations(), 1);
  p->SetGridIndex(99999);
  EXPECT_EQ(p->CheckRelations(), 0);  // its grid line is gone
  EXPECT_EQ(CZAVWallYMJ().CheckRelations(), 0);  // no definition
  EXPECT_EQ(GetYmjByUid(GetBlockIdIndex(p)), p);
}

TEST_F(WallYmj, FacesListThePartsOfTheirSide) {
  CZAVWall* w = AddWall(floor, 0, defIndex, grid, 0, 0, 0, 0, 1);
  Part(400, 300, 1);
  Part(400, 1300, -1);
  std::vector<WallOpening> right, left;
  w->CollectOpenings(right, 1, 0);
  w->CollectOpenings(left, 1, 1);
  ASSERT_EQ(right.size(), 1u);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(right[0].position, 1500);
  EXPECT_EQ(left[0].position, 500);
  std::vector<WallOpening> none;
  w->CollectOpenings(none, 0, 0);
  EXPECT_TRUE(none.empty());
}
