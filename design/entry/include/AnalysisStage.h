// The analysis half of a run: state checks, the sub-model jobs, the whole-model job, the
// composite-beam job, the foundation stiffness, the analysis state handed back to the model, the
// hollow slabs.
#pragma once
#include <afxstr.h>
#include <zavSlabPre.h>

#include "ghParaCtrl.h"

class ghFeaData;
class ghProData;

void RunAnalysisStage();
void RunOptimisationAnalysis();
// The input record of the hollow-slab computation from the settings, and its release.
SlabCalcPre::SInPara HollowSlabInput(const ghParaCtrl& p);
void ReleaseHollowSlabInput(SlabCalcPre::SInPara& in);
// Also the command "dsnCalKXB".
void CalcHollowSlabs();
void RunCompositeBeamJob(ghFeaData* set, const CString& folder);
void RunFoundationStiffness(ghFeaData* set, const CString& folder);
// The sub-model jobs of one kind on a result set, in a base folder (project or optimisation).
void RunSubModelJobs(int kind, ghFeaData* set, const CString& base);
// The whole-model job with its control file "combine.dat". 1 when the job ran.
int WriteCombineFile(ghProData* data, ghFeaData* set, const CString& folder);
// Stores a job's code as the analysis state and reports a failed job (question text for codes
// other than -50 and -99). Answers the state.
int StoreJobState(ghProData* data, ghFeaData* set, int code, const CString& question);
