#include "ghLoadCombinationData.h"

#include <cmath>

#include "dsnLog.h"
#include "ghLDCase.h"
#include "ghLDCaseEnv.h"
#include "ghLoadCombCoe.h"
#include "ghLoadCombination.h"
#include "ghMethod.h"
#include "ghParaSPre.h"
#include "ghProData.h"
#include "ghResultIO.h"

namespace {

const ghLDCase& Cases() { return ghCurProData().m_LDCase; }
const ghLoadCombination& ProjectSet() { return ghCurProData().m_LDComb; }

bool Matches(float f, double target) { return std::fabs(std::fabs(f) - target) < 0.01; }

}  // namespace

bool ghLoadCombinationData::Present(float f) { return std::fabs(f) > 0.001f; }

void ghLoadCombinationData::Reset() {
  m_nSeisKind = 1;
  m_nKind = 2;
  m_nNo = m_nSerialNo = 0;
  m_arrCoe.clear();
  m_nColScheme = 1;
  m_nLinkNo = 0;
}

void ghLoadCombinationData::Copy(const ghLoadCombinationData& o) {
  Reset();
  m_nSeisKind = o.m_nSeisKind;
  m_nKind = o.m_nKind;
  m_nNo = o.m_nNo;
  m_nSerialNo = o.m_nSerialNo;
  ghMethod::CopyCFloatArray(o.m_arrCoe, m_arrCoe);
  m_nColScheme = o.m_nColScheme;
  m_nLinkNo = o.m_nLinkNo;
}

float ghLoadCombinationData::MissingCoe(int count, int i, int no, int kind, bool write) {
  if (write)
    dsnLog::Logger::Instance().Log(dsnLog::kError, L"load combination %d (kind %d): no column %d of %d to set", no, kind,
                                   i, count);
  else
    dsnLog::Logger::Instance().Log(dsnLog::kError,
                                   L"load combination %d (kind %d): no factor at column %d of %d; read as 0", no, kind,
                                   i, count);
  return 0.0f;
}

float ghLoadCombinationData::Coe(int i) const { return CoeOf(m_arrCoe.data(), GetCount(), i, m_nNo, m_nKind); }

void ghLoadCombinationData::SetCoe(int i, float value) { SetCoeOf(m_arrCoe.data(), GetCount(), i, value, m_nNo, m_nKind); }

// ---- result file ----

int ghLoadCombinationData::WriteVersion(CFile& f, int v) const {
  ghResultIO::Put(f, m_nSeisKind);
  ghResultIO::Put(f, m_nNo);
  ghResultIO::Put(f, GetCount());
  for (float x : m_arrCoe) ghResultIO::Put(f, x);
  if (v > 20130409) ghResultIO::Put(f, m_nColScheme);
  if (v > 20160313) ghResultIO::Put(f, m_nKind);
  if (v > 20160828) {
    ghResultIO::Put(f, m_nSerialNo);
    ghResultIO::Put(f, m_nLinkNo);
  }
  return 1;
}

int ghLoadCombinationData::ReadVersion(CFile& f, int v) {
  Reset();
  int n = 0;
  bool ok = ghResultIO::Get(f, m_nSeisKind) && ghResultIO::Get(f, m_nNo) && ghResultIO::GetCount(f, n, sizeof(float));
  if (ok) {
    m_arrCoe.resize(n);
    for (float& x : m_arrCoe) ok = ok && ghResultIO::Get(f, x);
  }
  if (ok && v > 20130409) ok = ghResultIO::Get(f, m_nColScheme);
  if (ok && v > 20160313) ok = ghResultIO::Get(f, m_nKind);
  if (ok && v > 20160828) ok = ghResultIO::Get(f, m_nSerialNo) && ghResultIO::Get(f, m_nLinkNo);
  if (!ok) Reset();
  return ok ? 1 : 0;
}

int ghLoadCombinationData::Write(CFile& f) const { return WriteVersion(f, ghCurDataVersion()); }
int ghLoadCombinationData::Read(CFile& f) { return ReadVersion(f, ghCurDataVersion()); }

// ---- presence tests ----

