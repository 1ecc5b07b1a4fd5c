// The exported axis rebuild: the spatial storey gets one axis per grid line and loses them
// again; other standard storeys are refused while their axis chain operations are missing.
#include <gtest/gtest.h>

#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <axis/ZAVAxis.h>
#include <testkit/transcript.h>

#include "StoreyFixture.h"
#include "axisinput/AxisExports.h"
#include "ModelInputExports.h"
#include "host/element_labels.h"
#include "core/ModelInput.h"
#include "plugin/ProjectServices.h"

namespace {

class AxisExports : public StoreyFixture {
 protected:
  CZAVBzcInfo* Space() {
    EntityEditScope edit;
    CZAVBzcInfo* space = AddSpaceBzc();
    CZAVNode* a = AddNode(space, 0, 0, 0, 0, 0, 1);
    CZAVNode* b = AddNode(space, 0, 6000, 0, 0, 0, 1);
    CZAVNode* c = AddNode(space, 0, 6000, 5000, 0, 0, 1);
    grids = {AddGrid(space, 0, a, b, nullptr, nullptr, 1), AddGrid(space, 0, b, c, nullptr, nullptr, 1)};
    return space;
  }
  int Axes(CZAVBzcInfo* s) const { return s->GetGroup(-3) ? s->GetGroup(-3)->GetCount() : 0; }
  std::vector<CZAVGrid*> grids;
};

TEST_F(AxisExports, SpatialStoreyGetsOneAxisPerGridLineAndLosesThemAgain) {
  CZAVBzcInfo* space = Space();
  zavFormAxisByBzcId(-1);
  ASSERT_EQ(Axes(space), 2);
  for (CZAVGrid* g : grids) {
    CZAVAxis* axis = project->GetByIndex<CZAVAxis>(g->GetAxisidNew());
    ASSERT_NE(axis, nullptr);
    EXPECT_TRUE(axis->HasGridID(GetBlockIdIndex(g)));
    EXPECT_EQ(g->GetAxisID(), axis->GetID());
  }
  zavFormAxisByBzcId(-1);  // rebuilt, not doubled
  EXPECT_EQ(Axes(space), 2);
  zavDelSpaceAxis();
  EXPECT_EQ(Axes(space), 0);
  EXPECT_EQ(grids[0]->GetAxisID(), 0);
  EXPECT_FALSE(IsEntityEditOpen());
}

TEST_F(AxisExports, OtherStoreysAndUnknownIdsAreRefused) {
  EXPECT_EQ(zavDelSpaceAxis(), 0);  // no spatial storey yet
  EXPECT_EQ(zavFormAxisByBzcId(424242), 0);
  zavFormAxisByBzcId(floor->GetID());
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder(
      {{L"log", L"rebuilding the axes of a standard storey from its grid lines: not available"}}));
}

}  // namespace

namespace {

TEST_F(AxisExports, ShowAxisOpensAndClosesTheAxisLayersAndRelabelsTheButton) {
  SetKindLayerOpen(-3, 0, 1, 0);  // the axes are hidden
  zavsvc::SetProjectFileName(L"/tmp/axes");  // commands run on a named project
  struct Step { int open; const wchar_t* label; } steps[] = {{1, L"轴线\n隐藏"}, {0, L"轴线\n显示"}};
  for (const Step& s : steps) {
    m4vInterfaceMgr::RunCmdFromName(L"ShowAxis");
    EXPECT_EQ(GetRememberedKindLayerOpen(-3, 0, 1), s.open);
    EXPECT_EQ(QGetElementLabel(L"ID_Line12"), CString(s.label));
  }
  EXPECT_EQ(CloseAxisNameDialogOnCommandEnd(nullptr), 1);
  EXPECT_TRUE(AllAxesLabelled());  // the storey has no axes
  zavsvc::SetProjectFileName(CString());
}

}  // namespace
