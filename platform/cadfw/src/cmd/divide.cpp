// Dividing, measuring and the user coordinate system command.
#include <algorithm>
#include <cmath>
#include <cwchar>

#include <testkit/transcript.h>

#include "cmdutil.h"
#include "../internal.h"

using namespace zavplat::fw;

namespace {

constexpr int kMaxPoints = 32767;

// A curve walked by length: its pieces as straight runs or arcs, in order.
struct Walk {
  struct Piece {
    bool arc = false;
    m4vPoint3d a, b;                 // straight run
    const vDrawDbArc* src = nullptr; // arc: degrees from d0 over sweep w
    double d0 = 0, w = 0, len = 0;
  };
  std::vector<Piece> pieces;
  bool closed = false;
  double Length() const {
    double l = 0;
    for (auto& p : pieces) l += p.len;
    return l;
  }
  m4vPoint3d At(double s) const {
    for (auto& p : pieces) {
      if (s <= p.len || &p == &pieces.back()) {
        double t = p.len > 0 ? std::clamp(s / p.len, 0.0, 1.0) : 0;
        return p.arc ? p.src->PointAtDeg(p.d0 + p.w * t) : p.a + (p.b - p.a) * t;
      }
      s -= p.len;
    }
    return m4vPoint3d();
  }
};

// False (logged) for objects that cannot be walked.
bool WalkOf(vDrawDbEntity* e, Walk& w) {
  auto straight = [&](const m4vPoint3d& a, const m4vPoint3d& b) {
    Walk::Piece p;
    p.a = a;
    p.b = b;
    p.len = a.DistanceTo(b);
    if (p.len > 1e-12) w.pieces.push_back(p);
  };
  if (auto* l = vDrawDbLine::cast(e); l && !m4vDbRay::cast(e)) {
    straight(l->start, l->end);
  } else if (auto* a = vDrawDbArc::cast(e)) {
    Walk::Piece p;
    p.arc = true;
    p.src = a;
    p.d0 = a->startDeg;
    p.w = IsCircle(a) ? 360 : a->endDeg - a->startDeg;
    if (p.w <= 0) p.w += 360;
    p.len = a->radius * p.w * M_PI / 180.0;
    w.pieces.push_back(p);
    w.closed = IsCircle(a);
  } else if (auto* pl = vDrawDbPolyline::cast(e)) {
    for (std::size_t i = 0; i + 1 < pl->points.size(); ++i) straight(pl->points[i], pl->points[i + 1]);
    if (pl->closed && pl->points.size() >= 3) {
      straight(pl->points.back(), pl->points.front());
      w.closed = true;
    }
  } else {
    NotAvailable(L"divide", e);
    return false;
  }
  if (w.Length() <= 1e-9) {
    zavplat::Transcript::Instance().Record(L"input", L"the object has no length");
    return false;
  }
  return true;
}

void Report(const wchar_t* fmt, double v) {
  wchar_t buf[128];
  std::swprintf(buf, 128, fmt, v);
  zavplat::Transcript::Instance().Record(L"input", buf);
}

}  // namespace

void m4vDivideCmd::Do() {
  vDrawDbEntity* picked = nullptr;
  m4vPoint3d at;
  if (!PickOne(L"Select the object to divide:", picked, at) || !picked) return;
  std::vector<m4vPoint3d> points;
  if (!DivisionPoints(picked, at, points)) return;
  if (AddPointsToDataBase()) {
    m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
    for (auto& p : points) db->GetEntitytable()->CreateNewEntity(new vDrawDbPoint(p), db->GetLayertable()->GetCurrentLayer());
  }
  EditEnty(points);
}

bool m4vDivideCmd::DivisionPoints(vDrawDbEntity* curve, const m4vPoint3d&, std::vector<m4vPoint3d>& points) {
  Walk w;
  if (!WalkOf(curve, w)) return false;
  int parts = 0;
  if (m4vInterfaceMgr::GetSCInit(parts, L"Enter the number of segments:") != kInputPicked) return false;
  if (parts < 2 || parts > kMaxPoints) {
    Report(L"the number of segments must lie between 2 and 32767, not %g", static_cast<double>(parts));
    return false;
  }
  double len = w.Length();
  for (int k = w.closed ? 0 : 1; k < parts; ++k) points.push_back(w.At(len * k / parts));
  return true;
}

bool m4vDivideMeaureCmd::DivisionPoints(vDrawDbEntity* curve, const m4vPoint3d& at, std::vector<m4vPoint3d>& points) {
  Walk w;
  if (!WalkOf(curve, w)) return false;
  double step = 0;
  if (!TypedNumber(L"Specify the length of segment:", step)) return false;
  double len = w.Length();
  if (!(step > 0) || len / step > kMaxPoints + 1) {
    Report(L"the segment length %g is not usable here", step);
    return false;
  }
  // An open curve is measured from the end nearer the pick.
  bool fromEnd = !w.closed && at.DistanceTo(w.At(len)) < at.DistanceTo(w.At(0));
  for (int k = 1; k * step < len - 1e-9 * std::max(1.0, len); ++k) points.push_back(w.At(fromEnd ? len - k * step : k * step));
  return true;
}

void m4vMeasureCmdBase::Report(double value, const CString& text) {
  value_ = value;
  measured_ = true;
  zavplat::Transcript::Instance().Record(L"measure", text.GetString());
}

