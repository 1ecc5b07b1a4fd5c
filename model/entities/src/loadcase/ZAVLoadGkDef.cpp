#include "loadcase/ZAVLoadGkDef.h"

#include <algorithm>

#include "definitions/DefinitionFrame.h"
#include "loadcase/LoadCaseDefaults.h"

ZAV_ENTITY_DEFINE(CZAVLoadGkDef, CZAVEntity)

CZAVLoadGkDef::CZAVLoadGkDef() = default;

CZAVLoadGkDef::CZAVLoadGkDef(int newId, int number, const CString& caseName, float gravity, int kind, float wallColumn,
                             float mainBeam, float secondaryBeam, const double factors[9])
    : CZAVEntity(0, newId) {
  SetData(number, caseName, newId, gravity, kind, wallColumn, mainBeam, secondaryBeam, factors);
}

CZAVLoadGkDef::CZAVLoadGkDef(const CZAVLoadGkDef& other) : CZAVEntity() { copyFrom(&other); }

void CZAVLoadGkDef::GetData(int& number, CString& caseName, int& outId, float& gravity, int& kind, float& wallColumn,
                            float& mainBeam, float& secondaryBeam, double factors[9]) const {
  number = rec_.Number;
  caseName = rec_.Name;
  outId = GetID();
  gravity = rec_.Gravity;
  kind = rec_.Kind;
  wallColumn = rec_.WallColumnReduce;
  mainBeam = rec_.MainBeamReduce;
  secondaryBeam = rec_.SecondaryBeamReduce;
  if (factors) std::copy(std::begin(rec_.Factors), std::end(rec_.Factors), factors);
}

void CZAVLoadGkDef::SetData(int number, const CString& caseName, int newId, float gravity, int kind, float wallColumn,
                            float mainBeam, float secondaryBeam, const double factors[9]) {
  SetID(newId);
  rec_.Number = number;
  rec_.Name = caseName;
  rec_.Gravity = gravity;
  rec_.Kind = kind;
  rec_.WallColumnReduce = wallColumn;
  rec_.MainBeamReduce = mainBeam;
  rec_.SecondaryBeamReduce = secondaryBeam;
  if (factors) std::copy(factors, factors + 9, rec_.Factors);
}

void CZAVLoadGkDef::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(rec_.Number) << rec_.Name << rec_.Gravity << static_cast<std::int32_t>(rec_.Kind)
      << rec_.WallColumnReduce << rec_.MainBeamReduce << rec_.SecondaryBeamReduce;
    f.WriteBytes(rec_.Factors, sizeof rec_.Factors);
    f << rec_.Exclusive;
    return;
  }
  const int v = f.GetSPVersion();
  std::int32_t number = 0, kind = 0;
  CString caseName;
  float gravity = 0, wallColumn = 1.0f, mainBeam = 1.0f, secondaryBeam = 1.0f;
  double factors[9] = {};
  bool exclusive = false;
  f >> number >> caseName >> gravity;
  if (v >= kKindVersion) f >> kind;
  if (v >= kWallReduceVersion) f >> wallColumn;
  if (v >= kMainBeamVersion) f >> mainBeam;
  if (v >= kSecondaryBeamVersion) f >> secondaryBeam;
  if (v >= kFactorsVersion) {
    if (!f.ReadBytes(factors, sizeof factors)) return;
    if (v >= kExclusiveVersion) f >> exclusive;
  } else {
    // Older files kept no factors: the defaults of the kind (kinds beyond 8 were not offered).
    if (kind < 0 || kind > 8) kind = 0;
    const double* row = zavload::GetLoadGkDefaultRow(kind);
    std::copy(row, row + 9, factors);
  }
  if (f.IsBad()) return;
  SetData(number, caseName, GetID(), gravity, kind, wallColumn, mainBeam, secondaryBeam, factors);
  SetExclusive(exclusive);
}

zavND::CZavDataDef_LoadGK* CZAVLoadGkDef::ToDataModel(zavND::CZavDataDef_LoadGK* data) const {
  if (!data) data = new zavND::CZavDataDef_LoadGK(static_cast<zavND::IdNew>(zavdef::CadIndexOf(this)), GetID());
  data->GetDataRef() = rec_;
  zavdef::CopyPropertiesToData(this, data);
  return data;
}

int CZAVLoadGkDef::FromDataModel(const zavND::CZavData_Base* data) {
  return zavdef::ReadDefinitionFromData<zavND::CZavDataDef_LoadGK>(this, data, rec_);
}
