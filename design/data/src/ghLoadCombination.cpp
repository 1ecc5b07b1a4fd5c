#include "ghLoadCombination.h"

#include <cmath>

#include "ghLDCaseEnv.h"
#include "ghResultIO.h"

// ---- group ----

void ghLoadCombinationGroup::Clear() {
  for (ghLDCombArray* l : Lists()) ghLoadCombination::ClearLDCombArray(l);
}
void ghLoadCombinationGroup::ClearBasicNormal() { ghLoadCombination::ClearLDCombArray(&m_arrBasic); }
void ghLoadCombinationGroup::ClearBasicOblique() { ghLoadCombination::ClearLDCombArray(&m_arrBasic2); }
void ghLoadCombinationGroup::ClearStandard() { ghLoadCombination::ClearLDCombArray(&m_arrStandard); }
void ghLoadCombinationGroup::ClearFrequent() { ghLoadCombination::ClearLDCombArray(&m_arrFrequent); }
void ghLoadCombinationGroup::ClearQuasi() { ghLoadCombination::ClearLDCombArray(&m_arrQuasi); }

void ghLoadCombinationGroup::Copy(const ghLoadCombinationGroup& o) {
  const auto from = o.Lists();
  const auto to = Lists();
  for (size_t i = 0; i < to.size(); ++i) ghLoadCombination::CopyLDCombArray(from[i], to[i]);
}

ghLoadCombinationData* ghLoadCombinationGroup::FindLDCombByNo(const ghLDCombArray& list, int number) {
  const int n = static_cast<int>(list.size());
  if (number > 0 && number <= n && list[number - 1] && list[number - 1]->m_nNo == number) return list[number - 1];
  for (ghLoadCombinationData* r : list)
    if (r && r->m_nNo == number) return r;
  return nullptr;
}

namespace {

void WriteList(CFile& f, const ghLDCombArray& l, int version) {
  ghResultIO::Put(f, static_cast<int>(l.size()));
  for (const ghLoadCombinationData* r : l) r->WriteVersion(f, version);
}

bool ReadList(CFile& f, ghLDCombArray& l, int version) {
  ghLoadCombination::ClearLDCombArray(&l);
  int n = 0;
  // A record holds at least action class, number and count.
  if (!ghResultIO::GetCount(f, n, 3 * sizeof(int))) return false;
  for (int i = 0; i < n; ++i) {
    auto* r = new ghLoadCombinationData();
    if (!r->ReadVersion(f, version)) {
      delete r;
      return false;
    }
    l.push_back(r);
  }
  return true;
}

}  // namespace

int ghLoadCombinationGroup::WriteVersion(CFile& f, int v) const {
  WriteList(f, m_arrBasic, v);
  if (v > 20130826) {
    WriteList(f, m_arrStandard, v);
    WriteList(f, m_arrFrequent, v);
    WriteList(f, m_arrQuasi, v);
  }
  if (v > 20150128) WriteList(f, m_arrBasic2, v);
  return 1;
}

int ghLoadCombinationGroup::ReadVersion(CFile& f, int v) {
  Clear();
  bool ok = ReadList(f, m_arrBasic, v);
  if (ok && v > 20130826) ok = ReadList(f, m_arrStandard, v) && ReadList(f, m_arrFrequent, v) && ReadList(f, m_arrQuasi, v);
  if (ok && v > 20150128) ok = ReadList(f, m_arrBasic2, v);
  if (!ok) Clear();
  return ok ? 1 : 0;
}

int ghLoadCombinationGroup::Write(CFile& f) const { return WriteVersion(f, ghCurDataVersion()); }
int ghLoadCombinationGroup::Read(CFile& f) { return ReadVersion(f, ghCurDataVersion()); }

// ---- set ----

void ghLoadCombination::ClearLDCombArray(ghLDCombArray* list) {
  if (!list) return;
  for (ghLoadCombinationData* r : *list) delete r;
  list->clear();
}

void ghLoadCombination::CopyLDCombArray(const ghLDCombArray* source, ghLDCombArray* target) {
  if (!source || !target || source == target) return;
  ClearLDCombArray(target);
  for (const ghLoadCombinationData* r : *source)
    if (r) target->push_back(new ghLoadCombinationData(*r));
}

void ghLoadCombination::ClearAllLDComb() {
  m_MainGroup.Clear();
  m_CombGroup.Clear();
  m_NLGroup.Clear();
}

