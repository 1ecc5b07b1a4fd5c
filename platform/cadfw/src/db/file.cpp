// Database files: "ZAVCADDB" magic, the SP version (uint32), the serializer's stream of every
// object, then the end record "ZAVCEND1", the stream's length (uint64) and a CRC-32 of version
// and stream (see README.md). Files without the end record are read only when their version is
// older than the one that brought the end record, and their stream reads completely.
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <win32/codepage.h>
#include <win32/files.h>

#include "m4vDataBase.h"
#include "m4vFileStore.h"
#include "m4vInterfaceMgr.h"
#include "undo.h"

namespace {

constexpr char kMagic[8] = {'Z', 'A', 'V', 'C', 'A', 'D', 'D', 'B'};
constexpr char kEndMagic[8] = {'Z', 'A', 'V', 'C', 'E', 'N', 'D', '1'};
constexpr std::size_t kHeader = sizeof kMagic + sizeof(std::uint32_t);
constexpr std::size_t kTrailer = sizeof kEndMagic + sizeof(std::uint64_t) + sizeof(std::uint32_t);

// CRC-32 (polynomial 0xEDB88320), eight bytes a step through eight tables (slicing by 8):
// the same value as a byte at a time, several times faster on project files of many MB.
std::uint32_t Crc32(const std::uint8_t* p, std::size_t n) {
  static const auto tables = [] {
    std::array<std::array<std::uint32_t, 256>, 8> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[0][i] = c;
    }
    for (std::uint32_t i = 0; i < 256; ++i)
      for (int k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
  }();
  const auto& t = tables;
  std::uint32_t c = 0xFFFFFFFFu;
  for (; n >= 8; p += 8, n -= 8) {
    const std::uint32_t lo = c ^ (p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24);
    c = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][p[4]] ^
        t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
  }
  for (; n; ++p, --n) c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

template <class T>
void PutRaw(std::string& out, T v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class T>
T GetRaw(const std::string& in, std::size_t at) {
  T v{};
  std::memcpy(&v, in.data() + at, sizeof v);
  return v;
}

// Appends the end record to a file's header and stream: the stream's length and the CRC-32 of
// version and stream.
void AppendEndRecord(std::string& bytes) {
  const std::uint32_t crc =
      Crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()) + sizeof kMagic, bytes.size() - sizeof kMagic);
  bytes.append(kEndMagic, sizeof kEndMagic);
  PutRaw(bytes, static_cast<std::uint64_t>(bytes.size() - sizeof kEndMagic - kHeader));
  PutRaw(bytes, crc);
}

bool HasEndRecord(const std::string& file) {
  return file.size() >= kHeader + kTrailer &&
         std::memcmp(file.data() + file.size() - kTrailer, kEndMagic, sizeof kEndMagic) == 0;
}

std::wstring AtByte(const wchar_t* what, std::size_t offset) {
  return std::wstring(what) + L" at byte " + std::to_wstring(offset);
}

enum TableCode : std::int32_t { kBlocks = 0, kEntities = 1, kLayers = 2, kMaterials = 3, kGroups = 4, kNoTable = -1 };

// The table an object belongs to, as the writer records it; the reader checks each record's
// code against its class, so a record can never be filed in a table of another kind.
std::int32_t TableCodeOf(const vDrawDbObject* o) {
  if (m4vDbBlock::cast(o)) return kBlocks;
  if (m4vDbGroup::cast(o)) return kGroups;
  if (vDrawDbLayerTableRecord::cast(o)) return kLayers;
  if (vDrawDbMaterial::cast(o)) return kMaterials;
  if (vDrawDbEntity::cast(o)) return kEntities;
  return kNoTable;
}

// The first version whose files always end with the end record: a file of this version or
// later without it is cut or damaged.
constexpr std::uint32_t kFirstSealedVersion = 146;
// Least bytes of one object record: table code, class name, CAD index, save index, state and
// the body's length, each with its tag, and an empty name and body.
constexpr std::size_t kMinRecordBytes = 5 + 5 + 5 + 5 + 3 + 5 + 5;
// Index slots a file may claim per byte of its stream. Slots of objects that left the database
// (inserts of blocks moved to the external table) are kept empty, so a file holds fewer objects
// than slots, but never this many per byte: the index a file makes stays in proportion to it.
constexpr std::size_t kSlotsPerStreamByte = 16;
constexpr std::int32_t kMaxSlots = 1 << 24;

std::string HostPath(const CString& path) {
  std::string p = zavplat::ToHostPath(path.str());
  if (!p.empty()) return p;
  std::wstring w = path.str();
  for (auto& c : w)
    if (c == L'\\') c = L'/';
  return zavplat::WideToUtf8(w);
}

