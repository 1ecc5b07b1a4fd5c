#include "AnalysisStage.h"

#include <unistd.h>

#include <VPropertyProcess.h>
#include <api/PluginExports.h>
#include <api/ProjectFileExports.h>
#include <api/zavModelApi.h>
#include <drwCmdMng.h>
#include <DrwData.h>
#include <win32/codepage.h>
#include <win32/files.h>
#include <winproc.h>
#include <zavfea.h>
#include <mfc/ui/messages.h>
#include <zavshost.h>

#include <zavSlabPre.h>

#include "CombineFile.h"
#include "ghLoadCombCoe.h"
#include "RunCommands.h"
#include "SubModels.h"
#include "dsnReport.h"
#include "ghDesignRun.h"
#include "ghFeaData.h"
#include "ghMethod.h"

namespace {

dsnLog::Logger& Log() { return dsnLog::Logger::Instance(); }

bool AskYes(const CString& text) { return QAfxMessageBox(text, MB_YESNO, 0) != IDNO; }

std::string Ansi(const CString& s) { return zavplat::WideToAnsi(s.GetString()); }

}  // namespace

int StoreJobState(ghProData* data, ghFeaData* set, int code, const CString& question) {
  data->m_nModuleState = code + 3000;
  FeaResultsInterface* fea = set ? set->Results() : nullptr;
  if (code >= 0 || code == -99) return data->m_nModuleState;
  if (code == -50) {
    QAfxMessageBox(L"计算文件已在其它程序中打开，请关闭该程序并重新计算！", MB_OK, 0);
  } else if (AskYes(question)) {
    // The host opens the log with the system's text editor (recorded, never started here).
    dsnReport(dsnLog::kInfo, CString(L"open log: ") + (fea ? CString(fea->GetLogFile()) : CString()));
  }
  if (fea) fea->SetResultState(0);
  return data->m_nModuleState;
}

void RunSubModelJobs(int kindValue, ghFeaData* set, const CString& base) {
  const SubKind kind = static_cast<SubKind>(kindValue);
  FeaResultsInterface* fea = set ? set->Results() : nullptr;
  const int esb = ghMethod::IntPara(660);
  const SubModelPlan plan = PlanSubModels(kind);
  if (!fea || !plan.runs || plan.numbers.empty()) return;
  const bool frames = kind == SubKind::Portal || kind == SubKind::Single;
  if (frames) fea->SetWholeModel(0);
  const int count = static_cast<int>(plan.numbers.size());
  for (int n : plan.numbers) {
    ghProData* data = ProDataOf(kind, n);
    const CString folder = SubModelFolder(kind, n, base);
    if (folder.IsEmpty()) continue;  // refused folder name (logged)
    fea->SetProgressCallback(OnRunProgress);
    fea->OpenFiles("fea.dat", Ansi(folder).c_str());
    fea->SetAnalysisFiles("fea.dat", "fea.dat");
    if (esb == 1) fea->SetAnalysisFiles("fea.dat", "fea_esb.dat");
    const CString line = JobLine(kind, n, count);
    QProcessUI_AddLogStr(L"");
    QProcessUI_AddLogStr(line);
    Log().Info(L"%s", line);
    StoreJobState(data, set, fea->RunAnalysis("fea.dat"), JobQuestion(kind, n, count));
  }
  if (frames) fea->SetWholeModel(1);
  QProcessUI_AddLogStr(L"");
  QProcessUI_AddLogStr(L"    ----整体模型----");
  Log().Info(L"    ----整体模型----");
}

namespace {

// Step 3 of the control file: the project's parameters, the load cases of "fea.dat", the
// combination tables and the combinations of group 1; the cases and the nonlinear group's lists
// go into the control file's inputs.
void PrepareCombinations(ghProData& data, CombineInputs& in) {
  data.m_SPre.LoadFromSPara();
  data.m_LDCase.ReadFeaDat();
  data.m_SPre.LoadLDCombPara(data.m_LDCase);
  ghLoadCombCoe coe;
  ghMethod::GetLDCombCoeInf(&coe);
  data.m_LDComb.FormLDComb(1, &coe);
  in.nonlinear = data.m_LDComb.HasNonlinearLDComb(1, 2, 1) != 0;
  ghLDCase::List cases;
  data.m_LDCase.GetLDCaseBySort_LDComb(&cases);
  for (const ghLDCaseData* c : cases) in.cases.push_back({c->m_nAnaLDCase, c->m_nLDCase});
  const ghLoadCombinationGroup& nl = data.m_LDComb.m_NLGroup;
  const ghLDCombArray* lists[4] = {&nl.m_arrBasic, &nl.m_arrStandard, &nl.m_arrFrequent, &nl.m_arrQuasi};
  for (int i = 0; i < 4; ++i)
    for (const ghLoadCombinationData* r : *lists[i]) {
      CombineEntry e;
      e.present = r != nullptr;
      e.nonlinear = r && r->m_nLinkNo != 0;
      e.number = r ? r->m_nNo : 0;
      if (r) e.factors = r->m_arrCoe;
      in.lists[i].push_back(std::move(e));
    }
}

}  // namespace

