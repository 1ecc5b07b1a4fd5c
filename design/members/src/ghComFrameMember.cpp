#include "ghComBeam.h"
#include "ghComColumnFields.h"
#include "ghLDCaseEnv.h"
#include "ghResultIO.h"

#include <zavfea.h>

using ghResultIO::Get;
using ghResultIO::Put;

void ghComFrameMember::Write(CFile& f) const {
  WriteBaseVersion(f, ghCurDataVersion());  // the member base's record comes first
  // The seismic grade and the performance targets are in the base's record.
  for (int v : {m_nFloor, m_nTower, m_nNo, m_nWholeNo, m_nId, m_nComKind, m_nSectType, m_nConGrade, m_nSteelKind,
                m_nKZDJGZ, m_nMainBar, m_nHoopBar, m_nPrecast, m_nDesigned})
    Put(f, v);
  const_cast<ghSect&>(m_Sect).Write(f);  // the section's writer is not const
  Put(f, static_cast<int>(m_NL.size()));
  for (const auto& [ldCase, values] : m_NL) {
    Put(f, ldCase);
    Put(f, static_cast<int>(values.size()));
    for (double v : values) Put(f, v);
  }
  WriteOwn(f);
}

int ghComFrameMember::Read(CFile& f) {
  m_NL.clear();
  bool ok = ReadBaseVersion(f, ghCurDataVersion()) == 1;
  for (int* v : {&m_nFloor, &m_nTower, &m_nNo, &m_nWholeNo, &m_nId, &m_nComKind, &m_nSectType, &m_nConGrade,
                 &m_nSteelKind, &m_nKZDJGZ, &m_nMainBar, &m_nHoopBar, &m_nPrecast, &m_nDesigned})
    ok = ok && Get(f, *v);
  ok = ok && m_Sect.Read(f) == 1;
  int cases = 0;
  ok = ok && ghResultIO::GetCount(f, cases, 2 * sizeof(int));
  for (int i = 0; ok && i < cases; ++i) {
    int ldCase = 0, n = 0;
    ok = Get(f, ldCase) && ghResultIO::GetCount(f, n, sizeof(double));
    std::vector<double> values(static_cast<std::size_t>(ok ? n : 0));
    for (double& v : values) ok = ok && Get(f, v);
    if (ok) m_NL[ldCase] = std::move(values);
  }
  ok = ok && ReadOwn(f);
  if (!ok) m_NL.clear();
  return ok ? 1 : 0;
}

void ghComFrameMember::ReadForces(FeaResultReaderInterface* table, const std::vector<int>& cases) {
  m_NL.clear();
  if (!table) return;
  const int sections = SectionCount();
  for (int c : cases) {
    std::vector<double> forces(static_cast<std::size_t>(sections * kComponents));
    if (table->GetLineMemberForce(m_nWholeNo, c, sections, forces.data())) m_NL[c] = std::move(forces);
  }
}

void ghComBeam::WriteOwn(CFile& f) const {
  for (int v : {m_nBeamType, m_nEndSupI, m_nEndSupJ, m_nNodeI, m_nNodeJ, m_nCantilever, m_nRedistBeam}) Put(f, v);
  Put(f, m_fLb);
}

bool ghComBeam::ReadOwn(CFile& f) {
  bool ok = true;
  for (int* v : {&m_nBeamType, &m_nEndSupI, &m_nEndSupJ, &m_nNodeI, &m_nNodeJ, &m_nCantilever, &m_nRedistBeam})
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
