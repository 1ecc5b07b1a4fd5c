// printf-style formatting in the MSVC dialect: in a wide format %s is wide text and %S narrow
// text (the other way round in a narrow format), %ld/%lu are 32-bit, %I64d/%I64u/%lld 64-bit,
// %hs/%ls force narrow/wide. Arguments travel type-tagged, so a CString can be passed directly.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class CString;

namespace zavplat {

struct FmtArg {
  enum Kind { Int, UInt, Real, WStr, AStr, Ptr } kind;
  union {
    std::int64_t i;
    std::uint64_t u;
    double d;
    const wchar_t* ws;
    const char* as;
    const void* p;
  };
  FmtArg(bool v) : kind(Int), i(v) {}
  FmtArg(char v) : kind(Int), i(v) {}
  FmtArg(signed char v) : kind(Int), i(v) {}
  FmtArg(unsigned char v) : kind(UInt), u(v) {}
  FmtArg(wchar_t v) : kind(Int), i(v) {}
  FmtArg(short v) : kind(Int), i(v) {}
  FmtArg(unsigned short v) : kind(UInt), u(v) {}
  FmtArg(int v) : kind(Int), i(v) {}
  FmtArg(unsigned v) : kind(UInt), u(v) {}
  FmtArg(long v) : kind(Int), i(v) {}
  FmtArg(unsigned long v) : kind(UInt), u(v) {}
  FmtArg(long long v) : kind(Int), i(v) {}
  FmtArg(unsigned long long v) : kind(UInt), u(v) {}
  FmtArg(float v) : kind(Real), d(v) {}
  FmtArg(double v) : kind(Real), d(v) {}
  FmtArg(const wchar_t* v) : kind(WStr), ws(v) {}
  FmtArg(wchar_t* v) : kind(WStr), ws(v) {}
  FmtArg(const char* v) : kind(AStr), as(v) {}
  FmtArg(char* v) : kind(AStr), as(v) {}
  FmtArg(const std::wstring& v) : kind(WStr), ws(v.c_str()) {}
  FmtArg(const std::string& v) : kind(AStr), as(v.c_str()) {}
  FmtArg(const CString& v);
  template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
  FmtArg(T v) : FmtArg(static_cast<std::underlying_type_t<T>>(v)) {}
  template <class T, std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, char> &&
                                          !std::is_same_v<std::remove_cv_t<T>, wchar_t>, int> = 0>
  FmtArg(T* v) : kind(Ptr), p(v) {}
};

std::wstring FormatWide(std::wstring_view format, const FmtArg* args, std::size_t count);
std::string FormatNarrow(std::string_view format, const FmtArg* args, std::size_t count);

template <class... A>
std::wstring FormatW(std::wstring_view format, const A&... args) {
  const FmtArg list[] = {FmtArg(args)..., FmtArg(0)};
  return FormatWide(format, list, sizeof...(A));
}
template <class... A>
std::string FormatA(std::string_view format, const A&... args) {
  const FmtArg list[] = {FmtArg(args)..., FmtArg(0)};
  return FormatNarrow(format, list, sizeof...(A));
}

}  // namespace zavplat
