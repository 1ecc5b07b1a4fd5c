#include "ghProData.h"

void ghProData::Clear() {
  m_nModuleState = 0;
  m_ResultFiles.Clear();
  m_SPre.Clear();
  m_LDComb.ClearAllLDComb();
  m_LDCase.Clear();
  m_LDCaseSG.Clear();
}
