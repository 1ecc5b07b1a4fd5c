#include "DesignDispatcher.h"

#include <VPropertyProcess.h>
#include <api/PluginExports.h>
#include <api/zavModelApi.h>
#include <DrwData.h>
#include <drwCmdMng.h>
#include <zavSModRel.h>
#include <zavSPre.h>
#include <zavSlabPre.h>
#include <mfc/ui/messages.h>
#include <zavshost.h>

#include "FeaLibraryBinding.h"
#include "ResultsOfModel.h"
#include "RunCommands.h"
#include "SubModels.h"
#include "dsnReport.h"
#include "ghDesignRun.h"
#include "ghMethod.h"

namespace {

dsnLog::Logger& Log() { return dsnLog::Logger::Instance(); }

void ProcessLines(const CString& line) {
  QProcessUI_AddLogStr(L"");
  QProcessUI_AddLogStr(line);
  QProcessUI_AddLogStr(L"");
}

// Step 1: 0 when the dispatcher must end.
bool StateAllowsDesign() {
  int state = 0;
  zavGetModuleDataState(&state);
  CString q;
  if (state <= 999) {
    q.Format(L"建模数据有误，是否继续？(%d)", state);
  } else if (state <= 1999) {
    q.Format(L"建模数据已修改，尚未重新生成计算模型数据，是否继续？(%d)", state);
  } else if (state <= 2999) {
    if (state == 2901) {
      QAfxMessageBox(L"计算数据有误，请重新计算！", MB_OK, 0);
      return false;
    }
    q.Format(L"计算模型已更新，尚未重新计算或计算有误，是否继续？(%d)", state);
  }
  return q.IsEmpty() || QAfxMessageBox(q, MB_YESNO, 0) != IDNO;
}

// The result file of a designed sub-model is reopened so that later queries find its members;
// its member index comes with the result files.
void ReopenMemberResults(ghProData* data) {
  const CString file = ghMethod::JoinPath(ghMethod::AppendTypeFolder(data->m_ResultFiles.m_strFolder, 2), L"dsncompj.data");
  if (_waccess(file.GetString(), 0) == 0) dsnNotAvailable(L"member result index (dsncompj.data)");
}

}  // namespace

void RunSubModelDesignLoop(int kindValue, const CString& base) {
  const SubKind kind = static_cast<SubKind>(kindValue);
  ghDesignRun& run = DesignRun();
  const SubModelPlan plan = PlanSubModels(kind);
  if (!plan.runs) return;
  ghProData* remembered = run.m_pCurProData;
  if (kind == SubKind::FewWall) {
    run.m_nSQKJRunning = 1;
    ghProData* data = ProDataOf(kind, 1);
    run.m_pCurProData = data;
    const CString folder = SubModelFolder(kind, 1, base);
    data->m_ResultFiles.m_strFolder = folder;
    ProcessLines(L"    ----按框架设计----");
    Log().Info(L"    ----按框架设计----");
    if (!folder.IsEmpty()) {
      run.RunDesign();
      data->m_ResultFiles.m_strFolder = folder;
      ReopenMemberResults(data);
    }
    ProcessLines(L"    ----基本模型----");
    Log().Info(L"    ----基本模型----");
    run.m_nSQKJRunning = 0;
    run.m_pCurProData = remembered;
    return;
  }
  ghSubModelSel* sel = SelectionOf(kind);
  const CString header = DesignHeader(kind);
  QProcessUI_AddLogStr(header);
  const int count = static_cast<int>(plan.numbers.size());
  for (int n : plan.numbers) {
    const CString folder = SubModelFolder(kind, n, base);
    if (folder.IsEmpty()) continue;  // refused folder name (logged)
    sel->m_nCur = n;
    ghProData* data = ProDataOf(kind, n);
    run.m_pCurProData = data;
    data->m_ResultFiles.m_strFolder = folder;
    CString line = DesignLine(kind, n, count);
    if (line.IsEmpty()) line = header;
    ProcessLines(line);
    Log().Info(L"%s", line);
    run.RunDesign();
    data->m_ResultFiles.m_strFolder = folder;
    ReopenMemberResults(data);
  }
  ProcessLines(L"    ----整体模型----");
  Log().Info(L"    ----整体模型----");
  sel->m_nCur = 0;
  run.m_pCurProData = remembered;
}

void DesignSubModelsForOptimisation() {
  ghDesignRun& run = DesignRun();
  CString base;
  ghMethod::Instance().GetOptFolder(1, base);
  run.m_nOptRunning = 1;
  for (SubKind kind : {SubKind::Portal, SubKind::Single, SubKind::Env, SubKind::Iso, SubKind::Damp, SubKind::Pool,
                       SubKind::Underground})
    RunSubModelDesignLoop(static_cast<int>(kind), base);
  run.RunOptimisationDesign();
  run.m_nOptRunning = 0;
}

