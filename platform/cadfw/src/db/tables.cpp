// Tables, layers, materials and groups of a database.
#include <algorithm>
#include <cstdlib>

#include "m4vDataBase.h"
#include "../rx_define.h"

VDRAW_RX_DEFINE(vDrawDbLayerTableRecord, vDrawDbSymbolTableRecord)
VDRAW_RX_DEFINE(vDrawDbMaterial, vDrawDbSymbolTableRecord)
VDRAW_RX_DEFINE(vDrawDbGroup, vDrawDbObject)
VDRAW_RX_DEFINE(m4vDbGroup, vDrawDbGroup)
VDRAW_RX_DEFINE(m4vDbBlockGroup, m4vDbGroup)

void vDrawDbLayerTableRecord::Serialize(m4vSerializeFilter& f) {
  vDrawDbObject::Serialize(f);
  if (f.IsStoring()) {
    f << name_ << locked_ << lockedEx_ << off_ << hidden_ << static_cast<std::uint32_t>(color_)
      << static_cast<std::int32_t>(transparency_);
  } else {
    std::uint32_t c = color_;
    std::int32_t t = transparency_;
    f >> name_ >> locked_ >> lockedEx_ >> off_ >> hidden_ >> c >> t;
    color_ = c;
    transparency_ = t;
  }
}

void vDrawDbMaterial::Serialize(m4vSerializeFilter& f) {
  vDrawDbObject::Serialize(f);
  if (f.IsStoring()) {
    f << name_ << static_cast<std::uint32_t>(color);
  } else {
    std::uint32_t c = color;
    f >> name_ >> c;
    color = c;
  }
}

// Groups
struct __QGPOSITION {};

QGPOSITION m4vDbGroup::GetStartPos() const {
  return ids_.empty() ? nullptr : reinterpret_cast<QGPOSITION>(static_cast<std::uintptr_t>(1));
}

m4vUniqueID m4vDbGroup::GetNext(QGPOSITION& pos) const {
  auto i = reinterpret_cast<std::uintptr_t>(pos);
  if (i == 0 || i > ids_.size()) {
    pos = nullptr;
    return m4vUniqueID::ERR;
  }
  m4vUniqueID id = ids_[i - 1];
  pos = i < ids_.size() ? reinterpret_cast<QGPOSITION>(i + 1) : nullptr;
  return id;
}

m4vUniqueID m4vDbGroup::GetAt(int pos) const {
  if (pos < 0 || pos >= static_cast<int>(ids_.size())) return m4vUniqueID::ERR;
  return ids_[pos];
}

int m4vDbGroup::Find(int idindex) const {
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i].GetIdindex() == idindex) return static_cast<int>(i);
  return -1;
}

void m4vDbGroup::Touch() {
  if (db_) db_->zRecordBefore(this);
}

void m4vDbGroup::Renumber(std::size_t from) {
  for (std::size_t p = from; p < ids_.size(); ++p) {
    ids_[p].SetSave(static_cast<int>(p));
    if (!db_) continue;
    if (auto* b = db_->GetBlocktable()->GetBlock(ids_[p])) {
      if (!b->zNumberingGroup()) b->zSetNumberingGroup(this);
      if (b->zNumberingGroup() == this) b->GetidRef().SetSave(static_cast<int>(p));
    }
  }
}

int m4vDbGroup::Append(const m4vUniqueID& id) {
  Touch();
  ids_.push_back(id);
  Renumber(ids_.size() - 1);  // appending moves no earlier entry: filling a group stays linear
  return static_cast<int>(ids_.size()) - 1;
}

int m4vDbGroup::Erase(int pos) {
  if (pos < 0 || pos >= static_cast<int>(ids_.size())) return 0;
  Touch();
  m4vUniqueID gone = ids_[pos];
  ids_.erase(ids_.begin() + pos);
  if (db_) {
    if (auto* b = db_->GetBlocktable()->GetBlock(gone)) {
      if (b->zNumberingGroup() == this && Find(gone.GetIdindex()) < 0) {
        b->zSetNumberingGroup(nullptr);
        b->GetidRef().SetSave(-1);
      }
    }
  }
  Renumber(static_cast<std::size_t>(pos));
  return 1;
}

void m4vDbGroup::Clear() {
  if (ids_.empty()) return;
  Touch();
  if (db_) {
    for (auto& id : ids_) {
      if (auto* b = db_->GetBlocktable()->GetBlock(id)) {
        if (b->zNumberingGroup() == this) {
          b->zSetNumberingGroup(nullptr);
          b->GetidRef().SetSave(-1);
        }
      }
    }
  }
  ids_.clear();
}

