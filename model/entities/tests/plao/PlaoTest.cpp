// Cantilever slab and its definition: texts, own loads, comparison, stored forms by version,
// data model with merge mapping, thickness, check and removal.
#include <map>
#include <memory>

#include <base/EntityProperties.h>
#include <core/LoadCreators.h>
#include <core/PlaoCreators.h>
#include <load/ZAVLoad.h>
#include <plao/ZAVPlao.h>
#include <plao/ZAVPlaoDef.h>
#include <slab/ZAVSlab.h>
#include <zavND/elements.h>
#include <zavND/plao.h>

#include "IndexRemapForTests.h"
#include "beam/BeamTestSupport.h"

namespace {

using zavtest::Load;
using zavtest::Store;

class PlaoTest : public beamtest::BeamProject {
 protected:
  CZAVPlaoDef* Def(int category, int t = 0, std::vector<int> params = {}) {
    return Register(new CZAVPlaoDef(1, 1200, 1500, t, 6, NormaliseNewId(0), category, params));
  }
  CZAVPlao* OnNewGrid(CZAVPlaoDef* def, int ec = 0, int ez = 0, int dr = 0) {
    grid = Grid(Node(0, 0), Node(6000, 0));
    return AddPlao(floor, 0, GetBlockIdIndex(def), GetBlockIdIndex(grid), ec, ez, dr, 1);
  }
  CZAVGrid* grid = nullptr;
};

TEST(PlaoDef, DefaultsTextsAndOffsets) {
  CZAVPlaoDef d;
  EXPECT_EQ(d.GetLength(), 900);
  EXPECT_EQ(d.GetMaterial(), 6);
  EXPECT_EQ(d.GetDescription(), CString(L"宽度:0, 外挑长度:900"));
  EXPECT_EQ(d.GetSectionText(), CString(L"0*900*0"));
  CZAVPlaoDef balcony(1, 1200, 1500, 100, 6, 1, 1, {60, 100, 400, 200});
  EXPECT_EQ(balcony.GetSectionText(), CString(L"1200x1500x100x60x100x400x200"));
  int a, b;
  balcony.GetVerticalOffsets(999, a, b);
  EXPECT_EQ(a, 200);
  EXPECT_EQ(b, -200);
  CZAVPlaoDef eaves(1, 0, 600, 0, 6, 2, 3, {300, 80, 150, 80});
  eaves.GetVerticalOffsets(120, a, b);
  EXPECT_EQ(a, 300);
  EXPECT_EQ(b, -270);
  CZAVPlaoDef other(1, 1200, 1500, 100, 3, 9, 0, {});
  EXPECT_EQ(balcony.IsSameAs(&other), 1);  // category and material do not count
}

TEST(PlaoDef, StoredFormCategoryFrom102) {
  CZAVPlaoDef src(1, 1200, 1500, 100, 6, 1, 3, {1, 2});
  for (int version : {101, 102}) {
    CZAVPlaoDef dst;
    auto bytes = Store(src, version);
    ASSERT_TRUE(Load(dst, bytes, version));
    EXPECT_EQ(dst.GetWidth(), 1200);
    EXPECT_EQ(dst.GetCategory(), version >= 102 ? 3 : 0) << version;
  }
}

TEST_F(PlaoTest, FloorTextAndComparisonNames) {
  CZAVPlao* p = OnNewGrid(Def(1), 300, -50);
  CString expect;
  expect.Format(L"阳台板 类型:%d 偏轴距:300 顶标高:-50", p->GetDef()->GetNo());
  EXPECT_EQ(p->GetFloorText(), expect);
  EXPECT_TRUE(p->IsPrecast());
  CZAVPlao other(floor, 0, GetBlockIdIndex(Def(0)), GetBlockIdIndex(grid), 300, -50, 0);
  CString msg;
  EXPECT_EQ(p->CompareWith(&other, &msg), 0);
  EXPECT_NE(msg.Find(L"悬挑板类型: 当前工程:预制阳台  对比工程:悬挑板"), -1);
  EXPECT_TRUE(grid->HasMemberID(GetBlockIdIndex(p)));
}

TEST_F(PlaoTest, SideCountsInTheComparison) {
  CZAVPlao* p = OnNewGrid(Def(0), 0, 0, 0);
  CZAVPlao same(floor, 0, p->GetDefinitionIndex(), GetBlockIdIndex(grid), 0, 0, 1);
  CZAVPlao flipped(floor, 0, p->GetDefinitionIndex(), GetBlockIdIndex(grid), 0, 0, -1);
  EXPECT_EQ(p->CompareWith(&same), 1);  // DR 0 and 1 are one side
  EXPECT_EQ(p->CompareWith(&flipped), 0);
  EXPECT_EQ(p->CompareWith(grid), 0);
}

TEST_F(PlaoTest, OwnLoadsAndDefaults) {
  floor->SetDeadLive(5.0, 2.0);
  CZAVPlao* p = OnNewGrid(Def(0));
  double dead = -1, live = -1;
  p->GetDeadLive(dead, live, 1);
  EXPECT_EQ(dead, 5.0);  // missing: the default, nothing written
  EXPECT_EQ(GetPropertyCount(p), 0);
  p->SetOwnDeadLive(9999, 3.5);
  p->GetDeadLive(dead, live, 1);
  EXPECT_EQ(dead, 5.0);
  EXPECT_EQ(live, 3.5);
  double ownDead = 0, ownLive = 0;
  p->GetOwnDeadLive(ownDead, ownLive);
  EXPECT_EQ(ownDead, 5.0);  // 9999 written back
  p->SetDeadLive(9998.5, 9997);
  p->GetOwnDeadLive(ownDead, ownLive);
  EXPECT_EQ(ownDead, 5.0);
  EXPECT_EQ(ownLive, 9997);
}

TEST_F(PlaoTest, ThicknessFromDefinitionOrRoomSlab) {
  CZAVPlao* p = OnNewGrid(Def(0, 150));
  EXPECT_EQ(p->GetThickness(), 150);
  CZAVPlao* q = OnNewGrid(Def(0, 0));
  EXPECT_EQ(q->GetThickness(), 0);  // no room slab on the grid line
  const int ring[1] = {GetBlockIdIndex(grid)};
  AddSlab(floor, 0, 1, ring, 130, 0, 1, 1, -1, -1, 1);
  EXPECT_EQ(q->GetThickness(), 130);
}

TEST_F(PlaoTest, StoredFormByVersion) {
  CZAVPlao* p = OnNewGrid(Def(0), 100, 20, -1);
  CZAVLoad* l = AddLoad(floor, 0, 1, -1, GetBlockIdIndex(p), 1);
  ASSERT_TRUE(p->HasLoad(GetBlockIdIndex(l)));
  struct Case { int version; bool deck; bool indexes; bool loads; };
  const Case cases[] = {{33, false, false, false}, {101, true, true, false}, {140, true, true, false},
                        {141, true, true, true}};
  for (const Case& c : cases) {
    auto bytes = Store(*p, c.version);
    CZAVPlao dst;
    ASSERT_TRUE(Load(dst, bytes, c.version)) << c.version;
    EXPECT_EQ(dst.GetEC(), 100);
    EXPECT_EQ(dst.GetDR(), -1);
    EXPECT_EQ(dst.GetGridIndex(), c.indexes ? GetBlockIdIndex(grid) : -1) << c.version;
    EXPECT_EQ(dst.GetLoadList()->size(), c.loads ? 1u : 0u) << c.version;
  }
}

TEST_F(PlaoTest, DataModelMapsDefinitionGridAndLoads) {
  CZAVPlao* p = OnNewGrid(Def(0), 100);
  p->GetLoadList()->push_back(77);
  std::unique_ptr<zavND::CZavData_Plao> data(p->ToDataModel());
  EXPECT_EQ(data->GetDataRef().LoadList, std::vector<unsigned>{77});
  enttest::Remap map;
  map.m = {{static_cast<unsigned>(p->GetDefinitionIndex()), 500u}, {77u, 78u}};
  CZAVPlao merged;
  EXPECT_EQ(merged.ReadFromDataMapped(data.get(), &map), 1);
  EXPECT_EQ(merged.GetDefinitionIndex(), 500);
  EXPECT_EQ(merged.GetGridIndex(), GetBlockIdIndex(grid));
  EXPECT_EQ(*merged.GetLoadList(), ZavIndexList{78});
  EXPECT_EQ(merged.GetEC(), 100);
  std::unique_ptr<zavND::CZavData_Grid> notAPlao(grid->ToDataModel());
  EXPECT_EQ(merged.ReadFromData(notAPlao.get()), 0);
}

TEST_F(PlaoTest, RemoveTakesLoadsAndLeavesTheGrid) {
  CZAVPlao* p = OnNewGrid(Def(0));
  CZAVLoad* l = AddLoad(floor, 0, 1, -1, GetBlockIdIndex(p), 1);
  p->Remove(nullptr, 1, -1);
  EXPECT_TRUE(p->isErased());
  EXPECT_TRUE(l->isErased());
  EXPECT_FALSE(grid->HasMemberID(GetBlockIdIndex(p)));
}

TEST_F(PlaoTest, CheckNeedsGridListingAndDefinition) {
  CZAVPlao* p = OnNewGrid(Def(0));
  EXPECT_EQ(p->CheckBeforeChange(0), 1);  // storey not assembled: no references anywhere
  grid->RemoveMemberID(GetBlockIdIndex(p));
  EXPECT_EQ(p->CheckBeforeChange(0), 0);
}

}  // namespace
