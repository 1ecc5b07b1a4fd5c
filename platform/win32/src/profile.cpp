#include "win32/profile.h"

#include <cerrno>
#include <cstdio>
#include <cwctype>
#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "win32/codepage.h"
#include "win32/errors.h"
#include "win32/files.h"
#include "win32/safewrite.h"

namespace {

// One lock for every profile file: a read never sees a half-written file of another thread.
std::mutex& ProfileLock() {
  static std::mutex m;
  return m;
}

// A line keeps the bytes it was read with and its own line end, so a write re-encodes only the
// lines it changes or adds: bytes elsewhere that are not valid in the file's code page survive.
struct IniLine {
  std::wstring text;
  std::string raw;    // the bytes of the text as read; empty with `dirty` for a written line
  std::string end;    // the line end as read ("\r\n", "\n", "\r"; "" at the end of the file)
  bool dirty = false;
};

struct IniFile {
  bool exists = false;
  bool utf16 = false;
  bool whole = true;  // false: the bytes are not whole text units (a UTF-16 file of odd length)
  std::wstring eol = L"\r\n";  // the file's first line end, for lines a write adds
  std::vector<IniLine> lines;
  void Set(size_t i, std::wstring text) {
    lines[i].text = std::move(text);
    lines[i].dirty = true;
  }
  void Insert(size_t at, std::wstring text) {
    IniLine l;
    l.text = std::move(text);
    l.dirty = true;
    lines.insert(lines.begin() + static_cast<long>(at), std::move(l));
  }
};

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring Trim(std::wstring_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return std::wstring(s.substr(b, e - b));
}

bool SameNoCase(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    wchar_t x = a[i], y = b[i];
    if (x >= L'A' && x <= L'Z') x += L'a' - L'A';
    if (y >= L'A' && y <= L'Z') y += L'a' - L'A';
    if (x != y) return false;
  }
  return true;
}

// "[name]" (closing bracket optional) gives the trimmed name.
std::optional<std::wstring> SectionOf(const std::wstring& line) {
  std::wstring t = Trim(line);
  if (t.empty() || t[0] != L'[') return std::nullopt;
  size_t close = t.find(L']');
  return Trim(t.substr(1, close == std::wstring::npos ? std::wstring::npos : close - 1));
}

// "key = value": a line of a section with '='; lines starting with ';' are comments.
bool KeyValueOf(const std::wstring& line, std::wstring* key, std::wstring* value) {
  std::wstring t = Trim(line);
  if (t.empty() || t[0] == L';' || t[0] == L'[') return false;
  size_t eq = t.find(L'=');
  if (eq == std::wstring::npos) return false;
  if (key) *key = Trim(t.substr(0, eq));
  if (value) {
    std::wstring v = Trim(t.substr(eq + 1));
    if (v.size() >= 2 && (v[0] == L'"' || v[0] == L'\'') && v.back() == v[0]) v = v.substr(1, v.size() - 2);
    *value = v;
  }
  return true;
}

std::string HostOf(LPCWSTR fileName) {
  std::wstring name = fileName;
  if (name.find_first_of(L"\\/") == std::wstring::npos && !(name.size() >= 2 && name[1] == L':'))
    name = L"C:\\Windows\\" + name;
  return zavplat::ToHostPath(name);
}

std::string Encode(const IniFile& f, std::wstring_view text) {
  return f.utf16 ? zavplat::WideToUtf16Le(text) : zavplat::WideToAnsi(text);
}

