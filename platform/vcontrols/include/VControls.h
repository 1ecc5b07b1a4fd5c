// The host's line log (VControls): a running record of what the user started, written line by
// line. Headless each line is a transcript entry of category "linelog".
#pragma once
#include <mfc/format.h>
#include <string>

void LogWriteLine(const wchar_t* text);
template <class... A>
void LogWriteFormatLine(const wchar_t* format, const A&... args) {
  LogWriteLine(zavplat::FormatW(format ? format : L"", args...).c_str());
}
// Closes the line log ("linelog: (closed)").
void CloseLog();
