// The one design-run object: what the steps of a design run share (result sets, the project
// design data of the model or sub-model being designed, the sub-model selection, the run kind,
// the design control parameters, the translation table, the two run logs, the start ticks).
// Constructed at library load, destroyed at unload.
#pragma once
#include <map>
#include <set>

#include <windows.h>
#include <afxstr.h>

#include "dsnLog.h"
#include "ghLanguage.h"
#include "ghParaCtrl.h"
#include "ghParaUser.h"
#include "ghProData.h"

class ghFeaData;
class FeaResultReaderInterface;

// A sub-model kind: its switch, its current number and the project design data of each number.
struct ghSubModelSel {
  int m_nFlag = 0;
  int m_nCur = 0;
  std::map<int, ghProData*> m_mapProData;
};

class ghDesignRun {
 public:
  ghDesignRun();
  ~ghDesignRun();
  ghDesignRun(const ghDesignRun&) = delete;
  ghDesignRun& operator=(const ghDesignRun&) = delete;

  // ---- 1-3: result tables and result sets ----
  FeaResultReaderInterface* m_pReader[12] = {};
  std::map<int, ghFeaData*> m_mapFeaData;  // 1 main, 2 combined seismic, 3 optimised, 4 solid
  ghFeaData* m_pFeaData = nullptr;         // main result set
  ghFeaData* m_pFeaDataCombSeis = nullptr;
  // ---- 4: logs ----
  dsnLog::FileLogHandler* m_pRunLog = nullptr;
  dsnLog::FileLogHandler* m_pOptLog = nullptr;
  // ---- 5-12 ----
  int m_nRunFinished = 1;
  int m_nMemberSource = 0;
  CString m_strRibbonLabel;  // the analysis ribbon the plug-in's ribbon hooks remember
  int m_nCurFloor = 0;
  int m_nSectsPerBeam = 9;
  int m_nWallDesignSel = 0;
  DWORD m_dwStartTick = 0;
  DWORD m_dwStartTick2 = 0;  // end of the analysis (read by the report of analysis times)
  int m_nExcludedFloor = 0;
  // ---- 13-15: project design data and sub-model selection ----
  ghProData* m_pCurProData = nullptr;
  ghProData m_ProData;
  ghSubModelSel m_Tower;
  int m_nHasSQKJ = 0;      // the model has a few-wall frame model
  int m_nSQKJRunning = 0;  // set while the few-wall frame model is designed
  ghProData* m_pSQKJProData = nullptr;
  int m_nCalcFlag = 0;     // calculation flag of the load-data library (2: masonry project)
  CString m_strCalcPath;   // that library's calculation project folder
  ghSubModelSel m_Portal;
  ghSubModelSel m_Single;
  int m_nOptRunning = 0;
  ghProData* m_pOptProData = nullptr;
  std::map<int, ghProData*> m_mapEnvProData;
  ghSubModelSel m_Env;
  ghSubModelSel m_Iso;
  ghSubModelSel m_Damp;
  ghSubModelSel m_Pool;
  ghSubModelSel m_Linear;  // linear model of the general finite-element module or the subway module
  // ---- 16-18 ----
  int m_nRunKind = 2;    // 1 whole run, 2 analysis and design, 3 analysis only, 4 design only
  int m_nByDialog = 0;   // analysis options came from the custom analysis options dialog
  int m_nInLoop = 0;
  int m_nLoopKind = 1;
  // ---- 19-21 ----
  ghParaCtrl m_ParaCtrl;
  ghParaUser m_ParaUser;
  ghLanguage m_Language;
  // ---- 22: custom design choices ----
  int m_nByPara = 0;
  int m_nByPara_Stat = 1;
  int m_nByPara_Dis = 1;
  int m_nByPara_PJ = 1;
  CString m_strByPara_Floors;
  std::set<int> m_setByPara_Floors;
  int m_nByPara_Edge = 1;
  // ---- 23: host-mode values of "customversion.ini" ----
  int m_nHostMode1 = 0;
  int m_nQKMT = 0;
  int m_nCustomMatSteel = 0;
  int m_nHostMode4 = 0;
  int m_nCalcType = 0;
  // Edge-member text switch of the customisation file (the default of m_nSign_Edge).
  int m_nEdgeTextSwitch = 0;

  // ---- small methods ----
  void PrepareRun();
  void ReadCustomVersion();
  void ApplyHostSettings();
  void SetThreadCount();
  void OpenRunLog();
  void CloseRunLog();
  void OpenOptLog();
  void CloseOptLog();
  void CreateResultReaders();
  void DestroyResultReaders();
  // Opens "fea.dat" of the folder on a result set and copies its eleven tables into the handles;
  // 0 for a null set or when the set holds no results.
  int OpenMainResults(ghFeaData* set, const CString& folder);
  // The same with "fea_cb.dat"; keeps only the third handle.
  int OpenCombSeisResults(ghFeaData* set, const CString& folder);
  int ReleaseResultData();
  void ClearResultTables();
  void ResetCalcMode();
  void DeleteLoopData();
  void Release();
  // Parses the storey text of the custom design choices ("1-3, 5 7-7").
  static std::set<int> ParseFloorText(const CString& text);

  // The run core (design of one model) is not built yet: both log it and leave the state alone.
  void Run();
  void RunOptimisedDesign();

  // Names under which the run commands know these operations.
  void BindResultSets() { CreateResultReaders(); }
  void ReadVersionSettings() { ReadCustomVersion(); }
  void RefreshCodeAndLanguage() { ApplyHostSettings(); }
  void ResetMasonryMode() { ResetCalcMode(); }
  int UnloadResults() { return ReleaseResultData(); }
  void ClearReaders() { ClearResultTables(); }
  void RunDesign() { Run(); }
  void RunOptimisationDesign() { RunOptimisedDesign(); }

  // The number of OpenMP threads SetThreadCount chose last, and whether dynamic adjustment is on.
  int m_nThreadsUsed = 1;
  bool m_bDynamicThreads = false;

 private:
  static void DeleteProDataMap(std::map<int, ghProData*>& map);
};

using dsnRunSettings = ghDesignRun;

// The one run object.
ghDesignRun& DesignRun();
