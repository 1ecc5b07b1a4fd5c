// Extend, trim and offset of lines, arcs, circles and polylines, in plan.
#include <algorithm>
#include <cmath>

#include <testkit/transcript.h>

#include "cmdutil.h"
#include "../internal.h"

namespace zavplat::fw {

bool OnePoint(const CString& prompt, m4vPoint3d& p) {
  return ReadCmdInput(prompt, &p, nullptr, nullptr) == CmdInput::Point;
}

bool PickOne(const CString& prompt, vDrawDbEntity*& picked, m4vPoint3d& at) {
  int key = 0;
  std::vector<vDrawDbEntity*> objs;
  std::vector<m4vPoint3d> pts;
  int r = m4vInterfaceMgr::PickSCObject(key, objs, pts, nullptr, prompt);
  if (r != kInputPicked) return false;
  picked = objs.empty() ? nullptr : objs.front();
  at = pts.empty() ? m4vPoint3d() : pts.front();
  return true;
}

bool TypedNumber(const CString& prompt, double& v) {
  CString text;
  if (m4vInterfaceMgr::GetSCString(text, prompt) != kInputPicked) return false;
  wchar_t* end = nullptr;
  v = std::wcstod(text.GetString(), &end);
  return end && end != text.GetString() && *end == 0;
}

vDrawDbEntity* DetachedCopy(const vDrawDbEntity* e) {
  if (!e) return nullptr;
  vDrawRxObject* o = e->clone().detach();
  auto* c = vDrawDbEntity::cast(o);
  if (!c) {
    if (o) o->release();
    return nullptr;
  }
  c->setRefCount(0);
  c->zSetId(m4vUniqueID());
  c->zSetDatabase(nullptr);
  c->zSetStateRaw(e->GetState() & ~static_cast<unsigned>(kDbOpenForWrite | kDbErased));
  return c;
}

void NotAvailable(const wchar_t* what, const vDrawDbEntity* e) {
  zavplat::Transcript::Instance().Record(
      L"fwlog", std::wstring(L"not available: ") + what + L" of " + (e ? e->getClassName().str() : L"?"));
}

}  // namespace zavplat::fw

