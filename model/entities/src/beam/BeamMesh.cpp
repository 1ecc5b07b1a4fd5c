// The beam's body in its own block: the axis, the section extruded between the ends (by
// section kind), the inner section of composite kinds. Outlines are read into growable arrays
// sized from the outline's own count, so large custom outlines cannot overflow.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include <VGlobals.h>
#include <core/ModelInput.h>
#include <display/DisplayConfig.h>

#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "base/ChangeRecording.h"
#include "beam/ZAVBeam.h"
#include "definitions/SectionLibrary.h"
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
  s.x.reserve(static_cast<std::size_t>(count));
  s.y.reserve(static_cast<std::size_t>(count));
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

void FillFrame(double height, const CZAVGrid* grid, const CZAVNode* n1, const CZAVNode* n2, int ez1, int ez2,
               BeamFrame& f) {
  n1->GetXY(f.n1x, f.n1y);
  n2->GetXY(f.n2x, f.n2y);
  f.x1 = f.n1x, f.y1 = f.n1y, f.x2 = f.n2x, f.y2 = f.n2y;
  f.z1 = height + n1->GetEon() + ez1;
  f.z2 = height + n2->GetEon() + ez2;
  if (const CZAVNode* c = grid->IsArc() ? grid->GetCenNode() : nullptr) {
    c->GetXY(f.cx, f.cy);
    f.radius = std::hypot(f.x1 - f.cx, f.y1 - f.cy);
    f.arc = f.radius >= 1.0;
    f.a1 = std::atan2(f.y1 - f.cy, f.x1 - f.cx) * 180.0 / kPi;
    f.a2 = std::atan2(f.y2 - f.cy, f.x2 - f.cx) * 180.0 / kPi;
    if (f.a2 <= f.a1) f.a2 += 360.0;
  }
}

// The offset: an arc's radius grows by it; a straight grid's ends move to its left, a nearly
// vertical grid (end x within 5 mm) counting as running +y.
void ApplyOffset(BeamFrame& f, int ea) {
  if (f.arc) {
    f.radius += ea;
    f.x1 = f.cx + f.radius * std::cos(Rad(f.a1)), f.y1 = f.cy + f.radius * std::sin(Rad(f.a1));
    f.x2 = f.cx + f.radius * std::cos(Rad(f.a2)), f.y2 = f.cy + f.radius * std::sin(Rad(f.a2));
    return;
  }
  double dx = 0, dy = 1;
  if (std::fabs(f.x2 - f.x1) > 5.0) {
    const double len = std::hypot(f.x2 - f.x1, f.y2 - f.y1);
    dx = (f.x2 - f.x1) / len;
    dy = (f.y2 - f.y1) / len;
  }
  f.x1 -= ea * dy, f.y1 += ea * dx;
  f.x2 -= ea * dy, f.y2 += ea * dx;
}

// The axis through the grid line itself (axis layer, sub-kind 2), then the offset applied to the
// ends; answers the body layer (sub-kind 1).
m4vUniqueID AppendAxisAndOffset(CZAVBeam& beam, BeamFrame& f, int material, int ea) {
  const m4vUniqueID axisLayer = GetOrCreateKindLayer(12, material, 2);
  if (f.arc)
    beam.AppendArc(f.cx, f.cy, f.z1, f.radius, f.a1, f.a2, axisLayer);
  else
    beam.AppendLine(f.x1, f.y1, f.z1, f.x2, f.y2, f.z2, axisLayer);
  ApplyOffset(f, ea);
  return GetOrCreateKindLayer(12, material, 1);
}

struct P3 {
  double x, y, z;
};

void Face(CZAVBeam& beam, std::initializer_list<P3> pts, const m4vUniqueID& layer) {
  std::vector<double> x, y, z;
  for (const P3& p : pts) x.push_back(p.x), y.push_back(p.y), z.push_back(p.z);
  beam.AppendPlane(static_cast<int>(x.size()), x.data(), y.data(), z.data(), layer);
}

