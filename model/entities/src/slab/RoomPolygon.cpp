// The clear room bounded by a ring of grid lines: every edge is moved sideways by the offset of
// the member that stands on it (the first beam, else the first wall) and, in mode 1, towards
// the room by half its width; consecutive moved edges are cut with each other. Straight rings
// only: rings with an arc grid line answer no polygon and say so in the log.
#include <algorithm>
#include <cmath>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <base/ChangeRecording.h>
#include <beam/ZAVBeam.h>
#include <slab/SlabLayout.h>
#include <wall/ZAVWall.h>

int RoomOutlineWideSections = 0;

namespace {

int g_previewFlag = 0;

struct MovedEdge {
  double x1, y1, x2, y2;
};

// Offset (left of the grid line's own direction positive) and width of the member standing on
// the grid line: its first beam, else its first wall. False when it carries neither.
bool MemberOnGrid(const CZAVGrid* g, double& offset, double& width) {
  std::vector<CZAVEntity*> members;
  g->GetMembersOfKind(12, members);
  if (!members.empty()) {
    const CZAVBeam* b = CZAVBeam::Cast(members.front());
    offset = b ? b->GetOffset() : 0, width = b ? b->GetSectionWidth() : 0;
    return b != nullptr;
  }
  g->GetMembersOfKind(1, members);
  if (members.empty()) return false;
  const CZAVWall* w = CZAVWall::Cast(members.front());
  offset = w ? w->GetEA() : 0, width = w ? w->GetThickness() : 0;
  return w != nullptr;
}

bool Intersect(const MovedEdge& a, const MovedEdge& b, double& x, double& y) {
  const double ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
  const double den = ax * by - ay * bx;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la == 0 || lb == 0 || std::fabs(den) < 1e-9 * la * lb) return false;
  const double t = ((b.x1 - a.x1) * by - (b.y1 - a.y1) * bx) / den;
  x = a.x1 + t * ax, y = a.y1 + t * ay;
  return true;
}

}  // namespace

void SetArrangePreviewFlag(int on) { g_previewFlag = on; }
int GetArrangePreviewFlag() { return g_previewFlag; }

int BuildRoomPolygon(int mode, int gridCount, const int* gridIndices, std::vector<double>& x, std::vector<double>& y,
                     const m4vDbBlock* /*floor*/) {
  x.clear(), y.clear();
  CModelProject* p = g_pModelProject;
  if (!p || gridCount < 3 || !gridIndices) return 0;
  std::vector<const CZAVGrid*> grids;
  for (int i = 0; i < gridCount; ++i) {
    const CZAVGrid* g = p->GetByIndex<CZAVGrid>(gridIndices[i]);
    if (!g || !g->GetNode1() || !g->GetNode2()) return 0;
    if (g->IsArc()) {
      zavrec::LogNotAvailable(L"room polygon of a ring with arc grid lines");
      return 0;
    }
    grids.push_back(g);
  }
  // The ring's nodes in walking order: node k is where grid line k begins.
  const size_t n = grids.size();
  std::vector<const CZAVNode*> nodes(n);
  for (size_t k = 0; k < n; ++k) {
    const CZAVGrid* g = grids[k];
    const CZAVGrid* next = grids[(k + 1) % n];
    const int e = g->GetNode2idNew();
    nodes[k] = next->GetNode1idNew() == e || next->GetNode2idNew() == e ? g->GetNode1() : g->GetNode2();
  }
  double area2 = 0;
  std::vector<double> nx(n), ny(n);
  for (size_t k = 0; k < n; ++k) nodes[k]->GetXY(nx[k], ny[k]);
  for (size_t k = 0; k < n; ++k) area2 += nx[k] * ny[(k + 1) % n] - nx[(k + 1) % n] * ny[k];
  if (std::fabs(area2) < 1e-6) return 0;
  const double inward = area2 > 0 ? 1.0 : -1.0;  // the room lies left of a counter-clockwise walk

  std::vector<MovedEdge> edges(n);
  for (size_t k = 0; k < n; ++k) {
    double offset = 0, width = 0;
    if (!MemberOnGrid(grids[k], offset, width)) return 0;
    const double x1 = nx[k], y1 = ny[k], x2 = nx[(k + 1) % n], y2 = ny[(k + 1) % n];
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len == 0) return 0;
    // Left normal of the walk; the grid line's own direction decides the offset's sign.
    const double lx = -(y2 - y1) / len, ly = (x2 - x1) / len;
    const bool sameWay = grids[k]->GetNode1() == nodes[k];
    const double half = mode == 1 ? static_cast<int>(width) / 2 : 0;
    const double shift = (sameWay ? offset : -offset) + inward * half;
    edges[k] = {x1 + lx * shift, y1 + ly * shift, x2 + lx * shift, y2 + ly * shift};
  }
  for (size_t k = 0; k < n; ++k) {
    const MovedEdge& prev = edges[(k + n - 1) % n];
    const MovedEdge& cur = edges[k];
    double cx, cy;
    if (Intersect(prev, cur, cx, cy)) {
      x.push_back(cx), y.push_back(cy);
    } else {
      // Parallel neighbours: both ends, or one point where they meet.
      x.push_back(prev.x2), y.push_back(prev.y2);
      if (std::hypot(cur.x1 - prev.x2, cur.y1 - prev.y2) > 5.0) x.push_back(cur.x1), y.push_back(cur.y1);
    }
  }
  return static_cast<int>(x.size());
}
