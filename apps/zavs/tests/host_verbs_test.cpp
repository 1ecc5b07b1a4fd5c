// zavs scripts that load a plug-in through the host and drive the host's verbs.
#include "zavs_process.h"

namespace {

using namespace zavstest;
const std::string kLib = "--lib " + kBin + "/libzavplat_host_test_plugin.so ";

using ZavsHostVerbs = ZavsProcessTest;

TEST_F(ZavsHostVerbs, RunsARegisteredCommandWithAQueuedPoint) {
  auto o = Run(kLib,
               "answer point 100 200\n"
               "run HOSTTEST_point\n"
               "expect transcript command hosttest_Point\n"
               "expect prompt \"Pick a point\"\n"
               "expect transcript plugin \"point 100 200\"\n");
  EXPECT_EQ(o.exit, 0) << o.output;
  EXPECT_NE(o.output.find("zavs: libzavplat_host_test_plugin.so: registry 0 version 20110101 name hosttest"),
            std::string::npos) << o.output;
}

#ifdef ZAVS_HAS_CADFW
TEST_F(ZavsHostVerbs, RunsAFrameworkCommandOfTheLibraryCancelledByAnEmptyQueue) {
  auto o = Run(kLib,
               "answer point 5 6\n"
               "run hostfw_point\n"
               "run HOSTFW_POINT\n"
               "expect transcript command HostFw_Point\n"
               "expect prompt \"Pick a point\"\n"
               "expect transcript plugin \"point 5 6\"\n"
               "expect transcript plugin \"point cancelled\"\n");
  EXPECT_EQ(o.exit, 0) << o.output;
}
#endif

TEST_F(ZavsHostVerbs, RibbonAndComboSendTheirMessages) {
  auto o = Run(kLib,
               "ribbon IDModule_Axis\n"
               "expect transcript plugin \"message 80  IDModule_Axis\"\n"
               "expect transcript plugin \"message 81  IDModule_Axis\"\n"
               "expect transcript plugin \"message 82 - IDModule_Axis\"\n"
               "combo ID_Floors 1\n");
  // The combo box is empty until the model library fills it.
  EXPECT_EQ(o.exit, 1) << o.output;
  EXPECT_NE(o.output.find("combo box ID_Floors has no item 1"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("1 failure(s), 0 unmet expectation(s)"), std::string::npos) << o.output;
}

TEST_F(ZavsHostVerbs, StubsRecordAndSayWhenTheStateCannotBeSet) {
  auto o = Run("",
               "stub zavspre_gendata set-state 2000\n"
               "run ZAVSPRE_GENDATA\n"
               "run zoomall\n"
               "expect transcript stub zavspre_gendata\n"
               "expect transcript stub \"zavspre_gendata: module data state not available (no model library)\"\n"
               "expect transcript stub zoomall\n");
  EXPECT_EQ(o.exit, 0) << o.output;
}

TEST_F(ZavsHostVerbs, ScriptParametersReachAScriptRun) {
  auto o = Run(kLib,
               "param -reference \"1?0,0?0,0?1?a.dwg?\"\n"
               "runscript hosttest_point\n"
               "expect transcript script on\n"
               "expect transcript script off\n"
               "dump model\n"
               "expect transcript zavs \"dump model: not available\"\n");
  EXPECT_EQ(o.exit, 0) << o.output;
  EXPECT_NE(o.output.find("1 script parameter(s) left unread"), std::string::npos) << o.output;
}

TEST_F(ZavsHostVerbs, SaveAndReopenNeedTheModelLibraryAndAProject) {
  EXPECT_EQ(Run(kLib, "save\n").exit, 1);
  EXPECT_EQ(Run(kLib, "reopen\n").exit, 1);
  auto o = Run(kLib, "msg 8 \"/p/a.zav\" kind=zav\nreopen\nundo\nexpect transcript plugin \"message 7\"\n"
                     "expect transcript plugin \"message 112\"\n");
  EXPECT_EQ(o.exit, 0) << o.output;
}

}  // namespace
