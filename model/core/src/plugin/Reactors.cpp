#include "plugin/Reactors.h"

#include <cwctype>

#include <zav_spara/zavspara.h>

#include "ModelProject.h"
#include "plugin/ProjectServices.h"

namespace {

bool g_dbRegistered = false;
bool g_editorAdded = false;

// The run-time class name, not copied: every change of a block is told here.
const std::wstring& ClassName(const vDrawDbObject* o) {
  static const std::wstring none;
  vDrawRxClass* c = o ? o->isA() : nullptr;
  return c ? c->name().str() : none;
}

bool IsModelClassName(const std::wstring& n) {
  if (n == L"CGlobalOtherInfo") return true;
  if (n.size() < 4) return false;
  return std::towupper(n[0]) == L'C' && std::towupper(n[1]) == L'Z' && std::towupper(n[2]) == L'A' &&
         std::towupper(n[3]) == L'V';
}

bool IsCrane(const vDrawDbObject* o) { return ClassName(o) == L"CZAVCrane"; }

bool ModelReady() { return zavsvc::IsModelModule() && zavsvc::IsProjectReady(); }

}  // namespace

int CZAVDbReactor::EraseBlocks(vDrawDbObject** objs, int count) {
  bool craneErased = false;
  for (int i = 0; i < count && !craneErased; ++i) craneErased = IsCrane(objs[i]);
  if (craneErased && g_pModelProject && g_pModelProject->GetBlockTable()) {
    std::vector<m4vDbBlock*> blocks;
    g_pModelProject->GetBlockTable()->Enum(blocks, true);
    bool left = false;
    for (m4vDbBlock* b : blocks)
      if (!(b->GetState() & kDbErased) && IsCrane(b)) {
        left = true;
        break;
      }
    if (!left) {
      zavSetSPara(617, 0);
      zavSParaSave();
    }
  }
  OnBlocksChanged(objs, count, true);
  return 0;
}

int CZAVDbReactor::AppendBlocks(vDrawDbObject** objs, int count) {
  OnBlocksChanged(objs, count, false);
  return 0;
}

int CZAVDbReactor::ModifyBlocks(vDrawDbObject** objs, int count) {
  OnBlocksChanged(objs, count, false);
  return 0;
}

int CZAVDbReactor::AppendEntities(vDrawDbObject** objs, int count) {
  OnEntitiesChanged(objs, count);
  return 0;
}
int CZAVDbReactor::ModifyEntities(vDrawDbObject** objs, int count) {
  OnEntitiesChanged(objs, count);
  return 0;
}
int CZAVDbReactor::EraseEntities(vDrawDbObject** objs, int count) {
  OnEntitiesChanged(objs, count);
  return 0;
}

int CZAVDbReactor::NewDocument() {
  if (ModelReady()) zavsvc::SetModuleDataState(0);
  return 0;
}

int CZAVDbReactor::AfterOpenDocument() { return zavsvc::IsModelModule(); }
int CZAVDbReactor::CleanDatabase() { return zavsvc::IsModelModule(); }

int CZAVDbReactor::AfterReadUndoRedoDocument() {
  if (!zavsvc::IsModelModule() || !g_pModelProject) return 0;
  g_pModelProject->BindDatabase();
  g_pModelProject->AttachInfoBlock();
  g_pModelProject->LoadGroups();
  g_pModelProject->RebuildIndex(0, 0);
  return 0;
}

void CZAVDbReactor::OnBlocksChanged(vDrawDbObject** objs, int count, bool erased) {
  if (!ModelReady()) return;
  for (int i = 0; i < count; ++i) {
    if (!erased && IsCrane(objs[i])) {
      zavSetSPara(617, 1);
      zavSParaSave();
    }
    if (IsModelClassName(ClassName(objs[i]))) break;
  }
  zavsvc::SetModuleDataState(0);
  // Member labels are redrawn here once the label display exists; its lists are empty until then.
}

void CZAVDbReactor::OnEntitiesChanged(vDrawDbObject** objs, int count) {
  if (!ModelReady()) return;
  for (int i = 0; i < count; ++i)
    if (IsModelClassName(ClassName(objs[i]))) {
      zavsvc::SetModuleDataState(0);
      return;
    }
}

// The self-check mode and the label display are not built: nothing is checked after commands
// and no section label is shown, so an edited text never is one.
void CZAVCmdEditorReactor::CommandEnded(const CString&) {}
int CZAVCmdEditorReactor::TextEdited(int, const CString&, void*) { return 0; }

CZAVDbReactor& GetDbReactor() {
  static CZAVDbReactor r;
  return r;
}

CZAVCmdEditorReactor& GetCmdEditorReactor() {
  static CZAVCmdEditorReactor r;
  return r;
}

void RegisterDbReactor() {
  if (!g_dbRegistered) {
    m4vInterfaceMgr::RegisterReactor(&GetDbReactor());
    g_dbRegistered = true;
  }
  if (!g_editorAdded) {
    m4vInterfaceMgr::addEditorReactor(&GetCmdEditorReactor());
    g_editorAdded = true;
  }
}

void UnregisterDbReactor() {
  if (!g_dbRegistered) return;
  m4vInterfaceMgr::UnRegisterReactor(&GetDbReactor());
  g_dbRegistered = false;
}
