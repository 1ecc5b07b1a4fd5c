// What the host asks of the library directly: the command list and the current view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ModelTestSupport.h>
#include <ZAVBzcInfo.h>
#include <core/BeamCreators.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <definitions/ZAVColumnDef.h>
#include <m4vFilterView.h>

extern "C" int zavListCommands(void (*emit)(void*, const wchar_t*, int, int), void* context);
extern "C" int zavDrawCurrentView(void* displayList);

namespace {

struct Listed {
  std::wstring name;
  int flags;
  int built;
};

}  // namespace

TEST(CommandExports, ListEveryNameWithFlagsAndState) {
  std::vector<Listed> all;
  const int n = zavListCommands(
      [](void* ctx, const wchar_t* name, int flags, int built) {
        static_cast<std::vector<Listed>*>(ctx)->push_back({name, flags, built});
      },
      &all);
  ASSERT_EQ(n, static_cast<int>(all.size()));
  EXPECT_GE(n, 590);
  EXPECT_EQ(all[0].name, L"zav_deletebzc");
  EXPECT_EQ(all[1].name, L"zav_addlayerpart");
  EXPECT_EQ(all[1].flags, 2);
  EXPECT_EQ(all[0].flags, -1);
  EXPECT_EQ(all[0].built, 1);
  EXPECT_EQ(zavListCommands(nullptr, nullptr), n) << "a count without a receiver";
}

class ViewExports : public zavtest::ProjectTest {};

TEST_F(ViewExports, NoCurrentStoreyNoView) {
  zavplat::DisplayList list;
  EXPECT_EQ(zavDrawCurrentView(&list), -1);
  EXPECT_EQ(zavDrawCurrentView(nullptr), -1);
}

TEST_F(ViewExports, ThePlanShowsGridsNodesAndTheBeamsBody) {
  CZAVBzcInfo* floor = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
  floor->OpenforWrite();
  floor->SetHeight(3000);
  floor->Close();
  project->SetCurrentBzcId(floor->GetID());
  auto* def = new CZAVBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, NormaliseNewId(0));
  AddToDatabase(def);
  project->IndexBlock(def);
  CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
  CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
  CZAVGrid* g = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
  ASSERT_NE(AddBeam(floor, 0, GetBlockIdIndex(def), g, 0, 0, 0, 0.0, 1), nullptr);

  zavplat::DisplayList list;
  const int n = zavDrawCurrentView(&list);
  ASSERT_EQ(n, static_cast<int>(list.Size()));
  int grids = 0, nodes = 0, beamLines = 0;
  double minY = 1e9, maxY = -1e9;
  for (const auto& item : list.Items()) {
    if (item.kind == L"circle") ++nodes;
    if (item.kind == L"polyline" && item.color == 0x808080) ++grids;
    if (item.kind == L"polyline" && item.color == 0x0060C0) {
      ++beamLines;
      for (const auto& p : item.points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        EXPECT_EQ(p.z, 0) << "seen from above";
      }
    }
  }
  EXPECT_EQ(grids, 1);
  EXPECT_EQ(nodes, 2);
  EXPECT_GT(beamLines, 0);
  EXPECT_NEAR(minY, -150, 1e-6) << "the body's plan spans the section width";
  EXPECT_NEAR(maxY, 150, 1e-6);
}
