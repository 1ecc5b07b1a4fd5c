// The two-storey model of TwoStoreyModel.h in a new project whose file name lies in a
// temporary folder unique to the process, so the storey reader accepts it.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "TwoStoreyModel.h"
#include "api/ReadBuffers.h"
#include "project/ProjectCommands.h"

namespace zavtest {

class TwoStoreyProject : public ::testing::Test, public TwoStoreyModel {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("zav_api_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    base = CString((dir / "two").wstring().c_str());
    CreateNewProject(base, 0);
    ASSERT_NE(g_pModelProject, nullptr);
    AllocReadBuffers(0);
    Build();
  }
  void TearDown() override {
    FreeReadBuffers();
    CloseCurrentProject();
    g_pGlobalOtherInfo = nullptr;
    m4vDbAdministrator::GetWorkingDataBase()->Clear();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    zavplat::SetMessageBoxHandler(nullptr);
    zavplat::ResetFramework();
  }

  std::filesystem::path dir;
  CString base;
};

}  // namespace zavtest
