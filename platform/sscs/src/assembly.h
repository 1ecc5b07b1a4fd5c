// Outline of an assembled section from its placed components.
#pragma once
#include <vector>

#include "DrwGeo/geSectProps.h"
#include "sscs/sscs.h"

namespace zavplat {
// The components' loops placed in the assembly's frame (bottom-left of the box at the origin);
// components without holes that touch or overlap are united into one loop. `region.outer`
// marks each part's outer loop. False when a component has no geometry.
bool BuildAssemblyRegion(const std::vector<SSCS_Part>& parts, geSectRegion& region);
}  // namespace zavplat
