#pragma once
#include <cstddef>

namespace zavplat {

// One standard section: class id, sub-kind, designation, the sectional area the standard lists
// (cm²) and dimensions (mm, by class form).
struct SscsCatalogueEntry {
  int classId;
  int subKind;
  const char* name;
  double listedAreaCm2;
  double d[10];
};

const SscsCatalogueEntry* SscsCatalogue(std::size_t& count);

}  // namespace zavplat
