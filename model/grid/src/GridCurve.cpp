#include "grid/GridCurve.h"

#include <algorithm>
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/EntityFactory.h>

#include "grid/GridEntityOps.h"
#include "grid/GridHelpers.h"

using lqGeo::lqPoint2D;
using lqGeo::lqPoint3D;

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

// ---------------------------------------------------------------- CNodePt

CNodePt::CNodePt() = default;

CNodePt::CNodePt(CZAVNode* node) : node_(node) {
  if (!node) return;
  double x, y, e;
  node->GetXYEon(x, y, e);
  pos_ = lqPoint3D(x, y, e);
  elevation_ = e;
  is3D_ = IsOn3DFloor(node);
  if (!is3D_) pos_.z = 0.0;
}

CNodePt::CNodePt(const lqPoint3D& p, m4vDbBlock* linked) : pos_(p), elevation_(p.z), linked_(linked) {
  if (linked) {
    is3D_ = IsOn3DFloor(CZAVEntity::Cast(linked));
    if (!is3D_) pos_.z = 0.0;
  }
}

std::uint64_t& GridGeometryEpoch() {
  static std::uint64_t epoch = 0;
  return epoch;
}

void CNodePt::TransformBy(const lqGeo::lqMatrix3D& m) {
  watch_.Changed();
  pos_.TransformBy(m);
  if (is3D_) elevation_ = pos_.z;
  moved_ = 1;
}

int CNodePt::GetIndex() const { return node_ ? GetBlockIdIndex(node_) : -1; }

CZAVNode* CNodePt::CreateNode(CZAVBzcInfo* storey) {
  node_ = AddNode(storey, 0, pos_.x, pos_.y, RoundToInt(elevation_), is3D_, 1);
  if (node_) InsertBlockIntoZrcs(storey, -1, node_, nullptr);
  return node_;
}

CZAVNode* CNodePt::Write(CZAVBzcInfo* storey) {
  if (!node_) return CreateNode(storey);
  if (moved_) SetNodePositionFromPoint(node_, *this);
  return nullptr;
}

// ---------------------------------------------------------------- CGridCurve

CGridCurve::CGridCurve(m4vDbBlock* grid, m4vDbBlock* source) : grid_(grid), source_(source) {
  const CZAVGrid* g = CZAVGrid::Cast(grid ? grid : source);
  if (!g) return;
  if (g->IsArc()) radius_ = GridRadius(g);
  is3D_ = IsOn3DFloor(g);
}

CGridCurve::CGridCurve(CNodePt* start, CNodePt* end, int is3D, CNodePt* centre)
    : start_(start), end_(end), centre_(centre), is3D_(is3D), changed_(1) {
  if (centre) ComputeArcParams();
}

CGridCurve::CGridCurve(CNodePt* centre, double radius, double startAngle, double endAngle)
    : centre_(centre), radius_(radius), startAngle_(startAngle), endAngle_(endAngle), changed_(1) {}

void CGridCurve::ComputeArcParams() {
  if (!centre_ || !start_ || !end_) return;
  const lqPoint2D c = centre_->GetPoint2D();
  radius_ = c.DistanceTo(start_->GetPoint2D());
  const double prec = lqGeo::lqUtil::GetPrecision();
  startAngle_ = c.RadianTo(start_->GetPoint2D(), prec);
  endAngle_ = c.RadianTo(end_->GetPoint2D(), prec);
}

void CGridCurve::ComputeBox() {
  if (is3D_ && start_ && end_) {
    box_[4] = std::min(start_->Pos().z, end_->Pos().z);
    box_[5] = std::max(start_->Pos().z, end_->Pos().z);
  }
  if (IsArc() && centre_) {
    const lqPoint3D& c = centre_->Pos();
    box_[0] = c.x - radius_;
    box_[1] = c.x + radius_;
    box_[2] = c.y - radius_;
    box_[3] = c.y + radius_;
  } else if (start_ && end_) {
    box_[0] = std::min(start_->Pos().x, end_->Pos().x);
    box_[1] = std::max(start_->Pos().x, end_->Pos().x);
    box_[2] = std::min(start_->Pos().y, end_->Pos().y);
    box_[3] = std::max(start_->Pos().y, end_->Pos().y);
  } else {
    box_[0] = box_[1] = box_[2] = box_[3] = 0.0;
  }
}

bool CGridCurve::MayMeet(const CGridCurve& o, int& kind, double tol) const {
  const bool arc = IsArc(), oarc = o.IsArc();
  if (!arc && !oarc) {
    kind = 0;
    if (!o.start_ || !o.end_) return false;
    const double ominx = std::min(o.start_->Pos().x, o.end_->Pos().x);
    const double omaxx = std::max(o.start_->Pos().x, o.end_->Pos().x);
    const double ominy = std::min(o.start_->Pos().y, o.end_->Pos().y);
    const double omaxy = std::max(o.start_->Pos().y, o.end_->Pos().y);
    if (ominx - tol > box_[1] || box_[0] > omaxx + tol) return false;
    if (ominy - tol > box_[3] || box_[2] > omaxy + tol) return false;
    return true;
  }
  if (!arc && oarc) {
    kind = 1;
    if (!start_ || !end_ || !o.centre_) return false;
    lqGeo::lqLine2D l(start_->GetPoint2D(), end_->GetPoint2D());
    return l.DisTo(o.centre_->GetPoint2D()) <= o.radius_ + tol;
  }
  if (arc && !oarc) {
    kind = 2;
    if (!o.start_ || !o.end_ || !centre_) return false;
    lqGeo::lqLine2D l(o.start_->GetPoint2D(), o.end_->GetPoint2D());
    return l.DisTo(centre_->GetPoint2D()) <= radius_ + tol;
  }
  kind = 3;
  if (!centre_ || !o.centre_) return false;
  return centre_->GetPoint2D().DistanceTo(o.centre_->GetPoint2D()) <= radius_ + o.radius_ + tol;
}

