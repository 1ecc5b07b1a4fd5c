// Openings: spans on the grid line, copies onto other grid lines, outlines and the walls that
// list an opening.
#include <cmath>

#include <ModelProject.h>
#include <core/EntityFactory.h>
#include <core/WallOpeningCreators.h>

#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "opening/ZAVWindow.h"
#include "opening/ZAVWindowDef.h"
#include "wall/ZAVWall.h"

namespace {

constexpr double kDeg = 57.29577951308232;

double NormDeg(double a) { return a < 0 ? a + 360.0 : a; }

}  // namespace

double CZAVWindow::GetStartOffsetOnGrid() const { return GetStartOffset(GetCarrierLine(GetGrid()).Length()); }

bool CZAVWindow::GetSpan(double& start, double& end) const {
  double px, py, qx, qy;
  return GetSpanPoints(start, end, px, py, qx, qy);
}

CZAVWindow* CZAVWindow::CopyToGrid(CZAVBzcInfo* floor, CZAVGrid* target) const {
  const CZAVGrid* own = GetGrid();
  if (!floor || !own || !target || own->IsArc() != target->IsArc()) return nullptr;
  std::vector<CZAVEntity*> firsts;
  for (unsigned m : own->GetMemberIDs())
    if (CZAVEntity* e = GetEntityByIndexInOwnerDb(own, static_cast<int>(m)); e && e->GetKind() == 21) {
      firsts.push_back(e);
      break;
    }
  if (firsts.empty()) return nullptr;
  const auto* first = CZAVWindow::Cast(firsts.front());
  const int ez = first ? first->GetEZ() : rec_.EZ, dr = first ? first->GetDR() : rec_.DR;
  const CarrierLine line = GetCarrierLine(own), to = GetCarrierLine(target);
  if (!line.valid || !to.valid) return nullptr;
  int ec = rec_.EC;
  if (!line.arc) {
    int start = 0, end = 0;
    GetSpanOnGrid(start, end);
    double c = 0, s = 1;
    line.Direction(c, s);
    const double px = line.x1 + start * c, py = line.y1 + start * s;
    const double d1 = std::hypot(px - to.x1, py - to.y1), d2 = std::hypot(px - to.x2, py - to.y2);
    if (d1 + d2 > std::hypot(to.x2 - to.x1, to.y2 - to.y1) + 1) return nullptr;
    ec = static_cast<int>(d1);
  } else {
    const double d = GetStartOffsetOnGrid();
    const double a0 = line.a0 + d / line.r * kDeg, a1 = line.a0 + (d + GetDefWidth()) / line.r * kDeg;
    double t0 = NormDeg(to.a0), t1 = NormDeg(to.a1);
    if (t0 > t1) std::swap(t0, t1);
    if (a0 < t0 || a1 > t1) return nullptr;
  }
  return AddWindow(floor, 0, defIndex_, target, ec, ez, dr, 1);
}

CZAVWindow* CZAVWindow::PlaceCopyOnGrid(CZAVBzcInfo* floor, CZAVGrid* target, int& replaced, int replace,
                                        int ec) const {
  replaced = 0;
  if (!target) return nullptr;
  int id = 0;
  if (replace) {
    // The copy's span on the target, by the same rule as any opening's.
    const double length = GetCarrierLine(target).Length();
    int w = GetDefWidth(), e = ec;
    if (w == 0) w = static_cast<int>(length), e = 0;
    const int c = CentreAlong(length, w, e);
    const int s0 = c - w / 2, s1 = c + w / 2;
    for (unsigned m : target->GetMemberIDs()) {
      auto* other = CZAVWindow::Cast(GetEntityByIndexInOwnerDb(target, static_cast<int>(m)));
      if (!other || other->GetKind() != GetKind() || !IsLiveBlock(other)) continue;
      int o0 = 0, o1 = 0;
      other->GetSpanOnGrid(o0, o1);
      if (o1 <= s0 || o0 >= s1) continue;  // elsewhere on the line: it stays
      id = other->GetID();
      target->RemoveMemberID(GetBlockIdIndex(other));
      other->Destroy();
      replaced = 1;
      break;
    }
  }
  CZAVWindow* copy = AddWindow(floor, id, defIndex_, target, ec, rec_.EZ, rec_.DR, 1);
  if (copy && floor) InsertBlockIntoZrcs(floor, GetKind(), copy);
  return copy;
}

void GetOpeningOutline3D(const CZAVWindow* opening, std::vector<m4vPoint3d>& out) {
  out.clear();
  BuildOpeningOutline3D(opening, 0.0, out);
}

void BuildOpeningOutline3D(const CZAVWindow* opening, double zOffset, std::vector<m4vPoint3d>& out) {
  if (opening) opening->BuildOutline3D(zOffset, out);
}

void FindWallsOfOpening(int openingId, std::vector<int>& wallIds) {
  if (!g_pModelProject) return;
  const auto* opening = CZAVWindow::Cast(g_pModelProject->GetObjectById(openingId));
  const CZAVBzcInfo* floor = opening ? opening->GetStdFloorInfo() : nullptr;
  m4vDbGroup* walls = floor ? floor->GetGroup(1) : nullptr;
  if (!walls || !opening->GetGrid()) return;
  for (const m4vUniqueID& uid : walls->zIds()) {
    const CZAVWall* w = g_pModelProject->GetById<CZAVWall>(uid);
    if (!w || !IsLiveBlock(w)) continue;
    std::vector<WallOpening> openings;
    w->CollectOpenings(openings, 0, 0);
    for (const WallOpening& o : openings)
      if (o.id == openingId) {
        wallIds.push_back(w->GetID());
        break;
      }
  }
}