// Splits at CR LF, LF or a lone CR. GBK trail bytes are never CR or LF; UTF-16 is read in units.
IniFile Load(const std::string& host) {
  IniFile f;
  FILE* fp = host.empty() ? nullptr : std::fopen(host.c_str(), "rb");
  if (!fp) return f;
  std::string bytes;
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) bytes.append(buf, n);
  std::fclose(fp);
  f.exists = true;
  size_t unit = 1, i = 0;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    f.utf16 = true;
    unit = 2;
    i = 2;
    f.whole = bytes.size() % 2 == 0;
  }
  auto at = [&](size_t k, char c) {
    return k + unit <= bytes.size() && bytes[k] == c && (unit == 1 || bytes[k + 1] == 0);
  };
  bool eolSeen = false;
  while (i < bytes.size()) {
    size_t j = i;
    while (j < bytes.size() && !at(j, '\r') && !at(j, '\n')) j += unit;
    j = std::min(j, bytes.size());
    size_t endLen = 0;
    if (at(j, '\r')) endLen = at(j + unit, '\n') ? 2 * unit : unit;
    else if (at(j, '\n')) endLen = unit;
    IniLine l;
    l.raw = bytes.substr(i, j - i);
    l.end = bytes.substr(j, endLen);
    l.text = f.utf16 ? zavplat::Utf16LeToWide(l.raw) : zavplat::AnsiToWide(l.raw);
    if (!eolSeen && endLen > 0) {
      eolSeen = true;
      f.eol = endLen == 2 * unit ? L"\r\n" : at(j, '\r') ? L"\r" : L"\n";
    }
    f.lines.push_back(std::move(l));
    i = j + endLen;
  }
  return f;
}

bool Save(const std::string& host, const IniFile& f) {
  std::string bytes = f.utf16 ? "\xFF\xFE" : "";
  for (size_t i = 0; i < f.lines.size(); ++i) {
    const IniLine& l = f.lines[i];
    bytes += l.dirty ? Encode(f, l.text) : l.raw;
    // A written line, and any line that now has a line after it, ends with a line end.
    bytes += !l.end.empty() || (!l.dirty && i + 1 == f.lines.size()) ? l.end : Encode(f, f.eol);
  }
  // Never in place: a write that fails (a full disk) leaves the old file whole.
  const int err = zavplat::WriteFileAtomically(host, bytes);
  if (err == 0) return true;
  SetLastError(err == ENOENT || err == ENOTDIR ? ERROR_PATH_NOT_FOUND
               : err == ENOSPC || err == EDQUOT || err == EFBIG ? ERROR_DISK_FULL
                                                                : ERROR_ACCESS_DENIED);
  return false;
}

// Index of the first section named `name` and the end (exclusive) of its lines.
// Names are matched trimmed; an empty name matches nothing.
bool FindSection(const IniFile& f, std::wstring_view asked, size_t* begin, size_t* end) {
  std::wstring name = Trim(asked);
  if (name.empty()) return false;
  for (size_t i = 0; i < f.lines.size(); ++i) {
    auto s = SectionOf(f.lines[i].text);
    if (!s || !SameNoCase(*s, name)) continue;
    size_t j = i + 1;
    while (j < f.lines.size() && !SectionOf(f.lines[j].text)) ++j;
    *begin = i;
    *end = j;
    return true;
  }
  return false;
}

// Looks the key up in the section; its line index goes to *line.
std::optional<std::wstring> FindKey(const IniFile& f, std::wstring_view section,
                                    std::wstring_view key, size_t* line = nullptr) {
  size_t b, e;
  std::wstring name = Trim(key);
  if (name.empty() || !FindSection(f, section, &b, &e)) return std::nullopt;
  for (size_t i = b + 1; i < e; ++i) {
    std::wstring k, v;
    if (KeyValueOf(f.lines[i].text, &k, &v) && SameNoCase(k, name)) {
      if (line) *line = i;
      return v;
    }
  }
  return std::nullopt;
}

// What a read asks for: one value (or the default), or a list of section or key names.
struct Answer {
  bool isList = false;
  std::wstring value;
  std::vector<std::wstring> names;
};

