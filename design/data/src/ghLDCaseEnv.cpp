#include "ghLDCaseEnv.h"

#include <cmath>
#include <mutex>

#include <zav_spara/zavspara.h>
#include <zavfea.h>

#include "dsnReport.h"
#include "ghDesignRun.h"
#include "ghFeaData.h"
#include "ghMethod.h"

ghProData& ghCurProData() {
  ghDesignRun& run = DesignRun();
  return run.m_pCurProData ? *run.m_pCurProData : run.m_ProData;
}
const ghParaSPre& ghCurSPre() { return ghCurProData().m_SPre; }
int ghCurDataVersion() { return ghCurProData().m_nVersion; }
int ghCurCodeKind() { return DesignRun().m_ParaCtrl.m_nCodeKind; }
int ghCurLangKind() { return DesignRun().m_Language.m_nKind; }

float ghSParaListFloat(int number, int k, int count) {
  if (k < 1 || k > count) return 0.0f;
  const VARIANT* v = zavGetSPara(number);
  if (!v || v->vt != (VT_ARRAY | VT_R4) || !v->byref) return 0.0f;
  const float* e = static_cast<const float*>(v->byref);
  // Element 0 holds the stored count: never read past it.
  if (k > static_cast<int>(e[0] + 0.5f)) return 0.0f;
  return e[k];
}

double ghAddSeisAngle(int k) { return ghSParaListFloat(316, k, ghMethod::IntPara(315)); }
double ghAddWindAngle(int k) { return ghSParaListFloat(217, k, ghMethod::IntPara(216)); }

bool ghWorstSeisAngle(int resultSet, double& degrees) {
  const auto& sets = DesignRun().m_mapFeaData;
  const auto it = sets.find(resultSet);
  if (it == sets.end() || !it->second) return false;
  for (int slot = 0; slot < ghFeaData::kSlots; ++slot)
    if (FeaResultReaderInterface* r = it->second->Reader(slot)) {
      degrees = r->GetMaxSeismicAngle();
      return true;
    }
  return false;
}

namespace {
std::mutex g_sourceLock;
std::function<std::vector<ghModelLoadCase>()> g_source;
}  // namespace

std::vector<ghModelLoadCase> ghGetModelLoadCases() {
  std::function<std::vector<ghModelLoadCase>()> source;
  {
    std::lock_guard<std::mutex> lock(g_sourceLock);
    source = g_source;
  }
  if (source) return source();
  dsnNotAvailable(L"custom load cases of the model");
  return {};
}

void ghSetModelLoadCaseSource(std::function<std::vector<ghModelLoadCase>()> source) {
  std::lock_guard<std::mutex> lock(g_sourceLock);
  g_source = std::move(source);
}

std::atomic<bool>& ghCaseFactorWarned() {
  static std::atomic<bool> warned{false};
  return warned;
}
