// Links between a standard storey and the natural storeys built from it: look-ups, the
// height change with the storeys above, repairs, comparison, titles; and the natural
// storey's own values, references and data-model copy.
#include <algorithm>

#include <LayerGJ.h>
#include <ModelProject.h>
#include <core/EntityFactory.h>
#include <zavND/storey.h>

#include "ZAVBzcInfo.h"
#include "ZAVInsert.h"
#include "base/EntityProperties.h"
#include "DataConverter.h"

namespace {

CZAVBzcInfo::RemovalQueue g_storeyRemovalQueue = nullptr;

void QueueForRemoval(m4vDbBlock* b) {
  if (g_storeyRemovalQueue) g_storeyRemovalQueue(b);
}

CZAVZrcInfo* ZrcByIndex(zavND::IdNew index) {
  return g_pModelProject ? g_pModelProject->GetByIndex<CZAVZrcInfo>(static_cast<int>(index)) : nullptr;
}

// The project's natural storeys in assembly order (bottom to top).
std::vector<CZAVZrcInfo*> ProjectZrcs() {
  std::vector<CZAVZrcInfo*> out;
  m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(-5) : nullptr;
  m4vDbBlockTable* blocks = g_pModelProject ? g_pModelProject->GetBlockTable() : nullptr;
  if (!g || !blocks) return out;
  for (const m4vUniqueID& uid : g->zIds()) {
    auto* z = CZAVZrcInfo::Cast(blocks->GetBlock(uid));
    if (z && IsLiveBlock(z)) out.push_back(z);
  }
  return out;
}

CZAVBzcInfo* BzcOfZrc(const CZAVZrcInfo* z) {
  return z && g_pModelProject ? g_pModelProject->GetByIndex<CZAVBzcInfo>(z->GetFloorIndex()) : nullptr;
}

int LevelOf(const CZAVZrcInfo* z) {
  int h = 0, l = 0;
  return z->GetHeightLevel(h, l);
}

// Neighbour in the project's natural-storey group: step +1 above, -1 below.
CZAVBzcInfo* NeighbourBzc(const CZAVZrcInfo* from, int step) {
  if (!from) return nullptr;
  const std::vector<CZAVZrcInfo*> all = ProjectZrcs();
  auto it = std::find(all.begin(), all.end(), from);
  if (it == all.end()) return nullptr;
  const auto pos = (it - all.begin()) + step;
  if (pos < 0 || pos >= static_cast<std::ptrdiff_t>(all.size())) return nullptr;
  CZAVBzcInfo* b = BzcOfZrc(all[static_cast<std::size_t>(pos)]);
  return b && !b->IsSpace() ? b : nullptr;
}

}  // namespace

bool CompareZrcByLevel(const CZAVZrcInfo* a, const CZAVZrcInfo* b) { return LevelOf(a) < LevelOf(b); }

// --- standard storey ---

void CZAVBzcInfo::SetRemovalQueue(RemovalQueue q) { g_storeyRemovalQueue = q; }

void CZAVBzcInfo::GetZrcList(std::vector<CZAVZrcInfo*>& out) const {
  for (zavND::IdNew idx : rec_.ZrcList)
    if (CZAVZrcInfo* z = ZrcByIndex(idx)) out.push_back(z);
}

void CZAVBzcInfo::GetZrcListByLevel(std::vector<CZAVZrcInfo*>& out) const {
  out.clear();
  GetZrcList(out);
  std::stable_sort(out.begin(), out.end(), CompareZrcByLevel);
}

CZAVZrcInfo* CZAVBzcInfo::NewDefaultZrc(int addToGroup) {
  return AddZrcInfo(this, 0, GetHeight(), 0, 0, CString(L"0"), addToGroup);
}

CZAVZrcInfo* CZAVBzcInfo::GetLowestZrc() const {
  std::vector<CZAVZrcInfo*> zs;
  GetZrcList(zs);
  CZAVZrcInfo* best = nullptr;
  for (CZAVZrcInfo* z : zs)
    if (!best || LevelOf(z) < LevelOf(best)) best = z;
  return best;
}

CZAVZrcInfo* CZAVBzcInfo::GetHighestZrc() const {
  std::vector<CZAVZrcInfo*> zs;
  GetZrcList(zs);
  CZAVZrcInfo* best = nullptr;
  for (CZAVZrcInfo* z : zs)
    if (!best || LevelOf(z) > LevelOf(best)) best = z;
  return best;
}

