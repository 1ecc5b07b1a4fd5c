// The working polygons of a slab's layouts (the outline at slab level and the room polygon),
// their look-ups (extremes, nearest corner and edge) and the reference frame of a layout:
// base line, origin (kept relative to the slab's reference point) and box axes.
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <api/ModelAccess.h>
#include <core/PlanPolygon.h>
#include <definitions/DefinitionFrame.h>
#include <slab/SlabLayout.h>
#include <slab/ZAVSlab.h>

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kPlaneEdgeTol = 5.0;

m4vPoint3d ToPoint(const zavND::clsPoint3d& p) { return {p.x, p.y, p.z}; }
zavND::clsPoint3d ToRecord(double x, double y, double z) {
  zavND::clsPoint3d r;
  r.x = x, r.y = y, r.z = z;
  return r;
}

double PlanDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Distance of a plan point from the segment a-b (the nearer end beyond its ends).
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return PlanDistance(px, py, ax + t * dx, ay + t * dy);
}

double ZOn(const SlabLayoutPoints& poly, double x, double y) {
  if (poly.count <= 0) return 0.0;
  double z = poly.z[0];
  PlaneElevationAt(poly.count, poly.x.data(), poly.y.data(), poly.z.data(), x, y, kPlaneEdgeTol, z);
  return z;
}

}  // namespace

bool PlaneElevationAt(int n, const double* x, const double* y, const double* z, double px, double py,
                      double edgeTol, double& elevation) {
  auto edge = [&](int i) {
    const int j = (i + 1) % n;
    return m4vVector3d(x[j] - x[i], y[j] - y[i], z[j] - z[i]);
  };
  for (int i = 0; i < n; ++i) {
    const m4vVector3d a = edge(i);
    if (a.Length() < edgeTol) continue;
    for (int k = i + 1; k < n; ++k) {
      const m4vVector3d b = edge(k);
      if (b.Length() < edgeTol) continue;
      const m4vVector3d normal = a.CrossProduct(b);
      if (normal.Length() < 1e-6 * a.Length() * b.Length()) continue;  // parallel
      if (std::fabs(normal.z) < 1e-9 * normal.Length()) return false;  // a vertical plane
      elevation = z[i] - (normal.x * (px - x[i]) + normal.y * (py - y[i])) / normal.z;
      return true;
    }
    return false;
  }
  return false;
}

// ---------------------------------------------------------------- the working polygons

bool CZAVSlab::IsLayoutStale(int level) const {
  if (level == 0) return !layoutPolygon_.present;
  if (level == 1) return !layoutOutline_.present;
  return true;
}

void CZAVSlab::ClearLayoutArrays() {
  layoutOutline_.Release();
  layoutPolygon_.Release();
}

void CZAVSlab::GetOutlineWithLevel(std::vector<m4vPoint3d>& out, int arcPoints, int simplify) const {
  GetOutline3D(out, arcPoints, simplify);
  if (out.empty()) return;
  int global = 0;
  if (GetArrangePreviewFlag()) GetGlobalZOffset(global);
  const CZAVBzcInfo* floor = GetStdFloorInfo();
  const double shift = global + (floor ? floor->GetHeight() : 0) - rec_.CC;
  for (m4vPoint3d& p : out) p.z += shift;
}

int CZAVSlab::LayOutBoxes(int level, int refresh, int arcPoints, int simplify) {
  if (!IsLayoutStale(level) && refresh != 1) return 1;
  ClearLayoutArrays();
  int capacity = 8 * static_cast<int>(rec_.GridIndices.size());
  for (int g : rec_.GridIndices)
    if (const CZAVGrid* grid = CZAVGrid::Cast(GetEntityByIndexInOwnerDb(this, g)); grid && grid->IsArc()) capacity += 36;
  std::vector<m4vPoint3d> outline;
  GetOutlineWithLevel(outline, arcPoints, simplify);
  // The capacity bounds what the layouts may write; an outline beyond it is refused.
  if (static_cast<int>(outline.size()) > capacity) return 0;
  layoutOutline_.Allocate(capacity);
  for (const m4vPoint3d& p : outline) {
    const size_t i = static_cast<size_t>(layoutOutline_.count++);
    layoutOutline_.x[i] = p.x, layoutOutline_.y[i] = p.y, layoutOutline_.z[i] = p.z;
  }
  if (level != 0) return 1;
  std::vector<double> x, y, z;
  int count = 0;
  RoomOutlineWideSections = 1;
  const int built = BuildGridPolygon(layoutOutline_, count, x, y, z, simplify);
  RoomOutlineWideSections = 0;
  if (!built || count > capacity) {
    ClearLayoutArrays();
    return 0;
  }
  layoutPolygon_.Allocate(capacity);
  std::copy(x.begin(), x.end(), layoutPolygon_.x.begin());
  std::copy(y.begin(), y.end(), layoutPolygon_.y.begin());
  std::copy(z.begin(), z.end(), layoutPolygon_.z.begin());
  layoutPolygon_.count = count;
  return 1;
}

