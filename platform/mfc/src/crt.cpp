// C run-time conversions and safe string helpers of the MSVC run-time.
#include <mfc/crt.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>

#include "crt_chars.h"

namespace {

using zavplat::crt::FoldLower;
using zavplat::crt::IsBlank;

// Leading-number rule: blanks, optional sign, decimal digits. Saturates at the given bounds.
long long ParseInteger(const wchar_t* s, long long lo, long long hi) {
  if (!s) return 0;
  while (IsBlank(*s)) ++s;
  bool negative = false;
  if (*s == L'+' || *s == L'-') negative = *s++ == L'-';
  // Accumulate the magnitude as unsigned, stopping once past either bound.
  unsigned long long limit = negative ? static_cast<unsigned long long>(-(lo + 1)) + 1 : static_cast<unsigned long long>(hi);
  unsigned long long v = 0;
  bool over = false;
  for (; *s >= L'0' && *s <= L'9'; ++s) {
    unsigned d = static_cast<unsigned>(*s - L'0');
    if (!over && v > (limit - d) / 10) over = true;
    if (!over) v = v * 10 + d;
  }
  if (over) return negative ? lo : hi;
  return negative ? static_cast<long long>(0 - v) : static_cast<long long>(v);
}

locale_t CLocale() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

}  // namespace

int _wtoi(const wchar_t* s) { return static_cast<int>(ParseInteger(s, INT_MIN, INT_MAX)); }
long _wtol(const wchar_t* s) { return static_cast<long>(ParseInteger(s, INT32_MIN, INT32_MAX)); }
long long _wtoi64(const wchar_t* s) { return ParseInteger(s, LLONG_MIN, LLONG_MAX); }

double _wtof(const wchar_t* s) {
  if (!s) return 0.0;
  while (IsBlank(*s)) ++s;
  // The number is ASCII; copy the ASCII run and let the C library's "C" locale parse it.
  std::string ascii;
  for (const wchar_t* p = s; *p > 0 && *p < 128 && ascii.size() < 512; ++p) ascii.push_back(static_cast<char>(*p));
  return strtod_l(ascii.c_str(), nullptr, CLocale());
}

wchar_t* _itow(int value, wchar_t* buffer, int radix) {
  if (buffer) _itow_s(value, buffer, 34, radix);
  return buffer;
}

errno_t _itow_s(int value, wchar_t* buffer, std::size_t size, int radix) {
  if (!buffer || size == 0) return EINVAL;
  buffer[0] = 0;
  if (radix < 2 || radix > 36) return EINVAL;
  wchar_t tmp[40];
  int n = 0;
  bool negative = radix == 10 && value < 0;
  std::uint32_t v = negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  do {
    unsigned d = v % static_cast<unsigned>(radix);
    tmp[n++] = static_cast<wchar_t>(d < 10 ? L'0' + d : L'a' + d - 10);
    v /= static_cast<unsigned>(radix);
  } while (v);
  if (negative) tmp[n++] = L'-';
  if (static_cast<std::size_t>(n) + 1 > size) return ERANGE;
  for (int i = 0; i < n; ++i) buffer[i] = tmp[n - 1 - i];
  buffer[n] = 0;
  return 0;
}

int _wcsicmp(const wchar_t* a, const wchar_t* b) { return _wcsnicmp(a, b, static_cast<std::size_t>(-1)); }

int _wcsnicmp(const wchar_t* a, const wchar_t* b, std::size_t count) {
  if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
  for (std::size_t i = 0; i < count; ++i) {
    int ca = FoldLower(a[i]), cb = FoldLower(b[i]);
    if (ca != cb || ca == 0) return ca - cb;
  }
  return 0;
}

errno_t wcscpy_s(wchar_t* dst, std::size_t size, const wchar_t* src) {
  if (!dst || size == 0) return EINVAL;
  if (!src) {
    dst[0] = 0;
    return EINVAL;
  }
  std::size_t n = std::wcslen(src);
  if (n >= size) {
    dst[0] = 0;
    return ERANGE;
  }
  std::wmemcpy(dst, src, n + 1);
  return 0;
}

errno_t wcscat_s(wchar_t* dst, std::size_t size, const wchar_t* src) {
  if (!dst || size == 0) return EINVAL;
  std::size_t have = 0;
  while (have < size && dst[have]) ++have;
  if (have == size || !src) {  // unterminated destination or null source
    dst[0] = 0;
    return EINVAL;
  }
  std::size_t n = std::wcslen(src);
  if (have + n >= size) {
    dst[0] = 0;
    return ERANGE;
  }
  std::wmemcpy(dst + have, src, n + 1);
  return 0;
}

namespace zavplat {
namespace {
template <class Ch>
int Copy(Ch* buffer, std::size_t size, std::size_t maxCount, bool allowTruncation, const std::basic_string<Ch>& text) {
  if (!buffer || size == 0) return -1;
  std::size_t room = size - 1;
  if (maxCount != _TRUNCATE && maxCount < room) room = maxCount;
  if (text.size() <= room) {
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = 0;
    return static_cast<int>(text.size());
  }
  if (!allowTruncation) {
    buffer[0] = 0;
    return -1;
  }
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(room), buffer);
  buffer[room] = 0;
  return -1;
}
}  // namespace

int CopyFormatted(wchar_t* buffer, std::size_t size, std::size_t maxCount, bool allowTruncation,
                  const std::wstring& text) {
  return Copy(buffer, size, maxCount, allowTruncation, text);
}
int CopyFormatted(char* buffer, std::size_t size, std::size_t maxCount, bool allowTruncation,
                  const std::string& text) {
  return Copy(buffer, size, maxCount, allowTruncation, text);
}
}  // namespace zavplat
