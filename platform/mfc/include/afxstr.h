// CString: MFC's wide string, held in a std::wstring. Narrow text converts through the ANSI
// code page (936).
#pragma once
#include <algorithm>
#include <iosfwd>
#include <string>
#include <string_view>

#include <windows.h>
#include "mfc/format.h"

class CString {
 public:
  CString() = default;
  CString(const wchar_t* s) : s_(s ? s : L"") {}
  CString(const wchar_t* s, int length) : s_(s ? std::wstring(s, std::max(length, 0)) : std::wstring()) {}
  CString(wchar_t ch, int repeat = 1) : s_(std::max(repeat, 0), ch) {}
  CString(const std::wstring& s) : s_(s) {}
  CString(std::wstring&& s) : s_(std::move(s)) {}
  CString(std::wstring_view s) : s_(s) {}
  CString(const char* ansi);                 // ANSI code page
  CString(const char* ansi, int length);
  CString(const std::string& ansi);

  // Access
  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  wchar_t GetAt(int i) const { return s_.at(static_cast<size_t>(i)); }
  void SetAt(int i, wchar_t ch) { s_.at(static_cast<size_t>(i)) = ch; }
  wchar_t operator[](int i) const { return GetAt(i); }
  operator const wchar_t*() const { return s_.c_str(); }
  const wchar_t* GetString() const { return s_.c_str(); }
  const std::wstring& str() const { return s_; }
  std::wstring& str() { return s_; }

  // Assignment and concatenation
  CString& operator=(const wchar_t* s) { s_ = s ? s : L""; return *this; }
  CString& operator=(wchar_t ch) { s_.assign(1, ch); return *this; }
  CString& operator=(const char* ansi) { return *this = CString(ansi); }
  CString& operator+=(const CString& o) { s_ += o.s_; return *this; }
  CString& operator+=(const wchar_t* s) { if (s) s_ += s; return *this; }
  CString& operator+=(wchar_t ch) { s_ += ch; return *this; }
  CString& operator+=(const char* ansi) { return *this += CString(ansi); }
  void Append(const wchar_t* s) { *this += s; }
  void Append(const wchar_t* s, int n) { if (s && n > 0) s_.append(s, n); }
  void AppendChar(wchar_t ch) { s_ += ch; }

  // Comparison (ordinal; NoCase folds ASCII and the wide case tables)
  int Compare(const wchar_t* s) const;
  int CompareNoCase(const wchar_t* s) const;
  int Collate(const wchar_t* s) const { return Compare(s); }

  // Extraction: indices are clamped as MFC clamps them
  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString SpanIncluding(const wchar_t* set) const;
  CString SpanExcluding(const wchar_t* set) const;
  CString Tokenize(const wchar_t* delims, int& start) const;

  // Searching: -1 when absent
  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* set) const;

  // Changing: counts returned as MFC returns them
  int Replace(wchar_t oldCh, wchar_t newCh);
  int Replace(const wchar_t* oldText, const wchar_t* newText);
  int Remove(wchar_t ch);
  int Insert(int index, wchar_t ch);
  int Insert(int index, const wchar_t* s);
  int Delete(int index, int count = 1);
  CString& Trim();
  CString& Trim(wchar_t ch);
  CString& Trim(const wchar_t* set);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t ch);
  CString& TrimLeft(const wchar_t* set);
  CString& TrimRight();
  CString& TrimRight(wchar_t ch);
  CString& TrimRight(const wchar_t* set);
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  void Truncate(int length) { if (length >= 0 && length < GetLength()) s_.resize(length); }

  // Raw buffer: GetBuffer keeps the content and room for at least minLength characters;
  // ReleaseBuffer(-1) cuts at the first null.
  wchar_t* GetBuffer(int minLength = 0);
  wchar_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

  // Formatting in the MSVC printf dialect
  template <class... A>
  void Format(const wchar_t* format, const A&... args) {
    s_ = zavplat::FormatW(format ? format : L"", args...);
  }
  template <class... A>
  void AppendFormat(const wchar_t* format, const A&... args) {
    s_ += zavplat::FormatW(format ? format : L"", args...);
  }

  // Resources: filled by the string tables of the dialog layer; an unknown id gives empty text.
  BOOL LoadString(UINT id);

  friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.s_ == (b ? b : L""); }
  friend bool operator==(const wchar_t* a, const CString& b) { return b == a; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
  friend bool operator!=(const wchar_t* a, const CString& b) { return !(b == a); }
  friend bool operator<(const CString& a, const CString& b) { return a.s_ < b.s_; }
  friend bool operator>(const CString& a, const CString& b) { return b.s_ < a.s_; }
  friend bool operator<=(const CString& a, const CString& b) { return !(b.s_ < a.s_); }
  friend bool operator>=(const CString& a, const CString& b) { return !(a.s_ < b.s_); }
  friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
  friend CString operator+(const CString& a, const wchar_t* b) { CString r(a); r += b; return r; }
  friend CString operator+(const wchar_t* a, const CString& b) { CString r(a); r += b; return r; }
  friend CString operator+(const CString& a, wchar_t b) { CString r(a); r += b; return r; }
  friend CString operator+(wchar_t a, const CString& b) { CString r(a); r += b; return r; }

 private:
  std::wstring s_;
};

using CStringW = CString;

namespace zavplat {
inline FmtArg::FmtArg(const CString& v) : kind(WStr), ws(v.GetString()) {}
}  // namespace zavplat

// Narrow string in the ANSI code page, for the A-functions and narrow file formats.
class CStringA {
 public:
  CStringA() = default;
  CStringA(const char* s) : s_(s ? s : "") {}
  CStringA(const std::string& s) : s_(s) {}
  CStringA(const CString& wide);
  CStringA(const wchar_t* wide) : CStringA(CString(wide)) {}
  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  operator const char*() const { return s_.c_str(); }
  const char* GetString() const { return s_.c_str(); }
  const std::string& str() const { return s_; }
  template <class... A>
  void Format(const char* format, const A&... args) { s_ = zavplat::FormatA(format ? format : "", args...); }
  friend bool operator==(const CStringA& a, const CStringA& b) { return a.s_ == b.s_; }
 private:
  std::string s_;
};

// Readable test output: GoogleTest finds this through argument-dependent lookup.
void PrintTo(const CString& s, std::ostream* os);

// Hash for std containers keyed by CString.
template <>
struct std::hash<CString> {
  size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};
