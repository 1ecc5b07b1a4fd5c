// The number texts of MFC 12's C run-time, which the libraries were built with and whose output
// files and messages they expect:
// - rounding is half away from zero, decided on the exact decimal value of the double
//   ("%.2f" of 0.125 is "0.13"; 0.145 is stored below the tie and gives "0.14");
// - exponents have at least three digits ("1.500000e+003");
// - infinity and NaN are the digit strings "1#INF", "1#QNAN", "1#SNAN" and "1#IND" (the negative
//   default NaN) run through the same conversion, so "%f" gives "1.#INF00" and "-1.#IND00",
//   "%g" gives "1.#INF", and a short precision rounds the letters ("%.2f" of infinity is "1.#J").
#include "real_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>

namespace zavplat {
namespace {

// A magnitude as digits d0.d1d2... times 10^exp10 (letters too, for the special values).
struct Digits {
  std::string d;
  int exp10 = 0;
};

// |v| to `precision` + 1 significant digits, as the C library rounds them.
Digits Expansion(double v, int precision) {
  Digits x;
  v = std::fabs(v);
  if (v == 0) {
    x.d = "0";
    return x;
  }
  char buf[900];
  std::snprintf(buf, sizeof buf, "%.*e", precision, v);
  const char* e = std::strchr(buf, 'e');
  x.d.push_back(buf[0]);
  if (precision > 0) x.d.append(buf + 2, static_cast<size_t>(e - (buf + 2)));
  x.exp10 = std::atoi(e + 1);
  return x;
}

// Enough leading digits of the exact decimal expansion of |v| to round it to keepOf(exp10)
// digits: every digit up to the first dropped one is exact. A double's expansion has at most
// 767 significant digits; asking for all of them is slow, so a window of 20 digits past the
// first dropped one is tried first. Only when that window is all zeros (an exact tie, or a carry
// of the C library's own rounding that may have reached the digits that matter) is the whole
// expansion taken.
template <class KeepOf>
Digits Exact(double v, KeepOf keepOf) {
  constexpr int kAll = 780;
  if (v == 0) return Expansion(v, 0);
  // log10 may miss the decimal exponent by one near a power of ten: ask for one digit more.
  const int most = keepOf(static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1);
  if (most < 0) return Expansion(v, 0);  // below the last place shown
  if (most + 20 >= kAll) return Expansion(v, kAll);
  Digits x = Expansion(v, most + 20);
  const int keep = keepOf(x.exp10);
  bool ambiguous = true;
  for (size_t i = static_cast<size_t>(std::max(keep, 0)) + 1; i < x.d.size(); ++i)
    if (x.d[i] != '0') ambiguous = false;
  return ambiguous ? Expansion(v, kAll) : x;
}

// The run-time's digit strings for infinity and NaN: a quiet NaN whose payload is empty and whose
// sign is set is the "indefinite" of invalid operations.
Digits Special(double v) {
  Digits x;
  if (std::isinf(v)) {
    x.d = "1#INF";
    return x;
  }
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  const std::uint64_t quiet = 1ULL << 51, payload = (1ULL << 51) - 1;
  if ((bits & quiet) && !(bits & payload) && std::signbit(v)) x.d = "1#IND";
  else if (bits & quiet) x.d = "1#QNAN";
  else x.d = "1#SNAN";
  return x;
}

// Keeps `keep` digits, rounding half up on the magnitude (the dropped tail decides: a first
// dropped digit of 5 or more rounds up, which on an exact expansion is ties away from zero).
// A carry out of the first digit adds one to the exponent and keeps the count.
Digits Round(const Digits& x, int keep) {
  Digits r;
  r.exp10 = x.exp10;
  if (keep < 0) {
    r.d.clear();
    return r;
  }
  r.d = x.d.substr(0, static_cast<size_t>(keep));
  bool up = static_cast<size_t>(keep) < x.d.size() && x.d[static_cast<size_t>(keep)] >= '5';
  r.d.append(static_cast<size_t>(keep) - r.d.size(), '0');
  if (!up) return r;
  int i = keep - 1;
  for (; i >= 0 && r.d[static_cast<size_t>(i)] == '9'; --i) r.d[static_cast<size_t>(i)] = '0';
  if (i >= 0) {
    ++r.d[static_cast<size_t>(i)];
  } else {
    r.d.insert(r.d.begin(), '1');
    ++r.exp10;
    if (keep > 0) r.d.pop_back();
  }
  return r;
}

std::string FixedBody(const Digits& x, int precision, bool alt) {
  Digits r = Round(x, x.exp10 + 1 + precision);
  std::string intPart, frac;
  if (r.d.empty()) {  // everything below the last place shown
    intPart = "0";
    frac.assign(static_cast<size_t>(precision), '0');
  } else if (r.exp10 >= 0) {
    // A carry out of the first digit leaves one digit too few behind the point.
    r.d.resize(static_cast<size_t>(r.exp10 + 1 + precision), '0');
    intPart = r.d.substr(0, static_cast<size_t>(r.exp10 + 1));
    frac = r.d.substr(static_cast<size_t>(r.exp10 + 1));
  } else {
    intPart = "0";
    frac = std::string(static_cast<size_t>(-r.exp10 - 1), '0') + r.d;
    frac.resize(static_cast<size_t>(precision), '0');
  }
  if (precision > 0 || alt) intPart += '.';
  return intPart + frac;
}

std::string ExponentBody(const Digits& x, int precision, bool alt, char e) {
  Digits r = Round(x, precision + 1);
  int exp10 = x.d == "0" ? 0 : r.exp10;
  std::string s(1, r.d[0]);
  if (precision > 0 || alt) s += '.';
  s += r.d.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "%c%c%03d", e, exp10 < 0 ? '-' : '+', exp10 < 0 ? -exp10 : exp10);
  return s + tail;
}

// Removes the zeros at the end of the fraction and a point left bare.
std::string DropTrailingZeros(std::string s) {
  size_t exp = s.find_first_of("eE");
  std::string tail = exp == std::string::npos ? "" : s.substr(exp);
  std::string mant = s.substr(0, exp);
  if (mant.find('.') != std::string::npos) {
    while (mant.back() == '0') mant.pop_back();
    if (mant.back() == '.') mant.pop_back();
  }
  return mant + tail;
}

std::string GeneralBody(const Digits& x, int precision, bool alt, char e) {
  int p = precision == 0 ? 1 : precision;
  int exp10 = x.d == "0" ? 0 : Round(x, p).exp10;
  std::string s = (exp10 < -4 || exp10 >= p) ? ExponentBody(x, p - 1, alt, e)
                                            : FixedBody(x, p - 1 - exp10, alt);
  return alt ? s : DropTrailingZeros(std::move(s));
}

}  // namespace

