#include "definitions/ZAVColumnDef.h"

#include <algorithm>
#include <cstring>

#include <sscs/sscs.h>
#include <zavND/definitions.h>

#include "base/FilterGuard.h"
#include "definitions/DefinitionFrame.h"
#include "definitions/SectionLibrary.h"

ZAV_ENTITY_DEFINE(CZAVColumnDef, CZAVEntity)
ZAV_ENTITY_DEFINE(CZAVBeamDef, CZAVColumnDef)
ZAV_ENTITY_DEFINE(CZAVBraceDef, CZAVColumnDef)
ZAV_ENTITY_DEFINE(CZAVRingBeamDef, CZAVColumnDef)
ZAV_ENTITY_DEFINE(CZAVKneeBraceDef, CZAVBeamDef)
ZAV_ENTITY_DEFINE(CZAVPurLineDef, CZAVBeamDef)

using zavND::clsDefCol;

namespace {

int g_flangeWidthMode = 0;

bool IsLibraryKind(int k) { return k == 26 || (k >= 301 && k <= 304); }

// Outline pairs of a kind-99 list: the first (n - 2) / 2 - 1 pairs.
int PolygonPointCount(const std::vector<int>& v) {
  const int n = static_cast<int>(v.size());
  return std::max(0, (n - 2) / 2 - 1);
}

int PolygonExtent(const std::vector<int>& v, int axis) {
  const int pts = PolygonPointCount(v);
  if (pts == 0) return 0;
  int lo = v[axis], hi = v[axis];
  for (int i = 1; i < pts; ++i) {
    lo = std::min(lo, v[2 * i + axis]);
    hi = std::max(hi, v[2 * i + axis]);
  }
  return hi - lo;
}

int ParamAt(const std::vector<int>& v, std::size_t i) { return i < v.size() ? v[i] : 0; }

// --- stored record block ---

void WriteRecordBlock(m4vSerializeFilter& f, const clsDefCol& r) {
  f << static_cast<std::int32_t>(r.kind) << static_cast<std::int32_t>(r.B) << static_cast<std::int32_t>(r.H)
    << static_cast<std::int32_t>(r.U) << static_cast<std::int32_t>(r.T) << static_cast<std::int32_t>(r.D)
    << static_cast<std::int32_t>(r.F) << static_cast<std::int32_t>(r.L) << static_cast<std::int32_t>(r.M)
    << static_cast<std::int32_t>(r.P);
  const auto& p = r.GetParams();
  f << static_cast<std::int32_t>(p.size());
  if (!p.empty()) f.WriteBytes(p.data(), p.size() * sizeof(std::int32_t));
}

// The 10-value list of kind 101 in files older than the wide layout becomes the 14-value
// list: values 1 to 9 stay, the 10th moves to the 14th place, places 10 to 13 become 0.
// Other kinds (a triangle of kind 99 has 10 values too) keep what they read.
void UpgradeOldList(int kind, int version, std::vector<int>& list) {
  if (kind != 101 || version >= CZAVColumnDef::kWideListVersion || list.size() != 10) return;
  const int last = list[9];
  list.resize(14, 0);
  list[9] = 0;
  list[13] = last;
}

bool ReadRecordBlock(m4vSerializeFilter& f, clsDefCol& r) {
  std::int32_t v[10] = {};
  for (auto& x : v) f >> x;
  std::int32_t n = 0;
  f >> n;
  if (!zavent::CheckCount(f, n, CZAVColumnDef::kMaxStoredParams, 0)) return false;
  std::vector<int> list(static_cast<std::size_t>(n));
  if (n > 0) {
    if (!zavent::CheckCount(f, n, CZAVColumnDef::kMaxStoredParams, sizeof(std::int32_t))) return false;
    if (!f.ReadBytes(list.data(), list.size() * sizeof(std::int32_t))) return false;
  }
  UpgradeOldList(v[0], f.GetSPVersion(), list);
  r.kind = v[0]; r.B = v[1]; r.H = v[2]; r.U = v[3]; r.T = v[4];
  r.D = v[5]; r.F = v[6]; r.L = v[7]; r.M = v[8]; r.P = v[9];
  r.SetParamList(static_cast<int>(list.size()), list.data());
  return true;
}

bool AllValuesEqual(const clsDefCol& a, const clsDefCol& b) {
  return a.B == b.B && a.H == b.H && a.U == b.U && a.T == b.T && a.D == b.D && a.F == b.F && a.L == b.L &&
         a.P == b.P && a.GetParams() == b.GetParams();
}

// Kinds whose compared values the record's own comparison knows.
bool RecordComparesKind(int k) {
  static const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22, 23, 28, 29,
                              30, 50, 51, 101, 102, 103, 104, 105, 201, 202, 204, 206};
  return std::find(std::begin(kinds), std::end(kinds), k) != std::end(kinds);
}

}  // namespace

