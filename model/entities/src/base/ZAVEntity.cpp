#include "ZAVEntity.h"

#include <algorithm>

#include <GlobalOtherInfo.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>

#include "base/FilterGuard.h"

ZAV_ENTITY_DEFINE(CZAVEntity, m4vDbBlockMesh)

namespace {

// Smallest stored property: type, name (empty text), inherit flag, each tagged.
constexpr std::size_t kMinPropertyBytes = 15;

bool IsRealType(int t) { return t == zavND::CProperty::kReal || t == zavND::CProperty::kRealOld; }

}  // namespace

CZAVEntity::CZAVEntity() = default;

CZAVEntity::CZAVEntity(int floor) : id(0), floorID(floor) {}

CZAVEntity::CZAVEntity(int floor, int newId) : id(newId), floorID(floor) {}

CZAVEntity::CZAVEntity(const m4vDbBlock* floorBlock) {
  if (floorBlock) {
    const CZAVEntity* f = CZAVEntity::Cast(floorBlock);
    floorID = f ? f->GetID() : -1;
    floorIndex = GetBlockIdIndex(floorBlock);
  }
}

CZAVEntity::CZAVEntity(const CZAVEntity& other) : m4vDbBlockMesh() { copyFrom(&other); }

CZAVEntity::~CZAVEntity() = default;

void CZAVEntity::copyFrom(const vDrawRxObject* other) {
  vDrawDbObject* src = vDrawDbObject::cast(other);
  if (!src || src == this) return;
  vDrawBinaryData buf;
  if (vDrawDbObject::version() >= 200) {
    {
      vDrawMemStream out(&buf, true);
      src->serialize(out);
    }
    vDrawMemStream in(&buf, false);
    in.SetDatabase(db_);
    serialize(in);
  } else {
    vDrawSerializeMemory mem(true, 2);
    mem.SetDatabase(db_);
    src->serialize(mem);
    mem.SetToRead();
    serialize(mem);
  }
}

CZAVEntity* CZAVEntity::Duplicate() const {
  vDrawRxObjectPtr p = clone();
  CZAVEntity* e = CZAVEntity::Cast(p.get());
  if (!e) return nullptr;
  p.detach();
  e->setRefCount(0);
  return e;
}

CZAVEntity* CZAVEntity::Assign(const CZAVEntity* other) {
  copyFrom(other);
  return this;
}

void CZAVEntity::SerializeProperties(m4vSerializeFilter& f, zavND::PropertyList* readInto) {
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(properties.size());
    for (const auto& p : properties) {
      f << static_cast<std::int32_t>(p.GetType()) << p.GetName() << static_cast<std::int32_t>(p.GetInherit());
      const int t = p.GetType();
      if (t == zavND::CProperty::kInt) {
        f << static_cast<std::int32_t>(p.GetIntVal());
      } else if (IsRealType(t)) {
        f << p.GetDoubleVal();
      } else if (t == zavND::CProperty::kText) {
        f << p.GetStrVal();
      } else if (t == zavND::CProperty::kVector) {
        const auto& v = p.GetDataVect();
        f << static_cast<std::int32_t>(v.size());
        if (!v.empty()) f.WriteBytes(v.data(), v.size() * sizeof(double));
      }
    }
    return;
  }
  std::int32_t n = 0;
  f >> n;
  if (!zavent::CheckCount(f, n, kMaxStoredProperties, kMinPropertyBytes)) return;
  zavND::PropertyList list(static_cast<std::size_t>(n));
  for (auto& p : list) {
    std::int32_t type = 0, inherit = 0;
    CString pname;
    f >> type >> pname >> inherit;
    if (f.IsBad()) return;
    if (type == zavND::CProperty::kInt) {
      std::int32_t v = 0;
      f >> v;
      p.SetIntVal(v);
    } else if (IsRealType(type)) {
      double v = 0;
      f >> v;
      p.SetDoubleVal(v);
    } else if (type == zavND::CProperty::kText) {
      CString v;
      f >> v;
      p.SetStrVal(v);
    } else if (type == zavND::CProperty::kVector) {
      std::int32_t m = 0;
      f >> m;
      std::vector<double> v;
      if (m > 0) {
        if (!zavent::CheckCount(f, m, kMaxStoredVector, sizeof(double))) return;
        v.resize(static_cast<std::size_t>(m));
        if (!f.ReadBytes(v.data(), v.size() * sizeof(double))) return;
      }
      p.SetDataVect(v);
    }
    if (f.IsBad()) return;
    p.SetType(type);
    p.SetName(pname);
    p.SetInherit(inherit);
  }
  readInto->swap(list);
}