// Where the axis from s to e crosses the first footprint edge of the column (tolerance 1.0).
bool SupportFace(const m4vPoint2d corners[4], double sx, double sy, double ex, double ey, double& fx, double& fy) {
  for (int i = 0; i < 4; ++i) {
    const m4vPoint2d a = corners[i], b = corners[(i + 1) % 4];
    const double rx = ex - sx, ry = ey - sy, qx = b.x - a.x, qy = b.y - a.y;
    const double den = rx * qy - ry * qx;
    if (std::fabs(den) < 1e-12) continue;
    const double t = ((a.x - sx) * qy - (a.y - sy) * qx) / den;
    const double u = ((a.x - sx) * ry - (a.y - sy) * rx) / den;
    const double lr = std::hypot(rx, ry), lq = std::hypot(qx, qy);
    if (t * lr < -1.0 || t * lr > lr + 1.0 || u * lq < -1.0 || u * lq > lq + 1.0) continue;
    fx = sx + t * rx, fy = sy + t * ry;
    return true;
  }
  return false;
}

}  // namespace

// Haunch solids at the four positions, for straight grids: the ends as the body left them;
// positions 1 and 3 work from end 2.
void CZAVBeam::BuildHaunchSolids(double x1, double y1, double z1, double x2, double y2, double z2, int B, int H,
                                 const m4vUniqueID& layer) {
  const CZAVGrid* grid = GetGrid();
  for (int pos = 0; pos < 4; ++pos) {
    std::vector<double> v;
    GetHaunchParams(pos, v);
    if (v.size() <= 5) continue;
    if (v.size() == 6) v.resize(8, 0.0);
    bool inRange = true;
    for (int i = 1; i <= 4; ++i) inRange = inRange && v[static_cast<std::size_t>(i)] >= 0 && v[static_cast<std::size_t>(i)] < 100000;
    if (!inRange || !grid) continue;
    const bool fromEnd2 = pos == 1 || pos == 3;
    double sx = fromEnd2 ? x2 : x1, sy = fromEnd2 ? y2 : y1, sz = fromEnd2 ? z2 : z1;
    const double ex = fromEnd2 ? x1 : x2, ey = fromEnd2 ? y1 : y2, ez = fromEnd2 ? z1 : z2;
    const double lb = std::hypot(ex - sx, ey - sy);
    if (lb <= 0) continue;
    const double ux = (ex - sx) / lb, uy = (ey - sy) / lb;
    // Support face: the single column at the working end's node.
    double d = 0;
    if (const CZAVNode* node = fromEnd2 ? grid->GetNode2() : grid->GetNode1()) {
      std::vector<CZAVEntity*> cols;
      node->GetConnectedEntities(11, cols);
      cols.erase(std::remove_if(cols.begin(), cols.end(), [](CZAVEntity* c) { return !c || c->isErased(); }), cols.end());
      m4vPoint2d corners[4];
      double fx = 0, fy = 0;
      if (cols.size() == 1 && ColumnCorners(cols[0], corners) && SupportFace(corners, sx, sy, ex, ey, fx, fy)) {
        d = std::hypot(fx - sx, fy - sy);
        sx = fx, sy = fy;
      }
    }
    const double len = v[1];
    const double zFace = sz + (ez - sz) * d / lb, zFar = sz + (ez - sz) * (d + len) / lb;
    // Left of the grid direction (end 1 to end 2), whichever end the haunch works from.
    const double nx = fromEnd2 ? uy : -uy, ny = fromEnd2 ? -ux : ux;
    if (pos >= 2) {
      double LL = v[1], LW1 = v[2], LW2 = v[6], RL = v[3], RW1 = v[4], RW2 = v[7];
      if (pos == 3) std::swap(LL, RL), std::swap(LW1, RW1), std::swap(LW2, RW2);
      const double top = H / 2;
      for (int side : {1, -1}) {
        const double L = side > 0 ? LL : RL, W1 = side > 0 ? LW1 : RW1, W2 = side > 0 ? LW2 : RW2;
        if (L <= 0 || (W1 <= 0 && W2 <= 0)) continue;
        const double zf = sz + (ez - sz) * d / lb + top, zp = sz + (ez - sz) * (d + L) / lb + top;
        const double half = (B / 2) * side;
        const P3 fs{sx + nx * half, sy + ny * half, zf};
        const P3 ps{sx + ux * L + nx * half, sy + uy * L + ny * half, zp};
        const P3 pw{ps.x + nx * side * W2, ps.y + ny * side * W2, zp};
        const P3 fw{fs.x + nx * side * W1, fs.y + ny * side * W1, zf};
        auto down = [H](P3 p) { return P3{p.x, p.y, p.z - H}; };
        Face(*this, {fs, ps, pw, fw}, layer);
        Face(*this, {down(fs), down(ps), down(pw), down(fw)}, layer);
        Face(*this, {fw, pw, down(pw), down(fw)}, layer);
        if (W1 > 0) Face(*this, {fs, fw, down(fw), down(fs)}, layer);
        if (W2 > 0) Face(*this, {ps, pw, down(pw), down(ps)}, layer);
      }
    } else {
      const double h1 = v[2], h2 = v[6];
      const double bottomFace = zFace - H / 2, bottomFar = zFar - H / 2;
      const double fx = sx + ux * len, fy = sy + uy * len;
      for (int side : {1, -1}) {
        const double ox = nx * (B / 2) * side, oy = ny * (B / 2) * side;
        const P3 top0{sx + ox, sy + oy, bottomFace}, top1{fx + ox, fy + oy, bottomFar};
        const P3 low0{sx + ox, sy + oy, bottomFace - h1};
        if (h2 > 0)
          Face(*this, {top0, top1, P3{fx + ox, fy + oy, bottomFar - h2}, low0}, layer);
        else
          Face(*this, {top0, top1, low0}, layer);
      }
      const P3 l0{sx + nx * (B / 2), sy + ny * (B / 2), bottomFace - h1}, r0{sx - nx * (B / 2), sy - ny * (B / 2), bottomFace - h1};
      const P3 l1{fx + nx * (B / 2), fy + ny * (B / 2), bottomFar - h2}, r1{fx - nx * (B / 2), fy - ny * (B / 2), bottomFar - h2};
      Face(*this, {l0, l1, r1, r0}, layer);  // the sloped bottom
      if (h2 > 0) Face(*this, {l1, P3{l1.x, l1.y, bottomFar}, P3{r1.x, r1.y, bottomFar}, r1}, layer);  // far end
    }
  }
}

