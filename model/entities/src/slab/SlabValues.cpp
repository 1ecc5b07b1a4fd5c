// The slab's thickness and loads in effect: its own values, or its storey's defaults.
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <defservices/ZAVCapSlabDefs.h>
#include <slab/ZAVSlab.h>

namespace {

// The slab's storey: by its storey index in the given table, else its own.
const CZAVBzcInfo* StoreyOf(const CZAVSlab* s, const m4vDbBlockTable* table) {
  if (table) return CZAVBzcInfo::Cast(table->GetBlock(s->GetFloorIndex()));
  return s->GetStdFloorInfo();
}

bool IsUnset(double v) { return std::fabs(v - 9999.0) < 1e-5; }

}  // namespace

int CZAVSlab::GetThickness(const m4vDbBlockTable* table) const {
  if (rec_.HollowDefIndex != 0xFFFFFFFFu) {
    const int idx = static_cast<int>(rec_.HollowDefIndex);
    const CZAVHollowSlabDef* def = table ? CZAVHollowSlabDef::Cast(table->GetBlock(idx))
                                         : CZAVHollowSlabDef::Cast(GetEntityByIndexInOwnerDb(this, idx));
    if (def) return def->GetTotalThickness();
  }
  if (rec_.Thick != 9999) return rec_.Thick;
  const CZAVBzcInfo* floor = StoreyOf(this, table);
  if (!floor) return rec_.Thick;
  int params[CZAVBzcInfo::kParams];
  floor->GetFloorParams(params);
  return params[1];
}

void CZAVSlab::GetDeadLive(double& dead, double& live, const m4vDbBlockTable* table) const {
  if (IsRoomHole()) {
    dead = live = 0.0;
    return;
  }
  dead = rec_.Dead;
  live = rec_.Live;
  const CZAVBzcInfo* floor = StoreyOf(this, table);
  if (!floor) return;
  double fd = 0, fl = 0;
  floor->GetDeadLive(fd, fl);
  if (IsUnset(dead)) dead = fd;
  if (IsUnset(live)) live = fl;
}

// A room opened by a whole-room hole: the first hole answers. Holes are not yet entities of
// this library, so no room is open.
bool CZAVSlab::IsRoomHole() const { return false; }
