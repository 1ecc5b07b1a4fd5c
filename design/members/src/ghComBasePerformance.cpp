// Performance targets, seismic-measure codes, rebar display strengths, representative gravity
// forces, the adjustment factors handed to other modules and the portal item text of a member.
#include <MembC.h>

#include <algorithm>

#include "dsnLog.h"
#include "dsnReport.h"
#include "ghComBase.h"
#include "ghExportRecords.h"
#include "ghLDCase.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"
#include "ghProData.h"

namespace {

// Targets of a performance category by the isolation or damping table; false: no change.
bool CategoryTargets(int category, int& t1, int& t2) {
  switch (category) {
    case 1: t1 = t2 = 70503; return true;
    case 2:
    case 3: t1 = 70502, t2 = 70503; return true;
    case 4: t1 = t2 = 70502; return true;
    default: return false;
  }
}

// The third code of the seismic-measure routine.
int SeisMeasureThirdCode() {
  using M = ghMethod;
  const bool iso = M::IntPara(2501) == 1 && M::IntPara(2508) == 1;
  const bool damp = M::IntPara(2584) == 1 && M::IntPara(2585) == 258502;
  return iso || damp ? 160301 : M::IntPara(1603);
}

// The first value of a storey factor list; false (one ERRO line) for an empty list.
bool FirstValue(const std::vector<float>& list, const ghComObject& com, float& value) {
  if (list.empty()) {
    CString text;
    text.Format(L"storey %d tower %d: empty factor list of member %d", com.m_nFlr, com.m_nTower, com.m_nComNo);
    dsnReport(dsnLog::kError, text);
    return false;
  }
  value = list.front();
  return true;
}

}  // namespace

void ghComBase::SetPerfTargets() {
  using M = ghMethod;
  if (M::IsSubModelRun() || M::IsPerfSubRun() || M::IsDampingSubRun()) return;
  const int p1607 = M::IntPara(1607), p1601 = M::IntPara(1601), p1602 = M::IntPara(1602);
  const int p1609 = M::IntPara(1609), k = m_nMatKind;
  if (p1607 == 1 && p1601 != 160101 && p1601 != 160104)
    M::GetXNSJTarget(3, k, m_nPerfCategory, M::IntPara(705), M::IntPara(1608), p1601, p1602, M::IntPara(1603),
                     m_nPerfTarget1, m_nPerfTarget2);
  if ((k == 2 || k == 4 || k == 5 || k == 6) && p1601 == 160103 && M::IntPara(741) == 1 && m_nPerfCategory >= 1 &&
      m_nPerfCategory <= 3) {
    int t = 70502;
    if (p1602 == 160201 || (p1602 == 160202 && m_nPerfCategory > 1)) t = 70503;
    if (p1602 >= 160201 && p1602 <= 160205) m_nPerfTarget1 = m_nPerfTarget2 = t;
  }
  if (p1607 == 1 && p1609 == 1 && (k == 2 || k == 6)) m_nPerfTarget1 = m_nPerfTarget2 = 70502;
  if (M::IntPara(2501) == 1 && M::IntPara(2508) == 1) CategoryTargets(m_nPerfCategory2, m_nPerfTarget1, m_nPerfTarget2);
  if (M::IntPara(2584) == 1) {
    const int p2585 = M::IntPara(2585);
    if (p2585 == 258502) CategoryTargets(m_nPerfCategory3, m_nPerfTarget1, m_nPerfTarget2);
    if (p2585 == 258503 && M::IntPara(2581) == 1) m_nPerfTarget1 = m_nPerfTarget2 = 70502;
  }
}

int ghComBase::GetSeisMeasureCode(int first, const int* record, int last) const {
  if (!record) return 0;
  return ghMethod::GetRVXKZZHBase(first, m_nMatKind, *record, last, ghMethod::IntPara(1601), ghMethod::IntPara(1602),
                                  SeisMeasureThirdCode());
}

float ghComBase::GetBarShowStren(int para, int dir, int further) const {
  return ghMethod::GetBarShowStren(para, dir, dir == 2 ? m_nPerfTarget2 : m_nPerfTarget1, further);
}

