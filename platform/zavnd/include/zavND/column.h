// Placed column: its record and the data-model object holding it.
#pragma once
#include <zavND/base.h>
#include <vector>

namespace zavND {

struct clsPoint2d {
  double x = 0.0, y = 0.0;
  friend bool operator==(const clsPoint2d&, const clsPoint2d&) = default;
};

struct clsAppColumn {
  int NodeID = 0;
  int EX = 0;          // eccentricity along the axis, mm
  int EY = 0;          // across the axis, mm
  int EZ = 0;          // bottom elevation above the storey bottom, mm
  double AG = 0.0;     // section rotation, degrees
  int Reserved = 0;
  int CapDefID = 0;    // 0: no cap
  int FootDefID = 0;
  IdNew NodeidNew = kNoIdNew;
  IdNew CapDefidNew = kNoIdNew;
  IdNew FootDefidNew = kNoIdNew;
  IdNew JGidNew = kNoIdNew;    // strengthening
  IdNew YZGJidNew = kNoIdNew;  // precast component
  // Clipped cap outlines relative to the column centre (together the cap points).
  std::vector<clsPoint2d> CapBottomCutPt;
  std::vector<clsPoint2d> CapTopCutPt;
  std::vector<clsPoint2d> DropPanelCutPt;
  std::vector<IdNew> LoadList;
};

class CZavData_Column : public CZavData_RecT<CZavData_Column, clsAppColumn, CZavData_App, kKindCol> {
 public:
  // Column CAD index and model ID, storey CAD index and model ID, definition CAD index and ID.
  CZavData_Column(IdNew idNew, int id, IdNew layerIdNew, int layerId, IdNew defIdNew, int defId)
      : CZavData_RecT(idNew, id, layerIdNew, layerId) {
    SetDefidNew(defIdNew);
    SetDefID(defId);
  }
  ZAVND_DECLARE_CAST(CZavData_Column)
};

}  // namespace zavND
