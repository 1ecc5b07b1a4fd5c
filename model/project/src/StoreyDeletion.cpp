// Deleting standard storeys: the natural storeys above a removed storey close up, the removed
// storey goes with its natural storeys and members, and the storey box follows.
#include <vector>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "core/ModelInput.h"
#include "definitions/DefinitionFrame.h"
#include "plugin/ProjectServices.h"

namespace {

bool IsDeviceStorey(const CZAVBzcInfo* bzc) {
  int device = 0;
  return bzc && zavdef::GetIntProperty(bzc, L"PetroDevice", device) && device > 0;
}

std::vector<CZAVZrcInfo*> ZrcsInStackingOrder(const CModelProject& project) {
  std::vector<CZAVZrcInfo*> out;
  if (m4vDbGroup* g = project.GetGroupByKind(-5))
    for (const m4vUniqueID& uid : g->zIds())
      if (auto* z = project.GetById<CZAVZrcInfo>(uid); z && !z->isErased()) out.push_back(z);
  return out;
}

// Lowers the natural storeys met above those built from the removed storey by the heights
// removed below them.
void CloseUpAbove(const CModelProject& project, const CZAVBzcInfo* removed) {
  if (IsDeviceStorey(removed)) return;
  const int removedIndex = GetBlockIdIndex(removed);
  int removedHeight = 0;
  for (CZAVZrcInfo* zrc : ZrcsInStackingOrder(project)) {
    int height = 0, level = 0;
    zrc->GetHeightLevel(height, level);
    if (zrc->GetFloorIndex() == removedIndex) {
      removedHeight += height;
      continue;
    }
    if (removedHeight <= 0) continue;
    const CZAVBzcInfo* own = project.GetByIndex<CZAVBzcInfo>(zrc->GetFloorIndex());
    if (IsDeviceStorey(own)) continue;
    {
      EntityWriteScope w(zrc);
      zrc->SetHeightLevel(height, level - removedHeight);
    }
    // A standard height of 0 (the spatial storey) keeps the references' own scale.
    const int standardHeight = own ? own->GetHeight() : 0;
    const double ratio = standardHeight != 0 ? static_cast<double>(height) / standardHeight : 1.0;
    zrc->RelocateInserts(level - removedHeight, ratio, height);
  }
}

void EraseFromGroup(const CModelProject& project, int kind, const m4vDbBlock* block) {
  if (m4vDbGroup* g = project.GetGroupByKind(kind)) {
    const int pos = g->Find(GetBlockIdIndex(block));
    if (pos >= 0) g->Erase(pos);
  }
}

// The storey's own removal: its natural storeys with their references, its members with their
// collection, then the storey itself.
void RemoveStorey(const CModelProject& project, CZAVBzcInfo* bzc) {
  std::vector<CZAVZrcInfo*> zrcs;
  bzc->GetZrcList(zrcs);
  for (CZAVZrcInfo* zrc : zrcs) {
    if (zrc->isErased()) continue;
    zrc->DeleteInserts();
    EraseFromGroup(project, -5, zrc);
    zrc->Destroy();
  }
  EraseFromGroup(project, -4, bzc);
  bzc->Remove();
}

}  // namespace

void CModelProject::DeleteBzcs(const std::vector<CZAVBzcInfo*>& storeys) {
  CZAVBzcInfo* current = GetCurrentBzc();
  const int currentIndex = current ? GetBlockIdIndex(current) : -1;
  int number = current ? current->GetNo() : 1;
  {
    EntityEditScope edit;
    for (const CZAVBzcInfo* s : storeys)
      if (s && !s->isErased()) CloseUpAbove(*this, s);
    for (CZAVBzcInfo* s : storeys) {
      if (!s || s->isErased()) continue;
      if (GetBlockIdIndex(s) == currentIndex) number = 1;
      zavsvc::NotAvailable(L"underlays of a deleted standard storey");
      RemoveStorey(*this, s);
    }
  }
  zavsvc::RefreshFloorCombo(number);
  zavsvc::OnLayerComboChanged(nullptr, nullptr);
}
