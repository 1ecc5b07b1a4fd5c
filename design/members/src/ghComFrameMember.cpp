#include <algorithm>

#include "ghComBeam.h"
#include "ghComColumnFields.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"
#include "ghResultIO.h"

using ghResultIO::Get;
using ghResultIO::Put;

void ghComFrameMember::Write(CFile& f) const {
  WriteBaseVersion(f, ghCurDataVersion());  // the member base's record comes first
  // The seismic grade and the performance targets are in the base's record.
  for (int v : {m_nFloor, m_nTower, m_nNo, m_nWholeNo, m_nId, m_nComKind, m_nSectType, m_nConGrade, m_nSteelKind,
                m_nKZDJGZ, m_nMainBar, m_nHoopBar, m_nPrecast, m_nDesigned})
    Put(f, v);
  const_cast<ghSect&>(m_Sect).Write(f);  // the section's writer is not const
  m_NL.Write(f);
  WriteOwn(f);
}

int ghComFrameMember::Read(CFile& f) {
  m_NL.Clear();
  bool ok = ReadBaseVersion(f, ghCurDataVersion()) == 1;
  for (int* v : {&m_nFloor, &m_nTower, &m_nNo, &m_nWholeNo, &m_nId, &m_nComKind, &m_nSectType, &m_nConGrade,
                 &m_nSteelKind, &m_nKZDJGZ, &m_nMainBar, &m_nHoopBar, &m_nPrecast, &m_nDesigned})
    ok = ok && Get(f, *v);
  ok = ok && m_Sect.Read(f) == 1;
  ok = ok && m_NL.Read(f) == 1;
  ok = ok && ReadOwn(f);
  if (!ok) m_NL.Clear();
  return ok ? 1 : 0;
}

void ghComFrameMember::ReadForces(const std::vector<int>& cases, int caseCount) {
  m_NL.Clear();
  const int sections = SectionCount();
  m_NL.AddLDCases(caseCount, sections);
  std::vector<float> forces(6 * ghMethod::kMaxForceSections);
  for (int c : cases) {
    int n = 0;
    if (ghMethod::GetComStdForce(GetComKindCode(), m_nWholeNo, c, n, forces.data()))
      m_NL.SetLDCaseNL(c, std::min(n, sections), forces.data());
  }
}

float ghComFrameMember::Force(int ldcase, int section, int component) const {
  if (ldcase < 1 || ldcase > m_NL.GetCaseCount() || component < 0 || component >= kComponents) return 0.0f;
  const ghNL::Sections* s = m_NL.m_arrNL[static_cast<std::size_t>(ldcase - 1)].get();
  return s && section >= 0 && section < static_cast<int>(s->size()) ? (*s)[static_cast<std::size_t>(section)].m_fNL[component]
                                                                    : 0.0f;
}

void ghComBeam::WriteOwn(CFile& f) const {
  for (int v : {m_nBeamType, m_nEndSupI, m_nEndSupJ, m_nNodeI, m_nNodeJ, m_nCantilever, m_nRedistBeam, m_nXJKind,
                m_nTransferBeam})
    Put(f, v);
  Put(f, m_fLb);
}

bool ghComBeam::ReadOwn(CFile& f) {
  bool ok = true;
  for (int* v : {&m_nBeamType, &m_nEndSupI, &m_nEndSupJ, &m_nNodeI, &m_nNodeJ, &m_nCantilever, &m_nRedistBeam,
                 &m_nXJKind, &m_nTransferBeam})
    ok = ok && Get(f, *v);
  return ok && Get(f, m_fLb);
}

void ghComColumn::WriteOwn(CFile& f) const {
  for (int v : {m_nColKind, m_nBK, m_nCorner, m_nNodeTop, m_nNodeBottom}) Put(f, v);
  Put(f, m_fLength);
  Put(f, m_fBetaE);
}

bool ghComColumn::ReadOwn(CFile& f) {
  bool ok = true;
  for (int* v : {&m_nColKind, &m_nBK, &m_nCorner, &m_nNodeTop, &m_nNodeBottom}) ok = ok && Get(f, *v);
  return ok && Get(f, m_fLength) && Get(f, m_fBetaE);
}

void ghComFrameMember::CopyFrameMember(const ghComFrameMember& o) {
  if (&o == this) return;
  Copy(o);  // the identity, seismic grade and performance targets with the base
  m_nComKind = o.m_nComKind;
  m_nSectType = o.m_nSectType;
  m_nConGrade = o.m_nConGrade;
  m_nSteelKind = o.m_nSteelKind;
  m_nKZDJGZ = o.m_nKZDJGZ;
  m_nMainBar = o.m_nMainBar;
  m_nHoopBar = o.m_nHoopBar;
  m_nPrecast = o.m_nPrecast;
  m_nDesigned = o.m_nDesigned;
  m_Sect = o.m_Sect;
  m_NL = o.m_NL;
}

void ghComColumn::CopyColumn(const ghComColumn& o) {
  if (&o == this) return;
  CopyFrameMember(o);
  m_nColKind = o.m_nColKind;
  m_nBK = o.m_nBK;
  m_nCorner = o.m_nCorner;
  m_fBetaE = o.m_fBetaE;
  m_nNodeTop = o.m_nNodeTop;
  m_nNodeBottom = o.m_nNodeBottom;
  m_fLength = o.m_fLength;
  m_TopBeams = o.m_TopBeams;
  m_BottomBeams = o.m_BottomBeams;
}
