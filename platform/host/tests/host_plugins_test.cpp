// Plug-in loading, the handshake, broadcasts, ribbon switches and the storey combo box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "drwCmdMng.h"
#include "host/host.h"
#include "testkit/gtest_support.h"
#include "zavshost.h"

using zavplat::testing::TranscriptHas;
namespace answers = zavplat::answers;
namespace host = zavplat::host;

namespace {

const std::wstring kPlugin = zavplat::WideFromUtf8(std::string(ZAV_BIN_DIR) + "/libzavplat_host_test_plugin.so");

class HostPlugins : public zavplat::testing::ScriptedTest {
 protected:
  void SetUp() override {
    host::ResetHost();
    host::Config().pluginFolder = zavplat::WideFromUtf8(ZAV_BIN_DIR);
    ASSERT_NE(QLoadPlugIn(L"zavplat_host_test_plugin.dll"), nullptr);
  }
  void TearDown() override { QUnloadPlugIn(L"zavplat_host_test_plugin.dll"); }
};

TEST_F(HostPlugins, LoadingRunsTheHandshakeAndRegistersGroupCommands) {
  const host::Plugin* p = host::FindPlugin(L"libzavplat_host_test_plugin.so");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->registeredName, L"hosttest");
  EXPECT_TRUE(host::HasCommand(L"hosttest_point"));
  // Loading again gives the same plug-in, without a second handshake.
  EXPECT_EQ(QLoadPlugIn(kPlugin.c_str()), static_cast<HMODULE>(p->handle));
  EXPECT_EQ(host::Plugins().size(), 1u);
}

TEST_F(HostPlugins, RegisteredCommandTakesAQueuedPoint) {
  Queue(answers::Point(100, 200));
  EXPECT_EQ(CommandFunc::RunCommand(L"HostTest_Point"), 1);
  EXPECT_TRUE(TranscriptHas({{L"command", L"hosttest_Point"}, {L"plugin", L"point 100 200"}}));
}

TEST_F(HostPlugins, RibbonSwitchSends80Then81Then82) {
  QSetCurrentRibbonLabel(L"IDModule_Axis", 1);
  QSetCurrentRibbonLabel(L"IDSPRE_ROOT", 1);
  EXPECT_EQ(QGetCurrentRibbonLabel(), CString(L"IDSPRE_ROOT"));
  EXPECT_TRUE(TranscriptHas({{L"plugin", L"message 80 IDModule_Axis IDSPRE_ROOT"},
                             {L"plugin", L"switch out IDModule_Axis"},
                             {L"plugin", L"message 81 IDModule_Axis IDSPRE_ROOT"},
                             {L"plugin", L"message 82 - IDSPRE_ROOT"},
                             {L"plugin", L"switch in IDSPRE_ROOT"}}));
}

TEST_F(HostPlugins, PluginAnsweringOneTo80KeepsTheRibbon) {
  QSetCurrentRibbonLabel(L"IDModule_Keep", 0);
  QSetCurrentRibbonLabel(L"IDSPRE_ROOT", 1);
  EXPECT_EQ(QGetCurrentRibbonLabel(), CString(L"IDModule_Keep"));
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    EXPECT_NE(e.text.rfind(L"message 81", 0), 0u) << "81 sent although 80 refused";
}

TEST_F(HostPlugins, ComboChangeSends51) {
  QCuiComboBoxEdit* combo = QCuiComboBoxEdit::LoadElement(L"ID_Floors");
  combo->AddString(L"第1标准层");
  combo->SetItemData(0, 3);
  combo->AddString(L"添加新标准层");
  ASSERT_TRUE(host::SelectComboItem(L"ID_Floors", 0));
  EXPECT_TRUE(TranscriptHas({{L"combo", L"ID_Floors 0 (data 3)"}, {L"plugin", L"message 51 ID_Floors -"}}));
}

TEST_F(HostPlugins, BroadcastGivesTheFirstAnswerAndTheBufferText) {
  wchar_t buffer[264] = {0};
  EXPECT_EQ(QBroadcastPlugInMessage(10514, reinterpret_cast<void*>(intptr_t{77}), buffer, 0), 1);
  EXPECT_EQ(std::wstring(buffer), L"label 77");
}

TEST_F(HostPlugins, UnloadRemovesTheGroupAndStopsMessages) {
  EXPECT_EQ(QUnloadPlugIn(L"zavplat_host_test_plugin.dll"), 1);
  EXPECT_FALSE(host::HasCommand(L"hosttest_point"));
  bool any = true;
  host::Broadcast(50, nullptr, nullptr, 0, &any);
  EXPECT_FALSE(any);
  EXPECT_EQ(QUnloadPlugIn(L"zavplat_host_test_plugin.dll"), 0);
}

TEST_F(HostPlugins, ANewProjectOnAnExistingFileIsAskedForAndNoKeepsIt) {
  char tmpl[] = "/tmp/zavhostXXXXXX";
  const std::string dir = ::mkdtemp(tmpl);
  const std::wstring base = zavplat::WideFromUtf8(dir + "/p"), file = base + L".zav";
  host::PlugInFileDescriptor zav{L"zav", 0};
  auto sent = [] {
    for (const auto& e : zavplat::Transcript::Instance().Entries())
      if (e.text.rfind(L"msg 8 -> ", 0) == 0) return true;
    return false;
  };
  // No file there: nothing to ask.
  host::Broadcast(8, const_cast<wchar_t*>(base.c_str()), &zav, 0);
  EXPECT_TRUE(sent());
  zavplat::Transcript::Instance().Clear();
  std::fclose(std::fopen((dir + "/p.zav").c_str(), "w"));
  Queue(answers::MsgBox(7));
  host::Broadcast(8, const_cast<wchar_t*>(base.c_str()), &zav, 0);
  EXPECT_TRUE(TranscriptHas({{L"msgbox", file + L" 已存在。要替换它吗?"}}));
  EXPECT_FALSE(sent());
  Queue(answers::MsgBox(6));
  host::Broadcast(8, const_cast<wchar_t*>(file.c_str()), &zav, 0);
  EXPECT_TRUE(sent());
  std::remove((dir + "/p.zav").c_str());
  ::rmdir(dir.c_str());
}

TEST(HostPluginLoading, MissingLibraryIsNotAvailable) {
  host::ResetHost();
  EXPECT_EQ(QLoadPlugIn(L"zavtransjws.dll"), nullptr);
  std::wstring error;
  EXPECT_EQ(host::LoadPlugin(L"/nonexistent/libx.so", &error), nullptr);
  EXPECT_NE(error.find(L"cannot load"), std::wstring::npos);
}

}  // namespace
