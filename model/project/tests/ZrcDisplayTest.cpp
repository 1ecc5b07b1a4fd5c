// Display of natural storeys: fast path, slow path, empty lists, the shown-id list.
#include <gtest/gtest.h>

#include "LayerGJ.h"
#include "StoreyAssembly.h"
#include "StoreyTestSupport.h"
#include "ZAVBzcInfo.h"
#include "ZAVInsert.h"
#include "ZAVNode.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "display/DisplayConfig.h"
#include "plugin/ProjectServices.h"

namespace {

class ZrcDisplay : public zavtest::StoreyProjectTest {
 protected:
  void SetUp() override {
    StoreyProjectTest::SetUp();
    g_ShownZrcIds.clear();
    nodesShown = GetKindShown(-1);
    zavdisp::SetKindShown(-1, 1);  // nodes are shown
    a = zavtest::NewStoreyOfHeight(3000);
    node = AddNode(a, 0, 0, 0, 0, 0, 1);
    CStoreyRows rows;
    for (int i = 0; i < 3; ++i) rows.rows.push_back(CStoreyRows::MakeRow(a, 3000, 3000 * i, L""));
    rows.WriteAssembly();
    a->GetZrcList(zrcs);
    for (CZAVZrcInfo* z : zrcs) InsertBlockIntoZrc(a, z, -1, node);
  }
  void TearDown() override {
    zavdisp::SetKindShown(-1, nodesShown);
    StoreyProjectTest::TearDown();
  }
  // Visibility of the node's reference in each natural storey.
  std::vector<int> Visible() const {
    std::vector<int> out;
    for (CZAVZrcInfo* z : zrcs) {
      std::vector<m4vDbInsert*> refs;
      CollectBlockReferences(node, GetBlockIdIndex(z), refs);
      out.push_back(!refs.empty() && GetInsertShownFlag(refs.front()) ? 1 : 0);
    }
    return out;
  }
  std::vector<int> Flags() const {
    std::vector<int> out;
    for (CZAVZrcInfo* z : zrcs) out.push_back(z->GetShown());
    return out;
  }
  CZAVBzcInfo* a = nullptr;
  CZAVNode* node = nullptr;
  std::vector<CZAVZrcInfo*> zrcs;
  int nodesShown = 0;
};

TEST_F(ZrcDisplay, AllFlaggedTakesTheFastPathAndShowsOnlyTheListedStorey) {
  for (CZAVZrcInfo* z : zrcs) z->SetShown(1);
  project->ShowZrcs({GetBlockIdIndex(zrcs[1])}, 0);
  EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(g_ShownZrcIds, (std::vector<int>{zrcs[1]->GetID()}));
}

TEST_F(ZrcDisplay, SomeStoreyHiddenTakesTheSlowPath) {
  project->ShowZrcs({GetBlockIdIndex(zrcs[0]), GetBlockIdIndex(zrcs[2])}, 1);  // fast: 0 and 2 shown
  EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 1}));
  project->ShowZrcs({GetBlockIdIndex(zrcs[1])}, 0);  // storey 1 not flagged: slow path
  EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 0}));
}

TEST_F(ZrcDisplay, EmptyListOnlyRederivesFlagsExceptInModeTwo) {
  project->ShowZrcs({GetBlockIdIndex(zrcs[0])}, 1);
  for (CZAVZrcInfo* z : zrcs) z->SetShown(1);  // flags out of step with the view
  project->ShowZrcs({}, 0);
  EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 0})) << "re-derived from the references";
  EXPECT_EQ(Visible(), (std::vector<int>{1, 0, 0}));
  project->ShowZrcs({}, 2);
  EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Visible(), (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(g_ShownZrcIds.empty());
}

TEST_F(ZrcDisplay, ShownListHoldsOnlyNaturalStoreysSoRefreshShowsNoStaleOne) {
  project->ShowZrcs({GetBlockIdIndex(zrcs[0]), GetBlockIdIndex(zrcs[1])}, 1);
  project->ShowOnlyZrcs({GetBlockIdIndex(zrcs[2]), GetBlockIdIndex(a)});  // the second is no natural storey
  EXPECT_EQ(g_ShownZrcIds, (std::vector<int>{zrcs[2]->GetID()}));
  for (CZAVZrcInfo* z : zrcs) z->SetShown(1);
  project->RefreshShownZrcs();
  EXPECT_EQ(Visible(), (std::vector<int>{0, 0, 1}));
  std::vector<int> shown;
  project->GetShownZrcIndices(shown);
  EXPECT_EQ(shown, (std::vector<int>{GetBlockIdIndex(zrcs[2])}));
}

TEST(ZrcDisplayRange, SingleStoreyBeforeAnyRangeIsShown) {
  CModelProject::SetDisplayedZrcRange(0, 0);
  EXPECT_EQ(CModelProject::IsSingleZrcShown(), 1);
  CModelProject::SetDisplayedZrcRange(1, 5);
  EXPECT_EQ(CModelProject::IsSingleZrcShown(), 0);
  CModelProject::SetDisplayedZrcRange(0, 0);
}

}  // namespace

extern "C" void zavShowLayer(int a, int b);

namespace {

TEST_F(ZrcDisplay, ShowLayerChoosesStoreysByNumberOrRange) {
  struct Case {
    int a, b;
    std::vector<int> visible;
  } cases[] = {{2, 3, {0, 1, 1}},
               {3, 2, {0, 1, 1}},  // an empty range lists nothing: the view stays as it was
               {1, 0, {1, 0, 0}},
               {0, 0, {1, 1, 1}},
               {-2, 0, {0, 0, 0}}};
  for (const Case& c : cases) {
    for (CZAVZrcInfo* z : zrcs) z->SetShown(1);
    zavShowLayer(c.a, c.b);
    EXPECT_EQ(Visible(), c.visible) << c.a << "," << c.b;
  }
}

TEST_F(ZrcDisplay, MemberLayerStateReadsTheFirstLayerThatExists) {
  zavsvc::SetCurrentModule(1);
  EXPECT_EQ(GetMemberLayerState(), 0);  // no member layer yet
  GetOrCreateKindLayer(11, 6, 1);
  vDrawDbLayerTableRecord* layer = project->GetDatabase()->GetLayertable()->Find(L"ZAV_11_6_1");
  ASSERT_NE(layer, nullptr);
  layer->SetState(8, true);
  EXPECT_EQ(GetMemberLayerState(), 8);
  zavsvc::SetCurrentModule(4);
  EXPECT_EQ(GetMemberLayerState(), 0);  // never remembered
  SetKindLayerOpen(1, 6, 1, 1);
  EXPECT_EQ(GetMemberLayerState(), 1);
  SetKindLayerOpen(11, 6, 1, 0);
  EXPECT_EQ(GetMemberLayerState(), 0);
  ResetLayerStates();  // as a new project does
  EXPECT_EQ(GetRememberedKindLayerOpen(1, 6, 1), -1);
  zavsvc::SetCurrentModule(1);
}

}  // namespace
