// CAlgorithmGrid_Copy: the grid algorithm that moves members together with grid lines. A caller
// builds a curve in the target storey from a source member or grid (the add-from operations),
// then CarryMembers runs it: the curve is cut into the target's network and the members of the
// chosen kinds that stand on the source grid are put onto every piece lying along the curve,
// updating a matching member of the same kind instead of doubling it. A curve that coincides
// with an existing one is not run; the grids realising it receive the members.
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "grid/AlgorithmGrid.h"

class CZAVEntity;

class CAlgorithmGrid_Copy : public CAlgorithmGrid {
 public:
  enum Mode { kOrdinary = 0, kDataMode = 10, kBreakMode = 20 };

  CAlgorithmGrid_Copy();
  // Binds the target storey with the current merge distance and reads it (nodes merged).
  explicit CAlgorithmGrid_Copy(CZAVBzcInfo* storey);
  ~CAlgorithmGrid_Copy();

  // --- operations of the base replaced here ---
  void ExecuteCurve(CGridCurve* c) override;
  void Execute() override;
  int WriteCurve(CGridCurve* c, CZAVBzcInfo* storey, BlockList& newGrids, BlockList& touched) override;
  BlockList& ListForPieces(BlockList& newGrids, BlockList& touched) override;

  // --- carrying per kind (lists of grids, k the curve as it was before its run) ---
  virtual void CarryBeams(BlockList& grids, CGridCurve* k);
  virtual void CarryWalls(BlockList& grids, CGridCurve* k);
  virtual void CarryFillerWalls(BlockList& grids, CGridCurve* k);
  virtual void CarryPlaos(BlockList& grids, CGridCurve* k);
  virtual void CarryWindows(BlockList& grids, CGridCurve* k);
  virtual void CarryColumns(BlockList&, CGridCurve*) {}
  virtual void CarryBraces(BlockList&, CGridCurve*) {}
  virtual void CarryMembers(CGridCurve* c, int isNew);
  virtual void CopyGridMembers(CZAVGrid* target, CZAVEntity* source);
  virtual void CarryNodeMembers(CZAVGrid* g, CGridCurve* c);
  virtual int CopyBeam(CZAVGrid* target, CZAVEntity* beam, int keepLevels);
  virtual void CopyWall(CZAVGrid* target, CZAVEntity* wall);
  virtual void CopyFillerWall(CZAVGrid* target, CZAVEntity* fillerWall);
  virtual void CopyWindow(CZAVGrid* target, CZAVEntity* opening);
  virtual void CopyPlao(CZAVGrid* target, CZAVEntity* slab);
  virtual void CarryNodeColumns(CZAVGrid*, CGridCurve*) {}
  virtual void CarryNodeBraces(CZAVGrid*, CGridCurve*) {}
  virtual int AcceptMember(CZAVEntity*) { return 1; }

  // --- settings ---
  void SetMode(int mode);
  int GetMode() const { return mode_; }
  void SetKinds(std::vector<int> kinds) { kinds_ = std::move(kinds); }
  void SetAddResult(CGridCurve* c, int value) { addResults_[c] = value; }
  void SetArcsFlag(int f) { arcs_ = f; }
  int GetArcsFlag() const { return arcs_; }

  // --- add-from operations: one curve (null when none); result 1 new, 0 coinciding or none ---
  CGridCurve* AddCurveFromMember(CZAVEntity* member, int* result, int record);
  // A grid placed by a transformation of sixteen values (row-vector convention).
  CGridCurve* AddCurveFromGrid(m4vDbBlock* object, const double matrix[16], int* result, int record);

  // --- node points from node entities (or a member's node) ---
  CNodePt* AddNodePointFromMember(CZAVEntity* entity);
  CNodePt* AddNodePointFromMemberXform(CZAVEntity* entity, const double matrix[16]);
  CNodePt* FindNodePointOfNode(m4vDbBlock* entity) const;

  // --- look-ups ---
  // The grids that realise a curve in the storey: an arc's grid at its centre node, or the
  // grid (or chain of collinear grids) joining a straight curve's end nodes, in path order.
  // 0 when a node entity needed for the search is missing.
  static int FindCurveGrids(const CGridCurve* c, std::vector<CZAVGrid*>& out);

  const std::map<CGridCurve*, CZAVEntity*>& GetCurveSources() const { return curveSources_; }

 protected:
  // Where a listed grid lies along k: start and end (mm from k's start), k's length, whether
  // it runs against k. False when the grid has no curve or does not lie on k.
  struct PieceSpan {
    CZAVGrid* grid = nullptr;
    double from = 0.0, to = 0.0, length = 0.0;
    bool reversed = false;
    bool Whole(double tol) const { return from <= tol && to >= length - tol; }
  };
  bool PieceOnCurve(m4vDbBlock* listed, CGridCurve* k, PieceSpan& span) const;
  // Loads of a source member onto a target member on a piece: whole on the whole line, else
  // the share of the piece's length.
  void CarryLoads(CZAVEntity* source, CZAVEntity* target, const PieceSpan* span) const;
  // Logs "<algorithm>: <kind> not available" once per object.
  void ReportUnavailable(const std::wstring& kind);
  CGridCurve* Remember(CGridCurve* c, int added, int* result, int record, CZAVEntity* source);
  CNodePt* NodePointAt(CZAVNode* n, const lqGeo::lqPoint3D& at);
  // A coinciding straight curve that runs against the source line is remembered: the grids
  // realising it measure the source's members from the other end.
  void NoteDirection(CGridCurve* c, int added, const lqGeo::lqPoint3D& sourceStart);
  void CreateBracesFromData();
  void OnExistingPiece(CZAVGrid* grid, CGridCurve* c) override;
  void OnNewPiece(CZAVGrid* grid, CGridCurve* c) override;
  // The positioning distance of a member starting at start (mm along the source line) with a
  // width, on the running piece; false when another piece holds the start.
  bool PlaceOnSpan(double start, int width, int& ec) const;

  std::vector<int> kinds_;
  int mode_ = kOrdinary;
  int arcs_ = 1;
  std::map<CGridCurve*, int> addResults_;
  std::map<CGridCurve*, CZAVEntity*> curveSources_;
  std::map<CNodePt*, CZAVNode*> nodeSources_;
  std::vector<std::pair<m4vDbBlock*, CGridCurve*>> createdPairs_;
  std::vector<std::pair<m4vDbBlock*, CGridCurve*>> reusedPairs_;
  std::set<std::wstring> reported_;
  std::set<CGridCurve*> againstSource_;
  // The piece span a member copy of the running carry refers to (null: the whole line).
  const PieceSpan* span_ = nullptr;
};
