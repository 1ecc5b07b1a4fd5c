// CString members with MFC's argument clamping and return values.
#include <afxstr.h>

#include <cwchar>
#include <cwctype>
#include <map>
#include <mutex>
#include <ostream>

#include <mfc/crt.h>
#include <mfc/string_table.h>
#include <win32/codepage.h>

#include "crt_chars.h"

namespace {

using zavplat::crt::FoldLower;
using zavplat::crt::FoldUpper;
using zavplat::crt::IsBlank;

inline bool InSet(wchar_t c, const wchar_t* set) { return set && c != 0 && std::wcschr(set, c) != nullptr; }

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

CString::CString(const char* ansi) : s_(ansi ? zavplat::AnsiToWide(ansi) : std::wstring()) {}

CString::CString(const char* ansi, int length) {
  if (ansi && length > 0) s_ = zavplat::AnsiToWide(std::string_view(ansi, static_cast<size_t>(length)));
}

CString::CString(const std::string& ansi) : s_(zavplat::AnsiToWide(ansi)) {}

CStringA::CStringA(const CString& wide) : s_(zavplat::WideToAnsi(wide.str())) {}

int CString::Compare(const wchar_t* s) const { return Sign(std::wcscmp(s_.c_str(), s ? s : L"")); }

int CString::CompareNoCase(const wchar_t* s) const { return Sign(_wcsicmp(s_.c_str(), s ? s : L"")); }

CString CString::Left(int count) const {
  if (count < 0) count = 0;
  if (count >= GetLength()) return *this;
  return CString(s_.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
  if (count < 0) count = 0;
  int len = GetLength();
  if (count >= len) return *this;
  return CString(s_.substr(static_cast<size_t>(len - count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength() - std::max(first, 0)); }

CString CString::Mid(int first, int count) const {
  int len = GetLength();
  if (first < 0) first = 0;
  if (count < 0) count = 0;
  if (first > len) first = len;
  if (count > len - first) count = len - first;
  return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const wchar_t* set) const {
  size_t n = 0;
  while (n < s_.size() && InSet(s_[n], set)) ++n;
  return CString(s_.substr(0, n));
}

CString CString::SpanExcluding(const wchar_t* set) const {
  size_t n = 0;
  while (n < s_.size() && !InSet(s_[n], set)) ++n;
  return CString(s_.substr(0, n));
}

CString CString::Tokenize(const wchar_t* delims, int& start) const {
  int len = GetLength();
  if (start >= 0 && start < len) {
    if (!delims || !*delims) {
      // MFC returns the rest without moving start, which loops forever in the usual
      // while-loop; moving start to the end keeps the result and ends the loop.
      CString rest(s_.substr(static_cast<size_t>(start)));
      start = len;
      return rest;
    }
    int from = start;
    while (from < len && InSet(s_[from], delims)) ++from;
    if (from < len) {
      int until = from;
      while (until < len && !InSet(s_[until], delims)) ++until;
      start = until + 1;
      return CString(s_.substr(static_cast<size_t>(from), static_cast<size_t>(until - from)));
    }
  }
  start = -1;
  return CString();
}

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  size_t at = s_.find(ch, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const {
  if (start < 0 || start > GetLength() || !sub) return -1;
  size_t at = s_.find(sub, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const {
  size_t at = s_.rfind(ch);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* set) const {
  if (!set || !*set) return -1;
  size_t at = s_.find_first_of(set);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(wchar_t oldCh, wchar_t newCh) {
  if (oldCh == newCh) return 0;
  int count = 0;
  for (auto& c : s_)
    if (c == oldCh) { c = newCh; ++count; }
  return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
  if (!oldText || !*oldText) return 0;
  std::wstring_view from(oldText);
  std::wstring_view to(newText ? newText : L"");
  std::wstring out;
  int count = 0;
  size_t pos = 0;
  for (size_t at; (at = s_.find(from, pos)) != std::wstring::npos; pos = at + from.size()) {
    out.append(s_, pos, at - pos);
    out.append(to);
    ++count;
  }
  if (count) {
    out.append(s_, pos, std::wstring::npos);
    s_.swap(out);
  }
  return count;
}

int CString::Remove(wchar_t ch) {
  size_t before = s_.size();
  s_.erase(std::remove(s_.begin(), s_.end(), ch), s_.end());
  return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, wchar_t ch) {
  index = std::clamp(index, 0, GetLength());
  s_.insert(static_cast<size_t>(index), 1, ch);
  return GetLength();
}

int CString::Insert(int index, const wchar_t* s) {
  index = std::clamp(index, 0, GetLength());
  if (s) s_.insert(static_cast<size_t>(index), s);
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  if (count < 0) count = 0;
  int len = GetLength();
  if (index < len) {
    if (count > len - index) count = len - index;
    s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  }
  return GetLength();
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* set) { return TrimRight(set).TrimLeft(set); }

CString& CString::TrimLeft() {
  size_t n = 0;
  while (n < s_.size() && IsBlank(s_[n])) ++n;
  s_.erase(0, n);
  return *this;
}

CString& CString::TrimLeft(wchar_t ch) {
  size_t n = 0;
  while (n < s_.size() && s_[n] == ch) ++n;
  s_.erase(0, n);
  return *this;
}

CString& CString::TrimLeft(const wchar_t* set) {
  size_t n = 0;
  while (n < s_.size() && InSet(s_[n], set)) ++n;
  s_.erase(0, n);
  return *this;
}

CString& CString::TrimRight() {
  size_t n = s_.size();
  while (n > 0 && IsBlank(s_[n - 1])) --n;
  s_.resize(n);
  return *this;
}

CString& CString::TrimRight(wchar_t ch) {
  size_t n = s_.size();
  while (n > 0 && s_[n - 1] == ch) --n;
  s_.resize(n);
  return *this;
}

CString& CString::TrimRight(const wchar_t* set) {
  size_t n = s_.size();
  while (n > 0 && InSet(s_[n - 1], set)) --n;
  s_.resize(n);
  return *this;
}

CString& CString::MakeUpper() {
  for (auto& c : s_) c = FoldUpper(c);
  return *this;
}

CString& CString::MakeLower() {
  for (auto& c : s_) c = FoldLower(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(s_.begin(), s_.end());
  return *this;
}

wchar_t* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) s_.resize(static_cast<size_t>(minLength), L'\0');
  return s_.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  s_.resize(static_cast<size_t>(std::max(length, 0)), L'\0');
  return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    size_t n = s_.find(L'\0');
    if (n != std::wstring::npos) s_.resize(n);
  } else if (static_cast<size_t>(newLength) < s_.size()) {
    s_.resize(static_cast<size_t>(newLength));
  }
}

// ---- string table --------------------------------------------------------------------------

namespace zavplat {
namespace {
struct StringTable {
  std::mutex lock;
  std::map<UINT, std::wstring> texts;
};
StringTable& Strings() {
  static StringTable table;
  return table;
}
}  // namespace

void RegisterString(UINT id, std::wstring_view text) {
  auto& t = Strings();
  std::lock_guard<std::mutex> g(t.lock);
  t.texts[id] = std::wstring(text);
}

bool LookupString(UINT id, std::wstring* text) {
  auto& t = Strings();
  std::lock_guard<std::mutex> g(t.lock);
  auto it = t.texts.find(id);
  if (it == t.texts.end()) {
    if (text) text->clear();
    return false;
  }
  if (text) *text = it->second;
  return true;
}

void UnregisterString(UINT id) {
  auto& t = Strings();
  std::lock_guard<std::mutex> g(t.lock);
  t.texts.erase(id);
}
}  // namespace zavplat

BOOL CString::LoadString(UINT id) { return zavplat::LookupString(id, &s_) ? TRUE : FALSE; }

void PrintTo(const CString& s, std::ostream* os) { *os << "L\"" << zavplat::WideToUtf8(s.str()) << '"'; }