bool CGridCurve::MayMeet3D(const CGridCurve& o, int& kind, double tol) const {
  if (!MayMeet(o, kind, tol)) return false;
  if (!o.start_ || !o.end_) return true;
  const double zmin = std::min(o.start_->Pos().z, o.end_->Pos().z);
  const double zmax = std::max(o.start_->Pos().z, o.end_->Pos().z);
  return !(zmin > box_[5] + tol || zmax < box_[4] - tol);
}

bool CGridCurve::ContainsPoint2D(const CNodePt* p, double tol) const {
  const lqPoint3D& q = p->Pos();
  return q.x >= box_[0] - tol && q.x <= box_[1] + tol && q.y >= box_[2] - tol && q.y <= box_[3] + tol;
}

bool CGridCurve::ContainsPoint3D(const CNodePt* p, double tol) const {
  return ContainsPoint2D(p, tol) && p->Pos().z >= box_[4] - tol && p->Pos().z <= box_[5] + tol;
}

int CGridCurve::AddSplitPoint(CNodePt* p, double tol) {
  for (const CNodePt* s : splits_)
    if (s->Pos().QEqual(p->Pos(), tol)) return 0;
  splits_.push_back(p);
  changed_ = 1;
  return 1;
}

int CGridCurve::AddInteriorSplitPoint(CNodePt* p, double tol) {
  if ((start_ && p->Pos().QEqual(start_->Pos(), tol)) || (end_ && p->Pos().QEqual(end_->Pos(), tol))) return 0;
  return AddSplitPoint(p, tol);
}

namespace {
// Split points by key, ascending (equal keys keep their order).
void SortByKeys(std::list<CNodePt*>& pts, std::vector<double>& keys) {
  std::vector<std::pair<double, CNodePt*>> v;
  std::size_t i = 0;
  for (CNodePt* p : pts) v.emplace_back(keys[i++], p);
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  pts.clear();
  for (const auto& e : v) pts.push_back(e.second);
}
}  // namespace

void CGridCurve::SortSplitPoints() {
  // An arc of radius below 10 is ordered as a straight line; one over a half turn would then
  // come out in the wrong order, so only a true straight line is ordered by distance (an arc of
  // radius 5 to 10 is ordered by angle like every other arc).
  const bool straight = !IsArc() || !centre_;
  if (straight) {
    if (!start_ || !end_) return;
    if (IsPointAfter(start_->Pos().x, start_->Pos().y, end_->Pos().x, end_->Pos().y, 5.0)) {
      std::swap(start_, end_);
      changed_ = 1;
      reversed_ = 1;
    }
    if (splits_.size() >= 2) {
      std::vector<double> keys;
      for (CNodePt* p : splits_) keys.push_back(start_->Pos().DistanceTo(p->Pos()));
      SortByKeys(splits_, keys);
    }
    // Split points between ends of different elevation take the elevation of the line there,
    // whichever end is the higher one.
    if (!is3D_ && !splits_.empty()) {
      const double es = start_->GetElevation(), ee = end_->GetElevation();
      if ((std::fabs(es) > 1.0 || std::fabs(ee) > 1.0) && std::fabs(es - ee) > 1.0) {
        const double len = start_->Pos().DistanceTo(end_->Pos());
        if (len > 0.0)
          for (CNodePt* p : splits_) p->SetElevation(es + (ee - es) * start_->Pos().DistanceTo(p->Pos()) / len);
      }
    }
    return;
  }
  if (splits_.size() < 2) return;
  const lqPoint3D c = centre_->Pos();
  const double a0 = c.RadianTo(start_ ? start_->Pos() : c);
  std::vector<double> keys;
  for (CNodePt* p : splits_) {
    double a = c.RadianTo(p->Pos()) - a0;
    if (a < 0) a += kTwoPi;
    keys.push_back(a);
  }
  SortByKeys(splits_, keys);
}

lqPoint2D CGridCurve::MidPoint() const {
  if (!IsArc() || !centre_) return lqPoint2D(0, 0);
  double sweep = endAngle_ - startAngle_;
  if (sweep < 0 || std::fabs(sweep) < 0.01) sweep += kTwoPi;
  return centre_->GetPoint2D().Rotate(startAngle_ + sweep / 2, radius_);
}

void CGridCurve::ReplaceNodePoint(CNodePt* o, CNodePt* n) {
  watch_.Changed();
  if (start_ == o) start_ = n;
  if (end_ == o) end_ = n;
  if (centre_ == o) centre_ = n;
}

CNodePt* CGridCurve::GetNodePointByRole(int role) const {
  switch (role) {
    case 0: return centre_;
    case 1: return start_;
    case 2: return end_;
    default: return nullptr;
  }
}

void CGridCurve::Reverse() {
  std::swap(start_, end_);
  if (CZAVGrid* g = CZAVGrid::Cast(grid_)) ReverseGrid(g, 1);
}

void CGridCurve::TransformBy(const lqGeo::lqMatrix3D& m) {
  if (start_) start_->TransformBy(m);
  if (end_) end_->TransformBy(m);
  if (centre_) centre_->TransformBy(m);
}

// ---------------------------------------------------------------- CGridSplit

CGridSplit::CGridSplit(m4vDbBlock* g, int pieces)
    : grid(g), pieceGrids(pieces, nullptr), pieceValues(pieces, 0), nodePoints(pieces + 1, nullptr) {}
