// The wall's 3-D meshes: the body (two faces with the openings cut out and caps at free ends)
// and the centre plane, for straight walls.
#include <cmath>
#include <vector>

#include <ModelProject.h>
#include <core/ModelInput.h>
#include <testkit/transcript.h>

#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "definitions/DefinitionFrame.h"
#include "opening/CarrierLine.h"
#include "opening/ZAVWindow.h"
#include "wall/WallOutline.h"
#include "wall/ZAVWall.h"
#include "wall/ZAVWallDef.h"

namespace {

constexpr double kRadToDeg = 57.29577951308232;

struct P3 {
  double x, y, z;
};

// Kinds 31 and 32 draw in fixed colours (packed 0xBBGGRR values).
void ApplyKindColour(vDrawDbEntity* e, int defKind) {
  if (!e || (defKind != 31 && defKind != 32)) return;
  const int packed = defKind == 31 ? 908749 : 2924661;
  e->SetColor(m4vDbColor::fromRGB(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF));
}

bool FreeEnd(const CZAVNode* node) {
  std::vector<CZAVEntity*> walls;
  node->GetConnectedEntities(1, walls);
  return walls.size() == 1;
}

void Append4(CZAVWall& w, const P3 (&p)[4], const m4vUniqueID& layer, int flag) {
  const double x[4] = {p[0].x, p[1].x, p[2].x, p[3].x}, y[4] = {p[0].y, p[1].y, p[2].y, p[3].y},
               z[4] = {p[0].z, p[1].z, p[2].z, p[3].z};
  w.AppendColoredPlaneEx(4, x, y, z, layer, flag);
}

}  // namespace

vDrawDbEntity* CZAVWall::AppendColoredPlaneEx(int count, const double* x, const double* y, const double* z,
                                              const m4vUniqueID& layer, int flag) {
  vDrawDbEntity* e = AppendPlaneEx(count, x, y, z, layer, flag);
  ApplyKindColour(e, defKind_);
  return e;
}

vDrawDbEntity* CZAVWall::AppendColoredPlaneWithHole(int loops, const int* counts, const double* x, const double* y,
                                                    const double* z, const m4vUniqueID& layer) {
  vDrawDbEntity* e = AppendPlaneWithHole(loops, counts, x, y, z, layer);
  ApplyKindColour(e, defKind_);
  return e;
}

vDrawDbEntity* CZAVWall::AppendColoredPlaneWithHoleEx(const double* x, const double* y, const double* z, double d,
                                                      double bottomOffset, double height, double width,
                                                      double& correction, const m4vUniqueID& layer, int flag,
                                                      int computeOnly) {
  correction = 0;
  std::vector<CZAVWindow*> openings;
  CollectOpeningsOnGrid(openings);
  const CarrierLine line = GetCarrierLine(GetGrid());
  if (!openings.empty() && line.valid && !line.arc && (openings.front()->GetEC() == 1 || openings.front()->GetEC() == -1)) {
    const double ex = x[1] - x[0], ey = y[1] - y[0], len = std::hypot(ex, ey);
    if (len > 0) {
      const double ux = ex / len, uy = ey / len;
      double nd = d;
      if (openings.front()->GetEC() == 1) {
        const double px = line.x1 + d * ux, py = line.y1 + d * uy;
        nd = (px - x[0]) * ux + (py - y[0]) * uy;
      } else {
        const double px = line.x2 - d * ux, py = line.y2 - d * uy;
        nd = (x[1] - px) * ux + (y[1] - py) * uy;
      }
      correction = nd - d;
      d = nd;
    }
  }
  if (computeOnly) return nullptr;
  vDrawDbEntity* e = AppendPlaneWithHoleEx(x, y, z, d, bottomOffset, height, width, layer, flag);
  ApplyKindColour(e, defKind_);
  return e;
}

void CZAVWall::ReDraw() {
  ClearEntities();
  BuildMeshes(2, 0);
  BuildMeshes(1, 0);
}

