// One line about a step of the design library that the user should see: the transcript (category
// "log", as the model library reports) and the design-run log at the given level. Used for steps
// that are not available and for failures that the original passed over silently.
#pragma once
#include <afxstr.h>

#include "dsnLog.h"

void dsnReport(int level, const CString& text);
// A design run refused for a reason the user must mend (no results, results of another building):
// an `error` transcript entry, so that zavs fails, and the run log at ERROR.
void dsnRefuse(const CString& text);
// "<what>: not available" at WARN.
void dsnNotAvailable(const wchar_t* what);
// How many "not available" reports were made since the library started (any thread): the run
// core counts a built step as not available when its operation reported one.
long dsnNotAvailableCount();
