// Character classes of the C run-time in its default "C" locale, shared by the run-time helpers
// and CString: case folding of ASCII letters only, blanks as isspace counts them.
#pragma once

namespace zavplat::crt {

inline wchar_t FoldLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c; }
inline wchar_t FoldUpper(wchar_t c) { return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c; }
inline bool IsBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

}  // namespace zavplat::crt
