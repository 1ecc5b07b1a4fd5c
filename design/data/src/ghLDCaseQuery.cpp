// Queries of the load-case table: cases by sort, the cases of the combinations, names.
#include <algorithm>

#include "ghDesignRun.h"
#include "ghLDCase.h"
#include "ghLDCaseEnv.h"
#include "ghLDCaseKinds.h"

namespace {

bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

}  // namespace

int ghLDCase::GetLDCaseBySort(int sort, std::vector<int>& numbers) const {
  numbers.clear();
  if (sort < 1 || sort > 6) return 0;
  auto take = [&](int kind, auto pred) {
    for (const ghLDCaseData* r : *GetKindList(kind))
      if (pred(*r)) numbers.push_back(r->m_nLDCase);
  };
  auto all = [](const ghLDCaseData&) { return true; };
  if (In(sort, {1, 2, 5, 6})) {
    take(4, [](const ghLDCaseData& r) { return !In(r.m_nLDCaseOld, {2, 4, 6, 7, 22, 24, 26, 27}); });
    for (int kind : {3, 8, 9, 10, 1, 2, 5, 6}) take(kind, all);
  }
  if (In(sort, {1, 5, 6})) take(4, [](const ghLDCaseData& r) { return In(r.m_nLDCaseOld, {2, 4, 6, 22, 24, 26}); });
  auto beamCrane = [](const ghLDCaseData& r) {
    return (r.m_nLDCaseOld >= 141 && r.m_nLDCaseOld <= 144) || (r.m_nLDCaseOld >= 121 && r.m_nLDCaseOld <= 124);
  };
  if (In(sort, {1, 3, 6})) take(7, beamCrane);
  if (In(sort, {1, 4, 6})) take(7, [&](const ghLDCaseData& r) { return !beamCrane(r); });
  if (In(sort, {1, 2, 5, 6}))
    for (int kind : {21, 31, 41, 51}) take(kind, all);
  if (sort == 6)
    numbers.erase(std::remove_if(numbers.begin(), numbers.end(), [&](int n) { return GetLDCaseData(n)->IsJC(); }),
                  numbers.end());
  return static_cast<int>(numbers.size());
}

int ghLDCase::GetLDCaseBySort(int sort, int& count, int* numbers, int capacity) const {
  std::vector<int> v;
  count = GetLDCaseBySort(sort, v);
  if (numbers)
    for (int i = 0; i < count && i < capacity; ++i) numbers[i] = v[i];
  return count;
}

int ghLDCase::GetLDCaseBySortNew(std::vector<int>& numbers, int sort, int bidir, int prescribed, int beamCrane,
                                 int colCrane, int user, int foundation, int comb) const {
  numbers.clear();
  if (sort != 1) return 0;
  for (int kind : {4, 3, 8, 9, 10, 1, 2, 5, 6, 7}) {
    for (const ghLDCaseData* r : *GetKindList(kind)) {
      if ((r->IsPMUser() && !user) || (r->IsJC() && !foundation)) continue;
      if (kind == 4 && (r->m_nLDCaseOld == 7 || r->m_nLDCaseOld == 27) && !bidir) continue;
      if ((kind == 4 || kind == 5) && r->IsSeisApp() && !prescribed) continue;
      if (kind == 7 && ((r->IsBeamCrane() && !beamCrane) || (r->IsColCrane() && !colCrane))) continue;
      numbers.push_back(r->m_nLDCase);
    }
  }
  if (comb)
    for (int kind : {21, 31, 41, 51})
      for (const ghLDCaseData* r : *GetKindList(kind)) numbers.push_back(r->m_nLDCase);
  return static_cast<int>(numbers.size());
}

void ghLDCase::GetLDCaseBySort_LDComb(List* records) const {
  if (!records) return;
  const bool prescribed = DesignRun().m_ParaCtrl.m_nSign_WriteAppNL == 1;
  for (int kind : {1, 2, 3}) records->insert(records->end(), GetKindList(kind)->begin(), GetKindList(kind)->end());
  for (ghLDCaseData* r : *GetKindList(4)) {
    if (In(r->m_nLDCaseOld, {7, 27})) continue;
    if (!prescribed && In(r->m_nLDCaseOld, {2, 4, 6, 22, 24, 26})) continue;
    records->push_back(r);
  }
  for (int kind : {5, 6, 7, 8, 9, 10}) records->insert(records->end(), GetKindList(kind)->begin(), GetKindList(kind)->end());
}

