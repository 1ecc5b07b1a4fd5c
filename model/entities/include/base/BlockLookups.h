// Blocks of one class by CAD index in the database that owns a given object (the current
// project when the object is in no database); null for -1, a missing block or another class.
// A look-up with an object of a second project's database finds the block there.
#pragma once
#include <vector>

class vDrawDbObject;
class CZAVBeamDef;
class CZAVBeamYDef;
class CZAVBzcInfo;
class CZAVLoadDef;
class CZAVRingBeamDef;

CZAVBeamDef* GetBeamDefByIndex(const vDrawDbObject* owner, int index);
CZAVBeamYDef* GetBeamYDefByIndex(const vDrawDbObject* owner, int index);
CZAVBzcInfo* GetStdFloorInfoByIndex(const vDrawDbObject* owner, int index);
CZAVLoadDef* GetLoadDefByIndex(const vDrawDbObject* owner, int index);
CZAVRingBeamDef* GetRingBeamDefByIndex(const vDrawDbObject* owner, int index);
// In the current project's block table; null for -1 or without a project.
CZAVBeamYDef* GetBeamYDefById(int index);
CZAVLoadDef* GetLoadDefById(int index);

class CZAVEntity;

// Whether the list holds the id.
template <class T, class U>
bool IdListContains(const std::vector<T>& list, U id) {
  for (const T& v : list)
    if (v == static_cast<T>(id)) return true;
  return false;
}

// Blocks of an index list that the current project finds, sorted by kind: out[i] receives
// those of kind kinds[i] (out holds one list per kind).
void SplitIndexListByKind(const std::vector<int>& indices, const std::vector<int>& kinds,
                          std::vector<std::vector<CZAVEntity*>>& out);
// Whether a block of the list has one of the kinds.
bool IndexListHasKind(const std::vector<int>& indices, const std::vector<int>& kinds);

// Removes every occurrence of id; the other elements keep their order.
template <class T, class U>
void IdListRemove(std::vector<T>& list, U id) {
  std::vector<T> kept;
  kept.reserve(list.size());
  for (const T& v : list)
    if (v != static_cast<T>(id)) kept.push_back(v);
  list.swap(kept);
}
