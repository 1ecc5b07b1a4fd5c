// Conversions through glibc's iconv. One converter per direction and thread, opened on first use
// (an iconv_t carries shift state and must not be shared between threads).
#include "win32/codepage.h"

#include <errno.h>
#include <iconv.h>

#include <cstring>
#include <map>
#include <utility>

#include "win32/errors.h"

namespace zavplat {
namespace {

iconv_t OpenConverter(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd != reinterpret_cast<iconv_t>(-1)) return cd;
  // glibc knows both spellings of 936; try the other one before giving up.
  auto alt = [](const char* n) { return std::strcmp(n, "CP936") == 0 ? "GBK" : n; };
  return iconv_open(alt(to), alt(from));
}

iconv_t Converter(const char* to, const char* from) {
  thread_local std::map<std::pair<std::string, std::string>, iconv_t> cache;
  auto key = std::make_pair(std::string(to), std::string(from));
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, OpenConverter(to, from)).first;
  iconv_t cd = it->second;
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv(cd, nullptr, nullptr, nullptr, nullptr);
  return cd;
}

// Runs the converter over the input; each input unit that cannot be converted is skipped and the
// replacement bytes are written in its place. Returns true when no replacement was needed.
bool Run(const char* to, const char* from, const char* in, size_t inLen, size_t unit,
         std::string_view replacement, std::string& out) {
  out.clear();
  iconv_t cd = Converter(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    for (size_t i = 0; i < inLen / unit; ++i) out.append(replacement);
    return false;
  }
  bool clean = true;
  char* src = const_cast<char*>(in);
  size_t left = inLen;
  char buf[1024];
  while (left > 0) {
    char* dst = buf;
    size_t room = sizeof buf;
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, static_cast<size_t>(dst - buf));
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL (a sequence cut short at the end): replace one unit and go on.
    clean = false;
    out.append(replacement);
    size_t skip = left < unit ? left : unit;
    src += skip;
    left -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return clean;
}

std::wstring ToWide(const char* from, std::string_view in, size_t unit, bool* clean = nullptr) {
  static const wchar_t kRepl = 0xFFFD;
  std::string bytes;
  bool ok = Run("WCHAR_T", from, in.data(), in.size(), unit,
      std::string_view(reinterpret_cast<const char*>(&kRepl), sizeof kRepl), bytes);
  if (clean) *clean = ok;
  return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
}

std::string FromWide(const char* to, std::wstring_view in, std::string_view repl, bool* clean) {
  std::string out;
  bool ok = Run(to, "WCHAR_T", reinterpret_cast<const char*>(in.data()), in.size() * sizeof(wchar_t),
                sizeof(wchar_t), repl, out);
  if (clean) *clean = ok;
  return out;
}

}  // namespace

std::wstring AnsiToWide(std::string_view gbk) { return ToWide("CP936", gbk, 1); }
std::string WideToAnsi(std::wstring_view text) { return FromWide("CP936", text, "?", nullptr); }
std::wstring Utf8ToWide(std::string_view utf8) { return ToWide("UTF-8", utf8, 1); }
std::string WideToUtf8(std::wstring_view text) {
  return FromWide("UTF-8", text, "\xEF\xBF\xBD", nullptr);
}
std::wstring Utf16LeToWide(std::string_view bytes) { return ToWide("UTF-16LE", bytes, 2); }
std::string WideToUtf16Le(std::wstring_view text) {
  return FromWide("UTF-16LE", text, std::string_view("\xFD\xFF", 2), nullptr);
}

}  // namespace zavplat

namespace {
enum class Page { Gbk, Utf8, Bad };
Page PageOf(UINT codePage) {
  switch (codePage) {
    case CP_ACP: case CP_OEMCP: case CP_THREAD_ACP: case 936: return Page::Gbk;
    case CP_UTF8: return Page::Utf8;
    default: return Page::Bad;
  }
}
}  // namespace

UINT GetACP() { return 936; }

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcLen, LPWSTR dst,
                        int dstLen) {
  Page page = PageOf(codePage);
  if (page == Page::Bad || src == nullptr || srcLen == 0 || srcLen < -1 || dstLen < 0 ||
      (dstLen > 0 && dst == nullptr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // -1: the text is null-terminated and the terminator is converted and counted too.
  size_t n = srcLen == -1 ? std::strlen(src) + 1 : static_cast<size_t>(srcLen);
  std::string_view in(src, n);
  bool clean = true;
  std::wstring out = zavplat::ToWide(page == Page::Gbk ? "CP936" : "UTF-8", in, 1, &clean);
  if ((flags & MB_ERR_INVALID_CHARS) && !clean) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  if (dstLen == 0) return static_cast<int>(out.size());
  if (out.size() > static_cast<size_t>(dstLen)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(dst, out.data(), out.size() * sizeof(wchar_t));
  return static_cast<int>(out.size());
}

int WideCharToMultiByte(UINT codePage, DWORD /*flags*/, LPCWSTR src, int srcLen, LPSTR dst,
                        int dstLen, LPCSTR defaultChar, BOOL* usedDefault) {
  Page page = PageOf(codePage);
  if (page == Page::Bad || src == nullptr || srcLen == 0 || srcLen < -1 || dstLen < 0 ||
      (dstLen > 0 && dst == nullptr) ||
      (page == Page::Utf8 && (defaultChar != nullptr || usedDefault != nullptr))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t n = srcLen == -1 ? std::wcslen(src) + 1 : static_cast<size_t>(srcLen);
  std::wstring_view in(src, n);
  std::string out;
  if (page == Page::Gbk) {
    bool clean = true;
    std::string_view repl = defaultChar ? std::string_view(defaultChar, 1) : std::string_view("?");
    out = zavplat::FromWide("CP936", in, repl, &clean);
    if (usedDefault) *usedDefault = clean ? FALSE : TRUE;
  } else {
    out = zavplat::WideToUtf8(in);
  }
  if (dstLen == 0) return static_cast<int>(out.size());
  if (out.size() > static_cast<size_t>(dstLen)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(dst, out.data(), out.size());
  return static_cast<int>(out.size());
}
