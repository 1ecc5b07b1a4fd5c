// Hollow-slab boxes at the room polygon: a box with corners outside is dropped or shortened
// to end at the polygon, its shortened length rounded down to an allowed partial box.
#include <algorithm>
#include <cmath>
#include <functional>

#include <common/SegmentCrossing.h>
#include <slab/ZAVSlab.h>

namespace {

constexpr double kCrossTolerance = 5.0;

// The first polygon edge that the box edge from `from` (inside) towards `to` crosses; the
// crossing takes the z of `from`.
bool CrossPolygon(const std::vector<m4vPoint3d>& polygon, const m4vPoint3d& from, const m4vPoint3d& to,
                  m4vPoint3d& at) {
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    int fa, fb;
    m4vPoint3d p;
    if (!zavgeom::IntersectSegmentLine(from, to, polygon[i], polygon[(i + 1) % n], kCrossTolerance, p, fa, fb))
      continue;
    if (fa > 0 && fb > 0) {
      at = m4vPoint3d(p.x, p.y, from.z);
      return true;
    }
  }
  return false;
}

m4vVector3d UnitTowards(const m4vPoint3d& from, const m4vPoint3d& to) {
  const m4vVector3d v = to - from;
  return v.IsZeroLength() ? v : v.Normal();
}

}  // namespace

int CZAVSlab::RoundPartialBox(double full, double& leftover) const {
  const double r = leftover + 0.5;
  const int n = rec_.BoxOption;
  std::vector<int> sizes = rec_.BoxList;
  std::sort(sizes.begin(), sizes.end(), std::greater<int>());
  const double smallest = n != 0 ? full / n : (sizes.empty() ? full : sizes.back());
  if (r > full) {
    leftover = full;
    return 0;
  }
  if (r < 200 || r < smallest) {
    leftover = 0;
    return 0;
  }
  if (n != 0) {
    for (int k = n - 1; k >= 1; --k)
      if (r > k * smallest) {
        leftover = k * smallest;
        return 1;
      }
    return 0;
  }
  for (int size : sizes)
    if (size < r) {
      leftover = size;
      return 1;
    }
  return 0;
}

int CZAVSlab::ClassifyBox(const std::vector<m4vPoint3d>& polygon, double D, double L, m4vPoint3d corners[4]) const {
  int inside[4], count = 0;
  for (int k = 0; k < 4; ++k) {
    inside[k] = zavgeom::PointInPolygon(polygon, corners[k]) ? 1 : 0;
    count += inside[k];
  }
  if (count <= 1) return 1;
  if (count == 4) return 0;
  const int trimmed = count == 2 ? TrimBoxTwoCorners(polygon, D, L, inside, corners)
                                 : TrimBoxThreeCorners(polygon, D, L, inside, corners);
  return trimmed ? 2 : 3;
}

int CZAVSlab::TrimBoxTwoCorners(const std::vector<m4vPoint3d>& polygon, double D, double L, const int inside[4],
                                m4vPoint3d c[4]) const {
  int i = -1, j = -1;
  for (int k = 0; k < 4; ++k)
    if (inside[k]) (i < 0 ? i : j) = k;
  if (i < 0 || j < 0) return 0;
  // Diagonal corners inside: a notch, not a shortened box.
  if (j - i == 2) return 0;
  const int ni = j - i == 1 ? (i + 3) % 4 : (i + 1) % 4;
  const int nj = j - i == 1 ? (j + 1) % 4 : (j + 3) % 4;
  m4vPoint3d x1, x2;
  if (!CrossPolygon(polygon, c[i], c[ni], x1) || !CrossPolygon(polygon, c[j], c[nj], x2)) return 0;
  double partial = std::min(c[i].DistanceTo(x1), c[j].DistanceTo(x2));
  const bool alongLength = (i == 0 && j == 3) || (i == 1 && j == 2);
  if (!RoundPartialBox(alongLength ? L : D, partial)) return 0;
  const m4vVector3d u = UnitTowards(c[i], x1);
  c[ni] = c[i] + u * partial;
  c[nj] = c[j] + u * partial;
  return 1;
}

int CZAVSlab::TrimBoxThreeCorners(const std::vector<m4vPoint3d>& polygon, double D, double L, const int inside[4],
                                  m4vPoint3d c[4]) const {
  int o = -1;
  for (int k = 0; k < 4; ++k)
    if (!inside[k]) o = k;
  if (o < 0) return 0;
  const int p = (o + 3) % 4, n = (o + 1) % 4, q = (o + 2) % 4;
  m4vPoint3d x1, x2;
  const m4vPoint3d outside(c[o].x, c[o].y, c[p].z);
  // Both crossings take the z of the corner before the outside one.
  if (!CrossPolygon(polygon, outside, c[p], x1) || !CrossPolygon(polygon, outside, c[n], x2)) return 0;
  double dP = c[p].DistanceTo(x1), dN = c[n].DistanceTo(x2);
  const bool evenCorner = o == 0 || o == 2;
  const double fullPO = evenCorner ? D : L, fullNO = evenCorner ? L : D;
  const double areaP = fullNO * dP, areaN = fullPO * dN;
  bool cutP;
  if (std::fabs(areaP - areaN) < 0.01) cutP = !evenCorner;  // a tie: cut along the edge along Y
  else cutP = areaP > areaN;
  double& dist = cutP ? dP : dN;
  if (!RoundPartialBox(cutP ? fullPO : fullNO, dist)) return 0;
  if (cutP) {
    const m4vVector3d u = UnitTowards(c[p], c[o]);
    c[o] = c[p] + u * dist;
    c[n] = c[q] + u * dist;
  } else {
    const m4vVector3d u = UnitTowards(c[n], c[o]);
    c[o] = c[n] + u * dist;
    c[p] = c[q] + u * dist;
  }
  return 1;
}
