// The building model's custom load cases, read through the model library's exports; the design
// library installs this reader as the source of its user-defined cases at start.
#pragma once
#include <vector>

#include "ghLDCaseEnv.h"

std::vector<ghModelLoadCase> ReadModelLoadCases();
