#pragma once
#include <cstddef>

namespace zavplat {

// One standard section: class id, sub-kind, designation and dimensions (mm, by class form).
struct SscsCatalogueEntry {
  int classId;
  int subKind;
  const char* name;
  double d[10];
};

const SscsCatalogueEntry* SscsCatalogue(std::size_t& count);

}  // namespace zavplat
