// Placed elements.
#pragma once
#include <zavND/base.h>
#include <zavND/records/grid.h>
#include <zavND/records/line.h>
#include <zavND/records/load.h>

namespace zavND {

class CZavData_Grid;
class CZavData_Node;

class CZavData_Beam : public CZavData_RecT<CZavData_Beam, clsAppBeam, CZavData_App, kKindBeam> {
 public:
  using CZavData_RecT::CZavData_RecT;
  ZAVND_DECLARE_CAST(CZavData_Beam)

  std::vector<IdNew>& GetLoadListRef() override { return rec_.LoadList; }

  int GetGridID() const { return rec_.GridID; }
  void SetGridID(int v) { rec_.GridID = v; }
  int GetEA() const { return rec_.EA; }
  void SetEA(int v) { rec_.EA = v; }
  int GetEZ1() const { return rec_.EZ1; }
  void SetEZ1(int v) { rec_.EZ1 = v; }
  int GetEZ2() const { return rec_.EZ2; }
  void SetEZ2(int v) { rec_.EZ2 = v; }
  double GetAG() const { return rec_.AG; }
  void SetAG(double v) { rec_.AG = v; }
  IdNew GetGrididNew() const { return rec_.GrididNew; }
  void SetGrididNew(IdNew v) { rec_.GrididNew = v; }
  IdNew GetJGidNew() const { return rec_.JGidNew; }
  void SetJGidNew(IdNew v) { rec_.JGidNew = v; }
  IdNew GetYZGJidNew() const { return rec_.YZGJidNew; }
  void SetYZGJidNew(IdNew v) { rec_.YZGJidNew = v; }
  // Haunch definition at position 0 to 3; none outside that range.
  IdNew GetBeamYidNew(int idx) const { return (idx >= 0 && idx < 4) ? rec_.BeamYidNew[idx] : kNoIdNew; }
  IdNew GetBeamYidNewByIdx(int idx) const { return GetBeamYidNew(idx); }
  void SetBeamYidNew(int idx, IdNew v) {
    if (idx >= 0 && idx < 4) rec_.BeamYidNew[idx] = v;
  }
  void SetBeamYidNewByIdx(int idx, IdNew v) { SetBeamYidNew(idx, v); }
  CZavData_Grid* GetGridPtr() const;
};

// Operations shared by the plan axis and the spatial axis.
template <class Derived, int Kind>
class CZavData_AxisT : public CZavData_RecT<Derived, clsAppAxis, CZavData_App_Base, Kind> {
  using Rec = CZavData_RecT<Derived, clsAppAxis, CZavData_App_Base, Kind>;

 public:
  using Rec::Rec;
  int GetNode1ID() const { return this->rec_.Node1ID; }
  void SetNode1ID(int v) { this->rec_.Node1ID = v; }
  int GetNode2ID() const { return this->rec_.Node2ID; }
  void SetNode2ID(int v) { this->rec_.Node2ID = v; }
  IdNew GetNode1idNew() const { return this->rec_.Node1idNew; }
  void SetNode1idNew(IdNew v) { this->rec_.Node1idNew = v; }
  IdNew GetNode2idNew() const { return this->rec_.Node2idNew; }
  void SetNode2idNew(IdNew v) { this->rec_.Node2idNew = v; }
  const CString& GetName() const { return this->rec_.Name; }
  void SetName(const CString& n) { this->rec_.Name = n; }
  int IsArc() const { return this->rec_.Node1ID < 0 ? 1 : 0; }
};

class CZavData_Axis : public CZavData_AxisT<CZavData_Axis, kKindAxis> {
 public:
  using CZavData_AxisT::CZavData_AxisT;
  ZAVND_DECLARE_CAST(CZavData_Axis)
};

class CZavData_Axis3D : public CZavData_AxisT<CZavData_Axis3D, kKindAxis3D> {
 public:
  using CZavData_AxisT::CZavData_AxisT;
  ZAVND_DECLARE_CAST(CZavData_Axis3D)
  void SetPt1(double x, double y, double z) { pt1_ = {x, y, z}; }
  void SetPt2(double x, double y, double z) { pt2_ = {x, y, z}; }
  const clsPoint3d& GetPt1() const { return pt1_; }
  const clsPoint3d& GetPt2() const { return pt2_; }
  void GetPt1(double& x, double& y, double& z) const { x = pt1_.x; y = pt1_.y; z = pt1_.z; }
  void GetPt2(double& x, double& y, double& z) const { x = pt2_.x; y = pt2_.y; z = pt2_.z; }

