// Wall openings and their definitions: stored forms by version, placement along the line
// (centre rule, whole-line width), outlines, data-model copies and the factory creators.
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <core/EntityFactory.h>
#include <core/WallOpeningCreators.h>
#include <opening/ZAVWindow.h>
#include <opening/ZAVWindowDef.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>

#include <memory>

#include "ModelTestSupport.h"
#include "ShiftedIndexMap.h"

using zavtest::Load;
using zavtest::Store;

TEST(WindowStoredForm, ItemsByVersion) {
  CZAVWindow src;
  src.SetPlacementByID(1005, 500, 900);
  src.SetDefinition(4, 1005);
  src.SetGridIndex(3);
  src.SetFillerWallRef(8);
  src.SetDR(-1);
  src.AddLoadIndex(70);
  for (int v : {100, 101, 127, 128, 146}) {
    CZAVWindow dst;
    auto b = Store(src, v);
    ASSERT_TRUE(Load(dst, b, v)) << v;
    EXPECT_EQ(dst.GetEC(), 500);
    EXPECT_EQ(dst.GetEZ(), 900);
    EXPECT_EQ(dst.GetDefinitionIndex(), v > 100 ? 4 : -1) << v;
    EXPECT_EQ(dst.GetGridIndex(), v > 100 ? 3 : -1) << v;
    EXPECT_EQ(dst.IsInFillerWall(), v > 100) << v;
    EXPECT_EQ(dst.GetLoadList()->size(), v > 100 ? 1u : 0u) << v;
    EXPECT_EQ(dst.GetDR(), v >= 128 ? -1 : 0) << v;
  }
}

TEST(WindowDefinition, GroupsByVersionAndEquality) {
  CZAVWindowDef src(1, 1500, 1200, 1001);
  auto& r = src.GetRecordRef();
  r.BWT = 1, r.HW = 2, r.OutLT = 600, r.BWB = 4, r.OutLB = 5, r.LZW = 6, r.T2XW = 9;
  for (int v : {127, 128, 129, 137, 139}) {
    CZAVWindowDef dst;
    auto b = Store(src, v);
    ASSERT_TRUE(Load(dst, b, v)) << v;
    EXPECT_EQ(dst.GetWidth(), 1500);
    EXPECT_EQ(dst.GetRecord().OutLT, v >= 128 ? 600 : 0) << v;
    EXPECT_EQ(dst.GetRecord().OutLB, v >= 129 ? 5 : 0) << v;
    EXPECT_EQ(dst.GetRecord().LZW, v >= 137 ? 6 : 0) << v;
    EXPECT_EQ(dst.GetRecord().T2XW, v >= 139 ? 9 : 0) << v;
  }
  CZAVWindowDef plainA(1, 900, 2100, 0), plainB(1, 900, 2100, 0);
  plainB.GetRecordRef().BWT = 50;
  EXPECT_EQ(plainA.IsSameAs(&plainB), 1);  // plain openings: only kind and size count
  plainA.GetRecordRef().OutLT = plainB.GetRecordRef().OutLT = 300;
  EXPECT_EQ(plainA.IsSameAs(&plainB), 0);
}

namespace {

class OpeningProject : public zavtest::ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    floor = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
    a = AddNode(floor, 0, 0, 0, 0, 0, 1);
    b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
    grid = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
    int id = 0;
    def = FindOrAddWindowDef(1, 1200, 1500, id, 1);
  }
  CZAVWindow* Opening(int ec, CZAVWindowDef* d = nullptr, CZAVGrid* g = nullptr) {
    return AddWindow(floor, 0, GetBlockIdIndex(d ? d : def), g ? g : grid, ec, 900, 0, 1);
  }
  CZAVBzcInfo* floor = nullptr;
  CZAVNode *a = nullptr, *b = nullptr;
  CZAVGrid* grid = nullptr;
  CZAVWindowDef* def = nullptr;
};

}  // namespace

