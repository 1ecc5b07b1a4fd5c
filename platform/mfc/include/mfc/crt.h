// The C run-time's wide-character helpers that the libraries call (MSVC names). Conversions follow
// the run-time's leading-number rule: leading blanks, a sign, digits, stop at the first other
// character; overflow saturates as the MSVC run-time does. The *printf_s family formats with the
// MSVC dialect of mfc/format.h.
#pragma once
#include <cstddef>
#include <cwchar>
#include <string>

#include <windows.h>
#include "mfc/format.h"

#ifndef _ERRNO_T_DEFINED
#define _ERRNO_T_DEFINED
using errno_t = int;
#endif
#ifndef _TRUNCATE
#define _TRUNCATE (static_cast<std::size_t>(-1))
#endif

int _wtoi(const wchar_t* s);                // 32-bit, INT_MAX/INT_MIN on overflow
long _wtol(const wchar_t* s);               // long is 32 bits in this dialect: same range as _wtoi
long long _wtoi64(const wchar_t* s);        // 64-bit, saturating
double _wtof(const wchar_t* s);             // decimal with exponent, "inf"/"nan"; +-HUGE_VAL on overflow
inline int _ttoi(const wchar_t* s) { return _wtoi(s); }
inline int _tstoi(const wchar_t* s) { return _wtoi(s); }
inline long _ttol(const wchar_t* s) { return _wtol(s); }
inline long long _ttoi64(const wchar_t* s) { return _wtoi64(s); }
inline long long _tstoi64(const wchar_t* s) { return _wtoi64(s); }
inline double _ttof(const wchar_t* s) { return _wtof(s); }
inline double _tstof(const wchar_t* s) { return _wtof(s); }

// Integer to text: radix 2..36; a negative value has a sign only in radix 10 (other radices show
// the 32-bit two's complement). _itow_s returns EINVAL for a bad argument and ERANGE when the
// buffer is too small (the buffer then holds an empty string).
wchar_t* _itow(int value, wchar_t* buffer, int radix);
errno_t _itow_s(int value, wchar_t* buffer, std::size_t size, int radix);
template <std::size_t N>
errno_t _itow_s(int value, wchar_t (&buffer)[N], int radix) { return _itow_s(value, buffer, N, radix); }

// Case-insensitive comparison of the run-time's "C" locale (ASCII letters fold).
int _wcsicmp(const wchar_t* a, const wchar_t* b);
int _wcsnicmp(const wchar_t* a, const wchar_t* b, std::size_t count);
inline int _tcsicmp(const wchar_t* a, const wchar_t* b) { return _wcsicmp(a, b); }
inline int _tcsnicmp(const wchar_t* a, const wchar_t* b, std::size_t n) { return _wcsnicmp(a, b, n); }

// Safe copies: EINVAL for a null destination or source (destination emptied when possible),
// ERANGE when the source does not fit (destination emptied); never writes past size.
errno_t wcscpy_s(wchar_t* dst, std::size_t size, const wchar_t* src);
errno_t wcscat_s(wchar_t* dst, std::size_t size, const wchar_t* src);
template <std::size_t N>
errno_t wcscpy_s(wchar_t (&dst)[N], const wchar_t* src) { return wcscpy_s(dst, N, src); }
template <std::size_t N>
errno_t wcscat_s(wchar_t (&dst)[N], const wchar_t* src) { return wcscat_s(dst, N, src); }
inline errno_t _tcscpy_s(wchar_t* dst, std::size_t size, const wchar_t* src) { return wcscpy_s(dst, size, src); }
template <std::size_t N>
errno_t _tcscpy_s(wchar_t (&dst)[N], const wchar_t* src) { return wcscpy_s(dst, N, src); }
inline errno_t _tcscat_s(wchar_t* dst, std::size_t size, const wchar_t* src) { return wcscat_s(dst, size, src); }
template <std::size_t N>
errno_t _tcscat_s(wchar_t (&dst)[N], const wchar_t* src) { return wcscat_s(dst, N, src); }

namespace zavplat {
// Copies formatted text into a caller's buffer. maxCount is the most characters to write
// (_TRUNCATE: as many as fit). Returns the length written, or -1 when the text was cut
// (swprintf_s semantics when truncation is not allowed: the buffer is emptied).
int CopyFormatted(wchar_t* buffer, std::size_t size, std::size_t maxCount, bool allowTruncation,
                  const std::wstring& text);
int CopyFormatted(char* buffer, std::size_t size, std::size_t maxCount, bool allowTruncation,
                  const std::string& text);
}  // namespace zavplat

template <class... A>
int swprintf_s(wchar_t* buffer, std::size_t size, const wchar_t* format, const A&... args) {
  return zavplat::CopyFormatted(buffer, size, _TRUNCATE, false, zavplat::FormatW(format ? format : L"", args...));
}
template <std::size_t N, class... A>
int swprintf_s(wchar_t (&buffer)[N], const wchar_t* format, const A&... args) {
  return swprintf_s(static_cast<wchar_t*>(buffer), N, format, args...);
}
template <class... A>
int _stprintf_s(wchar_t* buffer, std::size_t size, const wchar_t* format, const A&... args) {
  return swprintf_s(buffer, size, format, args...);
}
template <std::size_t N, class... A>
int _stprintf_s(wchar_t (&buffer)[N], const wchar_t* format, const A&... args) {
  return swprintf_s(static_cast<wchar_t*>(buffer), N, format, args...);
}
template <class... A>
int _snwprintf_s(wchar_t* buffer, std::size_t size, std::size_t count, const wchar_t* format, const A&... args) {
  return zavplat::CopyFormatted(buffer, size, count, count == _TRUNCATE || count < size,
                                zavplat::FormatW(format ? format : L"", args...));
}
template <std::size_t N, class... A>
int _snwprintf_s(wchar_t (&buffer)[N], std::size_t count, const wchar_t* format, const A&... args) {
  return _snwprintf_s(static_cast<wchar_t*>(buffer), N, count, format, args...);
}
template <class... A>
int sprintf_s(char* buffer, std::size_t size, const char* format, const A&... args) {
  return zavplat::CopyFormatted(buffer, size, _TRUNCATE, false, zavplat::FormatA(format ? format : "", args...));
}
template <std::size_t N, class... A>
int sprintf_s(char (&buffer)[N], const char* format, const A&... args) {
  return sprintf_s(static_cast<char*>(buffer), N, format, args...);
}
