// The framework's editing commands: selection, points, the matrix, then the edit hook.
#include <algorithm>
#include <cmath>

#include <testkit/transcript.h>

#include "m4vBasicCmds.h"
#include "../internal.h"

namespace {

bool OnePoint(const CString& prompt, m4vPoint3d& p) {
  return zavplat::fw::ReadCmdInput(prompt, &p, nullptr, nullptr) == zavplat::fw::CmdInput::Point;
}

void ApplyTo(vDrawDbEntity* e, const m4vMatrix3d& m) {
  if (auto* ins = m4vDbInsert::cast(e)) {
    ins->SetMatrix(ins->GetMatrix() * m);
  } else if (auto* l = vDrawDbLine::cast(e)) {
    l->start = m.Apply(l->start);
    l->end = m.Apply(l->end);
  } else if (auto* a = vDrawDbArc::cast(e)) {
    // Arcs in plan: rebuilt from their moved ends, a reflection turning them round so they
    // stay counter-clockwise.
    double sweep = a->endDeg - a->startDeg;
    m4vPoint3d s = m.Apply(a->PointAtDeg(a->startDeg)), t = m.Apply(a->PointAtDeg(a->endDeg));
    bool flipped = m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0) < 0;
    a->center = m.Apply(a->center);
    m4vPoint3d from = flipped ? t : s;
    a->normal = m4vVector3d::UNIT_Z;
    a->refDir = m4vVector3d::UNIT_X;
    a->startDeg = std::atan2(from.y - a->center.y, from.x - a->center.x) * 180.0 / M_PI;
    a->endDeg = a->startDeg + sweep;
  } else if (auto* p = vDrawDbPolyline::cast(e)) {
    for (auto& q : p->points) q = m.Apply(q);
  } else if (auto* pt = vDrawDbPoint::cast(e)) {
    pt->point = m.Apply(pt->point);
  } else if (auto* t = vDrawDbText::cast(e)) {
    t->position = m.Apply(t->position);
  }
}

}  // namespace

