#include "ghLDCaseKinds.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <map>

#include "ghMethod.h"
#include "ghParaSPre.h"

namespace ghLDCaseKinds {

namespace {

using F = ghLDCaseData;

// ---- factor sets ----

struct SetRow {
  // mass, then the eleven factors; a value above 100 is a parameter number of the copy.
  float v[12];
};

float ParaValue(const ghParaSPre& p, float code) {
  switch (static_cast<int>(code)) {
    case 902: return p.m_fDeadFactor;
    case 971: return p.m_fGravFactor;
    case 903: return p.m_fLiveFactor;
    case 904: return p.m_fLivePsiC;
    case 928: return p.m_fLivePsiF;
    case 929: return p.m_fLivePsiQ;
    case 309: return p.m_fLiveGravCoe;
    case 906: return p.m_fWindFactor;
    case 907: return p.m_fWindPsiC;
    case 933: return p.m_fWindPsiF;
    case 909: return p.m_fHorSeisFactor;
    case 930: return p.m_fCranePsiC;
    case 914: return p.m_fCraneGravCoe;
    case 931: return p.m_fCranePsiF;
    case 932: return p.m_fCranePsiQ;
    case 916: return p.m_fTempPsiDL;
    case 918: return p.m_fTempPsiSeis;
    case 934: return p.m_fTempPsiF;
    case 935: return p.m_fTempPsiQ;
    default: return code;
  }
}

const SetRow& Row(FactorSet s) {
  // mass, unf, fav, seis unf, seis fav, AD unf, AD fav, psi non-seis, psi seis, psi AD, freq, quasi
  static const std::map<FactorSet, SetRow> rows = {
      {D, {{1, 902, 1, 971, 1, 902, 1, 1, 1, 1, 1, 1}}},
      {DC, {{1, 902, 902, 971, 971, 902, 902, 1, 1, 1, 1, 1}}},
      {L, {{309, 903, 903, 971, 971, 0, 0, 904, 309, 0, 928, 929}}},
      {W, {{0, 906, 906, 906, 906, 0, 0, 907, 0.2f, 0, 933, 0}}},
      {E, {{0, 909, 909, 909, 909, 0, 0, 0, 1, 0, 0, 0}}},
      {EA, {{0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1}}},
      {EM, {{0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0}}},
      {A, {{0, 1, 1, 0, 0, 1, 1, 1, 0, 1, 0, 0}}},
      {C, {{0, 903, 903, 971, 971, 0, 0, 930, 914, 0, 931, 932}}},
      {T, {{0, 903, 903, 903, 903, 0, 0, 916, 918, 0, 934, 935}}},
      {S, {{0, 902, 902, 971, 971, 0, 0, 1, 1, 0, 1, 1}}},
      {WA, {{0, 903, 903, 971, 971, 0, 0, 904, 309, 0, 928, 929}}},
      {U1, {{0, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1}}},
      {D0, {{0, 902, 1, 971, 1, 902, 1, 1, 1, 1, 1, 1}}},
      {L0, {{0, 903, 903, 971, 971, 0, 0, 904, 309, 0, 928, 929}}},
  };
  return rows.at(s == DImp ? D0 : s == LImp ? L0 : s);
}

}  // namespace

void ApplyFactorSet(ghLDCaseData& rec, FactorSet set, bool generalCode) {
  const ghParaSPre& p = ghCurSPre();
  const SetRow& row = Row(set);
  rec.m_fMassCoe = ParaValue(p, row.v[0]);
  for (int i = 0; i < F::kFactors; ++i) rec.m_fFactors[i] = ParaValue(p, row.v[i + 1]);
  if (generalCode && (set == DImp || set == LImp)) {
    for (auto i : {F::kGama1, F::kGama2, F::kGamaE1, F::kGamaE2, F::kGamaA1, F::kGamaA2}) rec.m_fFactors[i] = 1.0f;
    rec.m_fFactors[F::kPsiC] = 1.0f;
    rec.m_fFactors[F::kPsiE] = 0.5f;
  }
}

// ---- built-in cases ----

namespace {

struct Named {
  int std;
  BuiltIn b;
};

const std::map<int, BuiltIn>& FixedTable() {
  static const std::map<int, BuiltIn> table = [] {
    std::map<int, BuiltIn> t;
    const Named rows[] = {
        {1, {4, L"X地震", L"EX", L"    EX", L"X方向地震作用下的标准内力"}},
        {2, {4, L"X规定水平力", L"EXA", L"   EXA", L"X方向规定水平力作用下的标准内力"}},
        {3, {4, L"X地震正偏", L"EX+", L"   EX+", L"X方向(+5%偏心)地震作用下的标准内力"}},
        {4, {4, L"X正偏规定水平力", L"EXA+", L"  EXA+", L"X方向规定水平力(+5%偏心)作用下的标准内力"}},
        {5, {4, L"X地震负偏", L"EX-", L"   EX-", L"X方向(-5%偏心)地震作用下的标准内力"}},
        {6, {4, L"X负偏规定水平力", L"EXA-", L"  EXA-", L"X方向规定水平力(-5%偏心)作用下的标准内力"}},
        {7, {4, L"X双向地震", L"", L"   EXD", nullptr}},
        {8, {4, L"X地震最不利", L"EXMAX", L" EXMAX", L"X方向最不利地震作用下的标准内力"}},
        {9, {4, L"X地震反应位移正向", L"EXFYWY+", L"EXFYWY+", L"+X方向反应位移法地震作用下的标准内力"}},
        {10, {4, L"X地震反应位移负向", L"EXFYWY-", L"EXFYWY-", L"-X方向反应位移法地震作用下的标准内力"}},
        {21, {4, L"Y地震", L"EY", L"    EY", L"Y方向地震作用下的标准内力"}},
        {22, {4, L"Y规定水平力", L"EYA", L"   EYA", L"Y方向规定水平力作用下的标准内力"}},
        {23, {4, L"Y地震正偏", L"EY+", L"   EY+", L"Y方向(+5%偏心)地震作用下的标准内力"}},
        {24, {4, L"Y正偏规定水平力", L"EYA+", L"  EYA+", L"Y方向规定水平力(+5%偏心)作用下的标准内力"}},
        {25, {4, L"Y地震负偏", L"EY-", L"   EY-", L"Y方向(-5%偏心)地震作用下的标准内力"}},
        {26, {4, L"Y负偏规定水平力", L"EYA-", L"  EYA-", L"Y方向规定水平力(-5%偏心)作用下的标准内力"}},
        {27, {4, L"Y双向地震", L"", L"   EYD", nullptr}},
        {28, {4, L"Y地震最不利", L"EYMAX", L" EYMAX", L"Y方向最不利地震作用下的标准内力"}},
        {29, {4, L"Y地震反应位移正向", L"EYFYWY+", L"EYFYWY+", L"+Y方向反应位移法地震作用下的标准内力"}},
        {30, {4, L"Y地震反应位移负向", L"EYFYWY-", L"EYFYWY-", L"-Y方向反应位移法地震作用下的标准内力"}},
        {104, {5, L"竖向地震", L"EZ", L"    EV", L"竖向地震作用下的标准内力"}},
        {327, {4, L"X地震附加弯矩正向", L"EXGZ+", L"EXGZ+", L"+X方向地震附加弯矩下的标准内力"}},
        {328, {4, L"X地震附加弯矩负向", L"EXGZ-", L"EXGZ-", L"-X方向地震附加弯矩下的标准内力"}},
        {329, {4, L"Y地震附加弯矩正向", L"EYGZ+", L"EYGZ+", L"+Y方向地震附加弯矩下的标准内力"}},
        {330, {4, L"Y地震附加弯矩负向", L"EYGZ-", L"EYGZ-", L"-Y方向地震附加弯矩下的标准内力"}},
        {100, {1, L"恒载", L"DEAD", L"    DL", L"恒载作用下的标准内力"}},
        {111, {1, L"预应力", L"PRES", L"  PRES", L"预应力作用下的标准内力"}},
        {319, {1, L"X正缺陷恒载", L"DLQXX+", L"DLQXX+", L"+X缺陷恒载作用下的标准内力"}},
        {320, {1, L"X负缺陷恒载", L"DLQXX-", L"DLQXX-", L"-X缺陷恒载作用下的标准内力"}},
        {321, {1, L"Y正缺陷恒载", L"DLQXY+", L"DLQXY+", L"+Y缺陷恒载作用下的标准内力"}},
        {322, {1, L"Y负缺陷恒载", L"DLQXY-", L"DLQXY-", L"-Y缺陷恒载作用下的标准内力"}},
        {101, {2, L"活载", L"LIVE", L"    LL", L"活载作用下的标准内力"}},
        {102, {2, L"活荷不利1", L"LIVE1", L"   LL1", L"考虑活载随机作用时梁负弯矩包络的标准内力"}},
        {103, {2, L"活荷不利2", L"LIVE2", L"   LL2", L"考虑活载随机作用时梁正弯矩包络的标准内力"}},
        {323, {2, L"X正缺陷活载", L"LLQXX+", L"LLQXX+", L"+X缺陷活载作用下的标准内力"}},
        {324, {2, L"X负缺陷活载", L"LLQXX-", L"LLQXX-", L"-X缺陷活载作用下的标准内力"}},
        {325, {2, L"Y正缺陷活载", L"LLQXY+", L"LLQXY+", L"+Y缺陷活载作用下的标准内力"}},
        {326, {2, L"Y负缺陷活载", L"LLQXY-", L"LLQXY-", L"-Y缺陷活载作用下的标准内力"}},
        {105, {6, L"人防", L"AD", L"    AD", L"人防荷载作用下的标准内力"}},
        {107, {8, L"升温", L"+TEM", L"  +TEM", L"升温作用下的标准内力"}},
        {108, {8, L"降温", L"-TEM", L"  -TEM", L"降温作用下的标准内力"}},
        {112, {8, L"防火升温", L"+TEMFH", L"+TEMFH", L"防火升温作用下的标准内力"}},
        {109, {9, L"土压力", L"SOIL", L"  SOIL", L"土压力作用下的标准内力"}},
        {110, {10, L"水压力", L"WATER", L" WATER", L"水压力作用下的标准内力"}},
        {140, {7, L"吊车位移-纵向", L"CRN Dis-TrussPerp", L"CRN Dis-TrussPerp", nullptr}},
        {139, {7, L"吊车位移-横向", L"CRN Dis-Truss", L"CRN Dis-Truss", nullptr}},
    };
    for (const Named& r : rows) t[r.std] = r.b;
    return t;
  }();
  return table;
}

// Texts that live as long as the process (the generated names of wind and crane cases).
const wchar_t* Keep(const CString& s) {
  static std::map<CString, CString>* pool = new std::map<CString, CString>();
  auto it = pool->emplace(s, s).first;
  return it->second.GetString();
}

CString RightAlign6(const CString& s) {
  CString out = s;
  while (out.GetLength() < 6) out.Insert(0, L' ');
  return out;
}

// ---- wind cases ----

struct WindDir {
  const wchar_t* t;   // direction text "+X"
  const wchar_t* en;  // English stem "+WX"
  int plain, cross, torsion, i1, i2, posEcc, negEcc;
};
const WindDir kWindDirs[4] = {
    {L"+X", L"+WX", 41, 42, 43, 311, 312, 47, 48},
    {L"-X", L"-WX", 44, 45, 46, 313, 314, 49, 50},
    {L"+Y", L"+WY", 51, 52, 53, 315, 316, 57, 58},
    {L"-Y", L"-WY", 54, 55, 56, 317, 318, 59, 60},
};
struct BiDir {
  int base;
  const wchar_t* t;
  const wchar_t* en;
};
const BiDir kBiDirs[8] = {
    {61, L"+X+Y", L"+WX+YD"}, {64, L"-X+Y", L"-WX+YD"}, {67, L"+Y-X", L"+WY-XD"}, {70, L"-Y-X", L"-WY-XD"},
    {73, L"+X-Y", L"+WX-YD"}, {76, L"-X-Y", L"-WX-YD"}, {79, L"+Y+X", L"+WY+XD"}, {82, L"-Y+X", L"-WY+XD"},
};

bool WindBuiltIn(int s, BuiltIn& out) {
  auto make = [&](const CString& zh, const CString& en, const CString& label, const CString& title) {
    out = {3, Keep(zh), Keep(en), Keep(label), Keep(title)};
    return true;
  };
  for (const WindDir& d : kWindDirs) {
    const CString t = d.t, en = d.en;
    if (s == d.plain) return make(t + L"风", en, RightAlign6(en), t + L"方向风荷载作用下的标准内力");
    if (s == d.cross) return make(t + L"风横", en + L"H", RightAlign6(en + L"H"), t + L"方向风荷载作用下横风向风振的标准内力");
    if (s == d.torsion) return make(t + L"风扭", en + L"T", RightAlign6(en + L"T"), t + L"方向风荷载作用下扭转风振的标准内力");
    if (s == d.i1) return make(t + L"风-i", en + L"-i", RightAlign6(en + L"-i"), t + L"方向门刚-i风荷载作用下的标准内力");
    if (s == d.i2) return make(t + L"风-ii", en + L"-ii", RightAlign6(en + L"-ii"), t + L"方向门刚不平衡风荷载作用下的标准内力");
    if (s == d.posEcc) return make(t + L"风正偏", en + L"+", RightAlign6(en + L"+"), t + L"方向风荷载正偏下的标准内力");
    if (s == d.negEcc) return make(t + L"风负偏", en + L"-", RightAlign6(en + L"-"), t + L"方向风荷载负偏下的标准内力");
  }
  for (const BiDir& b : kBiDirs) {
    const CString t = b.t, en = b.en;
    if (s == b.base) return make(t + L"风双向", en, en, t + L"方向双向风荷载的标准内力");
    if (s == b.base + 1) return make(t + L"风双向正偏", en + L"+", en + L"+", t + L"方向双向风荷载正偏下的标准内力");
    if (s == b.base + 2) return make(t + L"风双向负偏", en + L"-", en + L"-", t + L"方向双向风荷载负偏下的标准内力");
  }
  return false;
}

// ---- crane cases ----

const wchar_t* const kCraneBeamEffects[4] = {L"-M", L"-V", L"+M", L"+V"};
const wchar_t* const kCraneColEffects[14] = {L"Vxmax", L"Vymax", L"+Mxmax", L"-Mxmax", L"+Mymax",
                                             L"-Mymax", L"Nmax,+Mxmax", L"Nmax,-Mxmax", L"Nmax,+Mymax",
                                             L"Nmax,-Mymax", L"Nmin,+Mxmax", L"Nmin,-Mxmax", L"Nmin,+Mymax",
                                             L"Nmin,-Mymax"};

bool CraneBuiltIn(int s, BuiltIn& out) {
  const wchar_t* effect = nullptr;
  bool brake = false;
  if (s >= 141 && s <= 144) effect = kCraneBeamEffects[s - 141];
  else if (s >= 121 && s <= 124) effect = kCraneBeamEffects[s - 121], brake = true;
  else if (s >= 145 && s <= 158) effect = kCraneColEffects[s - 145];
  else if (s >= 125 && s <= 138) effect = kCraneColEffects[s - 125], brake = true;
  if (!effect) return false;
  const CString zh = CString(brake ? L"吊车+刹车力 " : L"吊车 ") + effect;
  const CString en = CString(brake ? L"CRN+BRAKE " : L"CRN ") + effect;
  out = {7, Keep(zh), Keep(en), Keep(en), nullptr};
  return true;
}

// Standard number of a crane case name ("CRNB1" .. "CRNCS14", "CRND1", "CRND2"); 0 otherwise.
int CraneFromName(const CString& name) {
  struct Prefix {
    const wchar_t* p;
    int first, count;
  };
  // Longer prefixes first ("CRNBS" before "CRNB").
  static const Prefix prefixes[] = {{L"CRNBS", 121, 4}, {L"CRNCS", 125, 14}, {L"CRNB", 141, 4}, {L"CRNC", 145, 14}};
  if (name == L"CRND1") return 140;
  if (name == L"CRND2") return 139;
  for (const Prefix& p : prefixes) {
    const int n = static_cast<int>(wcslen(p.p));
    if (name.Left(n) != p.p) continue;
    const CString rest = name.Mid(n);
    for (int k = 1; k <= p.count; ++k) {
      CString num;
      num.Format(L"%d", k);
      if (rest == num) return p.first + k - 1;
    }
    return 0;
  }
  return 0;
}

}  // namespace

bool FindBuiltIn(int standard, BuiltIn& out) {
  const auto& t = FixedTable();
  const auto it = t.find(standard);
  if (it != t.end()) {
    out = it->second;
    return true;
  }
  return WindBuiltIn(standard, out) || CraneBuiltIn(standard, out);
}

// ---- wind direction from a name ----

int WindFromName(const CString& name, int codeKind, CString& zh, CString& en, CString& label) {
  zh.Empty();
  en.Empty();
  label.Empty();
  CString rest = name;
  while (!rest.IsEmpty() && wcschr(L"WIND", rest[0])) rest.Delete(0);
  const bool cross = rest.Find(L"L") >= 0, torsion = rest.Find(L"T") >= 0, portal1 = rest.Find(L"-i") >= 0;
  const int unbalanced = rest.Find(L"不平衡2");
  while (!rest.IsEmpty() && rest[rest.GetLength() - 1] == L'L') rest.Delete(rest.GetLength() - 1);
  while (!rest.IsEmpty() && rest[rest.GetLength() - 1] == L'T') rest.Delete(rest.GetLength() - 1);
  while (!rest.IsEmpty() && wcschr(L"-i", rest[rest.GetLength() - 1])) rest.Delete(rest.GetLength() - 1);
  if (unbalanced >= 0) rest = rest.Left(rest.Find(L"不平衡2") >= 0 ? rest.Find(L"不平衡2") : rest.GetLength());
  const double v = std::wcstod(rest.GetString(), nullptr);

  int s = 0;
  if (codeKind == 1 || codeKind == 2 || (codeKind == 3 && std::fabs(v) < 360)) {
    for (int d = 0; d < 4; ++d)
      if (std::fabs(v - (d + 1)) <= 0.1) {
        const WindDir& w = kWindDirs[d];
        s = w.plain;
        if (cross) s = w.cross;
        if (torsion) s = w.torsion;
        if (portal1) s = w.i1;
        if (unbalanced >= 0) s = w.i2;
      }
    if (s == 0) {
      const int k = 1 + static_cast<int>(std::lround(std::fabs(v - 5)));
      const double angle = ghAddWindAngle(k);
      s = 160 + k;
      zh.Format(L"风%G", angle);
      en.Format(L"WM %G", angle);
      if (cross) s = 210 + k, zh.Format(L"风横%G", angle), en.Format(L"WMH%G", angle);
      if (torsion) s = 260 + k, zh.Format(L"风扭%G", angle), en.Format(L"WMT%G", angle);
      label = en;
      return s;
    }
  } else if (codeKind == 3) {
    const int n = static_cast<int>(v);
    const int d = std::abs(n / 10) % 10, u = std::abs(n) % 10;
    static const int plain[8] = {41, 44, 51, 54, 61, 76, 82, 67};
    if (d >= 1 && d <= 8) s = plain[d - 1] + (d <= 4 ? 0 : 0);
    if (s && (u == 2 || u == 3)) {
      if (d <= 4) s = u == 2 ? kWindDirs[d - 1].posEcc : kWindDirs[d - 1].negEcc;
      else s += u - 1;
    }
  }
  BuiltIn b{};
  if (s && FindBuiltIn(s, b)) {
    zh = b.name;
    en = b.nameEN;
    label = b.label;
  }
  return s;
}

// ---- classification ----

Context Context::FromRun(bool fromFeaDat, const std::vector<ghModelLoadCase>* userCases) {
  Context c;
  c.fromFeaDat = fromFeaDat;
  c.codeKind = ghCurCodeKind();
  c.generalCode = ghCurSPre().m_nGeneralCode == 1;
  c.userCases = userCases;
  return c;
}

namespace {

std::unique_ptr<ghLDCaseData> NewRecord(int kind, int source, int standard) {
  auto r = std::make_unique<ghLDCaseData>();
  r->m_nKind = kind;
  r->m_nSource = source;
  r->m_nLDCaseOld = standard;
  r->m_nBaseCase = 0;
  return r;
}

void SetNames(ghLDCaseData& r, const CString& zh, const CString& en, const CString& label) {
  r.m_strName = zh;
  r.m_strName_EN = en;
  r.m_strRptName = label;
}

// A built-in case by standard number, with its set.
std::unique_ptr<ghLDCaseData> Standard(int standard, FactorSet set, const Context& ctx, int source = 1) {
  BuiltIn b{};
  FindBuiltIn(standard, b);
  auto r = NewRecord(b.kind, source, standard);
  SetNames(*r, b.name, b.nameEN, b.label);
  ApplyFactorSet(*r, set, ctx.generalCode && !ctx.fromFeaDat);
  return r;
}

std::unique_ptr<ghLDCaseData> Unclassified(FactorSet set, const Context& ctx) {
  auto r = NewRecord(0, 1, 0);
  ApplyFactorSet(*r, set, false);
  (void)ctx;
  return r;
}

std::unique_ptr<ghLDCaseData> Foundation(int kind, const wchar_t* zh, const wchar_t* en, const wchar_t* label,
                                         FactorSet set) {
  auto r = NewRecord(kind, 3, 0);
  SetNames(*r, zh, en, label);
  ApplyFactorSet(*r, set, false);
  return r;
}

// A user-defined case of a family (kind) standing for base number `base`.
std::unique_ptr<ghLDCaseData> User(const CString& name, int kind, int base, const Context& ctx) {
  auto r = NewRecord(kind, 2, 0);
  r->m_nBaseCase = base;
  SetNames(*r, name, name, name);
  const ghModelLoadCase* found = nullptr;
  if (ctx.userCases)
    for (const ghModelLoadCase& c : *ctx.userCases)
      if (c.name == name) {
        found = &c;
        break;
      }
  if (!found) {
    ApplyFactorSet(*r, kind == 1 ? D0 : kind == 2 ? L0 : kind == 6 ? A : U1, false);
    return r;
  }
  float* f = r->m_fFactors;
  const F::Factor order[8] = {F::kGama1, F::kGama2, F::kGamaE1, F::kGamaE2, F::kPsiC, F::kPsiE, F::kPsiF, F::kPsiQ};
  for (int i = 0; i < 8; ++i) f[order[i]] = static_cast<float>(found->coe[i + 1]);
  const bool deadOrAir = kind == 1 || kind == 6;
  f[F::kGamaA1] = deadOrAir ? static_cast<float>(found->coe[1]) : 0.0f;
  f[F::kGamaA2] = deadOrAir ? static_cast<float>(found->coe[2]) : 0.0f;
  f[F::kPsiA] = deadOrAir ? 1.0f : 0.0f;
  r->m_fMassCoe = (kind == 1 || kind == 2) ? found->gravity : 0.0f;
  if (kind == 2) {
    r->m_nFireTruck = found->category == 2 ? 1 : 0;
    r->m_fWallColReduce = found->wallColReduce;
    r->m_nWallColReduce = std::fabs(found->wallColReduce) >= 0.001f ? 1 : 0;
    r->m_fBeamReduce = found->mainBeamReduce;
    r->m_nBeamReduce = std::fabs(found->mainBeamReduce) >= 0.001f ? 1 : 0;
    r->m_fSecBeamReduce = found->secBeamReduce;
  }
  return r;
}

std::unique_ptr<ghLDCaseData> Combination(const CString& name) {
  const int bar = name.Find(L'_');
  const CString prefix = bar >= 0 ? name.Left(bar) : CString();
  const CString number = bar >= 0 ? name.Mid(bar + 1) : name;
  const int kind = prefix == L"NORMINAL" ? 31 : prefix == L"FREQUENT" ? 41 : prefix == L"QUASI" ? 51 : 21;
  auto r = NewRecord(kind, 1, 0);
  SetNames(*r, name, name, name);
  r->m_nCombNo = static_cast<int>(std::wcstol(number.GetString(), nullptr, 10));
  ApplyFactorSet(*r, U1, false);
  r->m_fMassCoe = 0;
  return r;
}

// The seismic tests of one direction (X: offset 0, user base 1; Y: offset 20, user base 21).
std::unique_ptr<ghLDCaseData> Seismic(const CString& kw, const CString& name, const Context& ctx, bool& matched) {
  matched = true;
  for (int dir = 0; dir < 2; ++dir) {
    const wchar_t* axis = dir == 0 ? L"X" : L"Y";
    const int off = dir * 20;
    const CString s = CString(L"S") + axis;
    if (kw == s) return name == s ? Standard(1 + off, E, ctx) : User(name, 4, 1 + off, ctx);
    const struct {
      const wchar_t* suffix;
      int std;
      FactorSet set;
    } named[] = {{L"SP", 2, EA}, {L"P5", 3, E}, {L"SPP5", 4, EA}, {L"N5", 5, E}, {L"SPN5", 6, EA}, {L"MAX", 8, E}};
    for (const auto& n : named)
      if (name == s + n.suffix) return Standard(n.std + off, n.set, ctx);
    for (int k = 1; k <= 5; ++k) {
      CString ms;
      ms.Format(L"%sMS%d", s.GetString(), k);
      if (name != ms) continue;
      const double a = ghAddSeisAngle(k);
      const int rounded = static_cast<int>(a < 0 ? std::ceil(a - 0.5) : std::floor(a + 0.5));
      auto r = NewRecord(4, 1, 10 + k + off);
      CString zh, en;
      zh.Format(dir == 0 ? L"X地震%3d" : L"Y地震%3d", rounded);
      en.Format(dir == 0 ? L"EXM%3d" : L"EYM%3d", rounded);
      SetNames(*r, zh, en, en);
      ApplyFactorSet(*r, E, false);
      return r;
    }
    const struct {
      const wchar_t* kw;
      int std;
      FactorSet set;
    } special[] = {{L"FYWY%s1", 9, E}, {L"FYWY%s2", 10, E}, {L"GZE%s1", 327, EM}, {L"GZE%s2", 328, EM}};
    for (const auto& sp : special) {
      CString k;
      k.Format(sp.kw, axis);
      if (kw != k) continue;
      const int standard = sp.std >= 327 ? sp.std + dir * 2 : sp.std + off;
      return name == k ? Standard(standard, sp.set, ctx) : Unclassified(U1, ctx);
    }
  }
  if (kw == L"SZ") return name == L"SZ" ? Standard(104, E, ctx) : User(name, 5, 104, ctx);
  matched = false;
  return nullptr;
}

}  // namespace

std::unique_ptr<ghLDCaseData> Classify(const CString& kw, const CString& name, const Context& ctx) {
  if (!ctx.fromFeaDat) {
    bool matched = false;
    auto r = Seismic(kw, name, ctx, matched);
    if (matched) return r;
  }
  // Wind.
  if (name == L"WX1") return Standard(41, W, ctx);
  if (name == L"WX2") return Standard(44, W, ctx);
  if (name == L"WY1") return Standard(51, W, ctx);
  if (name == L"WY2") return Standard(54, W, ctx);
  if (kw.Find(L"WIND") >= 0) {
    const wchar_t* const main[4] = {L"WIND1", L"WIND2", L"WIND3", L"WIND4"};
    const int bases[4] = {41, 44, 51, 54};
    for (int i = 0; i < 4; ++i)
      if (kw == main[i] && name != kw) return User(name, 3, bases[i], ctx);
    CString zh, en, label;
    const int s = WindFromName(name, ctx.codeKind, zh, en, label);
    auto r = NewRecord(3, 1, s);
    SetNames(*r, zh, en, label);
    ApplyFactorSet(*r, W, false);
    return r;
  }
  // Dead.
  if (kw == L"DEAD") {
    if (name == L"DEAD") return Standard(100, D, ctx);
    if (name == L"BaseDead") return Foundation(1, L"基础恒载", L"DL-JC", L" DL-JC", D);
    if (name == L"PRES") return Standard(111, D, ctx);
    const wchar_t* const imp[4] = {L"HNDX1", L"HNDX2", L"HNDY1", L"HNDY2"};
    for (int i = 0; i < 4; ++i)
      if (name == imp[i]) return Standard(319 + i, DImp, ctx);
    return User(name, 1, 100, ctx);
  }
  if (kw == L"GRAVITY") return Standard(100, DC, ctx, 4);
  // Live.
  if (kw == L"LIVE") {
    if (name == L"LIVE") return Standard(101, L, ctx);
    if (name == L"LIVE-") return Standard(102, L, ctx);
    if (name == L"LIVE+") return Standard(103, L, ctx);
    if (name == L"BaseLive") return Foundation(2, L"基础活载", L"LL-JC", L" LL-JC", L);
    const wchar_t* const imp[4] = {L"HNLX1", L"HNLX2", L"HNLY1", L"HNLY2"};
    for (int i = 0; i < 4; ++i)
      if (name == imp[i]) return Standard(323 + i, LImp, ctx);
    return User(name, 2, 101, ctx);
  }
  if (kw == L"CONSTRUCT") return Standard(101, L, ctx, 4);
  // Civil defence.
  if (kw == L"AIRD") {
    if (name == L"AIRD") return Standard(105, A, ctx);
    if (name == L"BaseAird") return Foundation(6, L"基础人防", L"AD-JC", L" AD-JC", A);
    return User(name, 6, 105, ctx);
  }
  // Temperature, soil, water.
  if (kw == L"TMPG") {
    auto r = NewRecord(8, 1, 0);
    SetNames(*r, name, name, name);
    ApplyFactorSet(*r, T, false);
    return r;
  }
  if (name == L"TMPU") return Standard(107, T, ctx);
  if (name == L"TMPD") return Standard(108, T, ctx);
  if (kw == L"FIRESAFE" && name == L"FIRESAFE") return Standard(112, T, ctx);
  if (name == L"SOIL") return Standard(109, S, ctx);
  if (kw == L"WATER") {
    if (name == L"WATER") return Standard(110, WA, ctx);
    if (name == L"Flotage") return Foundation(10, L"基础低水", L"WATERL-JC", L"WATERL-JC", WA);
    if (name == L"Floate_dbkf") return Foundation(10, L"基础高水", L"WATERH-JC", L"WATERH-JC", WA);
    return Unclassified(WA, ctx);
  }
  if (const int crane = CraneFromName(name)) return Standard(crane, C, ctx);
  if (!ctx.fromFeaDat && kw == L"CMB_NL_ADD") return Combination(name);
  return nullptr;
}

// ---- explanation line ----

bool ExplanationLine(const ghLDCaseData& rec, CString& line) {
  const ghMethod& m = ghMethod::Instance();
  auto tr = [&](const wchar_t* text) { return m.Tran(L"wwnl_title", text); };
  const int s = rec.m_nLDCaseOld;
  const int ns = ghMethod::IntPara(315), nw = ghMethod::IntPara(216);
  auto angled = [&](const wchar_t* before, double angle, const wchar_t* after) {
    line.Format(L"     %s -- %s%4.0f%s\r\n", rec.m_strRptName.GetString(), tr(before).GetString(), angle,
                tr(after).GetString());
    return true;
  };
  if (s >= 11 && s <= 10 + ns) return angled(L"地震方向", ghAddSeisAngle(s - 10), L"标准内力");
  if (s >= 31 && s <= 30 + ns) return angled(L"地震方向", ghAddSeisAngle(s - 30) + 90, L"标准内力");
  if (s >= 161 && s <= 160 + nw) return angled(L"方向", ghAddWindAngle(s - 160), L"顺风向下标准内力");
  if (s >= 211 && s <= 210 + nw) return angled(L"方向", ghAddWindAngle(s - 210), L"横风向下标准内力");
  if (s >= 261 && s <= 260 + nw) return angled(L"方向", ghAddWindAngle(s - 260), L"扭转风下标准内力");
  const wchar_t* title = nullptr;
  if (s == 0) {
    title = L"自定义工况";
    if (rec.m_nKind == 1 && rec.m_strRptName == L" DL-JC") title = L"基础恒载";
    if (rec.m_nKind == 2 && rec.m_strRptName == L" LL-JC") title = L"基础活载";
    if (rec.m_nKind == 6 && rec.m_strRptName == L" AD-JC") title = L"基础人防";
    if (rec.m_nKind == 10 && rec.m_strRptName == L"WATERL-JC") title = L"基础低水";
    if (rec.m_nKind == 10 && rec.m_strRptName == L"WATERH-JC") title = L"基础高水";
  } else {
    BuiltIn b{};
    if (FindBuiltIn(s, b)) title = b.title;
  }
  if (!title) return false;
  line.Format(L"     %s -- %s\r\n", rec.m_strRptName.GetString(), tr(title).GetString());
  return true;
}

}  // namespace ghLDCaseKinds
