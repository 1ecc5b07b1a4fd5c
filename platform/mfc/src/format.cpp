// The MSVC printf dialect over type-tagged arguments. Integers are converted by snprintf with a
// rebuilt narrow spec; reals follow MFC 12's run-time (real_format.cpp); everything around them
// (size prefixes, string widths, %s/%S crossing, %p) follows the MSVC run-time.
//
// An argument of another kind than the conversion asks for is converted, never reinterpreted:
// a real given to %d is truncated toward zero, an integer given to %f is its value as a double,
// a number given to %s prints as %d/%g would, a string given to a number conversion is 0.
// A missing argument prints as an empty string or 0.
#include <mfc/format.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include <win32/codepage.h>

#include "real_format.h"

namespace zavplat {
namespace {

enum class Size { None, Short, Char, Long, LongLong, Ptr, Wide };

template <class Ch>
struct Out {
  std::basic_string<Ch> s;
  void Ascii(const char* p, size_t n) {
    for (size_t i = 0; i < n; ++i) s.push_back(static_cast<Ch>(static_cast<unsigned char>(p[i])));
  }
};

// Text in the output's own character type.
inline std::wstring AsOut(std::wstring_view w, wchar_t*) { return std::wstring(w); }
inline std::wstring AsOut(std::string_view a, wchar_t*) { return AnsiToWide(a); }
inline std::string AsOut(std::wstring_view w, char*) { return WideToAnsi(w); }
inline std::string AsOut(std::string_view a, char*) { return std::string(a); }

// Flags, width, precision and conversion letter (shared with the real-number conversions), and
// the size prefix.
struct Spec : RealSpec {
  Size size = Size::None;
};

class Args {
 public:
  Args(const FmtArg* a, size_t n) : a_(a), n_(n) {}
  const FmtArg* Next() { return i_ < n_ ? &a_[i_++] : nullptr; }
  int NextInt() {
    const FmtArg* a = Next();
    if (!a) return 0;
    switch (a->kind) {
      case FmtArg::Int: return static_cast<int>(a->i);
      case FmtArg::UInt: return static_cast<int>(a->u);
      case FmtArg::Real: return static_cast<int>(a->d);
      default: return 0;
    }
  }