int GetFlangeWidthMode() { return g_flangeWidthMode; }
void SetFlangeWidthMode(int mode) { g_flangeWidthMode = mode; }

CZAVColumnDef::CZAVColumnDef() = default;

CZAVColumnDef::CZAVColumnDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int newId)
    : CZAVEntity(0, newId) {
  rec_.kind = kind; rec_.B = b; rec_.H = h; rec_.U = u; rec_.T = t;
  rec_.D = d; rec_.F = f; rec_.L = l; rec_.M = m; rec_.P = p;
}

// Through the serialisation, so that the copy is what a save and reload would give.
CZAVColumnDef::CZAVColumnDef(const CZAVColumnDef& other) : CZAVEntity() { copyFrom(&other); }

void CZAVColumnDef::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  const int version = f.GetSPVersion();
  if (f.IsStoring()) {
    WriteRecordBlock(f, rec_);
    if (version < kSubSectionVersion) return;
    std::vector<clsDefCol> cols;
    std::vector<clsDefCol::stuOtherInfo> infos;
    rec_.GetColList(cols, infos);
    f << static_cast<std::int32_t>(cols.size());
    for (const auto& c : cols) WriteRecordBlock(f, c);
    f << static_cast<std::int32_t>(infos.size());
    for (const auto& i : infos) f << i.value;
    return;
  }
  clsDefCol read;
  if (!ReadRecordBlock(f, read)) return;
  rec_.CopyValues(read);
  if (version < kSubSectionVersion) return;
  std::int32_t k = 0;
  f >> k;
  // A record block takes at least 11 tagged integers.
  if (!zavent::CheckCount(f, k, kMaxStoredSubSections, 11 * 5)) return;
  std::vector<clsDefCol> cols(static_cast<std::size_t>(k));
  for (auto& c : cols)
    if (!ReadRecordBlock(f, c)) return;
  std::int32_t m = 0;
  f >> m;
  if (!zavent::CheckCount(f, m, kMaxStoredSubSections, sizeof(double))) return;
  std::vector<clsDefCol::stuOtherInfo> infos(static_cast<std::size_t>(m));
  for (auto& i : infos) {
    f >> i.value;
    if (f.IsBad()) return;
  }
  // Every sub-section keeps one entry: a damaged count of entries drops no section (missing
  // entries read as 0, surplus ones are left out).
  infos.resize(cols.size());
  if (cols.empty())
    rec_.DelColList();
  else
    rec_.SetColList(cols, infos);
}

int CZAVColumnDef::ReadFromData(const zavND::CZavData_Base* data) {
  const auto* col = zavND::CZavDataDef_Col::Cast(data);
  // An object of another kind reads nothing: that is a failure, not a success.
  if (!col) return 0;
  zavdef::WriteBracket bracket(this);
  SetDataFromModel(col);
  zavdef::CopyPropertiesFromData(this, col);
  SetName(col->GetName());
  return 1;
}

void CZAVColumnDef::SetDataFromModel(const zavND::CZavDataDef_Col* data) {
  if (data) rec_ = data->GetDataRef();
}

