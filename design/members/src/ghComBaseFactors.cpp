// Factors of a member from its grade, the run and the project's load cases.
#include "ghComBase.h"
#include "ghLDCase.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"
#include "ghProData.h"

void ghComBase::SetSeisFactor() {
  m_fSeisCoe = 1.0f;
  if (m_nSeisCalc == 1) {
    switch (m_nSeisGrade) {
      case 70101: m_fSeisCoe = 1.9f; break;
      case 70102: m_fSeisCoe = 1.6f; break;
      case 70103: m_fSeisCoe = 1.3f; break;
      case 70104:
      case 70105: m_fSeisCoe = ghMethod::FloatPara(562); break;
      default: break;
    }
    if (ghMethod::IsDampingCodeMethod() && ghMethod::IsDampingModelRun()) m_fSeisCoe = 1.0f;
  }
  if (IsPerfOrSubModel() || (ghCurCodeKind() == 3 && ghMethod::IntPara(349) == 34901)) m_fSeisCoe = 1.0f;
}

float ghComBase::GetGradeFactor() const {
  if (!IsSpecial()) return 1.0f;
  if (m_nSeisGrade >= 70101 && m_nSeisGrade <= 70103) return 1.2f;
  if (m_nSeisGrade == 70104 || m_nSeisGrade == 70105) return 1.1f;
  return 1.0f;
}

int ghComBase::IsPerfOrSubModel() const {
  return ghMethod::IntPara(1607) == 1 || ghMethod::IsSubModelRun() ? 1 : 0;
}

float ghComBase::GetCurCaseFactor() const {
  const int ldcase = ghCurProData().m_LDCase.GetFireTruckCase();
  if (ldcase == 0) return 1.0f;
  const auto it = m_mapCaseCoe.find(ldcase);
  if (it != m_mapCaseCoe.end()) return it->second;
  const ghLDCaseData* c = ghCurProData().m_LDCase.GetLDCaseData(ldcase);
  return GetLiveReduceCoe(ldcase, c ? c->m_nKind : 0);
}
