// Stored form of the knee-brace and purlin definitions: the section definition, then their own
// values (files from version 47 on; older files hold none and the values stay as they are).
#include <cstdint>

#include "definitions/ZAVColumnDef.h"

void CZAVKneeBraceDef::Serialize(m4vSerializeFilter& f) {
  const int version = f.GetSPVersion();
  CZAVColumnDef::Serialize(f);
  if (f.IsBad() || version < kDimsVersion) return;
  if (f.IsStoring()) {
    f << spacing_ << angle_ << hole_ << static_cast<std::int32_t>(support_);
    return;
  }
  double spacing = 0, angle = 0, hole = 0;
  std::int32_t support = 0;
  f >> spacing >> angle >> hole >> support;
  if (f.IsBad()) return;
  SetDims(spacing, angle, hole);
  support_ = support;
}

void CZAVPurLineDef::Serialize(m4vSerializeFilter& f) {
  const int version = f.GetSPVersion();
  CZAVColumnDef::Serialize(f);
  if (f.IsBad() || version < CZAVKneeBraceDef::kDimsVersion) return;
  if (f.IsStoring()) {
    f << span_ << toTop_;
    return;
  }
  double span = 0, toTop = 0;
  f >> span >> toTop;
  if (f.IsBad()) return;
  SetDims(span, toTop);
}
