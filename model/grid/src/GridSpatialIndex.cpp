#include "GridSpatialIndex.h"

#include <algorithm>
#include <cmath>

long PlanCells::Cell(double v) const {
  // A coordinate from a damaged or unchecked input may be huge or not a number, which no
  // integer holds: it falls in an outermost cell. Cells stay within 32 bits, as Key packs them.
  constexpr double kLeast = -2147483648.0, kMost = 2147483647.0;
  const double c = std::floor(v / cell);
  if (std::isnan(c) || c >= kMost) return static_cast<long>(kMost);
  if (c <= kLeast) return static_cast<long>(kLeast);
  return static_cast<long>(c);
}

void GridBuckets::AddNode(CNodePt* p) {
  nodeSeq[p] = nextNodeSeq++;
  nodes[Key(Cell(p->Pos().x), Cell(p->Pos().y))].push_back(p);
}

void GridBuckets::RemoveNode(const CNodePt* p) {
  auto it = nodes.find(Key(Cell(p->Pos().x), Cell(p->Pos().y)));
  if (it != nodes.end()) it->second.erase(std::remove(it->second.begin(), it->second.end(), p), it->second.end());
  nodeSeq.erase(p);
}

void GridBuckets::CurveCells(const CGridCurve* c, std::vector<std::int64_t>& out) const {
  std::vector<lqGeo::lqPoint2D> samples;
  const double step = cell / 2.0;
  if (c->IsArc() && c->GetCentre()) {
    double sa, ea, r;
    c->GetArcParams(sa, ea, r);
    double sweep = ea - sa;
    if (sweep <= 0) sweep += 2 * M_PI;
    const int n = std::max(1, static_cast<int>(std::ceil(sweep * r / step)));
    const lqGeo::lqPoint2D ctr = c->GetCentre()->GetPoint2D();
    for (int i = 0; i <= n; ++i) samples.push_back(ctr.Rotate(sa + sweep * i / n, r));
  } else if (c->GetStart() && c->GetEnd()) {
    const lqGeo::lqPoint2D a = c->GetStart()->GetPoint2D(), b = c->GetEnd()->GetPoint2D();
    const int n = std::max(1, static_cast<int>(std::ceil(a.DistanceTo(b) / step)));
    for (int i = 0; i <= n; ++i) samples.push_back({a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n});
  }
  long lastX = 0, lastY = 0;
  bool have = false;
  for (const auto& s : samples) {
    const long ix = Cell(s.x), iy = Cell(s.y);
    if (have && ix == lastX && iy == lastY) continue;  // the ring of this cell is in already
    have = true;
    lastX = ix;
    lastY = iy;
    for (long dx = -1; dx <= 1; ++dx)
      for (long dy = -1; dy <= 1; ++dy) out.push_back(Key(ix + dx, iy + dy));
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

void GridBuckets::AddCurve(CGridCurve* c, std::size_t seq) {
  curveSeq[c] = seq;
  std::vector<std::int64_t>& cells = cellsOf[c];
  cells.clear();
  CurveCells(c, cells);
  for (auto k : cells) curves[k].push_back(c);
}

const std::vector<std::int64_t>& GridBuckets::CellsOf(const CGridCurve* c, std::vector<std::int64_t>& scratch) const {
  auto it = cellsOf.find(c);
  if (it != cellsOf.end()) return it->second;
  scratch.clear();
  CurveCells(c, scratch);
  return scratch;
}

void CurvePointIndex::Add(CGridCurve* c) {
  seq.emplace(c, seq.size());
  c->Watch();
  for (CNodePt* p : {c->GetStart(), c->GetEnd(), c->GetCentre()}) {
    if (!p) continue;
    p->Watch();
    std::vector<CGridCurve*>& cell = curves[KeyAt(p->Pos())];
    if (cell.empty() || cell.back() != c) cell.push_back(c);
  }
}

void CurvePointIndex::Near(const lqGeo::lqPoint3D& q, double dist, std::vector<CGridCurve*>& out) const {
  ForCellsNear(q, dist, [&](std::int64_t k) {
    auto it = curves.find(k);
    if (it != curves.end()) out.insert(out.end(), it->second.begin(), it->second.end());
  });
  std::sort(out.begin(), out.end(), [&](const CGridCurve* a, const CGridCurve* b) { return seq.at(a) < seq.at(b); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
}