namespace {

// Scheme 1: the first present factor at the map positions of the standard numbers.
template <class Rec>
int AnyAtColumns(const Rec& r, const ghLoadCombination& set, std::initializer_list<int> standards) {
  for (int s : standards) {
    const int c = set.GetColumn(s);
    if (c >= 0 && ghLoadCombinationData::Present(r.Coe(c))) return 1;
  }
  return 0;
}

// Scheme 2: the first present factor of a kind list's cases that meet a condition.
template <class Rec, class Cond>
int AnyOfKind(const Rec& r, int kind, Cond cond) {
  const ghLDCase::List* l = Cases().GetKindList(kind);
  if (!l) return 0;
  for (const ghLDCaseData* c : *l)
    if (cond(*c) && ghLoadCombinationData::Present(r.Coe(c->m_nLDCase - 1))) return 1;
  return 0;
}
auto Any = [](const ghLDCaseData&) { return true; };

}  // namespace

#define ZAV_PRESENCE(scheme1, scheme2)        \
  switch (m_nColScheme) {                     \
    case 1: return scheme1;                   \
    case 2: return scheme2;                   \
    default: return 0;                        \
  }

int ghLoadCombinationData::HasHorSeis(const ghLoadCombination* set) const {
  ZAV_PRESENCE(AnyAtColumns(*this, set ? *set : ProjectSet(), {1, 3, 5, 21, 23, 25}), AnyOfKind(*this, 4, Any))
}
int ghLoadCombinationData::HasSeisX(const ghLoadCombination* set) const {
  ZAV_PRESENCE(AnyAtColumns(*this, set ? *set : ProjectSet(), {1, 3, 5}),
               AnyOfKind(*this, 4, [](const ghLDCaseData& c) { return c.GetLDType(3) == 1; }))
}
int ghLoadCombinationData::HasSeisY(const ghLoadCombination* set) const {
  ZAV_PRESENCE(AnyAtColumns(*this, set ? *set : ProjectSet(), {21, 23, 25}),
               AnyOfKind(*this, 4, [](const ghLDCaseData& c) { return c.GetLDType(3) == 2; }))
}
int ghLoadCombinationData::HasVerSeis(const ghLoadCombination*) const {
  ZAV_PRESENCE(AnyAtColumns(*this, ProjectSet(), {104}), AnyOfKind(*this, 5, Any))
}
int ghLoadCombinationData::HasWind(const ghLoadCombination*) const {
  ZAV_PRESENCE(AnyAtColumns(*this, ProjectSet(), {41, 44, 51, 54}), AnyOfKind(*this, 3, Any))
}
int ghLoadCombinationData::HasWindX() const {
  ZAV_PRESENCE(AnyAtColumns(*this, ProjectSet(), {41, 44}),
               AnyOfKind(*this, 3, [](const ghLDCaseData& c) { return c.GetLDType(1) == 1; }))
}
int ghLoadCombinationData::HasWindY() const {
  ZAV_PRESENCE(AnyAtColumns(*this, ProjectSet(), {51, 54}),
               AnyOfKind(*this, 3, [](const ghLDCaseData& c) { return c.GetLDType(1) == 2; }))
}
int ghLoadCombinationData::HasTemp() const { ZAV_PRESENCE(AnyAtColumns(*this, ProjectSet(), {106}), AnyOfKind(*this, 8, Any)) }
int ghLoadCombinationData::HasCrane() const { ZAV_PRESENCE(AnyAtColumns(*this, ProjectSet(), {120}), AnyOfKind(*this, 7, Any)) }
int ghLoadCombinationData::HasBeamCrane() const {
  ZAV_PRESENCE(0, AnyOfKind(*this, 7, [](const ghLDCaseData& c) { return c.IsBeamCrane() != 0; }))
}
int ghLoadCombinationData::HasColCrane() const {
  ZAV_PRESENCE(0, AnyOfKind(*this, 7, [](const ghLDCaseData& c) { return c.IsColCrane() != 0; }))
}
int ghLoadCombinationData::HasAir(const ghLoadCombination*) const {
  ZAV_PRESENCE(AnyAtColumns(*this, ProjectSet(), {105}), AnyOfKind(*this, 6, Any))
}
#undef ZAV_PRESENCE

