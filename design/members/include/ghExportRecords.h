// The five value records the library exports: other modules create them, hand them to the
// exported functions to be filled and read their fields directly, so the order and width of the
// fields are part of the interface (checked by static assertions in the .cpp). No virtual
// operations, no owned memory.
#pragma once
#include <afxstr.h>

// The adjustment factors one designed member applies to its forces (29 floats, all 1.0 new).
class ghComAdjustCoe {
 public:
  ghComAdjustCoe() { InitialData(); }
  void Copy(const ghComAdjustCoe& o) { *this = o; }
  void InitialData();

  float m_fJZX, m_fJZY, m_fJZZ, m_fBRC, m_f02VX, m_f02VY, m_fZH, m_fXFC, m_fZPS, m_fZPSeam, m_fOmegaMin, m_fBetaE,
      m_fLiveC, m_fComAmp, m_fWindXPos, m_fWindXNeg, m_fWindYPos, m_fWindYNeg, m_fKZZX, m_fKZZY, m_fKZZN, m_fZCN,
      m_fVCoeX, m_fVCoeY, m_fCQ, m_fEtaM, m_fEtaV, m_fNJ, m_fTF;
};

// The X and Y frames a member belongs to (0: none).
class ghComPropOut {
 public:
  ghComPropOut() { InitialData(); }
  void Copy(const ghComPropOut& o) { *this = o; }
  void InitialData() { m_nXFrameNo = m_nYFrameNo = 0; }

  int m_nXFrameNo, m_nYFrameNo;
};

// One design item of a member report.
class ghComReportPara {
 public:
  ghComReportPara() { InitialData(); }
  void Copy(const ghComReportPara& o) { *this = o; }
  void InitialData();
  // The translated text of the check content (key "cominf_content"); 0 and empty outside 1..6.
  int GetDSNTypeStr(CString& text) const;

  int m_nComType, m_nMat, m_nSectPos, m_nDsnType, m_nUpDown, m_nByColumn, m_nDirX, m_nByBrace, m_nTitleLevel;
};

// Strengths of a concrete grade under the design code (N/mm2); the caller sets m_fGrade.
class ghRVXStren_Con {
 public:
  void Copy(const ghRVXStren_Con& o) { *this = o; }

  float m_fGrade = 0, m_fFc = 0, m_fFt = 0, m_fFck = 0, m_fFtk = 0, m_fFcPerf = 0, m_fFtPerf = 0, m_fEc = 0;
};

// Strengths of a steel grade for a plate thickness; the caller sets the grade code and thickness.
class ghRVXStren_Stl {
 public:
  void Copy(const ghRVXStren_Stl& o) { *this = o; }

  int m_nGrade = 1;
  float m_fThick = 0;
  float m_fValues[13] = {};  // fields 2..14 in order
};
