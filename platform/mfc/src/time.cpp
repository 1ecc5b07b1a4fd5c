#include <mfc/time.h>

#include <ctime>
#include <mutex>

#include <win32/codepage.h>

namespace {
struct Clock {
  std::mutex lock;
  std::function<std::int64_t()> now;
};
Clock& TheClock() {
  static Clock c;
  return c;
}

std::tm Local(std::int64_t t) {
  std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return tm;
}

CString FormatTm(const std::tm& tm, LPCTSTR format) {
  CString out;
  for (const wchar_t* p = format ? format : L""; *p; ++p) {
    if (*p != L'%' || !p[1]) {
      out += *p;
      continue;
    }
    bool dropZeros = false;
    if (p[1] == L'#') {
      dropZeros = true;
      ++p;
      if (!p[1]) break;
    }
    wchar_t code = *++p;
    if (code == L'%') {
      out += L'%';
      continue;
    }
    if (code > 127) continue;
    char spec[3] = {'%', static_cast<char>(code), 0};
    char buf[128];
    size_t n = std::strftime(buf, sizeof buf, spec, &tm);
    std::string field(buf, n);
    if (dropZeros)
      while (field.size() > 1 && field[0] == '0') field.erase(0, 1);
    out += CString(zavplat::Utf8ToWide(field));
  }
  return out;
}
}  // namespace

namespace zavplat {
void SetTimeSource(std::function<std::int64_t()> now) {
  auto& c = TheClock();
  std::lock_guard<std::mutex> g(c.lock);
  c.now = std::move(now);
}
}  // namespace zavplat

CTime CTime::GetCurrentTime() {
  auto& c = TheClock();
  std::lock_guard<std::mutex> g(c.lock);
  return CTime(c.now ? c.now() : static_cast<std::int64_t>(std::time(nullptr)));
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = dst;
  t_ = static_cast<std::int64_t>(std::mktime(&tm));
}

int CTime::GetYear() const { return Local(t_).tm_year + 1900; }
int CTime::GetMonth() const { return Local(t_).tm_mon + 1; }
int CTime::GetDay() const { return Local(t_).tm_mday; }
int CTime::GetHour() const { return Local(t_).tm_hour; }
int CTime::GetMinute() const { return Local(t_).tm_min; }
int CTime::GetSecond() const { return Local(t_).tm_sec; }
int CTime::GetDayOfWeek() const { return Local(t_).tm_wday + 1; }

CString CTime::Format(LPCTSTR format) const { return FormatTm(Local(t_), format); }

CString CTime::FormatGmt(LPCTSTR format) const {
  std::time_t tt = static_cast<std::time_t>(t_);
  std::tm tm{};
  gmtime_r(&tt, &tm);
  return FormatTm(tm, format);
}