void ghLoadCombinationData::UpdateSeisKind(const ghLoadCombination* set) {
  const int h = HasHorSeis(set), v = HasVerSeis(), a = HasAir();
  m_nSeisKind = a ? 5 : v ? (h ? 3 : 4) : h ? 2 : 1;
}

// ---- design-value tests ----

namespace {

enum Test { kDeadDominated, kDeadUnfav, kDeadFav, kLive, kWind, kSeis };

float Gama0(const ghLoadCombCoe* coe) { return coe ? coe->m2 : ghCurSPre().m_fImportance; }

// The design value a factor of case R must match, false for a dash.
bool Target(Test t, int cls, int kind, const ghLDCaseData& R, const ghLoadCombCoe* coe, double& T) {
  using F = ghLDCaseData;
  const float* c = R.m_fFactors;
  if (cls < 1 || cls > 5 || kind < 2 || kind > 5) return false;
  const bool seis = cls >= 2 && cls <= 4;
  const double g0 = Gama0(coe);
  switch (t) {
    case kDeadDominated:
      if (cls == 1 && kind == 2) return T = 1.35 * g0, true;
      return false;
    case kDeadUnfav:
    case kDeadFav: {
      const bool unf = t == kDeadUnfav;
      if (kind != 2) return T = 1, true;
      T = cls == 1 ? g0 * c[unf ? F::kGama1 : F::kGama2]
                   : seis ? c[unf ? F::kGamaE1 : F::kGamaE2] : c[unf ? F::kGamaA1 : F::kGamaA2];
      return true;
    }
    case kLive:
      if (kind == 5) return false;
      if (kind == 3) return T = 1, true;
      if (kind == 4) return T = c[F::kPsiF], true;
      T = cls == 1 ? c[F::kGama1] * g0 * ghCurSPre().m_fLiveLifeAdjust
                   : seis ? c[F::kPsiE] * c[F::kGamaE1] : c[F::kGamaA1];
      return true;
    case kWind:
      if (kind != 2) return T = 1, true;
      T = cls == 1 ? c[F::kGama1] * g0 * ghCurSPre().m_fWindAmplify
                   : seis ? c[F::kPsiE] * c[F::kGamaE1] * ghCurSPre().m_fWindAmplify : c[F::kGamaA1];
      return true;
    case kSeis:
      if (!seis) return false;
      T = kind == 2 ? c[F::kPsiE] * c[F::kGamaE1] : 1.0;
      return true;
  }
  return false;
}

}  // namespace

// Factor of a standard number by the column scheme; false when the test must answer 0.
static bool FactorOf(const ghLoadCombinationData& r, int standard, float& f) {
  f = 0;
  if (r.m_nColScheme == 1) {
    const int c = ProjectSet().GetColumn(standard);
    if (c >= 0) f = r.Coe(c);
    return true;
  }
  if (r.m_nColScheme == 2) {
    const int n = Cases().GetLDCaseByLDCaseOld(standard);
    if (n == 0) return false;
    f = r.Coe(n - 1);
  }
  return true;
}

static int Single(const ghLoadCombinationData& r, int test, int standard, const ghLoadCombCoe* coe) {
  const ghLDCaseData* R = Cases().GetLDCaseDataByLDCaseOld(standard);
  double T = 0;
  float f = 0;
  if (!R || !Target(static_cast<Test>(test), r.m_nSeisKind, r.m_nKind, *R, coe, T) || !FactorOf(r, standard, f)) return 0;
  return Matches(f, T) ? 1 : 0;
}

template <class Skip>
static int All(const ghLoadCombinationData& r, int test, int kind, const ghLoadCombCoe* coe, Skip skip) {
  const ghLDCase::List* l = Cases().GetKindList(kind);
  if (!l) return 0;
  for (const ghLDCaseData* c : *l) {
    double T = 0;
    if (skip(*c) || !Target(static_cast<Test>(test), r.m_nSeisKind, r.m_nKind, *c, coe, T)) continue;
    if (Matches(r.Coe(c->m_nLDCase - 1), T)) return 1;
  }
  return 0;
}