int CZAVSlab::BuildGridPolygon(const SlabLayoutPoints& outline, int& count, std::vector<double>& x,
                               std::vector<double>& y, std::vector<double>& z, int simplify) const {
  count = BuildRoomPolygon(1, static_cast<int>(rec_.GridIndices.size()), rec_.GridIndices.data(), x, y,
                           GetStdFloorInfo());
  if (count <= 2) return count = 0;
  if (simplify) {
    SimplifyPolygon(&count, x.data(), y.data(), 5);
    if (count <= 2) return count = 0;
    x.resize(static_cast<size_t>(count)), y.resize(static_cast<size_t>(count));
  }
  z.assign(static_cast<size_t>(count), 0.0);
  for (int i = 0; i < count; ++i) z[static_cast<size_t>(i)] = ZOn(outline, x[static_cast<size_t>(i)], y[static_cast<size_t>(i)]);
  return 1;
}

int CZAVSlab::GetGridPolygon(int& count, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) const {
  std::vector<m4vPoint3d> pts;
  GetOutlineWithLevel(pts, 1, 1);
  SlabLayoutPoints outline;
  outline.Allocate(static_cast<int>(pts.size()));
  for (const m4vPoint3d& p : pts) {
    const size_t i = static_cast<size_t>(outline.count++);
    outline.x[i] = p.x, outline.y[i] = p.y, outline.z[i] = p.z;
  }
  return BuildGridPolygon(outline, count, x, y, z, 1);
}

int CZAVSlab::CopyLayoutPolygon(std::vector<m4vPoint3d>& out, int level) {
  out.clear();
  const int built = LayOutBoxes(level, 0, 1, 1);
  const SlabLayoutPoints& src = level == 0 ? layoutPolygon_ : layoutOutline_;
  for (int i = 0; built && i < src.count; ++i) {
    const size_t k = static_cast<size_t>(i);
    out.emplace_back(src.x[k], src.y[k], src.z[k]);
  }
  return built;
}

int CZAVSlab::GetLayoutPoints(std::vector<m4vPoint3d>& out, int level, int refresh, int arcPoints, int simplify) {
  out.clear();
  const int built = LayOutBoxes(level, refresh, arcPoints, simplify);
  for (int i = 0; built && i < layoutOutline_.count; ++i) {
    const size_t k = static_cast<size_t>(i);
    out.emplace_back(layoutOutline_.x[k], layoutOutline_.y[k], layoutOutline_.z[k]);
  }
  return built ? static_cast<int>(out.size()) : 0;
}

// ---------------------------------------------------------------- look-ups

void CZAVSlab::GetPolygonExtremes(m4vPoint3d& low, m4vPoint3d& high) const {
  const SlabLayoutPoints& p = layoutPolygon_;
  if (p.count <= 0) return;
  low = high = m4vPoint3d(p.x[0], p.y[0], p.z[0]);
  for (int i = 1; i < p.count; ++i) {
    const size_t k = static_cast<size_t>(i);
    const m4vPoint3d v(p.x[k], p.y[k], p.z[k]);
    if (std::fabs(v.x - low.x) < 0.01 ? v.y < low.y : v.x < low.x) low = v;
    if (std::fabs(v.x - high.x) < 0.01 ? v.y < high.y : v.x > high.x) high = v;
  }
}

m4vPoint2d CZAVSlab::NearestPolygonCorner(const m4vPoint2d& point) const {
  const SlabLayoutPoints& p = layoutPolygon_;
  m4vPoint2d best = point;
  double bestD = 0;
  for (int i = 0; i < p.count; ++i) {
    const size_t k = static_cast<size_t>(i);
    const double d = PlanDistance(point.x, point.y, p.x[k], p.y[k]);
    if (i == 0 || d < bestD) bestD = d, best = m4vPoint2d(p.x[k], p.y[k]);
  }
  return best;
}

m4vPoint2d NearestOutlineCorner(const CZAVSlab* slab, const m4vPoint2d& point, int& index) {
  index = -1;
  if (!slab) return point;
  const SlabLayoutPoints& p = slab->GetLayoutPolygon();
  double cx, cy;
  slab->GetInsidePoint(cx, cy);
  double bestD = 0, bestC = 0;
  for (int i = 0; i < p.count; ++i) {
    const size_t k = static_cast<size_t>(i);
    const double d = PlanDistance(point.x, point.y, p.x[k], p.y[k]);
    const double c = PlanDistance(cx, cy, p.x[k], p.y[k]);
    if (i == 0 || (std::fabs(d - bestD) < 0.001 ? c < bestC : d < bestD)) index = i, bestD = d, bestC = c;
  }
  if (index < 0) return point;
  return {p.x[static_cast<size_t>(index)], p.y[static_cast<size_t>(index)]};
}

