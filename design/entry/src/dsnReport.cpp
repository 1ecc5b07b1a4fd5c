#include "dsnReport.h"

#include <atomic>

#include <testkit/transcript.h>

namespace {
std::atomic<long> notAvailable{0};
}  // namespace

void dsnReport(int level, const CString& text) {
  zavplat::Transcript::Instance().Record(L"log", text.GetString());
  dsnLog::Logger::Instance().Log(level, L"%s", text);
}

void dsnRefuse(const CString& text) {
  zavplat::Transcript::Instance().Record(L"error", text.GetString());
  dsnLog::Logger::Instance().Log(dsnLog::kError, L"%s", text);
}

void dsnNotAvailable(const wchar_t* what) {
  ++notAvailable;
  dsnReport(dsnLog::kWarn, CString(what) + L": not available");
}

long dsnNotAvailableCount() { return notAvailable.load(); }
