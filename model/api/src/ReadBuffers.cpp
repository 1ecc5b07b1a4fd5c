// The read buffers and the storey reader (zavRedlyr and its variants).
#include "api/ReadBuffers.h"

#include <algorithm>
#include <cwchar>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "api/ModelAccess.h"
#include "column/ZAVColumn.h"
#include "core/EntityFactory.h"

namespace zavread {

ReadBuffers& Buffers() {
  static ReadBuffers b;
  return b;
}

std::recursive_mutex& BufferLock() {
  static std::recursive_mutex m;
  return m;
}

void StoreyTable::Size(std::size_t entries) {
  bzcNos.assign(entries, 0);
  heights.assign(entries, 0);
  llFlags.assign(entries, 0);
  ids.assign(entries, 0);
  levels.assign(entries, 0.0);
  names.assign(entries * ZAV_STOREY_NAME, L'\0');
}

namespace {

// Fills buffer record j from entity j of the group; a record whose entity is missing, erased
// or of another class stays zero and keeps its place.
template <class T>
void ReadGroup(m4vDbGroup* group, Buffer<T>& buffer, bool (*fill)(const CZAVEntity*, T&)) {
  if (!group || !g_pModelProject) return;
  buffer.Size(static_cast<std::size_t>(group->GetCount()));
  std::size_t j = 0;
  for (const m4vUniqueID& uid : group->zIds()) {
    const CZAVEntity* e = g_pModelProject->GetById<CZAVEntity>(uid);
    if (e && IsLiveBlock(e) && fill) fill(e, buffer.records[j]);
    ++j;
  }
}

// Kinds without an entity class here: their groups give zero records of the group's size.
template <class T>
bool NoEntityClass(const CZAVEntity*, T&) {
  return false;
}

// The capped columns of the column buffer (rebuilt with every column read).
void RebuildColumnCapList() {
  ReadBuffers& b = Buffers();
  b.colmcap.Empty();
  for (std::size_t j = 0; j < b.colm.records.size(); ++j)
    if (b.colm.records[j].CapDefID > 0)
      b.colmcap.records.push_back(Colmcap{b.colm.records[j].ID, static_cast<int32_t>(j + 1)});
  b.colmcap.count = static_cast<int32_t>(b.colmcap.records.size());
}

bool CarriesStructure(const CZAVBzcInfo* b) {
  for (int kind : {11, 12, 13})
    if (const m4vDbGroup* g = b->GetGroup(kind); g && g->GetCount() > 0) return true;
  return false;
}

bool ModelIsOpen() {
  return HasProjectName() && g_pModelProject && g_pModelProject->GetBlockTable() &&
         g_pModelProject->GetGroupByKind(-4);
}

// Makes the storey current and reads its members; answers its number.
int ReadStorey(CZAVBzcInfo* bzc, int kind) {
  SetCurrentBzcIdStored(bzc->GetID());
  ReadBzcMembers(GetBlockIdIndex(bzc), kind);
  Buffers().storeys.njb = bzc->GetNo();
  return Buffers().storeys.njb;
}

}  // namespace

}  // namespace zavread

using namespace zavread;

void AllocReadBuffers(int) {
  std::lock_guard<std::recursive_mutex> guard(BufferLock());
  ReadBuffers& b = Buffers();
  auto one = [](auto& buffer) {
    buffer.Empty();
    buffer.records.reserve(1);
  };
  one(b.wal), one(b.wdr), one(b.col), one(b.bem), one(b.qul), one(b.c3d), one(b.hol), one(b.plo), one(b.lod),
      one(b.skinLod);
  one(b.jd), one(b.zx), one(b.wg), one(b.wall), one(b.colm), one(b.colmcap), one(b.beam), one(b.quli),
      one(b.cl3d), one(b.cilg), one(b.wndr), one(b.hole), one(b.plao);
  b.storeys.count = 0;
  if (b.storeys.ids.empty()) b.storeys.Size(1);
  if (b.floorParams.size() < 30) b.floorParams.assign(30, 0);
}

void FreeReadBuffers() {
  std::lock_guard<std::recursive_mutex> guard(BufferLock());
  ReadBuffers& b = Buffers();
  auto empty = [](auto& buffer) { buffer.Empty(); };
  empty(b.wal), empty(b.wdr), empty(b.col), empty(b.bem), empty(b.qul), empty(b.c3d), empty(b.hol), empty(b.plo),
      empty(b.lod), empty(b.skinLod);
  empty(b.jd), empty(b.zx), empty(b.wg), empty(b.wall), empty(b.colm), empty(b.colmcap), empty(b.beam),
      empty(b.quli), empty(b.cl3d), empty(b.cilg), empty(b.wndr), empty(b.hole), empty(b.plao);
  b.storeys.count = 0;
}

