// The clear room bounded by a ring of grid lines: every edge is moved sideways by the offset of
// the member that stands on it (the first beam, else the first wall) and, in mode 1, towards
// the room by half its width (an arc keeps its centre and changes its radius); consecutive
// moved edges are cut with each other, and arcs are divided in steps of 7 degrees.
#include <algorithm>
#include <cmath>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <slab/SlabLayout.h>
#include <wall/ZAVWall.h>

int RoomOutlineWideSections = 0;

namespace {

int g_previewFlag = 0;

constexpr double kPi = 3.14159265358979;
constexpr double kArcStepDeg = 7.0;

// A moved edge from (x1, y1) to (x2, y2) in walking direction; an arc also keeps its centre,
// new radius and turning sense.
struct MovedEdge {
  double x1, y1, x2, y2;
  bool arc = false;
  double cx = 0, cy = 0, r = 0;
  bool ccw = true;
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

// Intersections of two moved edges taken as whole lines or circles.
std::vector<std::pair<double, double>> Crossings(const MovedEdge& a, const MovedEdge& b) {
  std::vector<std::pair<double, double>> out;
  if (!a.arc && !b.arc) {
    const double ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
    const double den = ax * by - ay * bx;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la == 0 || lb == 0 || std::fabs(den) < 1e-9 * la * lb) return out;
    const double t = ((b.x1 - a.x1) * by - (b.y1 - a.y1) * bx) / den;
    out.emplace_back(a.x1 + t * ax, a.y1 + t * ay);
    return out;
  }
  if (a.arc && b.arc) {
    const double dx = b.cx - a.cx, dy = b.cy - a.cy, d = std::hypot(dx, dy);
    if (d < 1e-9 || d > a.r + b.r || d < std::fabs(a.r - b.r)) return out;
    const double along = (a.r * a.r - b.r * b.r + d * d) / (2 * d);
    const double h = std::sqrt(std::max(0.0, a.r * a.r - along * along));
    const double mx = a.cx + along * dx / d, my = a.cy + along * dy / d;
    out.emplace_back(mx - h * dy / d, my + h * dx / d);
    out.emplace_back(mx + h * dy / d, my - h * dx / d);
    return out;
  }
  const MovedEdge& line = a.arc ? b : a;
  const MovedEdge& circle = a.arc ? a : b;
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  const double fx = line.x1 - circle.cx, fy = line.y1 - circle.cy;
  const double qa = dx * dx + dy * dy, qb = 2 * (fx * dx + fy * dy), qc = fx * fx + fy * fy - circle.r * circle.r;
  const double disc = qb * qb - 4 * qa * qc;
  if (qa == 0 || disc < 0) return out;
  for (double sign : {-1.0, 1.0}) {
    const double t = (-qb + sign * std::sqrt(disc)) / (2 * qa);
    out.emplace_back(line.x1 + t * dx, line.y1 + t * dy);
  }
  return out;
}

// The meeting of two moved edges: the crossing nearest the node they shared, else both ends
// (one when they lie within 5 mm).
void Junction(const MovedEdge& prev, const MovedEdge& cur, double nodeX, double nodeY,
              std::vector<std::pair<double, double>>& out) {
  const auto crossings = Crossings(prev, cur);
  if (!crossings.empty()) {
    out.push_back(*std::min_element(crossings.begin(), crossings.end(), [&](const auto& p, const auto& q) {
      return std::hypot(p.first - nodeX, p.second - nodeY) < std::hypot(q.first - nodeX, q.second - nodeY);
    }));
    return;
  }
  out.emplace_back(prev.x2, prev.y2);
  if (std::hypot(cur.x1 - prev.x2, cur.y1 - prev.y2) > 5.0) out.emplace_back(cur.x1, cur.y1);
}

double AngleDeg(double cx, double cy, double x, double y) { return std::atan2(y - cy, x - cx) * 180.0 / kPi; }

// Points strictly between the two ends of a moved arc, every 7 degrees in its turning sense.
void ArcPoints(const MovedEdge& e, double fromX, double fromY, double toX, double toY, std::vector<double>& x,
               std::vector<double>& y) {
  const double a0 = AngleDeg(e.cx, e.cy, fromX, fromY), a1 = AngleDeg(e.cx, e.cy, toX, toY);
  double sweep = e.ccw ? a1 - a0 : a0 - a1;
  while (sweep <= 0) sweep += 360.0;
  for (double step = kArcStepDeg; step < sweep - 1e-6; step += kArcStepDeg) {
    const double a = (e.ccw ? a0 + step : a0 - step) * kPi / 180.0;
    x.push_back(e.cx + e.r * std::cos(a)), y.push_back(e.cy + e.r * std::sin(a));
  }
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
    // The grid line's own direction decides the offset's sign; shift is towards the walk's left.
    const bool sameWay = grids[k]->GetNode1() == nodes[k];
    const double half = mode == 1 ? static_cast<int>(width) / 2 : 0;
    const double shift = (sameWay ? offset : -offset) + inward * half;
    if (grids[k]->IsArc()) {
      // An arc runs counter-clockwise from its first node: walked that way its left is the centre.
      double cx, cy, r, c, d;
      grids[k]->GetGeometry(cx, cy, r, c, d, 0);
      const double moved = sameWay ? r - shift : r + shift;
      if (r <= 0 || moved <= 0) return 0;
      const double a1 = std::atan2(y1 - cy, x1 - cx), a2 = std::atan2(y2 - cy, x2 - cx);
      edges[k] = {cx + moved * std::cos(a1), cy + moved * std::sin(a1), cx + moved * std::cos(a2),
                  cy + moved * std::sin(a2), true, cx, cy, moved, sameWay};
      continue;
    }
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len == 0) return 0;
    const double lx = -(y2 - y1) / len, ly = (x2 - x1) / len;
    edges[k] = {x1 + lx * shift, y1 + ly * shift, x2 + lx * shift, y2 + ly * shift};
  }
  // junctions[k]: where edge k-1 meets edge k (its last point starts edge k).
  std::vector<std::vector<std::pair<double, double>>> junctions(n);
  for (size_t k = 0; k < n; ++k) Junction(edges[(k + n - 1) % n], edges[k], nx[k], ny[k], junctions[k]);
  for (size_t k = 0; k < n; ++k) {
    for (const auto& p : junctions[k]) x.push_back(p.first), y.push_back(p.second);
    if (!edges[k].arc) continue;
    const auto& from = junctions[k].back();
    const auto& to = junctions[(k + 1) % n].front();
    ArcPoints(edges[k], from.first, from.second, to.first, to.second, x, y);
  }
  return static_cast<int>(x.size());
}