void m4vDbGroup::Serialize(m4vSerializeFilter& f) {
  vDrawDbObject::Serialize(f);
  if (f.IsStoring()) {
    f << name_ << static_cast<std::int32_t>(kind_) << static_cast<std::int32_t>(ids_.size());
    for (auto& id : ids_) f << static_cast<std::int32_t>(id.GetIdindex()) << static_cast<std::uint16_t>(id.GetSave2());
  } else {
    std::int32_t kind = kind_, n = 0;
    f >> name_ >> kind >> n;
    if (f.IsBad() || n < 0) return;
    kind_ = kind;
    std::vector<m4vUniqueID> ids;
    for (std::int32_t i = 0; i < n && !f.IsBad(); ++i) {
      std::int32_t idx = -1;
      std::uint16_t s2 = 0xFFFF;
      f >> idx >> s2;
      ids.emplace_back(idx, i, s2);
    }
    if (f.IsBad()) return;
    ids_.swap(ids);
    Renumber();
  }
}

int m4vDbBlockGroup::Append(m4vDbBlock* block, m4vUniqueID& member) {
  if (!block || block->Getid().IsErr()) return 0;
  if (db_ && block->database() != db_) return 0;
  int pos = m4vDbGroup::Append(block->Getid());
  member = ids_[pos];
  return 1;
}

// Block table
m4vUniqueID m4vDbBlockTable::Add(m4vDbBlock* block) {
  if (!block) return m4vUniqueID::ERR;
  if (block->database() && block->database() != db_) return m4vUniqueID::ERR;
  if (block->database() == db_ && !block->Getid().IsErr()) return block->Getid();
  db_->zAdopt(block);
  blocks_.push_back(block);
  db_->zRecordCreated(block);
  block->zRedrawCycle();
  db_->zQueueNotify(block, 0);
  return block->Getid();
}

m4vDbBlock* m4vDbBlockTable::GetBlock(int idindex) const {
  return m4vDbBlock::cast(db_->GetObject(idindex));
}

int m4vDbBlockTable::GetCount() const {
  return static_cast<int>(std::count_if(blocks_.begin(), blocks_.end(), [](m4vDbBlock* b) { return !b->isErased(); }));
}

void m4vDbBlockTable::Enum(std::vector<m4vDbBlock*>& out, bool withErased) const {
  out.clear();
  for (auto* b : blocks_)
    if (withErased || !b->isErased()) out.push_back(b);
}

// Block-group table
m4vUniqueID m4vDbBlockGroupTable::Add(m4vDbGroup* group) {
  if (!group) return m4vUniqueID::ERR;
  if (group->database() == db_ && !group->Getid().IsErr()) return group->Getid();
  if (group->database() && group->database() != db_) return m4vUniqueID::ERR;
  db_->zAdopt(group);
  groups_.push_back(group);
  db_->zRecordCreated(group);
  return group->Getid();
}

m4vDbGroup* m4vDbBlockGroupTable::GetGroup(int idindex) const { return m4vDbGroup::cast(db_->GetObject(idindex)); }

m4vDbGroup* m4vDbBlockGroupTable::FindByName(const CString& name) const {
  for (auto* g : groups_)
    if (!g->isErased() && g->GetName().CompareNoCase(name) == 0) return g;
  return nullptr;
}

int m4vDbBlockGroupTable::GetCount() const {
  return static_cast<int>(std::count_if(groups_.begin(), groups_.end(), [](m4vDbGroup* g) { return !g->isErased(); }));
}

// Entity table
m4vUniqueID m4vDbObjectTable::CreateNewEntity(vDrawDbEntity* entity, const m4vUniqueID& layer) {
  if (!entity) return m4vUniqueID::ERR;
  if (entity->database() && entity->database() != db_) return m4vUniqueID::ERR;
  if (entity->database() == db_ && !entity->Getid().IsErr()) return entity->Getid();
  entity->SetLayerId(layer);
  db_->zAdopt(entity);
  zPush(entity);
  db_->zRecordCreated(entity);
  db_->zQueueNotify(entity, 0);
  return entity->Getid();
}

vDrawDbEntity* m4vDbObjectTable::GetEntity(int idindex) const {
  vDrawDbEntity* e = vDrawDbEntity::cast(db_->GetObject(idindex));
  if (!e || e->GetOwnerBlock()) return nullptr;
  return e;
}

void m4vDbObjectTable::zPush(vDrawDbEntity* e) {
  ents_.push_back(e);
  if (refsBuilt_) zIndexReference(e);
}

