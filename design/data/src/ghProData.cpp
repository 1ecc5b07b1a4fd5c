#include "ghProData.h"

#include "ghMethod.h"

void ghProData::Clear() {
  m_nModuleState = 0;
  m_ResultFiles.Clear();
  m_SPre.Clear();
  m_LDComb.ClearAllLDComb();
  m_LDCase.Clear();
  m_LDCaseSG.Clear();
  m_NLCheck.Clear();
}

CString ghProData::GetPMCheckErrName(int code) {
  CString text;
  ghMethod::GetOverrunStr(code % 1000, text);
  return text;
}
