// "modrel.json" of any bytes: read or refused; joint look-ups answer a number or 0.
#include <cstddef>
#include <cstdint>

#include <zavSModRel.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = [] {
    zavplat::ModRelSetFolderSource([] { return zavfuzz::Folder().wstring(); });
    return true;
  }();
  (void)once;
  zavfuzz::WriteInput("modrel.json", data, size);
  for (int storey = 0; storey < 3; ++storey)
    for (int node = 0; node < 3; ++node) StructModelRelationExport::JColumn(storey, node);
  return 0;
}