 private:
  clsPoint3d pt1_, pt2_;
};

class CZavData_Grid : public CZavData_RecT<CZavData_Grid, clsAppGrid, CZavData_App_Base, kKindGrid> {
 public:
  using CZavData_RecT::CZavData_RecT;
  ZAVND_DECLARE_CAST(CZavData_Grid)

  int GetAxisID() const { return rec_.AxisID; }
  int GetNode1ID() const { return rec_.Node1ID; }
  int GetNode2ID() const { return rec_.Node2ID; }
  IdNew GetNode1idNew() const { return rec_.Node1idNew; }
  void SetNode1idNew(IdNew v) { rec_.Node1idNew = v; }
  IdNew GetNode2idNew() const { return rec_.Node2idNew; }
  void SetNode2idNew(IdNew v) { rec_.Node2idNew = v; }
  IdNew GetCenidNew() const { return rec_.CenidNew; }
  void SetCenidNew(IdNew v) { rec_.CenidNew = v; }
  IdNew GetAxisidNew() const { return rec_.AxisidNew; }
  void SetAxisidNew(IdNew v) { rec_.AxisidNew = v; }
  int IsArc() const { return rec_.IsArc() ? 1 : 0; }
  std::vector<IdNew>& GetConnectedEntRef() { return rec_.ConnectedEnt; }
  std::vector<IdNew>& GetConnectedSlabRef() { return rec_.ConnectedSlab; }
  // Nodes resolved through the project; null when missing or of another class.
  CZavData_Node* GetNode1Ptr() const;
  CZavData_Node* GetNode2Ptr() const;
  CZavData_Node* GetCenNodePtr() const;
  CZavData_Node* GetCenPtr() const { return GetCenNodePtr(); }
};

class CZavData_Node : public CZavData_App_Base {
 public:
  using CZavData_App_Base::CZavData_App_Base;
  ZAVND_DECLARE_CAST(CZavData_Node)
  int GetKind() const override { return kKindNode; }
  CZavData_Base* Clone() const override { return new CZavData_Node(*this); }

  double GetX() const { return x_; }
  void SetX(double v) { x_ = v; }
  double GetY() const { return y_; }
  void SetY(double v) { y_ = v; }
  int GetEon() const { return eon_; }
  void SetEon(int v) { eon_ = v; }
  // CAD indices of the entities attached to the node.
  std::vector<IdNew>& GetGJListRef() { return gj_; }
  const std::vector<IdNew>& GetGJListRef() const { return gj_; }
  // On the spatial storey.
  int Is3D() const { return GetLayerID() == -1 ? 1 : 0; }
  // Attached entities of one kind, found through the project, in list order; the count.
  // Ids that resolve to nothing are left out.
  int GetConnectedEnt(int kind, std::vector<IdNew>& out, int clear) const;

 private:
  double x_ = 0.0, y_ = 0.0;
  int eon_ = 0;
  std::vector<IdNew> gj_;
};

class CZavData_Load : public CZavData_RecT<CZavData_Load, clsAppLoad, CZavData_App, kKindLoad> {
 public:
  using CZavData_RecT::CZavData_RecT;
  ZAVND_DECLARE_CAST(CZavData_Load)

  IdNew GetElementidNew() const { return rec_.ElementidNew; }
  void SetElementidNew(IdNew v) { rec_.ElementidNew = v; }
  int GetElementID() const { return rec_.ElementID; }
  int GetLoadType() const { return rec_.LoadType; }
  IdNew GetNodeidNew() const { return rec_.NodeidNew; }
  void SetNodeidNew(IdNew v) { rec_.NodeidNew = v; }
  const double* GetFPara() const { return rec_.FPara; }
  std::vector<clsPoint3d>& GetMovingLoadVertexVect() { return rec_.MovingLoadVertexVect; }
};

}  // namespace zavND
