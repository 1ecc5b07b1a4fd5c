#include "dsnLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>

#include <testkit/utf8.h>
#include <win32/files.h>

namespace dsnLog {

const wchar_t* LevelName(int level) {
  static const wchar_t* const names[] = {L"STAG", L"DBG0", L"DEBG", L"INFO", L"NOTI", L"WARN", L"ERRO", L"FETL"};
  return level >= 0 && level < 8 ? names[level] : L"";
}

// ---- file handler ----

FileLogHandler::FileLogHandler(const wchar_t* fileName, const wchar_t* mode, int filterMode)
    : filterMode_(filterMode) {
  if (!fileName || !mode || !*mode) return;
  // Text files are written in UTF-8 here; the open mode keeps its meaning for write/append.
  const char* how = mode[0] == L'a' ? "ab" : (mode[0] == L'r' ? "r+b" : "wb");
  file_ = std::fopen(zavplat::ToHostPath(fileName).c_str(), how);
  if (!file_) return;
  // Modes from "wt" on (first three characters, terminator included) start with the mark U+FEFF,
  // which in a UTF-8 file is EF BB BF.
  if (std::wcsncmp(mode, L"wt", 3) >= 0) std::fwrite("\xEF\xBB\xBF", 1, 3, file_);
}

FileLogHandler::~FileLogHandler() {
  if (file_) std::fclose(file_);
}

CString FileLogHandler::TimePrefix(int elapsedMs) {
  const double t = elapsedMs / 1000.0;
  const int h = static_cast<int>(t / 3600);
  const double r = t - 3600.0 * h;
  const int m = static_cast<int>(r / 60);
  const double s = r - 60.0 * m;
  CString text;
  text.Format(L"%2d:%02d:%05.2f ", h, m, s);
  return text;
}

void FileLogHandler::Handle(const LogRecord& record) {
  if (!file_) return;
  CString line;
  if (filterMode_ == 1) {
    if (record.level == kError) line.Format(L"[%s] %s\n", LevelName(record.level), record.text);
  } else if (record.level == kStage) {
    line = TimePrefix(record.elapsed);
    line.AppendFormat(L"[STAG] %s\n", record.text);
  } else if (record.level >= kDebug && record.level <= kFatal) {
    // Notices and fatal messages are written like the other levels: a fatal message that never
    // reaches the file is lost exactly when it matters.
    line = TimePrefix(record.elapsed);
    line.AppendFormat(L"[%s] %s\n", LevelName(record.level), record.text);
  }
  if (!line.IsEmpty()) {
    const std::string bytes = zavplat::Utf8FromWide(line.GetString());
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
  }
  std::fflush(file_);
}

// ---- logger ----

Logger::Logger() : startTick(GetTickCount()) {}

Logger& Logger::Instance() {
  static Logger logger;
  return logger;
}

void Logger::Dispatch(int level, const CString& text) {
  record_.level = level;
  record_.text = text;
  record_.elapsed = static_cast<int>(GetTickCount() - startTick);
  for (LogHandleInterface* h : handlers_) h->Handle(record_);
}

void Logger::Stage(const wchar_t* text) {
  if (handlers_.empty()) return;
  std::lock_guard<std::mutex> hold(lock_);
  const CString t(text ? text : L"");
  Dispatch(kStage, t);
  Dispatch(kStageEnd, t);
}

void Logger::AddHandler(LogHandleInterface* handler) {
  if (handler) handlers_.push_back(handler);
}

void Logger::RemoveHandler(LogHandleInterface* handler) {
  const auto it = std::find(handlers_.begin(), handlers_.end(), handler);
  if (it != handlers_.end()) handlers_.erase(it);
}

}  // namespace dsnLog
