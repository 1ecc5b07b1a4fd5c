// Standard forces of one member under one load case, straight from the analysis results.
#include <algorithm>

#include <zavfea.h>

#include "ghDesignRun.h"
#include "ghLDCase.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"
#include "ghProData.h"

namespace {

// Run reader handles of the second case set's tables of the kinds of readers 3 and 9.
constexpr int kHandle3b = 6;
constexpr int kHandle9b = 11;

// The reader holding a case's forces: `raw` takes readers 3 and 9 where the record form takes
// their second-case-set tables.
FeaResultReaderInterface* ReaderOfCase(const ghLDCaseData& c, bool raw) {
  const ghDesignRun& run = DesignRun();
  if (c.IsPMUser() || c.IsFYWY()) return ghMethod::GetFeaReader(1);
  if (c.IsSeisApp()) return ghMethod::GetFeaReader(3);
  if (c.IsSeis() && !c.IsVerSeis()) return raw ? ghMethod::GetFeaReader(3) : run.m_pReader[kHandle3b];
  if (c.IsVerSeis()) return raw ? ghMethod::GetFeaReader(9) : run.m_pReader[kHandle9b];
  if (c.IsWind()) return ghMethod::GetFeaReader(5);
  if (c.IsDead() || c.IsLive()) return ghMethod::GetFeaReader(8);
  return ghMethod::GetFeaReader(1);
}

// Reads the six components per section of a member of a served type; 0 when not read.
int ReadRaw(int type, int member, int ldcase, bool raw, int& sections, double* buffer) {
  const ghLDCaseData* c = ghCurProData().m_LDCase.GetLDCaseData(ldcase);
  if (!c) return 0;
  std::fill(buffer, buffer + 6 * ghMethod::kMaxForceSections, 0.0);
  FeaResultReaderInterface* reader = ReaderOfCase(*c, raw);
  if (!reader) return 0;
  const int ana = c->m_nAnaLDCase;
  switch (type) {
    case 1: case 3: case 5: case 23: {
      const int n = std::min(reader->GetMemberSectionCount(member, ana), ghMethod::kMaxForceSections);
      if (n <= 0 || !reader->GetLineMemberForce(member, ana, n, buffer)) return 0;
      sections = n;
      return 1;
    }
    case 6: case 7: {
      int n = 0;
      const bool ok = type == 6 ? reader->GetWallBeamForce(member, ana, n, buffer)
                                : reader->GetWallColumnForce(member, ana, n, buffer);
      if (!ok || n <= 0) return 0;
      sections = std::min(n, ghMethod::kMaxForceSections);
      return 1;
    }
    default:
      return 0;  // secondary, rib beams and analysis elements: their libraries are not here
  }
}

}  // namespace

int ghMethod::GetComStdForceRaw(int type, int member, int ldcase, int& sections, double* out) {
  double buffer[6 * kMaxForceSections];
  int n = 0;
  if (!out || !ReadRaw(type, member, ldcase, true, n, buffer)) return 0;
  std::copy(buffer, buffer + 6 * n, out);
  sections = n;
  return 1;
}

int ghMethod::GetComStdForce(int type, int member, int ldcase, int& sections, float* out) {
  double buffer[6 * kMaxForceSections];
  int n = 0;
  if (!out || !ReadRaw(type, member, ldcase, false, n, buffer)) return 0;
  // c1..c6 of the reader into Mx, My, Vx, Vy, N, T: beams take Mx as -c6, columns as c6.
  const bool beamLike = type == 1 || type == 6 || type == 10 || type == 12 || type == 23;
  for (int s = 0; s < n; ++s) {
    const double* c = buffer + 6 * s;
    float* r = out + 6 * s;
    r[0] = static_cast<float>(beamLike ? -c[5] : c[5]);
    r[1] = static_cast<float>(c[4]);
    r[2] = static_cast<float>(c[2]);
    r[3] = static_cast<float>(c[1]);
    r[4] = static_cast<float>(c[0]);
    r[5] = static_cast<float>(c[3]);
  }
  sections = n;
  return 1;
}
