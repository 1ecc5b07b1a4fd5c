// The whole-building sequence: statistics walks, whole-building steps, design passes storey by
// storey from the top, reports and files. Every step goes through the run's step table.
#include <set>

#include <DrwData.h>
#include <api/zavModelApi.h>
#include <VPropertyProcess.h>
#include <zavSPre.h>
#include <zavfea.h>
#include <zavshost.h>

#include "RunCommands.h"
#include "dsnLog.h"
#include "dsnReport.h"
#include "ghDesignRun.h"
#include "ghFeaData.h"
#include "ghFloorDrivers.h"
#include "ghMethod.h"
#include "ghRunParts.h"
#include "ghRunSteps.h"

namespace {

CString Tr(const wchar_t* text) { return ghMethod::Instance().Tran(L"dsn_other", text); }

dsnLog::Logger& Log() { return dsnLog::Logger::Instance(); }

// A line of the process window and the design log ("    %s：" and the like).
void ProcessLine(const CString& line, bool log = true) {
  QProcessUI_AddLogStr(line);
  if (log) Log().Info(L"%s", line.GetString());
}

void StageLine(const wchar_t* text) {
  const CString stage = Tr(text);
  QProcessUI_SetStageInfo(stage);
  CString line;
  line.Format(L" %s：", stage.GetString());
  QProcessUI_AddLogStr(line);
  QProcessUI_SetPos(0);
  Log().Stage(stage.GetString());
}

}  // namespace

// The steps that are built, bound into the run's step table.
void BindBuiltSteps(ghDesignRun& run) {
  ghRunSteps& steps = run.Steps();
  auto drivers = [&run]() -> ghFloorDrivers& { return run.Drivers(); };
  steps.Bind(L"ghDesign_Beam::Read", [=](int c) { drivers().m_Beam.Read(c, drivers().m_Inputs); });
  steps.Bind(L"ghDesign_Column::Read", [=](int c) { drivers().m_Column.Read(c, drivers().m_Inputs); });
  steps.Bind(L"ghDesign_Beam::FormMainMembers", [=](int c) {
    drivers().m_Beam.FormMainMembers(c, drivers().m_Inputs);
  });
  steps.Bind(L"ghDesign_Column::FormMainMembers", [=](int c) {
    drivers().m_Column.FormMainMembers(c, drivers().m_Inputs);
  });
  steps.Bind(L"ghDesign_Column::FormJoints", [=](int) {
    drivers().m_Column.FormJoints(drivers().m_Beam, drivers().m_Inputs);
  });
  steps.Bind(L"ghDesign_Beam::FormDesignData", [=](int) { drivers().m_Beam.FormDesignData(); });
  steps.Bind(L"ghDesign_Column::FormDesignData", [=](int) { drivers().m_Column.FormDesignData(); });
  auto notDesigned = [&run](int n, const wchar_t* word) {
    if (n <= 0) return;
    Log().Info(L"          %d %s not designed: member design not available", n, word);
    run.Steps().NoteNotAvailable(std::wstring(word) + L" design");
  };
  steps.Bind(L"ghDesign_Beam::Design", [=](int) { notDesigned(drivers().m_Beam.Design(drivers().m_DesignBeam), L"梁"); });
  steps.Bind(L"ghDesign_Column::Design", [=](int) {
    notDesigned(drivers().m_Column.Design(drivers().m_DesignColumn), L"柱");
  });
  steps.Bind(L"SaveFloorDesignResults", [&run](int c) {
    ghProData& p = *run.m_pCurProData;
    if (!SaveFloorDesignResults(p.m_ResultFileSet, p.m_ResultIndex, c, 1, run.Drivers().Records()))
      dsnReport(dsnLog::kWarn, L"member result file cannot be written");
  });
  BindProDataSteps(run);
}

void ghDesignRun::FormCombinedAxialRatios() { Steps().Call(L"ghDesignRun::FormCombinedAxialRatios"); }

