#include "ZAVBzcInfo.h"

#include <algorithm>
#include <cstring>

#include <LayerGJ.h>
#include <ModelProject.h>

#include "base/FilterGuard.h"

ZAV_ENTITY_DEFINE(CZAVBzcInfo, CZAVEntity)
ZAV_ENTITY_DEFINE(CZAVZrcInfo, CZAVEntity)

namespace {

// Standard values of floor parameters 15..29 (index 22 follows index 3).
constexpr int kLateDefaults[15] = {250, 3, 3, 1, 1, 2, 235, 0, 1, 235, 235, 235, 235, 0, 0};

}  // namespace

// --- standard storey ---

CZAVBzcInfo::CZAVBzcInfo() { std::fill(std::begin(groupIds_), std::end(groupIds_), 0xFFFFFFFFu); }

CZAVBzcInfo::CZAVBzcInfo(int newId, double dead, double live, const int* params) : CZAVEntity(newId, newId) {
  std::fill(std::begin(groupIds_), std::end(groupIds_), 0xFFFFFFFFu);
  rec_.Dead = dead;
  rec_.Live = live;
  if (params) std::copy(params, params + kParams, rec_.DataVect);
}

CZAVBzcInfo::CZAVBzcInfo(const CZAVBzcInfo& other) : CZAVEntity() {
  std::fill(std::begin(groupIds_), std::end(groupIds_), 0xFFFFFFFFu);
  copyFrom(&other);
}

CZAVBzcInfo::~CZAVBzcInfo() { delete layer_; }

void CZAVBzcInfo::SetFloorParams(const int params[kParams]) { std::copy(params, params + kParams, rec_.DataVect); }

void CZAVBzcInfo::GetFloorParams(int params[kParams]) const {
  std::copy(rec_.DataVect, rec_.DataVect + kParams, params);
  if (params[22] < 1 || params[22] > 9999) params[22] = params[3];
  for (int i = 24; i <= 27; ++i)
    if (params[i] <= 0) params[i] = params[21];
}

void CZAVBzcInfo::GetData(double& dead, double& live, int params[kParams], int& outId) const {
  dead = rec_.Dead;
  live = rec_.Live;
  GetFloorParams(params);
  outId = GetID();
}

int CZAVBzcInfo::AddZrcID(int zrcIndex) {
  const auto idx = static_cast<zavND::IdNew>(zrcIndex);
  if (std::find(rec_.ZrcList.begin(), rec_.ZrcList.end(), idx) != rec_.ZrcList.end()) return 0;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  rec_.ZrcList.push_back(idx);
  if (opened) Close();
  return 1;
}

void CZAVBzcInfo::RemoveZrcID(int zrcIndex) {
  auto it = std::find(rec_.ZrcList.begin(), rec_.ZrcList.end(), static_cast<zavND::IdNew>(zrcIndex));
  if (it == rec_.ZrcList.end()) return;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  if (rec_.ZrcList.size() == 1)
    rec_.Build = 0;  // the list is never emptied
  else
    rec_.ZrcList.erase(it);
  if (opened) Close();
}

void CZAVBzcInfo::EnsureLayerGJ() {
  if (!layer_) layer_ = new CLayerGJ(1);
  RefreshGroupIndices();
}

void CZAVBzcInfo::AttachLayerGJ() {
  if (!layer_) layer_ = new CLayerGJ(0);
  int ids[kGroupIds];
  GetGroupIdsAsInt(ids);
  layer_->RestoreGroups(ids);
  groupCount_ = kGroupIds;
  RefreshGroupIndices();
}

void CZAVBzcInfo::RefreshGroupIndices() {
  if (!layer_) return;
  int ids[kGroupIds];
  layer_->SaveGroupIds(ids);
  for (int i = 0; i < kGroupIds; ++i) groupIds_[i] = static_cast<unsigned>(ids[i]);
  groupCount_ = kGroupIds;
}

void CZAVBzcInfo::GetGroupIdsAsInt(int out[kGroupIds]) const {
  for (int i = 0; i < kGroupIds; ++i) out[i] = static_cast<int>(groupIds_[i]);
}

m4vDbGroup* CZAVBzcInfo::GetGroup(int kind) const { return layer_ ? layer_->GetGroupByKind(kind) : nullptr; }

int CZAVBzcInfo::GetGroupKind(const m4vDbGroup* g) const { return layer_ ? layer_->GetKindOfGroup(g) : 0; }

void CZAVBzcInfo::AddToGroup(CZAVEntity* ent) {
  if (ent) AppendBlockToGroup(GetGroup(ent->GetKind()), ent);
}

void CZAVBzcInfo::AddEntity(CZAVEntity* ent) {
  if (!ent || !GetGroup(ent->GetKind())) return;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  AddToGroup(ent);
  if (opened) Close();
}

