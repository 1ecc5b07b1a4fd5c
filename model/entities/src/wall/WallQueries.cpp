// Geometric queries of a wall: heights, slope, local axes, elevation corners, bottom midpoint,
// clear length between the members at its ends.
#include <cmath>

#include <ModelProject.h>

#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "beam/ZAVBeam.h"
#include "column/ZAVColumn.h"
#include "definitions/ZAVColumnDef.h"
#include "opening/CarrierLine.h"
#include "wall/ZAVWall.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double NormDeg(double a) {
  while (a < 0) a += 360.0;
  while (a >= 360.0) a -= 360.0;
  return a;
}

double LineAngleDeg(const CarrierLine& l) { return NormDeg(std::atan2(l.y2 - l.y1, l.x2 - l.x1) * 180.0 / kPi); }

// Half of what the members at a node take off the wall's clear length.
double EndWidth(CZAVWall& wall, const CZAVNode* node, const CarrierLine& line) {
  std::vector<CZAVEntity*> columns;
  node->GetConnectedEntities(11, columns);
  for (CZAVEntity* e : columns) {
    const auto* col = CZAVColumn::Cast(e);
    const CZAVColumnDef* def = col ? col->GetSectionDef() : nullptr;
    if (!def) continue;
    const int d = static_cast<int>(std::lround(NormDeg(col->GetAG()) - LineAngleDeg(line)));
    return d % 180 > 44 ? CZAVColumnDef::GetSectionSizeY(def) : CZAVColumnDef::GetSectionSizeX(def);
  }
  std::vector<CZAVEntity*> grids;
  node->GetConnectedEntities(-2, grids);
  for (CZAVEntity* e : grids) {
    const auto* g = CZAVGrid::Cast(e);
    if (!g || g == wall.GetGrid()) continue;
    const CarrierLine other = GetCarrierLine(g);
    if (!other.valid) continue;
    const int diff = static_cast<int>(std::lround(std::fabs(LineAngleDeg(other) - LineAngleDeg(line)))) % 180;
    if (diff <= 15) continue;
    wall.SetTag(250);
    for (unsigned m : g->GetMemberIDs()) {
      CZAVEntity* member = GetEntityByIndexInOwnerDb(g, static_cast<int>(m));
      if (member && member->GetKind() == 12) {
        const auto* beam = CZAVBeam::Cast(member);
        return beam ? beam->GetSectionWidth() : 0;
      }
    }
    for (unsigned m : g->GetMemberIDs()) {
      const auto* w = CZAVWall::Cast(GetEntityByIndexInOwnerDb(g, static_cast<int>(m)));
      if (w && w->GetWallDef()) return w->GetThickness();
    }
    return 0;
  }
  return 0;
}

}  // namespace

void CZAVWall::GetEndElevations(int& first, int& second, bool withNodes) const {
  first = ez1_;
  second = ez2_;
  if (gridIndex_ == -1) {
    first = second = 0;
    return;
  }
  if (!withNodes) return;
  const CZAVGrid* g = GetGrid();
  if (!g) {
    first = second = 0;
    return;
  }
  if (const CZAVNode* n = g->GetNode1()) first += n->GetEon();
  if (const CZAVNode* n = g->GetNode2()) second += n->GetEon();
}

int CZAVWall::GetHeightAtStart() const {
  const CZAVBzcInfo* floor = GetStdFloorInfo();
  const CZAVGrid* g = GetGrid();
  const CZAVNode* n1 = g ? g->GetNode1() : nullptr;
  return (floor ? floor->GetHeight() : 0) - ez_ + ez1_ + (n1 ? n1->GetEon() : 0);
}

double CZAVWall::GetSlope() const {
  if (!GetStdFloorInfo()) return 0;
  const int h = GetHeightAtStart();
  // A wall of no height has no slope (the division used to be unguarded).
  return h == 0 ? 0 : static_cast<double>(ea1_) / h;
}

double CZAVWall::GetHeightPerOffset() const { return ea1_ == 0 ? 0 : static_cast<double>(GetHeightAtStart()) / ea1_; }

