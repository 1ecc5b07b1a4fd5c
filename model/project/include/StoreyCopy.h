// Adding a standard storey as a copy of another one, block by block: every copied element is a
// new entity on the target storey, and every reference between elements (CAD indices) is
// translated through a map from each source block to its copy. An element whose references
// do not all translate is not copied.
#pragma once
#include <map>

class CZAVBzcInfo;

// Old CAD index -> new CAD index for one copy.
class StoreyIdMap {
 public:
  void Add(int oldIndex, int newIndex) { map_[oldIndex] = newIndex; }
  // Replaces index by its mapped value; false (index unchanged) when it is not mapped.
  bool RemapIndex(int& index) const;
  int Size() const { return static_cast<int>(map_.size()); }

 private:
  std::map<int, int> map_;
};

// mode 0: the grid network and the members; any other value: the grid network only.
// id: 0 asks for a new storey (its model id is written back); otherwise the id of an existing
// standard storey that receives the copy (its height, loads and parameters stay).
// height 0 takes the source's. slabFlag 1 forms the target's slabs and gives each the values
// of the source slab whose inside point lies within 50 mm of its own.
// Null for a null source, a source that is not a standard storey, or an id naming no
// standard storey.
CZAVBzcInfo* AddStandardFloor(CZAVBzcInfo* source, int mode, int& id, int height, int slabFlag);