void ResetReadBzcNo() {
  std::lock_guard<std::recursive_mutex> guard(BufferLock());
  Buffers().storeys.njb = 0;
}

void ReadZrcRecord(CZAVZrcInfo* zrc, int entry) {
  StoreyTable& t = Buffers().storeys;
  if (!zrc || entry < 0 || static_cast<std::size_t>(entry) >= t.ids.size() || !g_pModelProject) return;
  const CZAVBzcInfo* bzc = g_pModelProject->GetByIndex<CZAVBzcInfo>(zrc->GetFloorIndex());
  int height = 0, level = 0;
  zrc->GetHeightLevel(height, level);
  if (bzc && bzc->Is3DFloor()) height = level = 0;
  t.levels[entry] = level / 1000.0;
  if (zrc->GetID() == 0) {
    const bool opened = !CZAVEntity::IsBlockOpenForWrite(zrc) && zrc->OpenforWrite();
    zrc->SetID(NormaliseNewId(0));
    if (opened) zrc->Close();
  }
  t.ids[entry] = zrc->GetID();
  const CString name = zrc->GetZrcName();
  wchar_t* out = &t.names[static_cast<std::size_t>(entry) * ZAV_STOREY_NAME];
  const int n = std::min(name.GetLength(), ZAV_STOREY_NAME - 1);
  std::wmemcpy(out, name.GetString(), static_cast<std::size_t>(n));
  std::fill(out + n, out + ZAV_STOREY_NAME, L'\0');
  t.bzcNos[entry] = bzc ? bzc->GetNo() : 0;
  t.heights[entry] = height;
  t.llFlags[entry] = bzc ? bzc->GetLLReduce() : 0;
}

void ReadProjectTables() {
  std::lock_guard<std::recursive_mutex> guard(BufferLock());
  CModelProject* p = g_pModelProject;
  if (!p) return;
  ReadBuffers& b = Buffers();
  m4vDbGroup* bzcs = p->GetGroupByKind(-4);
  m4vDbGroup* zrcs = p->GetGroupByKind(-5);
  const int zrcCount = zrcs ? zrcs->GetCount() : 0;
  b.storeys.kjb = bzcs ? bzcs->GetCount() : 0;
  b.storeys.njb = 0;
  b.storeys.count = zrcCount;
  CZAVBzcInfo* space = p->GetSpaceBzc();
  const bool spaceEntry = space && CarriesStructure(space);
  if (spaceEntry) ++b.storeys.count;

  b.wal.Empty(), b.col.Empty(), b.bem.Empty(), b.c3d.Empty(), b.wdr.Empty(), b.hol.Empty(), b.plo.Empty(),
      b.lod.Empty(), b.skinLod.Empty();

  if (zrcs && zrcCount > 0) {
    b.storeys.Size(static_cast<std::size_t>(b.storeys.count) + 1);
    int j = 0;
    for (const m4vUniqueID& uid : zrcs->zIds()) {
      CZAVZrcInfo* z = p->GetById<CZAVZrcInfo>(uid);
      if (z && IsLiveBlock(z)) ReadZrcRecord(z, j);
      ++j;
    }
  } else if (spaceEntry && b.storeys.ids.size() < 2) {
    b.storeys.Size(2);
  }
  ReadGroup(p->GetGroupByKind(1), b.wal, &FillWal);
  ReadGroup(p->GetGroupByKind(11), b.col, &FillCol);
  ReadGroup(p->GetGroupByKind(12), b.bem, &FillCol);
  ReadGroup(p->GetGroupByKind(13), b.c3d, &FillCol);
  ReadGroup(p->GetGroupByKind(21), b.wdr, &FillWdr);
  ReadGroup(p->GetGroupByKind(22), b.hol, &NoEntityClass<Hol>);
  ReadGroup(p->GetGroupByKind(62), b.plo, &NoEntityClass<Plo>);
  ReadGroup(p->GetGroupByKind(71), b.lod, &FillLod);
  ReadGroup(p->GetGroupByKind(84), b.skinLod, &NoEntityClass<SkinLod>);
  if (spaceEntry) ReadZrcRecord(space->GetLowestZrc(), zrcCount);
}

