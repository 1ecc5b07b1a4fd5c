// CZAVSlab: the floor plate of one room, bounded by a closed loop of grid lines of a standard
// storey. It keeps its own thickness, drop and loads (9999 = the storey default), the load
// transfer, its room shape and inside point, the grid loop (model IDs and CAD indices), its
// holes and loads, and the links of the composite layouts that can be laid in it.
#pragma once
#include <set>
#include <vector>

#include <m4vGeo.h>

#include <zavND/records/slab.h>

#include "ZAVEntity.h"
#include "slab/SlabLayout.h"

namespace zavND {
class CZavData_Slab;
}

using PrecastPiece = zavND::clsPrecastPiece;
using PrecastParams = zavND::clsPrecastParams;

// The slab's record: the data model's slab record, plus the slab's load list (the data model
// keeps loads in the object's own list) and two working counts of slab generation.
struct SlabData : zavND::clsAppSlab {
  ZavIndexList LoadList;
  // Counts of the layouts laid in the room (working values; not stored).
  int BoxLayoutCount = 0;
  int PrecastLayoutCount = 0;

  void SetDeckDefIndex(int index) { DeckDefIndex = static_cast<unsigned>(index); }
  // Flag 0: a precast definition index is set and pieces are laid; flag 1: an ID is set.
  bool HasPrecastLayout(int flag) const;
};

class CZAVNode;
class CZAVColumn;
class CZAVHollowSlabDef;
class CZAVStair;
class CZAVProfilingSteelSlabDef;

// The slab's basic values in one piece (own thickness, drop, load transfer, own loads, shape,
// old-style precast values, grid IDs and per-edge load-transfer flags).
struct SlabBasicValues {
  int Thick = 0, CC = 0, LoadTransWay = 0;
  double LoadTransPara1 = 0, LoadTransPara2 = 0, Live = 0, Dead = 0;
  int Shape = 0, YzbMark = 0, YzbDefID = 0;
  std::vector<int> GridIDs, EdgeLoadTrans;
};
// The profiled steel-deck definition by unique id; none while that definition is not built.
CZAVProfilingSteelSlabDef* GetDeckDefById(const m4vUniqueID& id);

// The solid rectangle about a plan centre along the box axes X and Y with the half sizes hx and
// hy: corners (-hx, +hy), (-hx, -hy), (+hx, -hy), (+hx, +hy) of the axes' frame.
void MakeSolidRect(const m4vPoint2d& centre, const m4vVector3d& X, const m4vVector3d& Y, double hx, double hy,
                   m4vPoint2d out[4]);

// The values a slab keeps when it is formed again (thickness, drop, loads, load transfer,
// shape, precast mark, reference point, hollow-slab settings); lists and links stay.
void CopySlabValues(zavND::clsAppSlab& to, const zavND::clsAppSlab& from);
CZAVHollowSlabDef* GetHollowSlabDefInOwnerDb(const vDrawDbObject* owner, int index);

// Shape tests of a plan polygon: a rectangle after reduction at 5 mm (sides and diagonals within
// 0.5 %), six points with right angles, right angles only.
int IsRectangle(std::vector<double> x, std::vector<double> y);
int IsLShape(const std::vector<double>& x, const std::vector<double>& y);
int IsRectilinearPolygon(const std::vector<double>& x, const std::vector<double>& y);
int FindParallelEdgePair(const std::vector<double>& x, const std::vector<double>& y);

