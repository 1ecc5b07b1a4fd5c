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

CZAVBeamYDef* GetBeamYDefById(int i) { return ByIndex<CZAVBeamYDef>(nullptr, i); }
CZAVLoadDef* GetLoadDefById(int i) { return ByIndex<CZAVLoadDef>(nullptr, i); }

void SplitIndexListByKind(const std::vector<int>& indices, const std::vector<int>& kinds,
                          std::vector<std::vector<CZAVEntity*>>& out) {
  out.resize(kinds.size());
  if (!g_pModelProject) return;
  for (int idx : indices) {
    CZAVEntity* e = g_pModelProject->GetByIndex<CZAVEntity>(idx);
    if (!e) continue;
    for (std::size_t i = 0; i < kinds.size(); ++i)
      if (e->GetKind() == kinds[i]) out[i].push_back(e);
  }
}

bool IndexListHasKind(const std::vector<int>& indices, const std::vector<int>& kinds) {
  std::vector<std::vector<CZAVEntity*>> found;
  SplitIndexListByKind(indices, kinds, found);
  for (const auto& f : found)
    if (!f.empty()) return true;
  return false;
}
