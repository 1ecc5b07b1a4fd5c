// The database: object index, undo brackets, reactor batches.
#include <algorithm>

#include "m4vDataBase.h"
#include "undo.h"

m4vDataBase::m4vDataBase()
    : blocks_(this), entities_(this), layers_(this), materials_(this), groups_(this),
      undo_(std::make_unique<zavplat::UndoManager>(this)), batch_(std::make_unique<zavplat::ReactorBatch>()) {}

m4vDataBase::~m4vDataBase() {
  reactors_.clear();
  Clear();
}

vDrawDbObject* m4vDataBase::GetObject(int idindex) const {
  if (idindex < 0 || idindex >= static_cast<int>(byIndex_.size())) return nullptr;
  return byIndex_[idindex];
}

m4vUniqueID m4vDataBase::zAllocId(vDrawDbObject* obj) {
  m4vUniqueID id(static_cast<int>(byIndex_.size()));
  byIndex_.push_back(obj);
  return id;
}

void m4vDataBase::zAdopt(vDrawDbObject* obj) {
  obj->addRef();
  obj->zSetDatabase(this);
  m4vUniqueID id = zAllocId(obj);
  id.SetSave2(obj->Getid().GetSave2());
  if (auto* b = m4vDbBlock::cast(obj)) id.SetSave(b->Getid().GetSave());
  obj->zSetId(id);
}

void m4vDataBase::zRecordBefore(vDrawDbObject* obj) {
  if (suspendRecord_ > 0 || !obj || obj->database() != this) return;
  undo_->RecordBefore(obj);
}

void m4vDataBase::zRecordCreated(vDrawDbObject* obj) {
  if (suspendRecord_ > 0 || !obj) return;
  undo_->RecordCreated(obj);
}

void m4vDataBase::zQueueNotify(vDrawDbObject* obj, int what) {
  if (!obj || reactors_.empty() || obj->Getid().IsErr() || suspendRecord_ > 0) return;
  int kind;
  if (m4vDbBlock::cast(obj)) kind = 0;
  else if (auto* e = vDrawDbEntity::cast(obj); e && !e->GetOwnerBlock()) kind = 1;
  else return;
  // Outside the bracket nothing waits: the change goes out at once, as a batch of one would.
  if (!bracket_ && batch_->Empty()) {
    zDeliver(reactors_, kind, what, &obj, 1);
    return;
  }
  if (batch_->Has(kind, what, obj)) return;
  if (what == 1 && batch_->Has(kind, 0, obj)) return;
  batch_->Add(kind, what, obj);
  if (!bracket_) zFlushNotify();
}

void m4vDataBase::zDeliver(std::vector<m4vDbReactor*> reactors, int kind, int what, vDrawDbObject** objs, int n) {
  for (auto* r : reactors) {
    if (std::find(reactors_.begin(), reactors_.end(), r) == reactors_.end()) continue;
    if (kind == 0) {
      if (what == 0) r->AppendBlocks(objs, n);
      else if (what == 1) r->ModifyBlocks(objs, n);
      else r->EraseBlocks(objs, n);
    } else {
      if (what == 0) r->AppendEntities(objs, n);
      else if (what == 1) r->ModifyEntities(objs, n);
      else r->EraseEntities(objs, n);
    }
  }
}

void m4vDataBase::zFlushNotify() {
  if (bracket_ || batch_->Empty()) return;
  zavplat::ReactorBatch b;
  std::swap(b, *batch_);
  const auto reactors = reactors_;
  for (int kind = 0; kind < 2; ++kind)
    for (int what = 0; what < 3; ++what)
      if (auto& l = b.lists[kind][what]; !l.empty())
        zDeliver(reactors, kind, what, l.data(), static_cast<int>(l.size()));
}

void m4vDataBase::RegisterReactor(m4vDbReactor* r) {
  if (r && std::find(reactors_.begin(), reactors_.end(), r) == reactors_.end()) reactors_.push_back(r);
}

void m4vDataBase::UnRegisterReactor(m4vDbReactor* r) {
  reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), r), reactors_.end());
}

void m4vDataBase::NotifyAll(const std::function<void(m4vDbReactor*)>& f) {
  auto reactors = reactors_;
  for (auto* r : reactors)
    if (std::find(reactors_.begin(), reactors_.end(), r) != reactors_.end()) f(r);
}

// Undo brackets
void m4vDataBase::BeginReadyUndo(const CString& name) {
  auto& u = *undo_;
  if (u.StepOpen() && u.Open()->records.empty()) {
    u.Open()->name = name;
  } else if (!u.StepOpen() || (readyDepth_ == 0 && !bracket_)) {
    u.OpenStep(name);
  }
  ++readyDepth_;
}

