// The load-combination factor record of a project or member: 48 four-byte members m1..m48 in
// declaration order (m1, m37..m46 and m48 ints, the others floats) with their defaults, filled
// from the analysis parameters by ghMethod::GetLDCombCoeInf (every field but m48). m2 is the
// importance factor, m21 the live design-life factor, m22 the wind amplification, m48 the
// fire-check state. Result-file layout by data version in the .cpp (m20 is never stored).
#pragma once
#include <afx.h>
#include <mfc/file.h>

class ghLoadCombCoe {
 public:
  virtual ~ghLoadCombCoe() = default;
  virtual int Write(CFile& f) const;
  // Does not reset: a field the version lacks keeps its value.
  virtual int Read(CFile& f);
  int WriteVersion(CFile& f, int version) const;
  int ReadVersion(CFile& f, int version);

  int m1 = 1;
  float m2 = 1.0f, m3 = 1.2f, m4 = 1.2f, m5 = 1.4f, m6 = 1.4f, m7 = 1.3f, m8 = 1.3f, m9 = 1.4f, m10 = 1.4f,
        m11 = 1.2f, m12 = 1.4f, m13 = 1.0f, m14 = 1.0f, m15 = 0.7f, m16 = 0.6f, m17 = 0.6f, m18 = 0.7f, m19 = 0.7f,
        m20 = 0.6f, m21 = 1.0f, m22 = 1.0f, m23 = 0.5f, m24 = 0.2f, m25 = 0.3f, m26 = 0.0f, m27 = 0.6f, m28 = 0.4f,
        m29 = 0.5f, m30 = 0.7f, m31 = 0.6f, m32 = 0.5f, m33 = 0.0f, m34 = 0.4f, m35 = 0.6f, m36 = 0.5f;
  int m37 = 1, m38 = 1, m39 = 1, m40 = 1, m41 = 0, m42 = 0, m43 = 0, m44 = 0, m45 = 1, m46 = 1;
  float m47 = 1.0f;
  int m48 = 0;
};

// Performance-based seismic settings of one forming (normal- or oblique-section target).
class ghLoadCombXNSJCoe {
 public:
  virtual ~ghLoadCombXNSJCoe() = default;
  virtual int Write(CFile& f) const;
  // Sets the defaults first.
  virtual int Read(CFile& f);
  int WriteVersion(CFile& f, int version) const;
  int ReadVersion(CFile& f, int version);

  int m_nIsolation = 0;
  int m_nDamping = 0;
  int m_nPerfDesign = 0;
  int m_nPerfTarget = 70501;
  int m_nPerfCode = 160101;
  int m_nDissipating = 0;
};
