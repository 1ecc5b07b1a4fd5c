// CAlgorithmGrid_Edit: the grid algorithm behind the interactive edits of one standard storey
// (copy 1, move 2, rotate 3, mirror 4, stretch 5, extend 6, trim 7, offset 8, stretch node 10)
// of picked grids and nodes with the members that stand on them. Bind it to the storey,
// InitNodes(0), then Edit once: the picked objects are sorted, the node points and curves of
// the edit are built and transformed, the base run cuts and writes them (with the overrides
// below, so that writing knows the operation) and the members that no grid carries follow.
#pragma once
#include <list>
#include <map>
#include <set>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include <cadfw.h>
#include <lqGeo.h>
#include <m4vBasicCmds.h>

#include "grid/AlgorithmGrid.h"

class CZAVEntity;
class CZAVGrid;
class CZAVNode;
class CZAVSlab;

// A node point as the first copy of a selection saw it.
class CNodePt2 : public CNodePt {
 public:
  explicit CNodePt2(CNodePt* p);
  CNodePt* restored = nullptr;  // the node point rebuilt from this record at the last restore
};

// A curve as the first copy saw it, with its ends as snapshot records.
class CGridCurve2 : public CGridCurve {
 public:
  explicit CGridCurve2(CGridCurve* c);
  CNodePt2* snapStart = nullptr;
  CNodePt2* snapEnd = nullptr;
  CNodePt2* snapCentre = nullptr;
};

// The framework's geometry lqMatrix3D is the framework matrix itself: the conversion copies.
lqGeo::lqMatrix3D MatrixToLq(const m4vMatrix3d& m);

// Reads a picked polyline (vertices 0 and 1) or arc (angles swapped when clockwise); 1 when
// read, 0 (all outputs 0) for another class or none.
int GetPickedCurveGeometry(const vDrawDbCurve* c, double& sx, double& sy, double& sz, double& ex, double& ey,
                           double& ez, double& radius, double& cx, double& cy, double& sa, double& ea);

// The centre of the arc that keeps the old arc's sagitta after its start (moved 0) or end
// (moved 1) is dragged to p; any other moved value gives c unchanged. failed: the 3-D centre
// through the three points could not be found.
m4vPoint3d DragArcCentre(double r, const m4vPoint3d& c, double a1, double a2, int moved, const m4vPoint3d& p,
                         int* failed);

class CAlgorithmGrid_Edit : public CAlgorithmGrid {
 public:
  enum Operation { kCopy = 1, kMove = 2, kRotate = 3, kMirror = 4, kStretch = 5, kExtend = 6, kTrim = 7,
                   kOffset = 8, kStretchNode = 10 };
  static constexpr std::int64_t kArcCentreMark = 1001;

  using Selection = std::vector<vDrawDbEntity*>;
  using BraceTriple = std::tuple<CZAVEntity*, CNodePt*, CNodePt*>;

  CAlgorithmGrid_Edit(CZAVBzcInfo* storey, int clearResults);
  virtual ~CAlgorithmGrid_Edit();

  // --- the base's operations replaced ---
  CNodePt* AddNodePoint(CNodePt* p) override;
  CZAVNode* WriteNode(CNodePt* p, CZAVBzcInfo* storey) override;
  int ModifyGrid(CGridCurve* c, std::vector<m4vDbBlock*>& pieces, m4vDbBlock** duplicate) override;
  void DistributeMembers(m4vDbBlock* grid, CGridSplit* split) override;
  int HasCurves() override { return 1; }
  int CreateGrids(CGridCurve* c, CZAVBzcInfo* storey, BlockList& newGrids) override;

  // --- the edit's own operations ---
  virtual void Edit(const Selection& sel, int inPlace, int firstRun, int op, m4vMatrix3d* frame, const m4vPoint3d& p1,
                    const m4vPoint3d& p2, double angle, const std::vector<m4vPoint3d>& stretched,
                    const vDrawDbCurve* picked, const std::vector<vDrawDbCurve*>& trimCurves);
  virtual void SetStretchNodeData(std::vector<m4vStretchVertices>* records) { stretchRecords_ = records; }
  virtual void SetTransform(int op, m4vMatrix3d* frame, const m4vPoint3d& p1, const m4vPoint3d& p2, double angle);
  virtual void CollectBracesAtNodes(const std::map<int, CNodePt*>& byIndex);
  virtual void CollectNodesAndCurvesForCopy(const std::set<CZAVNode*>& nodes);
  virtual void CollectSlabs();
  virtual void CollectMidSlabs();
  virtual void UpdateBraces();
  virtual void CarryGridMembers(m4vDbBlock* source, m4vDbBlock* written);
  virtual void UpdatePiles();