int CZAVBzcInfo::GetLowestZrcLevel() const {
  const CZAVZrcInfo* z = GetLowestZrc();
  return z ? LevelOf(z) : 0;
}

void CZAVBzcInfo::ShowLowestZrc() {
  if (CZAVZrcInfo* z = GetLowestZrc()) z->ShowInserts(1, 0);
}

// "Upper" walks from the highest natural storey: a storey assembled several times running
// would otherwise find itself above its lowest natural storey.
CZAVBzcInfo* CZAVBzcInfo::GetUpperBzc() const { return NeighbourBzc(GetHighestZrc(), +1); }

CZAVBzcInfo* CZAVBzcInfo::GetLowerBzc() const { return NeighbourBzc(GetLowestZrc(), -1); }

void CZAVBzcInfo::PurgeZrcs() {
  if (!IsAssembled()) return;
  const std::vector<CZAVZrcInfo*> all = ProjectZrcs();
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  for (std::size_t k = 0; k < rec_.ZrcList.size();) {
    CZAVZrcInfo* z = ZrcByIndex(rec_.ZrcList[k]);
    if (z && std::find(all.begin(), all.end(), z) != all.end()) {
      ++k;
      continue;
    }
    if (IsSpace()) {
      ++k;
      continue;
    }
    if (!z) {
      // The natural storey is gone: nothing left to point at.
      rec_.ZrcList.erase(rec_.ZrcList.begin() + static_cast<std::ptrdiff_t>(k));
      continue;
    }
    if (rec_.ZrcList.size() == 1) {
      rec_.Build = 0;
      break;
    }
    z->DeleteInserts();
    rec_.ZrcList.erase(rec_.ZrcList.begin() + static_cast<std::ptrdiff_t>(k));
    z->Destroy();
  }
  if (opened) Close();
}

void CZAVBzcInfo::RebuildZrcList() {
  if (layer_) {
    int ids[kGroupIds];
    GetGroupIdsAsInt(ids);
    layer_->EraseAllReferences(ids);
  }
  const int me = GetBlockIdIndex(this);
  m4vDbBlockTable* blocks = g_pModelProject ? g_pModelProject->GetBlockTable() : nullptr;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  rec_.ZrcList.clear();
  std::vector<CZAVZrcInfo*> mine;
  if (blocks)
    for (int i = 0; i < blocks->GetCount(); ++i) {
      auto* z = CZAVZrcInfo::Cast(blocks->GetBlock(i));
      if (z && IsLiveBlock(z) && z->GetFloorIndex() == me) mine.push_back(z);
    }
  for (CZAVZrcInfo* z : mine) AddZrcID(GetBlockIdIndex(z));
  if (opened) Close();
  for (CZAVZrcInfo* z : mine) {
    z->ClearSubIDs();
    AssembleZrcFromBzc(this, z);
  }
  if (mine.empty()) NewDefaultZrc(0);
}

int CZAVBzcInfo::ZrcHeightsEqual() const {
  if (!IsSpace() || !IsAssembled() || rec_.ZrcList.size() <= 1) return 1;
  std::vector<CZAVZrcInfo*> zs;
  GetZrcList(zs);
  if (zs.empty()) return 1;
  int h0 = 0, l = 0, h = 0;
  zs.front()->GetHeightLevel(h0, l);
  for (CZAVZrcInfo* z : zs) {
    z->GetHeightLevel(h, l);
    if (h != h0) return 0;
  }
  return 1;
}

void CZAVBzcInfo::ChangeHeight(int newHeight) {
  const int h0 = GetHeight();
  const int d = newHeight - h0;
  if (std::abs(d) <= 1) return;
  std::vector<CZAVZrcInfo*> mine;
  GetZrcList(mine);
  bool uniform = true;
  for (CZAVZrcInfo* z : mine) {
    int h = 0, l = 0;
    z->GetHeightLevel(h, l);
    if (h != h0) uniform = false;
  }
  {
    const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
    SetHeight(newHeight);
    if (opened) Close();
  }
  const int me = GetBlockIdIndex(this);
  bool firstMet = false;
  int shift = 0, k = 1;
  for (CZAVZrcInfo* z : ProjectZrcs()) {
    int h = 0, level = 0;
    z->GetHeightLevel(h, level);
    const bool ofMine = z->GetFloorIndex() == me;
    const bool opened = !IsBlockOpenForWrite(z) && z->OpenforWrite();
    if (ofMine && !firstMet) {
      firstMet = true;
      z->SetHeightLevel(newHeight, level);
      shift = d;
    } else if (ofMine) {
      if (uniform) {
        shift = k * d;
        ++k;
        z->SetHeightLevel(newHeight, level + shift);
        z->RelocateInserts(level + shift, 1.0, newHeight);
      } else {
        z->SetHeightLevel(h, level + shift);
        z->RelocateInserts(level + shift, static_cast<double>(h) / newHeight, h);
      }
    } else if (firstMet) {
      shift = k * d;
      z->SetHeightLevel(h, level + shift);
      const CZAVBzcInfo* other = BzcOfZrc(z);
      const int hs = other ? other->GetHeight() : 0;
      z->RelocateInserts(level + shift, (h == 0 || hs == 0) ? 1.0 : static_cast<double>(h) / hs, h);
    }
    if (opened) z->Close();
  }
  // A height change moves every storey above: it cannot be undone.
  m4vDbAdministrator::EndReadyUndo();
  m4vInterfaceMgr::ClearUndoData();
}

