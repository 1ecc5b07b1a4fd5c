#include "VControls.h"

#include <testkit/transcript.h>

void LogWriteLine(const wchar_t* text) { zavplat::Transcript::Instance().Record(L"linelog", text ? text : L""); }

void CloseLog() { zavplat::Transcript::Instance().Record(L"linelog", L"(closed)"); }
