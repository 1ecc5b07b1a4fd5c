#include "arrange/PlacementHelpers.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <controls/ControlNeighbours.h>
#include <core/ModelInput.h>
#include <slab/ZAVSlab.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <opening/ZAVWindowDef.h>

#include "draw/PointSide.h"

double GridPlanLength(const CZAVGrid* g) {
  double a, b, r, c, d;
  g->GetGeometry(a, b, r, c, d, 1);
  if (r < 0.00001) return std::hypot(c - a, d - b);
  if (d <= c) d += 360.0;
  return r * (d - c) * 0.0174533;
}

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
  SpanOnLine(GridPlanLength(g), def->GetWidth(), c, start, end);
}

void SpanOnLine(double L, int w, int c, int& start, int& end) {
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

namespace {
bool IsOpenedRoom(const CZAVEntity* e) {
  const CZAVSlab* s = CZAVSlab::Cast(e);
  return s && s->IsRoomHole();
}
}  // namespace

void GetCantileverSide(int gridIndex, int& side, const m4vPoint3d* pick) {
  side = 0;
  CZAVGrid* g = g_pModelProject ? g_pModelProject->GetByIndex<CZAVGrid>(gridIndex) : nullptr;
  if (!IsLiveBlock(g)) return;
  std::vector<CZAVEntity*> attached, rooms;
  g->GetMembersOfKind(65, attached);
  for (CZAVEntity* e : attached)
    if (IsLiveBlock(e) && CZAVSlab::Cast(e)) rooms.push_back(e);
  const auto pointSide = [&] {
    if (pick) GetPointSideOfGrid(g, *pick, side);
  };
  const CZAVSlab* room = nullptr;
  if (rooms.empty() || rooms.size() >= 3) {
    if (rooms.empty()) pointSide();
    return;
  }
  if (rooms.size() == 1) {
    if (IsOpenedRoom(rooms[0])) return pointSide();
    room = CZAVSlab::Cast(rooms[0]);
  } else {
    const bool open0 = IsOpenedRoom(rooms[0]), open1 = IsOpenedRoom(rooms[1]);
    if (open0 && open1) return pointSide();
    if (!open0 && !open1) return;
    room = CZAVSlab::Cast(open0 ? rooms[1] : rooms[0]);
  }
  // The outline runs in one direction: the next grid line of the ring tells which way this one
  // is walked, and so on which side the room lies.
  const std::vector<int>& ring = room->GetOutlineGridList();
  const auto at = std::find(ring.begin(), ring.end(), gridIndex);
  if (at == ring.end()) return;
  const int next = std::next(at) == ring.end() ? ring.front() : *std::next(at);
  const CZAVGrid* n = g_pModelProject->GetByIndex<CZAVGrid>(next);
  const int first = g->GetNode1idNew();
  side = n && (n->GetNode1idNew() == first || n->GetNode2idNew() == first) ? 1 : -1;
  double a, b, r, c, d;
  g->GetGeometry(a, b, r, c, d, 1);
  if (r >= 1.0) side = -side;
}

void ApplySlabDefinition(CZAVEntity* entity, int kind, const int* value) {
  CZAVSlab* slab = CZAVSlab::Cast(entity);
  if (!slab || !value || (kind != 66 && kind != 94)) return;
  EntityWriteScope write(slab);
  if (kind == 94) {
    slab->SetDeckDefIndex(*value);
    return;
  }
  unsigned indices[5];
  slab->GetDefinitionIndices(indices);
  const CZAVEntity* def = *value == -1 || !g_pModelProject ? nullptr : g_pModelProject->GetObjectById(*value);
  indices[0] = def ? static_cast<unsigned>(GetBlockIdIndex(def)) : 0xFFFFFFFFu;
  slab->SetDefinitionIndices(indices);
  slab->RefreshID(g_pModelProject);
}

void GetZrcsCrossedBySpan(int a, int b, std::vector<CZAVZrcInfo*>& out) {
  out.clear();
  if (a == b || !g_pModelProject) return;
  if (a > b) std::swap(a, b);
  m4vDbGroup* zrcs = g_pModelProject->GetGroupByKind(-5);
  if (!zrcs) return;
  for (const m4vUniqueID& uid : zrcs->zIds()) {
    auto* z = g_pModelProject->GetById<CZAVZrcInfo>(uid);
    if (!IsLiveBlock(z)) continue;
    int height = 0, level = 0;
    z->GetHeightLevel(height, level);
    if (a < level + height && level < b) out.push_back(z);
  }
}

void CZAVBzcInfo::MapFillerWallsByGrid(const CZAVBzcInfo*, std::map<int, CZAVEntity*>& out) {
  out.clear();
  zavctl::LogNotAvailable(L"filler walls by grid line");
}