void ghComBase::GetGravityRepNL(const ghNL* nl, ghNL::Sections* out) const {
  if (!out) return;
  for (ghNLData& d : *out) d.Clear();
  if (!nl) return;
  const ghLDCase& cases = ghCurProData().m_LDCase;
  const auto add = [&](int ldcase, float factor, float divisor) {
    if (ldcase < 1 || ldcase > nl->GetCaseCount() || !nl->m_arrNL[ldcase - 1]) return;
    const ghNL::Sections& s = *nl->m_arrNL[ldcase - 1];
    if (out->size() < s.size()) out->resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
      for (int c = 0; c < 6; ++c) (*out)[i].m_fNL[c] += factor * s[i].m_fNL[c] / divisor;
  };
  if (const ghLDCase::List* dead = cases.GetKindList(1))
    for (const ghLDCaseData* d : *dead)
      if (d) add(d->m_nLDCase, d->m_fMassCoe, 1.0f);
  if (const ghLDCase::List* live = cases.GetKindList(2))
    for (const ghLDCaseData* d : *live) {
      if (!d || d->m_nLDCaseOld == 102 || d->m_nLDCaseOld == 103) continue;
      const float factor = d->m_nLDCaseOld == 101 ? m_fGravLiveCoe : d->m_fMassCoe;
      const float e = GetLiveReduceCoe(d->m_nLDCase, d->m_nKind);
      add(d->m_nLDCase, factor, kKeepLiveReduceInSeis || std::fabs(e) <= 0.001f ? 1.0f : e);
    }
}

int ghComBase::GetAdjustCoe(ghComAdjustCoe* out) const {
  if (!out) return 0;
  out->InitialData();
  const ghProData& pro = ghCurProData();
  if (const auto* r = GetFloorTowerData(pro.m_ShearGravity, m_nFlr, m_nTower)) {
    FirstValue(r->m_arrCoe1, *this, out->m_fJZX);
    FirstValue(r->m_arrCoe2, *this, out->m_fJZY);
  }
  out->m_fJZZ = m_fAdjCoe3;
  if (const auto* r = GetFloorTowerData(pro.m_WeakFlr, m_nFlr, m_nTower)) {
    float x = 0, y = 0;
    if (FirstValue(r->m_arrCoe1, *this, x) && FirstValue(r->m_arrCoe2, *this, y)) out->m_fBRC = std::max(x, y);
  }
  if (const auto* r = GetFloorTowerData(pro.m_FrameWallAdjust, m_nFlr, m_nTower)) {
    FirstValue(r->m_arrCoe1, *this, out->m_f02VX);
    FirstValue(r->m_arrCoe2, *this, out->m_f02VY);
  }
  out->m_fZH = m_fSeisCoe;
  out->m_fXFC = GetCurCaseFactor();
  out->m_fZPSeam = GetGradeFactor();
  out->m_fOmegaMin = ghMethod::FloatPara(1614);
  out->m_fBetaE = m_fCombCoe1614;
  out->m_fLiveC = m_fLiveReduceCoe;
  return 1;
}

CString ghComBase::GetPortalItemText(int i) const {
  if (i <= 0 || GetStructSystem() == 10120) return CString();
  if (ghMethod::GetPortalColPMBZC() == 0) return CString();
  dsnNotAvailable(L"items of the portal-frame standard floor");
  return CString();
}

// ---- member services ----

int ghMethod::GetXNSJTarget(int kind, int matKind, int category, int p705, int p1608, int p1601, int p1602, int p1603,
                            int& target1, int& target2) {
  target1 = target2 = 70501;
  if (p1601 == 160101) {
    target1 = p705;
    target2 = p1608;
  } else if (p1601 == 160102) {
    target1 = target2 = 70502;
  } else if (p1601 == 160103) {
    // The seismic-measure state of each target decides 70503 (state 1) or 70502.
    int* targets[2] = {&target1, &target2};
    for (int t = 0; t < 2; ++t) {
      const int state = GetRVXKZZHBase(kind, matKind, category, t + 1, p1601, p1602, p1603);
      *targets[t] = state == 1 ? 70503 : 70502;
    }
  }
  return target1;
}

int ghMethod::GetPortalColPMBZC() {
  dsnNotAvailable(L"standard floor of the portal-frame columns");
  return 0;
}

void ghMethod::GetRVXStren_Stl(ghRVXStren_Stl* rec) {
  if (!rec) return;
  const auto m = [rec](int k) -> float& { return rec->m_fValues[k - 2]; };  // field k, 2..14
  int grade = rec->m_nGrade;
  steel_plate_strength(&grade, &rec->m_fThick, &m(2), &m(6), &m(7), &m(8), &m(9), &m(10), &m(11), &m(12), &m(13),
                       &m(14));
  const int code = ghCurCodeKind();
  if (code == 2 || code == 3) {
    m(9) = m(6);
    m(10) = m(7);
    m(11) = m(8);
  }
  m(3) = m(5) = m(8);
  m(4) = m(8) / 1.732f;
}
