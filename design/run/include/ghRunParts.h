// What the run entry and the whole-building sequence share inside the run core.
#pragma once

class ghDesignRun;

// Binds the steps that are built into the run's step table.
void BindBuiltSteps(ghDesignRun& run);
// The steps that prepare and fill the current project design data (part of BindBuiltSteps).
void BindProDataSteps(ghDesignRun& run);
// 1 for a portal-frame structure (parameter 746). Read from the parameter library until the
// project data's parameter copy is loaded by the run.
int PortalStructure();