int CZAVBzcInfo::CompareStoreyWith(const CZAVBzcInfo* mine, const CZAVBzcInfo* other, CString& message) {
  if (!mine || !other) return 6;
  if (mine->rec_.ZrcList.size() != other->rec_.ZrcList.size()) {
    message = L"存在标准层对应自然层数量不同的情况！";
    return 6;
  }
  if (mine->IsSpace() != other->IsSpace()) {
    message = L"标准层排序不同！";
    return 6;
  }
  if (mine->GetHeight() != other->GetHeight()) {
    message = L"存在标准层高度不同的情况!";
    return 6;
  }
  return 1;
}

int CZAVBzcInfo::GetUserNo() const {
  const int no = GetNo();
  const CZAVBzcInfo* space = g_pModelProject ? g_pModelProject->GetSpaceBzc() : nullptr;
  return space && space != this && space->GetNo() < no ? no - 1 : no;
}

void CZAVBzcInfo::GetTitle(CString& out) const {
  if (IsSpace()) {
    out = L"空间层";
    return;
  }
  const CZAVZrcInfo* z = GetLowestZrc();
  out.Format(L"第%d标准层 %s", GetUserNo(), z ? static_cast<const wchar_t*>(z->GetZrcName()) : L"");
}

int CZAVBzcInfo::CheckBeforeChange(int repair) {
  if (IsBlockErased(this)) return 1;
  if (!layer_ || Getid().GetSave() < 0) {
    if (repair) QueueForRemoval(this);
    return 0;
  }
  int ok = CheckGroups(repair);
  const int zrcCount = [] {
    m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(-5) : nullptr;
    return g ? g->GetCount() : 0;
  }();
  const std::vector<CZAVZrcInfo*> all = ProjectZrcs();
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  for (std::size_t k = 0; k < rec_.ZrcList.size();) {
    CZAVZrcInfo* z = ZrcByIndex(rec_.ZrcList[k]);
    if (!z) {
      ok = 0;
      // Unassembled storeys keep their last entry.
      if (!IsAssembled() && rec_.ZrcList.size() == 1) break;
      rec_.ZrcList.erase(rec_.ZrcList.begin() + static_cast<std::ptrdiff_t>(k));
      continue;
    }
    if (IsAssembled() && !IsSpace() &&
        (z->GetNo() > zrcCount || std::find(all.begin(), all.end(), z) == all.end())) {
      ok = 0;
      if (repair) QueueForRemoval(z);
    }
    ++k;
  }
  if (opened) Close();
  return ok;
}

// --- natural storey ---

int CZAVZrcInfo::EnsureID() {
  if (GetID() == 0) {
    const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
    SetID(NormaliseNewId(0));
    if (opened) Close();
  }
  return GetID();
}

void CZAVZrcInfo::SetData(int bzcId, int height, int level, int llReduce, int newId, const CString& zrcName) {
  rec_.BzcID = bzcId;
  SetValues(height, level, llReduce, zrcName);
  SetID(newId);
}

void CZAVZrcInfo::GetData(int& bzcId, int& height, int& level, int& llReduce, int& outId, CString& zrcName) const {
  bzcId = rec_.BzcID;
  GetValues(height, level, llReduce, zrcName);
  outId = GetID();
}

void CZAVZrcInfo::SetValues(int height, int level, int llReduce, const CString& zrcName) {
  rec_.Height = height;
  rec_.Level = level;
  rec_.LLReduce = llReduce;
  name = zrcName;
}

