// The design data of one project or sub-model: its analysis state, its result files and folder,
// its copy of the pre-processing parameters and the result-file version. The run object holds
// one for the whole model and one per sub-model.
#pragma once
#include <array>

#include <afxstr.h>

#include "ghLDCase.h"
#include "ghLoadCombination.h"
#include "ghNL.h"
#include "ghParaSPre.h"

// The folder and the open result files of a model.
struct ghResultFiles {
  CString m_strFolder;  // the model folder (GetCurProPath type 1 of that model)
  void Clear() { m_strFolder.Empty(); }
};

class ghProData {
 public:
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
  ghNLCheck m_NLCheck;          // force-equilibrium check data by load case and storey-tower key
  // Name of a model-check code (over-limit code modulo 1000: codes reach 123).
  static CString GetPMCheckErrName(int code);

  static std::array<int, 340> MakeOldCasePos() {
    std::array<int, 340> a;
    a.fill(-1);
    return a;
  }
  // Releases the data of a run; the object stays usable.
  void Clear();
};
