// CZAVSlab: the floor plate of one room, bounded by a closed loop of grid lines of a standard
// storey. It keeps its own thickness, drop and loads (9999 = the storey default), the load
// transfer, its room shape and inside point, the grid loop (model IDs and CAD indices), its
// holes and loads, and the links of the composite layouts that can be laid in it.
#pragma once
#include <vector>

#include <m4vGeo.h>

#include "ZAVEntity.h"

// The slab's record (lengths mm, loads kN/m²).
struct SlabData {
  int Thick = 9999;
  int CC = 0;
  int LoadTransWay = 0;
  double LoadTransPara1 = 0.0;
  double LoadTransPara2 = 0.0;
  double Live = 9999.0;
  double Dead = 9999.0;
  int Shape = 1;
  double Xc = 0.0;
  double Yc = 0.0;
  std::vector<int> GridIDs;
  std::vector<int> GridIndices;
  std::vector<unsigned> HoleList;
  ZavIndexList LoadList;
  unsigned HollowDefIndex = 0xFFFFFFFFu;
  int BoxLayoutCount = 0;
  int PrecastLayoutCount = 0;
  int PrecastDefIDs[3] = {0, 0, 0};
  std::vector<int> ArrangedPrecastSlabs;
  unsigned DeckDefIndex = 0xFFFFFFFFu;

  void SetDeckDefIndex(int index) { DeckDefIndex = static_cast<unsigned>(index); }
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

  // Layout state dropped when the room changes.
  void ClearLayoutArrays();
  void MarkHolesModified() { holesModified_ = 1; }
  int HolesModified() const { return holesModified_; }
  void ClearHollowSlabDef() { rec_.HollowDefIndex = 0xFFFFFFFFu; }
  void ResetLayoutIds();
  void AddHoleID(int index);

 private:
  SlabData rec_;
  int holesModified_ = 0;  // not stored
  std::vector<double> layoutCache_;  // rebuilt layout points, not stored
};
