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

// The array: typed numbers.
namespace {

bool TypedNumber(const CString& prompt, double& v) {
  CString text;
  if (m4vInterfaceMgr::GetSCString(text, prompt) != kInputPicked) return false;
  wchar_t* end = nullptr;
  v = std::wcstod(text.GetString(), &end);
  return end && end != text.GetString() && *end == 0;
}

}  // namespace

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
