// Slab haunches along the edges of a room: the side query of one edge by grid model id, and
// the export that lists the haunched edges of a room (grid model id, length, height).
#include <algorithm>
#include <vector>

#include "ModelProject.h"
#include "ZAVGrid.h"
#include "api/ModelAccess.h"
#include "api/RoomExports.h"
#include "api/zavModelApi.h"
#include "base/EntityProperties.h"
#include "core/ModelInput.h"
#include "defservices/ZAVSlabJYDef.h"
#include "slab/ZAVSlab.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

CZAVGrid* LiveGridById(int id) {
  CZAVEntity* e = GetModelBlockById(id);
  return e && IsLiveBlock(e) ? CZAVGrid::Cast(e) : nullptr;
}

// The one-sided kinds drop the slab's older entry of the side it does not cover.
void DropOlderEntry(CZAVSlab* slab, const wchar_t* name) {
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  GetProperty(slab, name, type, i, r, inherit);
  if (type == 0) return;
  EntityWriteScope w(slab);
  RemoveProperty(slab, name);
}

}  // namespace

void GetSlabEdgeHaunch(CZAVSlab* slab, int gridId, int& side, int& length, int& height) {
  side = length = height = 0;
  const CZAVGrid* grid = slab ? LiveGridById(gridId) : nullptr;
  if (!grid || !g_pModelProject) return;
  int type = 0, defId = 0, inherit = 0;
  double r = 0;
  GetProperty(grid, L"slabjyNew", type, defId, r, inherit);
  if (type != 3) return;
  int kind = -1;
  double bl = 0, hl = 0, br = 0, hr = 0;
  const CZAVSlabJYDef* def = CZAVSlabJYDef::Cast(g_pModelProject->GetObjectById(defId));
  if (def && IsLiveBlock(def)) def->GetData(kind, bl, hl, br, hr);
  else bl = hl = br = hr = 0;

  // The room's side: the loop's next grid line tells which way the edge runs round the room.
  const std::vector<int>& loop = slab->GetRoomGridIDs();
  const auto last = std::find(loop.rbegin(), loop.rend(), gridId);
  if (last == loop.rend()) return;  // not an edge of this room
  const std::size_t at = static_cast<std::size_t>(loop.rend() - last - 1);
  const CZAVGrid* next = LiveGridById(loop[(at + 1) % loop.size()]);
  if (!next) return;
  const CZAVNode* start = grid->GetNode1();
  int p = start && (start == next->GetNode1() || start == next->GetNode2()) ? 1 : -1;
  if (!grid->IsArc()) p = -p;

  const int BL = static_cast<int>(bl), HL = static_cast<int>(hl), BR = static_cast<int>(br), HR = static_cast<int>(hr);
  switch (kind) {
    case 0:
      side = p;
      length = p == 1 ? BL : BR;
      height = p == 1 ? HL : HR;
      break;
    case 1:
      length = BL, height = HL;
      side = p == -1 ? 0 : p;
      if (p == -1) DropOlderEntry(slab, L"slabjyL");
      break;
    case 2:
      length = BR, height = HR;
      side = p == 1 ? 0 : p;
      if (p == 1) DropOlderEntry(slab, L"slabjyR");
      break;
    default:  // the entry names no definition: a side, no size
      side = p;
      break;
  }
}

// Haunch records of room n, three integers each; at most capacity records are written, the
// whole number is answered. Outside the room group nothing is written, not even the count.
ZAV_EXPORT int zavGetRoomJYSized(int n, int* count, int* records, int capacity) {
  CZAVEntity* e = GetBzcMemberByNo(65, n);
  CZAVSlab* slab = e && IsLiveBlock(e) ? CZAVSlab::Cast(e) : nullptr;
  if (!slab) return 0;
  int found = 0;
  for (int index : std::vector<int>(slab->GetOutlineGridList())) {
    const CZAVEntity* g = GetLiveByIndex(index);
    if (!g || !CZAVGrid::Cast(const_cast<CZAVEntity*>(g))) continue;
    int side = 0, length = 0, height = 0;
    GetSlabEdgeHaunch(slab, g->GetID(), side, length, height);
    if (side == 0) continue;
    if (records && found < capacity) {
      records[3 * found] = g->GetID();
      records[3 * found + 1] = length;
      records[3 * found + 2] = height;
    }
    ++found;
  }
  if (count) *count = found;
  return found;
}

ZAV_EXPORT void zavGetRoomJY(int n, int* count, int* records) {
  // One record per outline grid line at most, which the caller's array holds.
  zavGetRoomJYSized(n, count, records, 1 << 30);
}
