// Recording device contexts: the surface behind every HDC of the headless platform.
#pragma once
#include <filesystem>
#include <string_view>

#include <wingdi.h>
#include "gdi/display_list.h"

namespace zavplat::gdi {

// Screen resolution of the headless display: 96 pixels per inch.
constexpr int kDpi = 96;

// A new device context over a surface of the given size in pixels (a window's client area, a
// control). The caller deletes it with DeleteDC.
HDC CreateRecordingDC(int width, int height);
// What has been drawn into a device context so far; null for an unknown handle.
const DisplayList* GetDisplayList(HDC dc);
void ClearDisplayList(HDC dc);

// A bitmap standing for a resource picture that is not shipped: only its size and id are known.
HBITMAP CreatePlaceholderBitmap(int width, int height, int resourceId);

// Deterministic text metrics: ASCII characters advance half the character height, all others
// the full height. Used by GetTextExtentPoint32W, DrawTextW and the host's text abbreviation.
double TextAdvance(std::wstring_view text, double height);

// Renders a display list to a PNG file with cairo, text with Pango, for a person to look at
// (tests never compare pixels). Returns false when the file cannot be written. A text with
// characters that no installed font has is drawn with boxes for them and reported on stderr.
bool WritePng(const DisplayList& list, const std::filesystem::path& file);
// How many characters of a text record the PNG rendering has no glyph for (0: all drawn).
int CountMissingGlyphs(const Op& text);
// Writes the PNG into the folder named by ZAV_UI_PNG_DIR when that variable is set.
bool WritePngIfRequested(const DisplayList& list, std::string_view name);

}  // namespace zavplat::gdi
