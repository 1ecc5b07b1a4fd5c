// A fresh host folder per test, mapped to drive C:, removed afterwards.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/zavwin32-XXXXXX";
    root_ = mkdtemp(tmpl);
    zavplat::ClearDriveRoots();
    zavplat::SetDriveRoot(L'C', root_);
    ASSERT_TRUE(SetCurrentDirectoryW(L"C:\\"));
  }
  void TearDown() override {
    zavplat::ClearDriveRoots();
    std::filesystem::remove_all(root_);
  }
  std::string Host(const std::string& rel) const { return root_ + "/" + rel; }
  void WriteBytes(const std::string& rel, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(Host(rel)).parent_path());
    std::ofstream(Host(rel), std::ios::binary) << bytes;
  }
  std::string ReadBytes(const std::string& rel) const {
    std::ifstream in(Host(rel), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string root_;
};
