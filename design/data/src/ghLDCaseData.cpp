#include "ghLDCaseData.h"

#include <cmath>
#include <initializer_list>

#include "ghDesignRun.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"
#include "ghParaSPre.h"
#include "ghResultIO.h"

namespace {

bool In(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (x == v) return true;
  return false;
}
bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

int AddSeisCount() { return ghMethod::IntPara(315); }
int AddWindCount() { return ghMethod::IntPara(216); }

}  // namespace

void ghLDCaseData::Reset() {
  m_nLDCase = m_nLDCaseOld = m_nAnaLDCase = 0;
  m_nKind = 1;
  m_strName.Empty();
  m_strName_EN.Empty();
  m_strRptName.Empty();
  m_nFireTruck = 0;
  m_nSource = 1;
  m_nBaseCase = 100;
  m_nCombNo = 0;
  m_fMassCoe = 0;
  m_nWallColReduce = 0;
  m_fWallColReduce = 1.0f;
  m_nBeamReduce = 0;
  m_fBeamReduce = 1.0f;
  m_fSecBeamReduce = 1.0f;
  for (float& f : m_fFactors) f = 1.0f;
  m_fFactors[kPsiF] = m_fFactors[kPsiQ] = 0.0f;
}

// Layout by data version V: numbers and kind; Chinese name, label; mass factor, wall/column flag;
// V > 20130915 the reduction factors; > 20131018 secondary beam and fire engine; > 20140400
// source and base; > 20140607 English name; > 20160313 the eleven factors; > 20160828 the
// combination number.
int ghLDCaseData::WriteVersion(CFile& f, int v) const {
  using ghResultIO::Put;
  for (int x : {m_nLDCase, m_nLDCaseOld, m_nAnaLDCase, m_nKind}) Put(f, x);
  ghResultIO::WriteString(f, m_strName);
  ghResultIO::WriteString(f, m_strRptName);
  Put(f, m_fMassCoe);
  Put(f, m_nWallColReduce);
  if (v > 20130915) {
    Put(f, m_fWallColReduce);
    Put(f, m_nBeamReduce);
    Put(f, m_fBeamReduce);
  }
  if (v > 20131018) {
    Put(f, m_fSecBeamReduce);
    Put(f, m_nFireTruck);
  }
  if (v > 20140400) {
    Put(f, m_nSource);
    Put(f, m_nBaseCase);
  }
  if (v > 20140607) ghResultIO::WriteString(f, m_strName_EN);
  if (v > 20160313)
    for (float x : m_fFactors) Put(f, x);
  if (v > 20160828) Put(f, m_nCombNo);
  return 1;
}

int ghLDCaseData::ReadVersion(CFile& f, int v) {
  using ghResultIO::Get;
  Reset();
  bool ok = true;
  for (int* x : {&m_nLDCase, &m_nLDCaseOld, &m_nAnaLDCase, &m_nKind}) ok = ok && Get(f, *x);
  ok = ok && ghResultIO::ReadString(f, m_strName) && ghResultIO::ReadString(f, m_strRptName);
  ok = ok && Get(f, m_fMassCoe) && Get(f, m_nWallColReduce);
  if (ok && v > 20130915) ok = Get(f, m_fWallColReduce) && Get(f, m_nBeamReduce) && Get(f, m_fBeamReduce);
  if (ok && v > 20131018) ok = Get(f, m_fSecBeamReduce) && Get(f, m_nFireTruck);
  if (ok && v > 20140400) ok = Get(f, m_nSource) && Get(f, m_nBaseCase);
  if (ok && v > 20140607) ok = ghResultIO::ReadString(f, m_strName_EN);
  if (ok && v > 20160313)
    for (float& x : m_fFactors) ok = ok && Get(f, x);
  if (ok && v > 20160828) ok = Get(f, m_nCombNo);
  return ok ? 1 : 0;
}

int ghLDCaseData::Write(CFile& f) const { return WriteVersion(f, ghCurDataVersion()); }
int ghLDCaseData::Read(CFile& f) { return ReadVersion(f, ghCurDataVersion()); }

int ghLDCaseData::IsWindH() const {
  if (m_nKind != 3) return 0;
  return In(m_nLDCaseOld, {42, 45, 52, 55}) || Between(m_nLDCaseOld, 211, 210 + AddWindCount());
}
int ghLDCaseData::IsWindT() const {
  if (m_nKind != 3) return 0;
  return In(m_nLDCaseOld, {43, 46, 53, 56}) || Between(m_nLDCaseOld, 261, 260 + AddWindCount());
}
int ghLDCaseData::IsSeisApp() const { return IsSeis() && In(m_nLDCaseOld, {2, 4, 6, 22, 24, 26}); }
int ghLDCaseData::IsMainSeis() const {
  const int ns = AddSeisCount();
  return In(m_nLDCaseOld, {1, 8, 21, 28}) || Between(m_nLDCaseOld, 11, 10 + ns) || Between(m_nLDCaseOld, 31, 30 + ns);
}
int ghLDCaseData::IsEccSeis() const { return In(m_nLDCaseOld, {3, 5, 23, 25}); }
int ghLDCaseData::IsFYWY() const { return In(m_nLDCaseOld, {9, 10, 29, 30}); }
int ghLDCaseData::IsBeamCrane() const {
  return m_nKind == 7 && (Between(m_nLDCaseOld, 141, 144) || Between(m_nLDCaseOld, 121, 124));
}
int ghLDCaseData::IsColCrane() const {
  return m_nKind == 7 && (Between(m_nLDCaseOld, 145, 158) || Between(m_nLDCaseOld, 125, 138));
}

