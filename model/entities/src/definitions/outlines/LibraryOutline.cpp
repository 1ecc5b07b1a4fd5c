#include "LibraryOutline.h"

#include <algorithm>
#include <cmath>

#include <afxstr.h>
#include <sscs/sscs.h>

#include "definitions/SectionLibrary.h"

namespace zavsec {

bool LibraryOutline(const SectionValues& s, bool envelope, std::vector<IntPt>& out) {
  out.clear();
  SSCS sec = zavdef::GetDefSectionObject(s.kind, s.params, CString(s.name));
  if (!sec) return false;
  SSCS_Outline loops;
  double cx = 0.0, cy = 0.0;
  if (!sec->GetOutline(loops, &cx, &cy) || loops.empty()) return false;
  const auto& outer = loops.front();
  // The centroid is the origin: the section's 3-D body is placed by it as well.
  for (const SSCS_Coord& c : outer) {
    const IntPt q{static_cast<int>(std::lround(c.x - cx)), static_cast<int>(std::lround(c.y - cy))};
    if (out.empty() || !(out.back() == q)) out.push_back(q);
  }
  if (out.size() > 1 && out.back() == out.front()) out.pop_back();  // the ring is not closed
  if (out.size() < 3 || static_cast<int>(out.size()) > kMaxOutlineVertices) {
    out.clear();
    return false;
  }
  if (envelope) {
    auto [xl, xh] = std::minmax_element(out.begin(), out.end(), [](const IntPt& a, const IntPt& b) { return a.x < b.x; });
    auto [yl, yh] = std::minmax_element(out.begin(), out.end(), [](const IntPt& a, const IntPt& b) { return a.y < b.y; });
    const int x0 = xl->x, x1 = xh->x, y0 = yl->y, y1 = yh->y;
    out = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  }
  return true;
}

}  // namespace zavsec
