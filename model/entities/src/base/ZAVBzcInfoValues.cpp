// Standard storey: floor parameters in stored and display form, steel grade propagation,
// the data-model copy with the crane-load export, and the model check.
#include <algorithm>
#include <cmath>

#include <LayerGJ.h>
#include <ModelProject.h>
#include <zavND/storey.h>

#include "GlobalOtherInfo.h"
#include "ZAVBzcInfo.h"
#include "base/EntityProperties.h"
#include <testkit/transcript.h>

namespace {

constexpr int kRebarClassParams[] = {7, 8, 12, 16, 17, 18, 19, 20, 23};
constexpr int kCraneValues = 30;

FloorCraneRecordsService g_craneService = nullptr;

const wchar_t* const kParamNames[24] = {
    L"梁钢筋保护层厚度", L"板厚", L"板强度", L"板保护层厚度", L"柱混凝土强度", L"梁混凝土强度",
    L"墙混凝土强度", L"梁主筋钢筋类别", L"柱主筋钢筋类别", L"砌体的砂浆强度等级", L"砌体的块体强度等级",
    L"灌浆砼等级", L"墙主筋钢筋类别", L"混合砂浆(0)或水泥砂浆 ", L"柱钢筋保护层厚度", L"支撑砼强度等级",
    L"柱箍筋级别", L"梁箍筋级别", L"边缘构件箍筋级别", L"墙水平分布筋级别", L"墙竖向分布筋级别",
    L"钢构件钢材", L"墙保护层厚度", L"板主筋级别"};

// Members following the storey's steel grade carry a negative "gangh".
void PropagateSteelGrade(const CZAVBzcInfo& bzc, int kind, int newGrade) {
  m4vDbGroup* g = bzc.GetGroup(kind);
  m4vDbBlockTable* blocks = g_pModelProject ? g_pModelProject->GetBlockTable() : nullptr;
  if (!g || !blocks) return;
  for (const m4vUniqueID& uid : g->zIds()) {
    auto* e = CZAVEntity::Cast(blocks->GetBlock(uid));
    if (!e || !IsLiveBlock(e)) continue;
    int type = 0, i = 0, inherit = 0;
    double r = 0;
    GetProperty(e, L"gangh", type, i, r, inherit);
    if (type != zavND::CProperty::kReal || std::round(r) >= 0) continue;
    const bool opened = !CZAVEntity::IsBlockOpenForWrite(e) && e->OpenforWrite();
    SetDoubleProperty(e, L"gangh", -static_cast<double>(newGrade), inherit);
    if (opened) e->Close();
  }
}

std::int32_t NodeNumber(const CZAVBzcInfo& bzc, std::int32_t nodeIndex) {
  const CZAVEntity* node = GetEntityByIndexInOwnerDb(&bzc, nodeIndex);
  return node ? node->GetNo() : 0;
}

}  // namespace

void SetFloorCraneRecordsService(FloorCraneRecordsService service) { g_craneService = service; }

void CZAVBzcInfo::SetData(double dead, double live, const int params[kParams], int newId) {
  rec_.Dead = dead;
  rec_.Live = live;
  if (params) std::copy(params, params + kParams, rec_.DataVect);
  SetID(newId);
}

bool CZAVBzcInfo::IsRebarClassParam(int index) {
  return std::find(std::begin(kRebarClassParams), std::end(kRebarClassParams), index) != std::end(kRebarClassParams);
}

void CZAVBzcInfo::ApplyFloorParams(const int params[kParams], int propagate) {
  if (!params) return;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  if (propagate) {
    // Beams, columns, walls, braces and their governing steel grade entries.
    static constexpr int kKinds[4][2] = {{12, 25}, {11, 24}, {1, 26}, {13, 27}};
    for (const auto& k : kKinds)
      if (rec_.DataVect[k[1]] != params[k[1]]) PropagateSteelGrade(*this, k[0], params[k[1]]);
  }
  // Without a member collection there is nobody to propagate to; the values are stored anyway
  // so that the user's edit is never lost.
  std::copy(params, params + kParams, rec_.DataVect);
  for (int i : kRebarClassParams)
    if (rec_.DataVect[i] > 10) rec_.DataVect[i] += 40;
  if (opened) Close();
}

void CZAVBzcInfo::GetFloorParamsNormalized(int params[kParams]) const {
  GetFloorParams(params);
  for (int i : kRebarClassParams)
    if (params[i] > 50) params[i] -= 40;
}

int CZAVBzcInfo::GetMainBarGrade(int kind) const {
  switch (kind) {
    case 1: return rec_.DataVect[12];
    case 11: return rec_.DataVect[8];
    case 12: return rec_.DataVect[7];
    case 65: return rec_.DataVect[23];
    default: return -1;
  }
}

