// Placed walls and wall openings, and the opening definition: records and data-model objects.
#pragma once
#include <zavND/base.h>
#include <vector>

namespace zavND {

// Thirteen values in this order.
struct clsAppWall {
  int GridID = 0;
  int EA = 0;       // axis offset, mm
  int EZ = 0;       // bottom elevation at the start
  int EZ1 = 0;      // top elevation at the start
  int EZ2 = 0;      // top elevation at the end
  int EA1 = 0;      // sloping wall: bottom axis offset
  int EX1 = 0;      // sloping wall: start extension
  int EX2 = 0;      // sloping wall: end extension
  int EZ3 = 0;      // bottom elevation at the end
  int Sloping = 0;
  int NegEZ = 0;    // minus EZ, for readers outside the model library
  IdNew GrididNew = kNoIdNew;
  IdNew YZGJidNew = kNoIdNew;
};

class CZavData_Wall : public CZavData_RecT<CZavData_Wall, clsAppWall, CZavData_App, kKindWall> {
 public:
  // Wall CAD index and model ID, storey CAD index and ID, definition CAD index and ID.
  CZavData_Wall(IdNew idNew, int id, IdNew layerIdNew, int layerId, IdNew defIdNew, int defId)
      : CZavData_RecT(idNew, id, layerIdNew, layerId) {
    SetDefidNew(defIdNew);
    SetDefID(defId);
  }
  ZAVND_DECLARE_CAST(CZavData_Wall)
  IdNew GetGrididNew() const { return rec_.GrididNew; }
  IdNew GetYZGJidNew() const { return rec_.YZGJidNew; }
  int IsSloping() const { return rec_.Sloping; }
};

struct clsAppWindow {
  int GridID = 0;
  int EC = 0;   // position along the line: >0 near edge from the start, <0 far edge from the end, 0 centred
  int EZ = 0;   // sill above the storey base
  int DR = 0;   // trim side: 1 left, -1 right, 0 none
  IdNew GrididNew = kNoIdNew;
  IdNew FillWallidNew = kNoIdNew;
  std::vector<IdNew> LoadList;
};

class CZavData_Window : public CZavData_RecT<CZavData_Window, clsAppWindow, CZavData_App, 21> {
 public:
  CZavData_Window(IdNew idNew, int id, IdNew layerIdNew, int layerId, IdNew defIdNew, int defId)
      : CZavData_RecT(idNew, id, layerIdNew, layerId) {
    SetDefidNew(defIdNew);
    SetDefID(defId);
  }
  ZAVND_DECLARE_CAST(CZavData_Window)
  std::vector<IdNew>& GetLoadListRef() override { return rec_.LoadList; }
};

// Opening definition: twenty values; a bay window when OutLT or OutLB is not 0.
struct clsDefWindow {
  int K = 1, B = 1500, H = 1200;
  int BWT = 0, BWB = 0, HW = 0, OutLT = 0, OutLB = 0;
  int LZW = 0, LYW = 0, LZSW = 0, LYSW = 0;
  int HSW = 0, BSW = 0, T1SW = 0, T2SW = 0, HXW = 0, BXW = 0, T1XW = 0, T2XW = 0;
};

class CZavDataDef_Window : public CZavData_RecT<CZavDataDef_Window, clsDefWindow, CZavData_Def, 21> {
 public:
  using CZavData_RecT::CZavData_RecT;
  ZAVND_DECLARE_CAST(CZavDataDef_Window)
  int GetK() const override { return rec_.K; }
};

}  // namespace zavND

namespace zavND {

// Wall embedded-part definition: shape kind, width, height, depth, material category.
struct clsDefWallYMJ {
  int K = 1, B = 0, H = 0, L = 0, M = 1;
};

class CZavDataDef_WallYMJ : public CZavData_RecT<CZavDataDef_WallYMJ, clsDefWallYMJ, CZavData_Def, 99> {
 public:
  using CZavData_RecT::CZavData_RecT;
  ZAVND_DECLARE_CAST(CZavDataDef_WallYMJ)
  int GetK() const override { return rec_.K; }
  void SetK(int v) { rec_.K = v; }
  void SetB(int v) { rec_.B = v; }
  void SetH(int v) { rec_.H = v; }
  void SetL(int v) { rec_.L = v; }
  void SetM(int v) { rec_.M = v; }
};

}  // namespace zavND
