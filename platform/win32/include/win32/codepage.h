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
#define CP_OEMCP 1
#define CP_THREAD_ACP 3
#define CP_UTF8 65001
#define WC_NO_BEST_FIT_CHARS 0x00000400
#define MB_ERR_INVALID_CHARS 0x00000008

// Counts are in wchar_t units (one per code point here, not UTF-16 units). Code pages 0, 1, 3 and
// 936 are GBK; 65001 is UTF-8; any other code page fails with ERROR_INVALID_PARAMETER.
UINT GetACP();
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcLen, LPWSTR dst, int dstLen);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR src, int srcLen, LPSTR dst, int dstLen,
                        LPCSTR defaultChar, BOOL* usedDefault);