int ghLoadCombinationData::IsDeadDominated(const ghLoadCombCoe* coe) const { return Single(*this, kDeadDominated, 100, coe); }
int ghLoadCombinationData::IsDeadUnfavourable(const ghLoadCombCoe* coe) const { return Single(*this, kDeadUnfav, 100, coe); }
int ghLoadCombinationData::IsDeadFavourable(const ghLoadCombCoe* coe) const { return Single(*this, kDeadFav, 100, coe); }
int ghLoadCombinationData::IsLiveLeading(const ghLoadCombCoe* coe, int s) const { return Single(*this, kLive, s, coe); }
int ghLoadCombinationData::IsWindLeading(const ghLoadCombCoe* coe, int s) const { return Single(*this, kWind, s, coe); }
int ghLoadCombinationData::IsSeisFull(int s) const { return Single(*this, kSeis, s, nullptr); }

int ghLoadCombinationData::IsDeadDominatedAll(const ghLoadCombCoe* coe) const {
  return All(*this, kDeadDominated, 1, coe, [](const ghLDCaseData&) { return false; });
}
int ghLoadCombinationData::IsDeadUnfavourableAll(const ghLoadCombCoe* coe) const {
  return All(*this, kDeadUnfav, 1, coe, [](const ghLDCaseData&) { return false; });
}
int ghLoadCombinationData::IsLiveLeadingAll(const ghLoadCombCoe* coe, int s) const {
  return All(*this, kLive, 2, coe, [s](const ghLDCaseData& c) {
    return (c.IsPMUser() && c.m_nBaseCase != 101) || (c.m_nLDCaseOld != 0 && c.m_nLDCaseOld != s);
  });
}
// The two skips of the wind and seismic walks: another base of a user case, another standard.
static bool OtherCase(const ghLDCaseData& c, int s) {
  return (c.IsPMUser() && c.m_nBaseCase != s) || (c.m_nLDCaseOld != 0 && c.m_nLDCaseOld != s);
}
int ghLoadCombinationData::IsWindLeadingAll(const ghLoadCombCoe* coe, int s) const {
  return All(*this, kWind, 3, coe, [s](const ghLDCaseData& c) { return OtherCase(c, s); });
}
int ghLoadCombinationData::IsSeisFullAll(int s) const {
  const int kind = (s == 1 || s == 21) ? 4 : s == 104 ? 5 : 0;
  if (!kind) return 0;
  return All(*this, kSeis, kind, nullptr, [s](const ghLDCaseData& c) { return OtherCase(c, s); });
}

// ---- counts, text, comparison ----

int ghLoadCombinationData::CountCasesOfKind(int kind) const {
  const ghLDCase::List* l = Cases().GetKindList(kind);
  if (!l) return 0;
  int n = 0;
  for (const ghLDCaseData* c : *l) n += Present(Coe(c->m_nLDCase - 1)) ? 1 : 0;
  return n;
}

int ghLoadCombinationData::CountCases() const {
  int n = 0;
  for (float f : m_arrCoe) n += Present(f) ? 1 : 0;
  return n;
}

void ghLoadCombinationData::GetText(CString& text) const {
  text.Empty();
  ghLDCase::List cases;
  Cases().GetLDCaseBySort_LDComb(&cases);
  const int lang = ghCurLangKind();
  for (const ghLDCaseData* c : cases) {
    if (!c) continue;
    const CString label = lang == 1 ? c->m_strName : lang == 2 ? c->m_strName_EN : CString();
    const float f = Coe(c->m_nLDCase - 1);
    if (std::fabs(f) < 0.001f) continue;
    const float thousand = f * 1000.0f;
    const bool three = static_cast<int>(thousand) % 10 != 0;
    const wchar_t* sign = f < 0 ? L"-" : L"+";
    CString term;
    if (text.IsEmpty() && f >= 0) term.Format(three ? L"%.3f(%s)" : L"%.2f(%s)", std::fabs(f), label.GetString());
    else term.Format(three ? L"%s%.3f(%s)" : L"%s%.2f(%s)", sign, std::fabs(f), label.GetString());
    text += term;
  }
}

int ghLoadCombinationData::IsSameFactors(const ghLoadCombinationData* o) const {
  if (!o || o->GetCount() != GetCount()) return 0;
  for (int i = 0; i < GetCount(); ++i)
    if (std::fabs(m_arrCoe[i] - o->m_arrCoe[i]) > 0.001f) return 0;
  return 1;
}
