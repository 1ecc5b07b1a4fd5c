// Record of a room slab (kind 65): thickness, drop, loads, load transfer, room outline by grid
// lines, holes and loads, and the hollow-slab, precast and profiled-deck layout values.
#pragma once
#include <zavND/ids.h>
#include <zavND/records/line.h>
#include <vector>

namespace zavND {

// One laid precast piece: three placement integers and the precast definition's CAD index.
struct clsPrecastPiece {
  int Values[3] = {0, 0, 0};
  IdNew DefIndex = kNoIdNew;
  friend bool operator==(const clsPrecastPiece&, const clsPrecastPiece&) = default;
};

// Parameters of the precast layout.
struct clsPrecastParams {
  int I[3] = {0, 0, 0};
  double D[3] = {0, 0, 0};
  int K[3] = {0, 0, 0};
  friend bool operator==(const clsPrecastParams&, const clsPrecastParams&) = default;
};

// Lengths mm, loads kN/m², angles degrees; 9999 = the storey's default. The slab's loads are
// the object's load list (GetLoadListRef).
struct clsAppSlab {
  int Thick = 9999;
  int CC = 0;
  int LoadTransWay = 0;
  double LoadTransPara1 = 0.0;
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
  std::vector<IdNew> HoleList;
  std::vector<IdNew> MemberList;
  IdNew HollowDefIndex = kNoIdNew;
  int HollowDefID = 0;
  int BoxXLeftMargin = 0;
  int BoxXRemainder = 0;
  int BoxYBottomMargin = 0;
  int BoxYRemainder = 0;
  int BoxXStart = 0;
  int BoxYStart = 0;
  int BoxEdgeX = -2;
  int BoxEdgeY = -2;
  clsPoint3d BoxOrigin;
  clsPoint3d BoxXAxis;
  clsPoint3d BoxYAxis;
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
  clsPoint3d PrecastSlabX;
  clsPoint3d PrecastSlabY;
  std::vector<clsPrecastPiece> ArrangedPrecastSlabs;
  double RectRoomH = 1.0;
  int PrecastRectLayout = 0;
  double PrecastSlabBeginOffsetL = 0.0;
  int PrecastValue = 0;
  int PrecastSlabStyle_PK = 0;
  int DeckDefID = 0;
  IdNew DeckDefIndex = kNoIdNew;
  int ArrageSteelAng = 0;
  double ConcreteW = 25.0;
  double WorkLoad = 1.5;
  double Bhou = 100.0;
  IdNew PrecastDefIndices[3] = {kNoIdNew, kNoIdNew, kNoIdNew};
  clsPrecastParams Precast;
  clsPoint3d PtBeg;
  clsPoint3d PtEnd;
  int PrecastSlabSteelDrct = 0;
  int Position = 0;

  int GetSingleSeamB() const { return SingleSeamB; }
  int GetSingleSeamBMax() const { return SingleSeamBMax; }
  int GetPairSeamB() const { return PairSeamB; }
  int GetPairSeamBMax() const { return PairSeamBMax; }
  double GetBhou() const { return Bhou; }
};

}  // namespace zavND
