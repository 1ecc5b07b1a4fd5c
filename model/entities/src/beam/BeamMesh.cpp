// The beam's body in its own block: the axis, the section extruded between the ends (by
// section kind), the inner section of composite kinds. Outlines are read into growable arrays
// sized from the outline's own count, so large custom outlines cannot overflow.
#include <cmath>
#include <vector>

#include <VGlobals.h>
#include <core/ModelInput.h>
#include <display/DisplayConfig.h>

#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "base/ChangeRecording.h"
#include "beam/ZAVBeam.h"
#include "definitions/ZAVColumnDef.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double deg) { return deg * kPi / 180.0; }

// A section in the framework's sweep form: the reference point (0, 0) first, then the vertices.
struct Section {
  std::vector<double> x{0.0}, y{0.0};
  void Add(double px, double py) {
    x.push_back(px);
    y.push_back(py);
  }
  int Count() const { return static_cast<int>(x.size()); }
  int Vertices() const { return Count() - 1; }
  void Rotate(double cosA, double sinA) {
    for (std::size_t i = 1; i < x.size(); ++i) {
      const double px = x[i], py = y[i];
      x[i] = px * cosA - py * sinA;
      y[i] = px * sinA + py * cosA;
    }
  }
};

// The definition's outline polygon, relative to its reference point.
Section OutlineOf(const CZAVColumnDef* def, bool inner) {
  int count = 0;
  (inner ? CZAVColumnDef::GetSectionInnerPoly : CZAVColumnDef::GetSectionPoly)(def, &count, nullptr, nullptr);
  Section s;
  if (count < 1) return s;
  std::vector<int> xs(static_cast<std::size_t>(count) + 1), ys(static_cast<std::size_t>(count) + 1);
  (inner ? CZAVColumnDef::GetSectionInnerPoly : CZAVColumnDef::GetSectionPoly)(def, &count, xs.data(), ys.data());
  for (int i = 1; i < count; ++i) s.Add(xs[static_cast<std::size_t>(i)] - xs[0], ys[static_cast<std::size_t>(i)] - ys[0]);
  return s;
}

// What one build works with: end points (offset applied), arc data, z values, layers.
struct BeamFrame {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, z1 = 0, z2 = 0;
  bool arc = false;
  double cx = 0, cy = 0, radius = 0, a1 = 0, a2 = 0;  // degrees, a2 above a1
  double n1x = 0, n1y = 0, n2x = 0, n2y = 0;           // the grid's node points, no offset
};

}  // namespace

void CZAVBeam::ReDraw() {
  const int kind = GetSectionKind();
  if (kind == 26 || kind == 303 || kind == 304) {
    BuildSectionLibraryMesh();
    return;
  }
  BuildMesh();
}

void CZAVBeam::BuildSectionLibraryMesh() { zavrec::LogNotAvailable(L"beam body of library sections"); }

void CZAVBeam::BuildPrecastMesh() {
  if (IsPrefabricated()) zavrec::LogNotAvailable(L"precast beam body (precast parts)");
}

void CZAVBeam::AppendArcSegments(int count, const double* xs, const double* ys, double cx, double cy, double z1,
                                 double startDeg, double endDeg, double z2, double radius, const m4vUniqueID& layer) {
  const int pieces360 = GlobalVariable::s_intCountofArcSegMent;
  const int a = pieces360 > 0 ? 360 / pieces360 : 10;
  if (a <= 0) return;
  if (startDeg >= endDeg) endDeg += 360.0;
  int m = static_cast<int>(std::ceil((endDeg - startDeg) / a));
  if (m < 1) m = 1;
  for (int i = 0; i < m; ++i) {
    const double from = startDeg + a * i;
    const double to = (i == m - 1) ? endDeg : startDeg + a * (i + 1);
    const double za = z1 + (z2 - z1) * i / m, zb = z1 + (z2 - z1) * (i + 1) / m;
    AppendStrecthMesh(count, xs, ys, cx + radius * std::cos(Rad(from)), cy + radius * std::sin(Rad(from)), za,
                      cx + radius * std::cos(Rad(to)), cy + radius * std::sin(Rad(to)), zb, 0, layer);
  }
}