// While the truss member-property display is on, the beam takes the colour of its property
// (1 to 5) and the build goes on to the base redraw; any other property ends the build there.
bool CZAVBeam::ApplyTrussColour() {
  if (!zavrec::IsTrussPropertyDisplayOn()) return true;
  static const COLORREF kColours[5] = {46079, RGB(25, 210, 130), RGB(25, 21, 130), RGB(130, 210, 15),
                                       RGB(25, 110, 130)};
  const int p = GetSpaceMemberProperty();
  if (p < 1 || p > 5) return false;
  SetEntityMaterialColor(kColours[p - 1]);
  return true;
}

void CZAVBeam::ReDraw() {
  const int kind = GetSectionKind();
  if (kind == 26 || kind == 303 || kind == 304) {
    BuildSectionLibraryMesh();
    CZAVEntity::ReDraw();
    return;
  }
  BuildMesh();
}

namespace {

enum class OutlineChange { None, FlipX, Turn270 };
enum class Shift { None, Mcx, Mcy, THeightLessMcy };

struct LibraryRule {
  int kind;
  std::vector<const char*> classes;
  OutlineChange change;
  Shift shift;
};

// The first rule whose class the section derives from wins; kind 304 shifts every class by Mcy.
const std::vector<LibraryRule>& LibraryRules() {
  static const std::vector<LibraryRule> rules = {
      {26, {"SSCS_L_HotRolledEquilateral"}, OutlineChange::FlipX, Shift::Mcx},
      {26, {"SSCS_L_HotRolledInequilateral"}, OutlineChange::Turn270, Shift::Mcx},
      {26, {"SSCS_H_HotRolledNormal", "SSCS_H_HotRolledLight", "SSCS_C_HotRolledNormal", "SSCS_C_HotRolledLight",
            "SSCS_H_Europe", "SSCS_H_Japan", "SSCS_H_America", "SSCS_H_HotRolledChina", "SSCS_H_HotRolledMaGang"},
       OutlineChange::None, Shift::Mcy},
      {26, {"SSCS_Assembly1_L_HotRolledEquilateral_Normal", "SSCS_Assembly1_L_HotRolledInequilateral_LLBB",
            "SSCS_Assembly1_L_HotRolledInequilateral_SSBB"},
       OutlineChange::FlipX, Shift::Mcy},
      {26, {"SSCS_Assembly1_L_HotRolledEquilateral_Ten"}, OutlineChange::None, Shift::Mcx},
      {26, {"SSCS_Assembly1_C_HotRolledNormal_Back2Back", "SSCS_Assembly1_C_HotRolledNormal_Face2Face",
            "SSCS_Assembly1_C_HotRolledLight_Back2Back", "SSCS_Assembly1_C_HotRolledLight_Face2Face", "SSCS_H_HFWL"},
       OutlineChange::None, Shift::Mcy},
      {26, {"SSCS_T_Normal"}, OutlineChange::None, Shift::THeightLessMcy},
      {26, {"SSCS_Assembly1_L_HotRolledInequilateral_LLFF", "SSCS_Assembly1_L_HotRolledInequilateral_SSFF"},
       OutlineChange::FlipX, Shift::Mcy},
      {26, {"SSCS_RectanglePipe_SquareColdJG", "SSCS_RectanglePipe_NormalColdJG", "SSCS_RectanglePipe_SquareColdGB",
            "SSCS_RectanglePipe_NormalColdGB", "SSCS_CirclePipe_Cold"},
       OutlineChange::None, Shift::Mcy},
      {303, {"SSCS_L_ThinEquilateral", "SSCS_L_ThinEquilateralRolled"}, OutlineChange::FlipX, Shift::Mcy},
      {303, {"SSCS_C_ThinNormal", "SSCS_C_ThinRolled", "SSCS_C_ThinRolledGFSS", "SSCS_Z_Normal", "SSCS_Z_Slope"},
       OutlineChange::None, Shift::Mcy},
      {303, {"SSCS_Assembly1_L_ThinEquilateral", "SSCS_Assembly1_L_ThinEquilateralRolled"}, OutlineChange::FlipX,
       Shift::Mcy},
      {303, {"SSCS_Assembly1_C_ThinNormal_Back2Back", "SSCS_Assembly1_C_ThinRolled_Back2Back",
             "SSCS_Assembly1_C_ThinNormal_Face2Face", "SSCS_Assembly1_C_ThinRolled_Face2Face"},
       OutlineChange::None, Shift::Mcy},
      {303, {"SSCS_L_ThinInequilateral"}, OutlineChange::FlipX, Shift::Mcy},
      {303, {"SSCS_CirclePipe_HotRolled", "SSCS_CirclePipe_Thin", "SSCS_Rectangle_Normal", "SSCS_RectanglePipe_Square",
             "SSCS_RectanglePipe_Normal"},
       OutlineChange::None, Shift::Mcy},
  };
  return rules;
}

// The rule for a section of a definition kind; null: unchanged and unshifted.
const LibraryRule* RuleFor(int kind, const SSCS_Object& s) {
  for (const LibraryRule& r : LibraryRules()) {
    if (r.kind != kind) continue;
    for (const char* name : r.classes)
      if (const SSCS_RTTI* cls = SSCS_RTTI::FromName(name))
        if (s.IsDerived(*cls)) return &r;
  }
  return nullptr;
}

}  // namespace

