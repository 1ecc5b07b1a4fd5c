// Database files: "ZAVCADDB" magic, the SP version (uint32), then the serializer's stream of
// every object (see README.md).
#include <cstring>
#include <fstream>

#include <win32/codepage.h>
#include <win32/files.h>

#include "m4vDataBase.h"
#include "undo.h"

namespace {

constexpr char kMagic[8] = {'Z', 'A', 'V', 'C', 'A', 'D', 'D', 'B'};

enum TableCode : std::int32_t { kBlocks = 0, kEntities = 1, kLayers = 2, kMaterials = 3, kGroups = 4 };

std::string HostPath(const CString& path) {
  std::string p = zavplat::ToHostPath(path.str());
  if (!p.empty()) return p;
  std::wstring w = path.str();
  for (auto& c : w)
    if (c == L'\\') c = L'/';
  return zavplat::WideToUtf8(w);
}

struct Pending {
  std::int32_t table = 0;
  vDrawDbObject* obj = nullptr;
  std::vector<std::uint8_t> body;
};

}  // namespace

int m4vDataBase::SaveToFile(const CString& path) {
  NotifyAll([](m4vDbReactor* r) { r->BeforeSaveDocument(); });
  vDrawBinaryData buf;
  {
    zavplat::SerializeStateScope scope(1);
    m4vSerializeFilter f(&buf, true, m4vSerializeFilter::CurrentSPVersion());
    f.SetDatabase(this);
    std::int32_t count = 0;
    for (auto* o : byIndex_)
      if (o) ++count;
    f << static_cast<std::int32_t>(byIndex_.size()) << count;
    for (auto* o : byIndex_) {
      if (!o) continue;
      std::int32_t table = m4vDbBlock::cast(o) ? kBlocks
                           : m4vDbGroup::cast(o) ? kGroups
                           : vDrawDbLayerTableRecord::cast(o) ? kLayers
                           : vDrawDbMaterial::cast(o) ? kMaterials
                                                     : kEntities;
      vDrawBinaryData body;
      m4vSerializeFilter bf(&body, true, f.GetSPVersion());
      bf.SetDatabase(this);
      o->serialize(bf);
      const m4vUniqueID& id = o->Getid();
      f << table << o->getClassName() << static_cast<std::int32_t>(id.GetIdindex())
        << static_cast<std::int32_t>(id.GetSave()) << static_cast<std::uint16_t>(id.GetSave2())
        << static_cast<std::uint32_t>(o->GetState() & ~static_cast<unsigned>(kDbOpenForWrite));
      f.WriteBytes(body.bytes().data(), body.size());
    }
    f << static_cast<std::int32_t>(layers_.GetCurrentLayer().GetIdindex());
  }
  std::ofstream out(HostPath(path), std::ios::binary | std::ios::trunc);
  if (!out) return 0;
  std::uint32_t version = m4vSerializeFilter::CurrentSPVersion();
  out.write(kMagic, sizeof kMagic);
  out.write(reinterpret_cast<const char*>(&version), sizeof version);
  out.write(reinterpret_cast<const char*>(buf.bytes().data()), static_cast<std::streamsize>(buf.size()));
  if (!out) return 0;
  out.close();
  fileName_ = path;
  fileVersion_ = static_cast<int>(version);
  NotifyAll([](m4vDbReactor* r) { r->AfterSaveDocument(); });
  return 1;
}

int m4vDataBase::ReadFromFile(const CString& path) {
  std::ifstream in(HostPath(path), std::ios::binary);
  if (!in) return 0;
  char magic[8];
  std::uint32_t version = 0;
  in.read(magic, sizeof magic);
  in.read(reinterpret_cast<char*>(&version), sizeof version);
  if (!in || std::memcmp(magic, kMagic, sizeof magic) != 0) return 0;
  vDrawBinaryData buf;
  buf.bytes().assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());

  // First pass: read the records and create the objects; nothing changes yet.
  zavplat::SerializeStateScope scope(6);
  m4vSerializeFilter f(&buf, false, static_cast<int>(version));
  std::int32_t slots = 0, count = 0;
  f >> slots >> count;
  if (f.IsBad() || slots < 0 || count < 0 || count > slots) return 0;
  std::vector<Pending> pending;
  std::vector<vDrawDbObject*> index(static_cast<std::size_t>(slots), nullptr);
  auto dropAll = [&] {
    for (auto& p : pending) {
      p.obj->zSetDatabase(nullptr);
      p.obj->release();
    }
  };
  for (std::int32_t i = 0; i < count; ++i) {
    Pending p;
    CString cls;
    std::int32_t idx = -1, save = -1;
    std::uint16_t save2 = 0xFFFF;
    std::uint32_t state = 0;
    f >> p.table >> cls >> idx >> save >> save2 >> state;
    if (f.IsBad() || !f.ReadBytes(p.body) || idx < 0 || idx >= slots || index[idx]) { dropAll(); return 0; }
    vDrawRxClass* c = zavplat::FindRxClass(cls);
    vDrawRxObjectPtr made = c ? c->create() : vDrawRxObjectPtr();
    auto* o = vDrawDbObject::cast(made.get());
    if (!o) { dropAll(); return 0; }
    o->addRef();
    made = vDrawRxObjectPtr();
    o->zSetId(m4vUniqueID(idx, save, save2));
    o->zSetStateRaw(state);
    p.obj = o;
    index[idx] = o;
    pending.push_back(std::move(p));
  }
  std::int32_t current = -1;
  f >> current;
  if (f.IsBad()) { dropAll(); return 0; }

  NotifyAll([](m4vDbReactor* r) { r->BeforeOpenDocument(); });
  Clear();
  ++suspendRecord_;
  byIndex_ = index;
  for (auto& p : pending) {
    p.obj->zSetDatabase(this);
    switch (p.table) {
      case kBlocks: blocks_.zPush(static_cast<m4vDbBlock*>(p.obj)); break;
      case kGroups: groups_.zPush(static_cast<m4vDbGroup*>(p.obj)); break;
      case kLayers: layers_.zPush(static_cast<vDrawDbLayerTableRecord*>(p.obj)); break;
      case kMaterials: materials_.zPush(static_cast<vDrawDbMaterial*>(p.obj)); break;
      default: entities_.zPush(static_cast<vDrawDbEntity*>(p.obj)); break;
    }
  }
  // Second pass: every object reads its stored form with the file's version.
  for (auto& p : pending) {
    vDrawBinaryData body;
    body.bytes() = std::move(p.body);
    m4vSerializeFilter bf(&body, false, static_cast<int>(version));
    bf.SetDatabase(this);
    p.obj->serialize(bf);
    if (auto* e = vDrawDbEntity::cast(p.obj); e && e->Getid().GetIdindex() >= 0 && p.table == kEntities) {
      if (auto* ins = m4vDbInsert::cast(e); ins && ins->IsSelected()) entities_.arySelecteds.push_back(ins);
    }
  }
  layers_.SetCurrentLayer(m4vUniqueID(current));
  for (auto* b : blocks_.zAll())
    if (!b->isErased()) b->zRedrawCycle();
  --suspendRecord_;
  fileName_ = path;
  fileVersion_ = static_cast<int>(version);
  NotifyAll([](m4vDbReactor* r) { r->AfterOpenDocument(); });
  return 1;
}