// The whole stream: one read of its size when it can be told, else byte by byte.
std::string ReadAll(std::ifstream& in) {
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0 || !in) {
    in.clear();
    in.seekg(0, std::ios::beg);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string all(static_cast<std::size_t>(size), '\0');
  in.read(all.data(), size);
  all.resize(static_cast<std::size_t>(in.gcount()));
  return all;
}

struct Pending {
  std::int32_t table = 0;
  vDrawDbObject* obj = nullptr;
  std::vector<std::uint8_t> body;
};

}  // namespace

std::string zavplat::SealDatabaseFileBytes(std::string bytes) {
  if (bytes.size() < kHeader) return bytes;
  if (HasEndRecord(bytes)) bytes.resize(bytes.size() - kTrailer);
  AppendEndRecord(bytes);
  return bytes;
}

int PeekDatabaseFileVersion(const CString& path) {
  std::ifstream in(HostPath(path), std::ios::binary);
  char magic[sizeof kMagic];
  std::uint32_t version = 0;
  if (!in.read(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0) return -1;
  if (!in.read(reinterpret_cast<char*>(&version), sizeof version)) return -1;
  return static_cast<int>(version);
}

bool IsCompleteDatabaseFile(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return false;
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (file.size() < kHeader + kTrailer || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) return false;
  const std::size_t streamEnd = file.size() - kTrailer;
  if (std::memcmp(file.data() + streamEnd, kEndMagic, sizeof kEndMagic) != 0) return false;
  if (GetRaw<std::uint64_t>(file, streamEnd + sizeof kEndMagic) != streamEnd - kHeader) return false;
  return GetRaw<std::uint32_t>(file, file.size() - sizeof(std::uint32_t)) ==
         Crc32(reinterpret_cast<const std::uint8_t*>(file.data()) + sizeof kMagic, streamEnd - sizeof kMagic);
}

int m4vDataBase::SaveToFile(const CString& path) {
  NotifyAll([](m4vDbReactor* r) { r->BeforeSaveDocument(); });
  const int version = m4vInterfaceMgr::GetSpecialtyVersionNumberofSerialize();
  vDrawBinaryData buf;
  {
    zavplat::SerializeStateScope scope(1);
    m4vSerializeFilter f(&buf, true, version);
    f.SetDatabase(this);
    std::int32_t count = 0;
    for (auto* o : byIndex_)
      if (o) ++count;
    f << static_cast<std::int32_t>(byIndex_.size()) << count;
    // Room for typical records up front (room not written to costs no memory).
    buf.bytes().reserve(static_cast<std::size_t>(count) * 512);
    for (auto* o : byIndex_) {
      if (!o) continue;
      const std::int32_t table = TableCodeOf(o);
      const m4vUniqueID& id = o->Getid();
      f << table << o->getClassName() << static_cast<std::int32_t>(id.GetIdindex())
        << static_cast<std::int32_t>(id.GetSave()) << static_cast<std::uint16_t>(id.GetSave2())
        << static_cast<std::uint32_t>(o->GetState() & ~static_cast<unsigned>(kDbOpenForWrite));
      // The object's stream as a raw-byte record, written in place: the record's tag and a
      // length set once the stream is written after it.
      f.WriteBytes(nullptr, 0);
      const std::size_t lengthAt = buf.size() - sizeof(std::uint32_t);
      m4vSerializeFilter bf(&buf, true, f.GetSPVersion());
      bf.SetDatabase(this);
      o->serialize(bf);
      const auto length = static_cast<std::uint32_t>(buf.size() - lengthAt - sizeof(std::uint32_t));
      std::memcpy(buf.bytes().data() + lengthAt, &length, sizeof length);
    }
    f << static_cast<std::int32_t>(layers_.GetCurrentLayer().GetIdindex());
  }
  std::string bytes;
  bytes.reserve(kHeader + buf.size() + kTrailer);
  bytes.append(kMagic, sizeof kMagic);
  PutRaw(bytes, static_cast<std::uint32_t>(version));
  bytes.append(reinterpret_cast<const char*>(buf.bytes().data()), buf.size());
  AppendEndRecord(bytes);
  const std::string host = HostPath(path);
  if (host.empty() || !zavplat::WriteFileSafely(host, bytes, m4vInterfaceMgr::IsRealTimeBackup())) {
    if (host.empty()) zavplat::SetLastFileError(L"cannot write: the path cannot be resolved");
    return 0;
  }
  fileName_ = path;
  fileVersion_ = version;
  NotifyAll([](m4vDbReactor* r) { r->AfterSaveDocument(); });
  return 1;
}

int m4vDataBase::ReadFromFile(const CString& path) {
  auto fail = [](const std::wstring& reason) {
    zavplat::SetLastFileError(reason);
    return 0;
  };
  std::ifstream in(HostPath(path), std::ios::binary);
  if (!in) return fail(L"missing");
  const std::string file = ReadAll(in);
  if (file.size() < kHeader || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) return fail(L"not a project file");
  const std::uint32_t version = GetRaw<std::uint32_t>(file, sizeof kMagic);
  if (version == 0 || version > static_cast<std::uint32_t>(m4vSerializeFilter::CurrentSPVersion()))
    return fail(L"unsupported version " + std::to_wstring(version));
  // The end record, when present, bounds the stream and checks every byte before anything is read.
  std::size_t streamEnd = file.size();
  const bool sealed = HasEndRecord(file);
  if (sealed) {
    streamEnd = file.size() - kTrailer;
    const auto length = GetRaw<std::uint64_t>(file, streamEnd + sizeof kEndMagic);
    if (length != streamEnd - kHeader) return fail(AtByte(L"damaged", streamEnd + sizeof kEndMagic));
    const auto crc = GetRaw<std::uint32_t>(file, file.size() - sizeof(std::uint32_t));
    if (crc != Crc32(reinterpret_cast<const std::uint8_t*>(file.data()) + sizeof kMagic, streamEnd - sizeof kMagic))
      return fail(L"checksum mismatch");
  }
  vDrawBinaryData buf;
  buf.bytes().assign(file.begin() + static_cast<std::ptrdiff_t>(kHeader), file.begin() + static_cast<std::ptrdiff_t>(streamEnd));
  auto damaged = [&](std::size_t at) {
    return fail(AtByte(at >= buf.size() ? L"truncated" : L"damaged", kHeader + at));
  };

  // First pass: read the records and create the objects; nothing changes yet.
  zavplat::SerializeStateScope scope(6);
  m4vSerializeFilter f(&buf, false, static_cast<int>(version));
  std::int32_t slots = 0, count = 0;
  f >> slots >> count;
  // Both counts are checked against the stream before the index is allocated.
  if (f.IsBad() || slots < 0 || count < 0 || count > slots || slots > kMaxSlots ||
      static_cast<std::size_t>(slots) > kSlotsPerStreamByte * buf.size() ||
      static_cast<std::size_t>(count) * kMinRecordBytes > f.BytesLeft())
    return damaged(f.Tell());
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
    const std::size_t at = f.Tell();
    f >> p.table >> cls >> idx >> save >> save2 >> state;
    if (f.IsBad() || !f.ReadBytes(p.body) || idx < 0 || idx >= slots || index[idx]) {
      dropAll();
      return damaged(f.IsBad() ? f.Tell() : at);
    }
    vDrawRxClass* c = zavplat::FindRxClass(cls);
    vDrawRxObjectPtr made = c ? c->create() : vDrawRxObjectPtr();
    auto* o = vDrawDbObject::cast(made.get());
    if (!o) {
      dropAll();
      return fail(L"unknown class " + std::wstring(cls.GetString()));
    }
    if (TableCodeOf(o) == kNoTable || TableCodeOf(o) != p.table) {
      dropAll();
      return fail(L"damaged object " + std::to_wstring(idx) + L" (" + std::wstring(cls.GetString()) + L")");
    }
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
  if (f.IsBad() || !f.AtEnd()) {
    dropAll();
    return damaged(f.Tell());
  }
  if (!sealed && version >= kFirstSealedVersion) {
    dropAll();
    return fail(AtByte(L"truncated", file.size()) + L" (no end record)");
  }

  // Second pass: every object reads its stored form with the file's version, still outside the
  // database, so that a damaged object leaves the database as it was.
  for (auto& p : pending) {
    vDrawBinaryData body;
    body.bytes() = std::move(p.body);
    m4vSerializeFilter bf(&body, false, static_cast<int>(version));
    bf.SetDatabase(this);
    p.obj->serialize(bf);
    if (bf.IsBad()) {
      const std::wstring cls = p.obj->getClassName().GetString();
      const int idx = p.obj->Getid().GetIdindex();
      dropAll();
      return fail(L"damaged object " + std::to_wstring(idx) + L" (" + cls + L")");
    }
  }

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
      case kEntities: entities_.zPush(static_cast<vDrawDbEntity*>(p.obj)); break;
    }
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
  zavplat::SetLastFileError(L"");
  NotifyAll([](m4vDbReactor* r) { r->AfterOpenDocument(); });
  return 1;
}