std::string FormatRealMsvc(const RealSpec& sp, double value) {
  const bool finite = std::isfinite(value);
  int precision = sp.precision < 0 ? 6 : sp.precision;
  // How many significant digits the conversion keeps, given the decimal exponent.
  auto keepOf = [&](int exp10) {
    switch (sp.type) {
      case 'e': case 'E': return precision + 1;
      case 'g': case 'G': return precision == 0 ? 1 : precision;
      default: return exp10 + 1 + precision;
    }
  };
  Digits x = finite ? Exact(value, keepOf) : Special(value);
  std::string body;
  switch (sp.type) {
    case 'e': case 'E': body = ExponentBody(x, precision, sp.alt, sp.type); break;
    case 'g': case 'G': body = GeneralBody(x, precision, sp.alt, sp.type == 'G' ? 'E' : 'e'); break;
    default: body = FixedBody(x, precision, sp.alt); break;
  }
  std::string sign = std::signbit(value) ? "-" : sp.plus ? "+" : sp.space ? " " : "";
  size_t len = sign.size() + body.size();
  if (sp.width <= 0 || static_cast<size_t>(sp.width) <= len) return sign + body;
  size_t pad = static_cast<size_t>(sp.width) - len;
  if (sp.left) return sign + body + std::string(pad, ' ');
  if (sp.zero) return sign + std::string(pad, '0') + body;
  return std::string(pad, ' ') + sign + body;
}

}  // namespace zavplat
