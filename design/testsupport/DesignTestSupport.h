// Shared set-up of the design library's tests: a fresh host, a temporary folder unique to the
// process, a model project in it (so that the module data state can be set), the transcript.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <api/PluginExports.h>
#include <host/host.h>
#include <plugin/ProjectServices.h>
#include <plugin/ZAVCadApp.h>
#include <ProjectFiles.h>
#include <project/ProjectCommands.h>
#include <testkit/answers.h>
#include <testkit/scripted_input.h>
#include <testkit/transcript.h>
#include <testkit/utf8.h>
#include <zavSPre.h>

#include "PluginEntryDsn.h"
#include "dsnLog.h"
#include "ghDesignRun.h"

namespace dsntest {

inline std::string NewTempDir() {
  static int counter = 0;
  const std::string dir = "/tmp/zavdsn-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline bool Has(const std::wstring& category, const std::wstring& text) {
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    if (e.category == category && e.text == text) return true;
  return false;
}

inline int CountOf(const std::wstring& category, const std::wstring& text) {
  int n = 0;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    if (e.category == category && e.text == text) ++n;
  return n;
}

// A fresh host with the stand-in commands, an empty transcript and answer queue, the design
// library started, a temporary folder (the application-data folder too).
class DesignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zavplat::host::ResetHost();
    zavplat::host::AddDefaultStubs();
    for (const wchar_t* n : {L"vovRc_BcwValidateAllReins", L"stdslab_AutoCalNoDrawDwzPool", L"vovRc_JCRegenAndSaveReins"})
      zavplat::host::AddStub(n);
    zavplat::ScriptedInput::Instance().Clear();
    zavplat::Transcript::Instance().Clear();
    EnsureDesignStarted();
    dir_ = NewTempDir();
    zavplat::host::Config().appDataPath = zavplat::WideFromUtf8(dir_ + "/config/");
    std::filesystem::create_directories(dir_ + "/config");
    zavplat::SPreSetFolder(L"");
    ResetRun();
  }
  void TearDown() override {
    DesignRun().CloseRunLog();
    ReleaseModelProject(ModelProjectHolder::Global());
    zavsvc::SetProjectFileName(CString());
    std::filesystem::remove_all(dir_);
  }
  static void ResetRun() {
    ghDesignRun& run = DesignRun();
    run.Release();
    run.m_strRibbonLabel.Empty();
    for (ghSubModelSel* s : {&run.m_Tower, &run.m_Portal, &run.m_Single, &run.m_Env, &run.m_Iso, &run.m_Damp,
                             &run.m_Pool, &run.m_Linear})
      s->m_nFlag = s->m_nCur = 0;
    run.m_nHasSQKJ = run.m_nSQKJRunning = run.m_nOptRunning = 0;
    run.m_ParaCtrl.SetDefault();
    run.m_Language.m_nKind = 1;
    run.m_Language.Clear();
  }
  // A model project "demo" in the temporary folder at the given module data state.
  std::string NewProject(int state) {
    EnsureCadAppStarted();
    const std::string base = dir_ + "/proj/demo";
    std::filesystem::create_directories(dir_ + "/proj");
    CreateNewProject(CString(zavplat::WideFromUtf8(base).c_str()), 0);
    zavsvc::SetModuleDataState(state);
    return dir_ + "/proj/";
  }
  static void Answer(int button) { zavplat::ScriptedInput::Instance().Push(zavplat::answers::MsgBox(button)); }
  std::string dir_;
};

}  // namespace dsntest
