// Database objects, blocks and inserts.
#include "m4vDbObject.h"

#include "m4vDataBase.h"
#include "m4vFilterView.h"
#include "vDrawDataElement.h"
#include "../rx_define.h"

const m4vUniqueID m4vUniqueID::ERR;

void m4vDbColor::setColor(std::uint32_t c) {
  std::uint32_t top = c >> 24;
  if (top == 0xC2) {
    method_ = kByColor;
    rgb_ = c & 0xFFFFFFu;
  } else if (top == kByLayer || top == kByBlock) {
    method_ = static_cast<int>(top);
    rgb_ = 0;
  } else {
    method_ = kByColor;
    rgb_ = c & 0xFFFFFFu;
  }
}

VDRAW_RX_DEFINE(vDrawGiDrawable, vDrawRxObject)
VDRAW_RX_DEFINE(vDrawDbObject, vDrawGiDrawable)
VDRAW_RX_DEFINE(vDrawDbEntity, vDrawDbObject)
VDRAW_RX_DEFINE(vDrawDbSymbolTableRecord, vDrawDbObject)
VDRAW_RX_DEFINE(vDrawDbBlockTableRecord, vDrawDbSymbolTableRecord)
VDRAW_RX_DEFINE(vDrawDbBlockTableRecordEx, vDrawDbBlockTableRecord)
VDRAW_RX_DEFINE(m4vDbBlock, vDrawDbBlockTableRecordEx)
VDRAW_RX_DEFINE(m4vDbBlockMesh, m4vDbBlock)
VDRAW_RX_DEFINE(m4vDbInsert, vDrawDbEntity)

vDrawDbObject::vDrawDbObject() = default;
vDrawDbObject::~vDrawDbObject() = default;

void vDrawDbObject::SetState(unsigned bits, bool on) {
  if (on) state_ |= bits;
  else state_ &= ~bits;
}

int vDrawDbObject::OpenforWrite(bool write, bool notify) {
  if (isErased()) return 0;
  if (!write || isWriteEnabled()) return 1;
  if (db_) db_->zRecordBefore(this);
  state_ |= kDbOpenForWrite;
  notify_ = notify;
  return 1;
}

int vDrawDbObject::Close() {
  if (!isWriteEnabled()) return 1;
  state_ &= ~kDbOpenForWrite;
  if (db_ && notify_) db_->zQueueNotify(this, 1);
  return 1;
}

void vDrawDbObject::Erase(bool erase) {
  if (erase == isErased()) return;
  if (db_) db_->zRecordBefore(this);
  SetState(kDbErased, erase);
  if (erase) state_ &= ~kDbOpenForWrite;
  if (db_) db_->zQueueNotify(this, erase ? 2 : 0);
}

void vDrawDbObject::Serialize(m4vSerializeFilter&) {}
void vDrawDbObject::Serialize_basic(m4vSerializeFilter&) {}

void vDrawDbObject::serialize(m4vSerializeFilter& filter) {
  Serialize_basic(filter);
  Serialize(filter);
}

int vDrawDbObject::version() { return 200; }

zavplat::MemPool* vDrawDbObject::getMempool() {
  static zavplat::MemPool pool;
  return &pool;
}

void vDrawDbObject::copyFrom(const vDrawRxObject* other) {
  auto* src = vDrawDbObject::cast(other);
  if (!src || src == this) return;
  vDrawBinaryData buf;
  vDrawMemStream out(&buf, true);
  const_cast<vDrawDbObject*>(src)->serialize(out);
  vDrawMemStream in(&buf, false);
  in.SetDatabase(db_);
  serialize(in);
}

vDrawRxObjectPtr vDrawDbObject::clone() const {
  vDrawRxClass* c = isA();
  if (!c) return {};
  vDrawRxObjectPtr p = c->create();
  if (auto* o = vDrawDbObject::cast(p.get())) o->copyFrom(this);
  return p;
}

// Entities
void vDrawDbEntity::GetOutlines(std::vector<std::vector<m4vPoint3d>>&) const {}

void vDrawDbEntity::Serialize(m4vSerializeFilter& f) {
  vDrawDbObject::Serialize(f);
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(layer_.GetIdindex()) << static_cast<std::uint32_t>(color_.color());
  } else {
    std::int32_t layer = layer_.GetIdindex();
    std::uint32_t color = color_.color();
    f >> layer >> color;
    layer_ = m4vUniqueID(layer);
    color_.setColor(color);
  }
}

// Blocks
m4vDbBlock::m4vDbBlock() = default;

m4vDbBlock::~m4vDbBlock() {
  m4vReleaseExpData(expData_);
  for (auto* e : ents_) {
    e->zSetOwnerBlock(nullptr);
    e->release();
  }
}

void m4vDbBlock::Destroy() { Erase(true); }