int WriteCombineFile(ghProData* data, ghFeaData* set, const CString& folder) {
  if (!data) return 0;
  const int p660 = ghMethod::IntPara(660);
  zavRedlyr(0);
  bool basementMissing = false;
  CombineInputs in = ReadCombineSwitches(folder, basementMissing);
  PrepareCombinations(*data, in);
  if (basementMissing) {
    QAfxMessageBox(L"无基础数据，计算终止!", MB_OK, 0);
    return 0;
  }
  const CString combine = ghMethod::JoinPath(folder, L"combine.dat");
  if (!WriteCombineControlFile(combine, FormCombineText(in, L"fea.dat")))
    dsnReport(dsnLog::kWarn, L"cannot write " + combine);
  if (p660 != 0) {
    const CString esb = ghMethod::JoinPath(folder, L"combine_esb.dat");
    if (!WriteCombineControlFile(esb, FormCombineText(in, L"fea_esb.dat")))
      dsnReport(dsnLog::kWarn, L"cannot write " + esb);
  }
  FeaResultsInterface* fea = set ? set->Results() : nullptr;
  if (!fea) {
    dsnReport(dsnLog::kWarn, L"whole-model job: no result set, nothing run");
    data->m_nModuleState = 3000 - 1;
    return 1;
  }
  fea->SetProgressCallback(OnRunProgress);
  fea->OpenFiles("fea.dat", Ansi(folder).c_str());
  fea->SetAnalysisFiles("fea.dat", "combine.dat");
  if (p660 == 1) fea->SetAnalysisFiles("fea.dat", "combine_esb.dat");
  StoreJobState(data, set, fea->RunAnalysis("fea.dat"), L"整体模型计算时出错，是否打开日志文件？");
  return 1;
}

void RunCompositeBeamJob(ghFeaData* set, const CString& folder) {
  FeaResultsInterface* fea = set ? set->Results() : nullptr;
  const CString file = ghMethod::JoinPath(folder, L"fea_cb.dat");
  if (!fea || _waccess(file.GetString(), 0) != 0) return;
  fea->SetProgressCallback(OnRunProgress);
  fea->OpenFiles("fea_cb.dat", Ansi(folder).c_str());
  fea->SetAnalysisFiles("fea_cb.dat", "fea_cb.dat");
  const int code = fea->RunAnalysis("fea_cb.dat");
  ghProData* data = DesignRun().m_pCurProData;
  // A failed whole-model job must not read as analysed after a good composite-beam job: the
  // lower of the two states stays.
  const int whole = data->m_nModuleState;
  StoreJobState(data, set, code, L"计算组合梁施工荷载内力时出错，是否打开日志文件？");
  if (whole < data->m_nModuleState) data->m_nModuleState = whole;
}

void RunFoundationStiffness(ghFeaData* set, const CString& folder) {
  FeaResultsInterface* fea = set ? set->Results() : nullptr;
  const CString file = ghMethod::JoinPath(folder, L"fea_stiff.dat");
  if (!fea || ghMethod::IntPara(618) != 1 || _waccess(file.GetString(), 0) != 0) return;
  fea->SetDataFile(Ansi(file).c_str());
  fea->RunDataFile(0, 0, 0);
}

SlabCalcPre::SInPara HollowSlabInput(const ghParaCtrl& p) {
  SlabCalcPre::SInPara in{};
  in.meshSize = static_cast<double>(p.m_fKXB_MeshLen);
  in.minusOne = -1;
  in.beamDeform = p.m_nKXB_BeamDef;
  in.calcModel = p.m_nKXB_JSMX;
  in.one64 = 1;
  in.vertStiff = p.m_nKXB_vert;
  in.flags80[3] = 7;
  return in;
}

void ReleaseHollowSlabInput(SlabCalcPre::SInPara& in) {
  delete[] in.result1;
  delete[] in.result2;
  delete[] in.result3;
  in.result1 = in.result2 = in.result3 = nullptr;
  in.count1 = in.minusOne = in.zero48[2] = 0;
}

void CalcHollowSlabs() {
  if (ghMethod::IntPara(645) == 1 && ghMethod::HasKXB() == 1) {
    const int method = ghMethod::IntPara(644);
    if (method == 388977) {
      GetRibInterface()->CalcHollowSlabs();
    } else if (method == 388978) {
      SlabCalcPre::Clear();
      SlabCalcPre::SInPara in = HollowSlabInput(DesignRun().m_ParaCtrl);
      try {
        SlabCalcPre::DoHollowSlabCalc(in);
      } catch (...) {
        ReleaseHollowSlabInput(in);
        in.flags80[2] = 0;
        std::fill(std::begin(in.zero104), std::end(in.zero104), 0);
        throw;
      }
      ReleaseHollowSlabInput(in);
    }
    return;
  }
  GetRibInterface()->NoHollowSlab();
}

