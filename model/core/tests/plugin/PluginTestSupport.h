// A temporary folder with host paths, and a clean host, queue and transcript per test.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <host/host.h>
#include <testkit/gtest_support.h>
#include <win32/codepage.h>

#include <afxstr.h>
#include <cadfw.h>

#include "ProjectFiles.h"
#include "plugin/ProjectServices.h"

class TempFolder {
 public:
  TempFolder() {
    char tmpl[] = "/tmp/zavplugXXXXXX";
    dir_ = ::mkdtemp(tmpl);
  }
  ~TempFolder() { std::filesystem::remove_all(dir_); }
  const std::string& Host() const { return dir_; }
  CString Path(const std::string& rel = "") const {
    return CString(zavplat::Utf8ToWide(rel.empty() ? dir_ : dir_ + "/" + rel).c_str());
  }

 private:
  std::string dir_;
};

class PluginTest : public zavplat::testing::ScriptedTest {
 protected:
  void SetUp() override { zavplat::host::ResetHost(); }
  void TearDown() override { zavplat::host::ResetHost(); }
  TempFolder tmp;
};

// A plug-in test that may open a project: the project, its file name, the module and the
// working database are gone after each test.
class PluginProjectTest : public PluginTest {
 protected:
  void TearDown() override {
    ReleaseModelProject(ModelProjectHolder::Global());
    zavsvc::SetProjectFileName(CString());
    zavsvc::SetCurrentModule(-1);
    m4vDbAdministrator::GetWorkingDataBase()->Clear();
    PluginTest::TearDown();
  }
};
