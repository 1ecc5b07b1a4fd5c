// Project access without a window: open, close, and the pending block file merged into P.zav
// before it goes; a project that cannot be read keeps its pending file.
#include <filesystem>
#include <fstream>

#include <testkit/transcript.h>

#include <m4vFileStore.h>

#include "ProjectFiles.h"
#include "TwoStoreyProject.h"
#include "ZAVBzcInfo.h"
#include "api/ProjectFileExports.h"
#include "api/zavModelApi.h"
#include "core/EntityFactory.h"
#include "plugin/ProjectServices.h"

namespace {

class WindowlessExports : public zavtest::TwoStoreyProject {
 protected:
  void SetUp() override {
    TwoStoreyProject::SetUp();
    ASSERT_EQ(WriteProjectFile(base), 1);
  }
  void TearDown() override {
    m4vInterfaceMgr::DeleteExternBlockTable();
    TwoStoreyProject::TearDown();
  }
  std::filesystem::path File(const char* ext) const { return dir / (std::string("two") + ext); }
  // Live nodes of the first standard storey of the current container.
  static int NodesOfStorey1() {
    const std::vector<CZAVBzcInfo*> storeys = GetStandardStoreys();
    if (storeys.empty()) return -1;
    m4vDbGroup* g = storeys[0]->GetGroup(-1);
    return g ? g->GetCount() : 0;
  }
};

TEST_F(WindowlessExports, OpenReadsTheProjectAndCloseReleasesIt) {
  const int nodes = NodesOfStorey1();
  zavCloseProjectWithoutScreen(base.GetString());
  EXPECT_EQ(g_pModelProject, nullptr);
  zavOpenProjectWithoutScreen(base.GetString());
  ASSERT_NE(g_pModelProject, nullptr);
  EXPECT_EQ(GetStandardStoreys().size(), 2u);
  EXPECT_EQ(NodesOfStorey1(), nodes);
  zavCloseProjectWithoutScreenZvb(base.GetString());
  EXPECT_EQ(g_pModelProject, nullptr);
  EXPECT_EQ(m4vInterfaceMgr::GetExternBlockTable(), nullptr);
}

TEST_F(WindowlessExports, ThePendingBlockFileReachesTheProjectFileBeforeItGoes) {
  const int nodes = NodesOfStorey1();
  zavCloseProjectWithoutScreen(base.GetString());
  // Another module's change: a node added to the moved model, written as P.zvb.
  zavOpenProjectWithoutScreenMoveZvb(base.GetString());
  ASSERT_NE(m4vInterfaceMgr::GetExternBlockTable(), nullptr);
  ASSERT_NE(AddNode(GetStandardStoreys()[0], 0, 12345, 0, 0, 0, 1), nullptr);
  zavJzbzc(0, 0);
  ASSERT_TRUE(std::filesystem::exists(File(".zvb")));
  zavCloseProjectWithoutScreenZvb(base.GetString());

  // A write of P.zav that fails keeps P.zvb for the next open.
  zavplat::SetFileFaultForTests(zavplat::FileFault::Write);
  zavOpenProjectWithoutScreenMoveZvb(base.GetString());
  zavplat::SetFileFaultForTests(zavplat::FileFault::None);
  EXPECT_TRUE(std::filesystem::exists(File(".zvb")));
  zavCloseProjectWithoutScreenZvb(base.GetString());

  zavOpenProjectWithoutScreenMoveZvb(base.GetString());
  EXPECT_FALSE(std::filesystem::exists(File(".zvb")));
  EXPECT_EQ(NodesOfStorey1(), nodes + 1);
  zavCloseProjectWithoutScreenZvb(base.GetString());
  zavOpenProjectWithoutScreen(base.GetString());
  EXPECT_EQ(NodesOfStorey1(), nodes + 1) << "the merge was written into P.zav";
}

TEST_F(WindowlessExports, ADamagedProjectFileIsSaidAndItsPendingFileKept) {
  zavCloseProjectWithoutScreen(base.GetString());
  std::filesystem::resize_file(File(".zav"), 100);
  std::ofstream(File(".zvb")) << "pending";
  zavplat::Transcript::Instance().Clear();
  zavOpenProjectWithoutScreenMoveZvb(base.GetString());
  bool said = false;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    said |= e.category == L"error" && e.text.rfind(L"cannot open ", 0) == 0;
  EXPECT_TRUE(said);
  EXPECT_TRUE(std::filesystem::exists(File(".zvb")));
  EXPECT_EQ(m4vInterfaceMgr::GetExternBlockTable(), nullptr);
  EXPECT_EQ(g_pModelProject, nullptr);
}

}  // namespace
