#include <gtest/gtest.h>
#include <windows.h>

namespace {

int Answer() { return 42; }
int Twice(int x) { return 2 * x; }

class Modules : public ::testing::Test {
 protected:
  void SetUp() override {
    zavplat::ClearModules();
    zavplat::RegisterModule(L"zavSPre.dll", {zavplat::Export("Answer", &Answer),
                                             zavplat::Export("?PreCalcWk@SpecialWind@@YAXXZ", &Twice)});
  }
  void TearDown() override { zavplat::ClearModules(); }
};

TEST_F(Modules, NamesMatchByFileNameWithoutCaseOrExtension) {
  for (const wchar_t* name : {L"zavSPre.dll", L"ZAVSPRE.DLL", L"zavspre", L"C:\\bin\\zavSPre.dll",
                              L"..\\x/ZavSPre.Dll"}) {
    HMODULE h = LoadLibraryW(name);
    EXPECT_NE(h, nullptr) << name;
    FreeLibrary(h);
  }
  EXPECT_NE(LoadLibraryA("ZAVSPRE.dll"), nullptr);
  FreeLibrary(GetModuleHandleW(L"zavspre"));
}

TEST_F(Modules, ExportsResolveByExactNameAndCanBeCalled) {
  HMODULE h = LoadLibraryW(L"zavSPre.dll");
  ASSERT_NE(h, nullptr);
  auto answer = reinterpret_cast<int (*)()>(GetProcAddress(h, "Answer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  auto pre = reinterpret_cast<int (*)(int)>(GetProcAddress(h, "?PreCalcWk@SpecialWind@@YAXXZ"));
  ASSERT_NE(pre, nullptr);
  EXPECT_EQ(pre(4), 8);
  SetLastError(0);
  EXPECT_EQ(GetProcAddress(h, "answer"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  FreeLibrary(h);
}

TEST_F(Modules, AbsentModulesFailWithModuleNotFound) {
  SetLastError(0);
  EXPECT_EQ(LoadLibraryW(L"zavtransjws.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(GetModuleHandleW(L"zavtransjws.dll"), nullptr);
  zavplat::UnregisterModule(L"zavspre");
  EXPECT_EQ(LoadLibraryW(L"zavSPre.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(Modules, LoadsAreCountedAndFreedModulesStopResolving) {
  HMODULE a = LoadLibraryW(L"zavSPre.dll");
  HMODULE b = LoadLibraryW(L"ZAVSPRE");
  EXPECT_EQ(a, b);
  EXPECT_EQ(zavplat::ModuleLoadCount(L"zavspre.dll"), 2);
  EXPECT_EQ(GetModuleHandleW(L"zavspre"), a);  // does not add a load
  EXPECT_TRUE(FreeLibrary(a));
  EXPECT_NE(GetProcAddress(a, "Answer"), nullptr);
  EXPECT_TRUE(FreeLibrary(b));
  EXPECT_EQ(zavplat::ModuleLoadCount(L"zavspre.dll"), 0);
  EXPECT_EQ(GetModuleHandleW(L"zavspre"), nullptr);
  EXPECT_EQ(GetProcAddress(a, "Answer"), nullptr);
  EXPECT_FALSE(FreeLibrary(a));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(Modules, RegisteredModuleFileNameSitsBesideTheExecutable) {
  HMODULE h = LoadLibraryW(L"C:\\elsewhere\\zavSPre.dll");
  wchar_t exe[MAX_PATH], mod[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, exe, MAX_PATH), 0u);
  ASSERT_GT(GetModuleFileNameW(h, mod, MAX_PATH), 0u);
  std::wstring e(exe);
  EXPECT_EQ(std::wstring(mod), e.substr(0, e.find_last_of(L'\\') + 1) + L"zavSPre.dll");
  FreeLibrary(h);
}

}  // namespace