void CZAVBzcInfo::Remove(std::vector<CZAVEntity*>* removed, int detach, int keptHost) {
  if (layer_) {
    layer_->DestroyMembers();
    delete layer_;
    layer_ = nullptr;
  }
  CZAVEntity::Remove(removed, detach, keptHost);
}

void CZAVBzcInfo::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(GetID()) << rec_.Dead << rec_.Live << static_cast<std::int32_t>(rec_.Height)
      << static_cast<std::int32_t>(rec_.LLReduce) << static_cast<std::int32_t>(rec_.SortNo);
    f.WriteBytes(rec_.DataVect, f.GetSPVersion() < 6 ? 15 * sizeof(int) : sizeof rec_.DataVect);
    if (f.GetSPVersion() <= 100) return;
    f << static_cast<std::int32_t>(rec_.Build);
    zavent::WriteIndexList(f, rec_.ZrcList);
    RefreshGroupIndices();
    groupCount_ = kGroupIds;
    f << static_cast<std::int32_t>(kGroupIds);
    for (unsigned g : groupIds_) f << static_cast<std::uint32_t>(g);
    return;
  }
  const int v = f.GetSPVersion();
  std::int32_t newId = 0, height = 0, ll = 0, sortNo = 0;
  double dead = 0, live = 0;
  f >> newId >> dead >> live >> height >> ll >> sortNo;
  if (f.IsBad()) return;
  int params[kParams] = {};
  const std::size_t bytes = v < 6 ? 15 * sizeof(int) : sizeof params;
  if (!f.ReadBytes(params, bytes)) return;
  if (v < 6) {
    for (int i = 15; i < kParams; ++i) params[i] = kLateDefaults[i - 15];
    params[22] = params[3];
    params[23] = 0;
  }
  if (v < 2) params[0] = params[14] = 9999;
  if (v <= 136)
    for (int i = 24; i <= 27; ++i) params[i] = params[21];
  std::int32_t build = 0;
  std::vector<zavND::IdNew> zrc;
  unsigned groups[kGroupIds];
  std::fill(std::begin(groups), std::end(groups), 0xFFFFFFFFu);
  if (v > 100) {
    f >> build;
    if (!zavent::ReadIndexList(f, zrc, kMaxStoredZrc)) return;
    std::int32_t c = 0;
    f >> c;
    if (!zavent::CheckCount(f, c, 4096, 5)) return;
    for (std::int32_t k = 0; k < c; ++k) {
      std::uint32_t x = 0;
      f >> x;
      if (k < kGroupIds) groups[k] = x;
    }
    if (f.IsBad()) return;
  }
  SetID(newId);
  rec_.Dead = dead;
  rec_.Live = live;
  rec_.Height = newId == -1 ? 0 : height;
  rec_.LLReduce = ll;
  rec_.SortNo = sortNo;
  std::copy(params, params + kParams, rec_.DataVect);
  rec_.Build = build;
  rec_.ZrcList.swap(zrc);
  if (v > 100) std::copy(std::begin(groups), std::end(groups), groupIds_);
  groupCount_ = kGroupIds;
}

// --- natural storey ---

CZAVZrcInfo::CZAVZrcInfo() = default;

CZAVZrcInfo::CZAVZrcInfo(const CZAVBzcInfo* bzc, int newId, int height, int level, int llReduce,
                         const CString& zrcName)
    : CZAVEntity(static_cast<const m4vDbBlock*>(bzc)) {
  SetID(newId);
  rec_.BzcID = bzc ? bzc->GetID() : 0;
  rec_.Height = height;
  rec_.Level = level;
  rec_.LLReduce = llReduce;
  name = zrcName;
}

CZAVZrcInfo::CZAVZrcInfo(const CZAVZrcInfo& other) : CZAVEntity() { copyFrom(&other); }

void CZAVZrcInfo::AssignToBzc(const CZAVBzcInfo* bzc) {
  if (!bzc) return;
  AssignToFloor(bzc);
  rec_.BzcID = bzc->GetID();
  SetFloorIndex(GetBlockIdIndex(bzc));
}

void CZAVZrcInfo::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(reserved_) << static_cast<std::int32_t>(rec_.BzcID)
      << static_cast<std::int32_t>(rec_.Height) << static_cast<std::int32_t>(rec_.Level)
      << static_cast<std::int32_t>(rec_.LLReduce) << name;
    if (f.GetSPVersion() > 106) f << static_cast<std::int32_t>(shown_);
    return;
  }
  std::int32_t res = 0, bzcId = 0, h = 0, level = 0, ll = 0;
  CString n;
  f >> res >> bzcId >> h >> level >> ll >> n;
  if (f.IsBad()) return;
  reserved_ = res;
  rec_.BzcID = bzcId;
  rec_.Height = h;
  rec_.Level = level;
  rec_.LLReduce = ll;
  name = n;
  if (f.GetSPVersion() > 106) {
    std::int32_t s = shown_;
    f >> s;
    if (!f.IsBad()) shown_ = s;
  }
}
