// The load's construction by record, its loaded-entity look-up, reading from the data model
// (own and merged projects) and the refresh of its model IDs from the blocks.
#include <memory>

#include <MergeRemap.h>
#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/ModelInput.h>
#include <definitions/DefinitionFrame.h>
#include <load/ZAVLoad.h>

#include <zavND/elements.h>

CZAVLoad* CZAVLoad::CZAVLoad_FloorBlock(const m4vDbBlock* floorBlock) {
  auto* l = new CZAVLoad(floorBlock, 0, -1, -1, 0);
  l->SetID(0);
  l->rec_.ElementID = 0;
  l->defId_ = 0;
  return l;
}

CZAVLoad* CZAVLoad::CZAVLoad_Placed(const m4vDbBlock* floorBlock, int id, int elementIndex, int defIndex,
                                    int loadType) {
  CZAVLoad* l = CZAVLoad_FloorBlock(floorBlock);
  l->SetID(id);
  int idx = 0, modelId = -1;
  l->rec_.ElementidNew = static_cast<unsigned>(elementIndex);
  l->GetIDOfIndex(elementIndex, idx, modelId);
  l->rec_.ElementID = modelId;
  modelId = -1;
  l->DefidNew = static_cast<unsigned>(defIndex);
  l->GetIDOfIndex(defIndex, idx, modelId);
  l->defId_ = modelId;
  l->rec_.LoadType = loadType;
  return l;
}

CZAVEntity* CZAVLoad::GetLoadedEntity() const {
  const int idx = GetElementidNew();
  return idx < 0 ? nullptr : GetEntityByIndexInOwnerDb(this, idx);
}

// Answers 0 for an object of another kind: reading nothing is not a success.
int CZAVLoad::FromDataModel(const zavND::CZavData_Base* data) {
  const auto* src = zavND::CZavData_Load::Cast(data);
  if (!src) return 0;
  zavdef::WriteBracket bracket(this);
  const std::vector<zavND::clsPoint3d> path = rec_.MovingLoadVertexVect;
  rec_ = src->GetDataRef();
  if (rec_.MovingLoadVertexVect.empty()) rec_.MovingLoadVertexVect = path;  // an empty list keeps the path
  zavdef::CopyPropertiesFromData(this, src);
  SetDefID(src->GetDefID());
  SetDefidNew(static_cast<int>(src->GetDefidNew()));
  return 1;
}

int CZAVLoad::ReadFromMergedData(const zavND::CZavData_Base* data, const CadIndexRemap* map) {
  if (!data) return 0;
  std::unique_ptr<zavND::CZavData_Base> clone(data->Clone());
  auto* load = zavND::CZavData_Load::Cast(clone.get());
  if (!load) return 0;
  load->SetDefidNew(RemapCadIndex(map, load->GetDefidNew()));
  load->SetElementidNew(RemapCadIndex(map, load->GetElementidNew()));
  load->SetNodeidNew(RemapCadIndex(map, load->GetNodeidNew()));
  return FromDataModel(load);
}

// A missing definition sets DefID 0 and is reported; the element and reference node are
// refreshed all the same (stopping there left their IDs stale).
void CZAVLoad::RefreshIDs(CModelProject* project) {
  CZAVEntity::RefreshID(project);
  CModelProject* p = project ? project : g_pModelProject;
  if (!p) return;
  // An erased block counts as missing.
  const CZAVEntity* d = p->GetByIndex<CZAVEntity>(GetDefidNew());
  if (IsLiveBlock(d)) {
    defId_ = d->GetID();
  } else {
    DebugHook(L"Load Def Err");
    defId_ = 0;
  }
  const CZAVEntity* e = p->GetByIndex<CZAVEntity>(GetElementidNew());
  rec_.ElementID = IsLiveBlock(e) ? e->GetID() : 0;
  const CZAVNode* n = p->GetByIndex<CZAVNode>(GetNodeidNew());
  if (IsLiveBlock(n)) rec_.FPara[0] = n->GetID();
}
