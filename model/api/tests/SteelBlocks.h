// The 40-value library block of a steel section, as steel definitions keep it.
#pragma once
#include <vector>

#include <sscs/sscs.h>

namespace zavtest {

inline std::vector<int> FortyValueBlock(const SSCS& section) {
  unsigned char block[zavplat::kSscsBlockBytes] = {};
  std::vector<int> forty(40);
  if (SSCS_Convert::SSCSToDataBlock160(section, block)) zavplat::SscsBlockTo40Ints(block, forty.data());
  return forty;
}

}  // namespace zavtest