void ghDesignRun::DesignBuilding() {
  ghRunSteps& steps = Steps();
  ghFloorDrivers& drivers = Drivers();
  ghProData& p = *m_pCurProData;
  auto step = [&](const wchar_t* name, int c = 0) { steps.Call(name, c); };
  FP* fp = GetFP();
  const int n = fp ? fp->GetStoreyCount() : 0;
  if (!fp) dsnReport(dsnLog::kWarn, L"pre-processing data (spre.json): not available, no storeys");
  const bool custom = m_nByPara == 1;
  const bool statsOn = !custom || m_nByPara_Stat == 1;
  const bool dispOn = !custom || (m_nByPara_Stat == 1 && m_nByPara_Dis == 1);
  const bool doStat = m_ParaCtrl.m_nDsnSel_DoStat != 0 && statsOn;

  // 1-2: stage, storey table, detailing project.
  QProcessUI_SetProcessBar(0, n, 1);
  StageLine(L"整体指标统计");
  int* modelStoreyCount = nullptr;
  zavGetLayer(nullptr, nullptr, &modelStoreyCount, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  const int modelStoreys = modelStoreyCount ? *modelStoreyCount : 0;
  if (!drwProjectInfo::IsProjectLoaded()) drwProjectInfo::LoadProjectInfo(nullptr);
  const int redesign519 = ghMethod::IntPara(519);

  // 3: the project data, in its order (its folder, analysis state and version stay).
  {
    const CString folder = p.m_ResultFiles.m_strFolder;
    const int state = p.m_nModuleState;
    const int version = p.m_nVersion;
    p.Clear();
    p.m_ResultFiles.m_strFolder = folder;
    p.m_nModuleState = state;
    p.m_nVersion = version;
  }
  for (const wchar_t* s : {L"ghParaSPre::LoadFromSPara", L"ghProData::SetSteelCodeSelector", L"ghLDCase::LoadFromResults",
                           L"ghParaSPre::LoadLDCombPara", L"ghLoadCombination::Form",
                           L"ghProData::AddExternalLDCombinations", L"ghMat::LoadFromModel", L"ghComJGDef::LoadFromModel",
                           L"ghPres::LoadFromModel", L"ghProData::FormFloorRecords", L"ghProData::FormMemberRelations",
                           L"ghProData::PrepareElastoPlasticCheck"})
    step(s);
  const bool prestress = ghMethod::IntPara(125) == 1;
  if (prestress) step(L"PstDb::LoadPst");
  drivers.m_Inputs.pFP = fp;
  p.m_ResultIndex.StartRun(n);
  p.m_ResultIndex.m_nVersion = p.m_nVersion;

  std::set<int> unlistedNoted;
  // The storey walk: storey line, model storey, current storey, detailing storey. False when the
  // storey has no detailing data (logged and counted: its members are not designed).
  auto enterStorey = [&](int c, int pos, const CString& line) {
    QProcessUI_SetPos(pos);
    ProcessLine(line);
    LogProcessMemory(line);
    FormatElapsedTime();
    QUpdateProcessUI();
    drivers.ReleaseFloorMembers();
    QForceUpdateProcessUI();
    // The standard storey of natural storey c into the model read buffers. A storey the model's
    // table does not list (pre-processing data of another model) is said once; the buffers stay.
    if (c >= 1 && c <= modelStoreys) {
      int bzc = 0;
      zavBzcByZrc(c, &bzc);
      zavRedlyr(bzc);
    } else if (unlistedNoted.insert(c).second) {
      CString text;
      text.Format(L"storey %d: not in the model's storey table, model storey not read", c);
      dsnReport(dsnLog::kWarn, text);
    }
    m_nCurFloor = c;
    drwModelFloor* floor = drwProjectInfo::FloorAt(c - 1);
    drivers.m_Inputs.pFloor = floor;
    if (!floor) {
      CString text;
      text.Format(L"storey %d: no detailing data, storey skipped", c);
      dsnReport(dsnLog::kWarn, text);
      steps.NoteNotAvailable(L"detailing storey");
      return false;
    }
    if (floor->GetState() <= 0 || floor->GetState() == 4) {
      floor->Rebuild();
      drwCntBeam::SetDefaultGenMethod(5);
    }
    floor->Refresh(393224183u);
    return true;
  };
  auto statLine = [&](int c) {
    CString line;
    line.Format(L"        %s %d %s...", Tr(L"正在统计第").GetString(), c, Tr(L"层").GetString());
    return line;
  };

  // 4-5: displacement walk.
  CString line;
  line.Format(L"    %s：", Tr(L"正在生成位移数据").GetString());
  ProcessLine(line);
  if (doStat) {
    for (int c = n, pos = 1; c >= 1; --c, ++pos) {
      if (!enterStorey(c, pos, statLine(c))) continue;
      for (const wchar_t* s : {L"ghDesign_Beam::Read", L"ghDesign_SubBeam::Read", L"ghDesign_RibBeam::Read",
                               L"ghDesign_Column::Read", L"ghDesign_Column::FormMainMembers", L"ghDesign_Brace::Read",
                               L"ghDesign_Column::FormJoints", L"ghDesign_Brace::FormJoints", L"ghDesign_WallBeam::Read",
                               L"ghDesign_WallColumn::Read", L"ghDesign_Column::FormWallColumnLinks",
                               L"DisplacementNodePairs"})
        step(s, c);
    }
  }
  // 6-8.
  if (dispOn) {
    line.Format(L"    %s...", Tr(L"整理位移数据").GetString());
    ProcessLine(line);
    step(L"DisplacementData");
    step(L"NodePairFile");
  }
  const bool portal = PortalStructure() == 1;
  if (portal) step(L"PortalFrameRegistration");
  step(L"WindStoreyForces");
  step(L"WindTimeHistoryFile");
  // 9-10: statistics walk (braces read after their joints here).
  line.Format(L"    %s：", Tr(L"正在生成楼层统计数据").GetString());
  ProcessLine(line);
  if (doStat) {
    for (int c = n, pos = 1; c >= 1; --c, ++pos) {
      if (!enterStorey(c, pos, statLine(c))) continue;
      for (const wchar_t* s : {L"ghDesign_Beam::Read", L"ghDesign_SubBeam::Read", L"ghDesign_RibBeam::Read",
                               L"ghDesign_Column::Read", L"ghDesign_Column::FormMainMembers", L"ghDesign_Column::FormJoints",
                               L"ghDesign_Brace::FormJoints", L"ghDesign_Brace::Read", L"ghDesign_WallBeam::Read",
                               L"ghDesign_WallColumn::Read", L"ghDesign_Column::FormWallColumnLinks", L"StoreyShears",
                               L"ghDesignRun::CalcFloorStiffness", L"ghProData::FormForceBalanceData"})
        step(s, c);
      if (portal) step(L"PortalColumnCopies", c);
    }
  }
  // 11.
  if (portal) step(L"PortalColumnLengths");
  if (statsOn) {
    for (const wchar_t* s : {L"RandomSimulationFactors", L"WeakStoreysByStiffness", L"MinimumSeismicShear",
                             L"FrameShearAdjustment"})
      step(s);
  }
  step(L"IsolationBearings");
  step(L"PrescribedForceAnalysis");
  // 12-13.
  StageLine(m_nRunKind == 3 ? L"统计结果输出" : L"构件配筋设计");
  if (!custom || m_nByPara_PJ == 1) FormCombinedAxialRatios();

  // 14: design passes.
  const int r = m_ParaCtrl.m_nDsnSel_PJFlr;
  for (int pass = 0; pass <= 1; ++pass) {
    p.m_ResultFileSet.CloseAllResultFiles();
    if (pass == 1) {
      if (redesign519 == 0 || m_nRunKind == 3) break;
      step(L"WeakStoreysByShearCapacity");
      if (m_nWeakStoreys <= 0) break;
      line.Format(L" %s：", Tr(L"根据层间受剪承载力判断薄弱层后重新设计").GetString());
      QProcessUI_AddLogStr(line);
      QProcessUI_SetPos(0);
      Log().Info(L"%s", line.GetString());
    }
    step(L"ghProData::ResetDesignRecords");
    p.m_ResultIndex.StartRun(n);
    p.m_ResultIndex.m_nVersion = p.m_nVersion;
    for (int c = n, pos = 1; c >= 1; --c, ++pos) {
      if (r > 0 && c != r) continue;
      if (r < 0) break;
      const bool design = !custom || (m_nByPara_PJ == 1 && m_setByPara_Floors.count(c) > 0);
      if (m_nRunKind == 3)
        line.Format(L"    %s %d %s...", Tr(L"正在输出第").GetString(), c, Tr(L"层统计结果").GetString());
      else
        line.Format(L"    %s %d %s...", Tr(L"正在进行第").GetString(), c, Tr(L"层构件设计").GetString());
      if (!enterStorey(c, pos, line)) continue;
      // After the previous storey's release and only for a storey that is designed: a skipped
      // storey leaves no listing open.
      if (m_ParaCtrl.m_nSign_WriteDSNNL == 1 && !p.m_ResultFileSet.OpenResultFile(104, c, 0x1002))
        dsnReport(dsnLog::kWarn, L"design-force listing (dsnnl.out) cannot be opened");
      for (const wchar_t* s : {L"ghDesign_Beam::Read", L"ghDesign_SubBeam::Read", L"ghDesign_RibBeam::Read",
                               L"ghDesign_Beam::FormMainMembers", L"ghDesign_GradeBeam::Read",
                               L"ghDesign_GradeBeam::FormMainMembers", L"ghDesign_Column::Read",
                               L"ghDesign_Column::FormMainMembers", L"ghDesign_Brace::Read", L"ghDesign_Column::FormJoints",
                               L"ghDesign_Brace::FormJoints", L"ghDesign_Column::MarkBracedColumns",
                               L"ghDesign_WallBeam::Read", L"ghDesign_WallBeam::FormMainMembers",
                               L"ghDesign_WallColumn::Read", L"ghDesign_WallColumn::FormLandingWalls",
                               L"ghDesign_WallColumn::FormEndColumns", L"ghDesign_WallColumn::FormTopBeams",
                               L"ghDesign_Column::FormWallColumnLinks", L"FormWallAssemblies", L"FormCombinedEdgeMembers",
                               L"ghDesignRun::FormSteelColumnCapacity", L"StoreyShears"})
        step(s, c);
      if (m_nRunKind != 3 && design) {
        step(L"FrameSupportedColumnFactors", c);
        step(L"PrecastFactors", c);
        static const wchar_t* const kDrivers[] = {L"Beam", L"SubBeam", L"RibBeam", L"GradeBeam",
                                                  L"Column", L"Brace", L"WallBeam", L"WallColumn"};
        for (const wchar_t* d : kDrivers) step((std::wstring(L"ghDesign_") + d + L"::AdjustStdForces").c_str(), c);
        step(L"FormWallBiaxialData", c);
        for (const wchar_t* d : kDrivers) step((std::wstring(L"ghDesign_") + d + L"::FormDesignData").c_str(), c);
        step(L"FormWallStabilityForms", c);
        step(L"ghProData::FormElastoPlasticData", c);
        for (const wchar_t* d : kDrivers) step((std::wstring(L"ghDesign_") + d + L"::Design").c_str(), c);
        for (const wchar_t* s : {L"ghDesign_Column::UpdateEndColumnFlags", L"MarkWallAssemblies", L"CalcCombinedAxialRatios",
                                 L"FinishEdgeMembers", L"ghDesignRun::FormFloorShearCapacity",
                                 L"ghDesignRun::RedesignByShearCapacityRatio", L"ghDesign_Column::FormFloorRecords",
                                 L"ghDesign_Brace::FormFloorRecords"})
          step(s, c);
      }
      for (const wchar_t* s : {L"WriteFloorForceReports", L"WriteFloorDesignReports", L"SaveFloorDesignResults",
                               L"SaveFloorProjectRecords"})
        step(s, c);
      if (portal) step(L"PortalLengthFactors", c);
      if (pass == 0) step(L"ghProData::KeepListedBraces", c);
    }
  }
  // 15.
  step(L"WriteIsolationBearingStressFile");
  step(L"WriteIsolationLayerShearFile");
  if (dispOn) step(L"DisplacementData");
  if (statsOn) {
    step(L"StiffnessToGravityRatios");
    step(L"StoreyRotation");
  }
  // 16.
  line.Format(L"%s...", Tr(L"正在输出文本文件").GetString());
  ProcessLine(line, false);
  step(L"WriteBuildingReports");
  line.Format(L"%s...", Tr(L"正在保存数据文件").GetString());
  ProcessLine(line, false);
  for (const wchar_t* s : {L"SaveProjectResults", L"TimeHistoryOutputFiles", L"ghProData::WriteComparisonData",
                           L"ghProData::WriteOverrunToModel"})
    step(s);
  // 17: clean-up.
  if (prestress) step(L"PstDb::UnLoadPst");
  drivers.ReleaseFloorMembers();
  drivers.m_Inputs = ghFloorInputs{};
  p.m_ResultFileSet.CloseAllResultFiles();
  ReleaseResultData();
  ClearResultTables();
  Log().Info(L"整体指标统计及构件设计完成");
}