void m4vMeasureDisBetween2PCmd::Do() {
  measured_ = false;
  m4vPoint3d a, b;
  if (!OnePoint(L"Specify the first point:", a) || !OnePoint(L"Specify the second point:", b)) return;
  wchar_t buf[200];
  std::swprintf(buf, 200, L"Distance = %.3f, Delta X = %.3f, Delta Y = %.3f, Delta Z = %.3f", a.DistanceTo(b), b.x - a.x,
                b.y - a.y, b.z - a.z);
  Report(a.DistanceTo(b), buf);
}

void m4vMeasureDisPointToLineCmd::Do() {
  measured_ = false;
  m4vPoint3d p, at;
  vDrawDbEntity* picked = nullptr;
  if (!OnePoint(L"Specify the point:", p) || !PickOne(L"Select the line:", picked, at) || !picked) return;
  m4vPoint3d a, b;
  if (auto* l = vDrawDbLine::cast(picked)) {
    a = l->start;
    b = l->end;
  } else if (auto* pl = vDrawDbPolyline::cast(picked); pl && pl->points.size() >= 2) {
    std::size_t n = pl->points.size(), segs = pl->closed ? n : n - 1;
    double best = -1;
    for (std::size_t i = 0; i < segs; ++i) {
      const m4vPoint3d &s = pl->points[i], &e = pl->points[(i + 1) % n];
      m4vVector3d d = e - s;
      double t = d.Length() > 0 ? std::clamp((p - s).DotProduct(d) / d.DotProduct(d), 0.0, 1.0) : 0;
      double dist = p.DistanceTo(s + d * t);
      if (best < 0 || dist < best) { best = dist; a = s; b = e; }
    }
  } else {
    NotAvailable(L"measure to a line", picked);
    return;
  }
  m4vVector3d d = b - a;
  if (d.IsZeroLength(1e-12)) return;
  double dist = d.Normal().CrossProduct(p - a).Length();
  wchar_t buf[120];
  std::swprintf(buf, 120, L"Distance = %.3f", dist);
  Report(dist, buf);
}

void m4vMeasureAngleCmd::Do() {
  measured_ = false;
  m4vPoint3d v, a, b;
  if (!OnePoint(L"Specify the vertex of the angle:", v) || !OnePoint(L"Specify a point on the first arm:", a) ||
      !OnePoint(L"Specify a point on the second arm:", b))
    return;
  m4vVector3d u = a - v, w = b - v;
  if (u.IsZeroLength(1e-12) || w.IsZeroLength(1e-12)) return;
  double deg = std::atan2(u.CrossProduct(w).Length(), u.DotProduct(w)) * 180.0 / M_PI;
  wchar_t buf[120];
  std::swprintf(buf, 120, L"Angle = %.3f", deg);
  Report(deg, buf);
}

void m4vUCSCmd::Do() {
  OnBeginCmd();
  m4vPoint3d origin;
  CString word;
  int key = 0;
  CmdInput in = ReadCmdInput(L"Specify the origin of the UCS or [World/Object] <World>:", &origin, &word, &key);
  if (in == CmdInput::Cancel) return;
  if (in == CmdInput::Key || (in == CmdInput::Word && (word.CompareNoCase(L"W") == 0 || word.CompareNoCase(L"World") == 0))) {
    m4vInterfaceMgr::setWorldUCS();
    return;
  }
  auto squareInPlan = [](const m4vVector3d& x) {
    m4vVector3d y = m4vVector3d::UNIT_Z.CrossProduct(x);
    return y.IsZeroLength(1e-9) ? m4vVector3d::UNIT_Y : y;
  };
  if (in == CmdInput::Word) {
    if (word.CompareNoCase(L"O") != 0 && word.CompareNoCase(L"Object") != 0) return;
    vDrawDbEntity* picked = nullptr;
    m4vPoint3d at;
    if (!PickOne(L"Select the object to align the UCS to:", picked, at) || !picked) return;
    m4vPoint3d o;
    m4vVector3d x;
    if (auto* a = vDrawDbArc::cast(picked)) {
      o = a->center;
      x = a->PointAtDeg(a->startDeg) - a->center;
    } else if (auto* c = vDrawDbCurve::cast(picked); c && !vDrawDbEllipse::cast(picked) && c->GetVertexCount() >= 2) {
      o = c->GetVertexAt(0);
      x = c->GetVertexAt(1) - o;
    } else {
      NotAvailable(L"UCS by object", picked);
      return;
    }
    m4vInterfaceMgr::setCurrentUCSBasePt(o, x, squareInPlan(x));
    return;
  }
  m4vPoint3d o0;
  m4vVector3d x0, y0;
  m4vInterfaceMgr::getCurrentUCSBasePt(o0, x0, y0);
  m4vPoint3d px, py;
  in = ReadCmdInput(L"Specify a point on the X axis <keep the axes>:", &px, nullptr, &key);
  if (in == CmdInput::Cancel) return;
  if (in != CmdInput::Point) {
    m4vInterfaceMgr::setCurrentUCSBasePt(origin, x0, y0);
    return;
  }
  m4vVector3d x = px - origin;
  in = ReadCmdInput(L"Specify a point in the XY plane <square to X in plan>:", &py, nullptr, &key);
  if (in == CmdInput::Cancel) return;
  m4vInterfaceMgr::setCurrentUCSBasePt(origin, x, in == CmdInput::Point ? py - origin : squareInPlan(x));
}