int CZAVBzcInfo::GetConcreteGrade(int kind) const {
  switch (kind) {
    case 1: return rec_.DataVect[6] / 10;
    case 11: return rec_.DataVect[4] / 10;
    case 12: return rec_.DataVect[5] / 10;
    case 13: return rec_.DataVect[15] / 10;
    case 62:
    case 65: return rec_.DataVect[2] / 10;
    default: return -1;
  }
}

CString CZAVBzcInfo::GetParamName(int index) {
  if (index < 0 || index >= 24) return CString();
  return kParamNames[index];
}

void CZAVBzcInfo::FillFloorCraneLoads(int& count, float* records) const {
  m4vDbGroup* g = GetGroup(81);
  if (!g || g->GetCount() == 0) return;
  if (!g_craneService) {
    zavplat::Transcript::Instance().Record(L"log", L"crane loads of the storey: not available");
    count = 0;
    return;
  }
  const std::vector<CraneRecord> cranes = g_craneService(GetID());
  count = static_cast<int>(cranes.size());
  if (!records) return;
  float f1 = 0.95f, f2 = 0.85f;
  const CGlobalOtherInfo* info = g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr;
  if (info) info->GetCraneLoadFactors(f1, f2);
  for (std::size_t k = 0; k < cranes.size(); ++k) {
    const CraneRecord& c = cranes[k];
    float* out = records + k * kCraneValues;
    // Positions 27 to 29 carry nothing: zero, never what the buffer held.
    std::fill(out, out + kCraneValues, 0.0f);
    static constexpr int kCopied[][2] = {{0, 21}, {1, 22}, {2, 23}, {3, 24}, {4, 9},   {5, 10},  {6, 25},
                                         {7, 26}, {8, 19}, {9, 20}, {10, 16}, {11, 17}, {12, 15}, {13, 27},
                                         {20, 28}, {21, 29}, {22, 30}, {23, 31}, {24, 32}, {25, 33}, {26, 34}};
    for (const auto& p : kCopied) out[p[0]] = c[p[1]].r;
    out[14] = static_cast<float>(NodeNumber(*this, c[1].i));
    out[15] = static_cast<float>(NodeNumber(*this, c[0].i));
    out[16] = static_cast<float>(c[2].i);
    out[17] = f1;
    out[18] = f2;
    out[19] = static_cast<float>(c[18].i);
  }
}

zavND::CZavData_Bzc* CZAVBzcInfo::ToDataModel(zavND::CZavData_Bzc* data) const {
  if (!data) data = new zavND::CZavData_Bzc(static_cast<zavND::IdNew>(GetBlockIdIndex(this)), GetID());
  zavND::clsBzc& d = data->GetDataRef();
  d = rec_;
  if (d.DataVect[22] < 1 || d.DataVect[22] > 9999) d.DataVect[22] = d.DataVect[3];
  CopyPropertiesToData(this, data);
  int count = 0;
  FillFloorCraneLoads(count, nullptr);
  if (count > 0) {
    std::vector<float> records(static_cast<std::size_t>(count) * kCraneValues, 0.0f);
    FillFloorCraneLoads(count, records.data());
    data->SetCraneLoad(count, records.data());
  }
  return data;
}

int CZAVBzcInfo::CheckGroups(int remove) {
  m4vDbBlockGroupTable* table = CModelProject::CurrentBlockGroupTable();
  m4vDbBlockTable* blocks = g_pModelProject ? g_pModelProject->GetBlockTable() : nullptr;
  if (!table || !blocks || !layer_) return 1;
  int ok = 1;
  for (int k = 0; k < groupCount_ && k < kGroupIds; ++k) {
    m4vDbGroup* g = layer_->GetGroupAt(k);
    const int kind = g ? GetGroupKind(g) : 0;
    if (!g || kind == 0) continue;
    for (int pos = g->GetCount() - 1; pos >= 0; --pos) {
      auto* e = CZAVEntity::Cast(blocks->GetBlock(g->GetAt(pos)));
      if (e && IsLiveBlock(e) && e->GetKind() == kind) continue;
      ok = 0;
      if (remove) g->Erase(pos);
    }
  }
  return ok;
}

void CZAVBzcInfo::DetachZrc(int zrcIndex, int reset) {
  if (rec_.ZrcList.size() == 1) {
    if (reset) rec_.Build = 0;
    return;
  }
  if (!layer_) return;
  int ids[kGroupIds];
  GetGroupIdsAsInt(ids);
  layer_->EraseReferencesInZrc(zrcIndex, ids);
}
