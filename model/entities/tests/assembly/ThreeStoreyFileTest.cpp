// A three-storey project built through the factory (project information, standard storeys with
// loads and floor parameters, natural storeys, columns on nodes, walls with a door and a window)
// goes through a project file and back with the same counts per kind and storey.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <unistd.h>

#include <cadfw.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ProjectFiles.h"
#include "ZAVBzcInfo.h"
#include "api/PluginExports.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "column/ZAVColumn.h"
#include "core/ColumnCreators.h"
#include "core/EntityFactory.h"
#include "core/WallOpeningCreators.h"
#include "definitions/ZAVColumnDef.h"
#include "defservices/DefinitionReuse.h"
#include "opening/ZAVWindow.h"
#include "opening/ZAVWindowDef.h"
#include "plugin/ProjectServices.h"
#include "project/ProjectCommands.h"
#include "wall/ZAVWall.h"
#include "wall/ZAVWallDef.h"

#include "ProjectFolder.h"

namespace {

namespace fs = std::filesystem;

class ThreeStoreyFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = zavtest::NewProjectFolder("zav_threestorey_");
    base = CString((dir / "three").wstring().c_str());
  }
  void TearDown() override {
    zavtest::CloseProjectFolder(dir);
    // Creating a project binds the host's message boxes to the framework: unbind them again
    // for the tests that read the framework's own boxes.
    zavplat::SetMessageBoxHandler(nullptr);
    zavplat::ResetFramework();
  }
  fs::path dir;
  CString base;
};

// One standard storey: a 6000 x 4000 bay with columns at the corners, walls on the two long
// sides, a door and a window in the first of them.
void BuildStorey(CZAVBzcInfo* floor, int colDef, int wallDef, int doorDef, int windowDef) {
  const double xy[4][2] = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
  CZAVNode* n[4];
  for (int i = 0; i < 4; ++i) n[i] = AddNode(floor, 0, xy[i][0], xy[i][1], 0, 0, 1);
  CZAVGrid* g[4];
  for (int i = 0; i < 4; ++i) g[i] = AddGrid(floor, 0, n[i], n[(i + 1) % 4], nullptr, nullptr, 1);
  for (CZAVNode* node : n) AddColumn(floor, 0, colDef, node, 0, 0, 0, 0.0, 1);
  AddWall(floor, 0, wallDef, g[0], 0, 0, 0, 0, 1);
  AddWall(floor, 0, wallDef, g[2], 0, 0, 0, 0, 1);
  AddWindow(floor, 0, doorDef, g[0], 600, 0, 0, 1);
  AddWindow(floor, 0, windowDef, g[0], -800, 900, 1, 1);
}

// Live members per (standard storey ID, kind), natural storeys as (storey ID, height, level).
struct Census {
  std::map<std::pair<int, int>, int> members;
  std::vector<std::array<int, 3>> zrcs;
  int maxId = 0;
  bool operator==(const Census&) const = default;
};

Census Count() {
  Census c;
  c.maxId = g_pModelProject->GetInfoBlock()->GetMaxID();
  for (const m4vUniqueID& uid : g_pModelProject->GetGroupByKind(-4)->zIds()) {
    CZAVBzcInfo* b = g_pModelProject->GetById<CZAVBzcInfo>(uid);
    if (!b || b->isErased()) continue;
    for (int kind : {-1, -2, 1, 11, 21}) {
      int n = 0;
      if (m4vDbGroup* g = b->GetGroup(kind))
        for (const m4vUniqueID& m : g->zIds())
          if (m4vDbBlock* e = g_pModelProject->GetBlockTable()->GetBlock(m); e && !e->isErased()) ++n;
      c.members[{b->GetID(), kind}] = n;
    }
  }
  for (const m4vUniqueID& uid : g_pModelProject->GetGroupByKind(-5)->zIds()) {
    CZAVZrcInfo* z = g_pModelProject->GetById<CZAVZrcInfo>(uid);
    if (!z || z->isErased()) continue;
    int h = 0, l = 0;
    z->GetHeightLevel(h, l);
    c.zrcs.push_back({z->GetBzcID(), h, l});
  }
  return c;
}

