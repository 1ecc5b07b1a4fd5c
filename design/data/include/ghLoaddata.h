// One load varying linearly over the height of a basement exterior wall (earth pressure, water
// pressure, civil-defence equivalent static load): five floats, 20 bytes in a result file.
#pragma once
#include <afx.h>
#include <mfc/file.h>

class ghLoaddata {
 public:
  ghLoaddata() = default;
  virtual ~ghLoaddata() = default;
  virtual int Write(CFile& f) const;
  virtual int Read(CFile& f);

  float m_fStartLevel = 0;      // m
  float m_fEndLevel = 0;        // m
  float m_fStartIntensity = 0;  // kN/m2
  float m_fEndIntensity = 0;    // kN/m2
  float m_fFootIntensity = 0;   // at the foot, and in place of the line when the levels coincide

  // The names other callers use.
  float& x1() { return m_fStartLevel; }
  float& x2() { return m_fEndLevel; }
  float& q1() { return m_fStartIntensity; }
  float& q2() { return m_fEndIntensity; }
  float& q3() { return m_fFootIntensity; }
};
