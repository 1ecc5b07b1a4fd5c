#include "core/ModelInput.h"

#include <cwctype>
#include <map>
#include <string>
#include <tuple>

#include "GlobalOtherInfo.h"
#include "LayerGJ.h"
#include "ModelProject.h"
#include "ZAVEntity.h"
#include "display/DisplayConfig.h"
#include <testkit/transcript.h>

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

namespace {

// "ZAV_<kind>_<a>_<b>" as CString::Format(L"ZAV_%d_%d_%d") writes it, without the formatter:
// every block's redraw asks for its layers.
void AppendInt(std::wstring& out, int v) {
  wchar_t digits[12];
  int n = 0;
  long long u = v;
  if (u < 0) {
    out += L'-';
    u = -u;
  }
  do {
    digits[n++] = static_cast<wchar_t>(L'0' + u % 10);
    u /= 10;
  } while (u);
  while (n) out += digits[--n];
}

CString KindLayerName(int kind, int a, int b, const wchar_t* suffix) {
  std::wstring name = L"ZAV_";
  AppendInt(name, kind);
  name += L'_';
  AppendInt(name, a);
  name += L'_';
  AppendInt(name, b);
  if (suffix) name += suffix;
  return CString(name);
}

// Remembered open states by (kind, type, sub-kind): the layers named "zav_<kind>_<type>_<sub>"
// (without case) that SetKindLayerOpen opened or closed.
using LayerKeyInts = std::tuple<int, int, int>;
std::map<LayerKeyInts, int>& LayerStates() {
  static std::map<LayerKeyInts, int> states;
  return states;
}

std::wstring LayerKey(int kind, int type, int subKind) {
  return L"zav_" + std::to_wstring(kind) + L"_" + std::to_wstring(type) + L"_" + std::to_wstring(subKind);
}

}  // namespace

namespace {

// The layer each kind key last gave in a database. Every block's redraw asks for its kind
// layers, so a key whose layer is still the live layer of that name there is answered without
// forming and looking up the name (layer names are unique in a table; m4vDbLayerTable::Find).
struct KindLayerSlot {
  m4vDataBase* db = nullptr;
  m4vUniqueID id;
  CString name;
};

std::map<LayerKeyInts, KindLayerSlot>& KindLayerSlots() {
  static std::map<LayerKeyInts, KindLayerSlot> slots;
  return slots;
}

vDrawDbLayerTableRecord* KnownKindLayer(const KindLayerSlot& slot, m4vDataBase* db) {
  if (slot.db != db) return nullptr;
  vDrawDbLayerTableRecord* l = db->GetLayertable()->GetLayer(slot.id);
  return l && !l->isErased() && l->getName() == slot.name ? l : nullptr;
}

}  // namespace

m4vUniqueID GetOrCreateKindLayer(int kind, int a, int b, const wchar_t* suffix) {
  CModelProject* p = g_pModelProject;
  m4vDataBase* db = p ? p->GetDatabase() : nullptr;
  if (!db) return m4vUniqueID::ERR;
  m4vDbLayerTable* layers = db->GetLayertable();
  const bool keyed = !suffix || !*suffix;
  KindLayerSlot* slot = keyed ? &KindLayerSlots()[LayerKeyInts(kind, a, b)] : nullptr;
  vDrawDbLayerTableRecord* layer = slot ? KnownKindLayer(*slot, db) : nullptr;
  m4vUniqueID id;
  if (layer) {
    id = layer->Getid();
  } else {
    const CString name = KindLayerName(kind, a, b, suffix);
    id = layers->Add(name);
    layer = layers->GetLayer(id);
    if (slot && layer) *slot = KindLayerSlot{db, id, layer->getName()};
  }
  layers->SetCurrentLayer(id);
  if (layer) layer->setIsOff(!IsKindLayerOpen(kind, a, b));
  return id;
}

int SetKindLayerOpen(int kind, int type, int subKind, int open) {
  const std::wstring key = LayerKey(kind, type, subKind);
  LayerStates()[LayerKeyInts(kind, type, subKind)] = open ? 1 : 0;
  m4vDataBase* db = g_pModelProject ? g_pModelProject->GetDatabase() : nullptr;
  if (!db) return 0;
  int changed = 0;
  for (vDrawDbLayerTableRecord* layer : db->GetLayertable()->zAll()) {
    if (!layer) continue;
    std::wstring name = layer->getName().str();
    for (auto& c : name) c = static_cast<wchar_t>(std::towlower(c));
    if (name.compare(0, key.size(), key) != 0) continue;
    layer->setIsOff(!open);
    ++changed;
  }
  return changed;
}

int IsKindLayerOpen(int kind, int type, int subKind) {
  const int remembered = GetRememberedKindLayerOpen(kind, type, subKind);
  return remembered < 0 ? 1 : remembered;
}

void ResetLayerStates() { LayerStates().clear(); }

int GetRememberedKindLayerOpen(int kind, int type, int subKind) {
  auto it = LayerStates().find(LayerKeyInts(kind, type, subKind));
  return it == LayerStates().end() ? -1 : it->second;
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

void DebugHook(const wchar_t* text) {
  if (text) zavplat::Transcript::Instance().Record(L"trace", text);
}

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