Answer Query(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPCWSTR fileName) {
  std::lock_guard<std::mutex> lock(ProfileLock());
  Answer a;
  IniFile f = fileName ? Load(HostOf(fileName)) : IniFile{};
  if (!f.exists) SetLastError(ERROR_FILE_NOT_FOUND);
  if (section == nullptr) {
    a.isList = true;
    for (auto& l : f.lines)
      if (auto s = SectionOf(l.text)) a.names.push_back(*s);
    return a;
  }
  if (key == nullptr) {
    a.isList = true;
    size_t b, e;
    if (FindSection(f, section, &b, &e))
      for (size_t i = b + 1; i < e; ++i) {
        std::wstring k;
        if (KeyValueOf(f.lines[i].text, &k, nullptr)) a.names.push_back(k);
      }
    return a;
  }
  if (auto v = FindKey(f, section, key)) {
    a.value = *v;
  } else {
    // The default loses its trailing blanks, as the original does.
    a.value = defaultValue ? std::wstring(defaultValue) : std::wstring();
    while (!a.value.empty() && IsBlank(a.value.back())) a.value.pop_back();
    SetLastError(ERROR_FILE_NOT_FOUND);
  }
  return a;
}

// Length of the longest prefix of GBK text of at most `max` bytes that does not split a character.
size_t CharPrefix(const std::string& s, size_t max) {
  size_t i = 0;
  while (i < s.size()) {
    size_t len = (static_cast<unsigned char>(s[i]) >= 0x81 && i + 1 < s.size()) ? 2 : 1;
    if (i + len > max) break;
    i += len;
  }
  return i;
}
size_t CharPrefix(const std::wstring&, size_t max) { return max; }

// A value that does not fit is cut (never inside a double-byte character) and the answer is
// size - 1, as Windows answers, even when the cut kept one byte less.
template <typename Str>
DWORD CopyValue(const Str& v, typename Str::value_type* out, DWORD size) {
  if (v.size() <= size - 1) {
    std::memcpy(out, v.data(), v.size() * sizeof(typename Str::value_type));
    out[v.size()] = 0;
    return static_cast<DWORD>(v.size());
  }
  size_t n = CharPrefix(v, size - 1);
  std::memcpy(out, v.data(), n * sizeof(typename Str::value_type));
  std::fill(out + n, out + size, 0);
  return size - 1;
}

// Names, each terminated, then one more terminator; cut to size - 2 when it does not fit. As in
// Windows, a list that fills the buffer exactly counts as not fitting.
template <typename Str>
DWORD CopyList(const std::vector<Str>& names, typename Str::value_type* out, DWORD size) {
  Str all;
  for (auto& n : names) {
    all += n;
    all.push_back(0);
  }
  all.push_back(0);
  if (all.size() < size) {
    std::memcpy(out, all.data(), all.size() * sizeof(typename Str::value_type));
    return static_cast<DWORD>(all.size() - 1);
  }
  if (size < 2) {
    out[0] = 0;
    return 0;
  }
  std::memcpy(out, all.data(), (size - 2) * sizeof(typename Str::value_type));
  out[size - 2] = 0;
  out[size - 1] = 0;
  return size - 2;
}

