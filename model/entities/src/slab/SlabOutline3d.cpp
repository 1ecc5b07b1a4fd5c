// The slab outline with a level per vertex: the levels come from the beams and walls on the
// ring's grid lines, chained so that neighbouring edges meet within 50 mm, else one level for
// the whole slab chosen by its position (automatic, top, bottom). Also the plain plan outline
// of it, the level test and the reference point recomputed from it.
#include <algorithm>
#include <cmath>
#include <set>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <core/PlanPolygon.h>
#include <core/SlabGeneration.h>
#include <definitions/DefinitionFrame.h>
#include <slab/SlabLayout.h>
#include <slab/ZAVSlab.h>
#include <wall/ZAVWall.h>

namespace {

constexpr double kChainTolerance = 50.0;
constexpr double kArcStepDeg = 15.0;

struct EdgeRecord {
  double start, end, length, depth;
};

double Sweep(double c, double d) {
  if (d <= c) d += 360.0;
  return d - c;
}

// Whole 15-degree steps of an arc's sweep, at least 1; 1 for a straight grid line.
int ArcSteps(const CZAVGrid* g) {
  if (!g->IsArc()) return 1;
  double a, b, r, c, d;
  g->GetGeometry(a, b, r, c, d, 0);
  return std::max(1, static_cast<int>(Sweep(c, d) / kArcStepDeg));
}

// Forward when the next grid line holds this one's end node.
bool WalksForward(const CZAVGrid* g, const CZAVGrid* next) {
  const int e = g->GetNode2idNew();
  return next->GetNode1idNew() == e || next->GetNode2idNew() == e;
}

int Eon(const CZAVNode* n) { return n ? n->GetEon() : 0; }

void AddRecord(std::vector<EdgeHeightCandidate>& list, std::vector<EdgeRecord>& all, EdgeRecord r) {
  for (const EdgeHeightCandidate& k : list)
    if (std::fabs(k.start - r.start) <= 1.0 && std::fabs(k.end - r.end) <= 1.0) return;
  list.push_back({r.start, r.end});
  all.push_back(r);
}

// The level of the whole slab: the distinct levels of level records on grid lines of 500 mm
// or more; top takes the highest, bottom the lowest, automatic the highest only when the two
// lowest lie further apart than the deepest beam.
double SlabLevel(const std::vector<EdgeRecord>& records, int position, double deepest) {
  std::set<int> levels;
  for (const EdgeRecord& r : records)
    if (r.length >= 500.0 && std::fabs(r.start - r.end) <= 1.0) levels.insert(static_cast<int>(r.start));
  if (levels.empty()) return 0.0;
  if (position == 1) return *levels.rbegin();
  if (position == 2) return *levels.begin();
  if (levels.size() >= 2 && *std::next(levels.begin()) - *levels.begin() > deepest) return *levels.rbegin();
  return *levels.begin();
}

}  // namespace

bool MatchEdgeHeights(const std::vector<std::vector<EdgeHeightCandidate>>& levels, int level, double reference,
                      std::vector<int>& chosen, bool closing) {
  if (levels.empty() || level < 0 || level >= static_cast<int>(levels.size())) return false;
  for (const EdgeHeightCandidate& c : levels[static_cast<size_t>(level)]) {
    double ref = reference;
    if (level == 0 && !closing) {
      chosen.clear();
      ref = c.start;
    }
    if (std::fabs(c.start - ref) > kChainTolerance) continue;
    // Closing: any start of the first edge within reach closes the chain.
    if (closing) return true;
    chosen.push_back(static_cast<int>(c.start));
    const bool last = level + 1 == static_cast<int>(levels.size());
    if (MatchEdgeHeights(levels, last ? 0 : level + 1, c.end, chosen, last)) return true;
    chosen.pop_back();
  }
  return false;
}

