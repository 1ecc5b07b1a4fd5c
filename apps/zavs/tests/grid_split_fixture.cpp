// Test-only plug-in for the zavs runs: puts what the placement commands cannot place yet onto a
// grid line of the current standard storey, so that a run can cut that line and count what its
// pieces carry. Message 9101 with the text "x,y": on the grid line through that plan point, a
// cantilever slab (1000 wide, 1000 mm from the line's start) and a uniform line load of 10 on the
// line's first beam. Every other message is left alone.
#include <cstdint>
#include <cstdio>
#include <string>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <core/EntityFactory.h>
#include <core/LoadCreators.h>
#include <core/PlaoCreators.h>
#include <defservices/DefinitionReuse.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <plao/ZAVPlao.h>
#include <plao/ZAVPlaoDef.h>

#include "testkit/transcript.h"

namespace {

void Note(const std::wstring& text) { zavplat::Transcript::Instance().Record(L"fixture", text); }

CZAVGrid* GridThrough(CZAVBzcInfo* floor, double x, double y) {
  if (m4vDbGroup* g = floor->GetGroup(-2))
    for (const m4vUniqueID& uid : g->zIds())
      if (auto* grid = g_pModelProject->GetById<CZAVGrid>(uid); grid && !grid->isErased() && grid->IsPointOnGrid(x, y, 1))
        return grid;
  return nullptr;
}

void PlaceSlabAndLoad(const wchar_t* where) {
  double x = 0, y = 0;
  CZAVBzcInfo* floor = g_pModelProject ? CModelProject::GetCurrentBzc() : nullptr;
  CZAVGrid* grid = floor && where && std::swscanf(where, L"%lf,%lf", &x, &y) == 2 ? GridThrough(floor, x, y) : nullptr;
  if (!grid) {
    Note(L"no grid line there");
    return;
  }
  auto* def = new CZAVPlaoDef(1, 1000, 1200, 120, 6, NormaliseNewId(0), 0, {});
  AddToDatabase(def);
  g_pModelProject->IndexBlock(def);
  CZAVPlao* slab = AddPlao(floor, 0, GetBlockIdIndex(def), GetBlockIdIndex(grid), 1000, 0, 1, 1);
  if (slab) InsertBlockIntoZrcs(floor, 62, slab);

  std::vector<CZAVEntity*> beams;
  grid->GetMembersOfKind(12, beams);
  CZAVLoad* load = nullptr;
  if (!beams.empty()) {
    const double values[CZAVLoadDef::kValueCount] = {1, 10, 0, 0, 0, 0, 0};
    int id = 0, created = 0;
    if (CZAVLoadDef* ld = FindOrAddLoadDef(12, id, values, 0, created, CString(), 0.005)) {
      load = AddLoad(floor, 0, 1, GetBlockIdIndex(ld), GetBlockIdIndex(beams.front()), 1);
      if (load) InsertBlockIntoZrcs(floor, 71, load);
    }
  }
  Note(std::wstring(slab ? L"cantilever slab" : L"no cantilever slab") + L", " + (load ? L"line load" : L"no line load"));
}

}  // namespace

extern "C" {

std::intptr_t PlugInMessageProc(int message, void* first, void*, std::intptr_t) {
  if (message != 9101) return 0;
  PlaceSlabAndLoad(static_cast<const wchar_t*>(first));
  return 1;
}

}  // extern "C"