void CZAVWall::BuildMeshes(int type, int computeOnly) {
  if (!IsLiveBlock(this) || !g_pModelProject) return;
  const CZAVBzcInfo* floor = g_pModelProject->GetByIndex<CZAVBzcInfo>(GetFloorIndex());
  const CZAVWallDef* def = GetWallDef();
  const CZAVGrid* grid = GetGrid();
  const CZAVNode* n1 = grid ? grid->GetNode1() : nullptr;
  const CZAVNode* n2 = grid ? grid->GetNode2() : nullptr;
  if (!IsLiveBlock(floor) || !IsLiveBlock(def) || !IsLiveBlock(grid) || !IsLiveBlock(n1) || !IsLiveBlock(n2)) return;
  defKind_ = def->GetSectionKind();
  double t = def->GetThickness();
  const double T1 = defKind_ == 203 ? def->GetSteelPlateThickness() : 0;
  const double T2 = defKind_ == 203 ? def->GetT2() : 0;
  const CarrierLine line = GetCarrierLine(grid);
  if (line.arc) {
    zavplat::Transcript::Instance().Record(L"log", L"arc wall meshes: not available");
    return;
  }
  const double H = floor->GetHeight();
  const double zb1 = ez_, zb2 = ez3_;  // the preview's global elevation offset is not kept here
  const double zt1 = zb1 + (H - ez_) + n1->GetEon() + ez1_;
  const double zt2 = zb2 + (H - ez3_) + n2->GetEon() + ez2_;
  double cs = 0, sn = 1;
  line.Direction(cs, sn);
  const double nx = -sn, ny = cs;
  const double off0 = ea1_ - T2, off1 = ea1_ + T1;

  const bool body = type == 1;
  double ea = ea_;
  if (!body) {
    t = 0;
    int silo = 0;
    ea = zavdef::GetIntProperty(this, L"SiloJYZ", silo) && silo == 1 ? ea_ : 0;
  }
  const m4vUniqueID layer = GetOrCreateKindLayer(1, def->GetMaterial(), body ? 1 : 2);
  const bool startFree = body && FreeEnd(n1), endFree = body && FreeEnd(n2);

  // Corners: P0 right / P1 left at the start, P2 left / P3 right at the end.
  WallOutlineRecord rec;
  rec.x1 = line.x1, rec.y1 = line.y1, rec.x2 = line.x2, rec.y2 = line.y2;
  rec.ox = ea * nx, rec.oy = ea * ny, rec.hx = t / 2 * nx, rec.hy = t / 2 * ny;
  rec.startNodeIndex = grid->GetNode1idNew();
  rec.endNodeIndex = grid->GetNode2idNew();
  double sx[2], sy[2], ex[2], ey[2];
  TrimWallFaceCorners(rec, GetBlockIdIndex(grid), 1, sx, sy, ex, ey, body && !sloping_);
  const double P[4][2] = {{sx[0], sy[0]}, {sx[1], sy[1]}, {ex[0], ey[0]}, {ex[1], ey[1]}};

  double rb = 0, rt = 0;
  if ((ea1_ || T1 || T2) && (zb1 != zb2 || zt1 != zt2) && zt1 != zb1) {
    rb = (zb2 - zb1) / (zt1 - zb1);
    rt = (zt1 - zt2) / (zt1 - zb1);
  }

  if (!computeOnly) {
    if (startFree) {
      double ux = P[1][0] - P[0][0], uy = P[1][1] - P[0][1];
      const double ul = std::hypot(ux, uy);
      if (ul > 0) ux /= ul, uy /= ul;
      P3 cap[4] = {{P[0][0], P[0][1], zb1}, {P[1][0], P[1][1], zb1}, {P[1][0], P[1][1], zt1}, {P[0][0], P[0][1], zt1}};
      cap[0].x += (ea1_ - T2) * ux - ex1_ * cs, cap[0].y += (ea1_ - T2) * uy - ex1_ * sn;
      cap[1].x += (ea1_ + T1) * ux - ex1_ * cs, cap[1].y += (ea1_ + T1) * uy - ex1_ * sn;
      Append4(*this, cap, layer, 0);
    }
    if (endFree) {
      double ux = P[2][0] - P[3][0], uy = P[2][1] - P[3][1];
      const double ul = std::hypot(ux, uy);
      if (ul > 0) ux /= ul, uy /= ul;
      P3 cap[4] = {{P[2][0], P[2][1], zb2}, {P[3][0], P[3][1], zb2}, {P[3][0], P[3][1], zt2}, {P[2][0], P[2][1], zt2}};
      cap[0].x += (ea1_ + T1 - rb * off1) * ux + ex2_ * cs, cap[0].y += (ea1_ + T1 - rb * off1) * uy + ex2_ * sn;
      cap[1].x += (ea1_ - T2 - rb * off0) * ux + ex2_ * cs, cap[1].y += (ea1_ - T2 - rb * off0) * uy + ex2_ * sn;
      cap[2].x += rt * off0 * ux, cap[2].y += rt * off0 * uy;
      cap[3].x += rt * off1 * ux, cap[3].y += rt * off1 * uy;
      Append4(*this, cap, layer, 0);
    }
  }

  std::vector<WallOpening> openings;
  double corrections[2] = {0, 0};
  // n': the left normal, the right one for a wall pointing towards negative x.
  const double ang = std::atan2(sn, cs == 0 ? 1e-300 : cs);
  const double a90 = (cs < 0 ? std::atan(sn / cs) : ang) + 1.5707963267948966;
  const double npx = std::cos(a90), npy = std::sin(a90);
  for (int face = 0; face < (body ? 2 : 1); ++face) {
    const double* a = face == 0 ? P[0] : P[1];
    const double* b = face == 0 ? P[3] : P[2];
    const double side = face == 0 ? ea1_ - T2 : ea1_ + T1;
    const double off = face == 0 ? off0 : off1;
    P3 q[4] = {{a[0], a[1], zb1}, {b[0], b[1], zb2}, {b[0], b[1], zt2}, {a[0], a[1], zt1}};
    q[0].x += side * nx - ex1_ * cs, q[0].y += side * ny - ex1_ * sn;
    q[1].x += side * nx + ex2_ * cs, q[1].y += side * ny + ex2_ * sn;
    q[1].x += -rb * off * npx, q[1].y += -rb * off * npy;
    q[2].x += rt * off * npx, q[2].y += rt * off * npy;
    const double qx[4] = {q[0].x, q[1].x, q[2].x, q[3].x}, qy[4] = {q[0].y, q[1].y, q[2].y, q[3].y},
                 qz[4] = {q[0].z, q[1].z, q[2].z, q[3].z};
    CollectOpenings(openings, 1, face);
    if (openings.empty()) {
      if (!computeOnly) AppendColoredPlaneEx(4, qx, qy, qz, layer, face == 0 ? 1 : 0);
      continue;
    }
    const bool level = std::fabs(qz[0] - qz[1]) < 1e-5 && std::fabs(qz[2] - qz[3]) < 1e-5;
    if (openings.size() == 1 && level) {
      const WallOpening& o = openings.front();
      double slope = off == 0 ? 90.0 : std::atan2(qz[2] - qz[1], off) * kRadToDeg;
      const double f = 1.0 / std::sin(slope / kRadToDeg);
      const double bl = std::hypot(qx[1] - qx[0], qy[1] - qy[0]);
      const double bux = bl > 0 ? (qx[1] - qx[0]) / bl : 0, buy = bl > 0 ? (qy[1] - qy[0]) / bl : 0;
      const double gx = line.x1 + (o.position - o.length / 2) * cs, gy = line.y1 + (o.position - o.length / 2) * sn;
      double d = (gx - qx[0]) * bux + (gy - qy[0]) * buy;
      if (d <= 0) d = 0;
      AppendColoredPlaneWithHoleEx(qx, qy, qz, d, (o.elevation - ez_) * f, o.height * f, o.length,
                                   corrections[face], layer, face == 0 ? 1 : 0, computeOnly);
      continue;
    }
    if (computeOnly) continue;
    // Loop path: the outline, then four points per opening on the face's untrimmed line.
    std::vector<double> x(qx, qx + 4), y(qy, qy + 4), z(qz, qz + 4);
    std::vector<int> counts{4};
    const double fs = face == 0 ? ea - t / 2 : ea + t / 2;
    for (const WallOpening& o : openings) {
      const double along[4] = {o.position - o.length / 2.0, o.position - o.length / 2.0, o.position + o.length / 2.0,
                               o.position + o.length / 2.0};
      const double h0[4] = {static_cast<double>(o.height), 0, 0, static_cast<double>(o.height)};
      for (int k = 0; k < 4; ++k) {
        const double lean = zt1 != zb1 ? off * (1 - (o.elevation + h0[k] - ez_) / (zt1 - zb1)) : 0;
        x.push_back(line.x1 + fs * nx + along[k] * cs + lean * npx);
        y.push_back(line.y1 + fs * ny + along[k] * sn + lean * npy);
        z.push_back(o.elevation + h0[k]);
      }
      counts.push_back(4);
    }
    AppendColoredPlaneWithHole(static_cast<int>(counts.size()), counts.data(), x.data(), y.data(), z.data(), layer);
  }

  if (body) {
    std::vector<CZAVWindow*> onGrid;
    CollectOpeningsOnGrid(onGrid);
    if (!onGrid.empty()) onGrid.front()->SetEndExtension((corrections[0] + corrections[1]) / 2);
  }
}
