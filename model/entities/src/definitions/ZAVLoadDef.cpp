#include "definitions/ZAVLoadDef.h"

#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <zavND/definitions.h>

#include "base/FilterGuard.h"
#include "definitions/DefinitionFrame.h"

ZAV_ENTITY_DEFINE(CZAVLoadDef, CZAVEntity)

namespace {

CZAVLoadDef::RemovalQueue g_removalQueue = nullptr;

int Truncated(double v) { return static_cast<int>(v); }
int ShapeOf(double v0) { return static_cast<int>(v0 + 0.5); }

double Clean(double v) { return (std::isnan(v) || v < -1e9 || v > 1e9) ? 0.0 : v; }

struct ShapeCounts {
  int shape, kept, compared;
};

// Kept values include the shape code; compared values count from value 1.
constexpr ShapeCounts kShapes[] = {
    {1, 2, 1},  {2, 3, 2},  {3, 3, 2},  {4, 3, 2},  {5, 4, 3},  {6, 3, 2},  {7, 3, 2},
    {8, 3, 2},  {10, 4, 3}, {11, 5, 4}, {21, 2, 1}, {24, 3, 2}, {61, 3, 2}, {64, 3, 2},
    {71, 3, 2}, {74, 4, 3}, {75, 7, 4}, {78, 7, 5}, {79, 7, 4}, {80, 7, 4}, {81, 2, 1},
};

const ShapeCounts* FindShape(int shape) {
  for (const auto& s : kShapes)
    if (s.shape == shape) return &s;
  return nullptr;
}

// "%.2f" (or another precision) without trailing zeros and without a bare point.
CString Trimmed(double v, const wchar_t* fmt = L"%.2f") {
  CString s;
  s.Format(fmt, v);
  if (s.Find(L'.') >= 0) {
    s.TrimRight(L'0');
    s.TrimRight(L'.');
  }
  if (s == L"-0") s = L"0";
  return s;
}

CString Fmt(const wchar_t* fmt, double v) {
  CString s;
  s.Format(fmt, v);
  return s;
}

}  // namespace

CZAVLoadDef::CZAVLoadDef() = default;

CZAVLoadDef::CZAVLoadDef(int loadKind, int newId, const double values[kValueCount]) : CZAVEntity(0, newId) {
  rec_.Kind = loadKind;
  for (int i = 0; i < kValueCount; ++i) rec_.Val[i] = values ? Clean(values[i]) : 0.0;
}

CZAVLoadDef::CZAVLoadDef(const CZAVLoadDef& other) : CZAVEntity() { copyFrom(&other); }

int CZAVLoadDef::KeptValueCount(int shape) {
  const ShapeCounts* s = FindShape(shape);
  return s ? s->kept : kValueCount;
}

// Shapes outside the table compare every parameter, so that no definition with other values
// is taken for an equal one.
int CZAVLoadDef::ComparedValueCount(int shape) {
  const ShapeCounts* s = FindShape(shape);
  return s ? s->compared : kValueCount - 1;
}

void CZAVLoadDef::SetRemovalQueue(RemovalQueue q) { g_removalQueue = q; }

void CZAVLoadDef::GetParams(double out[kValueCount]) const {
  for (int i = 0; i < kValueCount; ++i) out[i] = rec_.Val[i];
  if (rec_.Kind == -1 || rec_.Kind == 65) return;
  const int kept = KeptValueCount(ShapeOf(rec_.Val[0]));
  for (int i = kept; i < kValueCount; ++i) out[i] = 0.0;
}

void CZAVLoadDef::SetRecord(const double values[kValueCount]) {
  if (!values) return;
  for (int i = 0; i < kValueCount; ++i) rec_.Val[i] = values[i];
}

int CZAVLoadDef::HasLoadValues(const double values[kValueCount], int shaped) {
  return zavND::clsDefLoad::HasValues(values, shaped);
}

