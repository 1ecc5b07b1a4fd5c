// The headless session: its application-data folder, settings, library loading and start-up
// messages, and the user's actions, with the host's test plug-in standing in for the model
// library.
#include "testkit/headless_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/host.h"
#include "testkit/gtest_support.h"
#include "zavshost.h"

using zavplat::testing::TranscriptHas;
using zavtest::HeadlessSession;
using zavtest::SessionOptions;

namespace {

const std::string kPlugin = std::string(ZAV_BIN_DIR) + "/libzavplat_host_test_plugin.so";

class Session : public zavplat::testing::ScriptedTest {};

SessionOptions WithPlugin() {
  SessionOptions o;
  o.modelLibrary = kPlugin;
  o.language = 1;
  o.codeType = 2;
  o.projectPath = L"/tmp/zavsession-test/p";
  return o;
}

TEST_F(Session, PreparesTheApplicationDataFolderAndSettings) {
  std::string folder;
  {
    HeadlessSession s(WithPlugin());
    ASSERT_TRUE(s.Ok()) << zavplat::Utf8FromWide(s.Error());
    EXPECT_EQ(QGetLanguageCode(), 1);
    EXPECT_EQ(QGetBuildingCodeType(), 2);
    CString app = QGetAppDataPath();
    EXPECT_EQ(app, CString(s.AppDataPath() + L"/"));
    folder = zavplat::Utf8FromWide(s.AppDataPath());
    std::ifstream xml(folder + "/zavcad.xml");
    std::stringstream text;
    text << xml.rdbuf();
    EXPECT_NE(text.str().find("<ShowBeam>1</ShowBeam>"), std::string::npos);
    EXPECT_EQ(text.str().rfind("\xEF\xBB\xBF", 0), 0u);
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(Session, LoadsTheModelLibraryAndSendsTwoThenEight) {
  HeadlessSession s(WithPlugin());
  EXPECT_TRUE(s.ModelLoaded());
  EXPECT_TRUE(TranscriptHas({{L"session", L"msg 2 -> libzavplat_host_test_plugin.so: answered 0"},
                             {L"plugin", L"message 8"}}));
  CString path, name;
  EXPECT_EQ(QGetCurrentProject(path, name), 1);
  EXPECT_EQ(path, CString(L"/tmp/zavsession-test/p.zav"));
  zavplat::host::SetModelDumper(nullptr);
}

TEST_F(Session, ActionsReachThePlugin) {
  HeadlessSession s(WithPlugin());
  Queue(zavplat::answers::Point(3, 4));
  EXPECT_EQ(s.Run(L"hosttest_point").status, zavplat::CommandStatus::Done);
  QCuiComboBoxEdit* combo = QCuiComboBoxEdit::LoadElement(L"ID_Floors");
  combo->AddString(L"第1标准层");
  combo->SetItemData(0, 5);
  EXPECT_TRUE(s.SelectStorey(1));
  EXPECT_FALSE(s.SelectStorey(3));
  s.SwitchRibbon(L"IDModule_Axis");
  s.Undo();
  EXPECT_TRUE(TranscriptHas({{L"plugin", L"point 3 4"}, {L"plugin", L"message 51 ID_Floors -"},
                             {L"plugin", L"message 80  IDModule_Axis"}, {L"plugin", L"message 82 - IDModule_Axis"},
                             {L"plugin", L"message 112"}}));
  EXPECT_TRUE(s.Reopen());
  EXPECT_TRUE(TranscriptHas({{L"plugin", L"message 7"}}));
}

TEST_F(Session, WithoutTheModelLibraryNothingIsFaked) {
  SessionOptions o;
  o.modelLibrary = "/nonexistent/libZAVCad.so";
  HeadlessSession s(o);
  EXPECT_TRUE(s.Ok());
  EXPECT_FALSE(s.ModelLoaded());
  EXPECT_FALSE(s.Save());
  EXPECT_FALSE(s.Reopen());
  std::wstring text;
  EXPECT_FALSE(s.DumpModel(text));
  EXPECT_TRUE(TranscriptHas({{L"session", L"save: not available (no model library)"},
                             {L"session", L"dump model: not available"}}));
  // The stand-ins are there.
  EXPECT_EQ(s.Run(L"zoomall").status, zavplat::CommandStatus::Done);
}

TEST_F(Session, ALibraryThatCannotLoadIsAnError) {
  SessionOptions o;
  o.modelLibrary = "/nonexistent/libZAVCad.so";
  o.libraries = {"/nonexistent/libZAVDESIGN.so"};
  HeadlessSession s(o);
  EXPECT_FALSE(s.Ok());
}

}  // namespace