void FlipOutlineAboutX(SSCS_Outline& loops) {
  for (auto& loop : loops)
    for (auto& p : loop) p.y = -p.y;
}

void RotateOutlineThreeQuarters(SSCS_Outline& loops) {
  for (auto& loop : loops)
    for (auto& p : loop) p = SSCS_Coord{p.y, -p.x, p.z};
}

void CZAVBeam::BuildSectionLibraryMesh() {
  CZAVBzcInfo* storey = GetStdFloorInfo();
  CZAVColumnDef* def = GetDef();
  CZAVGrid* grid = GetGrid();
  const CZAVNode* n1 = grid ? grid->GetNode1() : nullptr;
  const CZAVNode* n2 = grid ? grid->GetNode2() : nullptr;
  // Without a storey the height is unknown: nothing is drawn.
  if (!storey || !def || !grid || !n1 || !n2) return;
  int np = 0;
  def->GetParamList(np, nullptr);
  std::vector<int> list(static_cast<std::size_t>(np > 0 ? np : 0));
  if (np > 0) def->GetParamList(np, list.data());
  const int kind = def->GetSectionKind();
  SSCS section = zavdef::GetDefSectionObject(kind, list, def->GetName());
  SSCS_Outline loops;
  if (!section.IsValid() || !section->GetOutline(loops) || loops.empty()) return;

  BeamFrame f;
  FillFrame(storey->GetHeight(), grid, n1, n2, rec_.EZ1, rec_.EZ2, f);
  const m4vUniqueID bodyLayer = AppendAxisAndOffset(*this, f, def->GetMaterial(), rec_.EA);

  double r = 0;
  if (const LibraryRule* rule = RuleFor(kind, *section)) {
    if (rule->change == OutlineChange::FlipX) FlipOutlineAboutX(loops);
    if (rule->change == OutlineChange::Turn270) RotateOutlineThreeQuarters(loops);
    r = rule->shift == Shift::Mcx ? section->GetMcxMm()
        : rule->shift == Shift::Mcy ? section->GetMcyMm()
        : rule->shift == Shift::THeightLessMcy ? section->GetHeightMm() - section->GetMcyMm()
                                                 : 0.0;
  } else if (kind == 304) {
    r = section->GetMcyMm();
  }
  const double cosA = std::cos(Rad(rec_.AG)), sinA = std::sin(Rad(rec_.AG));
  for (const auto& loop : loops) {
    Section s;
    for (const SSCS_Coord& p : loop) {
      if (kind == 303) {
        s.Add(p.x * cosA - p.y * sinA, p.x * sinA + p.y * cosA - r);  // turned, then lowered
      } else {
        const double y = p.y - r;  // shifted along its own y, then turned
        s.Add(p.x * cosA - y * sinA, p.x * sinA + y * cosA);
      }
    }
    if (s.Vertices() < 3) continue;
    if (f.arc && f.radius >= 10)
      AppendArcSegments(s.Count(), s.x.data(), s.y.data(), f.cx, f.cy, f.z1, f.a1, f.a2, f.z2, f.radius, bodyLayer);
    else
      AppendStrecthMesh(s.Count(), s.x.data(), s.y.data(), f.x1, f.y1, f.z1, f.x2, f.y2, f.z2, 0, bodyLayer);
  }
  ApplyTrussColour();
}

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
  BeamFrame f;
  FillFrame(storey->GetHeight(), grid, n1, n2, rec_.EZ1, rec_.EZ2, f);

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
  const m4vUniqueID bodyLayer = AppendAxisAndOffset(*this, f, def->GetMaterial(), rec_.EA);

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
  if (!f.arc) {
    // The haunches start from the body's ends: lowered by half the section for the outline and
    // cylinder kinds, at the top for the others.
    const bool lowered = !(kind == 21 || kind == 22 || kind == 23 || kind == 202 || kind == 206 || kind == 405 ||
                           kind == 26 || kind == 303 || kind == 304);
    const double drop = !lowered ? 0.0 : (kind == 3 || kind == 8 || kind == 12 || kind == 104 || kind == 4) ? B / 2 : H / 2;
    BuildHaunchSolids(f.x1, f.y1, f.z1 - drop, f.x2, f.y2, f.z2 - drop, B, H, bodyLayer);
  }
  if (ApplyTrussColour()) CZAVEntity::ReDraw();
}