zavND::CZavDataDef_Col* CZAVColumnDef::ToDataModel(const CZAVColumnDef* def, zavND::CZavDataDef_Col* data) {
  if (!def) return data;
  if (!data) {
    const auto idNew = static_cast<zavND::IdNew>(zavdef::CadIndexOf(def));
    const int kind = def->GetKind();
    if (kind == 12 || kind == 150 || kind == 151)
      data = new zavND::CZavDataDef_Beam(idNew, def->GetID());
    else if (kind == 13)
      data = new zavND::CZavDataDef_Brace(idNew, def->GetID());
    else
      data = new zavND::CZavDataDef_Col(idNew, def->GetID());
  }
  data->GetDataRef() = def->rec_;
  // The data model has no slot for the old steel text yet (see the folder's README).
  CString name = def->GetName();
  if (def->GetSectionKind() == 26) name = GetLibrarySectionName(def);
  data->SetName(name);
  zavdef::CopyPropertiesToData(def, data);
  return data;
}

// --- section values ---

void CZAVColumnDef::GetSectionParams(const CZAVColumnDef* def, int& kind, int& b, int& h, int& u, int& t, int& d,
                                     int& f, int& l, int& m, int& p, int& id) {
  kind = b = h = u = t = d = f = l = m = p = id = 0;
  if (!def) return;
  const clsDefCol& r = def->rec_;
  kind = r.kind;
  m = r.M;
  id = def->GetID();
  switch (r.kind) {
    case 1: case 4: case 8: case 12:
      b = r.B; h = r.H;
      break;
    case 3:
      b = r.B;
      break;
    case 2: case 5: case 6: case 7: case 9: case 13: case 14: case -14: case 15: case 24: case 25:
      b = r.B; h = r.H; u = r.U; t = r.T; d = r.D; f = r.F;
      break;
    case 11:
      b = r.B; h = r.H; t = r.T; f = r.F;
      break;
    case 21: case 104:
      b = r.B; h = r.H; u = r.U;
      break;
    case 28: case 29:
      b = r.B; h = r.H; d = r.D; f = r.F;
      break;
    case 102:
      b = r.B; h = r.H; u = r.U; t = r.T;
      break;
    case 103:
      b = r.B; h = r.H; u = r.U; t = r.T; d = r.D; f = r.F;
      break;
    default:  // kinds whose every field may carry a value
      b = r.B; h = r.H; u = r.U; t = r.T; d = r.D; f = r.F; l = r.L; p = r.P;
      break;
  }
}

void CZAVColumnDef::SetSectionParams(CZAVColumnDef* def, int kind, int b, int h, int u, int t, int d, int f, int l,
                                     int m, int p) {
  if (!def) return;
  clsDefCol& r = def->rec_;
  r.kind = kind;
  r.M = m;
  r.B = b; r.H = h; r.U = u; r.T = t; r.D = d; r.F = f; r.L = l; r.P = p;
}

void CZAVColumnDef::SetSectionKind(CZAVColumnDef* def, int kind) {
  if (def) def->rec_.kind = kind;
}

int CZAVColumnDef::GetSectionSizeX(const CZAVColumnDef* def) {
  if (!def) return 0;
  const clsDefCol& r = def->rec_;
  const auto& v = r.GetParams();
  switch (r.kind) {
    case 2:
      return GetFlangeWidthMode() == 1 ? std::max(r.U, r.D) : r.B;
    case 10:
      return r.D;
    case 50: case 51:
      return std::max(ParamAt(v, 4), ParamAt(v, 5));
    case 99:
      return PolygonExtent(v, 0);
    case 101: case 105:
      return ParamAt(v, 0);
    default:
      return r.B;
  }
}

int CZAVColumnDef::GetSectionSizeY(const CZAVColumnDef* def) {
  if (!def) return 0;
  const clsDefCol& r = def->rec_;
  const auto& v = r.GetParams();
  switch (r.kind) {
    case 3: case 4: case 8: case 12: case 103: case 104:
      return r.B;
    case 50: case 51: case 101:
      return ParamAt(v, 1);
    case 99:
      return PolygonExtent(v, 1);
    case 105:
      return ParamAt(v, 0);
    default:
      return r.H;
  }
}

