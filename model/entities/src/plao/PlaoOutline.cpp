// Cantilever slab: its plan outline from the definition, the grid line and the placement, the
// heights of a slab next to a sloping room slab, and the centroid.
#include <algorithm>
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <core/SlabGeneration.h>
#include <plao/ZAVPlao.h>
#include <plao/ZAVPlaoDef.h>
#include <slab/ZAVSlab.h>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kChordDegrees = 7.5;
constexpr int kEavesKind = 3;
constexpr int kNoOutlineSection = 99;
constexpr double kPlaneEdgeTolerance = 50.0;

// The grid line's length: straight from its end points, an arc from its angle span.
double GridLength(const CZAVGrid* g) {
  double a, b, r, c, d;
  g->GetGeometry(a, b, r, c, d);
  if (r == 0) return std::hypot(c - a, d - b);
  const double span = (c >= d ? d + 360 : d) - c;
  return span * r * 0.0174533;
}

// Height at (x, y) of the plane through a room slab's outline: two non-parallel edges of at
// least 50 mm span it; without them the first vertex's height.
double PlaneHeight(const std::vector<m4vPoint3d>& ring, double x, double y) {
  const size_t n = ring.size();
  const m4vPoint3d& p0 = ring.front();
  std::vector<m4vVector3d> edges;
  for (size_t i = 0; i < n; ++i) {
    const m4vPoint3d& a = ring[i];
    const m4vPoint3d& b = ring[(i + 1) % n];
    const m4vVector3d e(b.x - a.x, b.y - a.y, b.z - a.z);
    if (std::hypot(e.x, e.y) >= kPlaneEdgeTolerance) edges.push_back(e);
  }
  for (size_t i = 0; i < edges.size(); ++i)
    for (size_t j = i + 1; j < edges.size(); ++j) {
      const m4vVector3d& u = edges[i];
      const m4vVector3d& v = edges[j];
      const double nx = u.y * v.z - u.z * v.y, ny = u.z * v.x - u.x * v.z, nz = u.x * v.y - u.y * v.x;
      if (std::fabs(nz) < 1e-6 * std::hypot(u.x, u.y) * std::hypot(v.x, v.y)) continue;  // parallel in plan
      return p0.z - (nx * (x - p0.x) + ny * (y - p0.y)) / nz;
    }
  return p0.z;
}

// The first room slab of the storey bounded by the grid line, in group order.
const CZAVSlab* AdjacentRoomSlab(const CZAVPlao* plao) {
  CZAVBzcInfo* floor = plao->GetStdFloorInfo();
  m4vDbGroup* group = floor ? floor->GetGroup(65) : nullptr;
  if (!group || !plao->database()) return nullptr;
  const int grid = plao->GetGridIndex();
  for (const m4vUniqueID& uid : group->zIds()) {
    const CZAVSlab* slab = CZAVSlab::Cast(plao->database()->GetBlocktable()->GetBlock(uid));
    if (!slab) continue;
    const std::vector<int>& grids = slab->GetOutlineGridList();
    if (std::find(grids.begin(), grids.end(), grid) != grids.end()) return slab;
  }
  return nullptr;
}

}  // namespace

