#include "ghProData.h"

void ghProData::Clear() {
  m_nModuleState = 0;
  m_ResultFiles.Clear();
  m_SPre.Clear();
  m_nVersion = 0;
  m_ResultFileSet.CloseAllResultFiles();
  m_ResultIndex.Clear();
}
