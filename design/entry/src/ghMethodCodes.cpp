// Codes and strengths that the section kernel's callers pass: bar kinds, seismic grade numbers,
// the seismic combination code and the displayed bar strengths.
#include <MembC.h>

#include "ghDesignRun.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"

namespace {

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The characteristic strength of a rebar grade from the kernel.
float CharacteristicStrength(int grade) {
  int kind = ghMethod::GetRVXBarKind(grade);
  float fy = 0, fyk = 0, es = 0;
  steel_strength(&kind, &fy, &fyk, &es);
  return fyk;
}

}  // namespace

int ghMethod::GetRVXBarKind(int grade) {
  switch (grade) {
    case 81101: return 1;
    case 81102: return 12;
    case 81103: return 2;
    case 81104: return 3;
    case 81105: return 13;
    case 81106: return 11;
    case 81107: case 81109: return 14;
    case 81108: return 15;
    case 81110: return 16;
    case 81152: return 31;
    case 81153: return 32;
    case 81154: return 33;
    case 81175: return 41;
    case 81176: return 42;
    case 81177: return 43;
    default: return 0;
  }
}

int ghMethod::GetRVXKZDJ(int grade) {
  switch (grade) {
    case 70101: return 0;
    case 70102: return IntPara(302) == 30206 ? 0 : 1;
    case 70103: return 2;
    case 70104: return 3;
    case 70105: return 4;
    default: return 5;
  }
}

int ghMethod::GetRVXKZZHBase(int type, int memberClass, int kind, int target, int basis, int level, int quake) {
  int v = kind == 2 || kind == 3 ? 1 : kind == 5 ? 2 : kind == 4 ? 4 : 0;
  const bool seismic = kind == 2 || kind == 3 || kind == 4;
  const bool q1 = quake == 160301, q2 = quake == 160302;
  if (IntPara(1607) == 1 && seismic) {
    if (basis == 160101 && target == 70502) {
      if (q1) v = 3;
      if (q2) v = 5;
    } else if (basis == 160103 || basis == 160102) {
      const int small = basis == 160103 ? 121 : 21, large = basis == 160103 ? 132 : 32;
      if (q1 && In(level, 160201, 160204)) v = small + (level - 160201);
      if (q2 && In(level, 160202, 160205)) v = large + (level - 160202);
    } else if (basis == 160104 && target == 70502 && (q1 || q2)) {
      v = 3;
    }
    if (IntPara(1609) == 1 && (type == 1 || type == 3 || type == 5) && (memberClass == 2 || memberClass == 6)) {
      const int p1610 = IntPara(1610);
      if (q1) v = p1610 == 161001 ? 221 : p1610 == 161002 ? 222 : 223;
      if (q2) v = p1610 == 161001 ? 231 : 223;
    }
  }
  const auto elastic = [&] {
    if (q1) v = 3;
    if (q2) v = 5;
  };
  if (IntPara(2501) != 0 && IntPara(2508) == 250802 && seismic && target == 70502) elastic();
  const ghSubModelSel& damp = DesignRun().m_Damp;
  const bool dampCode = damp.m_nFlag == 1 && damp.m_nCur == 0 && IsDampingCodeMethod();
  if ((dampCode || (IntPara(2584) == 1 && IntPara(2585) == 258502)) && seismic && target == 70502) elastic();
  return v;
}

float ghMethod::GetBarShowStren(int memberClass, int section, int target, int grade) {
  const float own = FloatPara(grade);
  if (!In(target, 70502, 70504)) target = section == 1 ? IntPara(705) : section == 2 ? IntPara(1608) : target;
  if (ghCurCodeKind() != 1 || IntPara(1607) != 1) return own;
  const int basis = IntPara(1601), level = IntPara(1602), quake = IntPara(1603);
  const bool normalOrOblique = section == 1 || section == 2;
  const float fyk = CharacteristicStrength(grade);
  switch (basis) {
    case 160101: {
      if (!normalOrOblique || target != 70502) return own;
      float v = quake == 160301 ? fyk : quake == 160302 ? 1.25f * fyk : own;
      if (IntPara(2501) == 1 && IntPara(2508) == 250802) v = fyk;
      return v;
    }
    case 160103: {
      const bool main = memberClass == 1, other = memberClass == 2 || memberClass == 3;
      const bool takes = section == 1 ? (main && In(level, 160202, 160205)) || (other && In(level, 160203, 160205))
                         : section == 2 ? (main && In(level, 160203, 160205)) || (other && In(level, 160204, 160205))
                                        : false;
      return takes ? fyk : own;
    }
    case 160102: return fyk;
    case 160104: return normalOrOblique && target == 70502 ? fyk : own;
    default: return own;
  }
}