 private:
  const FmtArg* a_;
  size_t n_;
  size_t i_ = 0;
};

std::int64_t AsInt64(const FmtArg* a) {
  if (!a) return 0;
  switch (a->kind) {
    case FmtArg::Int: return a->i;
    case FmtArg::UInt: return static_cast<std::int64_t>(a->u);
    case FmtArg::Real: {
      double d = a->d;
      if (std::isnan(d)) return 0;
      if (d >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
      if (d <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
      return static_cast<std::int64_t>(d);
    }
    case FmtArg::Ptr: return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(a->p));
    default: return 0;
  }
}

double AsDouble(const FmtArg* a) {
  if (!a) return 0.0;
  switch (a->kind) {
    case FmtArg::Int: return static_cast<double>(a->i);
    case FmtArg::UInt: return static_cast<double>(a->u);
    case FmtArg::Real: return a->d;
    default: return 0.0;
  }
}

std::string NarrowSpec(const Spec& sp, const char* conv) {
  std::string f = "%";
  if (sp.left) f += '-';
  if (sp.plus) f += '+';
  if (sp.space) f += ' ';
  if (sp.alt) f += '#';
  if (sp.zero) f += '0';
  if (sp.width > 0) f += std::to_string(sp.width);
  if (sp.precision >= 0) f += '.' + std::to_string(sp.precision);
  f += conv;
  return f;
}

template <class T>
std::string Snprintf(const std::string& spec, T value) {
  char small[128];
  int n = std::snprintf(small, sizeof small, spec.c_str(), value);
  if (n < 0) return std::string();
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), spec.c_str(), value);
  big.resize(static_cast<size_t>(n));
  return big;
}

std::string FormatInteger(const Spec& sp, const FmtArg* a) {
  std::int64_t v = AsInt64(a);
  bool isSigned = sp.type == 'd' || sp.type == 'i';
  switch (sp.size) {
    case Size::Char: v = isSigned ? static_cast<std::int8_t>(v) : static_cast<std::uint8_t>(v); break;
    case Size::Short: v = isSigned ? static_cast<std::int16_t>(v) : static_cast<std::uint16_t>(v); break;
    case Size::LongLong:
    case Size::Ptr: break;
    default:  // int and long are 32 bits in this dialect
      v = isSigned ? static_cast<std::int32_t>(v) : static_cast<std::int64_t>(static_cast<std::uint32_t>(v));
  }
  char conv[4] = {'l', 'l', sp.type == 'i' ? 'd' : sp.type, 0};
  if (isSigned) return Snprintf(NarrowSpec(sp, conv), static_cast<long long>(v));
  return Snprintf(NarrowSpec(sp, conv), static_cast<unsigned long long>(v));
}

std::string FormatReal(const Spec& sp, const FmtArg* a) {
  if (sp.type == 'a' || sp.type == 'A') {
    char conv[2] = {sp.type, 0};
    return Snprintf(NarrowSpec(sp, conv), AsDouble(a));
  }
  RealSpec r = sp;
  if (r.type == 'F') r.type = 'f';
  return FormatRealMsvc(r, AsDouble(a));
}

template <class Ch>
void Pad(Out<Ch>& out, const Spec& sp, std::basic_string<Ch> body) {
  if (static_cast<int>(body.size()) >= sp.width) {
    out.s += body;
  } else if (sp.left) {
    out.s += body;
    out.s.append(static_cast<size_t>(sp.width) - body.size(), static_cast<Ch>(' '));
  } else {
    // The MSVC run-time pads strings and characters with zeros too when the 0 flag is given.
    out.s.append(static_cast<size_t>(sp.width) - body.size(), static_cast<Ch>(sp.zero ? '0' : ' '));
    out.s += body;
  }
}

// Strings carry their own width, so %s and %S differ only in what they expect; an absent
// argument prints nothing and a null string "(null)".
template <class Ch>
void FormatString(Out<Ch>& out, const Spec& sp, const FmtArg* a) {
  Ch* tag = nullptr;
  std::basic_string<Ch> body;
  if (!a) {
  } else if (a->kind == FmtArg::WStr) {
    body = a->ws ? AsOut(std::wstring_view(a->ws), tag) : AsOut(std::string_view("(null)"), tag);
  } else if (a->kind == FmtArg::AStr) {
    body = a->as ? AsOut(std::string_view(a->as), tag) : AsOut(std::string_view("(null)"), tag);
  } else if (a->kind == FmtArg::Ptr) {
    if (!a->p) body = AsOut(std::string_view("(null)"), tag);
  } else {
    Spec num;
    num.type = a->kind == FmtArg::Real ? 'g' : (a->kind == FmtArg::UInt ? 'u' : 'd');
    num.size = Size::LongLong;
    std::string text = a->kind == FmtArg::Real ? FormatReal(num, a) : FormatInteger(num, a);
    body = AsOut(std::string_view(text), tag);
  }
  if (sp.precision >= 0 && body.size() > static_cast<size_t>(sp.precision)) body.resize(static_cast<size_t>(sp.precision));
  Pad(out, sp, std::move(body));
}

template <class Ch>
void FormatChar(Out<Ch>& out, const Spec& sp, const FmtArg* a, bool wideArg) {
  std::int64_t v = AsInt64(a);
  Ch* tag = nullptr;
  std::basic_string<Ch> body;
  if (v != 0) {
    if (wideArg) {
      wchar_t c = static_cast<wchar_t>(v);
      body = AsOut(std::wstring_view(&c, 1), tag);
    } else {
      char c = static_cast<char>(v);
      body = AsOut(std::string_view(&c, 1), tag);
    }
  }
  Pad(out, sp, std::move(body));
}

template <class Ch>
std::basic_string<Ch> Run(std::basic_string_view<Ch> f, const FmtArg* list, size_t count) {
  constexpr bool wideFormat = sizeof(Ch) == sizeof(wchar_t);
  Out<Ch> out;
  Args args(list, count);
  size_t i = 0, n = f.size();
  while (i < n) {
    Ch c = f[i];
    if (c != static_cast<Ch>('%')) {
      out.s.push_back(c);
      ++i;
      continue;
    }
    size_t begin = i++;
    Spec sp;
    for (; i < n; ++i) {
      Ch g = f[i];
      if (g == '-') sp.left = true;
      else if (g == '+') sp.plus = true;
      else if (g == ' ') sp.space = true;
      else if (g == '#') sp.alt = true;
      else if (g == '0') sp.zero = true;
      else break;
    }
    if (i < n && f[i] == '*') {
      int w = args.NextInt();
      if (w < 0) { sp.left = true; w = -w; }
      sp.width = w;
      ++i;
    } else {
      while (i < n && f[i] >= '0' && f[i] <= '9') sp.width = std::min(sp.width * 10 + (f[i++] - '0'), 1 << 20);
    }
    if (i < n && f[i] == '.') {
      ++i;
      sp.precision = 0;
      if (i < n && f[i] == '*') {
        int p = args.NextInt();
        sp.precision = p < 0 ? -1 : p;
        ++i;
      } else {
        while (i < n && f[i] >= '0' && f[i] <= '9') sp.precision = std::min(sp.precision * 10 + (f[i++] - '0'), 1 << 20);
      }
    }
    // Size prefixes of the dialect.
    if (i < n) {
      Ch g = f[i];
      auto at = [&](size_t k, char ch) { return i + k < n && f[i + k] == static_cast<Ch>(ch); };
      if (g == 'h') { sp.size = at(1, 'h') ? (++i, Size::Char) : Size::Short; ++i; }
      else if (g == 'l') { sp.size = at(1, 'l') ? (++i, Size::LongLong) : Size::Long; ++i; }
      else if (g == 'L') { sp.size = Size::LongLong; ++i; }
      else if (g == 'w') { sp.size = Size::Wide; ++i; }
      else if (g == 'j' || g == 'z' || g == 't') { sp.size = Size::Ptr; ++i; }
      else if (g == 'I') {
        if (at(1, '6') && at(2, '4')) { sp.size = Size::LongLong; i += 3; }
        else if (at(1, '3') && at(2, '2')) { sp.size = Size::Long; i += 3; }
        else { sp.size = Size::Ptr; ++i; }
      }
    }
    if (i >= n) {  // a spec cut short by the end of the format is copied as it stands
      out.s.append(f.substr(begin));
      break;
    }
    Ch t = f[i++];
    sp.type = (t >= 0 && t < 128) ? static_cast<char>(t) : '?';
    switch (sp.type) {
      case '%':
        out.s.push_back(static_cast<Ch>('%'));
        break;
      case 'd': case 'i': case 'u': case 'x': case 'X': case 'o': {
        std::string text = FormatInteger(sp, args.Next());
        out.Ascii(text.data(), text.size());
        break;
      }
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
        std::string text = FormatReal(sp, args.Next());
        out.Ascii(text.data(), text.size());
        break;
      }
      case 'c': case 'C': {
        bool wideArg;
        if (sp.size == Size::Short) wideArg = false;
        else if (sp.size == Size::Long || sp.size == Size::Wide) wideArg = true;
        else wideArg = (sp.type == 'c') == wideFormat;
        FormatChar(out, sp, args.Next(), wideArg);
        break;
      }
      case 's': case 'S':
        FormatString(out, sp, args.Next());
        break;
      case 'p': {
        // MSVC prints a pointer as its full width in upper-case hex digits, no prefix.
        Spec p = sp;
        p.type = 'X';
        p.size = Size::LongLong;
        p.precision = 16;
        p.alt = false;
        p.zero = false;
        std::string text = FormatInteger(p, args.Next());
        out.Ascii(text.data(), text.size());
        break;
      }
      case 'n':
        args.Next();  // never writes through the argument
        break;
      default:  // unknown conversion: copied as written
        out.s.append(f.substr(begin, i - begin));
        break;
    }
  }
  return out.s;
}

}  // namespace

std::wstring FormatWide(std::wstring_view format, const FmtArg* args, std::size_t count) {
  return Run<wchar_t>(format, args, count);
}

std::string FormatNarrow(std::string_view format, const FmtArg* args, std::size_t count) {
  return Run<char>(format, args, count);
}

}  // namespace zavplat
