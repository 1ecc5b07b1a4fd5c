#include "beam/ZAVBeamYDef.h"

#include "base/FilterGuard.h"

ZAV_ENTITY_DEFINE(CZAVBeamYDef, CZAVEntity)

CZAVBeamYDef::CZAVBeamYDef() : CZAVEntity(0) {}

CZAVBeamYDef::CZAVBeamYDef(int newId, int haunchKind, const std::vector<int>& params)
    : CZAVEntity(0, newId), haunchKind_(haunchKind), params_(params) {}

CZAVBeamYDef::CZAVBeamYDef(const CZAVBeamYDef& other) : CZAVEntity() { copyFrom(&other); }

std::vector<double> CZAVBeamYDef::GetParams() const {
  auto at = [this](std::size_t i) { return i < params_.size() ? static_cast<double>(params_[i]) : 0.0; };
  if (haunchKind_ == 0) return {0, at(0), at(1), 0, 0, 1, at(2), 0};
  return {1, at(0), at(1), at(3), at(4), 1, at(2), at(5)};
}

void CZAVBeamYDef::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(haunchKind_) << static_cast<std::int32_t>(params_.size());
    for (int v : params_) f << static_cast<std::int32_t>(v);
    return;
  }
  std::int32_t kind = haunchKind_, n = 0;
  f >> kind >> n;
  if (!zavent::CheckCount(f, n, kMaxStoredParams, 4)) return;
  std::vector<int> list(static_cast<std::size_t>(n));
  for (auto& v : list) {
    std::int32_t x = 0;
    f >> x;
    v = x;
  }
  if (f.IsBad()) return;
  haunchKind_ = kind;
  params_ = std::move(list);
}
