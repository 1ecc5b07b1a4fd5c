// The run commands of the command table and the small shared pieces of a run: crash handlers,
// monitor-section callbacks, the progress callback given to the finite-element library, the
// elapsed-time text and the process-memory log line.
#pragma once
#include <windows.h>
#include <afxstr.h>
#include <winproc.h>

// ---- the ten run commands and "dsndesign" ----
void dsnCalculatingPool_All();
void dsnCalculating_All();
void dsnCalculating_Cal_Design();
void dsnCalculating_Cal();
void dsnCalculating_Design();
void dsnCalculating_DesignByPara();
void dsnCalculating_DesignEnv();
void dsnCalculating_CalByParaZAVA();
void dsnCalculating_Cal_DesignByParaZAVA();
void dsndesign();

// ---- shared pieces ----
LONG OnFatalException(EXCEPTION_POINTERS* info);
void OnPureCall();
LONG OnScriptCrash(EXCEPTION_POINTERS* info);
// Puts back the filter and handler saved by the command (each only when it was not null).
void RestoreHandlers();
int RunDesignInMonitor(void* section);
int RunExportInMonitor(void* section);
int OnRunProgress(const wchar_t* totalTime, const wchar_t* stage, const wchar_t* log, int pos);
// The elapsed time of the run to the process window.
void FormatElapsedTime();
void LogProcessMemory(const wchar_t* text);
// The line LogProcessMemory writes for two samples (sizes in bytes, 64-bit arithmetic).
CString FormatMemoryLine(const wchar_t* text, const PROCESS_MEMORY_COUNTERS& now,
                         const PROCESS_MEMORY_COUNTERS& before);

// The linked-project envelope design (its steps come later: switch 1 logs "not available";
// switch 0 does nothing, as the envelope design of a normal run does with parameter 1501 = 0).
void RunEnvelopeDesign(int sw);