int m4vDbBlock::Close() {
  if (!isWriteEnabled()) return 1;
  state_ &= ~kDbOpenForWrite;
  zRedrawCycle();
  if (db_ && notify_) db_->zQueueNotify(this, 1);
  return 1;
}

void m4vDbBlock::zRedrawCycle() {
  ClearEntities();
  ReDraw();
}

int m4vDbBlock::GetCiteCount() const {
  std::vector<m4vDbInsert*> v;
  Enum(v);
  return static_cast<int>(v.size());
}

void m4vDbBlock::Enum(std::vector<m4vDbInsert*>& out) const {
  out.clear();
  if (!db_ || id_.IsErr()) return;
  for (m4vDbInsert* ins : db_->GetEntitytable()->zReferencesOf(id_.GetIdindex()))
    if (!ins->isErased()) out.push_back(ins);
}

vDrawDbEntity* m4vDbBlock::GetEntities(int i) const {
  if (i < 0 || i >= static_cast<int>(ents_.size())) return nullptr;
  return ents_[i];
}

vDrawDbEntity* m4vDbBlock::AppendEntity(vDrawDbEntity* ent, const m4vUniqueID& layer) {
  if (!ent) return nullptr;
  ent->addRef();
  ent->SetLayerId(layer);
  ent->zSetOwnerBlock(this);
  ent->zSetDatabase(db_);
  ents_.push_back(ent);
  return ent;
}

void m4vDbBlock::ClearEntities() {
  for (auto* e : ents_) {
    e->zSetOwnerBlock(nullptr);
    e->release();
  }
  ents_.clear();
}

void m4vDbBlock::ReDraw() {}

void m4vDbBlock::OnDraw(m4vFilterView* view) {
  if (!view) return;
  for (auto* e : ents_) {
    std::vector<std::vector<m4vPoint3d>> outl;
    e->GetOutlines(outl);
    for (auto& pl : outl)
      if (!pl.empty()) view->DrawPolyline(static_cast<int>(pl.size()), pl.data(), false);
  }
}

void m4vDbBlock::Serialize(m4vSerializeFilter& f) {
  vDrawDbObject::Serialize(f);
  if (f.IsStoring()) f << name_;
  else f >> name_;
}

void m4vDbBlock::Serialize_basic(m4vSerializeFilter& f) {
  if (f.IsStoring()) f << m_bTempDraw;
  else f >> m_bTempDraw;
}

// Inserts
m4vDbInsert::m4vDbInsert() { state_ = kDbShown; }

m4vDbInsert::m4vDbInsert(m4vDbBlock* block, const m4vMatrix3d& placement) : matrix_(placement) {
  state_ = kDbShown;
  SetBlock(block);
}

m4vDbInsert::~m4vDbInsert() = default;

void m4vDbInsert::SetBlock(m4vDbBlock* block) {
  block_ = block;
  SetBlockId(block ? block->Getid() : m4vUniqueID());
}

void m4vDbInsert::SetBlockId(const m4vUniqueID& id) {
  const bool other = id.GetIdindex() != blockId_.GetIdindex();
  blockId_ = id;
  // The table's references of a block are kept by the block each insert names.
  if (other && db_) db_->GetEntitytable()->zReferencesChanged();
}

m4vDbBlock* m4vDbInsert::GetBlock() const {
  if (db_ && !blockId_.IsErr()) {
    if (m4vDbBlock* b = db_->GetBlocktable()->GetBlock(blockId_)) return b;
  }
  return block_;
}

void m4vDbInsert::Select(bool on) {
  selected_ = on;
  if (db_) db_->GetEntitytable()->SelectObject(this, on);
}

void m4vDbInsert::Erase(bool erase) {
  if (erase && selected_) Select(false);
  vDrawDbObject::Erase(erase);
}

void m4vDbInsert::GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const {
  m4vDbBlock* b = GetBlock();
  if (!b || b->isErased()) return;
  for (int i = 0; i < b->GetCountofEntities(); ++i) {
    std::vector<std::vector<m4vPoint3d>> sub;
    b->GetEntities(i)->GetOutlines(sub);
    for (auto& pl : sub) {
      for (auto& p : pl) p = matrix_.Apply(p);
      out.push_back(std::move(pl));
    }
  }
}

void m4vDbInsert::Serialize(m4vSerializeFilter& f) {
  vDrawDbEntity::Serialize(f);
  double m[16];
  if (f.IsStoring()) {
    matrix_.GetValue(m);
    f << static_cast<std::int32_t>(blockId_.GetIdindex());
    f.WriteBytes(m, sizeof m);
  } else {
    std::int32_t bi = blockId_.GetIdindex();
    f >> bi;
    if (f.ReadBytes(m, sizeof m)) matrix_.SetValue(m);
    if (bi != blockId_.GetIdindex()) block_ = nullptr;
    SetBlockId(m4vUniqueID(bi));
  }
}