void CZAVEntity::Serialize(m4vSerializeFilter& f) {
  m4vDbBlockMesh::Serialize(f);
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(id) << static_cast<std::int32_t>(floorID);
    SerializeProperties(f, nullptr);
    // The stored form carries at most kMaxNameLength characters.
    CString stored = name.GetLength() > kMaxNameLength ? name.Left(kMaxNameLength) : name;
    f << static_cast<std::int32_t>(stored.GetLength());
    if (stored.GetLength() > 0) f.WriteWString(stored);
    // Files are written at the current version, which always carries the floor index. A stream
    // of version 100 or older has none, so writing one there would make the stream unreadable
    // at its own version.
    if (f.GetSPVersion() >= 101) f << static_cast<std::uint32_t>(floorIndex);
    return;
  }
  // Read everything first: a damaged stream leaves the entity as it was.
  std::int32_t newId = id, newFloor = floorID;
  f >> newId >> newFloor;
  if (f.IsBad()) return;
  zavND::PropertyList props;
  SerializeProperties(f, &props);
  if (f.IsBad()) return;
  std::int32_t len = 0;
  f >> len;
  if (f.IsBad()) return;
  if (len > kMaxNameLength) {
    zavent::MarkFailed(f);
    return;
  }
  CString read;
  if (len > 0) {
    if (!f.ReadWString(read)) return;
    if (read.GetLength() > kMaxNameLength) {
      zavent::MarkFailed(f);
      return;
    }
  }
  std::uint32_t fi = static_cast<std::uint32_t>(floorIndex);
  if (f.GetSPVersion() >= 101) {
    f >> fi;
    if (f.IsBad()) return;
  }
  id = newId;
  floorID = newFloor;
  properties.swap(props);
  if (len > 0) name = read;
  floorIndex = static_cast<int>(fi);
}

void CZAVEntity::Serialize_basic(m4vSerializeFilter& f) {
  const int state = m4vSerializeFilter::m_dwState;
  if (state == 2 || state == 4) return;
  m4vDbBlockMesh::Serialize_basic(f);
}

int CZAVEntity::OpenforWrite(bool write, bool notify) { return m4vDbBlockMesh::OpenforWrite(write, notify); }

int CZAVEntity::Close() { return m4vDbBlockMesh::Close(); }

void CZAVEntity::Update(int) {
  if (IsBlockOpenForWrite(this)) return;  // the caller's bracket marks it modified
  if (OpenforWrite()) Close();
}

void CZAVEntity::UpdateLoads() {
  const ZavIndexList* loads = GetLoadList();
  if (!loads) return;
  for (int idx : *loads)
    if (CZAVEntity* l = GetEntityByIndexInOwnerDb(this, idx)) l->Update(0);
}

int CZAVEntity::GetKind() const {
  zavplat::FrameworkMessageBox(L"GetKind", 0);
  return 0;
}

CString CZAVEntity::GetFloorText() const {
  CString s;
  CZAVBzcInfo* bzc = GetStdFloorInfo();
  if (bzc && bzc->GetNo() > 0) s.Format(L"标准层号:%d\n", bzc->GetNo());
  return s;
}

void CZAVEntity::Destroy() { m4vDbBlock::Destroy(); }

void CZAVEntity::Remove(std::vector<CZAVEntity*>*, int, int) {
  if (!IsBlockErased(this)) Destroy();
}

void CZAVEntity::SetName(const CString& n) { name = n; }

CString CZAVEntity::GetDisplayName() const {
  for (const auto& p : properties)
    if (p.IsText() && p.GetName().CompareNoCase(L"CustomName") == 0 && !p.GetStrVal().IsEmpty()) return p.GetStrVal();
  return GetName();
}

int CZAVEntity::CompareWith(const CZAVEntity*, CString*) const { return 1; }

bool CZAVEntity::HasDefinition() const {
  if (GetDefinitionIndex() != -1) return true;
  switch (GetKind()) {
    case -3: case -2: case -1: case 65: case 101: case 103:
      return true;
    default:
      return false;
  }
}

void CZAVEntity::SetDefinition(int, int) {}

void CZAVEntity::AddLoadIndex(int index, bool onlyIfAbsent) {
  ZavIndexList* loads = GetLoadList();
  if (!loads) return;
  if (onlyIfAbsent && std::find(loads->begin(), loads->end(), index) != loads->end()) return;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  loads->push_back(index);
  if (opened) Close();
}

bool CZAVEntity::IsSupport() const {
  for (const auto& p : properties)
    if (p.IsInt() && p.GetName().CompareNoCase(L"support") == 0) return true;
  return false;
}

// An exact copy also when the source has no properties: a removed value must not survive.
void CZAVEntity::CopyCustomProperties(const CZAVEntity* source) {
  if (!source || source == this) return;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  properties = source->GetProperties();
  if (opened) Close();
}

int CZAVEntity::GetSaveNo() const { return Getid().GetSave() + 1; }

int CZAVEntity::GetNo() const { return Getid().GetSave() + 1; }

std::uint16_t CZAVEntity::GetSecondSaveNo() const { return Getid().GetSave2(); }

void CZAVEntity::GetEndElevations(int&, int&, bool) const {}

