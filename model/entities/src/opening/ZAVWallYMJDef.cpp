#include "opening/ZAVWallYMJDef.h"

#include "definitions/DefinitionFrame.h"

ZAV_ENTITY_DEFINE(CZAVWallYMJDef, CZAVEntity)

CZAVWallYMJDef::CZAVWallYMJDef() = default;

CZAVWallYMJDef::CZAVWallYMJDef(int kind, int width, int height, int depth, int material, int newId)
    : CZAVEntity(0, newId), k_(kind), b_(width), h_(height), l_(depth), m_(material) {}

CZAVWallYMJDef::CZAVWallYMJDef(const CZAVWallYMJDef& other) : CZAVEntity() { copyFrom(&other); }

void CZAVWallYMJDef::SetData(int kind, int width, int height, int depth) {
  k_ = kind;
  b_ = width;
  h_ = height;
  l_ = depth;
}

void CZAVWallYMJDef::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    for (int v : {k_, b_, h_, l_, m_}) f << static_cast<std::int32_t>(v);
    return;
  }
  std::int32_t v[5] = {0, 0, 0, 0, kOldMaterial};
  for (int i = 0; i < 4; ++i) f >> v[i];
  if (f.GetSPVersion() >= kMaterialVersion) f >> v[4];
  if (f.IsBad()) return;
  k_ = v[0], b_ = v[1], h_ = v[2], l_ = v[3], m_ = v[4];
}

void CZAVWallYMJDef::GetSectionParams(std::vector<int>& out) const {
  if (k_ == 1 || k_ == 4) out = {k_, b_, h_, l_, m_};
}

int CZAVWallYMJDef::IsSameSection(const CZAVWallYMJDef* o) const {
  return o && k_ == o->k_ && b_ == o->b_ && h_ == o->h_ && l_ == o->l_ ? 1 : 0;
}

CString CZAVWallYMJDef::GetTipText() const {
  CString s;
  s.Format(L"宽:%d,高:%d,深:%d", b_, h_, l_);
  return s;
}

CString CZAVWallYMJDef::GetSectionText(int) const {
  CString s;
  s.Format(L"%d*%d*%d", b_, h_, l_);
  CString custom = zavdef::GetCustomName(this);
  custom.Trim();
  return custom.IsEmpty() ? s : custom + L"(" + s + L")";
}

CString CZAVWallYMJDef::GetShapeName() const {
  if (k_ == 1) return L"矩形";
  if (k_ == 4) return L"多边形";
  return CString();
}

zavND::CZavDataDef_WallYMJ* CZAVWallYMJDef::ToDataModel(zavND::CZavDataDef_WallYMJ* data) const {
  if (!data) data = new zavND::CZavDataDef_WallYMJ(static_cast<zavND::IdNew>(zavdef::CadIndexOf(this)), GetID());
  data->SetB(b_);
  data->SetH(h_);
  data->SetK(k_);
  data->SetL(l_);
  data->SetM(m_);
  data->SetName(GetName());
  zavdef::CopyPropertiesToData(this, data);
  return data;
}
