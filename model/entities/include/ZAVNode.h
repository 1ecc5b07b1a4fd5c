// CZAVNode (kind -1): a point of a standard storey where grid lines end and point-like
// members stand. Keeps its plan position, elevation offset, the CAD indices of the entities
// attached to it and of its loads. CZAVNode3D: the node of the spatial storey.
#pragma once
#include <set>
#include <vector>

#include "ZAVEntity.h"

class CNodePt;
class CZAVGrid;
namespace zavND {
class CZavData_Node;
}

class CZAVNode : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVNode)

 public:
  // Most indices a stored list may hold.
  static constexpr int kMaxStoredList = 1 << 20;

  CZAVNode();
  CZAVNode(const m4vDbBlock* floorBlock, int id, double x, double y, int eon);
  CZAVNode(int floorID, int id, double x, double y, int eon);
  CZAVNode(const CZAVNode& other);

  int GetKind() const override { return -1; }
  void Serialize(m4vSerializeFilter& f) override;
  ZavIndexList* GetLoadList() override { return &loads_; }
  const ZavIndexList* GetLoadList() const override { return &loads_; }

  void GetXY(double& x, double& y) const { x = x_; y = y_; }
  void GetXYEon(double& x, double& y, double& z) const { x = x_; y = y_; z = eon_; }
  void GetData(double& x, double& y, int& outId, int& eon) const { x = x_; y = y_; outId = id; eon = eon_; }
  int GetEon() const { return eon_; }
  void SetEon(int e) { eon_ = e; }
  void SetXYEon(double x, double y, int eon) { x_ = x; y_ = y; eon_ = eon; }

  // Bracketed: the plan position of the grid engine's node point (its elevation stays).
  virtual void SetFromNodePoint(int kind, const CNodePt& point);
  void SetPositionFromPoint(int kind, const CNodePt& point) { SetFromNodePoint(kind, point); }

  void AddConnectedID(int index);
  bool RemoveConnectedID(int index);
  bool IsConnected(int index) const;
  const ZavIndexList& GetConnectedIDs() const { return connected_; }
  // Entities attached to the node of a kind (0 = all); on-grid kinds (1, 12, 104, 169) are
  // answered through the grid lines. skipArcCentre leaves out arcs centred on this node.
  void GetConnectedEntities(int kind, std::vector<CZAVEntity*>& out, int skipArcCentre = 0) const;
  // The same walk into a set: only walls and beams come through the grid lines, no arc
  // exception, and kind 0 gives each grid line with all its members.
  void GetConnectedEntitySet(int kind, std::set<CZAVEntity*>& out) const;
  // First attached entity of kind 11 (the column); null when none.
  CZAVEntity* GetColumn() const;
  // Looked up in the current project.
  bool HasConnectedKind(const std::vector<int>& kinds) const;
  void SortConnectedByKinds(int n, const int* kinds, std::vector<CZAVEntity*>* lists) const;
  int GetNodeNo() const { return GetNo(); }

  // --- display: plan point and the vertical line to the storey top (layers -1-0-1 or -1-2-1,
  // and -1-1-2); a circle of 200 about the node in every shown reference ---
  void ReDraw() override;
  int DrawReferences(m4vFilterView* view, int colour, int material) override;
  // "坐标 %.0f %.0f 上节点高:%d"
  CString GetFloorText() const override;
  int ShowTip(CString& out) override;
  // Rows 501 (x), 502 (y) read-only and 15 (Eon) editable, under "节点信息".
  int GetPropertiesArray(zavpanel::PropertyRows& rows) override;
  int GetPropertyValue(int code, VARIANT& value) override;
  // Row 15: the new Eon, then grid lines, the members on them and the vertical members update.
  int ChangePropertyValue(int code, const VARIANT& value) override;
  // Label of a position of the 27 pre-processing values "SpNode"; empty outside 3..26.
  static CString GetSpParamLabel(int position);

  // --- plan topology of the grid lines meeting here (attached grid lines without the arcs
  // centred on this node, in attached-list order) ---
  // Ordered by the direction towards their far node, angles in [-0.01, 2pi), equal angles in
  // list order; a grid line whose far node is missing is left out. No grid line: out unchanged.
  void GetGridsByAngle(std::vector<CZAVGrid*>& out) const;
  // Around the grid line of CAD index g: the nearest grid line before (prev) and after (next)
  // it in angular order carrying a member of the kind, and that member's CAD index (-1 none).
  // A walk that comes round to g sets prev = next = g.
  void FindNeighbourMembers(int g, int kind, int& prev, int& next, int& prevMember, int& nextMember) const;
  bool IsArcCentre() const;
  void GetArcsCentredHere(std::vector<CZAVGrid*>& out) const;
  void GetArcCentreEndNodes(std::set<CZAVNode*>& out) const;
  void GetArcGrids(std::vector<CZAVGrid*>& out, int notCentredHere) const;
  // Other end (and centre) nodes of the attached grid lines; a node may come twice.
  void GetNeighbourNodes(std::vector<CZAVNode*>& out, int skipArcCentre) const;
  bool HasNoneOfGrids(const std::vector<CZAVGrid*>& grids) const;
  // Pairs of grid lines continuing each other through the node (appended two by two).
  int CountCollinearGrids(std::vector<CZAVGrid*>& pairs) const;
  // Neighbours in list order that are collinear, each pair appended once.
  void GetCollinearGridPairs(std::vector<CZAVGrid*>& out) const;
  // True when exactly one collinear pair exists (arcs: first has the smaller start angle).
  bool FindCollinearGridPair(CZAVGrid*& first, CZAVGrid*& second) const;

  // --- loads ---
  bool FindLoad(int index) const;
  int HasLoad(int index) const override { return FindLoad(index) ? 1 : 0; }
  // Removes every occurrence.
  void RemoveLoadID(int index);
  // Each load removes itself (with the caller's changed set); the list is emptied.
  void RemoveAllLoads(std::vector<CZAVEntity*>* changed);

  // --- life cycle and data model ---
  void Update(int flags = 0) override;
  int CheckBeforeChange(int fix) override;
  zavND::CZavData_Node* ToDataModel(zavND::CZavData_Node* data = nullptr) const;
  // Position, Eon and properties; the attached list is not read.
  int ReadFromData(const zavND::CZavData_Base* data) override;
  // Mode 1: loads and column rebuilt from the data project (needs the load and column classes).
  void AfterReadFromData(int mode, const zavND::CZavData_Base* data);
  void RebuildLoadsFromData(const zavND::CZavData_Base* data, int clear);
  void RebuildColumnFromData(int mode, const zavND::CZavData_Base* data);

  // Entities found inconsistent go here (the model repair sets it); without a queue they stay.
  using RemovalQueue = void (*)(m4vDbBlock*);
  static void SetRemovalQueue(RemovalQueue q);
  static void QueueForRemoval(m4vDbBlock* block);

 private:
  double x_ = 0.0;
  double y_ = 0.0;
  int eon_ = 0;
  ZavIndexList connected_;
  ZavIndexList loads_;
};

class CZAVNode3D : public CZAVNode {
  ZAV_ENTITY_DECLARE(CZAVNode3D)

 public:
  CZAVNode3D() = default;
  CZAVNode3D(const m4vDbBlock* floorBlock, int id, double x, double y, int z) : CZAVNode(floorBlock, id, x, y, z) {}
  CZAVNode3D(int floorID, int id, double x, double y, int z) : CZAVNode(floorID, id, x, y, z) {}
  CZAVNode3D(const CZAVNode3D& other);
  // One point at (x, y, Eon) on layer -1--1-1; no vertical line.
  void ReDraw() override;
};
