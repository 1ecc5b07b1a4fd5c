#include "ghDriverFrame.h"

#include <algorithm>
#include <mutex>

#include <api/zavModelApi.h>

#include <mfc/ui/messages.h>
#include <zavSPre.h>
#include <zavshost.h>

#include "dsnReport.h"
#include "ghComFrameMember.h"
#include "ghDesignRun.h"
#include "ghLDCase.h"
#include "ghLDCaseEnv.h"
#include "ghProData.h"
#include "ghMethod.h"

int& DebugMemberNo() {
  static int number = 0;
  return number;
}

void ShowDebugStop() {
  // The host's message box and its answer queue are not made for several threads at once.
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  QAfxMessageBox(L"定位到该构件", MB_OK, 0);
}

void LogStep(const wchar_t* text) { dsnLog::Logger::Instance().Info(L"          %s", text); }

double ElemProp(FP& fp, int element, const char* name, double fallback) {
  double v = 0;
  return fp.GetElemProp(element, name, v) ? v : fallback;
}

std::vector<int> StandardForceCases(int& caseCount) {
  const ghLDCase& cases = ghCurProData().m_LDCase;
  std::vector<int> numbers;
  cases.GetLDCaseBySort(1, numbers);
  caseCount = cases.GetCount();
  for (int n : numbers) caseCount = std::max(caseCount, n);
  return numbers;
}

int ModelIndexWithSegment(FP& fp, int element, const wchar_t* word, int segments) {
  const double pm = ElemProp(fp, element, "PMNo");
  if (pm >= 1 && pm <= segments) return static_cast<int>(pm);
  dsnLog::Logger::Instance().Info(L"          %s %d: PMNo %g names no detailing segment (%d): left out", word, element,
                                  pm, segments);
  return 0;
}

void SetModelSection(ghComFrameMember& m, int type, int pm) {
  int* count = nullptr;
  int def = 0;
  if (type == ghSect::kBeam) {
    Beam* first = nullptr;
    zavGetNBeam(&count);
    zavGetBeam(&first);
    if (count && first && pm >= 1 && pm <= *count) def = first[pm - 1].Def;
  } else {
    Colm* first = nullptr;
    zavGetNColm(&count);
    zavGetColm(&first);
    if (count && first && pm >= 1 && pm <= *count) def = first[pm - 1].Def;
  }
  if (def > 0) m.m_Sect.SetFromModelDef(type, def);
}

void ReadMaterialsAndGrades(FP& fp, int element, ghComFrameMember& m) {
  auto i = [&](const char* name) { return static_cast<int>(ElemProp(fp, element, name)); };
  const int g = i("PMMatType");
  m.m_nConGrade = i("ConGrade");
  m.m_nSteelKind = static_cast<int>(ElemProp(fp, element, "SteelKind") + 0.5);
  m.m_nSectType = g == 5 ? 2 : 1;
  if (g > 1000) {
    // A custom material: its type comes from the model's custom materials (not exported yet);
    // the custom-material steel switch makes it steel all the same.
    dsnNotAvailable(L"custom materials of the model (zavGetCustomMatherialById)");
  }
  if (g > 1000 && DesignRun().m_nCustomMatSteel == 1) m.m_nSectType = 2;
  m.m_nComKind = g == 101 ? 6 : g;
  m.m_nKZDJ = i("KZDJ");
  m.m_nKZDJGZ = i("KZDJGZ");
  m.m_nMainBar = i("MainBar");
  m.m_nHoopBar = i("HoopBar");
  PerformanceTargets(fp, element, m.m_nTarget1, m.m_nTarget2);
}

void PerformanceTargets(FP& fp, int element, int& normal, int& inclined) {
  normal = inclined = 70501;
  if (ghMethod::IntPara(1607) == 1) {
    const int method = ghMethod::IntPara(1601);
    const bool major = ghMethod::IntPara(1603) == 160302;
    const int grades[2] = {static_cast<int>(ElemProp(fp, element, major ? "DZZJM" : "ZZZJM")),
                           static_cast<int>(ElemProp(fp, element, major ? "DZXJM" : "ZZXJM"))};
    int* targets[2] = {&normal, &inclined};
    for (int k = 0; k < 2; ++k) {
      const int grade = grades[k];
      if (grade == 0) continue;
      if (method == 160101) *targets[k] = grade == 1 ? 70502 : 70503;
      if (method == 160104) *targets[k] = grade == 1 ? 70502 : grade == 2 ? 70503 : grade == 3 ? 70504 : 70501;
    }
  }
  const ghDesignRun& run = DesignRun();
  if (run.m_Env.m_nFlag == 1 && run.m_Env.m_nCur > 0) {
    normal = inclined = run.m_Env.m_nCur % 2 == 1 ? 70502 : 70503;
  } else if (run.m_Iso.m_nFlag == 1 && (run.m_Iso.m_nCur == 3 || run.m_Iso.m_nCur == 4)) {
    normal = inclined = run.m_Iso.m_nCur == 3 ? 70502 : 70503;
  } else if (run.m_Damp.m_nFlag == 1 && run.m_Damp.m_nCur == 3) {
    normal = inclined = 70501;
  }
}
