#include "GlobalOtherInfo.h"

#include <ModelProject.h>

#include <zavND/storey.h>

#include "base/EntityProperties.h"
#include "base/FilterGuard.h"

ZAV_ENTITY_DEFINE(CGlobalOtherInfo, CZAVEntity)

namespace {

bool g_changeTracking = true;
// The framework keeps no display switch of its own: the project information holds it.
bool g_simpleShow = false;
constexpr std::int64_t kMaxStoredGroups = 4096;
constexpr std::int64_t kMaxStoredRecords = 1 << 20;
constexpr std::int64_t kMaxStoredCoefficients = 1 << 20;

using zavND::clsGlobalOtherInfo;

void SerializeListB(m4vSerializeFilter& f, clsGlobalOtherInfo::stuListB& r) {
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(r.a) << static_cast<std::int32_t>(r.b) << r.text << static_cast<std::int32_t>(r.c)
      << r.d << r.e << r.f << r.g << r.h << r.i << static_cast<std::int32_t>(r.j) << r.k << r.l
      << static_cast<std::int32_t>(r.m) << static_cast<std::int32_t>(r.n) << r.o << r.p
      << static_cast<std::int32_t>(r.q) << r.r << static_cast<std::int32_t>(r.s) << r.t;
    return;
  }
  std::int32_t a, b, c, j, m, n, q, s;
  f >> a >> b >> r.text >> c >> r.d >> r.e >> r.f >> r.g >> r.h >> r.i >> j >> r.k >> r.l >> m >> n >> r.o >> r.p >>
      q >> r.r >> s >> r.t;
  r.a = a; r.b = b; r.c = c; r.j = j; r.m = m; r.n = n; r.q = q; r.s = s;
}

}  // namespace

CGlobalOtherInfo::CGlobalOtherInfo() = default;

// The information block belongs to no storey.
CGlobalOtherInfo::CGlobalOtherInfo(int newId) : CZAVEntity(0, newId) {}

CGlobalOtherInfo::CGlobalOtherInfo(const CGlobalOtherInfo& other) : CZAVEntity() { copyFrom(&other); }

void CGlobalOtherInfo::ResetDefaults() {
  rec_.MaxID = 1000;
  rec_.SettingA = 50;
  rec_.SettingB = 1;
  rec_.Lbzz = 1;
  rec_.LiveLoadZjcs = 0;
  rec_.ModuleDataState = 0;
}

int CGlobalOtherInfo::NextID() {
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  ++rec_.MaxID;
  if (opened) Close();
  return rec_.MaxID;
}

void CGlobalOtherInfo::SetModuleDataState(int v) {
  if (!g_changeTracking) return;
  if (rec_.ModuleDataState == 0) modified_ = 1;
  rec_.ModuleDataState = v;
}

void CGlobalOtherInfo::SetChangeTracking(bool on) { g_changeTracking = on; }

bool CGlobalOtherInfo::IsSimpleShow() { return g_simpleShow; }
void CGlobalOtherInfo::SetSimpleShow(bool on) { g_simpleShow = on; }

void CGlobalOtherInfo::GetJGZXX(int& category, double& seismicReduction, double& reinforcementRatio,
                                CString& path) const {
  category = rec_.JGCategory;
  seismicReduction = rec_.SeismicReduction;
  reinforcementRatio = rec_.ReinforcementRatio;
  path = rec_.PreJGPath;
}

void CGlobalOtherInfo::SetJGZXX(int category, double seismicReduction, double reinforcementRatio,
                                const CString& path) {
  rec_.JGCategory = category;
  rec_.SeismicReduction = seismicReduction;
  rec_.ReinforcementRatio = reinforcementRatio;
  rec_.PreJGPath = path;
}

int CGlobalOtherInfo::GetLeaveLayerNo() const {
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  GetProperty(this, L"LeaveLayerNo", type, i, r, inherit);
  if (type != zavND::CProperty::kInt) return 1;
  return i < 1 ? 1 : i;
}

void CGlobalOtherInfo::SetLeaveLayerNo(int n) { SetIntProperty(this, L"LeaveLayerNo", n); }

