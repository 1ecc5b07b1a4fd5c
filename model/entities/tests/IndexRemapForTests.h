// A merge's map of CAD indexes for tests: listed indexes map, the others have no mapping.
#pragma once
#include <map>

#include <beam/ZAVBeam.h>

namespace enttest {

class Remap : public CadIndexRemap {
 public:
  std::map<unsigned, unsigned> m;
  bool GetNewId(unsigned oldIndex, unsigned& newIndex) const override {
    auto it = m.find(oldIndex);
    if (it == m.end()) return false;
    newIndex = it->second;
    return true;
  }
};

}  // namespace enttest
