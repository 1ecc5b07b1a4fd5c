// UTF-8 <-> wide text for the test kit and zavs, which stay on the standard library alone.
#pragma once
#include <string>

namespace zavplat {

// Invalid UTF-8 sequences become U+FFFD; the conversion never throws.
std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

}  // namespace zavplat
