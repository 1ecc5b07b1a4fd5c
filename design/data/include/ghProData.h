// The design data of one project or sub-model: its analysis state, its result files and folder,
// its copy of the pre-processing parameters and the result-file version. The run object holds
// one for the whole model and one per sub-model.
#pragma once
#include <afxstr.h>

#include "ghMemberResultFile.h"
#include "ghParaSPre.h"
#include "ghResultFileSet.h"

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
  int m_nVersion = 0;
  // The numbered result files and the index of the member result file.
  ghResultFileSet m_ResultFileSet;
  ghMemberResultIndex m_ResultIndex;

  // Releases the data of a run; the object stays usable.
  void Clear();
};