int CZAVSlab::GetOutline3D(int& count, double* x, double* y, double* z, int arcPoints, int simplify) const {
  const std::vector<int>& ring = rec_.GridIndices;
  const size_t n = ring.size();
  count = 0;
  std::vector<const CZAVGrid*> grids;
  for (int idx : ring) grids.push_back(CZAVGrid::Cast(GetEntityByIndexInOwnerDb(this, idx)));
  if (!x || !y || !z) {
    for (const CZAVGrid* g : grids)
      if (g) count += ArcSteps(g);
    return count;
  }
  if (n == 0 || std::find(grids.begin(), grids.end(), nullptr) != grids.end()) return 0;

  // The start grid line: one beam (searching on while the next carries two or more), or no
  // beam and one wall.
  std::vector<std::vector<CZAVEntity*>> beams(n), walls(n);
  for (size_t i = 0; i < n; ++i) grids[i]->GetMembersOfKind(12, beams[i]), grids[i]->GetMembersOfKind(1, walls[i]);
  size_t start = 0;
  for (size_t i = 0; i < n; ++i) {
    if (beams[i].size() == 1) {
      start = i;
      if (beams[(i + 1) % n].size() < 2) break;
    } else if (beams[i].empty() && walls[i].size() == 1) {
      start = i;
      break;
    }
  }

  // Height records per grid line in walking direction, rotated to begin at the start.
  std::vector<std::vector<EdgeHeightCandidate>> candidates(n);
  std::vector<EdgeRecord> records;
  double deepest = 0.0;
  for (size_t k = 0; k < n; ++k) {
    const size_t i = (start + k) % n;
    const CZAVGrid* g = grids[i];
    const bool forward = WalksForward(g, grids[(i + 1) % n]);
    const int e1 = Eon(g->GetNode1()), e2 = Eon(g->GetNode2());
    const double length = g->GetLength();
    auto add = [&](int z1, int z2, double depth) {
      const double a = z1 + e1, b = z2 + e2;
      AddRecord(candidates[k], records, forward ? EdgeRecord{a, b, length, depth} : EdgeRecord{b, a, length, depth});
    };
    for (CZAVEntity* e : beams[i])
      if (const CZAVBeam* b = CZAVBeam::Cast(e)) {
        const double depth = b->GetSectionHeight();
        deepest = std::max(deepest, depth);
        add(b->GetElevation1(), b->GetElevation2(), depth);
      }
    for (CZAVEntity* e : walls[i])
      if (const CZAVWall* w = CZAVWall::Cast(e)) add(w->GetEZ1(), w->GetEZ2(), 0.0);
  }

  std::vector<int> chain;
  const bool closed = MatchEdgeHeights(candidates, 0, 0.0, chain, false) && chain.size() == n;
  std::vector<double> level(n, 0.0);
  if (closed && rec_.Position == 0) {
    for (size_t k = 0; k < n; ++k) level[(start + k) % n] = chain[k];
  } else {
    std::fill(level.begin(), level.end(), SlabLevel(records, rec_.Position, deepest));
  }

  for (size_t i = 0; i < n; ++i) {
    const CZAVGrid* g = grids[i];
    const bool forward = WalksForward(g, grids[(i + 1) % n]);
    const CZAVNode* vertex = forward ? g->GetNode1() : g->GetNode2();
    double vx = 0, vy = 0;
    if (vertex) vertex->GetXY(vx, vy);
    x[count] = vx, y[count] = vy, z[count] = level[i], ++count;
    if (!g->IsArc() || !arcPoints) continue;
    double cx, cy, r, c, d;
    g->GetGeometry(cx, cy, r, c, d, 0);
    const double from = forward ? c : c + Sweep(c, d);
    const double step = forward ? kArcStepDeg : -kArcStepDeg;
    for (int s = 1; s < ArcSteps(g); ++s) {
      const double a = (from + s * step) * 3.14159265358979 / 180.0;
      x[count] = cx + r * std::cos(a), y[count] = cy + r * std::sin(a), z[count] = level[i], ++count;
    }
  }
  if (simplify) SimplifyPolygonWithValues(&count, x, y, z, 5);
  return count;
}

bool CZAVSlab::GetOutline3D(std::vector<m4vPoint3d>& out, int arcPoints, int simplify) const {
  out.clear();
  int n = 0;
  GetOutline3D(n, nullptr, nullptr, nullptr, arcPoints, simplify);
  if (n <= 0) return false;
  std::vector<double> x(static_cast<size_t>(n)), y(x), z(x);
  GetOutline3D(n, x.data(), y.data(), z.data(), arcPoints, simplify);
  for (int i = 0; i < n; ++i) out.emplace_back(x[static_cast<size_t>(i)], y[static_cast<size_t>(i)], z[static_cast<size_t>(i)]);
  return n > 0;
}

// The vertices of the outline with levels, no arc points, no simplification, levels dropped.
// The caller's arrays hold capacity points; a longer outline is refused (count 0).
int CZAVSlab::GetOutlineXY(int& count, double* x, double* y, int capacity) const {
  count = 0;
  std::vector<m4vPoint3d> pts;
  if (!GetOutline3D(pts, 0, 0) || static_cast<int>(pts.size()) > capacity || !x || !y) return 0;
  for (const m4vPoint3d& p : pts) x[count] = p.x, y[count] = p.y, ++count;
  return count;
}

bool CZAVSlab::IsOutlineLevel() {
  if (!LayOutBoxes(1, 1, 0, 0)) return false;
  const SlabLayoutPoints& o = layoutOutline_;
  for (int i = 1; i < o.count; ++i)
    if (std::fabs(o.z[static_cast<size_t>(i)] - o.z[0]) > 50.0) return false;
  return o.count > 0;
}

void CZAVSlab::RecomputeCentre() {
  std::vector<m4vPoint3d> pts;
  if (!GetOutline3D(pts, 0, 0)) return;
  std::vector<double> x, y;
  for (const m4vPoint3d& p : pts) x.push_back(p.x), y.push_back(p.y);
  double cx = 0, cy = 0;
  PolygonCentroid(static_cast<int>(x.size()), x.data(), y.data(), cx, cy);
  zavdef::WriteBracket bracket(this);
  rec_.Xc = cx, rec_.Yc = cy;
}
