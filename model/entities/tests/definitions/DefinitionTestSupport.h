// Helpers of the definition tests: library-section blocks and raw stored forms.
#pragma once
#include <vector>

#include <sscs/sscs.h>

#include <definitions/ZAVColumnDef.h>

#include "ModelTestSupport.h"

namespace zavdeftest {

// The 40-value list of a catalogue section.
inline std::vector<int> BlockList(const char* name) {
  SSCS s = SSCS_Query::GetSSCS(name);
  unsigned char block[zavplat::kSscsBlockBytes] = {};
  if (!s || !SSCS_Convert::SSCSToDataBlock160(s, block)) return {};
  int v[40];
  zavplat::SscsBlockTo40Ints(block, v);
  return std::vector<int>(v, v + 40);
}

inline void SetList(CZAVColumnDef& d, const std::vector<int>& v) {
  d.SetParamList(static_cast<int>(v.size()), v.data());
}

inline std::vector<int> ListOf(const CZAVColumnDef& d) { return d.GetDataRecord().GetParams(); }

}  // namespace zavdeftest
