// Identifiers of the building data model.
#pragma once
#include <cstdint>

namespace zavND {

// CAD index of the block an object mirrors; references between objects travel as these.
using IdNew = std::uint32_t;
constexpr IdNew kNoIdNew = 0xFFFFFFFFu;

// Kind codes of the classes built here.
enum : int {
  kKindNode = -1, kKindGrid = -2, kKindAxis = -3, kKindBzc = -4, kKindZrc = -5, kKindAxis3D = -6,
  kKindWall = 1, kKindCol = 11, kKindBeam = 12, kKindBrace = 13, kKindLoad = 71, kKindGlobal = 80,
};

// Object state flags.
enum : int { kStateRemoved = 1, kStateAdded = 2, kStateChanged = 4 };
// Project state flag: the project holds a conversion of the model.
enum STATE_FL : int { STATE_CONVERTED = 8 };

}  // namespace zavND