TEST_F(OpeningProject, SpansFollowTheCentreRule) {
  int id = 0;
  CZAVWindowDef* whole = FindOrAddWindowDef(1, 0, 2000, id, 1);
  struct Case {
    int ec;
    CZAVWindowDef* d;
    int start, end;
  };
  for (const Case& c : {Case{0, def, 2400, 3600}, Case{500, def, 500, 1700}, Case{-500, def, 4300, 5500},
                        Case{500, whole, 0, 6000}}) {
    CZAVWindow* w = Opening(c.ec, c.d);
    int s = 0, e = 0;
    w->GetSpanOnGrid(s, e);
    EXPECT_EQ(s, c.start) << c.ec;
    EXPECT_EQ(e, c.end) << c.ec;
    double rs = 0, re = 0, px = 0, py = 0, qx = 0, qy = 0;
    ASSERT_TRUE(w->GetSpanPoints(rs, re, px, py, qx, qy));
    EXPECT_DOUBLE_EQ(px, c.start);
    EXPECT_DOUBLE_EQ(qx, c.end);
    std::vector<m4vPoint3d> outline;
    w->BuildOutline3D(0, outline);
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_DOUBLE_EQ(outline[1].x, c.start);  // a full-width opening stays on its line
    EXPECT_DOUBLE_EQ(outline[2].x, c.end);
    EXPECT_DOUBLE_EQ(outline[0].z, 900 + c.d->GetHeight());
  }
  EXPECT_EQ(Opening(500)->GetStartOffset(6000), 500);
  EXPECT_EQ(Opening(-500)->GetStartOffset(6000), 4300);
}

TEST_F(OpeningProject, OutlineOfAVerticalLineAndOfAnArc) {
  CZAVNode* up = AddNode(floor, 0, 3, 4000, 0, 0, 1);  // within 5 mm of vertical
  CZAVGrid* v = AddGrid(floor, 0, a, up, nullptr, nullptr, 1);
  std::vector<m4vPoint3d> outline;
  Opening(0, nullptr, v)->BuildOutline3D(0, outline);
  ASSERT_EQ(outline.size(), 4u);
  EXPECT_DOUBLE_EQ(outline[1].x, 0);
  EXPECT_DOUBLE_EQ(outline[1].y, 1400);
  CZAVNode* centre = AddNode(floor, 0, 3000, 0, 0, 0, 1);
  CZAVGrid* arc = AddGrid(floor, 0, b, a, centre, nullptr, 1);
  Opening(0, nullptr, arc)->BuildOutline3D(0, outline);
  EXPECT_TRUE(outline.empty());
  int s = 0, e = 0;
  CZAVWindow* w = Opening(0, nullptr, arc);
  w->GetSpanOnGrid(s, e);
  EXPECT_NEAR((s + e) / 2.0, 3000 * 3.14159265 / 2, 2);
}

TEST_F(OpeningProject, FactoryAndCarryingWall) {
  CZAVWindow* free = AddWindow(floor, 0, GetBlockIdIndex(def), nullptr, 0, 0, 1, 1);
  EXPECT_EQ(free->GetGridIndex(), -1);
  EXPECT_EQ(free->GetDR(), 1);
  EXPECT_EQ(project->GetObjectById(free->GetID()), free);
  EXPECT_EQ(floor->GetGroup(21)->GetCount(), 1);
  int s = 1, e = 1;
  free->GetSpanOnGrid(s, e);
  EXPECT_EQ(s + e, 0);
  CZAVWindow* w = Opening(0);
  EXPECT_EQ(w->GetWall(), nullptr);
  int id = 0;
  CZAVWall* wall = AddWall(floor, 0, GetBlockIdIndex(FindOrAddWallDef(1, 200, 0, 6, id, 1)), grid, 0, 0, 0, 0, 1);
  EXPECT_EQ(w->GetWall(), wall);
  EXPECT_EQ(GetWindowByUid(GetBlockIdIndex(w)), w);
}

TEST_F(OpeningProject, DataModelCopiesMapEveryIndexOnMerge) {
  CZAVWindow* w = Opening(500);
  w->SetDR(1);
  w->AddLoadIndex(70);
  std::unique_ptr<zavND::CZavData_Window> d(w->ToDataModel());
  EXPECT_EQ(d->GetDataRef().LoadList, std::vector<zavND::IdNew>{70});
  CZAVWindow back;
  EXPECT_EQ(back.FromDataModel(d.get()), 1);
  EXPECT_EQ(back.GetEC(), 500);
  EXPECT_EQ(back.GetDR(), 1);
  EXPECT_EQ(*back.GetLoadList(), ZavIndexList{70});
  const zavtest::ShiftedIndexMap shift(1000);
  CZAVWindow merged;
  EXPECT_EQ(merged.ReadFromDataMapped(d.get(), &shift), 1);
  EXPECT_EQ(merged.GetGridIndex(), GetBlockIdIndex(grid) + 1000);
  EXPECT_EQ(*merged.GetLoadList(), ZavIndexList{1070});
  EXPECT_FALSE(merged.IsInFillerWall());
  zavND::CZavData_Wall other(1, 2, 3, 4, 5, 6);
  EXPECT_EQ(merged.ReadFromDataMapped(&other, nullptr), 0);
}