int CZAVLoadDef::HasAnyValue() const { return HasLoadValues(rec_.Val, 0); }

int CZAVLoadDef::IsSameLoadDef(const CZAVLoadDef* a, const CZAVLoadDef* b) {
  if (!a || !b) return 0;
  // Loads on different element kinds are different loads, whatever their values.
  if (a->GetLoadKind() != b->GetLoadKind()) return 0;
  double va[kValueCount], vb[kValueCount];
  a->GetParams(va);
  b->GetParams(vb);
  for (int i = 0; i < kValueCount; ++i)
    if (std::fabs(va[i] - vb[i]) > 0.02) return 0;
  return 1;
}

namespace {

// Compared values of a search: [first, last] indices into the seven values.
void ComparedRange(int loadKind, const double* v, int& first, int& last) {
  if (loadKind == -1) {
    first = 0;
    last = CZAVLoadDef::kValueCount - 1;
  } else if (loadKind == 65) {
    first = 1;
    last = std::lround(v[0]) == 1 ? 2 : 3;
  } else {
    first = 1;
    last = CZAVLoadDef::ComparedValueCount(static_cast<int>(std::lround(v[0])));
  }
}

bool MatchesValues(const CZAVLoadDef* d, int loadKind, const double* v) {
  if (d->GetLoadKind() != loadKind) return false;
  double dv[CZAVLoadDef::kValueCount];
  d->GetParams(dv);
  if (loadKind != -1 && loadKind != 65 && Truncated(dv[0]) != static_cast<int>(std::lround(v[0]))) return false;
  int first = 0, last = 0;
  ComparedRange(loadKind, v, first, last);
  for (int i = first; i <= last; ++i)
    if (std::fabs(dv[i] - v[i]) > 0.01) return false;
  return true;
}

}  // namespace

int CZAVLoadDef::FindEqualLoadDef(int loadKind, const double values[kValueCount], const CString& name,
                                  CZAVLoadDef** found) {
  if (found) *found = nullptr;
  if (!values || !g_pModelProject) return 0;
  m4vDbGroup* g = g_pModelProject->GetGroupByKind(71);
  if (!g) return 0;
  for (int pos = 0; pos < g->GetCount(); ++pos) {
    CZAVLoadDef* d = g_pModelProject->GetById<CZAVLoadDef>(g->GetAt(pos));
    if (!IsLiveBlock(d) || zavdef::GetCustomName(d) != name) continue;
    if (!MatchesValues(d, loadKind, values)) continue;
    if (found) *found = d;
    return 1;
  }
  return 0;
}

int CZAVLoadDef::FindDuplicateLoadDef(const CZAVLoadDef* first, const CZAVLoadDef* second) {
  if (!first || !second || first == second) return 0;
  if (zavdef::GetCustomName(first) != zavdef::GetCustomName(second)) return 0;
  double v[kValueCount];
  second->GetParams(v);
  return MatchesValues(first, second->GetLoadKind(), v) ? 1 : 0;
}

void CZAVLoadDef::CollectLoadsOfDef(int defIndex, std::vector<CZAVEntity*>& out) {
  if (!g_pModelProject || defIndex == -1) return;
  m4vDbGroup* floors = g_pModelProject->GetGroupByKind(-4);
  if (!floors) return;
  for (int i = 0; i < floors->GetCount(); ++i) {
    auto* bzc = g_pModelProject->GetById<CZAVBzcInfo>(floors->GetAt(i));
    m4vDbGroup* loads = bzc ? bzc->GetGroup(71) : nullptr;
    if (!loads) continue;
    for (int j = 0; j < loads->GetCount(); ++j) {
      CZAVEntity* e = g_pModelProject->GetById<CZAVEntity>(loads->GetAt(j));
      if (e && e->GetDefinitionIndex() == defIndex) out.push_back(e);
    }
  }
}

// --- reflection ---

