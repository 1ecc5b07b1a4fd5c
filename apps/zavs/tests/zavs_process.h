// Running the zavs binary from tests: a temporary folder per test, and a copy of zavs inside it
// so that the libraries built beside the real binary are not loaded behind the test's back.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zavstest {

inline const std::string kBin = ZAV_BIN_DIR;

struct Outcome {
  int exit = -1;
  std::string output;  // stdout and stderr together
};

inline Outcome Exec(const std::string& command) {
  Outcome o;
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (!p) return o;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) o.output.append(buf, n);
  int status = ::pclose(p);
  o.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

class ZavsProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zavs_test_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& text) {
    std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  std::string IsolatedZavs() {
    std::string copy = dir_ + "/zavs";
    if (!std::filesystem::exists(copy)) std::filesystem::copy_file(kBin + "/zavs", copy);
    return copy;
  }

  // Runs a script with the given options; zavs runs from the isolated copy unless one is named.
  Outcome Run(const std::string& options, const std::string& script, std::string zavs = "") {
    if (zavs.empty()) zavs = IsolatedZavs();
    return Exec(zavs + " " + options + " " + Write("s.zs", script));
  }

  std::string dir_;
};

}  // namespace zavstest