namespace {

// The record copy of both directions: everything but the group count, the extra group index
// (the target keeps its own) and, on request, the 38 group indices.
void CopyInfoRecord(const clsGlobalOtherInfo& src, clsGlobalOtherInfo& dst, bool withGroups) {
  const int groupCount = dst.GroupCount;
  const zavND::IdNew extra = dst.ExtraGroupIndex;
  zavND::IdNew groups[CGlobalOtherInfo::kGroupEntries];
  std::copy(std::begin(dst.GroupIndices), std::end(dst.GroupIndices), groups);
  dst = src;
  dst.GroupCount = groupCount;
  dst.ExtraGroupIndex = extra;
  if (!withGroups) std::copy(std::begin(groups), std::end(groups), dst.GroupIndices);
}

}  // namespace

zavND::CZavData_Global* CGlobalOtherInfo::ToDataModel(zavND::CZavData_Global* data) const {
  if (!data) data = new zavND::CZavData_Global(static_cast<zavND::IdNew>(GetBlockIdIndex(this)), GetID());
  CopyInfoRecord(rec_, data->GetDataRef(), true);
  CopyPropertiesToData(this, data);
  return data;
}

int CGlobalOtherInfo::FromDataModel(const zavND::CZavData_Base* data) {
  const auto* g = zavND::CZavData_Global::Cast(data);
  if (!g) return 1;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  CopyInfoRecord(g->GetDataRef(), rec_, false);
  if (opened) Close();
  return 1;
}

int CGlobalOtherInfo::GetGroupIndex(int entry) const {
  if (entry < 0 || entry >= kGroupEntries) return -1;
  return static_cast<int>(rec_.GroupIndices[entry]);
}

void CGlobalOtherInfo::SetGroupIndex(int entry, int index) {
  if (entry < 0 || entry >= kGroupEntries) return;
  rec_.GroupIndices[entry] = static_cast<zavND::IdNew>(index);
}

