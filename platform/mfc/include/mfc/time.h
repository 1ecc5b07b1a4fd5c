// CTime (seconds since 1970, shown in the process's local time zone) and CTimeSpan.
// GetCurrentTime reads an injectable clock so that tests and scripts get fixed times.
#pragma once
#include <cstdint>
#include <functional>

#include "afxstr.h"

#ifdef GetCurrentTime
#undef GetCurrentTime
#endif

class CTimeSpan {
 public:
  CTimeSpan() = default;
  CTimeSpan(std::int64_t seconds) : s_(seconds) {}
  CTimeSpan(LONG days, int hours, int minutes, int seconds)
      : s_(((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}
  std::int64_t GetTimeSpan() const { return s_; }
  LONGLONG GetDays() const { return s_ / 86400; }
  LONGLONG GetTotalHours() const { return s_ / 3600; }
  LONGLONG GetTotalMinutes() const { return s_ / 60; }
  LONGLONG GetTotalSeconds() const { return s_; }
  LONG GetHours() const { return static_cast<LONG>(GetTotalHours() - GetDays() * 24); }
  LONG GetMinutes() const { return static_cast<LONG>(GetTotalMinutes() - GetTotalHours() * 60); }
  LONG GetSeconds() const { return static_cast<LONG>(s_ - GetTotalMinutes() * 60); }
  friend bool operator==(CTimeSpan a, CTimeSpan b) { return a.s_ == b.s_; }
  friend auto operator<=>(CTimeSpan a, CTimeSpan b) { return a.s_ <=> b.s_; }

 private:
  std::int64_t s_ = 0;
};

class CTime {
 public:
  CTime() = default;
  CTime(std::int64_t time) : t_(time) {}
  // Local time; dst < 0 lets the C library decide daylight saving.
  CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);
  static CTime GetCurrentTime();

  std::int64_t GetTime() const { return t_; }
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 = Sunday
  // strftime codes; "%#d" style drops leading zeros as the MSVC run-time does.
  CString Format(LPCTSTR format) const;
  CString FormatGmt(LPCTSTR format) const;

  friend bool operator==(CTime a, CTime b) { return a.t_ == b.t_; }
  friend auto operator<=>(CTime a, CTime b) { return a.t_ <=> b.t_; }
  friend CTimeSpan operator-(CTime a, CTime b) { return CTimeSpan(a.t_ - b.t_); }
  friend CTime operator+(CTime a, CTimeSpan s) { return CTime(a.t_ + s.GetTimeSpan()); }
  friend CTime operator-(CTime a, CTimeSpan s) { return CTime(a.t_ - s.GetTimeSpan()); }

 private:
  std::int64_t t_ = 0;
};

namespace zavplat {
// Replaces the clock of CTime::GetCurrentTime (seconds since 1970); an empty function restores
// the system clock.
void SetTimeSource(std::function<std::int64_t()> now);
}  // namespace zavplat