namespace {

using namespace zavplat::fw;
constexpr double kTol = 1e-9;

m4vPoint3d At(const m4vPoint3d& a, const m4vPoint3d& b, double t) { return a + (b - a) * t; }

double ParamOf(const m4vPoint3d& a, const m4vPoint3d& b, const m4vPoint3d& p) {
  double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  return l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
}

double PlanDist(const m4vPoint3d& a, const m4vPoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// An arc's own angle (degrees from its start, [0, 360)) of a plan point.
double RelAngle(const vDrawDbArc* a, const m4vPoint3d& p) {
  double abs = std::atan2(p.y - a->center.y, p.x - a->center.x) * 180.0 / M_PI;
  return Norm360(abs - ArcBase(a) - a->startDeg);
}

double Sweep(const vDrawDbArc* a) {
  double w = a->endDeg - a->startDeg;
  return w <= 0 ? w + 360 : w;
}

// Polyline parameter space: segment i runs from i to i + 1 (closed: the last one back to 0).
struct Poly {
  std::vector<m4vPoint3d> p;
  bool closed = false;
  int Segs() const { return p.size() < 2 ? 0 : static_cast<int>(closed ? p.size() : p.size() - 1); }
  const m4vPoint3d& V(int k) const { return p[static_cast<std::size_t>(k) % p.size()]; }
  m4vPoint3d PointAt(double s) const {
    int n = Segs();
    if (closed) s = std::fmod(std::fmod(s, n) + n, n);
    int i = std::clamp(static_cast<int>(std::floor(s)), 0, n - 1);
    return At(V(i), V(i + 1), s - i);
  }
  double ParamOfPoint(const m4vPoint3d& q) const {
    double best = 0, bestD = -1;
    for (int i = 0; i < Segs(); ++i) {
      double t = std::clamp(ParamOf(V(i), V(i + 1), q), 0.0, 1.0);
      double d = PlanDist(At(V(i), V(i + 1), t), q);
      if (bestD < 0 || d < bestD) { bestD = d; best = i + t; }
    }
    return best;
  }
  // Points from s0 to s1 (s1 may pass the end of a closed polyline and wrap).
  std::vector<m4vPoint3d> Sub(double s0, double s1) const {
    std::vector<m4vPoint3d> out{PointAt(s0)};
    for (int k = static_cast<int>(std::floor(s0)) + 1; k < s1 - kTol; ++k)
      if (k > s0 + kTol) out.push_back(V(k));
    out.push_back(PointAt(s1));
    return out;
  }
};

Poly PolyOf(const vDrawDbPolyline* pl) {
  Poly r;
  for (auto& q : pl->points)
    if (r.p.empty() || PlanDist(r.p.back(), q) > kTol || std::fabs(r.p.back().z - q.z) > kTol) r.p.push_back(q);
  r.closed = pl->closed && r.p.size() >= 3;
  if (r.closed && PlanDist(r.p.front(), r.p.back()) <= kTol) r.p.pop_back();
  return r;
}

// Cuts along a polyline (parameters, sorted, without repeats where two segments meet).
std::vector<double> PolyCuts(const Poly& poly, const std::vector<EdgePrim>& prims) {
  std::vector<double> cuts;
  for (int i = 0; i < poly.Segs(); ++i)
    for (double t : LineHits(poly.V(i), poly.V(i + 1), prims))
      if (t >= -kTol && t <= 1 + kTol) cuts.push_back(i + std::clamp(t, 0.0, 1.0));
  std::sort(cuts.begin(), cuts.end());
  std::vector<double> out;
  for (double c : cuts) {
    if (poly.closed && c >= poly.Segs() - 1e-7) c = 0;
    bool seen = false;
    for (double o : out) seen = seen || std::fabs(o - c) < 1e-7;
    if (!seen) out.push_back(c);
  }
  std::sort(out.begin(), out.end());
  return out;
}

vDrawDbPolyline* PolyPiece(const vDrawDbPolyline* src, std::vector<m4vPoint3d> pts) {
  vDrawDbPolyline* piece = nullptr;
  if (m4vDbRect::cast(src)) {  // an opened rectangle is no rectangle any more
    piece = new m4vDb2dPolyLine();
    piece->SetLayerId(src->GetLayerId());
  } else {
    piece = vDrawDbPolyline::cast(DetachedCopy(src));
  }
  piece->points = std::move(pts);
  piece->closed = false;
  return piece;
}

vDrawDbArc* ArcPiece(const vDrawDbArc* src, double startDeg, double endDeg) {
  vDrawDbArc* piece = nullptr;
  if (IsCircle(src)) {
    piece = m4vDbCircle::cast(src) ? static_cast<vDrawDbArc*>(new m4vDbArc()) : new vDrawDbArc();
    piece->SetLayerId(src->GetLayerId());
    piece->center = src->center;
    piece->radius = src->radius;
    piece->normal = src->normal;
    piece->refDir = src->refDir;
  } else {
    piece = vDrawDbArc::cast(DetachedCopy(src));
  }
  piece->startDeg = startDeg;
  piece->endDeg = endDeg;
  return piece;
}

void CopyGeometry(vDrawDbEntity* dst, const vDrawDbEntity* src) {
  if (auto* d = vDrawDbLine::cast(dst)) {
    auto* s = vDrawDbCurve::cast(src);
    d->start = s->GetVertexAt(0);
    d->end = s->GetVertexAt(1);
  } else if (auto* d = vDrawDbArc::cast(dst)) {
    auto* s = vDrawDbArc::cast(src);
    if (!s) return;
    d->center = s->center;
    d->radius = s->radius;
    d->normal = s->normal;
    d->refDir = s->refDir;
    d->startDeg = s->startDeg;
    d->endDeg = s->endDeg;
  } else if (auto* d = vDrawDbPolyline::cast(dst)) {
    auto* s = vDrawDbPolyline::cast(src);
    if (!s) return;
    d->points = s->points;
    d->closed = s->closed;
  }
}

bool Supported(const wchar_t* what, vDrawDbEntity* e) {
  bool ok = (vDrawDbLine::cast(e) && !m4vDbRay::cast(e)) || vDrawDbArc::cast(e) || vDrawDbPolyline::cast(e);
  if (!ok) NotAvailable(what, e);
  return ok;
}

void NoBoundary(const wchar_t* text) { zavplat::Transcript::Instance().Record(L"input", text); }

// Extension of the picked object; null when no boundary lies beyond the end picked.
vDrawDbCurve* Extended(vDrawDbEntity* picked, const m4vPoint3d& at, const std::vector<EdgePrim>& prims) {
  if (auto* l = vDrawDbLine::cast(picked)) {
    bool atEnd = ParamOf(l->start, l->end, at) >= 0.5;
    double best = 0;
    bool found = false;
    for (double t : LineHits(l->start, l->end, prims)) {
      if (atEnd && t > 1 + kTol && (!found || t < best)) { best = t; found = true; }
      if (!atEnd && t < -kTol && (!found || t > best)) { best = t; found = true; }
    }
    if (!found) return nullptr;
    auto* r = new m4vDbLine(atEnd ? l->start : At(l->start, l->end, best), atEnd ? At(l->start, l->end, best) : l->end);
    return r;
  }
  if (auto* a = vDrawDbArc::cast(picked)) {
    double w = Sweep(a);
    bool atEnd = PlanDist(at, a->PointAtDeg(a->endDeg)) <= PlanDist(at, a->PointAtDeg(a->startDeg));
    double best = 0;
    bool found = false;
    for (double abs : CircleHits(a->center, a->radius, prims)) {
      double rel = Norm360(abs - ArcBase(a) - a->startDeg);
      if (rel <= w + 1e-7 || rel >= 360 - 1e-7) continue;  // on the arc already
      if (atEnd && (!found || rel < best)) { best = rel; found = true; }
      if (!atEnd && (!found || rel > best)) { best = rel; found = true; }
    }
    if (!found) return nullptr;
    return atEnd ? ArcPiece(a, a->startDeg, a->startDeg + best) : ArcPiece(a, a->startDeg + best - 360, a->endDeg);
  }
  auto* pl = vDrawDbPolyline::cast(picked);
  Poly poly = PolyOf(pl);
  if (poly.Segs() < 1) return nullptr;
  std::size_t n = poly.p.size();
  bool atEnd = PlanDist(at, poly.p.back()) <= PlanDist(at, poly.p.front());
  const m4vPoint3d& from = atEnd ? poly.p[n - 2] : poly.p[1];
  const m4vPoint3d& to = atEnd ? poly.p[n - 1] : poly.p[0];
  double best = 0;
  bool found = false;
  for (double t : LineHits(from, to, prims))
    if (t > 1 + kTol && (!found || t < best)) { best = t; found = true; }
  if (!found) return nullptr;
  auto pts = poly.p;
  (atEnd ? pts.back() : pts.front()) = At(from, to, best);
  return PolyPiece(pl, std::move(pts));
}

// What remains of the picked object when the piece around the pick is cut away. False when
// no cutting edge crosses it (a closed curve needs two crossings).
bool Trimmed(vDrawDbEntity* picked, const m4vPoint3d& at, const std::vector<EdgePrim>& prims,
             std::vector<vDrawDbCurve*>& pieces) {
  if (auto* l = vDrawDbLine::cast(picked)) {
    std::vector<double> cuts;
    for (double t : LineHits(l->start, l->end, prims))
      if (t > kTol && t < 1 - kTol) cuts.push_back(t);
    if (cuts.empty()) return false;
    double tp = ParamOf(l->start, l->end, at), lo = 0, hi = 1;
    for (double t : cuts) {
      if (t <= tp) lo = t;
      else { hi = t; break; }
    }
    auto piece = [&](double t0, double t1) {
      auto* c = vDrawDbLine::cast(DetachedCopy(l));
      m4vPoint3d s = At(l->start, l->end, t0), e = At(l->start, l->end, t1);
      c->start = s;
      c->end = e;
      pieces.push_back(c);
    };
    if (lo > 0) piece(0, lo);
    if (hi < 1) piece(hi, 1);
    return true;
  }
  if (auto* a = vDrawDbArc::cast(picked)) {
    bool circle = IsCircle(a);
    double w = circle ? 360 : Sweep(a);
    std::vector<double> cuts;
    for (double abs : CircleHits(a->center, a->radius, prims)) {
      double rel = Norm360(abs - ArcBase(a) - a->startDeg);
      if (circle || (rel > 1e-7 && rel < w - 1e-7)) cuts.push_back(rel);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double x, double y) { return std::fabs(x - y) < 1e-7; }),
               cuts.end());
    double tp = RelAngle(a, at);
    if (circle) {
      if (cuts.size() < 2) return false;
      double lo = cuts.back() - 360, hi = cuts.front();
      for (double c : cuts) {
        if (c <= tp) lo = c;
        else { hi = c; break; }
      }
      if (hi <= tp) hi += 360;
      // What stays runs from the cut after the pick round to the cut before it.
      double s = a->startDeg + hi, e = a->startDeg + lo + 360;
      if (e - s >= 360) e -= 360;
      pieces.push_back(ArcPiece(a, s, e));
      return true;
    }
    if (cuts.empty()) return false;
    if (tp > w) tp = (tp - w < 360 - tp) ? w : 0;  // a pick off the arc counts at the nearer end
    double lo = 0, hi = w;
    for (double c : cuts) {
      if (c <= tp) lo = c;
      else { hi = c; break; }
    }
    if (lo > 0) pieces.push_back(ArcPiece(a, a->startDeg, a->startDeg + lo));
    if (hi < w) pieces.push_back(ArcPiece(a, a->startDeg + hi, a->endDeg));
    return true;
  }
  auto* pl = vDrawDbPolyline::cast(picked);
  Poly poly = PolyOf(pl);
  int n = poly.Segs();
  if (n < 1) return false;
  std::vector<double> cuts;
  for (double c : PolyCuts(poly, prims))
    if (poly.closed || (c > 1e-7 && c < n - 1e-7)) cuts.push_back(c);
  double sp = poly.ParamOfPoint(at);
  if (poly.closed) {
    if (cuts.size() < 2) return false;
    double lo = cuts.back() - n, hi = cuts.front();
    for (double c : cuts) {
      if (c <= sp) lo = c;
      else { hi = c; break; }
    }
    if (hi <= sp) hi += n;
    pieces.push_back(PolyPiece(pl, poly.Sub(hi, lo + n)));
    return true;
  }
  if (cuts.empty()) return false;
  double lo = 0, hi = n;
  for (double c : cuts) {
    if (c <= sp) lo = c;
    else { hi = c; break; }
  }
  if (lo > 0) pieces.push_back(PolyPiece(pl, poly.Sub(0, lo)));
  if (hi < n) pieces.push_back(PolyPiece(pl, poly.Sub(hi, n)));
  return true;
}

