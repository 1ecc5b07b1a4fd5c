// CZAVWallYMJ (kind 99): an embedded part set into one face of a wall, placed along the wall's
// line like an opening (EC, EZ) and sized by its definition (CZAVWallYMJDef); side +1 is the
// face left of the line direction, -1 the right face.
#pragma once
#include "opening/ZAVWindow.h"

class CZAVWallYMJDef;

class CZAVWallYMJ : public CZAVWindow {
  ZAV_ENTITY_DECLARE(CZAVWallYMJ)

 public:
  CZAVWallYMJ();
  CZAVWallYMJ(const m4vDbBlock* floorBlock, int id, int defIndex, int gridIndex, int ec, int ez, int side);
  CZAVWallYMJ(const CZAVWallYMJ& other);

  int GetKind() const override { return 99; }
  int GetSectionKind() const override;
  int GetDefinitionNo() const override;
  void Serialize(m4vSerializeFilter& f) override;

  int GetSide() const { return side_; }
  void SetSide(int s) { side_ = s; }
  int IsSamePosition(const CZAVWallYMJ* other) const {
    return other && other->GetEC() == GetEC() && other->GetEZ() == GetEZ() ? 1 : 0;
  }
  void GetPlacementWithModelId(int& outId, int& defId, int& gridId, int& ec, int& ez, int& side) const;
  CZAVWallYMJDef* GetPartDefinition() const;
  int GetPartWidth() const;
  int GetPartHeight() const;
  // The first live wall of the grid line; null without one (filler walls are not built).
  CZAVWall* GetHostWall() const;
  // The definition's depth, the wall's thickness when the depth is 0 or larger.
  int GetPartThickness() const;
  // Along the line; width 0 spans the whole line.
  bool GetRangeOnLine(double& start, double& end) const;
  // Centre along the host's line (no whole-line rule).
  int GetCentreDistance() const;
  // Centre of the part's mid-plane, over the lowest natural storey of the part's own storey;
  // outputs unchanged without a host.
  void GetCentrePoint(double& x, double& y, double& z) const;
  CString GetSummaryText() const;
  // Differences of EC and EZ with another part; 0 for another kind of entity.
  int CompareWith(const CZAVEntity* other, CString* message = nullptr) const override;
  // The definition exists, and a part on a grid line still has its grid line.
  int CheckRelations() const;

 private:
  int side_ = 1;
};