bool CZAVPlao::GetOutline(int, int& count, double* x, double* y, double* z) const {
  const CZAVPlaoDef* def = GetDef();
  const CZAVGrid* grid = GetGrid();
  if (!def || !grid) return false;
  const double w = def->GetWidth(), H = def->GetLength();
  const double s = rec_.DR >= 0 ? 1.0 : -1.0;
  const double L = GridLength(grid);
  double c = rec_.EC > 0 ? rec_.EC + w / 2 : rec_.EC < 0 ? L + rec_.EC - w / 2 : L / 2;
  c = std::trunc(c);
  double ax, ay, R, a1, a2;
  grid->GetGeometry(ax, ay, R, a1, a2);
  const bool writes = x && y && z;
  if (R == 0 || def->GetSectionKind() == kNoOutlineSection) {
    if (def->GetSectionKind() == kNoOutlineSection) {
      count = 0;
      return true;
    }
    count = 4;
    if (!writes) return true;
    // Straight: (ax, ay) start, (a1, a2) end.
    double x1 = ax, y1 = ay, x2 = a1, y2 = a2;
    const double len = std::hypot(x2 - x1, y2 - y1);
    const double dx = len > 0 ? (x2 - x1) / len : 1.0, dy = len > 0 ? (y2 - y1) / len : 0.0;
    if (def->GetCategory() == kEavesKind) {
      if (const int f = grid->GetMaxMemberHalfWidth(static_cast<int>(s))) {
        // Both ends move to the members' outer face on the slab's side.
        const double theta = std::atan2(y2 - y1, x2 - x1) + s * kPi / 2;
        x1 += f * std::cos(theta), y1 += f * std::sin(theta);
        x2 += f * std::cos(theta), y2 += f * std::sin(theta);
      }
    }
    const double from = w == 0 ? 0 : c - w / 2, to = w == 0 ? L : c + w / 2;
    const double nx = -H * s * dy, ny = H * s * dx;
    const double vx[4] = {x1 + from * dx, x1 + to * dx, x1 + to * dx + nx, x1 + from * dx + nx};
    const double vy[4] = {y1 + from * dy, y1 + to * dy, y1 + to * dy + ny, y1 + from * dy + ny};
    for (int i = 0; i < 4; ++i) x[i] = vx[i], y[i] = vy[i];
  } else {
    double R1 = R;
    if (def->GetCategory() == kEavesKind)
      if (const int f = grid->GetMaxMemberHalfWidth(static_cast<int>(s))) R1 = R + s * f;
    const double R2 = R1 + s * H;
    if (a1 > a2) a2 += 360;
    double t1 = a1, t2 = a2;
    if (w != 0) {
      t1 = a1 + static_cast<float>(c - w / 2) / R * 180 / kPi;
      t2 = a1 + static_cast<float>(c + w / 2) / R * 180 / kPi;
    }
    const int n = std::max(1, static_cast<int>((t2 - t1) / kChordDegrees));
    count = 2 * n + 2;
    if (!writes) return true;
    int k = 0;
    auto at = [&](double deg, double radius) {
      x[k] = ax + radius * std::cos(deg * kPi / 180);
      y[k] = ay + radius * std::sin(deg * kPi / 180);
      ++k;
    };
    for (int i = 1; i <= n; ++i) at(t1 + (i - 1) * kChordDegrees, R1);
    at(t2, R1);
    for (int j = 1; j <= n; ++j) at(t2 - (j - 1) * kChordDegrees, R2);
    at(t1, R2);
  }
  for (int i = 0; i < count; ++i) z[i] = -rec_.EZ;
  if (rec_.EZ != 0) return true;
  const CZAVSlab* room = AdjacentRoomSlab(this);
  std::vector<m4vPoint3d> ring;
  if (!room || !room->GetOutline3D(ring, 1, 1) || ring.empty()) return true;
  for (int i = 0; i < count; ++i) z[i] = PlaneHeight(ring, x[i], y[i]);
  return true;
}

double CZAVPlao::GetWidthOrGridLength() const {
  const int w = GetDefWidth();
  if (w != 0) return w;
  const CZAVGrid* grid = GetGrid();
  return grid ? GridLength(grid) : 0.0;
}

bool CZAVPlao::GetCentroid(double& cx, double& cy) const {
  int count = 0;
  if (!GetOutline(0, count, nullptr, nullptr, nullptr) || count <= 0) return false;
  std::vector<double> x(count), y(count), z(count);
  if (!GetOutline(0, count, x.data(), y.data(), z.data())) return false;
  PolygonCentroid(count, x.data(), y.data(), cx, cy);
  return true;
}

bool CZAVPlao::IsSteelSlabAcrossGrid(int deckAngle) const {
  const CZAVGrid* grid = GetGrid();
  if (!IsLiveBlock(grid)) return false;
  const int sum = ((grid->GetAngleDegrees() + deckAngle) % 360 + 360) % 360;
  return std::abs(sum - 90) <= 5 || std::abs(sum - 270) <= 5;
}

bool CZAVPlao::GetPlaoSpanOnGrid(const CZAVGrid* grid, int ec, int w, m4vPoint2d& start, m4vPoint2d& end) {
  if (!grid) return false;
  double x1, y1, z1, x2, y2, z2;
  grid->GetNode1XYEon(x1, y1, z1);
  grid->GetNode2XYEon(x2, y2, z2);
  if (w == 0) {
    start = m4vPoint2d(x1, y1), end = m4vPoint2d(x2, y2);
    return true;
  }
  if (grid->IsArc()) return true;
  const double L = std::hypot(x2 - x1, y2 - y1), phi = grid->GetAngle();
  const double ux = std::cos(phi), uy = std::sin(phi);
  double s;
  if (ec == 0) s = L / 2 - w / 2.0;
  else if (ec == 1) s = 0;
  else if (ec == -1) s = L - w;
  else if (ec > 1) s = ec;
  else s = L - w - std::abs(ec);
  start = m4vPoint2d(x1 + s * ux, y1 + s * uy);
  end = m4vPoint2d(x1 + (s + w) * ux, y1 + (s + w) * uy);
  return true;
}

bool CZAVPlao::GetSpan(m4vPoint2d& start, m4vPoint2d& end) const {
  return GetPlaoSpanOnGrid(GetGrid(), rec_.EC, GetDefWidth(), start, end);
}

void CZAVPlao::GetVerticalExtent(int& top, int& bottom) const {
  top = bottom = 0;
  if (const CZAVPlaoDef* def = GetDef()) def->GetVerticalOffsets(GetThickness(), top, bottom);
}