int CZAVColumnDef::IsTaperedSection(const CZAVColumnDef* def) {
  return def && def->rec_.kind >= 21 && def->rec_.kind <= 23 ? 1 : 0;
}

void CZAVColumnDef::GetTaperHeights(const CZAVColumnDef* def, int& first, int& second) {
  first = second = 0;
  if (!def || !def->IsVariableSection()) return;
  first = def->rec_.H;
  second = def->rec_.kind == 22 ? def->rec_.L : def->rec_.U;
}

int CZAVColumnDef::IsCustomSection(const CZAVColumnDef* def) { return def && IsLibraryKind(def->rec_.kind) ? 1 : 0; }

int CZAVColumnDef::GetSubColumnDefKind(const CZAVEntity* e) {
  int v = 0;
  return zavdef::GetIntProperty(e, L"subcoldef", v) && v != 0 ? 205 : 0;
}

// The offset of the flange's mid-plane from mid-height, signed toward the flange, rounded to
// the nearer millimetre the same way on both sides (a flange-down shape is the mirror of a
// flange-up one).
int CZAVColumnDef::GetFlangeOffset() const {
  if (rec_.kind != 28 && rec_.kind != 29) return 0;
  const int h = rec_.H, f = rec_.F;
  return h > 0 ? (h - f) / 2 : (h + f) / 2;
}

int CZAVColumnDef::MirrorSection() { return rec_.ReverseSection(); }

void CZAVColumnDef::GetSubDefLists(std::vector<clsDefCol>& cols, std::vector<clsDefCol::stuOtherInfo>& infos) const {
  rec_.GetColList(cols, infos);
}

void CZAVColumnDef::SetSubDefLists(const std::vector<clsDefCol>& cols,
                                   const std::vector<clsDefCol::stuOtherInfo>& infos) {
  if (cols.size() != infos.size()) return;
  rec_.SetColList(cols, infos);
}

// --- comparison ---

int CZAVColumnDef::IsSameSection(const CZAVColumnDef* other) const {
  if (!other) return 0;
  const clsDefCol& a = rec_;
  const clsDefCol& b = other->rec_;
  if (a.kind != b.kind || a.M != b.M) return 0;
  if (IsLibraryKind(a.kind)) return zavdef::SameLibraryBlocks(a.GetParams(), b.GetParams()) ? 1 : 0;
  if (RecordComparesKind(a.kind)) return a.EqualValues(b);
  // Kinds the record's comparison does not know (composite sections 24 and 25, polygons,
  // custom sections ...): every value counts, so that a changed dimension is never missed.
  return AllValuesEqual(a, b) ? 1 : 0;
}

int CZAVColumnDef::IsSameLibrarySection(int sectionKind) const {
  if (sectionKind != rec_.kind || !IsLibraryKind(sectionKind)) return 0;
  const std::vector<int> current = zavdef::CurrentLibraryIdList();
  if (current.empty()) return 0;
  return zavdef::SameLibraryBlocks(rec_.GetParams(), current) ? 1 : 0;
}

int CZAVColumnDef::IsSameLibraryBlock(const void* block160) const {
  if (!block160 || !IsLibraryKind(rec_.kind)) return 0;
  int ints[40];
  zavplat::SscsBlockTo40Ints(block160, ints);
  return zavdef::SameLibraryBlocks(rec_.GetParams(), std::vector<int>(ints, ints + 40)) ? 1 : 0;
}

void CZAVColumnDef::RebuildSectionBlock() {
  if (!IsLibraryKind(GetSectionKind())) return;
  SSCS s = zavdef::GetDefSectionObject(GetSectionKind(), rec_.GetParams(), GetName());
  if (!s) return;
  unsigned char block[zavplat::kSscsBlockBytes] = {};
  if (!SSCS_Convert::SSCSToDataBlock160(s, block)) return;
  int ints[40];
  zavplat::SscsBlockTo40Ints(block, ints);
  rec_.SetParamList(40, ints);
}
