// The design half of a run: state checks, the detailing project, the sub-model design loops, the
// whole model through the run core, and the release of the sub-models' data.
#pragma once
#include <afxstr.h>

void RunDesignDispatcher();
// The design loop of one sub-model kind (SubKind) in a base folder.
void RunSubModelDesignLoop(int kind, const CString& base);
void DesignSubModelsForOptimisation();
