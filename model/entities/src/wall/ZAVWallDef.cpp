#include "wall/ZAVWallDef.h"

#include "base/FilterGuard.h"
#include "definitions/DefinitionFrame.h"

ZAV_ENTITY_DEFINE(CZAVWallDef, CZAVEntity)

namespace {

constexpr std::int64_t kMaxEndColumns = 1000;
constexpr std::int64_t kMaxColumnParams = 100000;

void WriteColumn(m4vSerializeFilter& f, const zavND::clsDefCol& c) {
  for (int v : {c.kind, c.B, c.H, c.U, c.T, c.D, c.F, c.L, c.M, c.P}) f << static_cast<std::int32_t>(v);
  zavent::WriteIndexList(f, c.GetParams());
}

bool ReadColumn(m4vSerializeFilter& f, zavND::clsDefCol& c, int version) {
  std::int32_t v[10] = {};
  for (auto& x : v) f >> x;
  c.kind = v[0]; c.B = v[1]; c.H = v[2]; c.U = v[3]; c.T = v[4];
  c.D = v[5]; c.F = v[6]; c.L = v[7]; c.M = v[8]; c.P = v[9];
  if (version >= 120) {
    std::vector<int> params;
    if (!zavent::ReadIndexList(f, params, kMaxColumnParams)) return false;
    if (!params.empty()) c.SetParamList(static_cast<int>(params.size()), params.data());
  }
  return !f.IsBad();
}

}  // namespace

CZAVWallDef::CZAVWallDef() = default;

CZAVWallDef::CZAVWallDef(int kind, int thickness, int t1, int material, int newId) : CZAVEntity(0, newId) {
  rec_.kind = kind;
  rec_.B = thickness;
  rec_.M = material;
  rec_.V1 = t1;
}

CZAVWallDef::CZAVWallDef(const CZAVWallDef& other) : CZAVEntity() { copyFrom(&other); }

void CZAVWallDef::SetData(int kind, int thickness, int material) {
  rec_.kind = kind;
  rec_.B = thickness;
  rec_.M = material;
}

int CZAVWallDef::IsSameAs(const CZAVWallDef* other) const { return other && rec_.Equal(other->rec_) ? 1 : 0; }

void CZAVWallDef::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  const int v = f.GetSPVersion();
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(rec_.kind) << static_cast<std::int32_t>(rec_.B) << static_cast<std::int32_t>(rec_.M)
      << static_cast<std::int32_t>(rec_.V1);
    if (v < kSpaceVersion) return;
    f << static_cast<std::int32_t>(rec_.V2) << rec_.Space;
    if (rec_.kind != 31) return;
    f << static_cast<std::int32_t>(rec_.Cols.size());
    for (const auto& c : rec_.Cols) WriteColumn(f, c);
    return;
  }
  std::int32_t kind = 0, b = 0, m = 0, t1 = 0, t2 = 0;
  double space = 0.0;
  f >> kind >> b >> m;
  if (v >= kT1Version) f >> t1;
  // A file of version 113 carries T2 and the spacing; the reader takes T2 from 114 on.
  if (v >= kSpaceVersion) {
    std::int32_t storedT2 = 0;
    f >> storedT2 >> space;
    if (v >= kT2Version) t2 = storedT2;
  }
  if (f.IsBad()) return;
  rec_.SetValues(kind, b, m, t1, t2, space);
  if (v < kSpaceVersion || kind != 31) return;
  std::int32_t n = 0;
  f >> n;
  if (!zavent::CheckCount(f, n, kMaxEndColumns, 40)) return;
  std::vector<zavND::clsDefCol> cols(static_cast<std::size_t>(n));
  for (auto& c : cols)
    if (!ReadColumn(f, c, v)) return;
  rec_.Cols.swap(cols);
}

zavND::CZavDataDef_Wall* CZAVWallDef::ToDataModel(zavND::CZavDataDef_Wall* data) const {
  if (!data) data = new zavND::CZavDataDef_Wall(static_cast<zavND::IdNew>(zavdef::CadIndexOf(this)), GetID());
  data->GetDataRef() = rec_;
  data->SetName(GetName());
  zavdef::CopyPropertiesToData(this, data);
  return data;
}

int CZAVWallDef::ReadFromData(const zavND::CZavData_Base* data) {
  return zavdef::ReadDefinitionFromData<zavND::CZavDataDef_Wall>(this, data, rec_);
}
