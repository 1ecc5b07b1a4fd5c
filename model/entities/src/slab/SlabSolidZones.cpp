// Solid zones at corner columns: around a column that stands on a corner of the room no boxes
// are laid. The zone is a rectangle of the slab's solid-zone sizes on the corner, or, for a
// column with a cap, the larger of the cap and a rectangle reaching the sizes past the
// nearest corner. The zones are cut out of the layout polygon before boxes are fitted.
#include <cmath>
#include <limits>

#include <Geo.h>
#include <ZAVNode.h>
#include <column/ZAVColumn.h>
#include <slab/SlabLayout.h>
#include <slab/ZAVSlab.h>

namespace {

// An outline vertex and a node count as one within this plan distance.
constexpr double kOnNode = 1.0;
constexpr double kCornerTolerance = 5.0;
constexpr double kDifferenceTolerance = 0.01;
constexpr double kPlaneEdgeTolerance = 5.0;
constexpr int kSimpleOutline = 10001;

double PlanDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double Area(const std::vector<m4vPoint2d>& p) {
  double a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) a += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
  return std::fabs(a) / 2;
}

// Plan polygons minus the zones: the pieces of the first polygon outside every zone.
std::vector<std::vector<m4vPoint2d>> Subtract(const SlabLayoutPoints& polygon,
                                              const std::vector<std::vector<m4vPoint2d>>& zones) {
  // 1-based arrays of the region routine: the subject first, then the zones.
  std::vector<int> cnt{0}, kind{0};
  std::vector<double> x{0}, y{0};
  cnt.push_back(polygon.count);
  kind.push_back(kSimpleOutline);
  x.insert(x.end(), polygon.x.begin(), polygon.x.begin() + polygon.count);
  y.insert(y.end(), polygon.y.begin(), polygon.y.begin() + polygon.count);
  for (const auto& z : zones) {
    cnt.push_back(static_cast<int>(z.size()));
    kind.push_back(kSimpleOutline);
    for (const m4vPoint2d& p : z) x.push_back(p.x), y.push_back(p.y);
  }
  constexpr int kCapLoops = 1000;
  const int capPts = 4 * static_cast<int>(x.size()) + 1000;
  std::vector<int> outCnt(kCapLoops + 1), outKind(kCapLoops + 1);
  std::vector<double> ox(static_cast<size_t>(capPts) + 1), oy(static_cast<size_t>(capPts) + 1);
  int nOut = 0;
  const int loops = geonewmianjianmianzcx(kDifferenceTolerance, 1, static_cast<int>(cnt.size()) - 1, cnt.data(),
                                          kind.data(), x.data(), y.data(), &nOut, outCnt.data(), outKind.data(),
                                          ox.data(), oy.data(), kCapLoops, capPts);
  std::vector<std::vector<m4vPoint2d>> pieces;
  for (int k = 1, at = 1; k <= loops; at += outCnt[k], ++k) {
    // Holes (a zone inside the room without touching its edge) belong to the piece before them.
    if (outKind[k] == 12332) continue;
    std::vector<m4vPoint2d> piece;
    for (int i = 0; i < outCnt[k]; ++i) piece.emplace_back(ox[at + i], oy[at + i]);
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

// The piece with every point's z on the plane of the polygon; false when no plane is found.
bool LiftOntoPlane(const SlabLayoutPoints& polygon, const std::vector<m4vPoint2d>& piece,
                   std::vector<m4vPoint3d>& out) {
  out.clear();
  for (const m4vPoint2d& p : piece) {
    double z = 0;
    if (!PlaneElevationAt(polygon.count, polygon.x.data(), polygon.y.data(), polygon.z.data(), p.x, p.y,
                          kPlaneEdgeTolerance, z))
      return false;
    out.emplace_back(p.x, p.y, z);
  }
  return true;
}

}  // namespace

void MakeSolidRect(const m4vPoint2d& centre, const m4vVector3d& X, const m4vVector3d& Y, double hx, double hy,
                   m4vPoint2d out[4]) {
  out[0] = m4vPoint2d(centre.x - X.x * hx + Y.x * hy, centre.y - X.y * hx + Y.y * hy);
  out[1] = m4vPoint2d(out[0].x - Y.x * 2 * hy, out[0].y - Y.y * 2 * hy);
  out[2] = m4vPoint2d(out[1].x + X.x * 2 * hx, out[1].y + X.y * 2 * hx);
  out[3] = m4vPoint2d(out[2].x + Y.x * 2 * hy, out[2].y + Y.y * 2 * hy);
}

void CZAVSlab::FindCornerColumns(int count, const double* x, const double* y, std::vector<int>& flags,
                                 std::vector<CZAVColumn*>& columns) const {
  flags.assign(static_cast<size_t>(std::max(count, 0)), 0);
  columns.assign(flags.size(), nullptr);
  std::vector<CZAVNode*> all, corners;
  GetRoomCorners(all, corners, kCornerTolerance);
  for (const CZAVNode* node : all) {
    double nx, ny;
    node->GetXY(nx, ny);
    for (int i = 0; i < count; ++i) {
      if (PlanDistance(x[i], y[i], nx, ny) > kOnNode) continue;
      std::vector<CZAVEntity*> attached;
      node->GetConnectedEntities(11, attached);
      if (!attached.empty()) {
        flags[static_cast<size_t>(i)] = 1;
        columns[static_cast<size_t>(i)] = CZAVColumn::Cast(attached.front());
      }
      break;
    }
  }
}

int CZAVSlab::CutSolidZones(const m4vVector3d& X, const m4vVector3d& Y,
                            std::vector<std::vector<m4vPoint3d>>* otherPieces) {
  if (otherPieces) otherPieces->clear();
  SlabLayoutPoints& polygon = layoutPolygon_;
  if (!polygon.present || polygon.count < 3) return 0;
  std::vector<int> flags;
  std::vector<CZAVColumn*> columns;
  FindCornerColumns(layoutOutline_.count, layoutOutline_.x.data(), layoutOutline_.y.data(), flags, columns);
  const double sx = rec_.BoxEdgeX, sy = rec_.BoxEdgeY;
  std::vector<std::vector<m4vPoint2d>> zones;
  for (size_t i = 0; i < flags.size(); ++i) {
    const CZAVColumn* column = columns[i];
    double cx, cy;
    if (!flags[i] || !column || !column->GetCentre(cx, cy)) continue;
    std::vector<m4vPoint2d> zone = column->GetCapOutline();
    m4vPoint2d rect[4];
    if (!zone.empty()) {
      double ra = 0;
      if (sx + sy > 0) {
        const m4vPoint2d K = NearestPolygonCorner(m4vPoint2d(cx, cy));
        const double hx = std::fabs(cx - K.x) + sx, hy = std::fabs(cy - K.y) + sy;
        ra = 4 * hx * hy;
        MakeSolidRect(m4vPoint2d(cx, cy), X, Y, hx, hy, rect);
      }
      double capLength, capWidth;
      column->GetCapSize(capLength, capWidth);
      if (ra > capLength * capWidth) zone.assign(rect, rect + 4);
    } else {
      if (sx + sy < 1) continue;
      MakeSolidRect(NearestPolygonCorner(m4vPoint2d(cx, cy)), X, Y, sx, sy, rect);
      zone.assign(rect, rect + 4);
    }
    if (!zone.empty() && Area(zone) > 0) zones.push_back(std::move(zone));
  }
  if (zones.empty()) return 0;
  const std::vector<std::vector<m4vPoint2d>> pieces = Subtract(polygon, zones);
  if (pieces.empty()) return 0;
  // Every piece takes its z from the old polygon's plane before the polygon is replaced.
  std::vector<std::vector<m4vPoint3d>> lifted(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i)
    if (!LiftOntoPlane(polygon, pieces[i], lifted[i])) return 0;
  const int n = static_cast<int>(lifted.front().size());
  if (n > polygon.capacity) {
    polygon.capacity = n;
    polygon.x.resize(static_cast<size_t>(n)), polygon.y.resize(static_cast<size_t>(n)), polygon.z.resize(static_cast<size_t>(n));
  }
  for (int i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    polygon.x[k] = lifted.front()[k].x, polygon.y[k] = lifted.front()[k].y, polygon.z[k] = lifted.front()[k].z;
  }
  polygon.count = n;
  // Where the zones split the room, the further pieces are handed back, so that a layout can lay
  // boxes in every piece instead of dropping them without a word.
  if (otherPieces) otherPieces->assign(lifted.begin() + 1, lifted.end());
  return static_cast<int>(pieces.size());
}

int CZAVSlab::FindNearestCornerColumn(const m4vPoint3d& point, m4vPoint3d& centre, CZAVColumn*& column) const {
  column = nullptr;
  std::vector<CZAVNode*> all, corners;
  GetRoomCorners(all, corners, kCornerTolerance);
  double best = std::numeric_limits<double>::max();
  for (const CZAVNode* node : corners) {
    CZAVColumn* c = CZAVColumn::Cast(node->GetColumn());
    double cx, cy;
    if (!c || !c->GetCentre(cx, cy)) continue;
    if (const double d = PlanDistance(cx, cy, point.x, point.y); d < best) {
      best = d;
      column = c;
      centre = m4vPoint3d(cx, cy, point.z);
    }
  }
  return column ? 1 : 0;
}

int CZAVSlab::FitNearestColumnCap(const m4vPoint3d& point) const {
  std::vector<m4vPoint2d> outline;
  m4vPoint3d centre;
  CZAVColumn* column = nullptr;
  if (!GetOutlinePoints(outline) || !FindNearestCornerColumn(point, centre, column)) return 0;
  std::vector<double> x, y;
  for (const m4vPoint2d& p : outline) x.push_back(p.x), y.push_back(p.y);
  return column->FitCapToOutline(static_cast<int>(outline.size()), x.data(), y.data());
}
