// The records the grid algorithms work on: node points (CNodePt), straight and arc curves
// (CGridCurve) and the split record handed to the member distribution (CGridSplit). The
// algorithms copy a storey's nodes and grids into these, cut and order them in memory and only
// then write entities. Lengths mm, angles radians, arcs counter-clockwise.
#pragma once
#include <cstdint>
#include <list>
#include <vector>

#include <cadfw.h>
#include <lqGeo.h>

class CZAVBzcInfo;
class CZAVNode;

// Counts changes of geometry (a node point's position, a curve's end or centre points) of
// records that a look-up index has entered; an index built at another count is out of date.
// Records not entered in any index change freely without counting.
std::uint64_t& GridGeometryEpoch();
class GeometryWatch {
 public:
  GeometryWatch() = default;
  GeometryWatch(const GeometryWatch&) {}  // a copy is a new record, entered nowhere
  GeometryWatch& operator=(const GeometryWatch&) {
    Changed();
    return *this;
  }
  void Watch() { on_ = true; }
  void Changed() {
    if (on_) ++GridGeometryEpoch();
  }

 private:
  bool on_ = false;
};

class CNodePt {
 public:
  CNodePt();
  explicit CNodePt(CZAVNode* node);
  // No node entity; elevation = p.z. With a linked entity the 3-D flag follows that entity's
  // storey (z dropped when it is not the spatial storey).
  explicit CNodePt(const lqGeo::lqPoint3D& p, m4vDbBlock* linked = nullptr);
  CNodePt(const CNodePt&) = default;
  virtual ~CNodePt() = default;
  CNodePt& operator=(const CNodePt&) = default;

  virtual void SetData(void* d) { data_ = d; }
  virtual void* GetData() { return data_; }
  virtual void SetLinkedEntity(m4vDbBlock* b) { linked_ = b; }
  virtual m4vDbBlock* GetLinkedEntity() { return linked_; }

  void TransformBy(const lqGeo::lqMatrix3D& m);
  int GetIndex() const;
  CZAVNode* CreateNode(CZAVBzcInfo* storey);
  // Creates the node entity when there is none (and answers it); moves a moved one (null).
  CZAVNode* Write(CZAVBzcInfo* storey);

  lqGeo::lqPoint2D GetPoint2D() const { return pos_.To2D(); }
  lqGeo::lqPoint3D GetPoint3D() const { return pos_; }
  const lqGeo::lqPoint3D& Pos() const { return pos_; }
  void SetPos(const lqGeo::lqPoint3D& p) {
    watch_.Changed();
    pos_ = p;
  }
  void Watch() { watch_.Watch(); }
  CZAVNode* GetNode() const { return node_; }
  double GetElevation() const { return elevation_; }
  void SetElevation(double e) { elevation_ = e; }
  int GetMoved() const { return moved_; }
  void SetMoved(int m) { moved_ = m; }
  int Get3D() const { return is3D_; }
  void Set3D(int f) { is3D_ = f; }
  int GetEditMark() const { return editMark_; }
  void SetEditMark(int m) { editMark_ = m; }

 private:
  CZAVNode* node_ = nullptr;
  lqGeo::lqPoint3D pos_;
  double elevation_ = 0.0;
  int is3D_ = 0;
  int moved_ = 0;
  int editMark_ = 0;
  m4vDbBlock* linked_ = nullptr;
  void* data_ = nullptr;
  GeometryWatch watch_;
};

class CGridCurve {
 public:
  // From a grid entity (or, without one, the source grid): radius and 3-D flag from that grid;
  // ends and centre are set by the caller.
  CGridCurve(m4vDbBlock* grid, m4vDbBlock* source);
  CGridCurve(const CGridCurve&) = default;
  virtual ~CGridCurve() = default;
  CGridCurve& operator=(const CGridCurve&) = default;
  // Straight (or, with a centre, an arc through the ends); marked changed.
  CGridCurve(CNodePt* start, CNodePt* end, int is3D, CNodePt* centre = nullptr);
  // Arc by centre, radius and angles; ends set by the caller; marked changed.
  CGridCurve(CNodePt* centre, double radius, double startAngle, double endAngle);

  virtual void TransformBy(const lqGeo::lqMatrix3D& m);
  virtual void SetData(std::int64_t d) { data_ = d; }
  virtual std::int64_t GetData() { return data_; }
  virtual void SetSourceGrid(m4vDbBlock* g) { source_ = g; }
  virtual m4vDbBlock* GetSourceGrid() { return source_; }

