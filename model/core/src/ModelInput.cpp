#include "core/ModelInput.h"

#include "GlobalOtherInfo.h"
#include "LayerGJ.h"
#include "ModelProject.h"
#include "ZAVEntity.h"
#include "display/DisplayConfig.h"

namespace {

struct InputState {
  int mode = 1;
  m4vMatrix3d placement;
};

InputState& State() {
  static InputState s;
  return s;
}

}  // namespace

int GetModelInputMode() { return State().mode; }
void SetModelInputMode(int mode) { State().mode = mode; }
const m4vMatrix3d& GetPlacementMatrix() { return State().placement; }
void SetPlacementMatrix(const m4vMatrix3d& m) { State().placement = m; }

int GetKindShown(int kind) {
  int shown = 0;
  zavdisp::GetKindShown(kind, shown);
  return shown == 1 ? 1 : 0;
}

int IsEntityShown(const CZAVEntity* e) { return e ? GetKindShown(e->GetKind()) : 0; }

namespace {
// The storeys show their members by the one display table.
[[maybe_unused]] const bool kStoreysUseDisplaySwitches = [] {
  CLayerGJ::SetShownTest([](const CZAVEntity* e) { return IsEntityShown(e) == 1; });
  return true;
}();
}  // namespace

m4vUniqueID GetOrCreateKindLayer(int kind, int a, int b, const wchar_t* suffix) {
  CModelProject* p = g_pModelProject;
  m4vDataBase* db = p ? p->GetDatabase() : nullptr;
  if (!db) return m4vUniqueID::ERR;
  CString name;
  name.Format(L"ZAV_%d_%d_%d", kind, a, b);
  if (suffix && *suffix) name += suffix;
  m4vDbLayerTable* layers = db->GetLayertable();
  m4vUniqueID id = layers->Add(name);
  layers->SetCurrentLayer(id);
  return id;
}

void SetBlockShown(m4vDbBlock* block, bool shown) {
  if (block) block->SetState(kDbHiddenOrLocked, !shown);
}

bool IsBlockShown(const m4vDbBlock* block) { return block && !(block->GetState() & kDbHiddenOrLocked); }

bool IsLiveEntity(const CZAVEntity* e) { return e && !e->isErased(); }

int GetNodeMergeDistance() {
  CModelProject* p = g_pModelProject;
  CGlobalOtherInfo* info = p ? p->GetInfoBlock() : nullptr;
  return info ? info->GetDE() : 50;
}

void DebugHook(const wchar_t* /*text*/) {}

EntityWriteScope::EntityWriteScope(m4vDbBlock* block)
    : block_(block), opened_(block && block->database() && !(block->GetState() & kDbOpenForWrite)) {
  if (opened_) opened_ = block_->OpenforWrite() != 0;
}

EntityWriteScope::~EntityWriteScope() {
  if (opened_) block_->Close();
}

EntityEditScope::EntityEditScope()
    : db_(g_pModelProject ? g_pModelProject->GetDatabase() : nullptr), opened_(db_ && !db_->IsEditEntityOpen()) {
  if (opened_) db_->BeginEditEntity();
}

EntityEditScope::~EntityEditScope() {
  if (opened_) db_->EndEditEntity();
}