  // --- copy snapshot ---
  void TakeCopySnapshot();
  void RestoreCopySnapshot();

  // --- collecting node points and curves ---
  void CollectNodesForMove(const std::set<CZAVNode*>& nodes);
  void CollectNodesForStretch(const std::set<CZAVNode*>& nodes);
  void CollectNodesForStretchNode(const std::set<CZAVNode*>& nodes);
  void AttachCurvesOfSelectedGrids();
  void CopyCurvesOfSelectedGrids();
  int AttachCurveEnds(CGridCurve* c, CZAVGrid* g, int allowNew);
  CNodePt* NewNodePoint(const lqGeo::lqPoint3D& pos, CZAVNode* node);
  int AddEditNodePoint(CNodePt* p);
  void AttachCurvesAtEditNodes();
  int HasAllNodePoints(CZAVGrid* g) const;
  int AllGridEndsInSet(const std::vector<CZAVGrid*>& grids, const std::set<CZAVNode*>& nodes) const;
  void AppendNodePointToBase(CNodePt* p);

  // --- re-pointing ---
  void RegisterCurveAtNode(CNodePt* p, CGridCurve* c);
  void UnregisterCurveAtNode(CNodePt* p, CGridCurve* c);
  void PurgeNullCurves(CNodePt* p);
  void ReplaceNodePointInCurves(CNodePt* oldPt, CNodePt* newPt, const std::vector<CGridCurve*>* excluded);
  void ReplaceNodePointInBraces(CNodePt* oldPt, CNodePt* newPt);
  void MoveCurvesToNodePoint(CNodePt* oldPt, CNodePt* newPt);

  // --- transforming ---
  CNodePt* FindOtherNodePoint(CNodePt* p, const NodeList& list, double tol) const;
  void TransformAndMergeNodes(m4vMatrix3d* frame, int recordMoved);
  void TransformAllThenMergeNodes(m4vMatrix3d* frame, int recordMoved);
  void AddEditCurves();

  // --- shape edits ---
  void ApplyPickedCurve(const vDrawDbCurve* picked, int inPlace);
  void TrimToPickedCurve(const vDrawDbCurve* picked);
  void ReformArcsForStretchNode(m4vMatrix3d* frame, std::vector<CGridCurve*>& reformed);
  void DetachArcCentres(const std::set<CZAVNode*>& nodes);
  void MirrorArcs(const std::vector<CGridCurve*>& curves);
  void MirrorArcCurve(CGridCurve* c);
  void RecomputeArcs(const std::vector<CGridCurve*>& curves);

  // --- writing ---
  void PassPiecesToSourceGrid(CGridSplit* r);
  // Piece i of the curve's split record r: the storey's grid already on its nodes when the curve
  // may overlap one (value 0), otherwise a grid written for it (value 1, tracked for the curve);
  // nothing when the grid cannot be written. Answers the grid written, else nullptr.
  CZAVGrid* WriteEditPiece(CGridCurve* c, CZAVBzcInfo* storey, CGridSplit& r, std::size_t i, CZAVNode* centre,
                           bool hasSplits);

  // --- members that follow ---
  void CollectBraces();
  void CollectStairs();
  void CollectSecondaryBeams();
  void TransformSlabs();
  void CopySlabs(std::map<CZAVSlab*, CZAVSlab*>& copied);
  void CopyMidSlabs();
  void FixCopiedSlabLoadTransfer(const std::map<CZAVSlab*, CZAVSlab*>& copied);
  void RefreshSlabLayouts();
  void UpdateStairs(const std::map<CZAVSlab*, CZAVSlab*>& copied);
  void UpdateSecondaryBeams(const lqGeo::lqMatrix3D& m, int copy);
  void UpdateLoads(int copy);
  void UpdateFillerWalls(const vDrawDbCurve* picked);
  void RefreshChangedEntities();
  void ClearSelectedGrids();
  void ClearSelectedNodes();

