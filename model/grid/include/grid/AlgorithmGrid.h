// CAlgorithmGrid: the engine behind every change of a storey's grid network. Bind it to one
// standard storey, read the storey's nodes and grids (InitNodes or Init), add lines and arcs,
// Execute, then read the lists of new and touched grids. A run cuts every curve at the node
// points on it and at its crossings with the other curves, creates the missing nodes and
// writes the changed curves back as grids, carrying the members of cut grids onto the pieces.
#pragma once
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <cadfw.h>
#include <lqGeo.h>

#include "grid/GridCurve.h"
#include "grid/GridTolerances.h"

class CZAVBzcInfo;
class CZAVGrid;
class CZAVNode;
class CLayerGJ;

class CAlgorithm {
 public:
  CAlgorithm() = default;
  ~CAlgorithm() = default;
};

class CAlgorithmGrid : public CAlgorithm {
 public:
  using BlockList = std::list<m4vDbBlock*>;
  using NodeList = std::list<CNodePt*>;
  using CurveList = std::list<CGridCurve*>;

  CAlgorithmGrid();
  // Binds the storey; writes the merge distance into the process-wide tolerances.
  CAlgorithmGrid(CZAVBzcInfo* storey, int clearResults, double mergeDistance);
  ~CAlgorithmGrid();
  CAlgorithmGrid(const CAlgorithmGrid&) = delete;
  CAlgorithmGrid& operator=(const CAlgorithmGrid&) = delete;

  // --- the table of operations the derived algorithms replace ---
  virtual void FreeRecords();
  virtual void Init();
  virtual CNodePt* AddNodePoint(CNodePt* p);
  virtual CNodePt* FindOrCreateNodePoint(lqGeo::lqPoint3D* q, int* created, double tol);
  virtual int AddLine(lqGeo::lqPoint3D* p1, lqGeo::lqPoint3D* p2, CGridCurve** out);
  virtual int AddLineQ(m4vPoint3d* p1, m4vPoint3d* p2, CGridCurve** out);
  virtual CGridCurve* AddCurve(CGridCurve* c);
  virtual void ExecuteCurve(CGridCurve* c);
  virtual void Execute();
  virtual void InitNodes(int merge);
  virtual CZAVNode* WriteNode(CNodePt* p, CZAVBzcInfo* storey);
  virtual void WriteNodes(NodeList::iterator* from);
  virtual int WriteCurve(CGridCurve* c, CZAVBzcInfo* storey, BlockList& newGrids, BlockList& touched);
  virtual BlockList& ListForPieces(BlockList& newGrids, BlockList& touched);
  virtual void InitGrids(CZAVBzcInfo* storey);
  virtual int ModifyGrid(CGridCurve* c, std::vector<m4vDbBlock*>& pieces, m4vDbBlock** duplicate);
  virtual void DistributeMembers(m4vDbBlock* grid, CGridSplit* split);
  virtual int HasCurves();
  virtual void OnRemoveCurve(CGridCurve* c);
  virtual int CreateGrids(CGridCurve* c, CZAVBzcInfo* storey, BlockList& newGrids);

  // --- binding and settings ---
  void SetStorey(CZAVBzcInfo* storey);
  CZAVBzcInfo* GetStorey() const { return storey_; }
  void SetClearResults(int f) { clearResults_ = f; }
  void SetNoTrack(int f) { noTrack_ = f; }
  int Is3D() const { return is3D_; }

  // --- adding (without out: the curve is dropped) ---
  int AddLine(lqGeo::lqPoint3D* p1, lqGeo::lqPoint3D* p2) { return AddLine(p1, p2, nullptr); }
  int AddLineQ(m4vPoint3d* p1, m4vPoint3d* p2) { return AddLineQ(p1, p2, nullptr); }
  int AddArc(m4vPoint3d* centre, double radius, double startAngle, double endAngle, CGridCurve** out = nullptr);
  int AddArcPts(lqGeo::lqPoint3D* start, lqGeo::lqPoint3D* end, lqGeo::lqPoint3D* centre, CGridCurve** out = nullptr);

