// A standard storey of a given height, made through the entity factory (with its default
// natural storey), for the storey tests of the container.
#pragma once
#include "ZAVBzcInfo.h"
#include "core/EntityFactory.h"

namespace zavtest {

inline CZAVBzcInfo* NewStoreyOfHeight(int height) {
  CZAVBzcInfo* b = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
  b->OpenforWrite();
  b->SetHeight(height);
  b->Close();
  return b;
}

}  // namespace zavtest
