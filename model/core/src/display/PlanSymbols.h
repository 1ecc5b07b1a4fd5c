// The plan symbols of the member kinds that have no plan drawing of their own (slabs, columns,
// openings, axis names), and the flattening of a member's meshes onto the plan.
#pragma once

#include <m4vFilterView.h>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVEntity.h"

namespace zavview {

// Every live member of one storey collection.
template <class T, class F>
void ForEachLive(CZAVBzcInfo* storey, int kind, F&& f) {
  m4vDbGroup* g = storey->GetGroup(kind);
  if (!g) return;
  for (const m4vUniqueID& uid : g->zIds()) {
    T* e = T::Cast(GetEntityByIndexInOwnerDb(storey, uid.GetIdindex()));
    if (e && !e->isErased()) f(e);
  }
}

// The outlines of the member's meshes seen from above (a member without meshes is rebuilt).
void DrawMeshesFromAbove(CZAVEntity* member, m4vFilterView& view);
// Each slab's clear room (the plan outline through its nodes where no member bounds it) and its
// thickness in effect, "h=...", at the room's middle.
void DrawSlabs(CZAVBzcInfo* storey, m4vFilterView& view);
// Each cantilever slab's plan outline, closed; slabs without one draw nothing.
void DrawCantileverSlabs(CZAVBzcInfo* storey, m4vFilterView& view);
// Each opening as the rectangle of its span across its wall's thickness.
void DrawOpenings(CZAVBzcInfo* storey, m4vFilterView& view);
// Each column's footprint with its two diagonals.
void DrawColumns(CZAVBzcInfo* storey, m4vFilterView& view);
// The name of each named axis in a bubble beyond both of its ends.
void DrawAxisLabels(CZAVBzcInfo* storey, m4vFilterView& view);

}  // namespace zavview