bool CZAVSlab::FindNearestOutlineEdge(const m4vPoint3d& point, m4vPoint3d& first, m4vPoint3d& second, int mode) const {
  std::vector<double> x, y, z;
  int n = 0;
  if (mode == 1) {
    GetGridPolygon(n, x, y, z);
  } else {
    std::vector<m4vPoint3d> pts;
    GetOutlineWithLevel(pts, 1, 1);
    for (const m4vPoint3d& p : pts) x.push_back(p.x), y.push_back(p.y), z.push_back(p.z);
    n = static_cast<int>(pts.size());
  }
  if (n < 2) return false;
  int best = -1;
  double bestD = 0;
  for (int i = 0; i < n; ++i) {
    const size_t a = static_cast<size_t>(i), b = static_cast<size_t>((i + 1) % n);
    const double d = SegmentDistance(point.x, point.y, x[a], y[a], x[b], y[b]);
    if (best < 0 || d < bestD) best = i, bestD = d;
  }
  const size_t a = static_cast<size_t>(best), b = static_cast<size_t>((best + 1) % n);
  first = m4vPoint3d(x[a], y[a], z[a]);
  second = m4vPoint3d(x[b], y[b], z[b]);
  return true;
}

void CZAVSlab::SetLayoutPoints(const m4vPoint3d& point, int mode) {
  m4vPoint3d a, b;
  if (!FindNearestOutlineEdge(point, a, b, mode)) return;
  SetPtBeg(a);
  SetPtEnd(b);
}

bool CZAVSlab::FindNearestCorner(const m4vPoint3d& point, m4vPoint3d& out) const {
  std::vector<double> x, y, z;
  int n = 0;
  if (!GetGridPolygon(n, x, y, z)) return false;
  double bestD = 0;
  for (int i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    const double d = PlanDistance(point.x, point.y, x[k], y[k]);
    if (i == 0 || d < bestD) bestD = d, out = m4vPoint3d(x[k], y[k], z[k]);
  }
  return true;
}

void CZAVSlab::SetBoxOriginNear(const m4vPoint3d& point) {
  m4vPoint3d corner;
  if (FindNearestCorner(point, corner)) SetBoxOrigin(corner);
}

// ---------------------------------------------------------------- the reference frame

void CZAVSlab::SetBatchLayoutStart() {
  if (!LayOutBoxes(0, 0, 1, 1)) return;
  m4vPoint3d low, high;
  GetPolygonExtremes(low, high);
  SetBoxOrigin(batchReverse_ ? high : low);
  const double a = batchAngle_ * kPi / 180.0;
  m4vPoint3d end(low.x + 10000.0 * std::cos(a), low.y + 10000.0 * std::sin(a), low.z);
  end.z = low.z;
  PlaneElevationAt(layoutPolygon_.count, layoutPolygon_.x.data(), layoutPolygon_.y.data(), layoutPolygon_.z.data(),
                   end.x, end.y, kPlaneEdgeTol, end.z);
  SetPtBeg(low);
  SetPtEnd(end);
  UpdateBoxAxes();
}

int CZAVSlab::UpdateBoxAxes() {
  m4vVector3d xAxis, yAxis;
  const int ok = ComputeBoxAxes(xAxis, yAxis);
  // Stored even when unusable: the irregular layout then lays nothing.
  rec_.BoxXAxis = ToRecord(xAxis.x, xAxis.y, xAxis.z);
  rec_.BoxYAxis = ToRecord(yAxis.x, yAxis.y, yAxis.z);
  return ok;
}

int CZAVSlab::ComputeBoxAxes(m4vVector3d& xAxis, m4vVector3d& yAxis) {
  const m4vPoint3d o = ToPoint(rec_.BoxOrigin), a = ToPoint(rec_.PtBeg), b = ToPoint(rec_.PtEnd);
  const bool awayFromBegin = o.DistanceTo(b) > o.DistanceTo(a);
  xAxis = awayFromBegin ? b - a : a - b;
  const SlabLayoutPoints& plane = layoutPolygon_.present ? layoutPolygon_ : layoutOutline_;
  insideZ_ = ZOn(plane, rec_.Xc, rec_.Yc);
  const m4vPoint3d c(rec_.Xc, rec_.Yc, insideZ_);
  const m4vVector3d ab = b - a;
  const double l2 = ab.LengthSqrd();
  const m4vPoint3d foot = l2 > 0 ? a + ab * ((c - a).DotProduct(ab) / l2) : a;
  yAxis = awayFromBegin ? c - foot : foot - c;
  rec_.BoxOrigin = ToRecord(o.x - rec_.Xc, o.y - rec_.Yc, o.z);
  if (xAxis.Length() < 0.001) return 0;
  xAxis.Normalize();
  if (yAxis.Length() < 0.001) return 0;
  yAxis.Normalize();
  return 1;
}

