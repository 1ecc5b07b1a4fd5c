// UTF-8 <-> wide text under the names the test kit, zavs and the host use. There is one converter,
// platform/win32's (iconv): invalid UTF-8 becomes U+FFFD and the conversion never throws.
#pragma once
#include <string>

#include "win32/codepage.h"

namespace zavplat {

inline std::wstring WideFromUtf8(const std::string& text) { return Utf8ToWide(text); }
inline std::string Utf8FromWide(const std::wstring& text) { return WideToUtf8(text); }

}  // namespace zavplat
