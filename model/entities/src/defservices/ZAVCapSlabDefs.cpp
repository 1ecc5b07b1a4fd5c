#include "defservices/ZAVCapSlabDefs.h"

#include <algorithm>
#include <cstdlib>

#include "base/FilterGuard.h"
#include "definitions/DefinitionFrame.h"
#include "plugin/ResStrings.h"

ZAV_ENTITY_DEFINE(CZAVColCapDef, CZAVEntity)
ZAV_ENTITY_DEFINE(CZAVHollowSlabDef, CZAVEntity)

namespace {

CString Sizes3(int a, int b, int c) {
  CString s;
  s.Format(L"%d*%d*%d", a, b, c);
  return s;
}

}  // namespace

// --- column cap ---

CZAVColCapDef::CZAVColCapDef() = default;

CZAVColCapDef::CZAVColCapDef(int kind, int l, int w, int h, int newId, int ls, int ws, int hs)
    : CZAVEntity(0, newId) {
  SetParams(kind, l, w, h, ls, ws, hs);
}

CZAVColCapDef::CZAVColCapDef(const CZAVColCapDef& other) : CZAVEntity() { copyFrom(&other); }

void CZAVColCapDef::SetParams(int kind, int l, int w, int h, int ls, int ws, int hs) {
  if (kind == 11) kind = 1;
  const int k = std::abs(kind);
  if (k == 2) ls = ws = hs = 0;
  if (k == 3) l = w = h = 0;
  rec_.SetKind(kind);
  rec_.L = l;
  rec_.W = w;
  rec_.H = h;
  rec_.LS = ls;
  rec_.WS = ws;
  rec_.HS = hs;
}

void CZAVColCapDef::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(rec_.kind) << static_cast<std::int32_t>(rec_.W) << static_cast<std::int32_t>(rec_.L)
      << static_cast<std::int32_t>(rec_.H) << static_cast<std::int32_t>(rec_.WS) << static_cast<std::int32_t>(rec_.LS)
      << static_cast<std::int32_t>(rec_.HS);
    return;
  }
  const int v = f.GetSPVersion();
  if (v < kCapVersion) return;
  std::int32_t r[7] = {rec_.kind, rec_.W, rec_.L, rec_.H, rec_.WS, rec_.LS, rec_.HS};
  for (int i = 0; i < (v >= kPanelVersion ? 7 : 4); ++i) f >> r[i];
  if (f.IsBad()) return;
  rec_.kind = r[0];
  rec_.W = r[1];
  rec_.L = r[2];
  rec_.H = r[3];
  rec_.WS = r[4];
  rec_.LS = r[5];
  rec_.HS = r[6];
}

void CZAVColCapDef::GetPlanSize(double& x, double& y) const {
  x = std::max(rec_.L, rec_.LS);
  y = std::max(rec_.W, rec_.WS);
}

CString CZAVColCapDef::GetTypeName() const {
  static const unsigned kNames[] = {1545, 1546, 1547, 1902, 1903};
  const int kind = rec_.GetKind();
  const int k = std::abs(kind);
  if (k < 1 || k > 5) return CString();
  CString name = GetResString(kNames[k - 1]);
  if (name.IsEmpty()) return name;
  return CString(kind > 0 ? L"(↓)" : L"(↑)") + name;
}

CString CZAVColCapDef::GetSectionText(int) const {
  const int k = std::abs(rec_.GetKind());
  CString sizes;
  if (k == 2) {
    sizes = Sizes3(rec_.L, rec_.W, rec_.H);
  } else if (k == 3) {
    sizes = Sizes3(rec_.LS, rec_.WS, rec_.HS);
  } else if (k == 1 || k == 4 || k == 5) {
    sizes.Format(L"%d*%d*%d*%d*%d*%d", rec_.L, rec_.W, rec_.H, rec_.LS, rec_.WS, rec_.HS);
  }
  CString name = zavdef::GetCustomName(this);
  name.Trim();
  if (name.IsEmpty()) return sizes;
  return name + L"(" + sizes + L")";
}

void CZAVColCapDef::GetCapAndPanelTexts(CString& cap, CString& panel) const {
  const int k = std::abs(rec_.GetKind());
  if (k == 1 || k == 2 || k == 4 || k == 5) cap = Sizes3(rec_.L, rec_.W, rec_.H);
  if (k == 1 || k == 3 || k == 4 || k == 5) panel = Sizes3(rec_.LS, rec_.WS, rec_.HS);
}

// --- hollow slab ---

CZAVHollowSlabDef::CZAVHollowSlabDef() = default;

CZAVHollowSlabDef::CZAVHollowSlabDef(int kind, int d, int l, int core, int bw, int bh, int h1, int h2, int newId)
    : CZAVEntity(0, newId) {
  SetParams(kind, d, l, core, bw, bh, h1, h2);
}

CZAVHollowSlabDef::CZAVHollowSlabDef(const CZAVHollowSlabDef& other) : CZAVEntity() { copyFrom(&other); }

void CZAVHollowSlabDef::SetParams(int kind, int d, int l, int core, int bw, int bh, int h1, int h2) {
  const int v[kCount] = {kind, d, l, core, bw, bh, h1, h2};
  std::copy(v, v + kCount, v_);
  if (kind == 2) v_[kH2] = 0;
  if (kind == 3) v_[kCoreHeight] = 0;
}

void CZAVHollowSlabDef::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    for (int v : v_) f << static_cast<std::int32_t>(v);
    return;
  }
  if (f.GetSPVersion() < kValueVersion) return;
  std::int32_t r[kCount];
  for (auto& x : r) f >> x;
  if (f.IsBad()) return;
  std::copy(r, r + kCount, v_);
}

int CZAVHollowSlabDef::GetTotalThickness() const {
  if (v_[kKind] == 1) return v_[kH1] + v_[kCoreHeight] + v_[kH2];
  if (v_[kKind] == 2) return v_[kH1] + v_[kCoreHeight];
  return 0;
}

int CZAVHollowSlabDef::IsSameAs(const CZAVHollowSlabDef* other) const {
  return other && std::equal(v_, v_ + kCount, other->v_) ? 1 : 0;
}

CString CZAVHollowSlabDef::GetTypeName() const {
  if (v_[kKind] == 1) return GetResString(1543);
  if (v_[kKind] == 2) return GetResString(1544);
  return CString();
}

CString CZAVHollowSlabDef::GetSectionText(int) const {
  CString s;
  s.Format(L"%d*%d", v_[kD], v_[kL]);
  return s;
}

// --- column cap: data-model exchange ---

zavND::CZavDataDef_ColCap* CZAVColCapDef::ToDataModel(zavND::CZavDataDef_ColCap* data) const {
  if (!data) data = new zavND::CZavDataDef_ColCap(static_cast<zavND::IdNew>(zavdef::CadIndexOf(this)), GetID());
  data->GetDataRef() = rec_;
  data->SetName(GetName());
  zavdef::CopyPropertiesToData(this, data);
  return data;
}

int CZAVColCapDef::FromDataModel(const zavND::CZavData_Base* data) {
  return zavdef::ReadDefinitionFromData<zavND::CZavDataDef_ColCap>(this, data, rec_);
}