void CZAVZrcInfo::GetValues(int& height, int& level, int& llReduce, CString& zrcName) const {
  height = rec_.Height;
  level = rec_.Level;
  llReduce = rec_.LLReduce;
  zrcName = name;
}

namespace {

// The references of a natural storey: from its own reference list when the assembly filled
// it (one look-up each), else through the members of its standard storey.
std::vector<m4vDbInsert*> ReferencesOf(const CZAVZrcInfo* z) {
  std::vector<m4vDbInsert*> refs;
  m4vDbObjectTable* table = g_pModelProject ? g_pModelProject->GetEntityTable() : nullptr;
  if (table && !z->GetSubIDs().empty()) {
    const int me = GetBlockIdIndex(z);
    for (unsigned idx : z->GetSubIDs()) {
      auto* ins = CZAVInsert::Cast(table->GetEntity(static_cast<int>(idx)));
      if (ins && !ins->isErased() && ins->GetZrcIndex() == me) refs.push_back(ins);
    }
    return refs;
  }
  CZAVBzcInfo* bzc = BzcOfZrc(z);
  if (!bzc || !bzc->GetLayerGJ()) return refs;
  int ids[CZAVBzcInfo::kGroupIds];
  bzc->GetGroupIdsAsInt(ids);
  bzc->GetLayerGJ()->CollectReferencesInZrc(GetBlockIdIndex(z), ids, &refs);
  return refs;
}

}  // namespace

void CZAVZrcInfo::DeleteInserts() {
  for (m4vDbInsert* r : ReferencesOf(this))
    if (std::find(subIds_.begin(), subIds_.end(), static_cast<unsigned>(GetInsertIdIndex(r))) != subIds_.end())
      r->Erase();
  subIds_.clear();
}

void CZAVZrcInfo::ShowInserts(int show, int) {
  shown_ = show;
  CZAVBzcInfo* bzc = BzcOfZrc(this);
  if (!bzc || !bzc->GetLayerGJ()) return;
  int ids[CZAVBzcInfo::kGroupIds];
  bzc->GetGroupIdsAsInt(ids);
  bzc->GetLayerGJ()->ShowReferencesInZrc(GetBlockIdIndex(this), ids, show);
}

void CZAVZrcInfo::TransformInserts(const m4vMatrix3d& m) {
  for (m4vDbInsert* r : ReferencesOf(this)) r->SetMatrix(r->GetMatrix() * m);
}

void CZAVZrcInfo::RelocateInserts(int newLevel, double ratio, int height) {
  const CZAVBzcInfo* bzc = BzcOfZrc(this);
  const int hs = bzc ? bzc->GetHeight() : 0;
  m4vDbBlockTable* blocks = g_pModelProject ? g_pModelProject->GetBlockTable() : nullptr;
  for (m4vDbInsert* r : ReferencesOf(this)) {
    const auto* member = CZAVEntity::Cast(blocks ? blocks->GetBlock(r->GetBlockId()) : nullptr);
    const int kind = member ? member->GetKind() : 0;
    m4vMatrix3d m;
    if (kind == 12 || kind == 14)
      m.Translate(0, 0, static_cast<double>(newLevel) + height - hs);
    else
      m.Scale(1, 1, ratio).Translate(0, 0, newLevel);
    r->SetMatrix(m);
  }
}

zavND::CZavData_Zrc* CZAVZrcInfo::ToDataModel(zavND::CZavData_Zrc* data) const {
  if (!data) data = new zavND::CZavData_Zrc(static_cast<zavND::IdNew>(GetBlockIdIndex(this)), GetID());
  data->SetBzcidNew(static_cast<zavND::IdNew>(GetFloorIndex()));
  data->SetName(name);
  data->GetDataRef() = rec_;
  const CZAVBzcInfo* bzc = BzcOfZrc(this);
  if (bzc && bzc->GetID() != rec_.BzcID) {
    data->GetDataRef().BzcID = bzc->GetID();
    data->SetBzcidNew(static_cast<zavND::IdNew>(GetBlockIdIndex(bzc)));
  }
  CopyPropertiesToData(this, data);
  return data;
}

namespace {
const bool kStoreyConverters =
    (RegisterDataModelConverter(-4, true, &ConvertEntityToData<CZAVBzcInfo, zavND::CZavData_Bzc>),
     RegisterDataModelConverter(-5, true, &ConvertEntityToData<CZAVZrcInfo, zavND::CZavData_Zrc>), true);
}  // namespace