bool Intersect(const m4vPoint3d& a0, const m4vPoint3d& a1, const m4vPoint3d& b0, const m4vPoint3d& b1, m4vPoint3d& out) {
  double dx = a1.x - a0.x, dy = a1.y - a0.y, ex = b1.x - b0.x, ey = b1.y - b0.y;
  double den = dx * ey - dy * ex;
  if (std::fabs(den) < 1e-12 * (std::hypot(dx, dy) * std::hypot(ex, ey) + 1e-300)) return false;
  double t = ((b0.x - a0.x) * ey - (b0.y - a0.y) * ex) / den;
  out = At(a0, a1, t);
  return true;
}

// The offset of the picked object by d towards the side point; null when there is none.
vDrawDbCurve* OffsetOf(vDrawDbEntity* picked, double d, const m4vPoint3d& side) {
  if (auto* l = vDrawDbLine::cast(picked)) {
    double dx = l->end.x - l->start.x, dy = l->end.y - l->start.y, len = std::hypot(dx, dy);
    if (len < kTol) return nullptr;
    double cross = dx * (side.y - l->start.y) - dy * (side.x - l->start.x);
    double s = cross >= 0 ? 1 : -1;
    m4vVector3d n(-dy / len * d * s, dx / len * d * s, 0);
    auto* r = vDrawDbLine::cast(DetachedCopy(l));
    r->start = l->start + n;
    r->end = l->end + n;
    return r;
  }
  if (auto* a = vDrawDbArc::cast(picked)) {
    bool outward = PlanDist(side, a->center) > a->radius;
    double r = a->radius + (outward ? d : -d);
    if (r <= kTol) {
      NoBoundary(L"the offset would leave no radius");
      return nullptr;
    }
    auto* c = vDrawDbArc::cast(DetachedCopy(a));
    c->radius = r;
    return c;
  }
  auto* pl = vDrawDbPolyline::cast(picked);
  Poly poly = PolyOf(pl);
  int n = poly.Segs();
  if (n < 1) return nullptr;
  // The side is taken at the segment nearest the side point.
  int near = std::clamp(static_cast<int>(std::floor(poly.ParamOfPoint(side))), 0, n - 1);
  const m4vPoint3d &s0 = poly.V(near), &s1 = poly.V(near + 1);
  double sgn = (s1.x - s0.x) * (side.y - s0.y) - (s1.y - s0.y) * (side.x - s0.x) >= 0 ? 1 : -1;
  std::vector<std::pair<m4vPoint3d, m4vPoint3d>> lines;
  for (int i = 0; i < n; ++i) {
    const m4vPoint3d &a = poly.V(i), &b = poly.V(i + 1);
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    m4vVector3d off(-dy / len * d * sgn, dx / len * d * sgn, 0);
    lines.emplace_back(a + off, b + off);
  }
  std::vector<m4vPoint3d> pts;
  std::size_t count = poly.p.size();
  for (std::size_t k = 0; k < count; ++k) {
    if (!poly.closed && k == 0) { pts.push_back(lines.front().first); continue; }
    if (!poly.closed && k + 1 == count) { pts.push_back(lines.back().second); continue; }
    const auto& in = lines[(k + static_cast<std::size_t>(n) - 1) % static_cast<std::size_t>(n)];
    const auto& outL = lines[k % static_cast<std::size_t>(n)];
    m4vPoint3d q;
    pts.push_back(Intersect(in.first, in.second, outL.first, outL.second, q) ? q : outL.first);
  }
  auto* r = vDrawDbPolyline::cast(DetachedCopy(pl));
  r->points = std::move(pts);
  r->closed = poly.closed;
  return r;
}

}  // namespace

