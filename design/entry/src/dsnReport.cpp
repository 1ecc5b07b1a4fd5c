#include "dsnReport.h"

#include <testkit/transcript.h>

void dsnReport(int level, const CString& text) {
  zavplat::Transcript::Instance().Record(L"log", text.GetString());
  dsnLog::Logger::Instance().Log(level, L"%s", text);
}

void dsnNotAvailable(const wchar_t* what) { dsnReport(dsnLog::kWarn, CString(what) + L": not available"); }
