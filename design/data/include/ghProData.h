// The design data of one project or sub-model: its analysis state, its result files and folder,
// its copy of the pre-processing parameters, the load cases and combinations, the storey records
// and whole-building indices, the member relations, the index of the member result file, the
// model-check records and the isolation-storey members. The run object holds one for the whole
// model and one per sub-model.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <afxstr.h>

#include "ghLDCase.h"
#include "ghLoadCombination.h"
#include "ghMemberResultFile.h"
#include "ghNL.h"
#include "ghParaSPre.h"
#include "ghProIndices.h"
#include "ghProRecords.h"
#include "ghResultFileSet.h"

class ghComBase;
class ghComColumn;
class ghPMCXData;

// The folder and the open result files of a model.
struct ghResultFiles {
  CString m_strFolder;  // the model folder (GetCurProPath type 1 of that model)
  void Clear() { m_strFolder.Empty(); }
};

class ghProData {
 public:
  using IntArrayMap = std::map<int, std::unique_ptr<std::vector<int>>>;
  using NLMap = std::map<std::uint64_t, std::unique_ptr<ghNL>>;
  static constexpr int kKinds = 5;  // beams, columns, braces, wall beams, wall columns

  ghProData();
  ghProData(const ghProData&) = delete;
  ghProData& operator=(const ghProData&) = delete;
  virtual ~ghProData();

  // Analysis state: 3000 + the code of the last analysis job (3000 or more succeeded).
  int m_nModuleState = 0;
  ghResultFiles m_ResultFiles;
  ghParaSPre m_SPre;
  int m_nVersion = 20220224;
  // Positions under which files older than 20130410 stored the forces of old case number j.
  std::array<int, 340> m_arrOldCasePos = MakeOldCasePos();
  ghLDCase m_LDCase;    // the load cases of the first result set
  ghLDCase m_LDCaseSG;  // the load cases of the second result set
  ghLoadCombination m_LDComb;  // the load combinations of the project
  // ---- adjacency by node and relations above and below (owned arrays) ----
  IntArrayMap m_mapBeamAtNode, m_mapColAtNode, m_mapBraceAtNode, m_mapWallBeamAtNode, m_mapWallColAtNode;
  IntArrayMap m_mapColUpCol, m_mapColDwCol, m_mapColUpBrace, m_mapColDwBrace;
  IntArrayMap m_mapBraceUpBrace, m_mapBraceDwBrace, m_mapBraceUpCol, m_mapBraceDwCol;
  IntArrayMap m_mapWallColUp, m_mapWallColDw;
  // ---- storey records and whole-building indices ----
  ghPro_Flr m_Flr;
  ghPro_FrameWallAdjust m_FrameWallAdjust;
  ghPro_ShearGravityRatio m_ShearGravity;
  ghPro_WeekFloorAdjust m_WeakFlr;
  ghPro_IsolationSupport m_Isolation;
  ghNLCheck m_NLCheck;  // force-equilibrium check data by load case and storey-tower key
  // ---- member result file: the registry of numbered files and the index ----
  ghResultFileSet m_ResultFileSet;
  ghMemberResultIndex m_ResultIndex;
  // The index under its record names: floor positions, block positions of the floor last read,
  // the saved records of that floor by block.
  std::vector<std::int64_t>& m_arrFlrPos = m_ResultIndex.m_FloorTable;
  std::map<int, std::int64_t>& m_mapBlockPos = m_ResultIndex.m_KindOffset;
  std::map<int, std::vector<ghSaveComData>>& m_arrFlrCom = m_ResultIndex.m_FloorLists;
  // ---- portal-frame columns of the effective-length computation ----
  std::map<int, std::unique_ptr<ghComColumn>> m_mapPortalCol;
  std::map<int, std::pair<double, int>> m_mapPortalLen;
  // Relation sets by key (2000 envelope design, 3000 comparison); kept by Clear.
  std::map<int, std::unique_ptr<ghRel_Pro>> m_mapRelPro;
  // ---- standard-floor envelope input ----
  std::vector<int> m_arrBZCFlr;  // natural floors, from 1
  std::vector<int> m_arrBZCNo;
  std::vector<CString> m_arrBZCName;
  // Elasto-plastic case forces of beams, columns, braces, wall beams, wall columns by
  // whole-building number x 2^32 + storey.
  std::array<NLMap, kKinds> m_mapEPNL;
  ghOptPro m_OptPro;
  // Model-check records of beams, columns, braces, wall beams, wall columns by whole-building number.
  std::array<std::map<int, std::unique_ptr<ghPMCXData>>, kKinds> m_mapPMCX;
  int m_nStlCode = 14;  // steel rules: 14 the newer edition, 9 the older
  std::map<int, std::unique_ptr<ghComColumn>> m_mapIsoCol;
  std::map<int, std::unique_ptr<ghComBase>> m_mapIsoBrace;

  static std::array<int, 340> MakeOldCasePos() {
    std::array<int, 340> a;
    a.fill(-1);
    return a;
  }
  // Name of a model-check code (over-limit code modulo 1000: codes reach 123).
  static CString GetPMCheckErrName(int code);

  // Releases the data of a run; the parameter copy, the version and the relation sets stay.
  void Clear();
  void ClearProjectRecords();
  void ClearDesignComs();
  void ResetDesignComs();
  void ClearComIndex();
  void ClearPortalColumnData();
  void ClearComCache() {}  // members rebuilt by file look-ups are not cached yet
  void CloseResultFiles() { m_ResultFileSet.CloseAllResultFiles(); }
  void ClearBZCInput();
  void ClearEPNL();
  void ClearPMCX();
  // The floor's members from the member result file into the floor drivers; 0 without a file,
  // without drivers (logged) or when they cannot be read.
  int ReadFloorComs(CFile* file, int floor);
  // This object's member-result index becomes a deep copy of another's (its floor positions
  // appended to the emptied own ones).
  void CopyComIndex(const ghProData& other);

  // Storey records of the pre-processing data, factors of parameters 525 and 1808.
  void FormFlrData();
  // Records an over-limit message of a member for the model check (serialised: called from the
  // parallel member loops).
  void AddPMCXItem(const ghComBase* com, int code, const CString& text);
  // Combinations from outside the parameters: the external combination library (parameter 101 =
  // 10119) and the load-case template (972 = 1).
  void AddExternalLDComb();
  // 14 when parameter 752 is 1, else 9.
  void SetSteelCodeEdition() { m_nStlCode = m_SPre.m_nSteelStd2017 == 1 ? 14 : 9; }
  // Empties the elasto-plastic case forces when the elasto-plastic check is on.
  void ClearEPData();
  // Copies of the designed isolation-storey columns and braces (a number keeps its first copy).
  void MakeIsoSupportMembers();
  // The members at each node and the columns, braces and wall columns above and below each
  // column, brace and wall column (through shared joint nodes).
  void FormRelation();
  // Adds the floor's storey sums of the vertical members' forces under dead, live, wind and
  // seismic cases to the force-equilibrium data. The members' standard forces in global axes
  // are not built yet: logged "not available", nothing is added.
  void FormEquiCheckData();
  // Fills the members' elasto-plastic case forces (cases 201 to 214) when the check is on.
  void FormEPCheckData();
  // Whether the elasto-plastic check data are generated: the switch is not in the parameter
  // copy yet, so it reads as off.
  int IsEPCheckOn() const { return 0; }

  // Who holds the floor members (the run's drivers); null: none.
  static ghProFloorComs*& FloorComs();
};
