// Mapping of CAD indices while a merged project's objects are read: an index the merge's map
// knows is replaced, any other (and none, -1) passes through unchanged.
#pragma once
#include <zavND/ids.h>

#include "beam/ZAVBeam.h"

inline zavND::IdNew RemapCadIndex(const CadIndexRemap* map, zavND::IdNew index) {
  unsigned out = 0;
  return map && map->GetNewId(index, out) ? static_cast<zavND::IdNew>(out) : index;
}