int ghLDCase::GetCombCaseIndex(int combNo) const {
  for (const ghLDCaseData* r : *GetKindList(21))
    if (r->m_nCombNo == combNo) return r->m_nLDCase;
  return 0;
}

int ghLDCase::GetStdCombCaseIndex(int combNo) const {
  for (const ghLDCaseData* r : *GetKindList(31))
    if (r->m_nCombNo == combNo) return r->m_nLDCase;
  return 0;
}

int ghLDCase::GetLDCaseByName(const CString& name) const {
  for (const auto& [number, r] : m_mapData)
    if (r->m_strName == name) return number;
  return 0;
}

int ghLDCase::GetLDCaseByName_EN(const CString& name) const {
  for (const auto& [number, r] : m_mapData)
    if (r->m_strName_EN == name) return number;
  return 0;
}

int ghLDCase::GetLDCaseByNameCur(const CString& name) const {
  switch (ghCurLangKind()) {
    case 1: return GetLDCaseByName(name);
    case 2: return GetLDCaseByName_EN(name);
    default: return 0;
  }
}

void ghLDCase::GetLDCaseName(int ldcase, CString& text) const {
  text.Empty();
  if (const ghLDCaseData* r = GetLDCaseData(ldcase)) text = r->m_strName;
}
void ghLDCase::GetLDCaseName_EN(int ldcase, CString& text) const {
  text.Empty();
  if (const ghLDCaseData* r = GetLDCaseData(ldcase)) text = r->m_strName_EN;
}
void ghLDCase::GetLDCaseRptName(int ldcase, CString& text) const {
  text.Empty();
  if (const ghLDCaseData* r = GetLDCaseData(ldcase)) text = r->m_strRptName;
}

int ghLDCase::GetFireTruckCase() const {
  for (const ghLDCaseData* r : *GetKindList(2))
    if (r->m_nFireTruck) return r->m_nLDCase;
  return 0;
}

void ghLDCase::GetDeadImperfectionCases(List& out) const {
  out.clear();
  for (int s : {319, 320, 321, 322})
    if (ghLDCaseData* r = GetLDCaseDataByLDCaseOld(s)) out.push_back(r);
}
void ghLDCase::GetLiveImperfectionCases(List& out) const {
  out.clear();
  for (int s : {323, 324, 325, 326})
    if (ghLDCaseData* r = GetLDCaseDataByLDCaseOld(s)) out.push_back(r);
}
void ghLDCase::GetFireTempCases(List& out) const {
  out.clear();
  for (ghLDCaseData* r : *GetKindList(8))
    if (r->IsFireTemp()) out.push_back(r);
}
void ghLDCase::GetGeneralTempCases(List& out) const {
  out.clear();
  for (ghLDCaseData* r : *GetKindList(8))
    if (r->IsGeneralTemp()) out.push_back(r);
}

int ghLDCase::HasJCWater() const {
  for (const ghLDCaseData* r : *GetKindList(10))
    if (r->IsJC()) return 1;
  return 0;
}

int ghLDCase::KindHasUserCase(int kind) const {
  const List* l = GetKindList(kind);
  if (!l) return 0;
  for (const ghLDCaseData* r : *l)
    if (r->IsPMUser()) return 1;
  return 0;
}

int ghLDCase::HasUserCase() const {
  for (const auto& [number, r] : m_mapData)
    if (r->IsPMUser()) return 1;
  return 0;
}

void ghLDCase::GetLDCaseExpName(int ldcase, CString& text) const {
  const ghLDCaseData* r = GetLDCaseData(ldcase);
  if (!r) return;
  CString line;
  if (ghLDCaseKinds::ExplanationLine(*r, line)) text = line;
}
