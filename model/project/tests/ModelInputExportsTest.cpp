// The model-input exports for the edit bracket, projects and storeys.
#include <gtest/gtest.h>

#include <string>

#include "ModelInputExports.h"
#include "StoreyTestSupport.h"
#include "ZAVBzcInfo.h"
#include "ZAVNode.h"
#include "core/EntityFactory.h"

namespace {

class ModelInputExports : public zavtest::StoreyProjectTest {};

TEST(ModelInputPaths, ZavExtensionIsTakenOffExactlyAndLongPathsAreRefused) {
  const struct {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {{L"/p/a.zav", L"/p/a"}, {L"/p/a.ZAV", L"/p/a.ZAV"}, {L".zav", L""}, {L"zav", L"zav"},
               {L"/p/a", L"/p/a"}};
  for (const auto& c : cases) {
    CString base;
    ASSERT_TRUE(NewProjectBasePath(c.in, base)) << c.in;
    EXPECT_EQ(base, CString(c.out)) << c.in;
  }
  CString base(L"kept");
  EXPECT_FALSE(NewProjectBasePath(std::wstring(300, L'a').c_str(), base));
  EXPECT_EQ(base, CString(L"kept"));
}

TEST_F(ModelInputExports, BracketOpensOnceAndClosesOnce) {
  m4vDataBase* db = project->GetDatabase();
  zavOpenDatabase();
  EXPECT_TRUE(db->IsEditEntityOpen());
  zavOpenDatabase();
  zavCloseDatabase();
  EXPECT_FALSE(db->IsEditEntityOpen());
  zavCloseDatabase();
  EXPECT_FALSE(db->IsEditEntityOpen());
}

TEST_F(ModelInputExports, SpatialStoreyNeedsAStandardStorey) {
  zavAddBzcDef(-1, 0, nullptr, 0);
  EXPECT_EQ(project->GetSpaceBzc(), nullptr);
  zavAddBzcDef(0, 3600, nullptr, 0);
  zavAddBzcDef(-1, 0, nullptr, 0);
  EXPECT_NE(project->GetSpaceBzc(), nullptr);
  auto* first = CZAVBzcInfo::Cast(GetProjectItemByNo(-4, 1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetHeight(), 3600);
}

TEST_F(ModelInputExports, DefaultNaturalStoreyIsReusedOnceThenNewOnesAreAdded) {
  zavAddBzcDef(0, 3000, nullptr, 0);
  auto* bzc = CZAVBzcInfo::Cast(GetProjectItemByNo(-4, 1));
  ASSERT_NE(bzc, nullptr);
  zavAddZrcDef(0, 1, 3300, 0, L"1F");
  EXPECT_EQ(bzc->GetZrcList().size(), 1u) << "the default storey \"0\" was taken";
  EXPECT_EQ(bzc->GetHeight(), 3300);
  EXPECT_TRUE(bzc->IsAssembled());
  zavAddZrcDef(0, 1, 3300, 3300, L"2F");
  EXPECT_EQ(bzc->GetZrcList().size(), 2u);
  EXPECT_EQ(project->GetGroupByKind(-5)->GetCount(), 2);
  zavAddZrcDef(0, 9, 3300, 0, L"x");  // no such standard storey: nothing
  EXPECT_EQ(project->GetGroupByKind(-5)->GetCount(), 2);
}

TEST_F(ModelInputExports, NaturalStoreyTakesTheStandardStoreysHeightAndKeepsItsLevel) {
  zavAddBzcDef(0, 3000, nullptr, 0);
  zavAddBzcDef(0, 4500, nullptr, 0);
  zavAddZrcDef(0, 1, 3000, 6000, L"3F");
  zavSetZrcsBzc(1, 2);
  auto* zrc = CZAVZrcInfo::Cast(GetProjectItemByNo(-5, 1));
  ASSERT_NE(zrc, nullptr);
  int h = 0, l = 0;
  zrc->GetHeightLevel(h, l);
  EXPECT_EQ(h, 4500);
  EXPECT_EQ(l, 6000);
  EXPECT_EQ(zrc->GetBzcID(), GetProjectItemByNo(-4, 2)->GetID());
}

TEST_F(ModelInputExports, NodeQueriesOutOfRangeGiveZeros) {
  zavAddBzcDef(0, 3000, nullptr, 0);
  auto* bzc = CZAVBzcInfo::Cast(GetProjectItemByNo(-4, 1));
  zavSetCurrentBzc(1);
  CZAVNode* n = AddNode(bzc, 0, 1200, 3400, 0, 0, 1);
  double x = -1, y = -1;
  int id = -1;
  zavNodcoo(1, &x, &y, &id);
  EXPECT_EQ(x, 1200);
  EXPECT_EQ(y, 3400);
  EXPECT_EQ(id, n->GetID());
  for (int bad : {0, 2, -5}) {
    zavNodcoo(bad, &x, &y, &id);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(id, 0);
  }
}

}  // namespace
