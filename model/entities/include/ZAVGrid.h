// CZAVGrid (kind -2): one segment of a storey's plan skeleton between two nodes, straight
// or an arc about a centre node. Keeps the members placed on it and the room slabs it bounds
// in its placement record (the data model's clsAppGrid, held by value), and caches its five
// geometry values (start point, radius 0, end point; or centre, radius, start and end angle).
#pragma once
#include <set>
#include <vector>

#include <zavND/records/grid.h>
#include <common/InputRanges.h>

#include "ZAVEntity.h"

class CZAVNode;
class CZAVBzcInfo;
struct GridPieceCopy;
struct CGridSplit;
class CZAVAxis;
class CZAVSlab;
class CadIndexRemap;
namespace zavND {
class CZavData_Grid;
}
namespace lqGeo {
class lqPoint2D;
class lqPoint3D;
class lqArc;
}

class CZAVGrid : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVGrid)

 public:
  static constexpr unsigned kNone = 0xFFFFFFFFu;
  static constexpr int kMaxStoredList = 1 << 20;
  // Geometry values beyond this are a damaged grid line (consistency check, drawing); the input
  // table refuses points beyond it.
  static constexpr double kCoordinateLimit = zavrange::kCoordinateLimit;

  CZAVGrid();
  // Placed: nodes stored as (CAD index, model id); centre null = straight.
  CZAVGrid(int id, int axisId, const m4vDbBlock* floorBlock, const CZAVNode* n1, const CZAVNode* n2,
           const CZAVNode* centre);
  CZAVGrid(const CZAVGrid& other);
  // The constructors by the names other code knows them under: on the framework's
  // implementation object (the default one here) and placed between nodes.
  static CZAVGrid* CZAVGrid_Impl() { return new CZAVGrid(); }
  static CZAVGrid* CZAVGrid_Placed(int id, int axisId, const m4vDbBlock* floorBlock, const CZAVNode* n1,
                                   const CZAVNode* n2, const CZAVNode* centre) {
    return new CZAVGrid(id, axisId, floorBlock, n1, n2, centre);
  }

  int GetKind() const override { return -2; }
  int GetGridID() const override { return GetID(); }
  int GetGridIndex() const override;
  void Serialize(m4vSerializeFilter& f) override;

  // "长度: %.0f", and the slab haunch of "slabjy" on a second line.
  CString GetFloorText() const override;
  // The floor texts of the walls, openings, beams, cantilever slabs and the axis, one a line.
  void AppendTipText(CString& out) const override;
  void ReDraw() override;

  // --- record ---
  const zavND::clsAppGrid& GetRecord() const { return rec_; }
  zavND::clsAppGrid& GetRecordRef() { return rec_; }
  int GetNode1ID() const { return rec_.Node1ID; }
  int GetNode2ID() const { return rec_.Node2ID; }
  int GetAxisID() const { return rec_.AxisID; }
  void GetIDs(int& axisId, int& n1, int& n2) const;
  void GetAllIDs(int& axisId, int& n1, int& n2, int& ownId) const;
  int GetNode1idNew() const { return static_cast<int>(rec_.Node1idNew); }
  int GetNode2idNew() const { return static_cast<int>(rec_.Node2idNew); }
  // -1 for a straight grid line.
  int GetCenidNew() const { return static_cast<int>(rec_.CenidNew); }
  int GetAxisidNew() const { return static_cast<int>(rec_.AxisidNew); }
  void SetAxisID(int id) { rec_.AxisID = id; }
  void SetAxisidNew(int idx) { rec_.AxisidNew = static_cast<unsigned>(idx); }
  void SetCenidNew(int idx) { rec_.CenidNew = static_cast<unsigned>(idx); }
  void GetAxisAndNodeidNew(int& axisIdx, int& n1, int& n2) const;
  bool IsArc() const { return rec_.IsArc(); }
  bool IsCircle() const { return rec_.IsCircle(); }
  // Both ends by CAD index, model ids looked up (-1 for a missing node); cache stale.
  void SetNodes(int n1Index, int n2Index);

  // --- nodes (looked up in the grid's own database, the current project without one) ---
  CZAVNode* GetNode1() const;
  CZAVNode* GetNode2() const;
  CZAVNode* GetCenNode() const;
  // Writes the coordinates of whichever end exists; true when both do.
  bool GetNodeXY(double& x1, double& y1, double& x2, double& y2) const;
  // False (nothing written) when an end is missing or erased.
  bool GetNodeXYChecked(double& x1, double& y1, double& x2, double& y2) const;
  void GetNode1XYEon(double& x, double& y, double& z) const;
  void GetNode2XYEon(double& x, double& y, double& z) const;
  // Both ends looked up in the given block table (the current project's when null).
  bool GetEndPoints(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                    const m4vDbBlockTable* table = nullptr) const;
  // Flag != 0: minus the first end-node id of an arc axis named by AxisID, else 0.
  // Flag 0: model id of the start node, 0 when missing.
  int GetLinkNodeID(int flag) const;
  // Unique ids of the grid line and of its end nodes (empty for a missing node).
  void GetUniqueIDs(m4vUniqueID& grid, m4vUniqueID& node1, m4vUniqueID& node2) const;

  // --- geometry ---
  // Straight: a, b start, r 0, c, d end. Arc: a, b centre, r radius, c, d angles in degrees
  // [0, 360), counter-clockwise from c to d. Without refresh a valid cache answers.
  void GetGeometry(double& a, double& b, double& r, double& c, double& d, int refresh = 0) const;
  void GetGeometryAndEons(double& a, double& b, int& eon1, double& r, double& c, double& d, int& eon2) const;
  void SetGeometryCacheValid(int valid) { cacheValid_ = valid; }
  int IsGeometryCacheValid() const { return cacheValid_; }
  // Direction of the chord in radians [0, 2pi); 0 when an end is missing.
  double GetAngle() const;
  int GetAngleDegrees() const;
  // Flag 0 answers -1; otherwise the length (arc length of an arc).
  double GetLength(int flag = 1) const;
  // Arc points at the angular step (radians); the caller owns the array (delete[]).
  double GetArcVertices(double step, lqGeo::lqPoint2D*& out, int& count) const;
  // The same points at z 0; no array when there are none.
  double GetArcVertices3D(double step, lqGeo::lqPoint3D*& out, int& count) const;
  // Into the caller's array of ArcVertexCapacity(step) points.
  double GetArcVerticesInto(lqGeo::lqPoint2D* out, int& count, double step) const;
  static int ArcVertexCapacity(double step);
  // Straight and shorter than limit in plan (the cache refreshed when stale).
  bool IsShorterThan(double limit) const;

  // --- members and room slabs ---
  void AddMemberID(int index);
  // False when erased or absent; removes the first occurrence.
  bool RemoveMemberID(int index);
  bool HasMemberID(int index) const;
  // 1 when a wall on the grid line is sloping.
  int HasSlopingWall() const;
  bool HasMembers() const { return !rec_.ConnectedEnt.empty(); }
  // 1 when a member found in the current project has one of the kinds (list ends at 0 or count).
  int HasMemberOfKinds(const std::vector<int>& kinds) const;
  void ClearMemberIDs() { rec_.ConnectedEnt.clear(); }
  const std::vector<unsigned>& GetMemberIDs() const { return rec_.ConnectedEnt; }
  std::vector<unsigned>& GetMemberList() { return rec_.ConnectedEnt; }
  void GetMemberIDList(std::vector<unsigned>& out) const;
  void GetMemberIDArray(std::vector<int>& out) const;
  // Appends members of a kind (0 all; 65 the room slabs); order -1 ascending elevation,
  // 1 descending (a stable merge over the whole list), other values list order.
  virtual void GetMembersOfKind(int kind, std::vector<CZAVEntity*>& out, int order = 0) const;
  virtual void GetMemberSet(int kind, std::set<CZAVEntity*>& out, int order = 0) const;
  virtual void SortMembersByKinds(int n, const int* kinds, std::vector<CZAVEntity*>* lists, int order = 0) const;
  // Members of a kind at the end nodes that are not on this grid line (twice when at both).
  virtual void GetNeighbourMembers(int kind, std::vector<CZAVEntity*>& out) const;
  virtual void GetConnectedSlabs(std::vector<CZAVEntity*>& out) const;
  // Load ids of the beams, then the walls, each once.
  virtual void GetMemberLoadIDs(ZavIndexList& out) const;
  // Slab list: adding drops the ids of missing or erased slabs first (project null = own db).
  void AddSlabID(int index, CModelProject* project = nullptr);
  int RemoveSlabID(int index);
  // What RemoveSlabID then AddSlabID of one slab give (the slab listed last, after the live
  // slabs), with the grid left as it is when that is what it lists already.
  void ListSlabLast(int index);
  const std::vector<unsigned>& GetSlabIDs() const { return rec_.ConnectedSlab; }

  // --- slab haunch (custom properties) ---
  void ClearSlabHaunch();
  // Stores the model ID of the definition at that CAD index as "slabjyNew" (inherited); nothing
  // when there is no such definition.
  void SetSlabHaunchDef(int defIndex);
  // CAD index of the live definition "slabjyNew" names in the current project, else -1.
  int GetSlabHaunchDefID() const;

  // --- transient raft link (never stored) ---
  void SetRaft(CZAVEntity* raft) { raft_ = raft; }
  CZAVEntity* GetRaft() const { return raft_; }

  // --- life cycle ---
  void Update(int flags = 0) override;
  void UpdateConnected(int kind, int acrossNodes);
  void Remove(std::vector<CZAVEntity*>* removed = nullptr, int nodeFlag = 0, int excludedNode = -1) override;
  void RemoveWithNodeLinks(int ignored, std::vector<CZAVEntity*>* removed);
  void GetEndElevations(int& first, int& second, bool withNodes = false) const override;
  // Position 0 start, 1 end, 2 centre; unlink: the old node forgets the grid line.
  void ChangeNode(int nodeIndex, int position, int unlink);
  void SetEndNodeByIndex(int position, int nodeIndex);
  // 1 kept, -1 swapped (s and e exchanged), 0 a node missing.
  int SetNodesOrdered(int& s, int& e, double tolerance);
  // Swaps the end nodes (members are not adjusted here: that needs the member classes).
  CZAVGrid* Reverse(int adjustMembers = 0);
  void RegisterAtNodes();
  int CheckBeforeChange(int fix) override;
  void RefreshID(CModelProject* project) override;

  // --- geometric queries ---
  // Grid lines of the storey on one line with this one (same centre and radius within 50 for
  // arcs; relation at 0.01 / 50 mm for straight lines), in storey group order.
  void FindCollinearGrids(std::vector<CZAVGrid*>& out, int includeSelf) const;
  // The first straight grid line at the start (0) or end node related to this one.
  int FindNeighbourGrid(int nodeChoice, CZAVGrid*& out) const;
  // Chords coincide (relation code 3 at 0.01 and the distance), elevations ignored.
  virtual int IsCoincidentWith(const CZAVGrid* other, double distance) const;
  virtual int IsPointOnGrid(double x, double y, double tolerance) const;
  virtual double GetRadius() const;
  // Distance from the grid line to the face of its members on a side (+1, -1).
  double GetMemberFaceOffset(int side) const;
  double GetMemberFaceOffsetOfKinds(std::vector<int> kinds, int side) const;
  // Largest |w/2 + side * e| of the beams, walls and filler walls (doubled for side 0).
  int GetMaxMemberHalfWidth(int side) const;

  // --- split and member carrying ---
  // Cuts the grid line at node m: it now ends at m, and a new grid line (no axis) from m to
  // the old end takes copies of its members; answers the new piece (null when m is missing).
  virtual CZAVGrid* SplitAtNode(CZAVNode* m);
  // Copies of source's members, its custom properties, onto this grid line.
  virtual void CopyMembersFrom(CZAVBzcInfo* floor, const CZAVGrid* source, int join, int withOpenings);
  // New elevations of the members at the piece's new ends on the line P-Q (x, y, elevation
  // as z): end type 0 the start, 1 the end, 2 both.
  void InterpolateMemberElevations(const m4vPoint3d& p, const m4vPoint3d& q, int endType);
  // The grid engine's pieces of this line take its members (grid/GridPieces.h).
  void CarryMembersToPieces(const GridPieceCopy& record);
  // Edit types 1 and 6, and 4 onto another line: target takes copies of this line's members.
  virtual void CopyMembersToGrid(int editType, CZAVGrid* target);
  // The grid engine's split record of a cut grid line: its members go onto the pieces (CopyGj).
  static void SplitMembers(m4vDbBlock* grid, CGridSplit* split);
  // Erases the grid line with what lies on it (node flag and excluded node as for Remove).
  virtual void EraseWithMembers(std::vector<CZAVEntity*>* removed, int nodeFlag, int excludedNode);
  virtual void Erase(int ignored, std::vector<CZAVEntity*>* removed);

  // --- data model ---
  zavND::CZavData_Grid* ToDataModel(zavND::CZavData_Grid* data = nullptr) const;
  int ApplyData(const zavND::CZavData_Base* data);
  int ReadFromData(const zavND::CZavData_Base* data) override { return ReadFromDataMapped(data, nullptr); }
  // map: a CadIndexRemap of the merge (null = none).
  int ReadFromDataMapped(const zavND::CZavData_Base* data, const void* map) override;

  // Inconsistent grid lines go here (the model repair sets it); without a queue they stay.
  using RemovalQueue = void (*)(m4vDbBlock*);
  static void SetRemovalQueue(RemovalQueue q);
  static void QueueForRemoval(m4vDbBlock* block);

  // Names other callers use.
  void AddSlab(int index) { AddSlabID(index); }
  void GetMembers(int kind, std::vector<CZAVEntity*>& out, int order = 0) const { GetMembersOfKind(kind, out, order); }
  void CollectMemberLoadIds(ZavIndexList& out) const { GetMemberLoadIDs(out); }

 protected:
  int CoincidenceTest(const CZAVGrid* other, double distance, bool keepElevation) const;

 private:
  CZAVNode* NodeAt(unsigned idx) const;
  zavND::clsAppGrid rec_;
  mutable int cacheValid_ = 0;
  mutable double cache_[5] = {0, 0, 0, 0, 0};
  CZAVEntity* raft_ = nullptr;  // not stored
};