void CGlobalOtherInfo::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  auto& r = rec_;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(r.MaxID) << static_cast<std::int32_t>(r.SettingA)
      << static_cast<std::int32_t>(r.SettingB) << static_cast<std::int32_t>(r.CurBzcID)
      << static_cast<std::int32_t>(r.Lbzz) << static_cast<std::int32_t>(r.LiveLoadZjcs);
    f << static_cast<std::int32_t>(r.ModuleDataState) << static_cast<std::int32_t>(r.DE)
      << static_cast<std::int32_t>(r.CraneSetting) << static_cast<std::int32_t>(r.SettingC)
      << static_cast<std::int32_t>(r.SettingD);
    f << r.CraneFactor1 << r.CraneFactor2;
    f << static_cast<std::int32_t>(r.IsQik);
    f << static_cast<std::int32_t>(r.CurBzcID);
    f << g_simpleShow;
    f << static_cast<std::int32_t>(r.JGCategory) << r.SeismicReduction << r.ReinforcementRatio;
    f << r.PreJGPath;
    f << static_cast<std::int32_t>(r.TXYXXS.size());
    if (!r.TXYXXS.empty()) f.WriteBytes(r.TXYXXS.data(), r.TXYXXS.size() * sizeof(double));
    r.GroupCount = kGroupEntries;
    f << static_cast<std::int32_t>(kGroupEntries);
    for (int i = 0; i < kGroupEntries; ++i) f << static_cast<std::uint32_t>(r.GroupIndices[i]);
    f << static_cast<std::uint32_t>(r.ExtraGroupIndex);
    if (!r.ListA) r.ListA.emplace();
    f << static_cast<std::int32_t>(r.ListA->size());
    for (const auto& a : *r.ListA)
      f << static_cast<std::int32_t>(a.i1) << a.r << static_cast<std::int32_t>(a.i2) << static_cast<std::int32_t>(a.i3);
    if (!r.ListB) r.ListB.emplace();
    f << static_cast<std::int32_t>(r.ListB->size());
    for (auto& b : *r.ListB) SerializeListB(f, b);
    // The data elements (member groups) close the stored form; files written before them end here.
    m4vSerializeExpData(f, GetExpData());
    return;
  }

  const int v = f.GetSPVersion();
  std::int32_t i[11] = {};
  f >> i[0] >> i[1] >> i[2] >> i[3] >> i[4] >> i[5];
  if (v >= 3) {
    f >> i[6] >> i[7] >> i[8] >> i[9] >> i[10];
  } else if (v >= 1) {
    f >> i[6] >> i[7];
  } else {
    f >> i[6];
  }
  float c1 = r.CraneFactor1, c2 = r.CraneFactor2;
  if (v >= 3) f >> c1 >> c2;
  if (f.IsBad()) return;
  r.MaxID = i[0]; r.SettingA = i[1]; r.SettingB = i[2]; r.CurBzcID = i[3]; r.Lbzz = i[4]; r.LiveLoadZjcs = i[5];
  r.ModuleDataState = i[6];
  if (v >= 1) r.DE = i[7];
  if (v >= 3) {
    r.CraneSetting = i[8]; r.SettingC = i[9]; r.SettingD = i[10];
    r.CraneFactor1 = c1; r.CraneFactor2 = c2;
  }
  std::int32_t qik = 0;
  if (v >= 4) f >> qik;
  r.IsQik = qik;
  if (v >= 5) {
    std::int32_t cur = r.CurBzcID;
    f >> cur;
    r.CurBzcID = cur;
  }
  if (v >= 14) {
    bool simple = false;
    f >> simple;
    if (!f.IsBad()) g_simpleShow = simple;
  }
  if (v >= 29) {
    std::int32_t cat = 0, n = 0;
    double s1 = 1.0, s2 = 1.0;
    CString path;
    f >> cat >> s1 >> s2 >> path >> n;
    if (!zavent::CheckCount(f, n, kMaxStoredCoefficients, sizeof(double))) return;
    std::vector<double> coeff(static_cast<std::size_t>(n));
    if (n > 0 && !f.ReadBytes(coeff.data(), coeff.size() * sizeof(double))) return;
    r.JGCategory = cat; r.SeismicReduction = s1; r.ReinforcementRatio = s2; r.PreJGPath = path;
    r.TXYXXS.swap(coeff);
  } else {
    r.JGCategory = 0; r.SeismicReduction = 1.0; r.ReinforcementRatio = 1.0;
    r.PreJGPath.Empty();
    r.TXYXXS.clear();
  }
  if (v >= 101) {
    std::int32_t c = 0;
    f >> c;
    if (!zavent::CheckCount(f, c, kMaxStoredGroups, 5)) return;
    zavND::IdNew ids[kGroupEntries];
    for (auto& x : ids) x = zavND::kNoIdNew;
    for (std::int32_t k = 0; k < c; ++k) {
      std::uint32_t x = 0;
      f >> x;
      if (k < kGroupEntries) ids[k] = x;
    }
    if (f.IsBad()) return;
    std::copy(std::begin(ids), std::end(ids), std::begin(r.GroupIndices));
    r.GroupCount = kGroupEntries;
    if (v == 116) {
      std::int32_t dropped = 0;
      f >> dropped;
    }
  }
  if (v >= 137) {
    std::uint32_t extra = r.ExtraGroupIndex;
    f >> extra;
    r.ExtraGroupIndex = extra;
  }
  if (v >= 144) {
    std::int32_t na = 0;
    f >> na;
    if (!zavent::CheckCount(f, na, kMaxStoredRecords, 20)) return;
    std::vector<clsGlobalOtherInfo::stuListA> la(static_cast<std::size_t>(na));
    for (auto& a : la) {
      std::int32_t x = 0, y = 0, z = 0;
      f >> x >> a.r >> y >> z;
      a.i1 = x; a.i2 = y; a.i3 = z;
    }
    std::int32_t nb = 0;
    f >> nb;
    if (!zavent::CheckCount(f, nb, kMaxStoredRecords, 100)) return;
    std::vector<clsGlobalOtherInfo::stuListB> lb(static_cast<std::size_t>(nb));
    for (auto& b : lb) SerializeListB(f, b);
    if (f.IsBad()) return;
    // A stored count of 0 is an empty list: keeping the records the entity held before would
    // carry stale records into a copy made through a memory stream.
    r.ListA = std::move(la);
    r.ListB = std::move(lb);
  }
  // Member groups follow at the current version; a form written before them ends here.
  if (v >= 146 && !f.IsBad() && !f.AtEnd()) m4vSerializeExpData(f, GetExpData());
  // Reading never publishes the block as the project's: a later object of the same file may
  // still fail the read and free it. The container takes it from its table once the whole
  // file has been read (CModelProject::AttachInfoBlock).
}
