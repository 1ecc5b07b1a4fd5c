// The framework's drawing commands: scripted interaction, then the hooks.
#include <cmath>
#include <cwchar>

#include <testkit/transcript.h>

#include "m4vBasicCmds.h"
#include "../internal.h"

using zavplat::fw::CmdInput;
using zavplat::fw::ReadCmdInput;

namespace {

bool IsWord(const CString& w, const wchar_t* k) { return w.CompareNoCase(k) == 0; }

// Asks for one point; false when the command is to end (Esc, key, word).
bool OnePoint(const CString& prompt, m4vPoint3d& p) {
  return ReadCmdInput(prompt, &p, nullptr, nullptr) == CmdInput::Point;
}

// Counter-clockwise arc from a to c passing b (three points in plan); false when collinear.
bool ArcThrough(const m4vPoint3d& a, const m4vPoint3d& b, const m4vPoint3d& c, m4vDbArc& arc) {
  double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  if (std::fabs(d) < 1e-12) return false;
  double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  m4vPoint3d o((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
               (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, a.z);
  auto deg = [&](const m4vPoint3d& p) { return std::atan2(p.y - o.y, p.x - o.x) * 180.0 / M_PI; };
  double sa = deg(a), sb = deg(b), sc = deg(c);
  auto norm = [](double x) { while (x < 0) x += 360; while (x >= 360) x -= 360; return x; };
  // Counter-clockwise from a: b must come before c, else the arc runs from c to a.
  bool ccw = norm(sb - sa) < norm(sc - sa);
  arc.center = o;
  arc.radius = std::hypot(a.x - o.x, a.y - o.y);
  arc.startDeg = ccw ? sa : sc;
  arc.endDeg = ccw ? sc : sa;
  if (arc.endDeg <= arc.startDeg) arc.endDeg += 360;
  return true;
}

m4vDbArc* ArcFromCentre(const m4vPoint3d& centre, const m4vPoint3d& start, double endDeg) {
  auto* arc = new m4vDbArc();
  arc->center = centre;
  arc->radius = std::hypot(start.x - centre.x, start.y - centre.y);
  arc->startDeg = std::atan2(start.y - centre.y, start.x - centre.x) * 180.0 / M_PI;
  arc->endDeg = endDeg;
  while (arc->endDeg <= arc->startDeg) arc->endDeg += 360;
  while (arc->endDeg - arc->startDeg > 360) arc->endDeg -= 360;
  return arc;
}

}  // namespace

void m4vDrawShapeCmd::Do() { RunShape(); }

m4vUniqueID m4vDrawShapeCmd::Store(vDrawDbEntity* e) {
  if (!AddObjectToDataBase()) return m4vUniqueID();
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  return db->GetEntitytable()->CreateNewEntity(e, db->GetLayertable()->GetCurrentLayer());
}

void m4vDrawShapeCmd::Hand(vDrawDbCurve* e) {
  m4vUniqueID id = Store(e);
  OnEntityDrawn(e, id);
}

void m4vDrawShapeCmd::HandPoint(vDrawDbPoint* p) {
  m4vUniqueID id = Store(p);
  OnPointDrawn(p, id);
}

void m4vDrawShapeCmd::HandMany(std::vector<vDrawDbEntity*>& list) {
  m4vUniqueID id;
  for (auto* e : list) {
    m4vUniqueID one = Store(e);
    if (id.IsErr()) id = one;
  }
  OnEntitiesDrawn(list, id);
}

void m4vDrawShapeCmd::Withdraw(vDrawDbEntity* e) {
  bool stored = AddObjectToDataBase() && e->database();
  Abandon(e);
  if (stored && !e->isErased()) m4vInterfaceMgr::DeleteEntity(e);
}

void m4vPointCmd::RunShape() {
  m4vPoint3d p;
  while (OnePoint(L"Specify a point:", p)) HandPoint(new vDrawDbPoint(p));
}

void m4vSegLineCmd::RunShape() {
  m4vPoint3d a, b;
  while (OnePoint(L"Specify the first point:", a) && OnePoint(L"Specify the second point:", b))
    Hand(new m4vDbLine(a, b));
}

void m4vLineCmd::RunShape() {
  m4vPoint3d first;
  if (!OnePoint(L"Specify the first point:", first)) return;
  std::vector<m4vPoint3d> pts{first};
  std::vector<m4vDbLine*> segs;
  for (;;) {
    m4vPoint3d p;
    CString word;
    CmdInput in = ReadCmdInput(L"Specify the next point [Undo/Close]:", &p, &word, nullptr);
    if (in == CmdInput::Cancel || in == CmdInput::Key) return;
    if (in == CmdInput::Word) {
      if (IsWord(word, L"U") && pts.size() > 1) {
        pts.pop_back();
        m4vDbLine* last = segs.back();
        segs.pop_back();
        Withdraw(last);
      } else if (IsWord(word, L"C") && pts.size() >= 3) {
        Hand(new m4vDbLine(pts.back(), pts.front()));
        return;
      }
      continue;
    }
    auto* seg = new m4vDbLine(pts.back(), p);
    pts.push_back(p);
    segs.push_back(seg);
    Hand(seg);
  }
}

void m4vPolylineCmd::RunShape() {
  m4vPoint3d first;
  if (!OnePoint(L"Specify the start point:", first)) return;
  std::vector<m4vPoint3d> pts{first};
  bool closed = false;
  for (;;) {
    m4vPoint3d p;
    CString word;
    CmdInput in = ReadCmdInput(L"Specify the next point [Undo/Close]:", &p, &word, nullptr);
    if (in == CmdInput::Cancel) return;
    if (in == CmdInput::Key) break;
    if (in == CmdInput::Word) {
      if (IsWord(word, L"U") && pts.size() > 1) pts.pop_back();
      else if (IsWord(word, L"C") && pts.size() >= 3) { closed = true; break; }
      continue;
    }
    pts.push_back(p);
  }
  if (pts.size() < 2) return;
  auto* pl = new m4vDb2dPolyLine();
  pl->points = pts;
  pl->closed = closed;
  Hand(pl);
}

void m4vParallelLineCmd::RunShape() {
  CString word;
  double spacing = 0;
  for (;;) {
    CmdInput in = ReadCmdInput(L"Specify the spacing:", nullptr, &word, nullptr);
    if (in != CmdInput::Word) return;
    wchar_t* end = nullptr;
    spacing = std::wcstod(word.GetString(), &end);
    if (end && *end == 0 && spacing > 0) break;
    zavplat::Transcript::Instance().Record(L"input", L"not a spacing: " + word.str());
  }
  m4vPoint3d prev;
  if (!OnePoint(L"Specify the first point:", prev)) return;
  m4vPoint3d p;
  while (OnePoint(L"Specify the next point:", p)) {
    double dx = p.x - prev.x, dy = p.y - prev.y, len = std::hypot(dx, dy);
    if (len < 1e-9) continue;
    m4vVector3d left(-dy / len * spacing / 2, dx / len * spacing / 2, 0);
    std::vector<vDrawDbEntity*> list{new m4vDbLine(prev + left, p + left), new m4vDbLine(prev - left, p - left)};
    HandMany(list);
    prev = p;
  }
}

void m4vRectCmd::RunShape() {
  m4vPoint3d a, c;
  if (!OnePoint(L"Specify the first corner:", a) || !OnePoint(L"Specify the opposite corner:", c)) return;
  auto* r = new m4vDbRect();
  r->points = {a, m4vPoint3d(c.x, a.y, a.z), m4vPoint3d(c.x, c.y, a.z), m4vPoint3d(a.x, c.y, a.z)};
  r->closed = true;
  Hand(r);
}

void m4vRayCmd::RunShape() {
  m4vPoint3d s, t;
  if (!OnePoint(L"Specify the start point:", s)) return;
  while (OnePoint(L"Specify the through point:", t)) {
    auto* r = new m4vDbRay();
    r->start = s;
    r->end = t;
    Hand(r);
  }
}

void m4vCircleCmd::RunShape() {
  m4vPoint3d c, p;
  if (!OnePoint(L"Specify the centre:", c) || !OnePoint(L"Specify a point on the circle:", p)) return;
  double r = std::hypot(p.x - c.x, p.y - c.y);
  if (r <= 0) return;
  auto* circle = new m4vDbCircle();
  circle->center = c;
  circle->radius = r;
  Hand(circle);
}

void m4v3PArcCmd::RunShape() {
  m4vPoint3d a, b, c;
  if (!OnePoint(L"Specify the start point:", a) || !OnePoint(L"Specify the second point:", b) ||
      !OnePoint(L"Specify the end point:", c))
    return;
  auto* arc = new m4vDbArc();
  if (!ArcThrough(a, b, c, *arc)) {
    delete arc;
    zavplat::Transcript::Instance().Record(L"input", L"arc points are collinear");
    return;
  }
  Hand(arc);
}

void m4vSceArcCmd::RunShape() {
  m4vPoint3d s, c, e;
  if (!OnePoint(L"Specify the start point:", s) || !OnePoint(L"Specify the centre:", c) ||
      !OnePoint(L"Specify the end point:", e))
    return;
  Hand(ArcFromCentre(c, s, std::atan2(e.y - c.y, e.x - c.x) * 180.0 / M_PI));
}

void m4vCseArcCmd::RunShape() {
  m4vPoint3d c, s, e;
  if (!OnePoint(L"Specify the centre:", c) || !OnePoint(L"Specify the start point:", s) ||
      !OnePoint(L"Specify the end point:", e))
    return;
  Hand(ArcFromCentre(c, s, std::atan2(e.y - c.y, e.x - c.x) * 180.0 / M_PI));
}

void m4vScaArcCmd::RunShape() {
  m4vPoint3d s, c;
  if (!OnePoint(L"Specify the start point:", s) || !OnePoint(L"Specify the centre:", c)) return;
  double angle = 0;
  if (m4vInterfaceMgr::GetSCAngle(angle, nullptr, L"Specify the included angle:") != kInputPicked) return;
  if (std::fabs(angle) < 1e-12) return;
  double startDeg = std::atan2(s.y - c.y, s.x - c.x) * 180.0 / M_PI;
  double sweep = angle * 180.0 / M_PI;
  // A negative angle runs clockwise: the same arc, stored from its other end.
  m4vPoint3d from = s;
  if (sweep < 0) {
    double a = (startDeg + sweep) * M_PI / 180.0, r = std::hypot(s.x - c.x, s.y - c.y);
    from = m4vPoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), s.z);
    startDeg += sweep;
    sweep = -sweep;
  }
  Hand(ArcFromCentre(c, from, startDeg + sweep));
}

void m4vEllipseCmd::RunShape() {
  m4vPoint3d c, a, b;
  if (!OnePoint(L"Specify the centre:", c) || !OnePoint(L"Specify the end of the major axis:", a) ||
      !OnePoint(L"Specify the minor half axis:", b))
    return;
  m4vVector3d major(a.x - c.x, a.y - c.y, 0);
  double len = std::hypot(major.x, major.y);
  if (len < 1e-9) return;
  // The minor half axis: the distance of the third point from the major axis line.
  double minor = std::fabs((b.x - c.x) * major.y - (b.y - c.y) * major.x) / len;
  if (minor < 1e-9) return;
  auto* e = new vDrawDbEllipse();
  e->center = c;
  e->majorAxis = major;
  e->ratio = minor / len;
  Hand(e);
}
