// The record of one load case of a finite-element result set: its design, standard and analysis
// numbers, kind and source, names, the live-load details of a user-defined live case, and the
// mass, partial and combination factors with which it enters the load combinations. Owned by the
// load-case table ghLDCase; kinds, sources and standard numbers are those of ghLDCaseKinds.h.
#pragma once
#include <afx.h>
#include <afxstr.h>
#include <mfc/file.h>

class ghLDCaseData {
 public:
  // Positions of the eleven factors in m_fFactors (their order in files and in the export).
  enum Factor { kGama1, kGama2, kGamaE1, kGamaE2, kGamaA1, kGamaA2, kPsiC, kPsiE, kPsiA, kPsiF, kPsiQ, kFactors };

  ghLDCaseData() { Reset(); }
  virtual ~ghLDCaseData() = default;
  // Result file, in the layout of the data version (see the .cpp); Read resets first.
  virtual int Write(CFile& f) const;
  virtual int Read(CFile& f);
  void Reset();
  int WriteVersion(CFile& f, int version) const;
  int ReadVersion(CFile& f, int version);

  // ---- predicates (0 or 1) ----
  int IsDead() const { return m_nKind == 1; }
  int IsDeadImperfection() const { return m_nKind == 1 && m_nLDCaseOld >= 319 && m_nLDCaseOld <= 322; }
  int IsPRES() const { return m_nKind == 1 && m_nLDCaseOld == 111; }
  int IsLive() const { return m_nKind == 2; }
  int IsLiveImperfection() const { return m_nKind == 2 && m_nLDCaseOld >= 323 && m_nLDCaseOld <= 326; }
  int IsWind() const { return m_nKind == 3; }
  int IsWindH() const;
  int IsWindT() const;
  int IsSeis() const { return m_nKind == 4 || m_nKind == 5; }
  int IsSeisApp() const;
  int IsMainSeis() const;
  int IsSpectrumSeis() const { return IsMainSeis(); }
  int IsEccSeis() const;
  int IsFYWY() const;
  int IsVerSeis() const { return m_nKind == 5; }
  int IsAir() const { return m_nKind == 6; }
  int IsBeamCrane() const;
  int IsColCrane() const;
  int IsFireTemp() const { return m_nKind == 8 && m_nLDCaseOld == 112; }
  int IsGeneralTemp() const { return m_nKind == 8 && m_nLDCaseOld != 107 && m_nLDCaseOld != 108 && m_nLDCaseOld != 112; }
  int IsOtherTemp() const { return IsGeneralTemp(); }
  int IsPMUser() const { return m_nSource == 2; }
  int IsJC() const { return m_nSource == 3; }
  int IsJCWaterH() const { return m_nSource == 3 && m_strRptName == L"WATERH-JC"; }
  int IsJCWaterL() const { return m_nSource == 3 && m_strRptName == L"WATERL-JC"; }
  int IsLDComb() const { return m_nCombNo != 0; }

  // Direction class: 1 along X, 2 along Y, 3 not directional, 4 not determined.
  int GetLDType(int resultSet) const;
  // Direction angle in degrees.
  double GetAngle(int resultSet) const;
  // Case number of the hollow-slab element model (0: none).
  int IsKXB() const;

  // The factors by position (kGama1 .. kPsiQ).
  float& Coe(int i) { return m_fFactors[i]; }
  float Coe(int i) const { return m_fFactors[i]; }

  int m_nLDCase;      // design number
  int m_nLDCaseOld;   // standard number
  int m_nAnaLDCase;   // analysis number
  int m_nKind;
  CString m_strName;
  CString m_strName_EN;
  CString m_strRptName;  // report label
  int m_nFireTruck;      // user-defined live case of the fire-engine type
  int m_nSource;         // 1 built-in, 2 user-defined, 3 foundation only, 4 construction stage
  int m_nBaseCase;       // standard number a user-defined case stands for
  int m_nCombNo;         // combination number of a combination-type case
  float m_fMassCoe;
  int m_nWallColReduce;
  float m_fWallColReduce;
  int m_nBeamReduce;
  float m_fBeamReduce;
  float m_fSecBeamReduce;
  float m_fFactors[kFactors];
};
