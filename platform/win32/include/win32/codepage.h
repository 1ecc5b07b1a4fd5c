// Code-page conversion. The ANSI code page of this system is 936 (GBK); wide text is wchar_t.
#pragma once
#include <string>
#include <string_view>
#include "win32/types.h"

namespace zavplat {
// Each throws nothing: bytes that do not convert become '?' (narrow) or U+FFFD (wide).
std::wstring AnsiToWide(std::string_view gbk);
std::string WideToAnsi(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view text);
std::wstring Utf16LeToWide(std::string_view bytes);  // raw little-endian bytes, no BOM handling
std::string WideToUtf16Le(std::wstring_view text);   // raw little-endian bytes, no BOM
}  // namespace zavplat

#define CP_ACP 0
#define CP_UTF8 65001
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcLen, LPWSTR dst, int dstLen);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, int srcLen, LPSTR dst, int dstLen,
                        LPCSTR defaultChar, BOOL* usedDefault);
