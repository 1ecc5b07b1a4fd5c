#include "arrange/PlacementHelpers.h"

#include <cmath>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <opening/ZAVWindowDef.h>

#include "draw/PointSide.h"

namespace {
// Plan length of a grid line: a straight line's length, an arc's radius times its span.
double GridPlanLength(const CZAVGrid* g) {
  double a, b, r, c, d;
  g->GetGeometry(a, b, r, c, d, 1);
  if (r < 0.00001) return std::hypot(c - a, d - b);
  if (d <= c) d += 360.0;
  return r * (d - c) * 0.0174533;
}
}  // namespace

int LoadFitsMember(const CZAVEntity* member, int loadDefIndex) {
  if (!member || !g_pModelProject) return 0;
  const auto* def = g_pModelProject->GetByIndex<CZAVLoadDef>(loadDefIndex);
  if (member->GetKind() == 11) return IsLiveBlock(def) ? 1 : 0;
  const auto* grid = CZAVGrid::Cast(GetEntityByIndexInOwnerDb(member, member->GetGridIndex()));
  if (!grid || !IsLiveBlock(def)) return 0;
  const double L = GridPlanLength(grid) + 0.1;
  double v[CZAVLoadDef::kValueCount];
  def->GetParams(v);
  const int s = static_cast<int>(v[0]);
  const double a2 = v[2], a3 = v[3], a4 = v[4];
  switch (s) {
    case 2: case 3: case 4: case 24: case 64: return L >= 1000 * a2 ? 1 : 0;
    case 6: return L >= 1000 * a2 && L >= 2000 * a2 ? 1 : 0;
    case 10: return L >= 1000 * a2 && L >= 1000 * a2 + 2000 * a3 ? 1 : 0;
    case 11: return L >= 1000 * a2 && L >= 1000 * a3 + 1000 * a4 ? 1 : 0;
    case 75: case 79: case 80: return member->GetKind() == 1 ? 1 : 0;
    default: return 1;
  }
}

void GetWindowSpanOnGrid(int gridIndex, int windowDefId, int c, int& start, int& end) {
  start = end = 0;
  const CZAVGrid* g = g_pModelProject ? g_pModelProject->GetByIndex<CZAVGrid>(gridIndex) : nullptr;
  const auto* def = g_pModelProject ? CZAVWindowDef::Cast(g_pModelProject->GetObjectById(windowDefId)) : nullptr;
  if (!IsLiveBlock(g) || !IsLiveBlock(def)) return;
  int w = def->GetWidth();
  const double L = GridPlanLength(g);
  if (w == 0) {
    w = static_cast<int>(L);
    c = 0;
  }
  const int m = c > 0 ? c + w / 2 : c < 0 ? static_cast<int>(L + c - w / 2.0) : static_cast<int>(L / 2);
  start = m - w / 2;
  end = m + w / 2;
}

void GetPointSideOfWallLine(int index, int& side, const m4vPoint3d* pick, int kind) {
  side = 9999;
  if (kind != 1 || !g_pModelProject) return;
  const CZAVGrid* g = g_pModelProject->GetByIndex<CZAVGrid>(index);
  if (!IsLiveBlock(g) || !pick) return;
  GetPointSideOfGrid(g, *pick, side);
}

CZAVLoad* GetLoadByUid(const m4vUniqueID& uid) {
  return g_pModelProject ? CZAVLoad::Cast(g_pModelProject->GetById<CZAVEntity>(uid)) : nullptr;
}