void RunAnalysisStage() {
  ghDesignRun& run = DesignRun();
  int state = 0;
  zavGetModuleDataState(&state);
  CString q;
  if (state <= 999) q.Format(L"建模数据有误，是否继续？(%d)", state);
  else if (state <= 1999) q.Format(L"建模数据已修改，尚未重新生成计算模型数据，是否继续？(%d)", state);
  if (!q.IsEmpty() && !AskYes(q)) return;
  run.BindResultSets();
  ghFeaData* set1 = run.m_pFeaData;
  if (!set1 || !set1->Results()) return;
  FeaResultsInterface* fea = set1->Results();
  fea->SetStartTick(run.m_dwStartTick);
  run.m_ParaCtrl.ReadAnalysisIni();
  fea->SetModalMassOption(run.m_ParaCtrl.m_nCal_MassHasBase);
  QProcessUI_AddLogStr(L"计算前数据准备...");
  QUpdateProcessUI();
  run.ReadVersionSettings();
  run.m_ParaCtrl.m_nEdgeTextSwitch = run.m_nEdgeTextSwitch;
  run.m_ParaCtrl.ReadIni();
  Log().Stage(L"计算");
  Log().Info(L"    计算前数据准备...");
  zavSaveExternBlockTable();
  drwProjectInfo::ClearData();
  GraphicFunc::ClearCurrentMdl();
  bool installed = false;
  LPTOP_LEVEL_EXCEPTION_FILTER previous = nullptr;
  if (CommandFunc::IsScriptRunning()) {
    previous = SetUnhandledExceptionFilter(OnScriptCrash);
    installed = true;
    char cwd[1024] = {};
    if (!getcwd(cwd, sizeof cwd)) cwd[0] = 0;
    CommandFunc::RefPrint(CString(cwd), 1);
  }
  run.UnloadResults();
  run.ClearReaders();
  CString folder = ghMethod::ProjectFolder();
  Log().Info(L"    计算...");
  QProcessUI_SetProcessBar(0, 100, 1);
  for (SubKind kind : {SubKind::Tower, SubKind::FewWall, SubKind::Portal, SubKind::Single, SubKind::Env,
                       SubKind::Iso, SubKind::Damp, SubKind::Pool, SubKind::Underground})
    RunSubModelJobs(static_cast<int>(kind), set1, folder);
  if (run.m_nCalcFlag == 2) folder = run.m_strCalcPath;
  if (WriteCombineFile(run.m_pCurProData, set1, folder) == 1) RunCompositeBeamJob(run.m_pFeaDataCombSeis, folder);
  RunFoundationStiffness(set1, folder);
  Log().Info(L"    zavOpenExternBlockTable");
  zavOpenExternBlockTable();
  zavRedlyr(0);
  Log().Info(L"    zavSetModuleDataState");
  zavSetModuleDataState(run.m_pCurProData->m_nModuleState);
  zavJzbzc(0, 0);
  Log().Info(L"    zavSetModuleDataState completed!");
  Log().Info(L"    空心板计算...");
  CalcHollowSlabs();
  run.m_ParaCtrl.WriteAnalysisIni(ghParaCtrl::ProjectIniPath());
  // The previous filter goes back, also when there was none.
  if (installed) SetUnhandledExceptionFilter(previous);
  QForceUpdateProcessUI();
  run.m_dwStartTick2 = GetTickCount();
}

void RunOptimisationAnalysis() {
  ghDesignRun& run = DesignRun();
  run.BindResultSets();
  const auto it = run.m_mapFeaData.find(3);
  ghFeaData* set3 = it == run.m_mapFeaData.end() ? nullptr : it->second;
  if (!set3 || !set3->Results()) return;
  FeaResultsInterface* fea = set3->Results();
  fea->SetStartTick(run.m_dwStartTick);
  fea->SetModalMassOption(run.m_ParaCtrl.m_nCal_MassHasBase);
  QProcessUI_AddLogStr(L"计算前数据准备...");
  QUpdateProcessUI();
  fea->Close();
  CString folder;
  ghMethod::Instance().GetOptFolder(1, folder);
  QProcessUI_SetProcessBar(0, 100, 1);
  for (SubKind kind : {SubKind::Portal, SubKind::Single, SubKind::Env, SubKind::Iso, SubKind::Damp, SubKind::Pool,
                       SubKind::Underground})
    RunSubModelJobs(static_cast<int>(kind), set3, folder);
  if (!run.m_pOptProData) run.m_pOptProData = new ghProData;
  WriteCombineFile(run.m_pOptProData, set3, folder);
  QForceUpdateProcessUI();
  run.m_dwStartTick2 = GetTickCount();
}