void ClearBzcMemberBuffers(int kind) {
  ReadBuffers& b = Buffers();
  const bool all = kind == 9999;
  if (all || kind == -1) b.jd.Empty();
  if (all || kind == -3) b.zx.Empty();
  if (all || kind == -2) b.wg.Empty();
  if (all || kind == 1) b.wall.Empty();
  if (all || kind == 11) b.colm.Empty();
  if (all || kind == 12) b.beam.Empty();
  if (all || kind == 13) b.cl3d.Empty();
  if (all || kind == 14) b.cilg.Empty();
  if (all || kind == 21) b.wndr.Empty();
  if (all || kind == 22) b.hole.Empty();
  if (all || kind == 62) b.plao.Empty();
}

void ReadBzcMembers(int bzcIndex, int kind) {
  std::lock_guard<std::recursive_mutex> guard(BufferLock());
  ClearBzcMemberBuffers(kind);
  if (!g_pModelProject) return;
  const CZAVBzcInfo* bzc = g_pModelProject->GetByIndex<CZAVBzcInfo>(bzcIndex);
  if (!bzc) return;
  ReadBuffers& b = Buffers();
  const bool all = kind == 9999;
  auto wanted = [&](int k) { return all || kind == k; };
  if (wanted(-1)) ReadGroup(bzc->GetGroup(-1), b.jd, &FillJd);
  // An axis without both end nodes keeps a zero record at its own position, so that the axis
  // numbers of the grid lines still name the right records.
  if (wanted(-3)) ReadGroup(bzc->GetGroup(-3), b.zx, &FillZx);
  if (wanted(-2)) ReadGroup(bzc->GetGroup(-2), b.wg, &FillWg);
  if (wanted(1)) ReadGroup(bzc->GetGroup(1), b.wall, &FillWall);
  if (wanted(11)) {
    ReadGroup(bzc->GetGroup(11), b.colm, &FillColm);
    RebuildColumnCapList();
  }
  if (wanted(12)) ReadGroup(bzc->GetGroup(12), b.beam, &FillBeam);
  if (wanted(13)) ReadGroup(bzc->GetGroup(13), b.cl3d, &NoEntityClass<Cl3d>);
  if (wanted(14)) ReadGroup(bzc->GetGroup(14), b.cilg, &NoEntityClass<Cilg>);
  if (wanted(21)) ReadGroup(bzc->GetGroup(21), b.wndr, &FillWndr);
  if (wanted(22)) ReadGroup(bzc->GetGroup(22), b.hole, &NoEntityClass<Hole>);
  if (wanted(62)) ReadGroup(bzc->GetGroup(62), b.plao, &NoEntityClass<Plao>);
}

// ---------------------------------------------------------------- exports

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

ZAV_EXPORT void zavRedlyr(int n) {
  std::lock_guard<std::recursive_mutex> guard(BufferLock());
  if (!ModelIsOpen()) return;
  m4vDbGroup* bzcs = g_pModelProject->GetGroupByKind(-4);
  if (n < 0 || n > bzcs->GetCount()) return;
  if (n == 0) {
    ReadProjectTables();
    return;
  }
  CZAVBzcInfo* bzc = g_pModelProject->GetById<CZAVBzcInfo>(bzcs->GetAt(n - 1));
  if (bzc && IsLiveBlock(bzc)) ReadStorey(bzc, 9999);
}

ZAV_EXPORT int zavRedlyrByKind(int id, int kind) {
  std::lock_guard<std::recursive_mutex> guard(BufferLock());
  if (!HasProjectName() || !g_pModelProject || !g_pModelProject->GetBlockTable()) return 0;
  CZAVEntity* e = GetModelBlockById(id);
  CZAVBzcInfo* bzc = e && IsLiveBlock(e) ? CZAVBzcInfo::Cast(e) : nullptr;
  return bzc ? ReadStorey(bzc, kind) : 0;
}

ZAV_EXPORT int zavRedlyrFromID(int id) {
  std::lock_guard<std::recursive_mutex> guard(BufferLock());
  SetCurrentBzcIdStored(id);
  CZAVEntity* e = GetModelBlockById(id);
  CZAVBzcInfo* bzc = e && IsLiveBlock(e) ? CZAVBzcInfo::Cast(e) : nullptr;
  if (bzc) ReadBzcMembers(GetBlockIdIndex(bzc), 9999);
  return 1;
}