bool m4vEditCmdBase::Select(std::vector<vDrawDbEntity*>& out) {
  out.clear();
  for (;;) {
    int key = 0;
    std::vector<vDrawDbEntity*> picked;
    std::vector<m4vPoint3d> pts;
    int r = m4vInterfaceMgr::PickSCObject(key, picked, pts, nullptr, L"Select objects:");
    if (r == kInputCancel) {
      out.clear();
      return false;
    }
    if (r & kInputPicked) {
      for (auto* e : picked)
        if (std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
      continue;
    }
    break;  // Enter, Space or the right button ends the selection
  }
  return !out.empty();
}

void m4vEditCmdBase::TransformAll(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m) {
  for (auto* e : objs) {
    if (!e || e->isErased() || !e->OpenforWrite()) continue;
    ApplyTo(e, m);
    e->Close();
  }
}

void m4vEditCmdBase::CopyAll(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m) {
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  for (auto* e : objs) {
    if (!e || e->isErased()) continue;
    vDrawRxObjectPtr made = e->clone();
    auto* c = vDrawDbEntity::cast(made.get());
    if (!c) continue;
    c->zSetId(m4vUniqueID());
    c->zSetDatabase(nullptr);
    c->zSetStateRaw(e->GetState() & ~static_cast<unsigned>(kDbOpenForWrite | kDbErased));
    ApplyTo(c, m);
    db->GetEntitytable()->CreateNewEntity(c, e->GetLayerId());
  }
}

void m4vMoveCmd::Do() {
  std::vector<vDrawDbEntity*> objs;
  m4vPoint3d base, target;
  if (!Select(objs) || !OnePoint(L"Specify the base point:", base) || !OnePoint(L"Specify the second point:", target))
    return;
  m4vMatrix3d m;
  m.SetToTranslation(target - base);
  EditEnty(objs, m);
}

void m4vCopyCmd::Do() {
  std::vector<vDrawDbEntity*> objs;
  m4vPoint3d base, target;
  if (!Select(objs) || !OnePoint(L"Specify the base point:", base)) return;
  for (int placement = 0; OnePoint(L"Specify the second point:", target); ++placement) {
    m4vMatrix3d m;
    m.SetToTranslation(target - base);
    EditEnty(objs, m, placement);
  }
}

void m4vRotateCmd::Do() {
  std::vector<vDrawDbEntity*> objs;
  m4vPoint3d base;
  if (!Select(objs) || !OnePoint(L"Specify the base point:", base)) return;
  double angle = 0;
  if (m4vInterfaceMgr::GetSCAngle(angle, nullptr, L"Specify the rotation angle:") != kInputPicked) return;
  m4vMatrix3d m;
  m.SetToRotation(angle, m4vVector3d::UNIT_Z, base);
  EditEnty(objs, m, base, angle);
}

void m4vMirrorCmd::Do() {
  std::vector<vDrawDbEntity*> objs;
  m4vPoint3d p1, p2;
  if (!Select(objs) || !OnePoint(L"Specify the first point of the mirror line:", p1) ||
      !OnePoint(L"Specify the second point of the mirror line:", p2))
    return;
  double dx = p2.x - p1.x, dy = p2.y - p1.y;
  if (std::hypot(dx, dy) < 1e-9) return;
  CString word;
  int key = 0;
  auto in = zavplat::fw::ReadCmdInput(L"Erase the source objects? [Yes/No] <No>:", nullptr, &word, &key);
  if (in == zavplat::fw::CmdInput::Cancel) return;
  int erase = in == zavplat::fw::CmdInput::Word && (word.CompareNoCase(L"Y") == 0 || word.CompareNoCase(L"Yes") == 0);
  double t = std::atan2(dy, dx);
  m4vMatrix3d m;
  m.Translate(m4vPoint3d() - p1).Rotate(-t, m4vVector3d::UNIT_Z).Scale(1, -1, 1).Rotate(t, m4vVector3d::UNIT_Z)
      .Translate(p1 - m4vPoint3d());
  EditEnty(objs, m, p1, p2, erase);
}

void m4vStretchCmd::Do() {
  int key = 0;
  std::vector<vDrawDbEntity*> objs;
  std::vector<m4vPoint3d> corners;
  int r = m4vInterfaceMgr::PickSCObject(key, objs, corners, nullptr, L"Select objects to stretch by a window:");
  if (r != kInputPicked || objs.empty()) return;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (corners.size() >= 2) {
    x0 = std::min(corners[0].x, corners[1].x);
    x1 = std::max(corners[0].x, corners[1].x);
    y0 = std::min(corners[0].y, corners[1].y);
    y1 = std::max(corners[0].y, corners[1].y);
  }
  auto inside = [&](const m4vPoint3d& p) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; };
  std::vector<m4vStretchVertices> verts;
  for (auto* e : objs) {
    m4vStretchVertices v;
    v.object = e;
    if (auto* c = vDrawDbCurve::cast(e)) {
      std::vector<m4vPoint3d> all;
      c->EnumVertexs(all);
      for (auto& p : all)
        if (inside(p)) v.points.push_back(p);
    } else if (auto* ins = m4vDbInsert::cast(e)) {
      m4vPoint3d o = ins->GetMatrix().Apply(m4vPoint3d());
      if (inside(o)) v.points.push_back(o);
    }
    verts.push_back(std::move(v));
  }
  m4vPoint3d base, target;
  if (!OnePoint(L"Specify the base point:", base) || !OnePoint(L"Specify the second point:", target)) return;
  m4vMatrix3d m;
  m.SetToTranslation(target - base);
  EditEnty(objs, m, verts);
}

void m4vStretchCmd::EditEnty(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m,
                             std::vector<m4vStretchVertices>& vertices) {
  (void)objs;
  for (auto& v : vertices) {
    vDrawDbEntity* e = v.object;
    if (!e || e->isErased() || v.points.empty() || !e->OpenforWrite()) continue;
    auto moved = [&](m4vPoint3d& p) {
      for (auto& q : v.points)
        if (p.DistanceTo(q) < 1e-9) { p = m.Apply(p); return; }
    };
    if (auto* l = vDrawDbLine::cast(e)) {
      moved(l->start);
      moved(l->end);
    } else if (auto* pl = vDrawDbPolyline::cast(e)) {
      for (auto& p : pl->points) moved(p);
    } else if (auto* ins = m4vDbInsert::cast(e)) {
      ins->SetMatrix(ins->GetMatrix() * m);
    }
    e->Close();
  }
}

int m4vPolyGonBoxCmd::GetPolyGonPointsArrary(m4vPoint3d*& points, int& count) {
  int status = 0;
  return GetPolyGonPointsArraryEx(points, count, status);
}

