// A project in a temporary folder of its own, with a clean host, answer queue and transcript;
// everything of the project is gone after each test.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <cadfw.h>
#include <host/host.h>
#include <m4vFileStore.h>
#include <testkit/answers.h>
#include <testkit/gtest_support.h>
#include <testkit/transcript.h>
#include <win32/codepage.h>

#include "ModelProject.h"
#include "ProjectFiles.h"
#include "plugin/PluginMessages.h"
#include "plugin/ProjectServices.h"
#include "project/ProjectCommands.h"

class ProjectTest : public zavplat::testing::ScriptedTest {
 protected:
  void SetUp() override {
    zavplat::host::ResetHost();
    char tmpl[] = "/tmp/zavprojXXXXXX";
    dir = ::mkdtemp(tmpl);
  }
  void TearDown() override {
    zavplat::SetFileFaultForTests(zavplat::FileFault::None);
    CloseCurrentProject();
    m4vInterfaceMgr::DeleteExternBlockTable();
    zavplat::host::ResetHost();
    std::filesystem::remove_all(dir);
  }
  CString Path(const std::string& rel) const { return CString(zavplat::Utf8ToWide(dir + "/" + rel).c_str()); }
  std::string Host(const std::string& rel) const { return dir + "/" + rel; }
  bool Exists(const std::string& rel) const { return std::filesystem::exists(Host(rel)); }
  std::string Bytes(const std::string& rel) const {
    std::ifstream in(Host(rel), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void Touch(const std::string& rel, const std::string& text = "x") const { std::ofstream(Host(rel)) << text; }
  // Every file under the folder (relative name, bytes), lock files aside.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
      const std::string rel = std::filesystem::relative(e.path(), dir).string();
      if (e.is_regular_file() && e.path().extension() != ".lock") files[rel] = Bytes(rel);
    }
    return files;
  }
  // A new project at <dir>/name through the host's message 8, as the user makes one.
  void NewProject(const std::string& name = "p") {
    PluginFileRecord zav{L"zav", 0};
    const CString path = Path(name + ".zav");
    DispatchPluginMessage(8, const_cast<wchar_t*>(path.GetString()), &zav, 0);
    ASSERT_NE(g_pModelProject, nullptr);
  }
  static bool HasError(const std::wstring& start) {
    for (const auto& e : zavplat::Transcript::Instance().Entries())
      if (e.category == L"error" && e.text.rfind(start, 0) == 0) return true;
    return false;
  }
  std::string dir;
};