void m4vExtendCmd::Do() {
  std::vector<vDrawDbEntity*> edges;
  if (!Select(edges)) return;
  vDrawDbEntity* picked = nullptr;
  m4vPoint3d at;
  while (PickOne(L"Select the object to extend:", picked, at)) {
    if (!picked || !Supported(L"extend", picked)) continue;
    if (IsCircle(picked) || (vDrawDbPolyline::cast(picked) && vDrawDbPolyline::cast(picked)->closed)) {
      NoBoundary(L"a closed curve cannot be extended");
      continue;
    }
    vDrawDbCurve* result = Extended(picked, at, EdgePrimsOf(edges, picked));
    if (!result) {
      NoBoundary(L"no boundary to extend to");
      continue;
    }
    EditEnty(picked, result);
  }
}

void m4vExtendCmd::EditEnty(vDrawDbEntity* picked, vDrawDbCurve* result) {
  if (picked && result && !picked->isErased() && picked->isA() == result->isA() && picked->OpenforWrite()) {
    CopyGeometry(picked, result);
    picked->Close();
  } else if (picked && result && vDrawDbLine::cast(picked) && vDrawDbLine::cast(result) && picked->OpenforWrite()) {
    CopyGeometry(picked, result);
    picked->Close();
  }
  delete result;
}

