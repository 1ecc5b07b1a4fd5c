// The headless session of the test kit drives the real model library: start-up, a new project,
// a storey switch, save, reopen and the model dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <testkit/answers.h>
#include <testkit/headless_session.h>
#include <testkit/scripted_input.h>
#include <testkit/transcript.h>

namespace {

TEST(HeadlessSessionWithModel, CreatesSwitchesSavesAndReopensAProject) {
  char tmpl[] = "/tmp/zavsessionXXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  const std::filesystem::path dir = tmpl;
  zavtest::SessionOptions options;
  options.modelLibrary = std::string(ZAV_BIN_DIR) + "/libZAVCad.so";
  options.projectPath = (dir / "a").wstring();
  {
    zavtest::HeadlessSession session(options);
    ASSERT_TRUE(session.Ok()) << std::string(session.Error().begin(), session.Error().end());
    ASSERT_TRUE(session.ModelLoaded());
    EXPECT_TRUE(session.SelectStorey(1));
    // The save command ("zav_save") writes the project; closing a saved project asks nothing.
    EXPECT_TRUE(session.Save());
    session.Message(18);
    EXPECT_EQ(zavplat::ScriptedInput::Instance().Pending(), 0u);
    EXPECT_TRUE(std::filesystem::exists(dir / "a.zav"));
    EXPECT_TRUE(session.Reopen());
    std::wstring dump;
    ASSERT_TRUE(session.DumpModel(dump));
    EXPECT_NE(dump.find(L"standard storey"), std::wstring::npos);
    EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder(
        {{L"log", L"project created: " + (dir / "a").wstring()}}))
        << std::string(session.DumpTranscript().begin(), session.DumpTranscript().end());
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
