#include "wall/WallOutline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <ModelProject.h>

#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "opening/CarrierLine.h"
#include "wall/ZAVWall.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

CZAVEntity* ByIndex(int index) {
  return g_pModelProject && index != -1 ? g_pModelProject->GetByIndex<CZAVEntity>(index) : nullptr;
}

// First member of the kind on a grid line; -1 when none.
int FirstMemberOfKind(const CZAVGrid* g, int kind) {
  for (unsigned m : g->GetMemberIDs()) {
    const CZAVEntity* e = ByIndex(static_cast<int>(m));
    if (e && IsLiveBlock(e) && e->GetKind() == kind) return static_cast<int>(m);
  }
  return -1;
}

}  // namespace

void FindAdjacentMembers(const CZAVNode* node, int gridIndex, int kind, int& prevGrid, int& prevMember,
                         int& nextGrid, int& nextMember) {
  prevGrid = nextGrid = gridIndex;
  prevMember = nextMember = -1;
  if (!node) return;
  std::vector<CZAVEntity*> grids;
  node->GetConnectedEntities(-2, grids);
  const int self = GetBlockIdIndex(node);
  double nx = 0, ny = 0;
  node->GetXY(nx, ny);
  struct Around {
    double angle;
    CZAVGrid* grid;
  };
  std::vector<Around> around;
  for (CZAVEntity* e : grids) {
    auto* g = CZAVGrid::Cast(e);
    if (!g || !IsLiveBlock(g)) continue;
    const CZAVNode* other = g->GetNode1idNew() == self ? g->GetNode2() : g->GetNode1();
    if (!other) continue;
    double ox = 0, oy = 0;
    other->GetXY(ox, oy);
    double a = std::atan2(oy - ny, ox - nx);
    if (a < 0) a += 2 * kPi;
    around.push_back({a, g});
  }
  std::stable_sort(around.begin(), around.end(), [](const Around& a, const Around& b) { return a.angle < b.angle; });
  const auto n = static_cast<int>(around.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (GetBlockIdIndex(around[static_cast<std::size_t>(i)].grid) == gridIndex) at = i;
  if (at < 0) return;
  for (int step = 1; step < n; ++step) {
    const CZAVGrid* g = around[static_cast<std::size_t>((at - step + n) % n)].grid;
    const int m = FirstMemberOfKind(g, kind);
    if (m != -1) {
      prevGrid = GetBlockIdIndex(g);
      prevMember = m;
      break;
    }
  }
  for (int step = 1; step < n; ++step) {
    const CZAVGrid* g = around[static_cast<std::size_t>((at + step) % n)].grid;
    const int m = FirstMemberOfKind(g, kind);
    if (m != -1) {
      nextGrid = GetBlockIdIndex(g);
      nextMember = m;
      break;
    }
  }
}

void TrimEdgeAtJoint(int nodeIndex, int end, double& px, double& py, double radius, double& qx, double& qy, int kind,
                     int memberIndex, int side) {
  if (kind != 1 || radius != 0) return;  // beams and arc edges are trimmed with their own drawings
  const auto* wall = CZAVWall::Cast(ByIndex(memberIndex));
  const CZAVGrid* grid = wall ? wall->GetGrid() : nullptr;
  if (!grid) return;
  const CarrierLine line = GetCarrierLine(grid);
  if (!line.valid || line.arc) return;
  const double w = wall->GetThickness();
  const int j = grid->GetNode1idNew() == nodeIndex ? 1 : 2;
  double cs = 0, sn = 1;
  line.Direction(cs, sn);
  const double nx = -sn, ny = cs;
  const double shift = wall->GetEA() + (side == j ? -w / 2 : w / 2);
  const double fx = line.x1 + shift * nx, fy = line.y1 + shift * ny;  // a point of the face
  // Edge line P + t (Q - P) against the face line F + s (cs, sn).
  const double ex = qx - px, ey = qy - py;
  const double det = ex * sn - ey * cs;
  if (std::fabs(det) < 1e-9) return;  // parallel: the corner stays
  const double t = ((fx - px) * sn - (fy - py) * cs) / det;
  const double ix = px + t * ex, iy = py + t * ey;
  // Distance of the point from the edge segment.
  const double len2 = ex * ex + ey * ey;
  const double tc = len2 > 0 ? std::clamp(t, 0.0, 1.0) : 0.0;
  const double dist = std::hypot(ix - (px + tc * ex), iy - (py + tc * ey));
  if (dist >= 5 * w) return;
  if (end == 1) {
    px = ix;
    py = iy;
  } else {
    qx = ix;
    qy = iy;
  }
}

void ComputeWallOutline(const WallOutlineRecord& rec, int gridIndex, int kind, double xs[2], double ys[2],
                        double xe[2], double ye[2], int trim) {
  if (rec.R >= 1) {
    xs[0] = xs[1] = rec.x1;
    ys[0] = ys[1] = rec.y1;
    xe[0] = xe[1] = rec.x2;
    ye[0] = ye[1] = rec.y2;
    return;
  }
  // A, B at the start; C, D at the end.
  double ax = rec.x1 + rec.ox - rec.hx, ay = rec.y1 + rec.oy - rec.hy;
  double bx = rec.x1 + rec.ox + rec.hx, by = rec.y1 + rec.oy + rec.hy;
  double cx = rec.x2 + rec.ox + rec.hx, cy = rec.y2 + rec.oy + rec.hy;
  double dx = rec.x2 + rec.ox - rec.hx, dy = rec.y2 + rec.oy - rec.hy;
  const double length = std::hypot(rec.x2 - rec.x1, rec.y2 - rec.y1);
  if (trim && length >= 10 && g_pModelProject) {
    int gp = 0, mp = 0, gn = 0, mn = 0;
    const int ends[2] = {rec.startNodeIndex, rec.endNodeIndex};
    for (int e = 0; e < 2; ++e) {
      const auto* node = g_pModelProject->GetByIndex<CZAVNode>(ends[e]);
      if (!node) continue;
      FindAdjacentMembers(node, gridIndex, kind, gp, mp, gn, mn);
      if (e == 0) {
        if (gp != gridIndex) TrimEdgeAtJoint(ends[e], 1, ax, ay, rec.R1, dx, dy, kind, mp, 2);
        if (gn != gridIndex) TrimEdgeAtJoint(ends[e], 1, bx, by, rec.R2, cx, cy, kind, mn, 1);
      } else {
        if (gp != gridIndex) TrimEdgeAtJoint(ends[e], 2, bx, by, rec.R2, cx, cy, kind, mp, 2);
        if (gn != gridIndex) TrimEdgeAtJoint(ends[e], 2, ax, ay, rec.R1, dx, dy, kind, mn, 1);
      }
    }
  }
  xs[0] = ax, xs[1] = bx, ys[0] = ay, ys[1] = by;
  xe[0] = cx, xe[1] = dx, ye[0] = cy, ye[1] = dy;
}

void TrimWallFaceCorners(const WallOutlineRecord& rec, int gridIndex, int kind, double startX[2], double startY[2],
                         double endX[2], double endY[2], int trim) {
  WallOutlineRecord r = rec;
  r.R1 = r.R2 = r.R;
  ComputeWallOutline(r, gridIndex, kind, startX, startY, endX, endY, trim);
}