int m4vPolyGonBoxCmd::GetPolyGonPointsArraryEx(m4vPoint3d*& points, int& count, int& status) {
  using zavplat::fw::CmdInput;
  std::vector<m4vPoint3d> pts;
  status = 0;
  for (;;) {
    m4vPoint3d p;
    CString word;
    int key = 0;
    CmdInput in = zavplat::fw::ReadCmdInput(pts.empty() ? L"Specify the first point:" : L"Specify the next point:",
                                            &p, &word, &key);
    if (in == CmdInput::Cancel) {
      status = key == 27 ? -1 : -2;
      return 0;
    }
    if (in == CmdInput::Key) {
      if (pts.empty()) {
        if (key == 2) { status = -3; return 0; }
        continue;
      }
      break;
    }
    if (in == CmdInput::Word) {
      if (word.CompareNoCase(L"U") == 0 && !pts.empty()) pts.pop_back();
      else if (word.CompareNoCase(L"C") == 0 && pts.size() >= 3) break;
      continue;
    }
    if (pts.size() > 3 && p == pts.front()) break;
    pts.push_back(p);
  }
  if (pts.empty()) return 0;
  points = new m4vPoint3d[pts.size()];
  std::copy(pts.begin(), pts.end(), points);
  count = static_cast<int>(pts.size());
  return 1;
}

// Extend, trim, offset and array: straight lines in plan.
namespace {

vDrawDbLine* AsLine(vDrawDbEntity* e) {
  auto* l = vDrawDbLine::cast(e);
  if (!l || m4vDbRay::cast(e)) {
    zavplat::Transcript::Instance().Record(L"fwlog", L"not available for " + (e ? e->getClassName().str() : L"?") +
                                                         L": only straight lines");
    return nullptr;
  }
  return l;
}

// Parameters t along the line a->b where it crosses the segments of the edges (plan).
std::vector<double> Crossings(const m4vPoint3d& a, const m4vPoint3d& b, const std::vector<vDrawDbEntity*>& edges,
                              const vDrawDbEntity* self) {
  std::vector<double> ts;
  double dx = b.x - a.x, dy = b.y - a.y;
  for (auto* e : edges) {
    if (e == self || e->isErased()) continue;
    std::vector<std::vector<m4vPoint3d>> outl;
    e->GetOutlines(outl);
    for (auto& pl : outl) {
      for (std::size_t i = 0; i + 1 < pl.size(); ++i) {
        double ex = pl[i + 1].x - pl[i].x, ey = pl[i + 1].y - pl[i].y;
        double den = dx * ey - dy * ex;
        if (std::fabs(den) < 1e-12) continue;
        double wx = pl[i].x - a.x, wy = pl[i].y - a.y;
        double t = (wx * ey - wy * ex) / den, u = (wx * dy - wy * dx) / den;
        if (u >= -1e-9 && u <= 1 + 1e-9) ts.push_back(t);
      }
    }
  }
  std::sort(ts.begin(), ts.end());
  return ts;
}

m4vPoint3d At(const m4vPoint3d& a, const m4vPoint3d& b, double t) { return a + (b - a) * t; }

double ParamOf(const m4vPoint3d& a, const m4vPoint3d& b, const m4vPoint3d& p) {
  double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  return l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
}

// One pick with its point; false when the round ends.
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

}  // namespace

void m4vExtendCmd::Do() {
  std::vector<vDrawDbEntity*> edges;
  if (!Select(edges)) return;
  vDrawDbEntity* picked = nullptr;
  m4vPoint3d at;
  while (PickOne(L"Select the object to extend:", picked, at)) {
    vDrawDbLine* l = picked ? AsLine(picked) : nullptr;
    if (!l) continue;
    auto ts = Crossings(l->start, l->end, edges, l);
    bool atEnd = ParamOf(l->start, l->end, at) >= 0.5;
    double best = 0;
    bool found = false;
    for (double t : ts) {
      if (atEnd && t > 1 + 1e-9 && (!found || t < best)) { best = t; found = true; }
      if (!atEnd && t < -1e-9 && (!found || t > best)) { best = t; found = true; }
    }
    if (!found) {
      zavplat::Transcript::Instance().Record(L"input", L"no boundary to extend to");
      continue;
    }
    auto* result = new m4vDbLine(atEnd ? l->start : At(l->start, l->end, best), atEnd ? At(l->start, l->end, best) : l->end);
    EditEnty(picked, result);
  }
}