namespace {

// 2 when the angle (degrees) lies near Y (pi/4 < a < 3pi/4 or 5pi/4 < a < 7pi/4), else 1;
// `swap` gives the opposite answer.
int ClassByAngle(double degrees, bool swap) {
  const double pi = std::acos(-1.0);
  double a = degrees * pi / 180.0;
  ghMethod::NormalizeAngle(a);
  const bool nearY = (a > pi / 4 && a < 3 * pi / 4) || (a > 5 * pi / 4 && a < 7 * pi / 4);
  return (nearY != swap) ? 2 : 1;
}

}  // namespace

int ghLDCaseData::GetLDType(int resultSet) const {
  const int s = m_nLDCaseOld;
  if (m_nKind == 1 || m_nKind == 2 || (m_nKind >= 5 && m_nKind <= 10)) {
    if (m_nKind == 6 && m_nSource == 2 && DesignRun().m_nHostMode1 == 1 && ghCurSPre().m_nPara2401 == 1) {
      const int d = ghCurSPre().m_nPara2402;
      return d == 240201 ? 1 : d == 240202 ? 2 : 3;
    }
    return 3;
  }
  if (Between(s, 1, 7) || In(s, {41, 43, 44}) || Between(s, 46, 50) || In(s, {52, 55}) || Between(s, 61, 66) ||
      Between(s, 73, 78) || Between(s, 311, 314) || In(m_nBaseCase, {1, 41, 44}))
    return 1;
  if (Between(s, 21, 27) || In(s, {42, 45, 51, 53, 54}) || Between(s, 56, 60) || Between(s, 67, 72) ||
      Between(s, 79, 84) || Between(s, 315, 318) || In(m_nBaseCase, {21, 51, 54}))
    return 2;
  if (s == 8 || s == 28) {
    double angle = 0;
    if (!ghWorstSeisAngle(resultSet, angle)) return 4;
    return ClassByAngle(angle, s == 28);
  }
  const int ns = AddSeisCount(), nw = AddWindCount();
  if (Between(s, 11, 10 + ns)) return ClassByAngle(ghAddSeisAngle(s - 10), false);
  if (Between(s, 31, 30 + ns)) return ClassByAngle(ghAddSeisAngle(s - 30), true);
  if (Between(s, 161, 160 + nw)) return ClassByAngle(ghAddWindAngle(s - 160), false);
  if (Between(s, 211, 210 + nw)) return ClassByAngle(ghAddWindAngle(s - 210), true);
  if (Between(s, 261, 260 + nw)) return ClassByAngle(ghAddWindAngle(s - 260), false);
  return 4;
}

double ghLDCaseData::GetAngle(int resultSet) const {
  const int s = m_nLDCaseOld;
  const double theta = ghCurSPre().m_fForceAngle;
  if (Between(s, 1, 7) || In(s, {41, 43, 47, 48, 52, 55, 61, 62, 63, 73, 74, 75, 311, 312}) || In(m_nBaseCase, {41, 1}))
    return theta;
  if (In(s, {44, 46, 49, 50, 64, 65, 66, 76, 77, 78, 313, 314}) || m_nBaseCase == 44) return theta + 180;
  if (Between(s, 21, 27) || In(s, {42, 45, 51, 53, 57, 58, 67, 68, 69, 79, 80, 81, 315, 316}) ||
      In(m_nBaseCase, {51, 21}))
    return theta + 90;
  if (In(s, {54, 56, 59, 60, 70, 71, 72, 82, 83, 84, 317, 318}) || m_nBaseCase == 54) return theta + 270;
  if (s == 8 || s == 28) {
    double angle = 0;
    return ghWorstSeisAngle(resultSet, angle) ? angle : 0.0;
  }
  const int ns = AddSeisCount(), nw = AddWindCount();
  if (Between(s, 11, 10 + ns)) return ghAddSeisAngle(s - 10);
  if (Between(s, 31, 30 + ns)) return ghAddSeisAngle(s - 30) + 90;
  if (Between(s, 161, 160 + nw)) return ghAddWindAngle(s - 160);
  if (Between(s, 211, 210 + nw)) return ghAddWindAngle(s - 210);
  if (Between(s, 261, 260 + nw)) return ghAddWindAngle(s - 260);
  return 0;
}

int ghLDCaseData::IsKXB() const {
  if (m_nKind != 1 && m_nKind != 2 && m_nKind != 6) return 0;
  if (In(m_nLDCaseOld, {102, 103, 111})) return 0;
  if (m_nSource != 2) return m_nLDCaseOld;
  for (const ghModelLoadCase& c : ghGetModelLoadCases())
    if (c.name == m_strName) return c.number;
  return 0;
}
