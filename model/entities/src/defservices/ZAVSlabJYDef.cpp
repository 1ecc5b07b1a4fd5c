#include "defservices/ZAVSlabJYDef.h"

#include <cstdint>

ZAV_ENTITY_DEFINE(CZAVSlabJYDef, CZAVEntity)

CZAVSlabJYDef::CZAVSlabJYDef() : CZAVEntity(0) {}

CZAVSlabJYDef::CZAVSlabJYDef(int newId, int kind, double bl, double hl, double br, double hr) : CZAVEntity(0, newId) {
  Init(kind, bl, hl, br, hr);
}

CZAVSlabJYDef::CZAVSlabJYDef(const CZAVSlabJYDef& other) : CZAVEntity() { copyFrom(&other); }

CZAVSlabJYDef* CZAVSlabJYDef::CreateDefault() { return new CZAVSlabJYDef(0, 0, 1500, 500, 1500, 500); }

void CZAVSlabJYDef::Init(int kind, double bl, double hl, double br, double hr) {
  kind_ = kind, bl_ = bl, hl_ = hl, br_ = br, hr_ = hr;
}

void CZAVSlabJYDef::GetData(int& kind, double& bl, double& hl, double& br, double& hr) const {
  kind = kind_, bl = bl_, hl = hl_, br = br_, hr = hr_;
}

void CZAVSlabJYDef::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(kind_) << bl_ << hl_ << br_ << hr_;
    return;
  }
  std::int32_t kind = kind_;
  double v[4] = {bl_, hl_, br_, hr_};
  f >> kind >> v[0] >> v[1] >> v[2] >> v[3];
  if (!f.IsBad()) Init(kind, v[0], v[1], v[2], v[3]);
}
