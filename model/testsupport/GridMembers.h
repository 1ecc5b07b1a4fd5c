// The live members of one kind on a grid line, in member order, for the tests of the pieces a
// cut or a copy leaves.
#pragma once
#include <vector>

#include <ZAVEntity.h>
#include <ZAVGrid.h>

namespace zavtest {

template <class T>
std::vector<T*> LiveMembersOf(const CZAVGrid* g, int kind) {
  std::vector<CZAVEntity*> found;
  g->GetMembersOfKind(kind, found);
  std::vector<T*> out;
  for (CZAVEntity* e : found)
    if (IsLiveBlock(e)) out.push_back(T::Cast(e));
  return out;
}

}  // namespace zavtest