void RunDesignDispatcher() {
  if (!StateAllowsDesign()) return;
  if (ghMethod::IsUnderGroundHost()) {
    if (KRT2ZAVInterface* krt = LoadKRT2ZAVInterface()) {
      if (!krt->IsModelReady()) {
        QAfxMessageBox(L"KRT计算模型未准备好...", MB_OK, 0);
        return;
      }
      if (!krt->ConvertResults()) {
        QAfxMessageBox(L"KRT计算结果转换失败...", MB_OK, 0);
        return;
      }
    }
  }
  ghDesignRun& run = DesignRun();
  ghMethod& m = ghMethod::Instance();
  run.RefreshCodeAndLanguage();
  CString text;
  text.Format(L"%s...", m.Tran(L"dsn_other", L"数据准备"));
  QProcessUI_AddLogStr(text);
  QUpdateProcessUI();
  drwProjectInfo::ClearData();
  drwProjectInfo::LoadProjectInfo(nullptr);
  if (ghMethod::IntPara(1901) == 1) drwProjectInfo::SetUsePrecastModule(1);
  if (ghMethod::IntPara(1801) == 1) {
    // Existing reinforcement of a strengthening project: the detailing data is not part of this
    // system (the detailing project has no floors), so the reading finds nothing to load.
    const int floors = run.m_nCalcFlag == 1 ? ghMethod::IntPara(1110) : drwProjectInfo::NumFloor();
    QProcessUI_SetProcessBar(0, floors, 1);
    QProcessUI_SetPos(0);
    const CString stage = m.Tran(L"dsn_other", L"读取实配钢筋数据");
    QProcessUI_SetStageInfo(stage);
    CString line;
    line.Format(L" %s：", stage);
    QProcessUI_AddLogStr(line);
    const CString merge = CommandFunc::GetDrawSet(L"DrawSet_Col.CSV", L"COLXJ-MEGERBYFLOOR");
    vovRcCntCol::SetMegerByFloor(merge == L"1" || merge == L"是" ? 1 : 0);
    if (drwProjectInfo::LoadOrRegenRcCntColBrace() == 0) {
      drwProjectInfo::InitRcBeamFlrs(0);
      for (int i = 1; i <= floors; ++i) {
        QProcessUI_SetPos(i);
        line.Format(L"    %s %d %s...", m.Tran(L"dsn_other", L"正在读取第"), i, m.Tran(L"dsn_other", L"层"));
        QProcessUI_AddLogStr(line);
        LogProcessMemory(line);
        FormatElapsedTime();
        QUpdateProcessUI();
        drwProjectInfo::FloorAt(i - 1);
      }
    }
  }
  zavRedlyr(0);
  StructureTowerInfo::Init();
  void* relations = nullptr;
  StructModelRelationExport::RelUpFlr(1, &relations);
  GetSubBeamFeaInterface()->Reset();
  GetRibInterface()->Reset();
  run.PrepareRun();
  run.OpenRunLog();
  // Results of another building would be designed as if they were this model's members.
  if (FP* fp = GetFP()) {
    const CString mismatch = FirstMismatchWithModel(*fp);
    if (!mismatch.IsEmpty()) {
      dsnRefuse(L"the analysis results in " + ghMethod::ProjectFolder() + L" are of another building: " + mismatch);
      return;
    }
  }
  run.BindResultSets();
  for (ghSubModelSel* s : {&run.m_Tower, &run.m_Portal, &run.m_Single, &run.m_Env, &run.m_Iso, &run.m_Damp})
    s->m_nFlag = 0;
  run.m_nHasSQKJ = 0;  // the few-wall frame model; the water-pool switch keeps its value
  if (run.m_ParaCtrl.m_nCodeKind == 2) drwProjectInfo::SetCodeFamily(1);
  const CString base = ghMethod::ProjectFolder();
  for (SubKind kind : {SubKind::Tower, SubKind::FewWall, SubKind::Portal, SubKind::Single, SubKind::Env,
                       SubKind::Iso, SubKind::Damp, SubKind::Pool, SubKind::Underground})
    RunSubModelDesignLoop(static_cast<int>(kind), base);
  if (run.m_nCalcFlag == 2) run.m_pCurProData->m_ResultFiles.m_strFolder = run.m_strCalcPath;
  run.RunDesign();
  // Release the sub-models' data kind by kind; the objects stay in their maps.
  const auto clear = [](std::map<int, ghProData*>& map) {
    for (auto& [n, data] : map)
      if (data) data->Clear();
  };
  clear(run.m_Tower.m_mapProData);
  if (run.m_pSQKJProData) run.m_pSQKJProData->Clear();
  for (ghSubModelSel* s : {&run.m_Portal, &run.m_Single, &run.m_Env, &run.m_Iso, &run.m_Damp, &run.m_Pool})
    clear(s->m_mapProData);
}
