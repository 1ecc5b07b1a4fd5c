#include "temp_drive.h"

namespace {

using Paths = TempDrive;

TEST_F(Paths, DriveLettersMapToTheirRootsAndBackslashesBecomeSlashes) {
  zavplat::SetDriveRoot(L'D', root_ + "/d");
  EXPECT_EQ(zavplat::ToHostPath(L"C:\\a\\b.ini"), root_ + "/a/b.ini");
  EXPECT_EQ(zavplat::ToHostPath(L"c:/a/b.ini"), root_ + "/a/b.ini");
  EXPECT_EQ(zavplat::ToHostPath(L"D:\\x"), root_ + "/d/x");
  EXPECT_EQ(zavplat::ToHostPath(L"C:\\a\\..\\..\\..\\b"), root_ + "/b");  // never above the root
  SetLastError(0);
  EXPECT_EQ(zavplat::ToHostPath(L"E:\\x"), "");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(zavplat::FromHostPath(root_ + "/d/x/y"), L"D:\\x\\y");
  EXPECT_EQ(zavplat::FromHostPath(root_ + "/a"), L"C:\\a");
}

TEST_F(Paths, OneRootServesEveryDriveThroughASubFolder) {
  zavplat::ClearDriveRoots();
  zavplat::SetDrivesRoot(root_);
  EXPECT_EQ(zavplat::ToHostPath(L"e:\\w"), root_ + "/E/w");
}

TEST_F(Paths, RelativePathsResolveAgainstTheCurrentFolder) {
  WriteBytes("work/sub/f.txt", "x");
  EXPECT_TRUE(SetCurrentDirectoryW(L"C:\\work"));
  wchar_t buf[MAX_PATH];
  EXPECT_EQ(GetCurrentDirectoryW(MAX_PATH, buf), 7u);
  EXPECT_EQ(std::wstring(buf), L"C:\\work");
  EXPECT_EQ(GetCurrentDirectoryW(3, buf), 8u);  // too small: the size needed
  EXPECT_EQ(zavplat::ToHostPath(L"sub\\f.txt"), Host("work/sub/f.txt"));
  EXPECT_EQ(zavplat::ToHostPath(L"..\\other"), Host("other"));
  EXPECT_EQ(zavplat::ToHostPath(L"\\top"), Host("top"));
  EXPECT_EQ(zavplat::FullWindowsPath(L".\\sub\\..\\g"), L"C:\\work\\g");
  EXPECT_FALSE(SetCurrentDirectoryW(L"C:\\missing"));
  EXPECT_EQ(zavplat::FullWindowsPath(L"x"), L"C:\\work\\x");
}

TEST_F(Paths, NamesAreFoundWithoutCaseWhenTheExactOneIsMissing) {
  WriteBytes("Project/楼层/Model.INI", "x");
  EXPECT_EQ(zavplat::ToHostPath(L"C:\\PROJECT\\楼层\\model.ini"), Host("Project/楼层/Model.INI"));
  // A missing last component keeps its spelling (a file about to be created).
  EXPECT_EQ(zavplat::ToHostPath(L"C:\\project\\New.txt"), Host("Project/New.txt"));
  EXPECT_TRUE(PathFileExistsW(L"c:\\project\\楼层\\MODEL.ini"));
}

TEST_F(Paths, FileFunctionsWorkOnVirtualPaths) {
  WriteBytes("a.txt", "hello");
  EXPECT_EQ(GetFileAttributesW(L"C:\\a.txt") & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_EQ(GetFileAttributesW(L"C:\\nope"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

  EXPECT_TRUE(CreateDirectoryW(L"C:\\dir", nullptr));
  EXPECT_FALSE(CreateDirectoryW(L"C:\\dir", nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_FALSE(CreateDirectoryW(L"C:\\no\\deeper", nullptr));  // one level only
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(PathIsDirectoryW(L"C:\\DIR"), FILE_ATTRIBUTE_DIRECTORY);

  EXPECT_TRUE(CopyFileW(L"C:\\A.TXT", L"C:\\dir\\b.txt", TRUE));
  EXPECT_EQ(ReadBytes("dir/b.txt"), "hello");
  EXPECT_FALSE(CopyFileW(L"C:\\a.txt", L"C:\\dir\\b.txt", TRUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
  EXPECT_TRUE(CopyFileW(L"C:\\a.txt", L"C:\\dir\\b.txt", FALSE));
  EXPECT_FALSE(CopyFileW(L"C:\\missing.txt", L"C:\\c.txt", FALSE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

  EXPECT_FALSE(MoveFileW(L"C:\\a.txt", L"C:\\dir\\b.txt"));
  EXPECT_TRUE(MoveFileW(L"C:\\a.txt", L"C:\\dir\\c.txt"));
  EXPECT_FALSE(PathFileExistsW(L"C:\\a.txt"));
  EXPECT_TRUE(DeleteFileW(L"C:\\dir\\C.TXT"));
  EXPECT_FALSE(DeleteFileW(L"C:\\dir\\c.txt"));
  EXPECT_EQ(_waccess(L"C:\\dir\\b.txt", 0), 0);
  EXPECT_EQ(_waccess(L"C:\\dir\\zz.txt", 0), -1);
  EXPECT_EQ(_access("C:\\dir\\B.txt", 0), 0);
}

TEST_F(Paths, ExecutableAndTempPathsAreGivenInWindowsForm) {
  zavplat::SetDriveRoot(L'Z', ZAV_BIN_DIR);
  wchar_t buf[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, buf, MAX_PATH);
  EXPECT_EQ(std::wstring(buf, n), L"Z:\\zavplat_win32_tests");
  EXPECT_EQ(GetModuleFileNameW(nullptr, buf, 4), 4u);  // cut to size - 1
  EXPECT_EQ(std::wstring(buf), L"Z:\\");
  n = GetTempPathW(MAX_PATH, buf);
  ASSERT_GT(n, 0u);
  EXPECT_EQ(buf[n - 1], L'\\');
}

TEST(PathHelpers, AppendAndRemoveExtension) {
  struct Case { const wchar_t* base; const wchar_t* more; const wchar_t* joined; };
  for (auto c : {Case{L"C:\\a", L"b.txt", L"C:\\a\\b.txt"}, Case{L"C:\\a\\", L"\\b", L"C:\\a\\b"},
                 Case{L"C:\\a", L"设计结果", L"C:\\a\\设计结果"}}) {
    wchar_t buf[MAX_PATH];
    wcscpy(buf, c.base);
    EXPECT_TRUE(PathAppendW(buf, c.more));
    EXPECT_EQ(std::wstring(buf), c.joined);
  }
  wchar_t p[] = L"C:\\x.y\\model.ini";
  PathRemoveExtensionW(p);
  EXPECT_EQ(std::wstring(p), L"C:\\x.y\\model");
  wchar_t q[] = L"C:\\x.y\\model";
  PathRemoveExtensionW(q);
  EXPECT_EQ(std::wstring(q), L"C:\\x.y\\model");
}

}  // namespace