ZAV_EXPORT void zavRedlyrEx(int n) {
  if (!g_pModelProject) return;
  const CZAVEntity* bzc = GetProjectItemByNo(-4, n);
  if (bzc && IsLiveBlock(bzc)) SetCurrentBzcIdStored(bzc->GetID());
}

ZAV_EXPORT void zavRedlyrExTz(int id) { SetCurrentBzcId(id, 0); }

ZAV_EXPORT void zavGetKjb(int* out) {
  if (out) *out = Buffers().storeys.kjb;
}

ZAV_EXPORT void zavGetNjb(int* out) {
  if (out) *out = Buffers().storeys.njb;
}

ZAV_EXPORT void zavSetNJBZero(void) { ResetReadBzcNo(); }

ZAV_EXPORT void zavGetGJMax(int kind, int* max) {
  if (!max) return;
  *max = 0;
  m4vDbGroup* bzcs = g_pModelProject ? g_pModelProject->GetGroupByKind(-4) : nullptr;
  if (!bzcs) return;
  for (const m4vUniqueID& uid : bzcs->zIds()) {
    const CZAVBzcInfo* bzc = g_pModelProject->GetById<CZAVBzcInfo>(uid);
    if (!bzc || !IsLiveBlock(bzc)) continue;
    int count = 0;
    if (kind == 67 || kind == 102) {
      if (const m4vDbGroup* cols = bzc->GetGroup(11)) {
        for (const m4vUniqueID& c : cols->zIds()) {
          const CZAVColumn* col = g_pModelProject->GetById<CZAVColumn>(c);
          if (!col) continue;
          const int idx = kind == 67 ? col->GetCapDefIndex() : static_cast<int>(col->GetRecord().FootDefidNew);
          if (idx != -1) ++count;
        }
      }
    } else if (const m4vDbGroup* g = bzc->GetGroup(kind)) {
      count = g->GetCount();
    }
    *max = std::max(*max, count);
  }
}

ZAV_EXPORT void zavGetGjMaxInMem(int kind, int* max) { zavGetGJMax(kind, max); }

ZAV_EXPORT int zavCreateGJMap(void) { return RebuildCurrentIdIndex(); }

// Count and array accessors, one pair per buffer.
#define ZAV_BUFFER_EXPORTS(Type, member, countName, arrayName)                 \
  ZAV_EXPORT void countName(int** n) {                                         \
    if (n) *n = &Buffers().member.count;                                       \
  }                                                                            \
  ZAV_EXPORT Type* arrayName(Type** first) {                                   \
    Type* p = Buffers().member.First();                                        \
    if (first) *first = p;                                                     \
    return p;                                                                  \
  }

ZAV_BUFFER_EXPORTS(Wal, wal, zavGetNWal, zavGetWal)
ZAV_BUFFER_EXPORTS(Wdr, wdr, zavGetNWdr, zavGetWdr)
ZAV_BUFFER_EXPORTS(Col, col, zavGetNCol, zavGetCol)
ZAV_BUFFER_EXPORTS(Bem, bem, zavGetNBem, zavGetBem)
ZAV_BUFFER_EXPORTS(Qul, qul, zavGetNQul, zavGetQul)
ZAV_BUFFER_EXPORTS(C3d, c3d, zavGetNC3d, zavGetC3d)
ZAV_BUFFER_EXPORTS(Hol, hol, zavGetNHol, zavGetHol)
ZAV_BUFFER_EXPORTS(Plo, plo, zavGetNPlo, zavGetPlo)
ZAV_BUFFER_EXPORTS(Lod, lod, zavGetNLod, zavGetLod)
ZAV_BUFFER_EXPORTS(SkinLod, skinLod, zavGetNSkinLod, zavGetSkinLod)
ZAV_BUFFER_EXPORTS(Wall, wall, zavGetNWall, zavGetWall)
ZAV_BUFFER_EXPORTS(Colm, colm, zavGetNColm, zavGetColm)
ZAV_BUFFER_EXPORTS(Colmcap, colmcap, zavGetNColmcap, zavGetColmcap)
ZAV_BUFFER_EXPORTS(Beam, beam, zavGetNBeam, zavGetBeam)
ZAV_BUFFER_EXPORTS(Quli, quli, zavGetNQuli, zavGetQuli)
ZAV_BUFFER_EXPORTS(Cl3d, cl3d, zavGetNCl3d, zavGetCl3d)
ZAV_BUFFER_EXPORTS(Cilg, cilg, zavGetNCilg, zavGetCilg)
ZAV_BUFFER_EXPORTS(Wndr, wndr, zavGetNWndr, zavGetWndr)
ZAV_BUFFER_EXPORTS(Hole, hole, zavGetNHole, zavGetHole)
ZAV_BUFFER_EXPORTS(Plao, plao, zavGetNPlao, zavGetPlao)