// Writes the elevation back into the stored origin as well.
m4vPoint3d CZAVSlab::GetAbsoluteOrigin() {
  const double x = rec_.BoxOrigin.x + rec_.Xc, y = rec_.BoxOrigin.y + rec_.Yc;
  SlabLayoutPoints outline;
  const SlabLayoutPoints* plane = &layoutOutline_;
  if (!layoutOutline_.present) {
    std::vector<m4vPoint3d> pts;
    GetOutlineWithLevel(pts, 1, 1);
    outline.Allocate(static_cast<int>(pts.size()));
    for (const m4vPoint3d& p : pts) {
      const size_t i = static_cast<size_t>(outline.count++);
      outline.x[i] = p.x, outline.y[i] = p.y, outline.z[i] = p.z;
    }
    plane = &outline;
  }
  rec_.BoxOrigin.z = ZOn(*plane, x, y);
  return {x, y, rec_.BoxOrigin.z};
}

int CZAVSlab::GetLayoutFrame(m4vMatrix3d& toLocal, m4vMatrix3d& toWorld, const m4vVector3d& xAxis,
                             const m4vVector3d& yAxis) {
  const m4vPoint3d origin = GetAbsoluteOrigin();
  toLocal.Initialize();
  toLocal.Translate(m4vPoint3d::ORIGIN - origin);
  m4vMatrix3d tilt;
  tilt.Rotate(xAxis.CrossProduct(yAxis), m4vVector3d::UNIT_Z, xAxis);
  toLocal *= tilt;
  m4vVector3d turned = xAxis;
  turned.TransformBy(tilt);
  toLocal.Rotate(turned, m4vVector3d::UNIT_X, m4vVector3d::UNIT_Z);
  toWorld = toLocal.Inverse();
  return 1;
}

void CZAVSlab::GetLocalExtents(const m4vMatrix3d& toLocal, std::vector<m4vPoint3d>& out, double& left, double& right,
                               double& top, double& bottom) {
  m4vPoint3d o = GetAbsoluteOrigin();
  o.TransformBy(toLocal);
  double xmin = o.x, xmax = o.x, ymin = o.y, ymax = o.y;
  for (int i = 0; i < layoutOutline_.count; ++i) {
    const size_t k = static_cast<size_t>(i);
    m4vPoint3d p(layoutOutline_.x[k], layoutOutline_.y[k], layoutOutline_.z[k]);
    p.TransformBy(toLocal);
    if (i == 0) xmin = xmax = p.x, ymin = ymax = p.y;
    xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x), ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  }
  left = std::fabs(o.x - xmin), right = std::fabs(xmax - o.x), top = std::fabs(ymax - o.y), bottom = std::fabs(o.y - ymin);
  out.clear();
  for (int i = 0; i < layoutPolygon_.count; ++i) {
    const size_t k = static_cast<size_t>(i);
    m4vPoint3d p(layoutPolygon_.x[k], layoutPolygon_.y[k], layoutPolygon_.z[k]);
    out.push_back(p.TransformBy(toLocal));
  }
}

// ---------------------------------------------------------------- reference values

void CZAVSlab::SetPtBeg(const m4vPoint3d& p) { rec_.PtBeg = ToRecord(p.x, p.y, p.z); }
void CZAVSlab::SetPtEnd(const m4vPoint3d& p) { rec_.PtEnd = ToRecord(p.x, p.y, p.z); }
m4vPoint3d CZAVSlab::GetPtBeg() const { return ToPoint(rec_.PtBeg); }
m4vPoint3d CZAVSlab::GetPtEnd() const { return ToPoint(rec_.PtEnd); }
void CZAVSlab::SetBoxOrigin(const m4vPoint3d& p) { rec_.BoxOrigin = ToRecord(p.x, p.y, p.z); }
m4vPoint3d CZAVSlab::GetBoxOrigin() const { return ToPoint(rec_.BoxOrigin); }
void CZAVSlab::SetBoxXAxis(const m4vVector3d& v) { rec_.BoxXAxis = ToRecord(v.x, v.y, v.z); }
void CZAVSlab::SetBoxYAxis(const m4vVector3d& v) { rec_.BoxYAxis = ToRecord(v.x, v.y, v.z); }
m4vVector3d CZAVSlab::GetBoxXAxis() const { return {rec_.BoxXAxis.x, rec_.BoxXAxis.y, rec_.BoxXAxis.z}; }
m4vVector3d CZAVSlab::GetBoxYAxis() const { return {rec_.BoxYAxis.x, rec_.BoxYAxis.y, rec_.BoxYAxis.z}; }
