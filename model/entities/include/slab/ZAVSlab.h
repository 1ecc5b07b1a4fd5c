// CZAVSlab: the floor plate of one room, bounded by a closed loop of grid lines of a standard
// storey. It keeps its own thickness, drop and loads (9999 = the storey default), the load
// transfer, its room shape and inside point, the grid loop (model IDs and CAD indices), its
// holes and loads, and the links of the composite layouts that can be laid in it.
#pragma once
#include <vector>

#include <m4vGeo.h>

#include "ZAVEntity.h"

// One laid precast piece: three placement integers and the precast definition's CAD index.
struct PrecastPiece {
  int Values[3] = {0, 0, 0};
  unsigned DefIndex = 0xFFFFFFFFu;
  friend bool operator==(const PrecastPiece&, const PrecastPiece&) = default;
};

// Parameters of the precast layout, written and read with the slab.
struct PrecastParams {
  int I[3] = {0, 0, 0};
  double D[3] = {0, 0, 0};
  int K[3] = {0, 0, 0};
  friend bool operator==(const PrecastParams&, const PrecastParams&) = default;
};

// The slab's record, the data model's slab record field for field (lengths mm, loads kN/m²,
// angles degrees; an index is a CAD index, an ID a model ID; 9999 = the storey's default).
struct SlabData {
  int Thick = 9999;
  int CC = 0;
  int LoadTransWay = 0;
  double LoadTransPara1 = 0.0;  // set to 0: the load transfer leaves them unset otherwise
  double LoadTransPara2 = 0.0;
  double Live = 9999.0;
  double Dead = 9999.0;
  int Shape = 1;
  int YzbMark = 0;
  int YzbDefID = 0;
  double Xc = 0.0;
  double Yc = 0.0;
  std::vector<int> GridIDs;
  std::vector<int> GridIndices;
  std::vector<int> EdgeLoadTrans;
  std::vector<unsigned> HoleList;
  std::vector<unsigned> MemberList;  // not stored
  ZavIndexList LoadList;
  unsigned HollowDefIndex = 0xFFFFFFFFu;
  int HollowDefID = 0;  // not stored in current files
  int BoxXLeftMargin = 0;
  int BoxXRemainder = 0;
  int BoxYBottomMargin = 0;
  int BoxYRemainder = 0;
  int BoxXStart = 0;
  int BoxYStart = 0;
  int BoxEdgeX = -2;
  int BoxEdgeY = -2;
  m4vPoint3d BoxOrigin;
  m4vVector3d BoxXAxis;
  m4vVector3d BoxYAxis;
  int BoxXRightMargin = 0;
  int BoxYTopMargin = 0;
  int BoxOption = 4;
  std::vector<int> BoxList;
  int PrecastMode = 0;
  int PrecastDefIDs[3] = {0, 0, 0};
  int SingleSeamB = 0;
  int SingleSeamBMax = 0;
  int PairSeamB = 0;
  int PairSeamBMax = 0;
  int PrecastSlabRectIndex = 0;
  int PrecastSlabOffsetX = 0;
  int PrecastSlabOffsetY = 10;
  m4vVector3d PrecastSlabX;
  m4vVector3d PrecastSlabY;
  std::vector<PrecastPiece> ArrangedPrecastSlabs;
  double RectRoomH = 1.0;
  int PrecastRectLayout = 0;
  double PrecastSlabBeginOffsetL = 0.0;
  int PrecastValue = 0;
  int PrecastSlabStyle_PK = 0;
  int DeckDefID = 0;
  unsigned DeckDefIndex = 0xFFFFFFFFu;
  int ArrageSteelAng = 0;
  double ConcreteW = 25.0;
  double WorkLoad = 1.5;
  double Bhou = 100.0;
  unsigned PrecastDefIndices[3] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
  PrecastParams Precast;
  m4vPoint3d PtBeg;
  m4vPoint3d PtEnd;
  int PrecastSlabSteelDrct = 0;
  int Position = 0;
  // Counts of the layouts laid in the room (working values of slab generation; not stored).
  int BoxLayoutCount = 0;
  int PrecastLayoutCount = 0;

  void SetDeckDefIndex(int index) { DeckDefIndex = static_cast<unsigned>(index); }
  // Flag 0: a precast definition index is set and pieces are laid; flag 1: an ID is set.
  bool HasPrecastLayout(int flag) const;
};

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

  // Layout state dropped when the room changes.
  void ClearLayoutArrays();
  void MarkHolesModified() { holesModified_ = 1; }
  int HolesModified() const { return holesModified_; }
  void ClearHollowSlabDef() { rec_.HollowDefIndex = 0xFFFFFFFFu; }
  void ResetLayoutIds();
  void AddHoleID(int index);

 private:
  SlabData rec_;
  static void SerializePrecastParams(m4vSerializeFilter& f, SlabData& r, bool layout);
  void ReadVersioned(m4vSerializeFilter& f);
  bool ReadTail(m4vSerializeFilter& f, SlabData& r, int& swap, int& beginFlag);
  int holesModified_ = 0;  // not stored
  int needBoxAxes_ = 0;
  int precastDirectionSwap_ = 0;
  int precastBeginOffsetFlag_ = 0;
  std::vector<double> layoutCache_;  // rebuilt layout points, not stored
};