// The storeys of the engineer's dump (what follows the project's file name and data state).
std::wstring StoreyPart(const std::wstring& dump) {
  const auto at = dump.find(L"standard storey");
  return at == std::wstring::npos ? std::wstring() : dump.substr(at);
}

}  // namespace

TEST_F(ThreeStoreyFile, CountsPerKindAndStoreySurviveSaveAndReopen) {
  CreateNewProject(base, 0);
  ASSERT_NE(g_pModelProject, nullptr);
  CZAVBzcInfo* first = nullptr;  // the new project's first ordinary standard storey
  for (const m4vUniqueID& uid : g_pModelProject->GetGroupByKind(-4)->zIds())
    if (CZAVBzcInfo* b = g_pModelProject->GetById<CZAVBzcInfo>(uid); b && !b->IsSpace() && !first) first = b;
  ASSERT_NE(first, nullptr);
  CZAVBzcInfo* second = AddBzcInfo(0, 6.0, 3.5, nullptr, 0);
  ASSERT_NE(second, nullptr);
  int params[30];
  second->GetFloorParamsNormalized(params);
  params[7] = 12;
  second->ApplyFloorParams(params, 0);

  int id = 0;
  const int colDef = GetBlockIdIndex(FindOrAddColumnDef(1, 500, 500, 0, 0, 0, 0, 0, 6, 0, id, 1, L""));
  const int wallDef = GetBlockIdIndex(FindOrAddWallDef(1, 200, 0, 6, id, 1));
  const int doorDef = GetBlockIdIndex(FindOrAddWindowDef(1, 1000, 2100, id, 1));
  const int windowDef = GetBlockIdIndex(FindOrAddWindowDef(1, 1500, 1500, id, 1));
  BuildStorey(first, colDef, wallDef, doorDef, windowDef);
  BuildStorey(second, colDef, wallDef, doorDef, windowDef);

  // Three natural storeys: the first standard storey twice, the second once on top.
  for (const auto& [bzc, level] : {std::pair{first, 0}, {first, 3300}, {second, 6600}})
    AddZrcInfo(bzc, 0, 3300, level, 0, CString(std::to_wstring(level / 3300 + 1).c_str()), 1);
  first->SetAssembled(1);
  second->SetAssembled(1);

  const Census before = Count();
  const std::wstring dumpBefore = StoreyPart(DumpModelText());
  EXPECT_EQ(before.members.at({first->GetID(), 11}), 4);
  EXPECT_EQ(before.members.at({second->GetID(), 21}), 2);
  const int secondId = second->GetID();

  ASSERT_EQ(zavSaveProject(0), 1);
  ASSERT_EQ(OpenProjectFile(base, ModelProjectHolder::Global(), 1, 0), 1);
  const Census after = Count();
  const std::wstring dumpAfter = StoreyPart(DumpModelText());
  EXPECT_EQ(dumpAfter, dumpBefore);  // the engineer's dump: counts per kind and storey
  EXPECT_EQ(after.members, before.members);
  EXPECT_EQ(after.zrcs, before.zrcs);
  EXPECT_EQ(after.maxId, before.maxId);

  auto* back = CZAVBzcInfo::Cast(g_pModelProject->GetObjectById(secondId));
  ASSERT_NE(back, nullptr);
  double dead = 0, live = 0;
  back->GetDeadLive(dead, live);
  EXPECT_EQ(dead, 6.0);
  EXPECT_EQ(back->GetMainBarGrade(12), 52);
  // The openings still find their wall and definition after the reopen.
  for (const m4vUniqueID& uid : back->GetGroup(21)->zIds()) {
    CZAVWindow* w = g_pModelProject->GetById<CZAVWindow>(uid);
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->GetWall(), nullptr);
    EXPECT_GT(w->GetDefWidth(), 0);
  }
}
