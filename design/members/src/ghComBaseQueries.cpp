// Small queries of the member base: lists, performance targets, material class, frame
// treatment, and the axial-force tests with the concrete strengths of the section kernel.
#include <algorithm>

#include <membc/Materials.h>
#include <zavSPre.h>

#include "dsnReport.h"
#include "ghComBase.h"
#include "ghExportRecords.h"
#include "ghLDCaseEnv.h"
#include "ghLoadCombinationData.h"
#include "ghMethod.h"

void ghComBase::AdjustCaseNL(ghNL*) { dsnNotAvailable(L"adjustment of the member's case forces"); }
void ghComBase::CombineBiDirSeis(ghNL*) { dsnNotAvailable(L"bidirectional seismic combination of the member's forces"); }
void ghComBase::GetComInfReportPaths(CString& a, CString& b, CString& c, CString& d, CString& e) const {
  a.Empty();
  b.Empty();
  c.Empty();
  d.Empty();
  e.Empty();
  dsnNotAvailable(L"member report paths");
}
int ghComBase::RunComInfReport(CFile&) {
  dsnNotAvailable(L"member report");
  return 0;
}

void ghComBase::TranCoordToLocal(const double m[3][3], const double in[3], double out[3]) const {
  ghMethod::TranCoord(m, in, out, 1);
}
void ghComBase::TranCoordToGlobal(const double m[3][3], const double in[3], double out[3]) const {
  ghMethod::TranCoord(m, in, out, 0);
}

int ghComBase::InIntList(int v) const {
  return std::find(m_arrIntList.begin(), m_arrIntList.end(), v) != m_arrIntList.end() ? 1 : 0;
}

float ghComBase::GetCombinedValue(const ghLoadCombinationData* rec, const float* values) const {
  if (!rec || !values) return 0.0f;
  float sum = 0.0f;
  for (int i = 0; i < rec->GetCount(); ++i) sum += rec->Coe(i) * values[i];
  return sum;
}

int ghComBase::GetPropOut(ghComPropOut* out) const {
  if (!out || !m_pProp) return 0;
  out->InitialData();
  out->m_nXFrameNo = m_pProp->m_nValue1;
  out->m_nYFrameNo = m_pProp->m_nValue2;
  return 1;
}

int ghComBase::GetMatClass() const {
  switch (ghCurCodeKind()) {
    case 1:
      switch (m_nMatClass) {
        case 2: return 1;
        case 1: case 3: case 4: return 2;
        case 7: return 3;
        case 8: return 4;
        default: return 0;
      }
    case 2:
    case 3: return m_nMatClass == 5 ? 1 : 0;
    default: return 0;
  }
}

int ghComBase::IsPerfTarget4(int dir) const {
  if (ghMethod::IntPara(102) != 10208 || ghMethod::IntPara(1607) != 1 || ghMethod::IntPara(1601) != 160104) return 0;
  if (dir == 1) return m_nPerfTarget1 == 70504 ? 1 : 0;
  if (dir == 2) return m_nPerfTarget2 == 70504 ? 1 : 0;
  return 0;
}

int ghComBase::IsFrameTreated() const {
  const int p1018 = ghMethod::IntPara(1018);
  return ghMethod::IntPara(1017) == 1 && m_nFlr <= ghMethod::IntPara(106) && (p1018 == 101801 || p1018 == 101802)
             ? 1
             : 0;
}

int ghComBase::GetStructSystem() const {
  if (IsFrameTreated()) return 10101;
  FP* fp = GetFP();
  if (!fp) {
    dsnNotAvailable(L"structure system without pre-processing data");
    return 0;
  }
  return fp->GetTowerStructSystem(m_nTower);
}

void ghMethod::GetRVXStren_Con(ghRVXStren_Con& rec) {
  const float g = rec.m_fGrade;
  switch (ghCurCodeKind()) {
    case 1: {
      membc::Concrete c;
      if (!membc::ConcreteFor(g, c).ok()) {
        dsnReport(dsnLog::kError, CString(L"concrete strengths: grade outside C15..C80"));
        return;
      }
      rec.m_fFc = static_cast<float>(c.fc);
      rec.m_fFck = static_cast<float>(c.fck);
      rec.m_fFt = static_cast<float>(c.ft);
      rec.m_fFtk = static_cast<float>(c.ftk);
      rec.m_fFcPerf = 0.88f * g;
      rec.m_fFtPerf = c.ft > 0 ? static_cast<float>(0.88 * g * c.ftk / c.ft) : 0.0f;
      rec.m_fEc = static_cast<float>(c.ec);
      return;
    }
    case 2:
    case 3: dsnNotAvailable(L"concrete strengths of the Eurocode and ACI kernels"); return;
    default: return;
  }
}

namespace {

// Design tensile and compressive strengths of a grade; false when they are not available.
bool Strengths(float grade, double& ft, double& fc) {
  if (ghCurCodeKind() == 3) {
    ft = 0.1 * grade;
    fc = grade;
    return grade > 0;
  }
  ghRVXStren_Con rec;
  rec.m_fGrade = grade;
  ghMethod::GetRVXStren_Con(rec);
  ft = rec.m_fFt;
  fc = rec.m_fFc;
  return ft > 0 && fc > 0;
}

}  // namespace

int ghComBase::IsAxialForceIgnorable(float area, float n, float grade) const {
  double ft = 0, fc = 0;
  if (area <= 0 || !Strengths(grade, ft, fc)) return 0;  // not ignored without strengths
  const double s = std::fabs(n) / area;
  if (n > 0.01f) return 1000 * s / ft < kBeamIgnoreAxisCoe + 0.0001 ? 1 : 0;
  if (n < 0.01f) return 1000 * s / fc < ghMethod::FloatPara(730) + 0.0001 ? 1 : 0;
  return 0;
}

int ghComBase::IsAxialTensionIgnorable(float area, float n, float grade) const {
  const int code = ghCurCodeKind();
  if (code == 2 || code == 3) return 0;
  double ft = 0, fc = 0;
  if (area <= 0 || !Strengths(grade, ft, fc)) return 0;
  return 1000 * std::fabs(n) / area / ft < kBeamIgnoreAxisCoe ? 1 : 0;
}
