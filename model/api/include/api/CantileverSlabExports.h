// Cantilever-slab queries for C++ callers (the list is the caller's growable array).
#pragma once
#include <vector>

// Type 0 and an empty list, then for a cantilever-slab definition its type (0 cantilever
// slab, 1 balcony, 2 air-conditioner slab, 3 eaves) and its values.
extern "C" void zavGetPlaoDefPara(int id, int* type, std::vector<int>* values);
// Thickness of cantilever slab n of the current standard storey: its definition's, or with 0
// there that of the first room slab on its grid line; 0 when there is none.
extern "C" void zavGetPlaoThick(int n, int* thick);
