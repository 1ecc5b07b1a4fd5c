// Green's-theorem integrals over polygon loops, and the plastic neutral axes found by regula falsi
// on the area below a horizontal cut (each loop clipped against the half-plane).
#include "DrwGeo/geSectProps.h"

#include <algorithm>
#include <cmath>

namespace zavplat {

LoopIntegrals IntegrateLoop(const geSectLoop& loop) {
  LoopIntegrals r;
  const std::size_t n = loop.size();
  if (n < 3) return r;
  for (std::size_t i = 0; i < n; ++i) {
    const geSectPoint& p = loop[i];
    const geSectPoint& q = loop[(i + 1) % n];
    const double c = p.x * q.y - q.x * p.y;
    r.a += c;
    r.sy += (p.x + q.x) * c;
    r.sx += (p.y + q.y) * c;
    r.iyy += (p.x * p.x + p.x * q.x + q.x * q.x) * c;
    r.ixx += (p.y * p.y + p.y * q.y + q.y * q.y) * c;
    r.ixy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * c;
  }
  r.a /= 2;
  r.sx /= 6;
  r.sy /= 6;
  r.ixx /= 12;
  r.iyy /= 12;
  r.ixy /= 24;
  return r;
}

namespace {

// +1 for a loop that adds material, -1 for a hole, whatever the loop's winding.
double LoopFactor(const geSectLoop& loop, bool outer) {
  const double a = IntegrateLoop(loop).a;
  const double s = a >= 0 ? 1.0 : -1.0;
  return outer ? s : -s;
}

// Sutherland-Hodgman against y <= c (or y >= c). Degenerate edges along the cut line are
// harmless: they add nothing to the integrals.
geSectLoop ClipLoop(const geSectLoop& loop, double c, bool above) {
  geSectLoop out;
  const std::size_t n = loop.size();
  auto inside = [&](const geSectPoint& p) { return above ? p.y >= c : p.y <= c; };
  for (std::size_t i = 0; i < n; ++i) {
    const geSectPoint& p = loop[i];
    const geSectPoint& q = loop[(i + 1) % n];
    const bool pin = inside(p), qin = inside(q);
    if (pin) out.push_back(p);
    if (pin != qin) {
      const double t = (c - p.y) / (q.y - p.y);
      out.push_back({p.x + t * (q.x - p.x), c});
    }
  }
  return out;
}

geSectRegion SwapXY(const geSectRegion& region) {
  geSectRegion s = region;
  for (auto& loop : s.loops)
    for (auto& p : loop) std::swap(p.x, p.y);
  return s;
}

// Plastic modulus about the horizontal equal-area axis.
double PlasticAboutHorizontal(const geSectRegion& region, double area, double ymin, double ymax) {
  // The area below a cut grows steadily with the cut: regula falsi with the Illinois
  // step (a few evaluations instead of some forty halvings), kept inside the bracket.
  double lo = ymin, hi = ymax, flo = -area / 2, fhi = area / 2;
  double ab = 0, mb = 0, c = (lo + hi) / 2;
  int side = 0;
  const double tol = 1e-9 * (1 + std::fabs(ymax - ymin));
  for (int it = 0; it < 100 && hi - lo > tol; ++it) {
    c = fhi > flo ? (lo * fhi - hi * flo) / (fhi - flo) : (lo + hi) / 2;
    if (!(c > lo && c < hi)) c = (lo + hi) / 2;
    RegionPartBelow(region, c, false, ab, mb);
    const double fc = ab - area / 2;
    if (std::fabs(fc) <= 1e-13 * area) break;
    if (fc < 0) {
      lo = c;
      flo = fc;
      if (side == -1) fhi /= 2;
      side = -1;
    } else {
      hi = c;
      fhi = fc;
      if (side == 1) flo /= 2;
      side = 1;
    }
  }
  double aa = 0, ma = 0;
  RegionPartBelow(region, c, false, ab, mb);
  RegionPartBelow(region, c, true, aa, ma);
  return (c * ab - mb) + (ma - c * aa);
}

}  // namespace

void RegionPartBelow(const geSectRegion& region, double c, bool above, double& area,
                     double& moment) {
  area = 0;
  moment = 0;
  for (std::size_t k = 0; k < region.loops.size(); ++k) {
    const double f = LoopFactor(region.loops[k], region.IsOuter(k));
    const LoopIntegrals li = IntegrateLoop(ClipLoop(region.loops[k], c, above));
    area += f * li.a;
    moment += f * li.sx;
  }
}

void FinishElastic(geSectProps& p) {
  const double m = (p.Ix + p.Iy) / 2;
  const double d = std::sqrt(std::pow((p.Ix - p.Iy) / 2, 2) + p.Ixy * p.Ixy);
  p.I1 = m + d;
  p.I2 = m - d;
  p.principalAngle = (d == 0) ? 0.0 : 0.5 * std::atan2(-2 * p.Ixy, p.Ix - p.Iy);
  auto div = [](double i, double dist) { return dist > 0 ? i / dist : 0.0; };
  p.WxTop = div(p.Ix, p.ymax - p.yc);
  p.WxBottom = div(p.Ix, p.yc - p.ymin);
  p.WyRight = div(p.Iy, p.xmax - p.xc);
  p.WyLeft = div(p.Iy, p.xc - p.xmin);
  p.ix = p.A > 0 ? std::sqrt(p.Ix / p.A) : 0;
  p.iy = p.A > 0 ? std::sqrt(p.Iy / p.A) : 0;
}

geSectProps ComputeRegionProps(const geSectRegion& region) {
  geSectProps p;
  if (region.loops.empty() || region.loops[0].size() < 3) return p;
  LoopIntegrals t;
  bool first = true;
  for (std::size_t k = 0; k < region.loops.size(); ++k) {
    const geSectLoop& loop = region.loops[k];
    const double f = LoopFactor(loop, region.IsOuter(k));
    const LoopIntegrals li = IntegrateLoop(loop);
    t.a += f * li.a;
    t.sx += f * li.sx;
    t.sy += f * li.sy;
    t.ixx += f * li.ixx;
    t.iyy += f * li.iyy;
    t.ixy += f * li.ixy;
    for (const auto& q : loop) {
      if (first) {
        p.xmin = p.xmax = q.x;
        p.ymin = p.ymax = q.y;
        first = false;
      }
      p.xmin = std::min(p.xmin, q.x);
      p.xmax = std::max(p.xmax, q.x);
      p.ymin = std::min(p.ymin, q.y);
      p.ymax = std::max(p.ymax, q.y);
    }
  }
  if (t.a <= 0) return geSectProps{};
  p.A = t.a;
  p.xc = t.sy / t.a;
  p.yc = t.sx / t.a;
  p.Ix = t.ixx - t.a * p.yc * p.yc;
  p.Iy = t.iyy - t.a * p.xc * p.xc;
  p.Ixy = t.ixy - t.a * p.xc * p.yc;
  FinishElastic(p);
  p.Zx = PlasticAboutHorizontal(region, p.A, p.ymin, p.ymax);
  p.Zy = PlasticAboutHorizontal(SwapXY(region), p.A, p.xmin, p.xmax);
  return p;
}

}  // namespace zavplat
