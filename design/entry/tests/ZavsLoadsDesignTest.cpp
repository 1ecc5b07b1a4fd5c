// zavs loads the model library and the design library and runs a design command.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

TEST(ZavsWithDesignLibrary, LoadsBesideTheModelLibraryAndAsksAboutTheModelState) {
  const std::string dir = "/tmp/zavdsn-zavs-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/t.zs") << "run dsnCalculating_Design\n"
                                  "expect msgbox \"建模数据有误，是否继续？(0)\"\n"
                                  "expect transcript process end\n";
  // Without a project the run log goes to the current folder: run zavs in the temporary folder.
  const std::string cmd = "cd " + dir + " && " + std::string(ZAV_BIN_DIR) + "/zavs --appdata " + dir + " " + dir +
                          "/t.zs 2>&1";
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) out += buf.data();
  const int status = ::pclose(p);
  const bool logInCurrentFolder = std::filesystem::exists(dir + "/中间数据/dsnlog.log");
  std::filesystem::remove_all(dir);
  EXPECT_TRUE(logInCurrentFolder);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << out;
  EXPECT_NE(out.find("loaded libZAVCad.so"), std::string::npos);
  EXPECT_NE(out.find("zavs: loaded libZAVDESIGN.so\n"), std::string::npos) << out;  // no handshake of the model's
  EXPECT_NE(out.find("libZAVDESIGN.so: registry 0 version 20110101 name zavdesign"), std::string::npos);
  EXPECT_EQ(out.find("msg 2 -> libZAVDESIGN.so"), std::string::npos);
  EXPECT_NE(out.find("msgbox-answer: 7"), std::string::npos);
}