BOOL Write(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName) {
  if (section == nullptr && key == nullptr && value == nullptr) return FALSE;  // cache flush
  if (section == nullptr || fileName == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string host = HostOf(fileName);
  if (host.empty()) return FALSE;
  std::lock_guard<std::mutex> lock(ProfileLock());
  IniFile f = Load(host);
  if (!f.whole) {
    // Lines written after a split text unit would be read as other characters: refuse.
    SetLastError(ERROR_INVALID_DATA);
    return FALSE;
  }
  size_t b, e;
  bool haveSection = FindSection(f, section, &b, &e);
  if (key == nullptr) {
    if (!haveSection) return TRUE;
    f.lines.erase(f.lines.begin() + static_cast<long>(b), f.lines.begin() + static_cast<long>(e));
    return Save(host, f) ? TRUE : FALSE;
  }
  size_t line;
  bool haveKey = haveSection && FindKey(f, section, key, &line).has_value();
  if (value == nullptr) {
    if (!haveKey) return TRUE;
    f.lines.erase(f.lines.begin() + static_cast<long>(line));
    return Save(host, f) ? TRUE : FALSE;
  }
  if (haveKey) {
    std::wstring oldKey;
    KeyValueOf(f.lines[line].text, &oldKey, nullptr);
    f.Set(line, oldKey + L"=" + value);
  } else if (haveSection) {
    // After the section's last non-blank line, so a blank separator stays before the next one.
    size_t at = e;
    while (at > b + 1 && Trim(f.lines[at - 1].text).empty()) --at;
    f.Insert(at, std::wstring(key) + L"=" + value);
  } else {
    f.Insert(f.lines.size(), L"[" + std::wstring(section) + L"]");
    f.Insert(f.lines.size(), std::wstring(key) + L"=" + value);
  }
  return Save(host, f) ? TRUE : FALSE;
}

struct Wide {
  std::wstring text;
  bool null;
  explicit Wide(LPCSTR s) : text(s ? zavplat::AnsiToWide(s) : std::wstring()), null(s == nullptr) {}
  LPCWSTR get() const { return null ? nullptr : text.c_str(); }
};

UINT LeadingNumber(const std::wstring& v) {
  size_t i = 0;
  while (i < v.size() && (IsBlank(v[i]) || v[i] == L'\n' || v[i] == L'\r')) ++i;
  bool neg = false;
  if (i < v.size() && (v[i] == L'+' || v[i] == L'-')) neg = v[i++] == L'-';
  unsigned long long n = 0;
  if (i + 1 < v.size() && v[i] == L'0' && (v[i + 1] == L'x' || v[i + 1] == L'X')) {
    for (i += 2; i < v.size() && std::iswxdigit(v[i]); ++i)
      n = n * 16 + static_cast<unsigned>(v[i] <= L'9' ? v[i] - L'0' : (v[i] | 0x20) - L'a' + 10);
  } else {
    for (; i < v.size() && v[i] >= L'0' && v[i] <= L'9'; ++i) n = n * 10 + static_cast<unsigned>(v[i] - L'0');
  }
  UINT r = static_cast<UINT>(n);
  return neg ? 0u - r : r;
}

}  // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue,
                               LPWSTR returned, DWORD size, LPCWSTR fileName) {
  if (returned == nullptr || size == 0) return 0;
  Answer a = Query(section, key, defaultValue, fileName);
  return a.isList ? CopyList(a.names, returned, size) : CopyValue(a.value, returned, size);
}

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR returned,
                               DWORD size, LPCSTR fileName) {
  if (returned == nullptr || size == 0) return 0;
  Wide s(section), k(key), d(defaultValue), f(fileName);
  Answer a = Query(s.get(), k.get(), d.get(), f.get());
  if (!a.isList) return CopyValue(zavplat::WideToAnsi(a.value), returned, size);
  std::vector<std::string> names;
  for (auto& n : a.names) names.push_back(zavplat::WideToAnsi(n));
  return CopyList(names, returned, size);
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName) {
  return Write(section, key, value, fileName);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
  Wide s(section), k(key), v(value), f(fileName);
  return Write(s.get(), k.get(), v.get(), f.get());
}

UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName) {
  if (section == nullptr || key == nullptr || fileName == nullptr) return static_cast<UINT>(defaultValue);
  std::lock_guard<std::mutex> lock(ProfileLock());
  IniFile f = Load(HostOf(fileName));
  if (!f.exists) SetLastError(ERROR_FILE_NOT_FOUND);
  auto v = FindKey(f, section, key);
  if (!v || v->empty()) return static_cast<UINT>(defaultValue);
  return LeadingNumber(*v);
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
  Wide s(section), k(key), f(fileName);
  return GetPrivateProfileIntW(s.get(), k.get(), defaultValue, f.get());
}