int CZAVLoadDef::MirrorAlongMember(double len, int keepSign) {
  double* v = rec_.Val;
  const int shape = GetSectionKind();
  if (shape == 24 || shape == 64) {
    // The sign turns with the position: a load left where it was keeps its sign.
    if (v[2] > len) return 0;
    v[2] = len - v[2];
    v[1] = -v[1];
    return 1;
  }
  return rec_.ReverseOnMember(len, keepSign);
}

// --- integrity ---

int CZAVLoadDef::CheckIntegrity(int collect) {
  if (IsBlockErased(this)) return 1;
  // The framework numbers a block by the group it joins (its save index); the second save
  // number is kept for files that carry one.
  bool faulty = Getid().GetSave() < 0 && !HasSecondSaveNo();
  if (!faulty) {
    double v[kValueCount];
    GetParams(v);
    const int k = rec_.Kind;
    faulty = !HasLoadValues(v, (k == 12 || k == 1 || k == 14) ? 1 : 0);
  }
  if (faulty) {
    if (collect && g_removalQueue) g_removalQueue(this);
    return 0;
  }
  // Referred to by inserts: a definition is never shown itself.
  return GetCiteCount() > 0 ? 0 : 1;
}

// --- storage ---

void CZAVLoadDef::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  const int version = f.GetSPVersion();
  const std::size_t count = version >= kSeventhValueVersion ? 7 : 6;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(rec_.Kind);
    f.WriteBytes(rec_.Val, count * sizeof(double));
    return;
  }
  std::int32_t kind = 0;
  f >> kind;
  double v[kValueCount];
  for (int i = 0; i < kValueCount; ++i) v[i] = rec_.Val[i];
  if (f.IsBad() || !f.ReadBytes(v, count * sizeof(double))) return;
  if (std::fabs(v[5]) > 1e8) v[5] = 0.0;
  rec_.Kind = kind == 1 ? 12 : kind;
  for (int i = 0; i < kValueCount; ++i) rec_.Val[i] = v[i];
}

// --- data model ---

int CZAVLoadDef::ReadFromData(const zavND::CZavData_Base* data) {
  const auto* load = zavND::CZavDataDef_Load::Cast(data);
  if (!load) return 0;
  zavdef::WriteBracket bracket(this);
  rec_ = load->GetDataRef();
  zavdef::CopyPropertiesFromData(this, load);
  SetName(load->GetName());
  return 1;
}

zavND::CZavDataDef_Load* CZAVLoadDef::ToDataModel(const CZAVLoadDef* def, zavND::CZavDataDef_Load* data) {
  if (!def) return data;
  if (!data) data = new zavND::CZavDataDef_Load(static_cast<zavND::IdNew>(zavdef::CadIndexOf(def)), def->GetID());
  data->GetDataRef() = def->rec_;
  data->SetName(def->GetName());
  zavdef::CopyPropertiesToData(def, data);
  return data;
}

// --- texts ---

void CZAVLoadDef::GetText(int index, CString& out) const {
  out.Empty();
  const double* v = rec_.Val;
  if (rec_.Kind == -1) {
    int present = 0;
    for (int i = 0; i < kValueCount; ++i)
      if (std::fabs(v[i]) >= 0.01) ++present;
    if (present > 2) {
      for (int i = 0; i < kValueCount; ++i) {
        if (i) out += L"*";
        out += Trimmed(v[i]);
      }
      return;
    }
    static const wchar_t* const names[] = {L"P=", L"Mx=", L"My=", L"Px=", L"Py=", L"Txy=", L"Ang="};
    for (int i = 0; i < kValueCount; ++i) {
      if (std::fabs(v[i]) < 0.01) continue;
      out += names[i];
      out += Trimmed(v[i], i == 6 ? L"%.0f" : L"%.2f");
      out += L" ";
    }
    if (out.IsEmpty()) out = L"0";
    return;
  }
  auto join = [&](int first, int last) {
    for (int i = first; i <= last; ++i) {
      if (i > first) out += L"*";
      out += Trimmed(v[i]);
    }
  };
  switch (Truncated(v[0])) {
    case 1: case 21: case 61: case 81:
      join(1, 1);
      break;
    case 2: case 3: case 4: case 6: case 7: case 8: case 24: case 64: case 71: case 78:
      join(1, 2);
      break;
    case 5: case 10: case 74:
      join(1, 3);
      break;
    case 11:
      if (index == 1 || index == 2)
        out = Trimmed(v[index]);
      else
        join(1, 2);
      out += L"*" + Trimmed(v[3]) + L"*" + Trimmed(v[4]);
      break;
    case 75: case 79: case 80:
      join(1, 4);
      break;
    default:
      break;
  }
}

