// Looking a routine up in the generated signature table by name.
#include <cstring>

#include "membc/Args.h"

namespace membc {

const RoutineSpec* FindRoutine(const char* name) {
  int n = 0;
  const RoutineSpec* all = Routines(&n);
  for (int i = 0; i < n; ++i)
    if (std::strcmp(all[i].name, name) == 0) return &all[i];
  return nullptr;
}

}  // namespace membc
