// Outlines of member cross-sections in the section's own plane: integer millimetres, x the
// width direction, y the height direction, origin the section's centre (kind 99: the reference
// point stored with the polygon).
//
// Array form shared by every outline operation here: entry 0 of both arrays is the reference
// point, the vertices follow from entry 1 on, the ring is not closed, and the count includes
// entry 0. With a null array the operation only gives the count, an upper bound of what a call
// with arrays writes: size the arrays from it.
#pragma once
#include <string>
#include <vector>

namespace zavND {
class clsDefCol;
}

namespace zavsec {

// No outline has more vertices; a section that would need more gives none (count 1).
constexpr int kMaxOutlineVertices = 1023;

// The values an outline is built from: the ten record values and the parameter list.
struct SectionValues {
  int kind = 0, B = 0, H = 0, U = 0, T = 0, D = 0, F = 0, L = 0, M = 0, P = 0;
  std::vector<int> params;
  std::wstring name;  // the definition's name: finds a library section without a block
};

struct IntPt {
  int x = 0;
  int y = 0;
  bool operator==(const IntPt& o) const { return x == o.x && y == o.y; }
};

enum class OutlineRule {
  Full,      // the full outline of a section definition
  Envelope,  // fewer points: flanges of I, channel, L and T shapes taken as their hull
  Record,    // the outline of a bare section record (shell kinds 201/202 have none)
};

// Values of a bare record as the outline reads them (L and T shapes keep no top flange).
SectionValues ValuesOfRecord(const zavND::clsDefCol& r);

// The vertices of the outer outline before simplification; ref receives the reference point.
std::vector<IntPt> OuterVertices(const SectionValues& s, OutlineRule rule, IntPt& ref);
// The vertices of the second polygon (hole, second limb, embedded steel); empty when none.
std::vector<IntPt> InnerVertices(const SectionValues& s);

// Writes an outer outline in the array form: without arrays only the count (vertices + 1);
// with arrays the reference point, the vertices simplified with the tolerance, and the count.
void WriteOuter(const SectionValues& s, OutlineRule rule, double tolerance, int* count, int* xs, int* ys);
// The inner outline in the array form, unsimplified; count 0 when the kind has none.
void WriteInner(const SectionValues& s, int* count, int* xs, int* ys);

// Width of a section (the flange-width mode widens I-sections and channels).
int SectionWidth(const SectionValues& s);

// Tolerance of the full outline (finer in projects of kind 9) and of the envelope.
double FullOutlineTolerance();
constexpr double kEnvelopeTolerance = 5.0;
constexpr double kRecordTolerance = 1.0;

}  // namespace zavsec

// Removes vertices that coincide with or lie on the line of their neighbours within the
// tolerance; fewer than 3 vertices are left alone. Lowers the count in place.
void SimplifyIntPolygon(int& count, int* xs, int* ys, double tolerance);
// The removal itself; the tags travel with their vertices.
void RemoveRedundantVertices(int& count, int* xs, int* ys, int* tags, double tolerance);