void m4vDbObjectTable::zIndexReference(vDrawDbEntity* e) const {
  if (auto* ins = m4vDbInsert::cast(e); ins && !ins->GetBlockId().IsErr())
    refs_[ins->GetBlockId().GetIdindex()].push_back(ins);
}

const std::vector<m4vDbInsert*>& m4vDbObjectTable::zReferencesOf(int blockIndex) const {
  static const std::vector<m4vDbInsert*> none;
  if (!refsBuilt_) {
    refs_.clear();
    for (vDrawDbEntity* e : ents_) zIndexReference(e);
    refsBuilt_ = true;
  }
  auto it = refs_.find(blockIndex);
  return it == refs_.end() ? none : it->second;
}

void m4vDbObjectTable::Enum(std::vector<vDrawDbEntity*>& out, bool withErased) const {
  out.clear();
  for (auto* e : ents_)
    if (withErased || !e->isErased()) out.push_back(e);
}

int m4vDbObjectTable::GetCount() const {
  return static_cast<int>(std::count_if(ents_.begin(), ents_.end(), [](vDrawDbEntity* e) { return !e->isErased(); }));
}

void m4vDbObjectTable::SelectObject(vDrawDbEntity* e, bool on) {
  if (!e) return;
  auto it = std::find(arySelecteds.begin(), arySelecteds.end(), e);
  if (on && it == arySelecteds.end()) arySelecteds.push_back(e);
  if (!on && it != arySelecteds.end()) arySelecteds.erase(it);
  if (auto* ins = m4vDbInsert::cast(e)) {
    if (ins->IsSelected() != on) ins->Select(on);
  }
}

void m4vDbObjectTable::ClearSelectObjects() {
  auto sel = arySelecteds;
  arySelecteds.clear();
  for (auto* e : sel)
    if (auto* ins = m4vDbInsert::cast(e)) ins->Select(false);
}

// Layers
m4vUniqueID m4vDbLayerTable::Add(const CString& name, std::uint32_t color) {
  if (auto* l = Find(name)) return l->Getid();
  auto* l = new vDrawDbLayerTableRecord();
  l->setName(name);
  l->SetClrColor(color);
  db_->zAdopt(l);
  layers_.push_back(l);
  db_->zRecordCreated(l);
  if (current_.IsErr()) current_ = l->Getid();
  return l->Getid();
}

vDrawDbLayerTableRecord* m4vDbLayerTable::GetLayer(int idindex) const {
  return vDrawDbLayerTableRecord::cast(db_->GetObject(idindex));
}

// Names are unique in a table (Add never makes a second layer of a name, and nothing renames
// one), so the layer last found under a name answers while it is live and still so named; any
// other look-up walks the table, first match in table order.
vDrawDbLayerTableRecord* m4vDbLayerTable::Find(const CString& name) const {
  CString key = name;
  key.MakeLower();
  if (auto it = found_.find(key.str()); it != found_.end()) {
    vDrawDbLayerTableRecord* l = it->second;
    if (!l->isErased() && l->getName().CompareNoCase(name) == 0) return l;
  }
  for (auto* l : layers_)
    if (!l->isErased() && l->getName().CompareNoCase(name) == 0) {
      found_[key.str()] = l;
      return l;
    }
  return nullptr;
}

vDrawDbLayerTableRecord* m4vDbLayerTable::GetAt(int i) const {
  if (i < 0 || i >= static_cast<int>(layers_.size())) return nullptr;
  return layers_[i];
}

// Materials
m4vUniqueID m4vDbMaterialTable::findbyColor(COLORREF color, int tolerance) const {
  for (auto* m : mats_) {
    if (m->isErased()) continue;
    if (std::abs(GetRValue(m->color) - GetRValue(color)) <= tolerance &&
        std::abs(GetGValue(m->color) - GetGValue(color)) <= tolerance &&
        std::abs(GetBValue(m->color) - GetBValue(color)) <= tolerance)
      return m->Getid();
  }
  return m4vUniqueID::ERR;
}

m4vUniqueID m4vDbMaterialTable::createMaterialbyColor(COLORREF color) {
  auto* m = new vDrawDbMaterial();
  m->color = color & 0xFFFFFFu;
  CString name;
  name.Format(L"Color_%06X", static_cast<unsigned>(m->color));
  m->setName(name);
  db_->zAdopt(m);
  mats_.push_back(m);
  db_->zRecordCreated(m);
  return m->Getid();
}

vDrawDbMaterial* m4vDbMaterialTable::GetMaterial(const m4vUniqueID& id) const {
  return vDrawDbMaterial::cast(db_->GetObject(id.GetIdindex()));
}
