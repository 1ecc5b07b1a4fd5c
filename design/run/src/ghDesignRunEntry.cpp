// The run entry: the design of one model or sub-model (ghDesignRun::Run) and of the
// section-optimised model.
#include <DrwData.h>
#include <api/PluginExports.h>
#include <api/ProjectFileExports.h>
#include <mfc/ui/messages.h>
#include <zavSPre.h>
#include <zavshost.h>

#include "dsnLog.h"
#include "dsnReport.h"
#include "ghDesignRun.h"
#include "ghFeaData.h"
#include "ghFloorDrivers.h"
#include "ghMethod.h"
#include "ghRunParts.h"
#include "ghRunSteps.h"

ghRunSteps& ghDesignRun::Steps() {
  if (!m_pSteps) {
    m_pSteps = std::make_shared<ghRunSteps>();
    BindBuiltSteps(*this);
  }
  return *m_pSteps;
}

ghFloorDrivers& ghDesignRun::Drivers() {
  if (!m_pDrivers) m_pDrivers = std::make_shared<ghFloorDrivers>();
  return *m_pDrivers;
}

namespace {

CString Tr(const wchar_t* text) { return ghMethod::Instance().Tran(L"dsn_other", text); }

}  // namespace

CString ghDesignRun::FormRunQuestion() const {
  CString base = Tr(L"计算有误，是否继续");
  CString question;
  question.Format(L" %s?", base.GetString());
  CString out;
  auto number = [&](const wchar_t* label, int n) {
    out.Format(L"%s：%d，%s?", Tr(label).GetString(), n, question.GetString());
    return out;
  };
  auto text = [&](const wchar_t* label, const CString& what) {
    out.Format(L"%s：%s，%s?", Tr(label).GetString(), what.GetString(), question.GetString());
    return out;
  };
  auto plain = [&](const CString& label) {
    out.Format(L"%s，%s?", label.GetString(), question.GetString());
    return out;
  };
  if (m_Tower.m_nFlag == 1 && m_Tower.m_nCur > 0) return number(L"当前塔号", m_Tower.m_nCur);
  if (m_nSQKJRunning == 1) return plain(Tr(L"当前模型为少墙框架模型"));
  if (m_Portal.m_nFlag == 1 && m_Portal.m_nCur > 0) return number(L"当前门刚单榀模型号", m_Portal.m_nCur);
  if (m_Single.m_nFlag == 1 && m_Single.m_nCur > 0) return number(L"当前单榀模型号", m_Single.m_nCur);
  if (m_Env.m_nFlag == 1 && m_Env.m_nCur > 0)
    return text(L"当前包络设计子模型", ghMethod::GetXNSJBLStrByNo(m_Env.m_nCur));
  if (m_Iso.m_nFlag == 1 && m_Iso.m_nCur > 0)
    return text(L"当前隔震设计子模型", ghMethod::GetXNSJGZStrByNo(m_Iso.m_nCur));
  if (m_Damp.m_nFlag == 1 && m_Damp.m_nCur > 0)
    return text(L"当前减震设计子模型", ghMethod::GetXNSJGZStrByNo(m_Damp.m_nCur));
  if (m_Pool.m_nFlag == 1 && m_Pool.m_nCur > 0) return plain(Tr(L"当前模型为水池线性模型"));
  if (m_Linear.m_nFlag == 1 && m_Linear.m_nCur > 0) {
    CString label;
    if (ghMethod::IsUnderGroundHost()) label = Tr(L"当前模型为KRT线性模型");
    if (ghMethod::IsSubwayHost()) label = Tr(L"当前模型为地铁线性模型");
    return plain(label);
  }
  return question;
}

ghDesignRun::ModelSelection ghDesignRun::SelectedModel() const {
  if (m_nCalcFlag == 2) return {1, 0, 0};
  if (m_nSQKJRunning == 1) return {2, 0, 0};
  for (const ghSubModelSel* s : {&m_Tower, &m_Portal, &m_Single})
    if (s->m_nFlag == 1 && s->m_nCur > 0) return {3, s->m_nCur, 0};
  if (m_Env.m_nFlag == 1 && m_Env.m_nCur > 0) {
    const int n = m_Env.m_nCur;
    return {4, n == 1 || n == 2 ? 1 : 2, n - 1 == 0 || n - 1 == 2 ? 2 : 1};
  }
  if (m_Iso.m_nFlag == 1 && m_Iso.m_nCur > 0) {
    const int n = m_Iso.m_nCur;
    if (n == 11) return {4, 0, 1};
    return n == 3 ? ModelSelection{4, 2, 2} : ModelSelection{4, 2, 1};
  }
  if (m_Damp.m_nCur > 0 && m_Damp.m_nFlag == 1) return {4, 0, 2};
  if ((m_Pool.m_nFlag == 1 && m_Pool.m_nCur > 0) || (m_Linear.m_nFlag == 1 && m_Linear.m_nCur > 0)) return {5, 0, 0};
  return {};
}

