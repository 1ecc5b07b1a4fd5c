#include "base/BlockLookups.h"

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "beam/ZAVBeamYDef.h"
#include "definitions/ZAVColumnDef.h"
#include "definitions/ZAVLoadDef.h"

namespace {

template <class T>
T* ByIndex(const vDrawDbObject* owner, int index) {
  if (index == -1) return nullptr;
  if (owner && owner->database()) return T::Cast(GetEntityByIndexInOwnerDb(owner, index));
  return g_pModelProject ? T::Cast(g_pModelProject->GetByIndex<CZAVEntity>(index)) : nullptr;
}

}  // namespace

CZAVBeamDef* GetBeamDefByIndex(const vDrawDbObject* o, int i) { return ByIndex<CZAVBeamDef>(o, i); }
CZAVBeamYDef* GetBeamYDefByIndex(const vDrawDbObject* o, int i) { return ByIndex<CZAVBeamYDef>(o, i); }
CZAVBzcInfo* GetStdFloorInfoByIndex(const vDrawDbObject* o, int i) { return ByIndex<CZAVBzcInfo>(o, i); }
CZAVLoadDef* GetLoadDefByIndex(const vDrawDbObject* o, int i) { return ByIndex<CZAVLoadDef>(o, i); }
CZAVRingBeamDef* GetRingBeamDefByIndex(const vDrawDbObject* o, int i) { return ByIndex<CZAVRingBeamDef>(o, i); }
