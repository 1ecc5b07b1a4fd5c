#include <gtest/gtest.h>
#include <windows.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    zavplat::ResetLauncher();
    marker_ = std::filesystem::temp_directory_path() / ("zavwin32-launch-" + std::to_string(getpid()));
    std::filesystem::remove(marker_);
  }
  void TearDown() override {
    zavplat::ResetLauncher();
    std::filesystem::remove(marker_);
  }
  std::filesystem::path marker_;
};

TEST_F(Launcher, EachCallIsRecordedAndFailsAsNotFoundByDefault) {
  std::wstring touch = L"/usr/bin/touch";
  std::wstring target = marker_.wstring();
  HINSTANCE h = ShellExecuteW(nullptr, L"open", touch.c_str(), target.c_str(), L"C:\\w", SW_SHOW);
  EXPECT_EQ(reinterpret_cast<INT_PTR>(h), ERROR_FILE_NOT_FOUND);
  std::string cmd = "notepad.exe C:\\r\\report.txt";
  EXPECT_EQ(WinExec(cmd.c_str(), SW_SHOWNORMAL), static_cast<UINT>(ERROR_FILE_NOT_FOUND));
  std::wstring line = L"\"" + touch + L"\" " + target;
  PROCESS_INFORMATION pi{};
  SetLastError(0);
  EXPECT_FALSE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              nullptr, &pi));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

  auto rec = zavplat::LaunchedProcesses();
  ASSERT_EQ(rec.size(), 3u);
  struct Want { const wchar_t* api; const wchar_t* verb; std::wstring file; std::wstring params; const wchar_t* folder; };
  const Want want[] = {{L"ShellExecuteW", L"open", touch, target, L"C:\\w"},
                       {L"WinExec", L"", L"notepad.exe", L"C:\\r\\report.txt", L""},
                       {L"CreateProcessW", L"", touch, target, L""}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rec[i].api, want[i].api);
    EXPECT_EQ(rec[i].verb, want[i].verb);
    EXPECT_EQ(rec[i].file, want[i].file);
    EXPECT_EQ(rec[i].parameters, want[i].params);
    EXPECT_EQ(rec[i].folder, want[i].folder);
  }
  EXPECT_FALSE(std::filesystem::exists(marker_));
}

TEST_F(Launcher, ScriptedSuccessReportsStartedButStartsNothing) {
  zavplat::SetLaunchResult({true, 0, 7});
  std::wstring line = L"/usr/bin/touch " + marker_.wstring();
  EXPECT_GT(reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, nullptr, L"/usr/bin/touch",
                                                    marker_.wstring().c_str(), nullptr, SW_HIDE)), 32);
  EXPECT_GT(WinExec(zavplat::WideToAnsi(line).c_str(), SW_HIDE), 31u);
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             nullptr, &pi));
  EXPECT_TRUE(CloseHandle(pi.hThread));
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, INFINITE), static_cast<DWORD>(WAIT_OBJECT_0));
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
  EXPECT_EQ(code, 7u);
  EXPECT_TRUE(CloseHandle(pi.hProcess));
  EXPECT_FALSE(CloseHandle(pi.hProcess));
  EXPECT_EQ(zavplat::LaunchedProcesses().size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(marker_));
}

}  // namespace
