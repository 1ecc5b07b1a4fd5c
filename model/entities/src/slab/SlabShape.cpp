// The room's shape from its plan outline: rectangle (0.5 % on sides and diagonals), L shape,
// right angles only, other; point in the room; the corner nodes of the ring.
#include <cmath>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/PlanPolygon.h>
#include <lqGeo.h>
#include <slab/ZAVSlab.h>

namespace {

bool Agree(double a, double b) { return std::fabs(a - b) <= 0.005 * std::max(a, b); }

double Dist(const std::vector<double>& x, const std::vector<double>& y, size_t i, size_t j) {
  return std::hypot(x[j] - x[i], y[j] - y[i]);
}

// Sine of the turn between edge (i-1, i) and edge (i, i+1).
double TurnSine(const std::vector<double>& x, const std::vector<double>& y, size_t i) {
  const size_t n = x.size();
  const size_t p = (i + n - 1) % n, q = (i + 1) % n;
  const double ax = x[i] - x[p], ay = y[i] - y[p], bx = x[q] - x[i], by = y[q] - y[i];
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la == 0 || lb == 0) return 0;
  return (ax * by - ay * bx) / (la * lb);
}

bool AllRightAngles(const std::vector<double>& x, const std::vector<double>& y) {
  for (size_t i = 0; i < x.size(); ++i)
    if (std::fabs(std::fabs(TurnSine(x, y, i)) - 1.0) > 0.000001) return false;
  return true;
}

}  // namespace

int IsRectangle(std::vector<double> x, std::vector<double> y) {
  int n = static_cast<int>(x.size());
  if (n < 4) return 0;
  SimplifyPolygon(&n, x.data(), y.data(), 5);
  if (n != 4) return 0;
  x.resize(4), y.resize(4);
  return Agree(Dist(x, y, 0, 1), Dist(x, y, 2, 3)) && Agree(Dist(x, y, 1, 2), Dist(x, y, 3, 0)) &&
                 Agree(Dist(x, y, 0, 2), Dist(x, y, 1, 3))
             ? 1
             : 0;
}

int IsLShape(const std::vector<double>& x, const std::vector<double>& y) {
  return x.size() == 6 && AllRightAngles(x, y) ? 1 : 0;
}

int IsRectilinearPolygon(const std::vector<double>& x, const std::vector<double>& y) {
  return x.size() >= 3 && AllRightAngles(x, y) ? 1 : 0;
}

bool CZAVSlab::GetOutlineArrays(std::vector<double>& x, std::vector<double>& y) const {
  std::vector<m4vPoint2d> pts;
  x.clear(), y.clear();
  if (!GetOutlinePoints(pts)) return false;
  for (const m4vPoint2d& p : pts) x.push_back(p.x), y.push_back(p.y);
  return true;
}

int CZAVSlab::GetOutlineShape() const {
  std::vector<double> x, y;
  if (!GetOutlineArrays(x, y)) return 4;
  if (IsRectangle(x, y)) return 1;
  if (IsLShape(x, y)) return 2;
  if (IsRectilinearPolygon(x, y)) return 3;
  return 4;
}

int CZAVSlab::ContainsPoint(double px, double py) const {
  std::vector<m4vPoint2d> pts;
  if (!GetOutlinePoints(pts)) return 0;
  std::vector<lqGeo::lqPoint2D> poly;
  for (const m4vPoint2d& p : pts) poly.emplace_back(p.x, p.y);
  return lqGeo::lqMath::PolygonPtIn(lqGeo::lqPoint2D(px, py), poly, lqGeo::lqUtil::GetPrecision(),
                                    lqGeo::lqUtil::GetPrecision());
}

int FindParallelEdgePair(const std::vector<double>& x, const std::vector<double>& y) {
  const size_t n = x.size();
  if (n < 4) return 0;
  auto dir = [&](size_t i, double& dx, double& dy) {
    const size_t j = (i + 1) % n;
    dx = x[j] - x[i], dy = y[j] - y[i];
    const double l = std::hypot(dx, dy);
    if (l == 0) return false;
    dx /= l, dy /= l;
    return true;
  };
  for (size_t i = 0; i < n; ++i)
    for (size_t k = i + 2; k < n; ++k) {
      if ((k + 1) % n == i) continue;  // edges that share a point
      double ax, ay, bx, by;
      if (dir(i, ax, ay) && dir(k, bx, by) && std::fabs(ax * by - ay * bx) < 0.1) return 1;
    }
  return 0;
}

bool CZAVSlab::IsRectangular() const {
  std::vector<double> x, y;
  return GetOutlineArrays(x, y) && IsRectangle(x, y);
}

bool CZAVSlab::IsLShaped() const {
  std::vector<double> x, y;
  return GetOutlineArrays(x, y) && IsLShape(x, y);
}

bool CZAVSlab::IsRectilinear() const {
  std::vector<double> x, y;
  return GetOutlineArrays(x, y) && IsRectilinearPolygon(x, y);
}

bool CZAVSlab::HasParallelEdges() const {
  std::vector<double> x, y;
  return GetOutlineArrays(x, y) && FindParallelEdgePair(x, y);
}
