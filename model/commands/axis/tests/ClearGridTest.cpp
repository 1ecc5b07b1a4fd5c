// "cleargrid": the dialog's button decides the scope, its boxes the options; cancelled,
// nothing changes.
#include <gtest/gtest.h>

#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <column/ZAVColumn.h>
#include <core/ColumnCreators.h>
#include <grid/GridNodeCleanup.h>
#include <plugin/ProjectServices.h>
#include <testkit/answers.h>
#include <testkit/transcript.h>

#include "StoreyFixture.h"

namespace {

class ClearGrid : public StoreyFixture {
 protected:
  void SetUp() override {
    StoreyFixture::SetUp();
    zavsvc::SetProjectFileName(L"clear-test");  // commands run only on a named project
  }
  void TearDown() override {
    zavsvc::SetProjectFileName(L"");
    zavplat::ScriptedInput::Instance().Clear();
    WallNodeCleanMode = 1;
    StoreyFixture::TearDown();
  }
  // Two columns joined by a grid line through a bare node, and a bare grid line hanging off it.
  void Frame() {
    CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
    CZAVNode* m = AddNode(floor, 0, 3000, 0, 0, 0, 1);
    CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
    CZAVNode* up = AddNode(floor, 0, 3000, 4000, 0, 0, 1);
    AddGrid(floor, 0, a, m, nullptr, nullptr, 1);
    AddGrid(floor, 0, m, b, nullptr, nullptr, 1);
    AddGrid(floor, 0, m, up, nullptr, nullptr, 1);
    AddColumn(floor, 0, -1, a, 0, 0, 0, 0.0, 1);
    AddColumn(floor, 0, -1, b, 0, 0, 0, 0.0, 1);
  }
  void Run(const wchar_t* action) {
    zavplat::ScriptedInput::Instance().Push(zavplat::answers::DialogAction(action));
    m4vInterfaceMgr::RunCmdFromName(L"cleargrid");
  }
};

TEST_F(ClearGrid, ScopeAndBoxesFromTheDialog) {
  struct Case {
    const wchar_t* action;
    size_t nodes, grids;
    int mode;
  };
  // Bare line between the columns: the unused-grid box keeps it (columns at its ends), the
  // dangling line and its far node always go, the middle node is joined out.
  const Case cases[] = {
      {L"cancel", 4, 3, 7},
      {L"ok", 2, 1, 1},
      {L"check 1190; ok", 2, 1, 0},
      {L"check 1192; click 1001", 4, 3, 1},  // whole building: the storey is not assembled
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    WallNodeCleanMode = 7;
    Frame();
    Run(c.action);
    for (const auto& f : zavplat::ScriptedInput::Instance().Failures()) ADD_FAILURE() << std::string(f.begin(), f.end());
    EXPECT_EQ(Live<CZAVNode>(-1).size(), c.nodes) << c.action;
    EXPECT_EQ(Live<CZAVGrid>(-2).size(), c.grids) << c.action;
    EXPECT_EQ(WallNodeCleanMode, c.mode) << c.action;
  }
}

TEST_F(ClearGrid, BraceMergeIsRefusedAsNotAvailable) {
  Frame();
  Run(L"check 1079; ok");
  bool logged = false;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    logged = logged || e.text == L"merging collinear braces: not available";
  EXPECT_TRUE(logged);
}

}  // namespace