namespace {

struct ShapeText {
  int shape;
  const wchar_t* name;
  const wchar_t* params[4];
};

const ShapeText kDescriptions[] = {
    {1, L"均布荷载 ", {L"值q:%.2f(kN/m)"}},
    {2, L"左端均布荷载 ", {L"值q:%.2f(kN/m)", L"距离X:%.1f(m)"}},
    {3, L"右端均布荷载 ", {L"值q:%.2f(kN/m)", L"距离X:%.1f(m)"}},
    {4, L"集中荷载 ", {L"集中荷载P:%.2f(kN)", L"距离X:%.1f(m)"}},
    {24, L"水平集中荷载 ", {L"集中荷载P:%.2f(kN)", L"距离X:%.1f(m)"}},
    {5, L"柱垂直集中荷载", {L"集中荷载P:%.2f(kN)", L"据柱底高度:%.1f(m)", L"偏心:%.2f(m)"}},
    {6, L"满布梯形", {L"荷载q:%.2f(kN/m)", L"距离X:%.1f(m)"}},
    {7, L"柱底部均布荷载", {L"集中荷载P:%.2f(kN)", L"距柱底高度:%.2f(m)"}},
    {8, L"柱水平集中力", {L"集中荷载P:%.2f(kN)", L"距柱底高度:%.2f(m)"}},
    {10, L"分布三角形", {L"荷载q:%.2f(kN/m)", L"距离X:%.1f(m)", L"距离X1:%.1f(m)"}},
    {11, L"分布梯形", {L"荷载q:%.2f(kN/m)", L"荷载q1:%.2f(kN/m)", L"距离X:%.1f(m)", L"距离X1:%.1f(m)"}},
    {21, L"水平均布荷载 ", {L"值q:%.2f(kN/m)"}},
    {61, L"均布扭矩", {L"值T:%.2f(kN*m/m)"}},
    {64, L"集中扭矩 ", {L"扭矩值:%.2f(kN*m)", L"距离X:%.1f(m)"}},
    {81, L"斜梁均布荷载 ", {L"值q:%.2f(kN/m)"}},
};

const ShapeText kLabels[] = {
    {1, L"均布荷载", {L"q:%.2f"}},
    {2, L"左端均布荷载", {L"q:%.2f ", L"X:%.1f"}},
    {3, L"右端均布荷载", {L"q:%.2f ", L"X:%.1f"}},
    {4, L"集中荷载", {L"P:%.2f ", L"X:%.1f"}},
    {24, L"水平集中荷载", {L"P:%.2f ", L"X:%.1f"}},
    {5, L"垂直集中荷载", {L"P:%.2f ", L"h:%.1f ", L"e:%.2f"}},
    {6, L"满布梯形", {L"q:%.2f ", L"X:%.1f"}},
    {7, L"底部均布荷载", {L"P:%.2f ", L"h:%.2f"}},
    {8, L"节点 荷载", {L"P:%.2f ", L"h:%.2f"}},
    {10, L"分布三角形", {L"q:%.2f ", L"X:%.1f ", L"X1:%.1f"}},
    {11, L"分布梯形", {L"q:%.2f ", L"q1:%.2f ", L"X:%.1f ", L"X1:%.1f"}},
    {21, L"水平均布荷载", {L"q:%.2f"}},
    {61, L"均布扭矩", {L"T:%.2f"}},
    {64, L"集中扭矩", {L"T:%.2f ", L"X:%.1f"}},
    {81, L"斜梁均布", {L"q:%.2f"}},
};

CString FromTable(const ShapeText* table, std::size_t n, int shape, const double* v) {
  for (std::size_t i = 0; i < n; ++i) {
    if (table[i].shape != shape) continue;
    CString s = table[i].name;
    for (int p = 0; p < 4 && table[i].params[p]; ++p) s += Fmt(table[i].params[p], v[p + 1]);
    return s;
  }
  return CString();
}

CString FourValues(const wchar_t* fmt, const double* v) {
  CString s;
  s.Format(fmt, v[1], v[2], v[3], v[4]);
  return s;
}

// Shapes of slab and wall loads written in one format each; empty for other shapes.
CString OneFormatText(int shape, const double* v, bool label) {
  CString s;
  switch (shape) {
    case 71:
      s.Format(L"楼板线荷载 P=%.2f B=%.2f", v[1], v[2]);
      break;
    case 74:
      s.Format(L"楼板集中荷载 P=%.2f B=%.2f H=%.2f", v[1], v[2], v[3]);
      break;
    case 75:
      s = FourValues(L"墙面外梯形荷载 q=%.2f q1=%.2f X=%.2f X1=%.2f", v);
      break;
    case 79:
      s = FourValues(label ? L"斜墙面外(法向）荷载 q=%.2f q1=%.2f X=%.2f X1=%.2f"
                           : L"斜墙面外(法向） q=%.2f q1=%.2f X=%.2f X1=%.2f", v);
      break;
    case 80:
      s = FourValues(label ? L"斜墙面外(延墙）荷载 q=%.2f q1=%.2f X=%.2f X1=%.2f"
                           : L"斜墙面外(延墙） q=%.2f q1=%.2f X=%.2f X1=%.2f", v);
      break;
    default:
      break;
  }
  return s;
}

}  // namespace

