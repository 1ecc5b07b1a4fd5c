// The one table of ranges for the numbers a person brings into the model: parameter words of
// the placement commands, typed values, points and dialog fields. Every entry point parses its
// text with ParseNumber and checks the value against its quantity here; a value outside is
// refused with RefuseInput, which names the word and the range.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zavrange {

enum class Quantity {
  Size,             // section sizes, wall thickness, opening width and height, slab projection
  SizeOrZero,       // cantilever slab width and thickness, where 0 takes the line's or the room's
  Offset,           // eccentricities across and along the axis (ex, ey, ea, ea1)
  ElevationOffset,  // elevation offsets from the storey (ez, ez1, ez2)
  LinePosition,     // positioning along a grid line (ec)
  Angle,            // plan angles in degrees (ag)
  Side,             // the trim side of an opening (dr)
  StoreyHeight,     // storey heights
  StoreyLevel,      // bottom levels of storeys and the foundation-connection level
  BasementCount,    // number of basement storeys
  Coordinate,       // plan coordinates and elevations of points
};

struct Range {
  Quantity quantity;
  const wchar_t* what;  // what the number is, for the message
  double low, high;
  bool lowExcluded;     // low itself is outside (sizes: more than 0)
  bool whole;           // only whole numbers (the text itself must be one)
  const wchar_t* unit;  // "mm", "m", "degrees" or empty
};

// Largest plan coordinate, in mm: the grid line's repair limit; beyond it grid lines are removed.
inline constexpr double kCoordinateLimit = 1e9;

const Range& RangeOf(Quantity q);

// The whole text (blanks around it allowed) is one finite number.
bool ParseNumber(std::wstring_view text, double& value);

// The range in words: "more than 0 and at most 100000 mm", "a whole number from 0 to 100".
std::wstring DescribeRange(Quantity q);

// The value the word brings in, parsed and checked; empty with the refusal message in `message`
// ("WORD=TEXT: not a number (WORD: what, range)" or "... out of range (...)"). `word` names
// the parameter word or the dialog field; whole quantities must be written as whole numbers.
std::optional<double> ReadNumber(Quantity q, std::wstring_view word, std::wstring_view text, std::wstring& message);
// A value already parsed (reals given in code, rounded sizes): empty when inside.
std::wstring CheckNumber(Quantity q, std::wstring_view word, std::wstring_view text, double value);

// Every coordinate finite and within +-kCoordinateLimit.
bool IsPointInRange(double x, double y, double z = 0);
// "point (X, Y): coordinates must be finite and within ±1e9 mm" (Z shown too when it is out).
std::wstring PointRefusal(double x, double y, double z = 0);

// Says the refusal on the command line and records it (an `error` entry; the answers the
// refused command would have taken are dropped with it).
void RefuseInput(const std::wstring& message);

}  // namespace zavrange