void ghLoadCombination::SetLDCaseColumns() {
  const int standards[kColumns] = {100, 101, 41, 44, 51, 54, 1, 21, 104, 105, 106, 120, 109, 110};
  for (int c = 0; c < kColumns; ++c) m_arrLDCaseCol[standards[c]] = c;
  m_nColCount = kColumns;
}

const ghLDCombArray* ghLoadCombination::List(int group, int index) const {
  const ghLoadCombinationGroup* g = group == 1 ? &m_MainGroup : group == 3 ? &m_CombGroup : nullptr;
  if (!g || index < 0 || index > 4) return nullptr;
  return g->Lists()[index];
}

ghLoadCombinationData* ghLoadCombination::Lookup(int index, int number) const {
  return ghLoadCombinationGroup::FindLDCombByNo(*List(HasGroup() ? 3 : 1, index), number);
}

int ghLoadCombination::HasNonlinearLDComb(int group, int kind, int sub) const {
  int index = -1;
  if (kind == 2) index = sub == 1 ? 0 : sub == 2 ? 1 : -1;
  else if (kind >= 3 && kind <= 5) index = kind - 1;
  const ghLDCombArray* l = index >= 0 ? List(group, index) : nullptr;
  if (!l) return 0;
  for (const ghLoadCombinationData* r : *l)
    if (r && r->m_nLinkNo != 0) return 1;
  return 0;
}

void ghLoadCombination::TidyLDCombArray(ghLDCombArray* list) const {
  if (!list) return;
  ghLDCombArray& l = *list;
  for (size_t i = 0; i < l.size(); ++i) {
    if (!l[i]) continue;
    for (size_t j = i + 1; j < l.size(); ++j) {
      if (!l[j]) continue;
      bool same = true;
      for (int c = 0; c < m_nColCount && same; ++c) same = std::fabs(l[i]->Coe(c) - l[j]->Coe(c)) <= 0.001f;
      if (same) {
        delete l[j];
        l[j] = nullptr;
      }
    }
  }
  ghLDCombArray kept;
  for (ghLoadCombinationData* r : l)
    if (r) kept.push_back(r);
  l.swap(kept);
  int number = 0;
  const int dead = GetColumn(100), live = GetColumn(101), soil = GetColumn(109), water = GetColumn(110);
  for (ghLoadCombinationData* r : l) {
    r->m_nNo = ++number;
    if (soil >= 0 && dead >= 0) r->SetCoe(soil, r->Coe(dead));
    if (water >= 0 && live >= 0) r->SetCoe(water, r->Coe(live));
  }
}

int ghLoadCombination::WriteVersion(CFile& f, int v) const {
  if (v <= 20120911) {
    ghResultIO::Put(f, m_nColCount);
    ghResultIO::Put(f, static_cast<int>(kMapSize));
    for (int c : m_arrLDCaseCol) ghResultIO::Put(f, c);
  }
  m_MainGroup.WriteVersion(f, v);
  if (v >= 20160918 && v <= 20210907) WriteList(f, m_NLGroup.m_arrBasic, v);
  if (v > 20181118) m_CombGroup.WriteVersion(f, v);
  if (v > 20210907) m_NLGroup.WriteVersion(f, v);
  return 1;
}

int ghLoadCombination::ReadVersion(CFile& f, int v) {
  ClearAllLDComb();
  bool ok = true;
  if (v <= 20120911) {
    int count = 0, length = 0;
    ok = ghResultIO::Get(f, count) && ghResultIO::GetCount(f, length, sizeof(int));
    // A stored map longer than ours: its surplus is skipped, never read past the map.
    for (int i = 0; ok && i < length; ++i) {
      int c = 0;
      ok = ghResultIO::Get(f, c);
      if (ok && i < kMapSize) m_arrLDCaseCol[i] = c;
    }
  }
  ok = ok && m_MainGroup.ReadVersion(f, v);
  if (ok && v >= 20160918 && v <= 20210907) ok = ReadList(f, m_NLGroup.m_arrBasic, v);
  if (ok && v > 20181118) ok = m_CombGroup.ReadVersion(f, v);
  if (ok && v > 20210907) ok = m_NLGroup.ReadVersion(f, v);
  if (!ok) ClearAllLDComb();
  SetLDCaseColumns();
  return ok ? 1 : 0;
}

int ghLoadCombination::Write(CFile& f) const { return WriteVersion(f, ghCurDataVersion()); }
int ghLoadCombination::Read(CFile& f) { return ReadVersion(f, ghCurDataVersion()); }
