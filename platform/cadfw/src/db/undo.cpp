#include "undo.h"

#include <algorithm>

#include "m4vDbObject.h"
#include "vDrawCmd.h"

namespace zavplat {

UndoStep::UndoStep() {
  static std::uint64_t last = 0;
  serial = ++last;
}

void UndoManager::Capture(vDrawDbObject* obj, UndoImage& img) {
  img.state = obj->GetState() & ~static_cast<unsigned>(kDbOpenForWrite);
  vDrawBinaryData buf;
  {
    SerializeStateScope scope(4);
    m4vSerializeFilter f(&buf, true);
    f.SetDatabase(obj->database());
    obj->serialize(f);
  }
  img.bytes = buf.bytes();
  img.hasImage = true;
}

void UndoManager::Restore(vDrawDbObject* obj, const UndoImage& img) {
  if (img.hasImage) {
    vDrawBinaryData buf;
    buf.bytes() = img.bytes;
    SerializeStateScope scope(4);
    m4vSerializeFilter f(&buf, false);
    f.SetDatabase(obj->database());
    obj->serialize(f);
  }
  obj->zSetStateRaw(img.state);
}

void UndoManager::OpenStep(const CString& name) {
  if (open_) CloseStep();
  open_ = std::make_unique<UndoStep>();
  open_->name = name;
}

void UndoManager::CloseStep() {
  if (!open_) return;
  std::unique_ptr<UndoStep> s = std::move(open_);
  if (s->records.empty()) return;
  undo_.push_back(std::move(s));
  redo_.clear();
}

void UndoManager::RecordBefore(vDrawDbObject* obj) {
  if (restoring_ || !obj || obj->Getid().IsErr()) return;
  if (!open_) {
    open_ = std::make_unique<UndoStep>();
    open_->name = db_->zCommandName();
  }
  if (obj->zUndoStep() == open_->serial) return;
  UndoRecord r;
  r.obj = obj;
  Capture(obj, r.before);
  obj->zSetUndoStep(open_->serial);
  open_->records.push_back(std::move(r));
}

void UndoManager::RecordCreated(vDrawDbObject* obj) {
  if (restoring_ || !obj) return;
  if (!open_) {
    open_ = std::make_unique<UndoStep>();
    open_->name = db_->zCommandName();
  }
  if (obj->zUndoStep() == open_->serial) return;
  UndoRecord r;
  r.obj = obj;
  r.before.hasImage = false;
  r.before.state = kDbErased;
  obj->zSetUndoStep(open_->serial);
  open_->records.push_back(std::move(r));
}

void UndoManager::Apply(UndoStep& step, bool toBefore) {
  restoring_ = true;
  db_->NotifyAll([](m4vDbReactor* r) { r->BeforeReadUndoRedoDocument(); });
  if (toBefore) {
    for (auto it = step.records.rbegin(); it != step.records.rend(); ++it) {
      if (!it->after) it->after = std::make_unique<UndoImage>();
      Capture(it->obj, *it->after);
      Restore(it->obj, it->before);
    }
  } else {
    for (auto& r : step.records) {
      if (r.after) Restore(r.obj, *r.after);
    }
  }
  // Blocks rebuild their sub-entities from the restored data.
  for (auto& r : step.records) {
    if (auto* b = m4vDbBlock::cast(r.obj)) {
      if (!b->isErased()) b->zRedrawCycle();
      else b->ClearEntities();
    }
  }
  restoring_ = false;
  db_->GetLayertable()->zNamesChanged();
  db_->NotifyAll([](m4vDbReactor* r) { r->AfterReadUndoRedoDocument(); });
}

// Undo and redo move the newest step from one stack to the other, applying it on the way.
int UndoManager::Step(std::vector<std::unique_ptr<UndoStep>>& from, std::vector<std::unique_ptr<UndoStep>>& to,
                      bool undo, CString& name) {
  CloseStep();
  if (from.empty()) return 0;
  std::unique_ptr<UndoStep> s = std::move(from.back());
  from.pop_back();
  Apply(*s, undo);
  name = s->name;
  to.push_back(std::move(s));
  NotifyStepUndone(name, !undo);
  return 1;
}

int UndoManager::Undo(CString& name) { return Step(undo_, redo_, true, name); }
int UndoManager::Redo(CString& name) { return Step(redo_, undo_, false, name); }

void UndoManager::Clear() {
  open_.reset();
  undo_.clear();
  redo_.clear();
}

}  // namespace zavplat