bool CZAVWall::GetLocalAxes(m4vVector3d& normal, m4vVector3d& along, m4vVector3d& up) const {
  const CZAVBzcInfo* floor = GetStdFloorInfo();
  const CZAVGrid* g = GetGrid();
  const CZAVNode* n1 = g ? g->GetNode1() : nullptr;
  const CZAVNode* n2 = g ? g->GetNode2() : nullptr;
  if (!floor || !n1 || !n2) return false;
  double x1, y1, x2, y2;
  n1->GetXY(x1, y1);
  n2->GetXY(x2, y2);
  if (std::fabs(x1 - x2) > 0.1 ? x1 > x2 : y1 > y2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  m4vPoint3d p1(x1, y1, ez_), p2(x2, y2, ez_), p3(x1, y1, floor->GetHeight());
  if (sloping_) {
    const double perp = std::atan2(y2 - y1, x2 - x1) + kPi / 2;
    const double ox = std::cos(perp), oy = std::sin(perp);
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (std::abs(ea_) > 1) ax += ea_ * ox, ay += ea_ * oy, bx += ea_ * ox, by += ea_ * oy;
    double a2x = ax, a2y = ay, b2x = bx, b2y = by;
    if (std::abs(ea1_) > 1) a2x += ea1_ * ox, a2y += ea1_ * oy, b2x += ea1_ * ox, b2y += ea1_ * oy;
    p1 = m4vPoint3d(a2x, a2y, ez_);
    p2 = m4vPoint3d(b2x, b2y, ez_);
    p3 = m4vPoint3d(ax, ay, floor->GetHeight());
  }
  up = (p3 - p1).Normal();
  along = (p2 - p1).Normal();
  normal = (p2 - p1).CrossProduct(p3 - p1).Normal();
  return true;
}

void CZAVWall::GetElevationCorners(std::vector<m4vPoint3d>& out) const {
  const CZAVBzcInfo* floor = GetStdFloorInfo();
  const CarrierLine line = GetCarrierLine(GetGrid());
  if (!floor || !line.valid || line.arc) return;
  double c = 0, s = 1;
  line.Direction(c, s);
  const double nx = -s, ny = c;
  const double G = floor->GetLowestZrcLevel(), H = floor->GetHeight();
  const m4vPoint3d top1(line.x1 + ea_ * nx, line.y1 + ea_ * ny, H + G + ez1_);
  const m4vPoint3d top2(line.x2 + ea_ * nx, line.y2 + ea_ * ny, H + G + ez2_);
  out.push_back(top1);
  out.emplace_back(top1.x - ex1_ * c + ea1_ * nx, top1.y - ex1_ * s + ea1_ * ny, G + ez_);
  out.emplace_back(top2.x + ex2_ * c + ea1_ * nx, top2.y + ex2_ * s + ea1_ * ny, G + ez3_);
  out.push_back(top2);
}

bool CZAVWall::GetBottomMidPoint(double& x, double& y) const {
  const CZAVGrid* g = GetGrid();
  const CarrierLine line = GetCarrierLine(g);
  if (!line.valid) return false;
  const double mx = (line.x1 + line.x2) / 2, my = (line.y1 + line.y2) / 2;
  if (!line.arc) {
    const double a = std::atan2(line.y2 - line.y1, line.x2 - line.x1) + (ea1_ > 0 ? kPi / 2 : -kPi / 2);
    x = mx + std::abs(ea1_) * std::cos(a);
    y = my + std::abs(ea1_) * std::sin(a);
    return true;
  }
  const double d = std::hypot(mx - line.cx, my - line.cy);
  if (d <= 0) return false;
  const double r = line.r + ea1_ + ea_;
  x = line.cx + (mx - line.cx) / d * r;
  y = line.cy + (my - line.cy) / d * r;
  return true;
}

double CZAVWall::GetClearLength() {
  const CZAVGrid* g = GetGrid();
  const CarrierLine line = GetCarrierLine(g);
  if (!line.valid) return 0;
  const double length = line.Length();
  const CZAVNode* n1 = g->GetNode1();
  const CZAVNode* n2 = g->GetNode2();
  if (!n1 || !n2) return length;
  return length - (EndWidth(*this, n1, line) + EndWidth(*this, n2, line)) / 2;
}

void CZAVWall::GetStoredLine(double out[5]) const {
  if (ownRadius_ > 0) {
    out[0] = ownCentre_.x, out[1] = ownCentre_.y, out[2] = ownRadius_, out[3] = ownA0_, out[4] = ownA1_;
    return;
  }
  out[0] = ownStart_.x, out[1] = ownStart_.y, out[2] = 0, out[3] = ownEnd_.x, out[4] = ownEnd_.y;
}

void CZAVWall::GetStoredStraightPoints(m4vPoint3d& start, m4vPoint3d& end) const {
  start = ownStart_;
  end = ownEnd_;
}

void CZAVWall::GetLine(double out[5]) {
  // No architectural style registry yet: no wall has an architectural counterpart.
  architectural_ = false;
  const CarrierLine line = GetCarrierLine(GetGrid());
  for (int i = 0; i < 5; ++i) out[i] = 0;
  if (!line.valid) return;
  if (line.arc) {
    out[0] = line.cx, out[1] = line.cy, out[2] = line.r, out[3] = line.a0, out[4] = line.a1;
    return;
  }
  out[0] = line.x1, out[1] = line.y1, out[3] = line.x2, out[4] = line.y2;
}
