// A parameter file ("<project>.spara.json") of any bytes: read or refused (the defaults then
// apply); a set that was read saves and reads back equal.
#include <cstddef>
#include <cstdint>

#include <zav_spara/zavspara.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool once = [] {
    zavplat::SParaSetProjectFileSource([] { return (zavfuzz::Folder() / "p").wstring(); });
    return true;
  }();
  (void)once;
  zavfuzz::WriteInput("p.spara.json", data, size);
  if (zavSParaReload() != 1) return 0;
  const zavSParaMapType read = *zavSParaMap();
  if (zavSParaSave() != 1) return 0;
  if (zavSParaReload() != 1) __builtin_trap();  // what was saved cannot be read back
  if (!(*zavSParaMap() == read)) __builtin_trap();  // or reads back different
  return 0;
}
