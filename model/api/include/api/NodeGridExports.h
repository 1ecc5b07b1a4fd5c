// Node and grid-line exports that take the caller's containers (C++ callers); the plain ones
// are declared in api/zavModelApi.h.
#pragma once
#include <list>
#include <vector>

// Empties the list, then appends the model id of every node (grid line) of the current
// standard storey in group order.
extern "C" void zavGetNodeListID(std::list<int>* ids);
extern "C" void zavGetGdListID(std::list<int>* ids);
// The grid lines carrying an architectural filler wall (not built yet: always empty).
extern "C" void zavGetArcWallBasedGrid(int fillerWallId, std::vector<int>* gridIds);