// Nodes, axes and grid lines give count and array in one call.
#define ZAV_PAIR_EXPORTS(Type, member, countName, pairName) \
  ZAV_EXPORT void countName(int** n) {                       \
    if (n) *n = &Buffers().member.count;                     \
  }                                                          \
  ZAV_EXPORT void pairName(int** n, Type** first) {          \
    if (n) *n = &Buffers().member.count;                     \
    if (first) *first = Buffers().member.First();            \
  }

ZAV_PAIR_EXPORTS(Jd, jd, zavGetNjd, zavGetJd)
ZAV_PAIR_EXPORTS(Zx, zx, zavGetNzx, zavGetZx)
ZAV_PAIR_EXPORTS(Wg, wg, zavGetNwg, zavGetWg)

ZAV_EXPORT void zavGetLayer(int** kjb, int** njb, int** count, int** bzcNos, int** heights, int** llFlags, int** ids,
                            double** levels, wchar_t** names) {
  StoreyTable& t = Buffers().storeys;
  if (kjb) *kjb = &t.kjb;
  if (njb) *njb = &t.njb;
  if (count) *count = &t.count;
  if (bzcNos) *bzcNos = t.bzcNos.data();
  if (heights) *heights = t.heights.data();
  if (llFlags) *llFlags = t.llFlags.data();
  if (ids) *ids = t.ids.data();
  if (levels) *levels = t.levels.data();
  if (names) *names = t.names.data();
}

ZAV_EXPORT int zavGetLayerExSized(int* kjb, int* njb, int* count, int bzcNos[], int heights[], int llFlags[],
                                  int ids[], double levels[], wchar_t names[], int capacity) {
  std::lock_guard<std::recursive_mutex> guard(BufferLock());
  const StoreyTable& t = Buffers().storeys;
  if (kjb) *kjb = t.kjb;
  if (njb) *njb = t.njb;
  if (count) *count = t.count;
  const int n = std::min({t.count, capacity, static_cast<int>(t.ids.size())});
  for (int i = 0; i < n; ++i) {
    if (bzcNos) bzcNos[i] = t.bzcNos[i];
    if (heights) heights[i] = t.heights[i];
    if (llFlags) llFlags[i] = t.llFlags[i];
    if (ids) ids[i] = t.ids[i];
    if (levels) levels[i] = t.levels[i];
    if (names) std::wmemcpy(names + ZAV_STOREY_NAME * i, &t.names[ZAV_STOREY_NAME * i], ZAV_STOREY_NAME);
  }
  return t.count;
}

// The caller gives room for `count` entries, as the table says.
ZAV_EXPORT void zavGetLayerEx(int* kjb, int* njb, int* count, int bzcNos[], int heights[], int llFlags[], int ids[],
                              double levels[], wchar_t names[]) {
  zavGetLayerExSized(kjb, njb, count, bzcNos, heights, llFlags, ids, levels, names, Buffers().storeys.count);
}

// The 13 member counts of the read buffers (the arrays keep their records).
void ResetReadBufferCounts() {
  std::lock_guard<std::recursive_mutex> guard(BufferLock());
  ReadBuffers& b = Buffers();
  for (int32_t* count : {&b.jd.count, &b.zx.count, &b.wg.count, &b.wall.count, &b.colm.count, &b.colmcap.count,
                         &b.beam.count, &b.quli.count, &b.cl3d.count, &b.cilg.count, &b.wndr.count, &b.hole.count,
                         &b.plao.count})
    *count = 0;
}

ZAV_EXPORT void zavClrNLyEx() { ResetReadBufferCounts(); }

// The elevation code of the n-th node record of the last storey read; a number outside the
// records read leaves out unchanged (the record array is not read past its end).
ZAV_EXPORT void zavGetEon(const int* n, int* out) {
  std::lock_guard<std::recursive_mutex> guard(BufferLock());
  const auto& jd = Buffers().jd;
  if (!n || !out || *n < 1 || *n > jd.count || *n > static_cast<int>(jd.records.size())) return;
  *out = jd.records[static_cast<std::size_t>(*n - 1)].Eon;
}