namespace {

// The whole model: no sub-model selected (a kind's switch may stay on after its loop; its
// current number is then 0), and the whole-model project data current.
bool IsWholeModel(const ghDesignRun& r) {
  for (const ghSubModelSel* s : {&r.m_Tower, &r.m_Portal, &r.m_Single, &r.m_Env, &r.m_Iso, &r.m_Damp, &r.m_Pool, &r.m_Linear})
    if (s->m_nFlag == 1 && s->m_nCur > 0) return false;
  return r.m_nSQKJRunning == 0 && r.m_nOptRunning == 0 && r.m_pCurProData == &r.m_ProData;
}

// The script user state is 1 while the run works and 0 on every way out of it.
struct ScriptUserState {
  bool script = IsRunScript();
  ScriptUserState() {
    if (script) SetScriptUserState(1);
  }
  ~ScriptUserState() {
    if (script) SetScriptUserState(0);
  }
};

}  // namespace

int PortalStructure() { return ghMethod::IntPara(746) == 1 ? 1 : 0; }

void ghDesignRun::Run() {
  int state = 0;
  zavGetModuleDataState(&state);
  ghProData& p = m_pCurProData ? *m_pCurProData : m_ProData;
  if (state >= 3000 && m_nRunKind != 4 && p.m_nModuleState < 3000) {
    if (QAfxMessageBox(FormRunQuestion(), MB_YESNO, 0) == IDNO) return;
  }
  ScriptUserState scriptState;
  if (m_mapFeaData.empty()) CreateResultReaders();
  if (PortalStructure()) {
    if (ghMethod::IntPara(685) == 1) FPSelectModel(0, 0, 0);
    if (m_Portal.m_nFlag == 1 && m_Portal.m_nCur > 0) FPSelectModel(3, m_Portal.m_nCur, 0);
    drwMGColCalcLen::RegenAllFrameData();
  }
  const ModelSelection selection = SelectedModel();
  FPSelectModel(selection.kind, selection.a, selection.b);
  SetThreadCount();
  p.m_nVersion = ghMemberResultIndex::kVersion;
  CString folder;
  ghMethod::Instance().GetCurProPath(1, folder);
  Steps().ResetCounts();
  if (!OpenMainResults(m_pFeaData, folder)) {
    dsnLog::Logger::Instance().Info(L"    **OpenResultReaders failed");
    // Nothing was designed: a failure, not a quiet end, since the results come from outside.
    dsnRefuse(L"no analysis results in " + folder + L": the design reads the results an outside solver wrote");
    return;
  }
  OpenCombSeisResults(m_pFeaDataCombSeis, folder);
  DesignBuilding();
  m_nRunFinished = 1;
  // The edge-member pass runs before the state is decided, so that it counts as a step of the run.
  Steps().Call(L"EdgeMemberPass");
  m_LastNotAvailable = Steps().NotAvailable();
  // The model is marked designed only when the whole model was designed and nothing was left
  // out; otherwise the state stays and the log says what was not available.
  if (!IsWholeModel(*this)) {
    dsnLog::Logger::Instance().Info(L"    sub-model designed: module data state unchanged");
  } else if (!m_LastNotAvailable.empty()) {
    dsnLog::Logger::Instance().Info(L"    module data state unchanged: not available:");
    for (const auto& [what, count] : m_LastNotAvailable)
      dsnLog::Logger::Instance().Info(L"      %s (%d)", what.c_str(), count);
    dsnReport(dsnLog::kWarn, L"design incomplete: module data state unchanged");
  } else {
    dsnLog::Logger::Instance().Info(L"zavSetModuleDataState");
    zavSetModuleDataState(3500);
    if (m_nRunKind == 3) zavSetModuleDataState(3501);
    zavJzbzc(0, 0);
    dsnLog::Logger::Instance().Info(L"zavSetModuleDataState completed!");
  }
  if (scriptState.script) drwProjectInfo::ClearData();
}

void ghDesignRun::RunOptimisedDesign() {
  const int floor = m_nCurFloor;
  ghFeaData* main = m_pFeaData;
  if (!m_pOptProData) m_pOptProData = new ghProData;
  m_pCurProData = m_pOptProData;
  const auto set = m_mapFeaData.find(3);
  m_pFeaData = set == m_mapFeaData.end() ? nullptr : set->second;
  CString folder;
  ghMethod::Instance().GetOptFolder(1, folder);
  m_pOptProData->m_ResultFileSet.m_strBaseFolder = folder;
  m_pOptProData->m_nVersion = ghMemberResultIndex::kVersion;
  if (OpenMainResults(m_pFeaData, folder)) {
    DesignBuilding();
    m_nRunFinished = 1;
  }
  m_pCurProData = &m_ProData;
  m_nCurFloor = floor;
  m_pFeaData = main;
  m_pOptProData->Clear();
}