class CZAVSlab : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVSlab)

 public:
  CZAVSlab();
  // Outline grids by CAD index (their model IDs are looked up); hollow/deck definition -1 = none.
  CZAVSlab(const m4vDbBlock* floorBlock, int id, int gridCount, const int* gridIndices, int thick, int drop,
           int shape, int hollowDefIndex, int deckDefIndex);
  explicit CZAVSlab(const CZAVSlab& other);
  ~CZAVSlab() override;

  void Serialize(m4vSerializeFilter& filter) override;
  int GetKind() const override { return 65; }
  ZavIndexList* GetLoadList() override { return &rec_.LoadList; }
  const ZavIndexList* GetLoadList() const override { return &rec_.LoadList; }
  // Detaches from its grids, then erases itself (holes go with it).
  void Remove(std::vector<CZAVEntity*>* removed = nullptr, int detach = 0, int keptHost = -1) override;

  // --- record accessors ---
  int GetCC() const { return rec_.CC; }
  void QueryCC(int& out) const { out = rec_.CC; }
  void SetCC(int v) { rec_.CC = v; }
  void SetThickness(int v) { rec_.Thick = v; }
  void QueryThickness(int& out, const m4vDbBlockTable* table = nullptr) const { out = GetThickness(table); }
  int GetLoadTransWay() const { return rec_.LoadTransWay; }
  void QueryLoadTransWay(int& out) const { out = rec_.LoadTransWay; }
  void SetLoadTransWay(int v) { rec_.LoadTransWay = v; }
  void GetLoadTransParams(double& p1, double& p2) const { p1 = rec_.LoadTransPara1, p2 = rec_.LoadTransPara2; }
  void SetLoadTransParams(double p1, double p2) { rec_.LoadTransPara1 = p1, rec_.LoadTransPara2 = p2; }
  const std::vector<int>& GetLoadTransList() const { return rec_.EdgeLoadTrans; }
  void SetLoadTransList(const std::vector<int>& flags) { rec_.EdgeLoadTrans = flags; }
  int GetRoomShape() const { return rec_.Shape; }
  void QueryRoomShape(int& out) const { out = rec_.Shape; }
  void SetRoomShape(int v) { rec_.Shape = v; }
  void GetYzbInfo(int& mark, int& defId) const { mark = rec_.YzbMark, defId = rec_.YzbDefID; }
  void SetYzbInfo(int mark, int defId) { rec_.YzbMark = mark, rec_.YzbDefID = defId; }
  const std::vector<int>& GetRoomGridIDs() const { return rec_.GridIDs; }
  void SetRoomGridIDs(const std::vector<int>& ids) { rec_.GridIDs = ids; }
  int GetHollowDefID() const { return rec_.HollowDefID; }
  // Hollow, three precast and deck definition: indexes and model IDs.
  void GetDefinitionIndices(unsigned out[5]) const;
  void SetDefinitionIndices(const unsigned in[5]);
  void GetDefinitionIDs(int out[5]) const;
  bool HasArcGrid() const;
  // False when the slab is not live or a grid line of its ring no longer is.
  bool AreOutlineGridsValid() const;
  bool HasOutlineGrid(int gridIndex) const;

  // --- values in effect ---
  // Hollow-slab depth, else the own thickness, else the storey's default (parameter 1).
  int GetThickness(const m4vDbBlockTable* table = nullptr) const;
  int GetOwnThickness() const { return rec_.Thick; }
  // 0/0 for a room opened whole; unset values take the storey's defaults.
  void GetDeadLive(double& dead, double& live, const m4vDbBlockTable* table = nullptr) const;
  bool IsRoomHole() const;

  // --- data model ---
  zavND::CZavData_Slab* ToDataModel(zavND::CZavData_Slab* data = nullptr) const;
  int ReadFromData(const zavND::CZavData_Base* data) override { return ReadFromDataMapped(data, nullptr); }
  // map: a CadIndexRemap of a merge (null = none): lists and definition indexes are mapped.
  int ReadFromDataMapped(const zavND::CZavData_Base* data, const void* map) override;
  int FromDataModel(const zavND::CZavData_Base* data, const void* map) { return ReadFromDataMapped(data, map); }
  // Record and properties taken whole; model IDs refreshed from the CAD indexes.
  int ApplyDataModel(const zavND::CZavData_Base* data);
  // Properties and the values a re-formed slab takes (thickness, loads, shape, hollow settings).
  virtual void SetFromDataModel(const zavND::CZavData_Base* data);
  void RefreshID(CModelProject* project) override;
  // 1 the slab's own "roomrf", 2 its storey's "dbrfdxhz", 0 neither (value 0).
  int GetCivilDefenceLoad(double& value) const;
  int IsPoolMember() const;
  int GetPosition() const { return rec_.Position; }
  void SetPosition(int p) { rec_.Position = p; }

  const SlabData& GetRecord() const { return rec_; }
  SlabData& GetRecordRef() { return rec_; }
  // Thickness, drop, loads and layout values of another slab (not its grid loop or position).
  void CopyRecordFrom(const CZAVSlab& other);

  const std::vector<int>& GetOutlineGridList() const { return rec_.GridIndices; }
  // Sets the loop; detach: leave the old grids' slab lists first; attach: enter the new ones.
  void SetOutlineGrids(const std::vector<int>& gridIndices, bool detach, bool attach);
  // Leaves the slab lists of its grids (keepGrid: a grid index to leave alone, -1 none).
  void DetachFromGrids(int keepGrid = -1);
  void AttachToGrids();
  // Plan outline through the nodes of its grid loop; false when the loop does not close.
  bool GetOutlinePoints(std::vector<m4vPoint2d>& out) const;

  // 1 rectangle, 2 L shape, 3 right angles only, 4 other (from the plan outline).
  int GetOutlineShape() const;
  bool IsRectangular() const;
  bool IsLShaped() const;
  bool IsRectilinear() const;
  // Two edges sharing no point whose directions' cross product is below 0.1.
  bool HasParallelEdges() const;
  const std::vector<int>& GetOutlineGridIndices() const { return rec_.GridIndices; }
  // The ring's grid lines forget the slab, except keepGrid.
  void UnlinkOutlineGrids(int keepGrid = -1) { DetachFromGrids(keepGrid); }
  // PolygonPtIn of the plan outline: 0 outside, 1 inside, 2 on it.
  int ContainsPoint(double x, double y) const;
  // The ring's nodes (each grid line's node towards the previous one) and those that remain
  // corners after simplification within tol; both empty when a grid line or node is missing.
  void GetRoomCorners(std::vector<CZAVNode*>& all, std::vector<CZAVNode*>& corners, double tol) const;

  void GetInsidePoint(double& x, double& y) const { x = rec_.Xc; y = rec_.Yc; }
  void SetInsidePoint(double x, double y) { rec_.Xc = x; rec_.Yc = y; }
  int GetShape() const { return rec_.Shape; }
  void SetShape(int s) { rec_.Shape = s; }
  void SetThickDrop(int thick, int drop) { rec_.Thick = thick; rec_.CC = drop; }
  void SetDeadLive(double dead, double live) { rec_.Dead = dead; rec_.Live = live; }
  void SetLoadTransfer(int mode, double p1, double p2);
  void SetLayoutCounts(int box, int precast) { rec_.BoxLayoutCount = box; rec_.PrecastLayoutCount = precast; }
  int GetHollowDefIndex() const { return static_cast<int>(rec_.HollowDefIndex); }
  void SetDeckDefIndex(int index) { rec_.SetDeckDefIndex(index); }
  int GetDeckDefIndex() const { return static_cast<int>(rec_.DeckDefIndex); }

  // Working values set by reading older files (the layout recomputes the box axes) and by the
  // deck and precast values of the stored form.
  int NeedBoxAxes() const { return needBoxAxes_; }
  int PrecastDirectionSwap() const { return precastDirectionSwap_; }
  int PrecastBeginOffsetFlag() const { return precastBeginOffsetFlag_; }

  // Releases the layout working arrays (outline and room polygon); the record keeps its layouts.
  void ClearLayoutArrays();
  void MarkHolesModified() { holesModified_ = 1; }
  int HolesModified() const { return holesModified_; }
  void ClearHollowSlabDef() { rec_.HollowDefIndex = 0xFFFFFFFFu; }
  void ResetLayoutIds();
  void AddHoleID(int index);
  // Removes every occurrence.
  void RemoveHoleID(int index);
  // The holes (22) and embedded parts (96) of the list that exist, in list order.
  void GetHolesAndEmbeddedParts(std::vector<CZAVEntity*>& out) const;
  // Each removes itself; the list is emptied.
  void RemoveAllHoles(std::vector<CZAVEntity*>* removed = nullptr);
  const std::vector<unsigned>& GetHoleList() const { return rec_.HoleList; }
  // Appends a grid line to the ring (once) and lets it list the slab.
  void AddOutlineGrid(int gridIndex, CModelProject* project = nullptr);
  // The precast definition indexes that are set; setting fills the rest with none.
  void GetIDArray3(std::vector<int>& out) const;
  void SetIDArray3(const int* indexes, int count);
  int HasLoad(int index) const override;
  int IsPrefabricated() const override;
  // Applies and removes "CHG_B" (a real: own thickness) and "CHG_EZ" (drop).
  virtual void ApplyPropertyChanges(int& thicknessChanged);
  // "楼板 厚度:%d 错层值:%d".
  virtual CString GetInfoText(const m4vDbBlockTable* table = nullptr) const;

  // --- hollow-slab boxes at the room polygon (SlabBoxTrimming.cpp) ---
  // Rounds a leftover length down to an allowed partial box of this slab's box sizes; 1 when
  // it did, 0 when the leftover became a whole box, nothing, or stayed.
  int RoundPartialBox(double full, double& leftover) const;
  // 0 all four corners inside the polygon, 1 three or four outside, 2 shortened in place,
  // 3 two or three inside but not shortenable.
  int ClassifyBox(const std::vector<m4vPoint3d>& polygon, double D, double L, m4vPoint3d corners[4]) const;
  int TrimBoxTwoCorners(const std::vector<m4vPoint3d>& polygon, double D, double L, const int inside[4],
                        m4vPoint3d corners[4]) const;
  int TrimBoxThreeCorners(const std::vector<m4vPoint3d>& polygon, double D, double L, const int inside[4],
                          m4vPoint3d corners[4]) const;

  // --- outline with levels, corners and record copies (SlabOutline3d.cpp, SlabCorners.cpp,
  // SlabRecordCopies.cpp) ---
  // Vertex levels are offsets against the storey level. Without arrays: the count only (an
  // upper bound). With arrays sized by that count: the outline, 0 when a grid line is missing.
  virtual int GetOutline3D(int& count, double* x, double* y, double* z, int arcPoints, int simplify) const;
  bool GetOutline3D(std::vector<m4vPoint3d>& out, int arcPoints, int simplify) const;
  // Plan vertices of the outline (no arc points, no simplification) into arrays of capacity.
  int GetOutlineXY(int& count, double* x, double* y, int capacity) const;
  // Every level of the outline within 50 mm of the first.
  bool IsOutlineLevel();
  // The reference point becomes the centroid of the plan outline.
  void RecomputeCentre();
  // Corner node CAD indexes in walking order (corner i: where grid line i begins) and those left
  // after simplification within tol; false and both empty when a grid line or node is missing.
  bool GetOutlineCorners(std::vector<int>& all, std::vector<int>& simplified, double tol) const;
  // Without ids: the ring's length; with ids (as many as the ring): the corners, simplified on
  // request; 0 when a grid line or node is missing.
  int GetOutlineCornerIds(int& count, int* ids, double tol, int simplify) const;
  bool AreOutlineGridsInSet(const std::set<const m4vDbBlock*>& grids) const;
  bool AreOutlineGridIndicesInSet(const std::set<int>& indexes) const;
  // The ring node nearest the point and the reference edge (simplified corners 1-2 of a
  // rectangular room, else 0-1) at the nodes' levels plus 10; 0 and zeros without two corners.
  int FindEdgeAtPoint(double x, double y, int& nearestNode, m4vPoint3d& first, m4vPoint3d& second) const;
  int GetNearestNode(double x, double y, int& nearestNode, m4vPoint3d& first, m4vPoint3d& second) const {
    return FindEdgeAtPoint(x, y, nearestNode, first, second);
  }
  // CAD index of the ring's first node; 0 without one.
  int GetFirstRoomNode() const;
  // The outline of the first plane of the slab's drawing whose centre lies within 25 mm of the
  // reference point.
  bool GetPlaneOutline(std::vector<m4vPoint2d>& polygon) const;
  int DrawLoadDivision(double height);
  CZAVStair* GetStairInRoom() const;
  // Which 1: dead load in effect "%.2f"; else live load in effect "(%.2f)"; the slab's own
  // storey gives the defaults.
  void FormatLoadText(int which, CString& text) const;
  void GetBasicValues(SlabBasicValues& out) const;
  void CopyLoadTransList(std::vector<int>& out) const { out = rec_.EdgeLoadTrans; }
  // Into a caller buffer of capacity entries (at most that many copied); answers the count.
  int CopyLoadTransFlags(int* buffer, int capacity) const;
  void SetLoadTransFlags(int count, const int* buffer);
  void SetLoadTransListFromVector(const std::vector<int>& flags) { rec_.EdgeLoadTrans = flags; }
  void GetRoomGridIDList(int& count, const int*& first) const;
  int CopyRoomGridIDs(int* buffer, int capacity) const;

  // --- layout outline and reference frame (SlabLayoutFrame.cpp) ---
  // Level 0: outline at slab level and room polygon; 1: the outline only. Reuses the arrays of
  // the level unless refresh is 1. 1 on success; 0 leaves no arrays.
  int LayOutBoxes(int level, int refresh, int arcPoints, int simplify);
  bool IsLayoutStale(int level) const;
  // The outline with levels lifted to slab level (storey height minus the drop).
  void GetOutlineWithLevel(std::vector<m4vPoint3d>& out, int arcPoints, int simplify) const;
  // The room polygon (members' faces) with z on the plane of the outline; 1 for 3 points or more.
  int BuildGridPolygon(const SlabLayoutPoints& outline, int& count, std::vector<double>& x, std::vector<double>& y,
                       std::vector<double>& z, int simplify) const;
  int GetGridPolygon(int& count, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) const;
  int CopyLayoutPolygon(std::vector<m4vPoint3d>& out, int level);
  // The layout outline after laying out with the given flags; answers its point count.
  int GetLayoutPoints(std::vector<m4vPoint3d>& out, int level, int refresh, int arcPoints, int simplify);
  const SlabLayoutPoints& GetLayoutOutline() const { return layoutOutline_; }
  const SlabLayoutPoints& GetLayoutPolygon() const { return layoutPolygon_; }
  SlabLayoutPoints& GetLayoutPolygonRef() { return layoutPolygon_; }
  // Lowest-left and highest-right vertex of the layout polygon (x ties: the lower y).
  void GetPolygonExtremes(m4vPoint3d& low, m4vPoint3d& high) const;
  m4vPoint2d NearestPolygonCorner(const m4vPoint2d& point) const;
  // Mode 1: the room polygon's edge nearest the point; 0: the outline's. Earliest on a tie.
  bool FindNearestOutlineEdge(const m4vPoint3d& point, m4vPoint3d& first, m4vPoint3d& second, int mode) const;
  void SetLayoutPoints(const m4vPoint3d& point, int mode);
  bool FindNearestCorner(const m4vPoint3d& point, m4vPoint3d& out) const;
  void SetBoxOriginNear(const m4vPoint3d& point);
  // Origin, base line and axes of an irregular room for batch arrangement.
  void SetBatchLayoutStart();
  int UpdateBoxAxes();
  // X along the base line away from its end nearer the origin, Y towards the reference point;
  // makes the origin relative. 1 when both axes are usable.
  int ComputeBoxAxes(m4vVector3d& xAxis, m4vVector3d& yAxis);
  m4vPoint3d GetAbsoluteOrigin();
  int GetLayoutFrame(m4vMatrix3d& toLocal, m4vMatrix3d& toWorld, const m4vVector3d& xAxis, const m4vVector3d& yAxis);
  void GetLocalExtents(const m4vMatrix3d& toLocal, std::vector<m4vPoint3d>& out, double& left, double& right,
                       double& top, double& bottom);
  void SetPtBeg(const m4vPoint3d& p);
  void SetPtEnd(const m4vPoint3d& p);
  m4vPoint3d GetPtBeg() const;
  m4vPoint3d GetPtEnd() const;
  void SetBoxOrigin(const m4vPoint3d& p);
  m4vPoint3d GetBoxOrigin() const;
  void SetBoxXAxis(const m4vVector3d& v);
  void SetBoxYAxis(const m4vVector3d& v);
  m4vVector3d GetBoxXAxis() const;
  m4vVector3d GetBoxYAxis() const;
  // Batch direction (0 forward, 1 reverse) and angle (degrees) from the arrangement dialog.
  void SetBatchValues(int reverse, int angleDeg) { batchReverse_ = reverse, batchAngle_ = angleDeg; }
  double GetInsideZ() const { return insideZ_; }
  // --- solid zones at corner columns (SlabSolidZones.cpp) ---
  // Flags the outline vertices that lie within 1 mm of a node of the room carrying a column,
  // with that node's first column; the lists are sized to the count.
  void FindCornerColumns(int count, const double* x, const double* y, std::vector<int>& flags,
                         std::vector<CZAVColumn*>& columns) const;
  // Cuts the solid zones of the corner columns (X, Y the unit axes of the box grid) out of the
  // layout polygon (lay out level 0 first), using the layout outline's vertices; the polygon
  // becomes the first remaining piece with z on its old plane. Where the zones split the room
  // the further pieces go to otherPieces. Answers the number of pieces; 0 when nothing was cut.
  int CutSolidZones(const m4vVector3d& X, const m4vVector3d& Y,
                    std::vector<std::vector<m4vPoint3d>>* otherPieces = nullptr);
  // The corner column nearest to the point (its centre at the point's z); 0 when no corner node
  // carries a column.
  int FindNearestCornerColumn(const m4vPoint3d& point, m4vPoint3d& centre, CZAVColumn*& column) const;
  // Hands the room outline to the cap of the corner column nearest to the point; answers what
  // the column answers (0 when there is none).
  int FitNearestColumnCap(const m4vPoint3d& point) const;

 private:
  SlabData rec_;
  bool GetOutlineArrays(std::vector<double>& x, std::vector<double>& y) const;
  static void SerializePrecastParams(m4vSerializeFilter& f, SlabData& r, bool layout);
  void ReadVersioned(m4vSerializeFilter& f);
  bool ReadTail(m4vSerializeFilter& f, SlabData& r, int& swap, int& beginFlag);
  int holesModified_ = 0;  // not stored
  int needBoxAxes_ = 0;
  int precastDirectionSwap_ = 0;
  int precastBeginOffsetFlag_ = 0;
  // Layout working data (SlabLayoutFrame.cpp), never stored.
  SlabLayoutPoints layoutOutline_, layoutPolygon_;
  double insideZ_ = 0.0;
  int batchReverse_ = 0;
  int batchAngle_ = 0;
};
