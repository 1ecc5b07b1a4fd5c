// CAlgorithmGrid_Edit_Copy: the grid algorithm of the copy command. The first copy writes the
// picked nodes and grids, the end nodes of the grids, the members on them and their loads into
// a copy storey of a data-model project the command owns; every copy, the first and each
// repetition, is rebuilt from that storey alone: node points and curves from its nodes and
// grids, transformed and merged by the base run, and the members re-created on the written
// grid pieces from their records. So a repeated copy copies what the first copy saw.
#pragma once
#include <map>
#include <set>

#include "grid/edit/AlgorithmGridEdit.h"

namespace zavND {
class CZavProj;
class CZavData_Bzc;
class CZavData_Grid;
class CZavData_Base;
}  // namespace zavND

class CAlgorithmGrid_Edit_Copy : public CAlgorithmGrid_Edit {
 public:
  CAlgorithmGrid_Edit_Copy(CZAVBzcInfo* storey, int clearResults);
  ~CAlgorithmGrid_Edit_Copy() override;

  CZAVNode* WriteNode(CNodePt* p, CZAVBzcInfo* storey) override;
  int ModifyGrid(CGridCurve* c, std::vector<m4vDbBlock*>& pieces, m4vDbBlock** duplicate) override;
  int CreateGrids(CGridCurve* c, CZAVBzcInfo* storey, BlockList& newGrids) override;
  void Edit(const Selection& sel, int inPlace, int firstRun, int op, m4vMatrix3d* frame, const m4vPoint3d& p1,
            const m4vPoint3d& p2, double angle, const std::vector<m4vPoint3d>& stretched, const vDrawDbCurve* picked,
            const std::vector<vDrawDbCurve*>& trimCurves) override;
  void CollectBracesAtNodes(const std::map<int, CNodePt*>& byIndex) override;
  void CollectSlabs() override;
  void CollectMidSlabs() override;
  void UpdateBraces() override;
  void UpdatePiles() override;
  virtual void CollectBracesOfCopiedNodes();
  virtual void PlaceCopiedNodePoints(m4vMatrix3d* frame, const lqGeo::lqMatrix3D& m, int unused);

  void SetProject(zavND::CZavProj* project) { project_ = project; }
  void BuildCopyCurves();
  void AddCopyCurves();
  void CopyFillerWalls();
  // The pieces of a copied curve (mode 1 new curve, 2 an existing curve without cuts) and the
  // members of its data-model grid placed on them; 1 when a grid was created.
  int WritePieces(CGridCurve* c, int mode, std::vector<m4vDbBlock*>& list);
  // The members of the data-model grid D re-created on the pieces of r.
  void PlaceCopiedMembers(CGridSplit* r, zavND::CZavData_Grid* D);

  const std::set<int>& GetCopiedNodeIndices() const { return copiedNodes_; }
  const std::set<int>& GetCopiedGridIndices() const { return copiedGrids_; }

 private:
  void BuildCopyStorey(const Selection& sel);
  // The data-model node's loads, properties and columns onto the node written for it.
  void CopyFromDataNode(CZAVNode* node, m4vDbBlock* dataNode);

  zavND::CZavProj* project_ = nullptr;
  zavND::CZavData_Bzc* copyStorey_ = nullptr;
  std::set<int> copiedNodes_;
  std::set<int> copiedGrids_;
  std::set<int> copiedBraces_;
  std::map<int, CNodePt*> copyNodes_;
  std::map<int, CGridCurve*> copyCurves_;
};

// The secondary-beam copy and move: picked secondary beams re-placed along their transformed
// line between the storey's grids, the network unchanged. Secondary beams have no entity class
// in this library yet: a selection holding one is refused with a logged "not available".
class CAlgorithmGrid_Edit_Copy_Subbeam : public CAlgorithmGrid_Edit_Copy {
 public:
  using CAlgorithmGrid_Edit_Copy::CAlgorithmGrid_Edit_Copy;
  void Edit(const Selection& sel, int inPlace, int firstRun, int op, m4vMatrix3d* frame, const m4vPoint3d& p1,
            const m4vPoint3d& p2, double angle, const std::vector<m4vPoint3d>& stretched, const vDrawDbCurve* picked,
            const std::vector<vDrawDbCurve*>& trimCurves) override;

 private:
  std::vector<CZAVEntity*> toPlace_;
};