void CZAVBeam::BuildMesh() {
  CZAVBzcInfo* storey = GetStdFloorInfo();
  if (!storey) {
    RecordChanged();
    return;
  }
  CZAVColumnDef* def = GetDef();
  CZAVGrid* grid = GetGrid();
  const CZAVNode* n1 = grid ? grid->GetNode1() : nullptr;
  const CZAVNode* n2 = grid ? grid->GetNode2() : nullptr;
  if (!def || !grid || !n1 || !n2) {
    QueueRepair();
    return;
  }
  const double height = storey->GetHeight();
  BeamFrame f;
  n1->GetXY(f.n1x, f.n1y);
  n2->GetXY(f.n2x, f.n2y);
  f.x1 = f.n1x, f.y1 = f.n1y, f.x2 = f.n2x, f.y2 = f.n2y;
  f.z1 = height + n1->GetEon() + rec_.EZ1;
  f.z2 = height + n2->GetEon() + rec_.EZ2;
  if (const CZAVNode* c = grid->IsArc() ? grid->GetCenNode() : nullptr) {
    c->GetXY(f.cx, f.cy);
    f.radius = std::hypot(f.x1 - f.cx, f.y1 - f.cy);
    f.arc = f.radius >= 1.0;
    f.a1 = std::atan2(f.y1 - f.cy, f.x1 - f.cx) * 180.0 / kPi;
    f.a2 = std::atan2(f.y2 - f.cy, f.x2 - f.cx) * 180.0 / kPi;
    if (f.a2 <= f.a1) f.a2 += 360.0;
  }

  int kind = 0, B = 0, H = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, m = 0, p = 0, did = 0;
  CZAVColumnDef::GetSectionParams(def, kind, B, H, f1, f2, f3, f4, f5, m, p, did);
  int np = 0;
  def->GetParamList(np, nullptr);
  std::vector<int> P(static_cast<std::size_t>(np > 0 ? np : 0) + 1);
  if (np > 0) def->GetParamList(np, P.data());
  if ((kind == 26 || kind == 101) && np >= 2) {
    B = P[0];
    H = P[1];
  }
  const int material = def->GetMaterial();
  const m4vUniqueID axisLayer = GetOrCreateKindLayer(12, material, 2);
  const m4vUniqueID bodyLayer = GetOrCreateKindLayer(12, material, 1);

  // The axis through the grid line itself.
  if (f.arc)
    AppendArc(f.cx, f.cy, f.z1, f.radius, f.a1, f.a2, axisLayer);
  else
    AppendLine(f.x1, f.y1, f.z1, f.x2, f.y2, f.z2, axisLayer);

  // The offset: a nearly vertical grid (end x within 5 mm) counts as running +y.
  if (f.arc) {
    f.radius += rec_.EA;
    f.x1 = f.cx + f.radius * std::cos(Rad(f.a1)), f.y1 = f.cy + f.radius * std::sin(Rad(f.a1));
    f.x2 = f.cx + f.radius * std::cos(Rad(f.a2)), f.y2 = f.cy + f.radius * std::sin(Rad(f.a2));
  } else {
    double dx = 0, dy = 1;
    if (std::fabs(f.x2 - f.x1) > 5.0) {
      const double len = std::hypot(f.x2 - f.x1, f.y2 - f.y1);
      dx = (f.x2 - f.x1) / len;
      dy = (f.y2 - f.y1) / len;
    }
    f.x1 -= rec_.EA * dy, f.y1 += rec_.EA * dx;
    f.x2 -= rec_.EA * dy, f.y2 += rec_.EA * dx;
  }

  const double cosA = std::cos(Rad(rec_.AG)), sinA = std::sin(Rad(rec_.AG));
  // Extrudes one section between the ends: a straight piece, arc pieces or a swept section.
  auto extrude = [&](Section& s, double zLow1, double zLow2) {
    if (s.Vertices() < 3) return;
    if (!f.arc) {
      AppendStrecthMesh(s.Count(), s.x.data(), s.y.data(), f.x1, f.y1, f.z1 - zLow1, f.x2, f.y2, f.z2 - zLow2, 0,
                        bodyLayer);
    } else if (f.z1 != f.z2) {
      AppendArcSegments(s.Count(), s.x.data(), s.y.data(), f.cx, f.cy, f.z1 - zLow1, f.a1, f.a2, f.z2 - zLow2,
                        f.radius, bodyLayer);
    } else {
      AppendRotateMesh(s.Count(), s.x.data(), s.y.data(), f.cx, f.cy, f.z1 - zLow1, f.radius, f.a1, f.a2, 0, 0,
                       bodyLayer);
    }
  };
  // On an arc grid the tapered kinds run along the chord (radius of at least 10).
  auto chordEnds = [&](double& sx, double& sy, double& ex, double& ey) {
    sx = f.x1, sy = f.y1, ex = f.x2, ey = f.y2;
    if (f.arc && f.radius >= 10) {
      sx = f.cx + f.radius * std::cos(Rad(f.a1)), sy = f.cy + f.radius * std::sin(Rad(f.a1));
      ex = f.cx + f.radius * std::cos(Rad(f.a2)), ey = f.cy + f.radius * std::sin(Rad(f.a2));
    }
  };

  switch (kind) {
    case 21:
    case 23: {
      // Tapered rectangle hanging from the top, H at the start and f1 at the end; no rotation.
      Section s;
      for (int h : {H, f1}) {
        s.Add(B / 2, 0), s.Add(-(B / 2), 0), s.Add(-(B / 2), -h), s.Add(B / 2, -h);
      }
      double sx, sy, ex, ey;
      chordEnds(sx, sy, ex, ey);
      AppendVariableStrecthMesh(s.Count(), s.x.data(), s.y.data(), m4vPoint3d(sx, sy, f.z1), m4vPoint3d(ex, ey, f.z2),
                                0, bodyLayer);
      break;
    }
    case 22: {
      // Tapered I-section: top flange f1 x f2, web B, bottom flange f3 x f4; H at the start,
      // f5 at the end.
      Section s;
      for (int hs : {H, f5}) {
        const int pts[12][2] = {{f1 / 2, 0},        {-(f1 / 2), 0},     {-(f1 / 2), -f2},   {-(B / 2), -f2},
                                {-(B / 2), f4 - hs}, {-(f3 / 2), f4 - hs}, {-(f3 / 2), -hs}, {f3 / 2, -hs},
                                {f3 / 2, f4 - hs},  {B / 2, f4 - hs},   {B / 2, -f2},      {f1 / 2, -f2}};
        for (const auto& q : pts) s.Add(q[0], q[1]);
      }
      double sx, sy, ex, ey;
      chordEnds(sx, sy, ex, ey);
      AppendVariableStrecthMesh(s.Count(), s.x.data(), s.y.data(), m4vPoint3d(sx, sy, f.z1), m4vPoint3d(ex, ey, f.z2),
                                0, bodyLayer);
      break;
    }
    case 26:
    case 303:
    case 304:
      break;  // the library-section body is built on its own
    case 202:
    case 206:
    case 405:
      zavrec::LogNotAvailable(L"beam body of shell, cold-formed and custom sections");
      break;
    default:
      if (!f.arc && (kind == 3 || kind == 8 || kind == 12 || kind == 104)) {
        const double r = B / 2;
        AppendCylinder(0, 0, 0, 0, 0, 0, r, f.x1, f.y1, f.z1 - r, f.x2, f.y2, f.z2 - r, 0, 0, bodyLayer);
        if (zavdisp::IsInnerSectionShown() && kind != 3 && H > 0)
          AppendCylinder(0, 0, 0, 0, 0, 0, H / 2, f.x1, f.y1, f.z1 - r, f.x2, f.y2, f.z2 - r, 0, 0, bodyLayer);
        break;
      }
      Section s = OutlineOf(def, false);
      if (s.Vertices() < 3) {
        QueueRepair();
        return;
      }
      double lower = H / 2;
      if (kind == 4) lower = B / 2;
      if ((kind == 28 || kind == 29) && H < 0) lower = -(H / 2);
      s.Rotate(cosA, sinA);
      extrude(s, lower, lower);
      if (zavdisp::IsInnerSectionShown()) {
        Section inner = OutlineOf(def, true);
        inner.Rotate(cosA, sinA);
        extrude(inner, lower, lower);
      }
      break;
  }
  m4vDbBlockMesh::ReDraw();
}
