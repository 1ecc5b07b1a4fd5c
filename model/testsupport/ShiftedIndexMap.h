// A merge map for tests: every CAD index but none (-1) moves up by a fixed amount.
#pragma once
#include <beam/ZAVBeam.h>

namespace zavtest {

struct ShiftedIndexMap : CadIndexRemap {
  explicit ShiftedIndexMap(unsigned by) : shift(by) {}
  bool GetNewId(unsigned oldIndex, unsigned& newIndex) const override {
    newIndex = oldIndex + shift;
    return oldIndex != 0xFFFFFFFFu;
  }
  unsigned shift;
};

}  // namespace zavtest