  // --- reading the state (tests, commands) ---
  int GetOperation() const { return op_; }
  int GetInPlace() const { return inPlace_; }
  double GetAngle() const { return angle_; }
  const lqGeo::lqMatrix3D& GetMatrix() const { return matrix_; }
  const std::set<CZAVNode*>& GetSelectedNodes() const { return selNodes_; }
  const std::set<CZAVGrid*>& GetSelectedGrids() const { return selGrids_; }
  const std::vector<CNodePt*>& GetEditNodePoints() const { return editNodes_; }
  const std::vector<CGridCurve*>& GetEditCurves() const { return editCurves_; }
  const std::vector<CNodePt2*>& GetSnapshotNodePoints() const { return snapNodes_; }
  const std::vector<CGridCurve2*>& GetSnapshotCurves() const { return snapCurves_; }
  const std::vector<CZAVSlab*>& GetRoomSlabs() const { return slabs_; }

 protected:
  // The node point's place in the plan buckets follows its position.
  void TransformNodePoint(CNodePt* p);
  // A node point put at a new position (its bucket follows, its place in the list order stays).
  void MoveNodePointTo(CNodePt* p, const lqGeo::lqPoint3D& to);
  void MergeStep(std::size_t i, int recordMoved);
  void SortSelection(const Selection& sel);
  // The members that have no class in this library yet: logged once per edit, never silent.
  void ReportUnavailable(int kind, const wchar_t* what);
  bool IsEditNodePoint(const CNodePt* p) const { return editSet_.count(p) != 0; }
  // The first edit node point (in list order) at a position within the snap distance, through
  // plan cells rebuilt when positions have changed.
  CNodePt* FindEditNodePoint(const lqGeo::lqPoint3D& q) const;
  void ClearEditNodes();
  // The node a node point was made from follows the edit onto the node written for it.
  void FollowNodeEdit(CZAVNode* from, CZAVNode* to, int op, int newPoint);

  std::map<CZAVGrid*, std::vector<unsigned>> recordedMembers_;
  std::map<CNodePt*, std::vector<CGridCurve*>> curvesAtNode_;
  std::vector<CNodePt*> editNodes_;
  std::unordered_set<const CNodePt*> editSet_;
  std::unordered_set<const CNodePt*> transformed_;  // node points this edit transformed
  mutable std::map<std::pair<long, long>, std::vector<std::pair<std::size_t, CNodePt*>>> editCells_;
  mutable std::size_t editCellsFor_ = 0;  // edit node points entered into the cells
  mutable bool editCellsValid_ = false;
  std::vector<CGridCurve*> editCurves_;
  std::vector<BraceTriple> braces_;
  std::vector<CZAVSlab*> slabs_;
  std::vector<CZAVEntity*> midSlabs_;
  std::set<CZAVEntity*> freeFillerWalls_;
  std::map<CZAVEntity*, int> fillerStretchIndex_;
  std::vector<m4vStretchVertices>* stretchRecords_ = nullptr;
  int op_ = 0;
  int inPlace_ = 0;
  lqGeo::lqMatrix3D matrix_;
  m4vMatrix3d frame_;
  double angle_ = 0.0;
  std::set<CZAVNode*> selNodes_;
  std::set<CZAVGrid*> selGrids_;
  std::vector<CZAVEntity*> subBeams_;
  std::set<CZAVEntity*> selPiles_;
  lqGeo::lqPoint3D mirrorStart_;
  lqGeo::lqPoint3D mirrorEnd_;
  std::vector<CNodePt2*> snapNodes_;
  std::vector<CGridCurve2*> snapCurves_;
  std::vector<std::tuple<CZAVEntity*, CNodePt2*, CNodePt2*>> snapBraces_;
  std::int64_t arcCentreMark_ = kArcCentreMark;
  int stretchListFlag_ = 0;
  // Free moving loads by CAD index (their loaded element is none).
  std::vector<int> freeLoads_;
  std::set<int> reported_;
};
