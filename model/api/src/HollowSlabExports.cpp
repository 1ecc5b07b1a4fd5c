// Hollow slabs of the current standard storey: which rooms use a hollow-slab definition (the
// design library asks this before the hollow-slab calculation).
#include "ModelProject.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"
#include "defservices/ZAVCapSlabDefs.h"
#include "slab/ZAVSlab.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

// The 0-based place of room n's hollow-slab definition in the project's hollow-slab group (the
// definition's number less one); -1 for a solid room. Answers the written value, 0 when the room
// or its definition is missing (the index then stays -1).
ZAV_EXPORT int zavGetHollowSlabIndex(int n, int* index) {
  if (index) *index = -1;
  CZAVEntity* e = GetBzcMemberByNo(65, n);
  const CZAVSlab* slab = e && IsLiveBlock(e) ? CZAVSlab::Cast(e) : nullptr;
  if (!slab || slab->GetHollowDefIndex() == -1) return 0;
  const CZAVEntity* def = GetLiveByIndex(slab->GetHollowDefIndex());
  if (!def || !CZAVHollowSlabDef::Cast(const_cast<CZAVEntity*>(def))) return 0;
  const int value = def->GetNo() - 1;
  if (index) *index = value;
  return value;
}