  // --- reading ---
  void ReadNodes(CZAVBzcInfo* storey, int merge);
  void MergePendingNodes();
  CGridCurve* MakeCurveFromGrid(CZAVGrid* grid);
  CNodePt* FindNodePoint(const lqGeo::lqPoint3D& q, const NodeList& list, double tol) const;
  CNodePt* FindNodeByIndex(int index) const;
  CGridCurve* FindCurveByIndex(int index) const;
  CGridCurve* FindSameCurve(CGridCurve* c);

  // --- results ---
  BlockList& GetNewGrids() { return newGrids_; }
  BlockList& GetTouchedGrids() { return touchedGrids_; }
  BlockList& GetInvalidGrids() { return invalidGrids_; }
  BlockList& GetNewNodes() { return newNodes_; }
  BlockList& GetMovedNodes() { return movedNodes_; }
  const NodeList& GetNodePoints() const { return nodes_; }
  const CurveList& GetCurves() const { return curves_; }
  void ClearResults();
  void DeleteInvalidGrids();
  int RemoveNodePoint(CNodePt*& p);
  int RemoveCurve(CGridCurve*& c);
  int CheckCurveNodes();

  // --- cutting (GridCutting.cpp) ---
  void SplitAtNode(CGridCurve* c, CNodePt* p, double tol);
  int IntersectCurves(CGridCurve* c1, CGridCurve* c2, int flag3d, double tol);
  void SplitOverlap(CGridCurve* c1, CGridCurve* c2);
  int InterpolateElevation(CGridCurve* c, lqGeo::lqPoint3D& q);

  // --- writing (GridWriting.cpp) ---
  int ModifyGridEnds(CGridCurve* c, std::vector<m4vDbBlock*>& pieces, m4vDbBlock** duplicate);
  int SplitGrid(CGridCurve* c, std::vector<m4vDbBlock*>& pieces, m4vDbBlock** duplicate);
  void RegisterNewGrid(int first, int hasSplits, CGridCurve* c, m4vDbBlock* grid, CNodePt* n1, CNodePt* n2);
  void AddCurveForGrid(m4vDbBlock* grid, m4vDbBlock* source);

 protected:
  // The node points and curves that can meet a curve: a uniform plan grid of buckets, so
  // a run is not quadratic in the number of curves. Rebuilt at the start of each run.
  struct SpatialIndex;
  // The curves by their points, for FindSameCurve on every added curve (GridSpatialIndex.h).
  struct CurveIndex;
  CurveIndex& SyncCurveIndex();
  void BuildIndex();
  void IndexCurve(CGridCurve* c);
  void IndexNode(CNodePt* p);
  void CandidateNodes(const CGridCurve* c, double tol, std::vector<CNodePt*>& out) const;
  void CandidateCurves(const CGridCurve* c, double tol, std::vector<CGridCurve*>& out) const;
  void AppendNode(CNodePt* p);
  int OfferCurve(CGridCurve* c, CGridCurve** out);
  void RunSteps(CGridCurve* only);
  // CreateGrids' pieces: an existing grid found for an overlapping piece, and a grid made.
  virtual void OnExistingPiece(CZAVGrid*, CGridCurve*) {}
  virtual void OnNewPiece(CZAVGrid*, CGridCurve*) {}

  // 1 for each curve of the list (in order) that a run has to visit (GridRunRegion.cpp).
  std::vector<char> CurvesInReach(const std::vector<CGridCurve*>& order) const;

  void* traceSink_ = nullptr;
  int clearResults_ = 1;
  int noTrack_ = 0;
  std::map<int, CNodePt*> nodeMap_;
  std::map<int, CGridCurve*> curveMap_;
  CurveList curves_;
  NodeList nodes_;
  CZAVBzcInfo* storey_ = nullptr;
  BlockList invalidGrids_;
  BlockList newGrids_;
  BlockList touchedGrids_;
  BlockList newNodes_;
  BlockList movedNodes_;
  int is3D_ = 0;
  std::vector<std::pair<CZAVNode*, CZAVNode*>> pendingMerges_;
  std::unique_ptr<SpatialIndex> index_;
  std::unique_ptr<CurveIndex> curveIndex_;
};