void CZAVEntity::AssignToFloor(const m4vDbBlock* floorBlock) {
  if (!floorBlock) return;
  floorIndex = GetBlockIdIndex(floorBlock);
  const CZAVEntity* f = CZAVEntity::Cast(floorBlock);
  if (f) floorID = f->GetID();
}

// The comparison of two projects records its notes only while it runs; none is kept here.
int CZAVEntity::GetCompareNote(CString&) const { return 0; }

void CZAVEntity::RefreshID(CModelProject* project) {
  const int idx = GetBlockIdIndex(this);
  CZAVEntity* block = project ? project->GetByIndex<CZAVEntity>(idx) : GetEntityByIndexInOwnerDb(this, idx);
  if (!block) {
    id = 0;
    return;
  }
  id = block->GetID();
  if (id == 0 && block->GetKind() != 80) {
    CGlobalOtherInfo* info = project && project->GetInfoBlock() ? project->GetInfoBlock() : g_pGlobalOtherInfo;
    if (info) id = info->NextID();
  }
}

void CZAVEntity::SetIdentity(int newId, const m4vDbBlock* floorBlock) {
  id = newId;
  const CZAVEntity* f = CZAVEntity::Cast(floorBlock);
  floorID = f ? f->GetID() : -1;
  SetFloorIndex(floorBlock ? GetBlockIdIndex(floorBlock) : -1);
}

CZAVBzcInfo* CZAVEntity::RefreshFloorIndex() {
  if (!g_pModelProject) return nullptr;
  CZAVBzcInfo* bzc = CZAVBzcInfo::Cast(g_pModelProject->GetObjectById(floorID));
  if (bzc) SetFloorIndex(GetBlockIdIndex(bzc));
  return bzc;
}

CZAVBzcInfo* CZAVEntity::GetStdFloorInfo() const {
  if (floorIndex == -1) return nullptr;
  if (db_) return CZAVBzcInfo::Cast(db_->GetBlocktable()->GetBlock(floorIndex));
  return g_pModelProject ? g_pModelProject->GetByIndex<CZAVBzcInfo>(floorIndex) : nullptr;
}

namespace {

CZAVZrcInfo* ExtremeZrc(const CZAVEntity* e, const CZAVBzcInfo* bzc, bool lowest) {
  if (!bzc) return nullptr;
  CZAVZrcInfo* best = nullptr;
  int bestLevel = 0;
  for (zavND::IdNew idx : bzc->GetZrcList()) {
    auto* z = CZAVZrcInfo::Cast(GetEntityByIndexInOwnerDb(bzc->database() ? bzc : e, static_cast<int>(idx)));
    if (!z || !IsLiveBlock(z)) continue;
    int h = 0, level = 0;
    z->GetHeightLevel(h, level);
    if (!best || (lowest ? level < bestLevel : level > bestLevel)) {
      best = z;
      bestLevel = level;
    }
  }
  return best;
}

}  // namespace

CZAVZrcInfo* CZAVEntity::GetLowestZrcInfo() const { return ExtremeZrc(this, GetStdFloorInfo(), true); }

CZAVZrcInfo* CZAVEntity::GetHighestZrcInfo() const { return ExtremeZrc(this, GetStdFloorInfo(), false); }

void CZAVEntity::GetIDOfIndex(int index, int& outIndex, int& outId) const {
  outIndex = index;
  CZAVEntity* e = GetEntityByIndexInOwnerDb(this, index);
  outId = e ? e->GetID() : -1;
}

int CZAVEntity::GetIndexOfID(int modelId, int& outIndex) {
  if (!g_pModelProject) return 0;
  CZAVEntity* e = g_pModelProject->GetObjectById(modelId);
  if (!IsLiveBlock(e)) return 0;
  outIndex = GetBlockIdIndex(e);
  return outIndex;
}

void CZAVEntity::GetBlockIndexAndID(const m4vDbBlock* block, int& outIndex, int& outId) {
  if (!block) return;
  outIndex = GetBlockIdIndex(block);
  const CZAVEntity* e = CZAVEntity::Cast(block);
  outId = e ? e->GetID() : 0;
}

CZAVEntity* GetEntityByIndexInOwnerDb(const vDrawDbObject* owner, int index) {
  if (index == -1) return nullptr;
  if (owner && owner->database()) return CZAVEntity::Cast(owner->database()->GetBlocktable()->GetBlock(index));
  return g_pModelProject ? g_pModelProject->GetByIndex<CZAVEntity>(index) : nullptr;
}

bool IsLiveBlock(const m4vDbBlock* block) { return block && !(block->GetState() & kDbErased); }

// Section shape of a definition entity; a tapered shape 14 whose two ends are equal is -14.
int CZAVEntity::GetSectionShapeCode() const {
  if (GetKind() == 0) return 0;
  const int shape = GetSectionKind();
  if (shape != 14) return shape;
  int count = 0;
  double p[64] = {};
  GetSectionParams(count, p);
  return (count >= 4 && p[0] == p[2] && p[1] == p[3]) ? -14 : 14;
}