void m4vExtendCmd::EditEnty(vDrawDbEntity* picked, vDrawDbCurve* result) {
  auto* l = vDrawDbLine::cast(picked);
  if (l && result && l->OpenforWrite()) {
    l->start = result->GetVertexAt(0);
    l->end = result->GetVertexAt(1);
    l->Close();
  }
  delete result;
}

void m4vTrimCmd::Do() {
  std::vector<vDrawDbEntity*> edges;
  if (!Select(edges)) return;
  vDrawDbEntity* picked = nullptr;
  m4vPoint3d at;
  while (PickOne(L"Select the object to trim:", picked, at)) {
    vDrawDbLine* l = picked ? AsLine(picked) : nullptr;
    if (!l) continue;
    std::vector<double> cuts;
    for (double t : Crossings(l->start, l->end, edges, l))
      if (t > 1e-9 && t < 1 - 1e-9) cuts.push_back(t);
    if (cuts.empty()) {
      zavplat::Transcript::Instance().Record(L"input", L"no cutting edge crosses the object");
      continue;
    }
    double tp = ParamOf(l->start, l->end, at);
    double lo = 0, hi = 1;
    for (double t : cuts) {
      if (t <= tp) lo = t;
      else { hi = t; break; }
    }
    std::vector<vDrawDbCurve*> pieces;
    if (lo > 0) pieces.push_back(new m4vDbLine(l->start, At(l->start, l->end, lo)));
    if (hi < 1) pieces.push_back(new m4vDbLine(At(l->start, l->end, hi), l->end));
    EditEnty(picked, pieces);
  }
}

void m4vTrimCmd::EditEnty(vDrawDbEntity* picked, std::vector<vDrawDbCurve*>& pieces) {
  auto* l = vDrawDbLine::cast(picked);
  if (l) {
    if (pieces.empty()) {
      m4vInterfaceMgr::DeleteEntity(l);
    } else if (l->OpenforWrite()) {
      l->start = pieces[0]->GetVertexAt(0);
      l->end = pieces[0]->GetVertexAt(1);
      l->Close();
      m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
      for (std::size_t i = 1; i < pieces.size(); ++i) {
        auto* extra = new m4vDbLine(pieces[i]->GetVertexAt(0), pieces[i]->GetVertexAt(1));
        db->GetEntitytable()->CreateNewEntity(extra, l->GetLayerId());
      }
    }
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
    vDrawDbLine* l = picked ? AsLine(picked) : nullptr;
    if (!l) continue;
    if (!OnePoint(L"Specify a point on the side to offset:", side)) return;
    double dx = l->end.x - l->start.x, dy = l->end.y - l->start.y, len = std::hypot(dx, dy);
    if (len < 1e-9) continue;
    double cross = dx * (side.y - l->start.y) - dy * (side.x - l->start.x);
    double s = cross >= 0 ? 1 : -1;
    m4vVector3d n(-dy / len * d * s, dx / len * d * s, 0);
    auto* off = new m4vDbLine(l->start + n, l->end + n);
    EditEnty(off, picked, m4vUniqueID(), 0);
  }
}

void m4vOffsetCmd::EditEnty(vDrawDbCurve* offset, vDrawDbEntity* source, const m4vUniqueID&, int erase) {
  if (!offset) return;
  m4vInterfaceMgr::GetWorkingDataBase()->GetEntitytable()->CreateNewEntity(offset, source ? source->GetLayerId()
                                                                                          : m4vUniqueID());
  if (erase && source) m4vInterfaceMgr::DeleteEntity(source);
}

void m4vRectArrayCmd::Do() {
  std::vector<vDrawDbEntity*> objs;
  if (!Select(objs)) return;
  int rows = 0, cols = 0;
  double dr = 0, dc = 0;
  if (m4vInterfaceMgr::GetSCInit(rows, L"Specify the number of rows:") != kInputPicked || rows < 1) return;
  if (m4vInterfaceMgr::GetSCInit(cols, L"Specify the number of columns:") != kInputPicked || cols < 1) return;
  if (!TypedNumber(L"Specify the row spacing:", dr) || !TypedNumber(L"Specify the column spacing:", dc)) return;
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  std::size_t before = db->GetEntitytable()->zAll().size();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (r == 0 && c == 0) continue;
      m4vMatrix3d m;
      m.SetToTranslation(m4vVector3d(c * dc, r * dr, 0));
      CopyAll(objs, m);
    }
  }
  const auto& all = db->GetEntitytable()->zAll();
  std::vector<vDrawDbEntity*> copies(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  EditEnty(copies);
}