void m4vTrimCmd::Do() {
  std::vector<vDrawDbEntity*> edges;
  if (!Select(edges)) return;
  vDrawDbEntity* picked = nullptr;
  m4vPoint3d at;
  while (PickOne(L"Select the object to trim:", picked, at)) {
    if (!picked || !Supported(L"trim", picked)) continue;
    std::vector<vDrawDbCurve*> pieces;
    if (!Trimmed(picked, at, EdgePrimsOf(edges, picked), pieces)) {
      NoBoundary(L"no cutting edge crosses the object");
      continue;
    }
    EditEnty(picked, pieces);
  }
}

void m4vTrimCmd::EditEnty(vDrawDbEntity* picked, std::vector<vDrawDbCurve*>& pieces) {
  if (picked && !picked->isErased()) {
    m4vDbObjectTable* table = m4vInterfaceMgr::GetWorkingDataBase()->GetEntitytable();
    std::size_t first = 0;
    if (pieces.empty()) {
      m4vInterfaceMgr::DeleteEntity(picked);
    } else if (pieces[0]->isA() == picked->isA() && picked->OpenforWrite()) {
      CopyGeometry(picked, pieces[0]);
      picked->Close();
      first = 1;
    } else {
      m4vInterfaceMgr::DeleteEntity(picked);  // it changes kind (a circle becomes an arc)
    }
    for (std::size_t i = first; i < pieces.size(); ++i)
      table->CreateNewEntity(DetachedCopy(pieces[i]), picked->GetLayerId());
  }
  for (auto* p : pieces) delete p;
  pieces.clear();
}

void m4vOffsetCmd::Do() {
  double d = 0;
  if (!TypedNumber(L"Specify the offset distance:", d) || d <= 0) return;
  vDrawDbEntity* picked = nullptr;
  m4vPoint3d at, side;
  while (PickOne(L"Select the object to offset:", picked, at)) {
    if (!picked || !Supported(L"offset", picked)) continue;
    if (!OnePoint(L"Specify a point on the side to offset:", side)) return;
    vDrawDbCurve* off = OffsetOf(picked, d, side);
    if (!off) continue;
    EditEnty(off, picked, m4vUniqueID(), 0);
  }
}

void m4vOffsetCmd::EditEnty(vDrawDbCurve* offset, vDrawDbEntity* source, const m4vUniqueID&, int erase) {
  if (!offset) return;
  m4vInterfaceMgr::GetWorkingDataBase()->GetEntitytable()->CreateNewEntity(offset, source ? source->GetLayerId()
                                                                                          : m4vUniqueID());
  if (erase && source) m4vInterfaceMgr::DeleteEntity(source);
}