CString CZAVLoadDef::GetDescription() const {
  const double* v = rec_.Val;
  if (rec_.Kind == -1) {
    static const wchar_t* const fmts[] = {L"节点竖向力：%.2f(kN)", L"X向弯矩：%.2f(kN*m)", L"Y向弯矩：%.2f(kN*m)",
                                          L"X向水平力：%.2f(kN)", L"Y向水平力：%.2f(kN)", L"水平扭矩：%.2f(kN*m)",
                                          L"角度：%.1f"};
    CString s;
    for (int i = 0; i < kValueCount; ++i)
      if (std::fabs(v[i]) >= 0.00001) s += Fmt(fmts[i], v[i]);
    return s;
  }
  const int shape = Truncated(v[0]);
  CString s = FromTable(kDescriptions, std::size(kDescriptions), shape, v);
  return s.IsEmpty() ? OneFormatText(shape, v, false) : s;
}

CString CZAVLoadDef::GetLabel() const {
  const double* v = rec_.Val;
  if (rec_.Kind == -1) {
    static const wchar_t* const fmts[] = {L"P：%.2f ", L"Mx：%.2f ", L"My：%.2f ", L"Px：%.2f ",
                                          L"Py：%.2f ", L"Txy：%.2f ", L"角：%.1f"};
    CString s;
    for (int i = 0; i < kValueCount; ++i)
      if (std::fabs(v[i]) >= 0.00001) s += Fmt(fmts[i], v[i]);
    return s;
  }
  const int shape = Truncated(v[0]);
  CString s = FromTable(kLabels, std::size(kLabels), shape, v);
  return s.IsEmpty() ? OneFormatText(shape, v, true) : s;
}
