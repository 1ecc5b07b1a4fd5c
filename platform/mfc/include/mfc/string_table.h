// String resources: LoadString looks ids up here. The dialog layer registers its tables;
// an id nobody registered loads as empty text and FALSE.
#pragma once
#include <string>
#include <string_view>
#include <windows.h>

namespace zavplat {
void RegisterString(UINT id, std::wstring_view text);
void UnregisterString(UINT id);
bool LookupString(UINT id, std::wstring* text);  // false (and empty text) when unknown
}  // namespace zavplat
