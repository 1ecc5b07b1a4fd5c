#include "ghNL.h"

#include <zavSPre.h>
#include <zavSPreMembers.h>

#include "dsnLog.h"
#include "dsnReport.h"
#include "ghLDCaseEnv.h"
#include "ghProData.h"
#include "ghResultIO.h"

using ghResultIO::Get;
using ghResultIO::GetCount;
using ghResultIO::Put;

int ghNLData::Write(CFile& f) const {
  for (float v : m_fNL) Put(f, v);
  return 1;
}

int ghNLData::Read(CFile& f) {
  Clear();
  for (float& v : m_fNL)
    if (!Get(f, v)) return 0;
  return 1;
}

int ghNLPrcData::Write(CFile& f) const {
  ghNLData::Write(f);
  Put(f, m_nLDComb);
  return 1;
}

int ghNLPrcData::Read(CFile& f) { return ghNLData::Read(f) && Get(f, m_nLDComb) ? 1 : 0; }

// ---- ghNL ----

ghNL& ghNL::operator=(const ghNL& o) {
  if (this == &o) return *this;
  Clear();
  for (const auto& c : o.m_arrNL) m_arrNL.push_back(c ? std::make_unique<Sections>(*c) : nullptr);
  return *this;
}

void ghNL::AddLDCases(int cases, int sections) {
  for (int i = 0; i < cases; ++i) m_arrNL.push_back(std::make_unique<Sections>(sections > 0 ? sections : 0));
}

int ghNL::GetLDCaseNL(int ldcase, int& sections, float* out, int capacity) const {
  if (ldcase < 1 || ldcase > GetCaseCount()) return 0;
  const Sections* c = m_arrNL[ldcase - 1].get();
  const int n = c ? static_cast<int>(c->size()) : 0;
  if (n * 6 > capacity || (n > 0 && !out)) {
    dsnLog::Logger::Instance().Log(dsnLog::kError, L"forces of case %d: %d sections do not fit into %d values", ldcase, n,
                                   capacity);
    return 0;
  }
  sections = n;
  for (int s = 0; s < n; ++s)
    for (int k = 0; k < 6; ++k) out[6 * s + k] = (*c)[s].m_fNL[k];
  return 1;
}

int ghNL::SetLDCaseNL(int ldcase, int sections, const float* values) {
  if (ldcase < 1 || ldcase > GetCaseCount()) return 0;
  Sections* c = m_arrNL[ldcase - 1].get();
  const int n = c ? static_cast<int>(c->size()) : 0;
  if (sections > n) return 0;
  for (int s = 0; s < sections; ++s)
    for (int k = 0; k < 6; ++k) (*c)[s].m_fNL[k] = values[6 * s + k];
  return 1;
}

void ghNL::ZeroLDCase(int ldcase) {
  if (ldcase < 1 || ldcase > GetCaseCount() || !m_arrNL[ldcase - 1]) return;
  for (ghNLData& d : *m_arrNL[ldcase - 1]) d.Clear();
}

void ghNL::Add(const ghNL* o) {
  if (!o || o->GetCaseCount() != GetCaseCount()) return;
  for (int i = 0; i < GetCaseCount(); ++i) {
    Sections* a = m_arrNL[i].get();
    const Sections* b = o->m_arrNL[i].get();
    const size_t na = a ? a->size() : 0, nb = b ? b->size() : 0;
    if (na != nb || !a) continue;
    for (size_t s = 0; s < na; ++s)
      for (int k = 0; k < 6; ++k) (*a)[s].m_fNL[k] += (*b)[s].m_fNL[k];
  }
}

void ghNL::Scale(float factor) {
  for (auto& c : m_arrNL)
    if (c)
      for (ghNLData& d : *c)
        for (float& v : d.m_fNL) v *= factor;
}

int ghNL::Write(CFile& f) const {
  Put(f, GetCaseCount());
  for (const auto& c : m_arrNL) {
    Put(f, c ? static_cast<int>(c->size()) : 0);
    if (c)
      for (const ghNLData& d : *c) d.Write(f);
  }
  return 1;
}

int ghNL::Read(CFile& f) { return ReadVersion(f, ghCurDataVersion()); }

