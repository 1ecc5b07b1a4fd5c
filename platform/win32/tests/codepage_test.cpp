#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

const std::string kLouCengGbk = "\xC2\xA5\xB2\xE3";  // 楼层 in GBK
const std::string kLouCengUtf8 = "\xE6\xA5\xBC\xE5\xB1\x82";

TEST(CodePage, ChineseTextConvertsBetweenGbkUtf8AndWide) {
  EXPECT_EQ(zavplat::AnsiToWide(kLouCengGbk), L"楼层");
  EXPECT_EQ(zavplat::WideToAnsi(L"楼层"), kLouCengGbk);
  EXPECT_EQ(zavplat::Utf8ToWide(kLouCengUtf8), L"楼层");
  EXPECT_EQ(zavplat::WideToUtf8(L"楼层"), kLouCengUtf8);
  EXPECT_EQ(zavplat::WideToUtf16Le(L"A楼"), std::string("A\0\x7C\x69", 4));
  EXPECT_EQ(zavplat::Utf16LeToWide(std::string("A\0\x7C\x69", 4)), L"A楼");
}

TEST(CodePage, UnconvertibleTextBecomesReplacementCharacters) {
  EXPECT_EQ(zavplat::WideToAnsi(L"a\uAC00b"), "a?b");  // Hangul is outside GBK
  EXPECT_EQ(zavplat::AnsiToWide("a\xC2"), L"a\uFFFD");  // lead byte cut off at the end
  EXPECT_EQ(zavplat::Utf8ToWide("x\xFFy"), L"x\uFFFDy");
}

TEST(CodePage, MultiByteToWideCharFollowsWindowsLengthRules) {
  // -1 counts the terminator; a zero-sized destination asks for the size.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, kLouCengGbk.c_str(), -1, nullptr, 0), 3);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, kLouCengGbk.c_str(), 4, nullptr, 0), 2);
  wchar_t buf[8] = {L'x', L'x', L'x', L'x'};
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, kLouCengGbk.c_str(), -1, buf, 8), 3);
  EXPECT_EQ(std::wstring(buf), L"楼层");
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, kLouCengUtf8.c_str(), -1, buf, 8), 3);
  EXPECT_EQ(std::wstring(buf), L"楼层");
  SetLastError(0);
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, kLouCengGbk.c_str(), -1, buf, 2), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "a", -1, buf, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, buf, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
}

TEST(CodePage, WideCharToMultiByteFollowsWindowsLengthRules) {
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"楼层", -1, nullptr, 0, nullptr, nullptr), 5);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"楼层", 2, nullptr, 0, nullptr, nullptr), 6);
  char buf[8] = {};
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"楼层", -1, buf, 8, nullptr, nullptr), 5);
  EXPECT_EQ(std::string(buf), kLouCengGbk);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"楼层", -1, buf, 4, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  BOOL used = FALSE;
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"\uAC00z", -1, buf, 8, "#", &used), 3);
  EXPECT_EQ(std::string(buf), "#z");
  EXPECT_TRUE(used);
  // UTF-8 accepts no default character.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"a", -1, buf, 8, "#", nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
