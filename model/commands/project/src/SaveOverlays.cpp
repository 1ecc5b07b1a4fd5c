#include "project/SaveOverlays.h"

#include <map>

#include <cadfw.h>

#include "ModelProject.h"
#include "ZAVEntity.h"
#include "base/EntityProperties.h"
#include "plugin/ProjectServices.h"

int ShowOverrunFlag = 0;

namespace {

bool& SkinNormals() {
  static bool shown = false;
  return shown;
}

// The colours the references had before the display turned them red, by CAD index of the insert.
std::map<int, m4vDbColor>& SavedColours() {
  static std::map<int, m4vDbColor> saved;
  return saved;
}

bool IsOverrunKind(int kind) { return kind == 1 || kind == 11 || kind == 12 || kind == 13 || kind == 14; }

void UpdateMember(CZAVEntity* e) {
  if (e->OpenforWrite()) e->Close();
}

// Shows or closes the display without counting as a change of the model.
class KeepDataState {
 public:
  KeepDataState() : state_(zavsvc::GetModuleDataState()) {}
  ~KeepDataState() { zavsvc::SetModuleDataState(state_); }

 private:
  int state_;
};

}  // namespace

std::vector<CZAVEntity*> CollectOverrunMembers() {
  std::vector<CZAVEntity*> out;
  m4vDbBlockTable* table = m4vInterfaceMgr::GetBlockTable();
  if (!zavsvc::IsModelModule() && m4vInterfaceMgr::GetExternBlockTable()) table = m4vInterfaceMgr::GetExternBlockTable();
  if (!table) return out;
  std::vector<m4vDbBlock*> blocks;
  table->Enum(blocks);
  for (m4vDbBlock* b : blocks) {
    CZAVEntity* e = CZAVEntity::Cast(b);
    CString text;
    if (e && !e->isErased() && IsOverrunKind(e->GetKind()) && GetOverrunText(e, text) && !text.IsEmpty())
      out.push_back(e);
  }
  return out;
}

void ShowOverrunMembers() {
  KeepDataState keep;
  ShowOverrunFlag = 1;
  for (CZAVEntity* e : CollectOverrunMembers()) {
    std::vector<m4vDbInsert*> refs;
    e->Enum(refs);
    for (m4vDbInsert* r : refs) {
      if (!(r->GetState() & 8)) continue;
      SavedColours().emplace(r->Getid().GetIdindex(), r->GetColor());
      r->SetColor(m4vDbColor::fromRGB(255, 0, 0));
    }
    UpdateMember(e);
  }
  m4vInterfaceMgr::Regen();
}

void CloseOverrunDisplay() {
  if (!ShowOverrunFlag) return;
  KeepDataState keep;
  ShowOverrunFlag = 0;
  for (CZAVEntity* e : CollectOverrunMembers()) {
    std::vector<m4vDbInsert*> refs;
    e->Enum(refs);
    // The red was the display's, not the model's: the references get their colours back, so a
    // save after the display never writes the highlight into the file.
    for (m4vDbInsert* r : refs)
      if (auto it = SavedColours().find(r->Getid().GetIdindex()); it != SavedColours().end()) r->SetColor(it->second);
    UpdateMember(e);
  }
  SavedColours().clear();
  m4vInterfaceMgr::Regen();
}

bool IsSkinNormalShown() { return SkinNormals(); }
void SetSkinNormalShown(bool shown) { SkinNormals() = shown; }

void DrawSkinNormals() {
  // Cladding skins are not built yet, so the spatial storey has none to draw an arrow on.
  zavsvc::NotAvailable(L"skin normals (cladding skins)");
}

void ClearSkinNormals() { ClearLayerEntities(L"temp_skin"); }

void ClearLayerEntities(const CString& layerName) {
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  if (!db) return;
  vDrawDbLayerTableRecord* layer = db->GetLayertable()->Find(layerName);
  if (!layer) return;
  const bool opened = !m4vInterfaceMgr::IsEditEntity();
  if (opened) m4vInterfaceMgr::BeginEditEntity();
  std::vector<vDrawDbEntity*> ents;
  db->GetEntitytable()->Enum(ents);
  for (vDrawDbEntity* e : ents)
    if (e->GetLayerId().GetIdindex() == layer->Getid().GetIdindex()) m4vInterfaceMgr::DeleteEntity(e);
  if (opened) m4vInterfaceMgr::EndEditEntity();
}