int ghNL::ReadVersion(CFile& f, int version) {
  Clear();
  int n = 0;
  if (!GetCount(f, n, sizeof(int))) return 0;
  m_arrNL.resize(n);
  const ghProData& pro = ghCurProData();
  for (int i = 0; i < n; ++i) {
    int sections = 0;
    if (!GetCount(f, sections, 6 * sizeof(float))) {
      Clear();
      return 0;
    }
    auto c = std::make_unique<Sections>(sections);
    for (ghNLData& d : *c)
      if (!d.Read(f)) {
        Clear();
        return 0;
      }
    int target = i;
    if (version < 20130410)
      for (int j = 0; j < static_cast<int>(pro.m_arrOldCasePos.size()); ++j)
        if (pro.m_arrOldCasePos[j] == i) target = pro.m_LDCase.GetLDCaseByLDCaseOld(j);
    if (target >= 0 && target < n) m_arrNL[target] = std::move(c);
  }
  return 1;
}

// ---- ghNLPrc ----

ghNLPrc& ghNLPrc::operator=(const ghNLPrc& o) {
  if (this == &o) return *this;
  Clear();
  for (const auto& [code, v] : o.m_mapNL)
    if (v) m_mapNL[code] = std::make_unique<ghNLPrcData>(*v);
  return *this;
}

int ghNLPrc::Write(CFile& f) const {
  Put(f, static_cast<int>(m_mapNL.size()));
  for (const auto& [code, v] : m_mapNL) {
    if (!v) {
      Put(f, 0);
      continue;
    }
    Put(f, code);
    v->Write(f);
  }
  return 1;
}

int ghNLPrc::Read(CFile& f) {
  Clear();
  int n = 0;
  if (!GetCount(f, n, sizeof(int))) return 0;
  for (int i = 0; i < n; ++i) {
    int code = 0;
    if (!Get(f, code)) return Clear(), 0;
    if (code == 0) continue;
    auto v = std::make_unique<ghNLPrcData>();
    if (!v->Read(f)) return Clear(), 0;
    m_mapNL[code] = std::move(v);
  }
  return 1;
}

// ---- ghNLCheck ----

int ghNLCheckData::Write(CFile& f) const {
  ghResultIO::WriteRecordMap(f, m_mapNL);
  return 1;
}

int ghNLCheckData::Read(CFile& f) {
  Clear();
  if (!ghResultIO::ReadRecordMap(f, m_mapNL)) return Clear(), 0;
  return 1;
}

int ghNLCheck::Write(CFile& f) const {
  ghResultIO::WriteRecordMap(f, m_mapNL);
  return 1;
}

int ghNLCheck::Read(CFile& f) {
  Clear();
  if (!ghResultIO::ReadRecordMap(f, m_mapNL)) return Clear(), 0;
  return 1;
}

int ghNLCheck::GetCheckNL(int key, unsigned long long sub, float out[6]) const {
  for (int k = 0; k < 6; ++k) out[k] = 0;
  const auto a = m_mapNL.find(key);
  if (a == m_mapNL.end() || !a->second) return 0;
  const auto b = a->second->m_mapNL.find(sub);
  if (b == a->second->m_mapNL.end() || !b->second) return 0;
  for (int k = 0; k < 6; ++k) out[k] = b->second->m_fNL[k];
  return 1;
}

int ghNLCheck::SetCheckNL(int key, unsigned long long sub, const float values[6]) {
  auto& data = m_mapNL[key];
  if (!data) data = std::make_unique<ghNLCheckData>();
  auto& nl = data->m_mapNL[sub];
  if (!nl) nl = std::make_unique<ghNLData>();
  for (int k = 0; k < 6; ++k) nl->m_fNL[k] = values[k];
  return 1;
}

// ---- end points ----

void GetAnaComEndPoints(double p1[2], double p2[2], int member, int kind) {
  p1[0] = p1[1] = p2[0] = p2[1] = 0;
  FP* fp = GetFP();
  if (!fp) return;
  int first = 0, second = 0;
  if (kind == 1) {
    fp->GetBeamNodes(member, first, second);
  } else if (kind == 6) {
    int* nodes = nullptr;  // the first and the last node of a wall beam's list
    const int n = fp->GetMemberNodes(SPreWallBeam, member, nodes);
    if (n < 2) return;
    first = nodes[0];
    second = nodes[n - 1];
  } else {
    return;
  }
  if (first == 0 || second == 0) return;
  double z = 0;
  fp->GetNodeCoord(first, p1[0], p1[1], z);
  fp->GetNodeCoord(second, p2[0], p2[1], z);
}
