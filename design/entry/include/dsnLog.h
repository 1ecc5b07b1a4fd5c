// The design-run logger: one logger for the whole library, time-stamped level-filtered
// messages handed to a list of handlers (the run log file, the optimisation log file). Member
// loops log from OpenMP worker threads; the logger serialises with its own lock, never with the
// critical section that member design uses, so a member that logs inside that section cannot
// deadlock.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include <windows.h>
#include <afxstr.h>
#include <mfc/format.h>

namespace dsnLog {

enum Level : int {
  kStage = 0,
  kDebug0 = 1,
  kDebug = 2,
  kInfo = 3,
  kNotice = 4,
  kWarn = 5,
  kError = 6,
  kFatal = 7,
  kStageEnd = -10,
};

// The four-letter level names printed by the file handler ("" for levels outside 0..7).
const wchar_t* LevelName(int level);

struct LogRecord {
  int level = 0;
  CString text;
  int elapsed = 0;  // milliseconds since the logger started
};

class LogHandleInterface {
 public:
  virtual void Handle(const LogRecord& record) = 0;
  virtual ~LogHandleInterface() = default;
};

// Writes records into a log file. Filter mode 0 writes every level that has a name, with a time
// prefix; filter mode 1 writes only errors, without the prefix. Each record is flushed.
class FileLogHandler : public LogHandleInterface {
 public:
  // mode: the open mode of the file; a mode from "wt" on (e.g. "wt, ccs=UTF-8") writes a UTF-8
  // file that starts with the byte-order mark.
  FileLogHandler(const wchar_t* fileName, const wchar_t* mode, int filterMode);
  ~FileLogHandler() override;
  void Handle(const LogRecord& record) override;
  bool IsOpen() const { return file_ != nullptr; }

  // "%2d:%02d:%05.2f " of the elapsed milliseconds.
  static CString TimePrefix(int elapsedMs);

 private:
  FILE* file_ = nullptr;
  int filterMode_ = 0;
};

class Logger {
 public:
  static constexpr std::size_t kBufferChars = 102400;

  // The one logger, constructed on first use.
  static Logger& Instance();

  template <class... A>
  void Log(int level, const wchar_t* format, const A&... args) {
    if (!Accepts(level)) return;
    std::lock_guard<std::mutex> hold(lock_);
    Dispatch(level, Format(format, args...));
  }
  template <class... A>
  void Debug(const wchar_t* format, const A&... args) { Log(kDebug, format, args...); }
  template <class... A>
  void Info(const wchar_t* format, const A&... args) { Log(kInfo, format, args...); }
  // One stage record (level 0) then its end (level -10), under one hold of the lock; no threshold.
  void Stage(const wchar_t* text);

  void AddHandler(LogHandleInterface* handler);
  // Removes the first entry equal to the pointer; an absent pointer changes nothing.
  void RemoveHandler(LogHandleInterface* handler);
  std::size_t HandlerCount() const { return handlers_.size(); }

  int threshold = 5;
  // The time origin of every prefix (GetTickCount at construction; the run commands reset it).
  DWORD startTick = 0;

 private:
  Logger();
  bool Accepts(int level) const { return !handlers_.empty() && (level < 0 || level >= threshold); }
  template <class... A>
  static CString Format(const wchar_t* format, const A&... args) {
    try {
      std::wstring text = zavplat::FormatW(format ? format : L"", args...);
      if (text.size() > kBufferChars - 1) text.resize(kBufferChars - 1);
      return CString(text.c_str());
    } catch (...) {
      return CString(L"非法的日志信息.");
    }
  }
  void Dispatch(int level, const CString& text);  // caller holds the lock

  std::mutex lock_;
  LogRecord record_;
  std::vector<LogHandleInterface*> handlers_;
};

}  // namespace dsnLog