void m4vDataBase::EndReadyUndo() {
  if (readyDepth_ > 0) --readyDepth_;
  zMaybeCloseStep();
}

void m4vDataBase::BeginEditEntity() {
  if (bracket_) return;
  bracket_ = true;
  auto& u = *undo_;
  if (!u.StepOpen()) u.OpenStep(commandName_);
  else if (readyDepth_ == 0 && !u.Open()->records.empty()) u.OpenStep(commandName_);
}

void m4vDataBase::EndEditEntity() {
  if (!bracket_) return;
  bracket_ = false;
  zMaybeCloseStep();
  zFlushNotify();
}

void m4vDataBase::zMaybeCloseStep() {
  if (!bracket_ && readyDepth_ == 0) undo_->CloseStep();
}

void m4vDataBase::zEndOfCommand() {
  readyDepth_ = 0;
  undo_->CloseStep();
  zFlushNotify();
}

int m4vDataBase::Undo(CString& name) {
  readyDepth_ = 0;
  return undo_->Undo(name);
}

int m4vDataBase::Redo(CString& name) {
  readyDepth_ = 0;
  return undo_->Redo(name);
}

void m4vDataBase::ClearUndoData() {
  undo_->Clear();
  readyDepth_ = 0;
}

int m4vDataBase::UndoCount() const { return undo_->UndoCount(); }
int m4vDataBase::RedoCount() const { return undo_->RedoCount(); }

void m4vDataBase::Clear() {
  undo_->Clear();
  readyDepth_ = 0;
  *batch_ = zavplat::ReactorBatch();
  // Blocks first drop their sub-entities, then every object loses the table's reference.
  for (auto* b : blocks_.zAll()) b->ClearEntities();
  std::vector<vDrawDbObject*> all;
  all.swap(byIndex_);
  blocks_.zClear();
  entities_.zClear();
  layers_.zClear();
  materials_.zClear();
  groups_.zClear();
  for (auto* o : all) {
    if (!o) continue;
    o->zSetDatabase(nullptr);
    o->release();
  }
  fileName_.Empty();
  fileVersion_ = 0;
}

// Moving objects between databases
void m4vDbBlockTable::zErase(m4vDbBlock* b) { blocks_.erase(std::remove(blocks_.begin(), blocks_.end(), b), blocks_.end()); }
void m4vDbBlockGroupTable::zErase(m4vDbGroup* g) { groups_.erase(std::remove(groups_.begin(), groups_.end(), g), groups_.end()); }
void m4vDbObjectTable::zErase(vDrawDbEntity* e) {
  ents_.erase(std::remove(ents_.begin(), ents_.end(), e), ents_.end());
  zReferencesChanged();
  arySelecteds.erase(std::remove(arySelecteds.begin(), arySelecteds.end(), e), arySelecteds.end());
}

vDrawDbObject* m4vDataBase::zDetach(vDrawDbObject* obj) {
  if (!obj || obj->database() != this) return nullptr;
  int i = obj->Getid().GetIdindex();
  if (i < 0 || i >= zSlotCount() || byIndex_[i] != obj) return nullptr;
  if (auto* b = m4vDbBlock::cast(obj)) blocks_.zErase(b);
  else if (auto* g = m4vDbGroup::cast(obj)) groups_.zErase(g);
  else if (auto* e = vDrawDbEntity::cast(obj)) entities_.zErase(e);
  else return nullptr;
  byIndex_[i] = nullptr;
  // A pending notification must not reach the reactors once the object has left.
  batch_->Remove(obj);
  obj->zSetDatabase(nullptr);
  return obj;
}

int m4vDataBase::zPlace(vDrawDbObject* obj, int index) {
  if (index < 0 || (index < zSlotCount() && byIndex_[index])) index = zSlotCount();
  zReserveSlots(index + 1);
  byIndex_[index] = obj;
  m4vUniqueID id = obj->Getid();
  id.SetIdindex(index);
  obj->zSetId(id);
  obj->zSetDatabase(this);
  if (auto* b = m4vDbBlock::cast(obj)) {
    blocks_.zPush(b);
    for (int k = 0; k < b->GetCountofEntities(); ++k) b->GetEntities(k)->zSetDatabase(this);
  } else if (auto* g = m4vDbGroup::cast(obj)) {
    groups_.zPush(g);
  } else if (auto* e = vDrawDbEntity::cast(obj)) {
    entities_.zPush(e);
  }
  return index;
}
