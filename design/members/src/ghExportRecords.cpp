#include "ghExportRecords.h"

#include <cstddef>

#include "ghLDCaseEnv.h"
#include "ghMethod.h"

// The layouts other modules read.
static_assert(sizeof(ghComAdjustCoe) == 29 * 4 && offsetof(ghComAdjustCoe, m_fXFC) == 7 * 4 &&
              offsetof(ghComAdjustCoe, m_fTF) == 28 * 4);
static_assert(sizeof(ghComPropOut) == 8 && offsetof(ghComPropOut, m_nYFrameNo) == 4);
static_assert(sizeof(ghComReportPara) == 36 && offsetof(ghComReportPara, m_nTitleLevel) == 32);
static_assert(sizeof(ghRVXStren_Con) == 32 && offsetof(ghRVXStren_Con, m_fEc) == 28);
static_assert(sizeof(ghRVXStren_Stl) == 60 && offsetof(ghRVXStren_Stl, m_fThick) == 4 &&
              offsetof(ghRVXStren_Stl, m_fValues) == 8);

void ghComAdjustCoe::InitialData() {
  for (float* f = &m_fJZX; f <= &m_fTF; ++f) *f = 1.0f;
}

void ghComReportPara::InitialData() {
  m_nComType = m_nMat = 1;
  m_nSectPos = 0;
  m_nDsnType = m_nUpDown = 1;
  m_nByColumn = 0;
  m_nDirX = 1;
  m_nByBrace = 0;
  m_nTitleLevel = 3;
}

int ghComReportPara::GetDSNTypeStr(CString& text) const {
  text.Empty();
  const wchar_t* def = nullptr;
  switch (m_nDsnType) {
    case 1: def = L"正截面配筋"; break;
    case 2: def = L"斜截面配筋"; break;
    case 3: def = ghCurCodeKind() != 1 ? L"强度稳定验算" : L"强度验算"; break;
    case 4: def = L"稳定验算"; break;
    case 5: def = L"抗剪强度验算"; break;
    case 6: def = L"节点核芯区"; break;
    default: return 0;
  }
  text = ghMethod::Instance().Tran(L"cominf_content", def);
  return 1;
}
