#include "common/InputRanges.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>

#include <testkit/scripted_input.h>

namespace zavrange {
namespace {

using Q = Quantity;

// One row per quantity, in the order of the enumeration.
const Range kRanges[] = {
    {Q::Size, L"a size", 0, 100000, true, false, L"mm"},
    {Q::SizeOrZero, L"a size, 0 for the line's or the room's", 0, 100000, false, false, L"mm"},
    {Q::Offset, L"an offset", -100000, 100000, false, false, L"mm"},
    {Q::ElevationOffset, L"an elevation offset", -100000, 100000, false, false, L"mm"},
    {Q::LinePosition, L"a position along the grid line", -kCoordinateLimit, kCoordinateLimit, false, false, L"mm"},
    {Q::Angle, L"an angle", -360, 360, false, false, L"degrees"},
    {Q::Side, L"a side: 1 left, -1 right, 0 none", -1, 1, false, true, L""},
    {Q::StoreyHeight, L"a storey height", 0, 100000, true, true, L"mm"},
    {Q::StoreyLevel, L"a level", -1000, 1000, false, false, L"m"},
    {Q::BasementCount, L"a number of storeys", 0, 100, false, true, L""},
    {Q::Coordinate, L"a coordinate", -kCoordinateLimit, kCoordinateLimit, false, false, L"mm"},
};
static_assert(sizeof kRanges / sizeof kRanges[0] == static_cast<std::size_t>(Q::Coordinate) + 1);

// Whole numbers as digits ("1000000000"), others as the shortest text.
std::wstring NumberText(double v) {
  wchar_t buf[64];
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e16) std::swprintf(buf, 64, L"%.0f", v);
  else std::swprintf(buf, 64, L"%g", v);
  return buf;
}

std::wstring Trimmed(std::wstring_view t) {
  std::size_t a = 0, b = t.size();
  while (a < b && std::iswspace(t[a])) ++a;
  while (b > a && std::iswspace(t[b - 1])) --b;
  return std::wstring(t.substr(a, b - a));
}

bool Inside(const Range& r, double v) {
  if (!std::isfinite(v) || v > r.high) return false;
  return r.lowExcluded ? v > r.low : v >= r.low;
}

std::wstring Refusal(Quantity q, std::wstring_view word, std::wstring_view text, const wchar_t* problem) {
  return std::wstring(word) + L"=" + Trimmed(text) + L": " + problem + L" (" + std::wstring(word) + L": " +
         RangeOf(q).what + L", " + DescribeRange(q) + L")";
}

}  // namespace

const Range& RangeOf(Quantity q) { return kRanges[static_cast<std::size_t>(q)]; }

bool ParseNumber(std::wstring_view text, double& value) {
  const std::wstring t = Trimmed(text);
  if (t.empty()) return false;
  wchar_t* end = nullptr;
  const double v = std::wcstod(t.c_str(), &end);
  if (!end || *end != 0 || !std::isfinite(v)) return false;
  value = v;
  return true;
}

std::wstring DescribeRange(Quantity q) {
  const Range& r = RangeOf(q);
  std::wstring s = r.whole ? L"a whole number " : L"";
  if (r.lowExcluded) s += L"more than " + NumberText(r.low) + L" and at most " + NumberText(r.high);
  else s += L"from " + NumberText(r.low) + L" to " + NumberText(r.high);
  if (*r.unit) s += std::wstring(L" ") + r.unit;
  return s;
}

std::wstring CheckNumber(Quantity q, std::wstring_view word, std::wstring_view text, double value) {
  const Range& r = RangeOf(q);
  if (r.whole && value != std::floor(value)) return Refusal(q, word, text, L"not a whole number");
  return Inside(r, value) ? std::wstring() : Refusal(q, word, text, L"out of range");
}

std::optional<double> ReadNumber(Quantity q, std::wstring_view word, std::wstring_view text, std::wstring& message) {
  double v = 0;
  if (!ParseNumber(text, v)) {
    message = Refusal(q, word, text, L"not a number");
    return std::nullopt;
  }
  message = CheckNumber(q, word, text, v);
  if (!message.empty()) return std::nullopt;
  return v;
}

bool IsPointInRange(double x, double y, double z) {
  const Range& r = RangeOf(Q::Coordinate);
  return Inside(r, x) && Inside(r, y) && Inside(r, z);
}

std::wstring PointRefusal(double x, double y, double z) {
  std::wstring at = NumberText(x) + L", " + NumberText(y);
  if (!Inside(RangeOf(Q::Coordinate), z)) at += L", " + NumberText(z);
  return L"point (" + at + L"): coordinates must be finite and within ±1e9 mm";
}

void RefuseInput(const std::wstring& message) { zavplat::ScriptedInput::Instance().Refuse(message); }

}  // namespace zavrange
