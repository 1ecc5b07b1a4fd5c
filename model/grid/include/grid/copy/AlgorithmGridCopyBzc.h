// CAlgorithmGrid_CopyBzc: copies members from one standard storey into another (the target the
// algorithm is bound to). Every grid line carrying a listed member is added to the target and
// the copy algorithm carries the members of the chosen kinds onto its pieces; columns (and
// braces) are copied node by node. The list is the caller's (picked elements) or collected from
// a source storey by kind.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "grid/copy/AlgorithmGridCopy.h"

class CZAVColumn;

class CAlgorithmGrid_CopyBzc : public CAlgorithmGrid_Copy {
 public:
  using EntityList = std::vector<CZAVEntity*>;

  CAlgorithmGrid_CopyBzc() = default;
  explicit CAlgorithmGrid_CopyBzc(CZAVBzcInfo* target);
  // Collects every entity of the kinds on the source storey (the list is owned).
  CAlgorithmGrid_CopyBzc(CZAVBzcInfo* target, CZAVBzcInfo* source, std::vector<int> kinds);
  // Works from the caller's list, which must outlive the object.
  CAlgorithmGrid_CopyBzc(CZAVBzcInfo* target, EntityList* entities);

  // Kinds list: -2 first, then those of 12, 1, 169, 21, 62, -1, 11, 13 that are selected.
  void CollectMembers(const std::vector<int>& selected);
  void CollectSourceEntities();
  virtual int Run();
  void IndexGridMembers();
  void CopyIndexedGrids();
  void IndexNodes();
  void CopyNodeMembers();

  const std::vector<int>& GetKinds() const { return kinds_; }
  const std::map<int, CZAVEntity*>& GetGridIndex() const { return gridIndex_; }
  const std::map<int, CZAVNode*>& GetNodeIndex() const { return nodeIndex_; }

 protected:
  void CopyColumn(CZAVColumn* c);
  bool HasKind(int kind) const;

  CZAVBzcInfo* source_ = nullptr;
  EntityList* entities_ = nullptr;
  std::unique_ptr<EntityList> owned_;
  std::map<int, CZAVEntity*> gridIndex_;
  std::map<int, CZAVNode*> nodeIndex_;
};