// The grid line's five geometry values by block, without refresh.
void GetGridGeometry(const CZAVGrid* grid, double& a, double& b, double& r, double& c, double& d);
// 1 when both are one grid line, arcs about one centre node with radii within 5, or straight
// lines on one line (relation at 0.06 / 5 mm; with elevations on the spatial storey).
int IsCollinearGrids(const CZAVGrid* a, const CZAVGrid* b);
// The plan arc about centre through start, radius from the start point, towards end's direction.
void MakeArcFromCentre(const lqGeo::lqPoint2D& centre, const lqGeo::lqPoint2D& start, const lqGeo::lqPoint2D& end,
                       lqGeo::lqArc& out);
// Record copy in both directions: seven integers, then both lists replaced.
void CopyGridPlacement(zavND::clsAppGrid& to, const zavND::clsAppGrid& from);
void ReadGridPlacementFromData(CZAVGrid* grid, const zavND::CZavData_Grid* data);
// Index list into an integer array of the same length.
void CopyIdListToArray(const std::vector<unsigned>& list, std::vector<int>& out);
// Appends the ids that out does not yet hold.
void AppendUniqueIds(ZavIndexList& out, const ZavIndexList& ids);
// Member orderings of one grid line: the first member's start elevation against the second's
// end elevation (beams and walls); other kinds compare equal. Not a strict weak ordering:
// apply only through StableMergeSortMembers.
bool MemberElevationLess(const CZAVEntity* a, const CZAVEntity* b);
bool MemberElevationGreater(const CZAVEntity* a, const CZAVEntity* b);
// Stable top-down merge: an element of the right run goes first only when less(right, left).
void StableMergeSortMembers(std::vector<CZAVEntity*>& list, bool (*less)(const CZAVEntity*, const CZAVEntity*));
// Typed look-ups by CAD index in the owner's database (the current project without one).
CZAVNode* GetNodeByIndexInOwnerDb(const vDrawDbObject* owner, int index);
CZAVAxis* GetAxisByIndexInOwnerDb(const vDrawDbObject* owner, int index);
CZAVSlab* GetSlabByIndexOf(const vDrawDbObject* owner, int index);
class CZAVSlabJYDef;
CZAVSlabJYDef* GetSlabJYDefByIndexInOwnerDb(const vDrawDbObject* owner, int index);
// Members of source copied by kind onto target and placed into the storey's natural floors.
void CopyMembersOntoGrid(const CZAVGrid* source, CZAVBzcInfo* floor, CZAVGrid* target, int withOpenings);
// The node at which a grid line is cut takes the elevation of the line P-Q at its position.
void InterpolateNodeEon(const CZAVGrid* grid, CZAVNode* node, const m4vPoint3d& p, const m4vPoint3d& q);
// 1 when a member of source slopes or the nodes of the points differ in elevation.
int NeedsElevationInterpolation(const CZAVGrid* source, const std::vector<CZAVNode*>& nodes);
// 1 when no two level bands of the beams on one grid line overlap (kind 12 only); with fix
// the earlier beam of each overlapping pair is queued for removal.
int CheckOverlappingBeams(const CZAVGrid* grid, int kind, const std::vector<CZAVEntity*>& beams, int fix);
