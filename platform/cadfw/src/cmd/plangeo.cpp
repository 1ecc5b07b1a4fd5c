// Plan crossings of lines and circles with the edges of other objects.
#include <algorithm>
#include <cmath>

#include <testkit/transcript.h>

#include "cmdutil.h"

namespace zavplat::fw {

namespace {
constexpr double kEps = 1e-9;

double DegOf(const m4vPoint3d& c, const m4vPoint3d& p) { return std::atan2(p.y - c.y, p.x - c.x) * 180.0 / M_PI; }

bool OnEdgeArc(const EdgePrim& e, double absDeg) {
  if (e.w >= 360 - kEps) return true;
  double rel = Norm360(absDeg - e.s);
  return rel <= e.w + 1e-7 || rel >= 360 - 1e-7;
}

// Parameters where the line a + t d meets the circle (c, r).
std::vector<double> LineCircle(const m4vPoint3d& a, double dx, double dy, const m4vPoint3d& c, double r) {
  double fx = a.x - c.x, fy = a.y - c.y;
  double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - r * r;
  std::vector<double> ts;
  if (A < kEps * kEps) return ts;
  double disc = B * B - 4 * A * C;
  if (disc < -1e-9 * A * r * r) return ts;
  if (disc <= 0) {
    ts.push_back(-B / (2 * A));
  } else {
    double q = std::sqrt(disc);
    ts.push_back((-B - q) / (2 * A));
    ts.push_back((-B + q) / (2 * A));
  }
  return ts;
}
}  // namespace

double Norm360(double deg) {
  double d = std::fmod(deg, 360.0);
  if (d < 0) d += 360.0;
  if (d >= 360.0 - 1e-12) d = 0;
  return d;
}

double ArcBase(const vDrawDbArc* a) { return std::atan2(a->refDir.y, a->refDir.x) * 180.0 / M_PI; }

void EdgePrims(const vDrawDbEntity* e, std::vector<EdgePrim>& out) {
  if (!e) return;
  if (auto* ray = m4vDbRay::cast(e)) {
    m4vVector3d d = ray->end - ray->start;
    if (d.IsZeroLength()) return;
    EdgePrim p;
    p.a = ray->start;
    p.b = ray->start + d.Normal() * 1e9;  // far enough for any drawing
    out.push_back(p);
    return;
  }
  if (auto* l = vDrawDbLine::cast(e)) {
    EdgePrim p;
    p.a = l->start;
    p.b = l->end;
    out.push_back(p);
    return;
  }
  if (auto* a = vDrawDbArc::cast(e)) {
    EdgePrim p;
    p.isArc = true;
    p.c = a->center;
    p.r = a->radius;
    p.s = ArcBase(a) + a->startDeg;
    p.w = IsCircle(e) ? 360 : a->endDeg - a->startDeg;
    if (p.w <= 0) p.w += 360;
    out.push_back(p);
    return;
  }
  std::vector<std::vector<m4vPoint3d>> outl;
  e->GetOutlines(outl);
  for (auto& pl : outl) {
    for (std::size_t i = 0; i + 1 < pl.size(); ++i) {
      EdgePrim p;
      p.a = pl[i];
      p.b = pl[i + 1];
      out.push_back(p);
    }
  }
}

std::vector<EdgePrim> EdgePrimsOf(const std::vector<vDrawDbEntity*>& edges, const vDrawDbEntity* self) {
  std::vector<EdgePrim> prims;
  for (auto* e : edges)
    if (e && e != self && !e->isErased()) EdgePrims(e, prims);
  return prims;
}

std::vector<double> LineHits(const m4vPoint3d& a, const m4vPoint3d& b, const std::vector<EdgePrim>& edges) {
  std::vector<double> ts;
  double dx = b.x - a.x, dy = b.y - a.y;
  for (auto& e : edges) {
    if (e.isArc) {
      for (double t : LineCircle(a, dx, dy, e.c, e.r)) {
        m4vPoint3d p(a.x + dx * t, a.y + dy * t, 0);
        if (OnEdgeArc(e, DegOf(e.c, p))) ts.push_back(t);
      }
      continue;
    }
    double ex = e.b.x - e.a.x, ey = e.b.y - e.a.y;
    double den = dx * ey - dy * ex;
    if (std::fabs(den) < 1e-12) continue;
    double wx = e.a.x - a.x, wy = e.a.y - a.y;
    double t = (wx * ey - wy * ex) / den, u = (wx * dy - wy * dx) / den;
    if (u >= -kEps && u <= 1 + kEps) ts.push_back(t);
  }
  std::sort(ts.begin(), ts.end());
  return ts;
}

std::vector<double> CircleHits(const m4vPoint3d& c, double r, const std::vector<EdgePrim>& edges) {
  std::vector<double> out;
  for (auto& e : edges) {
    if (!e.isArc) {
      double dx = e.b.x - e.a.x, dy = e.b.y - e.a.y;
      for (double u : LineCircle(e.a, dx, dy, c, r))
        if (u >= -kEps && u <= 1 + kEps) out.push_back(Norm360(DegOf(c, m4vPoint3d(e.a.x + dx * u, e.a.y + dy * u, 0))));
      continue;
    }
    double d = std::hypot(e.c.x - c.x, e.c.y - c.y);
    if (d < kEps || d > r + e.r + 1e-9 || d < std::fabs(r - e.r) - 1e-9) continue;
    double along = (r * r - e.r * e.r + d * d) / (2 * d);
    double h = std::sqrt(std::max(0.0, r * r - along * along));
    double ux = (e.c.x - c.x) / d, uy = (e.c.y - c.y) / d;
    m4vPoint3d m(c.x + ux * along, c.y + uy * along, 0);
    for (double sgn : {-1.0, 1.0}) {
      m4vPoint3d p(m.x - uy * h * sgn, m.y + ux * h * sgn, 0);
      if (OnEdgeArc(e, DegOf(e.c, p))) out.push_back(Norm360(DegOf(c, p)));
      if (h < 1e-12) break;
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace zavplat::fw
