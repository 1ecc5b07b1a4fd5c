// Outlines of library sections (kinds 26, 301 to 304) from the section library.
#pragma once
#include <vector>

#include "definitions/outlines/SectionOutline.h"

namespace zavsec {

// The outer loop of the section's library outline, centred on the section's centroid and
// rounded to whole millimetres; with envelope, its bounding rectangle. False when the library
// has no such section or cannot draw it.
bool LibraryOutline(const SectionValues& s, bool envelope, std::vector<IntPt>& out);

}  // namespace zavsec
