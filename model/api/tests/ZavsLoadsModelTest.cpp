// The host zavs loads the model library and drives a project through the plug-in messages.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "api/PluginExports.h"

namespace {

struct ZavsRun {
  int rc = -1;
  std::string out;
};

ZavsRun RunZavs(const std::string& script, const std::string& dir) {
  const std::string file = dir + "/t.zs";
  std::ofstream(file) << script;
  const std::string cmd = std::string(ZAV_BIN_DIR) + "/zavs --lib " + ZAV_BIN_DIR + "/libZAVCad.so --appdata " + dir +
                          " " + file + " 2>&1";
  ZavsRun r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) r.out += buf.data();
  const int status = ::pclose(p);
  r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/zavapiXXXXXX";
    dir_ = ::mkdtemp(tmpl);
  }
  ~TempDir() { std::filesystem::remove_all(dir_); }
  const std::string& Path() const { return dir_; }

 private:
  std::string dir_;
};

}  // namespace

TEST(EntryPoints, AnswerTheInterfaceVersionAndEcho) {
  EXPECT_EQ(GetDllVersion(), 201206214);
  EXPECT_EQ(m4vDllMain(7), 7);
  EXPECT_EQ(PlugInMessageProc(50, nullptr, nullptr, 0), 0);
}

TEST(ZavsWithModelLibrary, NewProjectStoreySwitchCloseAndReopen) {
  TempDir dir;
  const std::string project = dir.Path() + "/demo.zav";
  const std::string script =
      "msg 8 \"" + project + "\" kind=zav\n"
      "expect output \"project created: " + dir.Path() + "/demo\"\n"
      "combo ID_Floors 1\n"
      "expect transcript log \"current standard storey: 1001\"\n"
      "answer msgbox yes\n"
      "msg 18\n"
      "expect msgbox \"是否保存模型文件?\"\n"
      "expect output \"project saved: \"\n"
      "expect output \"project closed: \"\n"
      "msg 7 \"" + project + "\" kind=zav\n"
      "expect output \"project opened: " + dir.Path() + "/demo\"\n"
      "dump model\n";
  const ZavsRun r = RunZavs(script, dir.Path());
  EXPECT_EQ(r.rc, 0) << r.out;
  EXPECT_NE(r.out.find("loaded libZAVCad.so version 201206214"), std::string::npos) << r.out;
  EXPECT_TRUE(std::filesystem::exists(project));
}

TEST(ZavsWithModelLibrary, CancelledCloseKeepsTheProjectOpen) {
  TempDir dir;
  const std::string project = dir.Path() + "/demo.zav";
  const std::string script =
      "msg 8 \"" + project + "\" kind=zav\n"
      "answer msgbox cancel\n"
      "msg 18\n"
      "expect transcript zavs \"msg 18 -> libZAVCad.so: answered 1\"\n";
  const ZavsRun r = RunZavs(script, dir.Path());
  EXPECT_EQ(r.rc, 0) << r.out;
  EXPECT_EQ(r.out.find("project closed"), std::string::npos) << r.out;
  EXPECT_FALSE(std::filesystem::exists(project));
}
