// Combination factors from the parameters and the parameter-driven run modes.
#include <atomic>

#include <zav_spara/zavspara.h>

#include "dsnReport.h"
#include "ghDesignRun.h"
#include "ghLoadCombCoe.h"
#include "ghMethod.h"

namespace {

// The project's copy of a parameter. The copy (the pre-processing parameter copy of the project
// design data) is not built yet: until it is, the copy is the parameter library's value.
int CopyInt(int number) { return ghMethod::IntPara(number); }

}  // namespace

int ghMethod::GetLDCombCoeInf(ghLoadCombCoe* r) {
  if (!r) return 0;
  CString missing;
  auto f = [&](int number) {
    const VARIANT* v = zavGetSPara(number);
    if (!v || v->vt != VT_R4) missing.AppendFormat(L" %d", number);
    return GetFloatVariant(v);
  };
  r->m1 = IntPara(973);
  r->m2 = f(901);
  r->m3 = r->m11 = f(902);
  r->m4 = f(971);
  r->m5 = r->m9 = r->m10 = r->m12 = f(903);
  r->m6 = f(906);
  r->m7 = f(909);
  r->m8 = f(910);
  r->m13 = 1.0f;
  r->m14 = f(1614);
  r->m15 = r->m19 = f(904);
  r->m16 = f(907);
  r->m17 = f(916);
  r->m18 = f(930);
  r->m20 = f(917);
  r->m21 = f(905);
  r->m22 = f(913);
  r->m23 = f(309);
  r->m24 = 0.2f;
  r->m25 = f(914);
  r->m26 = f(918);
  r->m27 = r->m31 = f(928);
  r->m28 = f(933);
  r->m29 = f(934);
  r->m30 = f(931);
  r->m32 = r->m36 = f(929);
  r->m33 = 0.0f;
  r->m34 = f(935);
  r->m35 = f(932);
  r->m37 = r->m38 = IntPara(601) != 60101 ? 1 : 0;
  r->m39 = IntPara(603) != 60301 ? 1 : 0;
  const int p604 = IntPara(604);
  r->m40 = p604 != 60401 ? 1 : 0;
  r->m41 = p604 == 60403 || p604 == 60404 || p604 == 60405 || p604 == 60406 ? 1 : 0;
  r->m42 = IntPara(623) == 1 ? 1 : 0;
  r->m43 = IntPara(113) == 1 || IntPara(2001) == 1 ? 1 : 0;
  r->m44 = IntPara(617) == 1 ? 1 : 0;
  r->m45 = IntPara(908) == 1 ? 1 : 0;
  r->m46 = IntPara(911) == 1 ? 1 : 0;
  r->m47 = f(2002);
  // Every factor formed from a missing parameter becomes 0: say which.
  if (!missing.IsEmpty()) dsnReport(dsnLog::kWarn, L"combination factors: missing parameters" + missing + L" read as 0");
  return 1;
}

int ghMethod::IsBiDirSeis() {
  const ghDesignRun& run = DesignRun();
  if (run.m_Env.m_nFlag == 1 && run.m_Env.m_nCur != 0) {
    switch (run.m_Env.m_nCur) {
      case 1: return CopyInt(2238) != 0 ? 1 : 0;
      case 2: return CopyInt(2248) != 0 ? 1 : 0;
      case 3: return CopyInt(2268) != 0 ? 1 : 0;
      case 4: return CopyInt(2278) != 0 ? 1 : 0;
      default: return 1;
    }
  }
  if (run.m_Iso.m_nFlag == 1 && run.m_Iso.m_nCur != 0) {
    switch (run.m_Iso.m_nCur) {
      case 3: return CopyInt(2568) != 0 ? 1 : 0;
      case 4: return CopyInt(2578) != 0 ? 1 : 0;
      default: return 1;
    }
  }
  return IntPara(307);
}

int ghMethod::IsHighRiseCode() {
  const int code = CopyInt(102);
  return code == 10202 || code == 10207 ? 1 : 0;
}

float ghMethod::GetVornaWindRatio() {
  if (!IsVornaHost()) return 1.0f;
  // The photovoltaic-support module (zavVornaWindInfo) is not part of this system.
  static std::atomic<bool> said{false};
  if (!said.exchange(true)) dsnNotAvailable(L"photovoltaic-support wind values (zavVornaWindInfo)");
  return 1.0f;
}
