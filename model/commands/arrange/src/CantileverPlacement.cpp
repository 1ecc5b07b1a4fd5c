// Cantilever slabs (kind 62) along a picked grid line: on the side away from the room, and in
// place of a slab already there on the same side whose span and height overlap.
#include <algorithm>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <core/PlaoCreators.h>
#include <plao/ZAVPlao.h>
#include <plao/ZAVPlaoDef.h>
#include <slab/ZAVSlab.h>

#include "arrange/PlacementHelpers.h"
#include "arrange/Prototype.h"

namespace {

struct Extent {
  int start = 0, end = 0;   // along the grid line
  int bottom = 0, top = 0;  // about the storey top, EZ included
};

// Span along the grid line and the vertical range of a slab of this definition and placement;
// false without definition.
bool ExtentOf(const CZAVGrid* grid, const CZAVPlaoDef* def, int ec, int ez, Extent& out) {
  if (!def) return false;
  int t = def->GetDim3();
  if (t == 0) {
    std::vector<CZAVEntity*> rooms;
    grid->GetMembersOfKind(65, rooms);
    if (const CZAVSlab* room = rooms.empty() ? nullptr : CZAVSlab::Cast(rooms.front())) t = room->GetThickness();
  }
  int first = 0, second = 0;
  def->GetVerticalOffsets(t, first, second);
  out.bottom = std::min(first, second) + ez;
  out.top = std::max(first, second) + ez;
  SpanOnLine(GridPlanLength(grid), def->GetWidth(), ec, out.start, out.end);
  return true;
}

// Spans that overlap, contain one another or share an end conflict; spans that only touch end
// to end do not. Closed vertical ranges must meet.
bool Conflicts(const Extent& a, const Extent& b) {
  if (a.top < b.bottom || b.top < a.bottom) return false;
  if (a.start == b.start || a.end == b.end) return true;
  return a.start < b.end && b.start < a.end;
}

CZAVPlao* FindOverlappingSlab(const CZAVGrid* grid, const CZAVPlaoDef* def, int ec, int ez, int dr) {
  Extent wanted;
  if (!ExtentOf(grid, def, ec, ez, wanted)) return nullptr;
  std::vector<CZAVEntity*> slabs;
  grid->GetMembersOfKind(62, slabs);
  for (CZAVEntity* e : slabs) {
    auto* s = CZAVPlao::Cast(e);
    Extent there;
    if (!IsLiveBlock(s) || s->GetDR() * dr < 0) continue;
    if (ExtentOf(grid, s->GetDef(), s->GetEC(), s->GetEZ(), there) && Conflicts(wanted, there)) return s;
  }
  return nullptr;
}

}  // namespace

int PlaceCantileverSlabOnGrid(CZAVGrid* grid, const m4vPoint3d* pick) {
  auto* proto = CZAVPlao::Cast(g_prototypeEntity);
  if (!proto || !IsLiveBlock(grid)) return 0;
  CZAVBzcInfo* storey = grid->GetStdFloorInfo();
  if (!storey) return 0;
  const int gridIndex = GetBlockIdIndex(grid);
  int dr = 0;
  GetCantileverSide(gridIndex, dr, pick);
  if (dr == 0) return 0;  // the side is undecided
  const int defIndex = proto->GetDefinitionIndex();
  const CZAVPlaoDef* def = GetPlaoDefByIndex(grid, defIndex);
  if (CZAVPlao* there = FindOverlappingSlab(grid, def, proto->GetEC(), proto->GetEZ(), dr)) {
    EntityWriteScope write(there);
    there->SetDR(dr);
    there->SetEC(proto->GetEC());
    there->SetEZ(proto->GetEZ());
    there->SetDefinition(defIndex, def ? def->GetID() : 0);
    there->SetGridFromBlock(grid);
    return 1;
  }
  CZAVPlao* slab = AddPlao(storey, 0, defIndex, gridIndex, proto->GetEC(), proto->GetEZ(), dr, 1);
  if (!slab) return 0;
  InsertBlockIntoZrcs(storey, 62, slab, nullptr);
  return 1;
}