  bool IsArc() const { return radius_ > 5.0; }
  void ComputeArcParams();
  void ComputeBox();
  // Cheap test before an intersection; kind 0 both straight, 1 this straight and other an
  // arc, 2 this an arc and other straight, 3 both arcs.
  bool MayMeet(const CGridCurve& other, int& kind, double tol) const;
  bool MayMeet3D(const CGridCurve& other, int& kind, double tol) const;
  bool ContainsPoint2D(const CNodePt* p, double tol) const;
  bool ContainsPoint3D(const CNodePt* p, double tol) const;
  // Both ends of other lie on this curve in plan within 50 (an arc: near its radius and inside
  // its angular range widened by 50/R). Defined with the copy algorithms.
  bool ContainsInPlan(const CGridCurve& other) const;
  int AddSplitPoint(CNodePt* p, double tol);
  int AddInteriorSplitPoint(CNodePt* p, double tol);
  void SortSplitPoints();
  bool IsEndPoint(const CNodePt* p) const { return p == start_ || p == end_; }
  lqGeo::lqPoint2D MidPoint() const;
  void ReplaceNodePoint(CNodePt* oldPt, CNodePt* newPt);
  // 0 centre, 1 start, 2 end.
  CNodePt* GetNodePointByRole(int role) const;
  // Swaps the ends; an existing grid is reversed with its members.
  void Reverse();
  void GetArcParams(double& sa, double& ea, double& r) const { sa = startAngle_; ea = endAngle_; r = radius_; }
  void SetArcParams(double sa, double ea, double r) { startAngle_ = sa; endAngle_ = ea; radius_ = r; }
  void ClearSplitPoints() { splits_.clear(); }

  CNodePt* GetStart() const { return start_; }
  CNodePt* GetEnd() const { return end_; }
  CNodePt* GetCentre() const { return centre_; }
  void SetStart(CNodePt* p) {
    watch_.Changed();
    start_ = p;
  }
  void SetEnd(CNodePt* p) {
    watch_.Changed();
    end_ = p;
  }
  void SetCentre(CNodePt* p) {
    watch_.Changed();
    centre_ = p;
  }
  void Watch() { watch_.Watch(); }
  int GetStartIndex() const { return start_ ? start_->GetIndex() : -1; }
  int GetEndIndex() const { return end_ ? end_->GetIndex() : -1; }
  int GetCentreIndex() const { return centre_ ? centre_->GetIndex() : -1; }
  m4vDbBlock* GetCentreLinkedEntity() const { return centre_ ? centre_->GetLinkedEntity() : nullptr; }
  double GetRadius() const { return radius_; }
  int Get3D() const { return is3D_; }
  void Set3D(int f) { is3D_ = f; }
  int GetOverlap() const { return overlap_; }
  void SetOverlap(int f) { overlap_ = f; }
  int GetReversed() const { return reversed_; }
  void SetReversed(int f) { reversed_ = f; }
  int GetChanged() const { return changed_; }
  void SetChanged(int f) { changed_ = f; }
  m4vDbBlock* GetGrid() const { return grid_; }
  void SetGrid(m4vDbBlock* g) { grid_ = g; }
  std::list<CNodePt*>& GetSplitPoints() { return splits_; }
  const std::list<CNodePt*>& GetSplitPoints() const { return splits_; }
  const double* GetBox() const { return box_; }

 private:
  CNodePt* start_ = nullptr;
  CNodePt* end_ = nullptr;
  CNodePt* centre_ = nullptr;
  double radius_ = 0.0;
  double startAngle_ = 0.0;
  double endAngle_ = 0.0;
  int is3D_ = 0;
  int changed_ = 0;
  m4vDbBlock* grid_ = nullptr;
  m4vDbBlock* source_ = nullptr;
  int overlap_ = 0;
  int reversed_ = 0;
  std::list<CNodePt*> splits_;
  double box_[6] = {0, 0, 0, 0, 0, 0};
  std::int64_t data_ = 0;
  GeometryWatch watch_;
};

// An existing grid being cut into pieces, for the member distribution.
struct CGridSplit {
  CGridSplit(m4vDbBlock* g, int pieces);
  m4vDbBlock* grid = nullptr;
  std::vector<m4vDbBlock*> pieceGrids;
  std::vector<int> pieceValues;
  std::vector<CNodePt*> nodePoints;  // pieces + 1: start, split points in order, end
  lqGeo::lqPoint3D startBefore;      // x, y and elevation offset of the old start node
  lqGeo::lqPoint3D endBefore;
  int flag = 1;
  int reversed = 0;
  int mode = 0;
  int spare = 0;
};
